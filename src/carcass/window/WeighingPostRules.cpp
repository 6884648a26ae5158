#include "carcass/window/WeighingPostRules.h"

#include "carcass/common/NegativeWeight.h"
#include "carcass/common/NumberText.h"
#include "carcass/common/WeighingWeight.h"
#include "carcass/sheet/WeighingGridCsv.h"
#include "carcass/window/WeightClassLookup.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/RecordChangedError.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

WeighingPostRules::Parameters WeighingPostRules::parametersFrom(const DataSet &qParametro)
{
    Parameters p;
    if (!qParametro.isActive() || !qParametro.hasCurrent())
        return p;
    p.utilizaDescontoDefaultPreco = qParametro.asInt(QStringLiteral("utiliza_desconto_default_preco"));
    p.percDescontoAcertoPreco = WeighingWeight::of(qParametro, QStringLiteral("perc_desconto_acerto_preco"));
    return p;
}

WeighingPostRules::WeighingPostRules(Query &classQuery) : WeighingPostRules(classQuery, Parameters()) {}

WeighingPostRules::WeighingPostRules(Query &classQuery, const Parameters &parameters)
    : m_classQuery(classQuery), m_parameters(parameters)
{
    WeightClassLookup::prepare(m_classQuery);
}

Decimal WeighingPostRules::discount(const Parameters &parameters, const Decimal &pesoTotal)
{
    if (parameters.utilizaDescontoDefaultPreco == 1 && parameters.percDescontoAcertoPreco > Decimal())
        return (parameters.percDescontoAcertoPreco * pesoTotal).shiftedRight(2);
    return {};
}

void WeighingPostRules::beforeInsert(DataSet &)
{
    throw Abort();
}

QString WeighingPostRules::missingClassText(const DataSet &mainTable, const Decimal &pesoTotal, const Decimal &peso)
{
    // The operator is told the weights typed and, when a discount applies, the weight looked up,
    // and on which head as the grid numbers it, so that a weight the scale cannot have is seen
    // for what it is.
    const auto kg = [](const Decimal &value) {
        return DisplayFormat::formatNumber(value.toDouble(), QStringLiteral("##,###,##0.00"));
    };
    const QString weights = peso == pesoTotal
                                ? tr("Peso 1 + Peso 2 = %1 kg").arg(kg(pesoTotal))
                                : tr("Peso 1 + Peso 2 = %1 kg (%2 kg com desconto)").arg(kg(pesoTotal), kg(peso));
    if (!mainTable.hasField(QStringLiteral("CARCACA1")))
        return tr("Classificação Pesagem não cadastrada para a empresa selecionada: %1.").arg(weights);
    const QString carcass = DisplayFormat::formatNumber(mainTable.asDouble(QStringLiteral("CARCACA1")), QStringLiteral("000"));
    return tr("Classificação Pesagem não cadastrada para a empresa selecionada: %1, carcaça %2.").arg(weights, carcass);
}

void WeighingPostRules::refuseNegativeWeights(const DataSet &mainTable)
{
    // Named as the grid titles it (the detail editor labels the two weights alike).
    const QList<DataSetModel::Column> columns = WeighingGridCsv::columns();
    const QStringList captions = WeighingGridCsv::captions();
    for (int i = 0; i < columns.size(); ++i) {
        const QString &field = columns.at(i).field;
        if (field != QLatin1String("PESO1") && field != QLatin1String("PESO2"))
            continue;
        if (NegativeWeight::is(WeighingWeight::of(mainTable, field))) {
            Dialogs::error(NegativeWeight::text(captions.value(i, field)));
            throw Abort();
        }
    }
}

void WeighingPostRules::beforePost(DataSet &mainTable, double codigoEmpresa)
{
    refuseNegativeWeights(mainTable);
    m_pesoTotal =
        WeighingWeight::of(mainTable, QStringLiteral("PESO1")) + WeighingWeight::of(mainTable, QStringLiteral("PESO2"));
    const Decimal peso = (m_pesoTotal - discount(m_parameters, m_pesoTotal)).rounded(WeighingWeight::scale);

    const std::optional<WeightClass> found = WeightClassLookup::find(
        m_classQuery, mainTable.asDouble(QStringLiteral("ID_ESPECIE_GADO")), peso, codigoEmpresa);
    if (!found) {
        Dialogs::error(missingClassText(mainTable, m_pesoTotal, peso));
        m_classQuery.close();
        throw Abort();
    }

    mainTable.setValue(QStringLiteral("ID_CLASSIFICACAO_PESAGEM"), found->id);
    if (mainTable.hasField(QStringLiteral("DESCRICAO_CLASSIFICACAO")))
        mainTable.setValue(QStringLiteral("DESCRICAO_CLASSIFICACAO"), found->description);
    if (mainTable.hasField(QStringLiteral("TOTAL")))
        mainTable.setValue(QStringLiteral("TOTAL"), m_pesoTotal.toVariant());
    // Stored whether or not the discount applied: the settlement uses it later.
    mainTable.setValue(QStringLiteral("PERCENTUAL_DESCONTO_PESO"), m_parameters.percDescontoAcertoPreco.toVariant());
}

void WeighingPostRules::afterPost(Query &mainTable)
{
    if (!mainTable.cachedUpdates() || !mainTable.hasCurrent())
        return; // without a cache the post has written the change already
    const DataSet::Record &record = mainTable.currentRecord();
    if (record.update == DataSet::UpdateKind::None)
        return;
    UpdateSql *update = mainTable.updateObject();
    if (!update)
        throw Error(QStringLiteral("%1: no update object to apply the change").arg(mainTable.objectName()));
    try {
        update->apply(mainTable.database(), mainTable, DataSet::UpdateKind::Modified, record);
    } catch (const RecordChangedError &e) {
        // Another station changed or deleted the weighing: the correction goes and the row is
        // read again, so the operator sees what is there now. Should the reading fail, the
        // conflict is still what the operator hears about.
        try {
            mainTable.cancelUpdates();
            mainTable.refreshCurrent();
        } catch (...) {
            throw e;
        }
        throw e.reloaded();
    }
    mainTable.commitUpdates();
}
