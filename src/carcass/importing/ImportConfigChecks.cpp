/*
 * Runs the exit checks of the import configuration's code fields on the record being edited. Each
 * check reads a code from the record and looks it up in the database. It then writes the
 * description back, and for age the id too. Species, age, address and typification also return an
 * Outcome for the dialog: accept, refuse or warn. Species and age refuse an unknown code, while
 * address and typification only warn. Destination, quality and supplier just describe and return
 * nothing. A Null or zero code skips the look-up.
 */
#include "carcass/importing/ImportConfigChecks.h"

#include "carcass/common/NumberText.h"
#include "carcass/detail/WeighingDetailLookups.h"
#include "carcass/importing/ImportConfigSearches.h"

#include "session/DatabaseHelpers.h"
#include "platform/db/DataSet.h"
#include "platform/db/SqlStatement.h"

#include <QSqlQuery>

namespace {

using Outcome = ImportConfigChecks::Outcome;

// A default Outcome is Accepted with an empty message.
Outcome accepted()
{
    return {};
}

Outcome rejected(const QString &message)
{
    return {Outcome::Kind::Rejected, message};
}

Outcome warned(const QString &message)
{
    return {Outcome::Kind::Warned, message};
}

QVariant text(const QVariant &value)
{
    // A Null result becomes an empty text, so the description column never holds Null.
    return value.isNull() ? QString() : value.toString();
}

} // namespace

ImportConfigChecks::ImportConfigChecks(const QSqlDatabase &db, DataSet &record) : m_db(db), m_record(record) {}

bool ImportConfigChecks::isEmptyCode(const QVariant &code)
{
    return code.isNull() || NumberText::toDouble(code) == 0;
}

Outcome ImportConfigChecks::species(const QString &codeField, const QString &descriptionField)
{
    const QVariant code = m_record.value(codeField);
    if (isEmptyCode(code)) {
        // Emptied so that the description of a code typed earlier does not stay on screen.
        m_record.setValue(descriptionField, QString());
        return accepted();
    }
    const WeighingDetailLookups::Species found = WeighingDetailLookups(m_db).species(NumberText::toDouble(code));
    // Unknown and inactive both empty the description before refusing; the inactive refusal names
    // the species by its own description.
    if (!found.found) {
        m_record.setValue(descriptionField, QString());
        return rejected(tr("Atenção! Gênero não Localizado!"));
    }
    if (!found.active) {
        m_record.setValue(descriptionField, QString());
        return rejected(tr("Atenção! Este gênero %1 está inativado no sistema!").arg(found.description));
    }
    m_record.setValue(descriptionField, found.description);
    return accepted();
}

Outcome ImportConfigChecks::age(const QString &codeField, const QString &idField, const QString &descriptionField)
{
    const QVariant code = m_record.value(codeField);
    if (isEmptyCode(code)) {
        m_record.setValue(descriptionField, QString());
        m_record.setValue(idField, QVariant());
        return accepted();
    }
    // The code is bound as a number and matched on CODIGO_IDADE, not on the id. Only the first row
    // is read: column 0 is the id and column 2 the description.
    QSqlQuery q = SqlStatement::exec(
        m_db,
        QStringLiteral("SELECT ID_IDADE, CODIGO_IDADE, DESCRICAO FROM VELOR_PEC.IDADE WHERE CODIGO_IDADE = :codigo_idade"),
        {{QStringLiteral("codigo_idade"), NumberText::toDouble(code)}});
    if (!q.next()) {
        m_record.setValue(descriptionField, QString());
        m_record.setValue(idField, QVariant());
        return rejected(tr("Atenção! Idade não localizada no sistema!"));
    }
    m_record.setValue(descriptionField, text(q.value(2)));
    m_record.setValue(idField, NumberText::toDouble(q.value(0)));
    return accepted();
}

Outcome ImportConfigChecks::address()
{
    const QString idField = QStringLiteral("ID_ENDERECO_PADRAO");
    const QString descriptionField = QStringLiteral("DESCRICAO_ENDERECO");
    const QVariant code = m_record.value(idField);
    if (isEmptyCode(code)) {
        m_record.setValue(idField, QVariant());
        m_record.setValue(descriptionField, QString());
        return accepted();
    }
    // With validate set, the result is the address's description among the addresses of the
    // record's own company. It is empty when the address is not one of them.
    const QString description = ImportConfigSearches::MontaSqlEndereco(
        m_db, true, code, m_record.asDouble(QStringLiteral("CODIGO_EMPRESA")));
    if (description.isEmpty()) {
        m_record.setValue(idField, QVariant());
        m_record.setValue(descriptionField, QStringLiteral("-"));
        return warned(tr("Endereço Inválido!"));
    }
    m_record.setValue(descriptionField, description);
    return accepted();
}

Outcome ImportConfigChecks::typification()
{
    const QString codeField = QStringLiteral("ID_TIPIFICACAO_CARCACA_PADRAO");
    const QString descriptionField = QStringLiteral("DESCRICAO_TIPIFICACAO");
    const QVariant code = m_record.value(codeField);
    if (isEmptyCode(code)) {
        m_record.setValue(descriptionField, QString());
        return accepted();
    }
    // A Null from BuscaValor is taken as an unknown code.
    const QVariant description = BuscaValor(QStringLiteral("VELOR_PEC.TIPIFICACAO_CARCACA"), QStringLiteral("Descricao"),
                                            QStringLiteral("ID_TIPIFICACAO_CARCACA"), NumberText::toDouble(code));
    if (description.isNull()) {
        // The code stays for the user to correct; the description of a former code must not.
        m_record.setValue(descriptionField, QString());
        return warned(tr("Tipificação Inválida!"));
    }
    m_record.setValue(descriptionField, description.toString());
    return accepted();
}

void ImportConfigChecks::describe(const QString &table, const QString &column, const QString &keyColumn,
                                  const QString &codeField, const QString &descriptionField)
{
    const QVariant code = m_record.value(codeField);
    // An empty code and a code with no row both give an empty description. No outcome is returned,
    // so the dialog is told nothing.
    m_record.setValue(descriptionField,
                      isEmptyCode(code) ? QString() : text(BuscaValor(table, column, keyColumn, NumberText::toDouble(code))));
}

void ImportConfigChecks::destination()
{
    describe(QStringLiteral("VELOR_PEC.TIPIFICACAO_GADO"), QStringLiteral("Descricao"), QStringLiteral("ID_TIPIFICACAO_GADO"),
             QStringLiteral("ID_TIPIFICACAO_GADO_PADRAO"), QStringLiteral("DESCRICAO_DESTINO"));
}

void ImportConfigChecks::quality()
{
    describe(QStringLiteral("VELOR_PEC.QUALIDADE_CARCACA"), QStringLiteral("Descricao"), QStringLiteral("ID_QUALIDADE_CARCACA"),
             QStringLiteral("ID_QUALIDADE_PADRAO"), QStringLiteral("DESCRICAO_QUALIDADE"));
}

void ImportConfigChecks::supplier()
{
    // The record's supplier code field has the same name as the table's key column.
    describe(QStringLiteral("VELOR_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_FORNECEDOR"),
             QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
}
