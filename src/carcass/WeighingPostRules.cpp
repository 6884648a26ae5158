/*
 * The rules the window's MainTable runs around a post. Inserts are refused. A post sums the two
 * weights, finds the weight class for that total less any discount, and writes the class, the
 * total and the discount percentage into the row. After a post with cached updates, the change is
 * applied and committed at once. The class query is prepared once in the constructor and reused by
 * every beforePost.
 */
#include "WeighingPostRules.h"

#include "WeightClassLookup.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

WeighingPostRules::Parameters WeighingPostRules::parametersFrom(const DataSet &qParametro)
{
    Parameters p;
    // With no parameters row the result is a default-constructed Parameters.
    if (!qParametro.isActive() || !qParametro.hasCurrent())
        return p;
    p.utilizaDescontoDefaultPreco = qParametro.asInt(QStringLiteral("utiliza_desconto_default_preco"));
    p.percDescontoAcertoPreco = qParametro.asDouble(QStringLiteral("perc_desconto_acerto_preco"));
    return p;
}

WeighingPostRules::WeighingPostRules(Query &classQuery) : WeighingPostRules(classQuery, Parameters()) {}

WeighingPostRules::WeighingPostRules(Query &classQuery, const Parameters &parameters)
    : m_classQuery(classQuery), m_parameters(parameters)
{
    WeightClassLookup::prepare(m_classQuery);
}

double WeighingPostRules::discount(const Parameters &parameters, double pesoTotal)
{
    // Only a flag of exactly 1 with a positive percentage applies. For example, 3 percent of a 500
    // total gives 15, and the class is looked up at 485.
    if (parameters.utilizaDescontoDefaultPreco == 1 && parameters.percDescontoAcertoPreco > 0)
        return parameters.percDescontoAcertoPreco * pesoTotal / 100;
    return 0;
}

void WeighingPostRules::beforeInsert(DataSet &)
{
    // New rows can never be added through the grid; every insert is abandoned.
    throw Abort();
}

void WeighingPostRules::beforePost(DataSet &mainTable, double codigoEmpresa)
{
    m_pesoTotal = mainTable.asDouble(QStringLiteral("PESO1")) + mainTable.asDouble(QStringLiteral("PESO2"));
    const double desconto = discount(m_parameters, m_pesoTotal);

    // The lookup depends on the species of the row, the discounted total and the company.
    const std::optional<WeightClass> found = WeightClassLookup::find(
        m_classQuery, mainTable.asDouble(QStringLiteral("ID_ESPECIE_GADO")), m_pesoTotal - desconto, codigoEmpresa);
    if (!found) {
        Dialogs::error(tr("Classificação Pesagem não cadastrada para a empresa selecionada."));
        // The class query is closed before the abort, so the next post starts from a closed query.
        m_classQuery.close();
        throw Abort();
    }

    mainTable.setValue(QStringLiteral("ID_CLASSIFICACAO_PESAGEM"), found->id);
    // DESCRICAO_CLASSIFICACAO and TOTAL are written only when the dataset has them;
    // ID_CLASSIFICACAO_PESAGEM and PERCENTUAL_DESCONTO_PESO are always written.
    if (mainTable.hasField(QStringLiteral("DESCRICAO_CLASSIFICACAO")))
        mainTable.setValue(QStringLiteral("DESCRICAO_CLASSIFICACAO"), found->description);
    if (mainTable.hasField(QStringLiteral("TOTAL")))
        mainTable.setValue(QStringLiteral("TOTAL"), m_pesoTotal);
    // Stored whether or not the discount applied: the settlement uses it later.
    mainTable.setValue(QStringLiteral("PERCENTUAL_DESCONTO_PESO"), m_parameters.percDescontoAcertoPreco);
}

void WeighingPostRules::afterPost(Query &mainTable)
{
    if (!mainTable.cachedUpdates() || !mainTable.hasCurrent())
        return; // without a cache the post has written the change already
    const DataSet::Record &record = mainTable.currentRecord();
    // A record with no pending change has nothing to apply.
    if (record.update == DataSet::UpdateKind::None)
        return;
    UpdateSql *update = mainTable.updateObject();
    if (!update)
        throw Error(QStringLiteral("%1: no update object to apply the change").arg(mainTable.objectName()));
    // Applied as a modification whatever kind the record holds, then committed, so the cached
    // change reaches the database within this post.
    update->apply(mainTable.database(), mainTable, DataSet::UpdateKind::Modified, record);
    mainTable.commitUpdates();
}
