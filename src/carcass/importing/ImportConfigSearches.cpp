/*
 * Builds the SQL for the configuration dialog's supplier and address searches, and checks one
 * address code. The search and the check wrap the same address statement. An address the check
 * accepts is therefore one the search would offer. The search writes the company into the text as
 * a number, while the check binds it.
 */
#include "carcass/importing/ImportConfigSearches.h"

#include "platform/db/SqlStatement.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// The address statement with the company as `company` (a bound name or a number).
QString addressStatement(const QString &company)
{
    // %1 is either a bound name such as ":empresa" or a literal company number.
    return QStringList{
        QStringLiteral("SELECT E.ID_ENDERECO_ALMOXARIFADO \"Código\", E.DESCRICAO \"Descrição\""),
        QStringLiteral("  FROM VELOR_MAT.ENDERECO_ALMOXARIFADO E"),
        QStringLiteral("  JOIN VELOR_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  JOIN VELOR_MAT.CAMARA CAMARA ON CAMARA.ID_CAMARA = E.ID_CAMARA"),
        QStringLiteral(" WHERE CAMARA.TIPO_CAMARA IN ('C', 'S')"),
        QStringLiteral("   AND A.CODIGO_EMPRESA = %1").arg(company),
        QStringLiteral("   AND E.ATIVO = 1"),
        QStringLiteral("   AND CAMARA.ATIVO = 1"),
        QStringLiteral(" ORDER BY CAMARA.SEQUENCIA_ARMAZENAGEM"),
    }
        .join(QLatin1Char('\n'));
}

} // namespace

QString ImportConfigSearches::suppliers()
{
    return QStringLiteral("SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\"\n"
                          "  FROM VELOR_MAT.FORNECEDOR");
}

QString ImportConfigSearches::addresses(double codigoEmpresa)
{
    // The search dialog takes a complete statement: the company enters as a whole number.
    return addressStatement(QString::number(qint64(codigoEmpresa)));
}

QString ImportConfigSearches::MontaSqlEndereco(const QSqlDatabase &db, bool validate, const QVariant &code,
                                               double codigoEmpresa)
{
    if (!validate)
        return addresses(codigoEmpresa);
    // The statement is wrapped as a subquery and filtered on its "Código" alias. The check
    // therefore matches exactly the rows the search lists.
    const QString sql = QStringLiteral("SELECT ENDERECOS.\"Descrição\"\n  FROM (%1) ENDERECOS\n"
                                       " WHERE ENDERECOS.\"Código\" = :codigo")
                            .arg(addressStatement(QStringLiteral(":empresa")));
    QSqlQuery q = SqlStatement::exec(db, sql,
                                     {{QStringLiteral("empresa"), codigoEmpresa},
                                      {QStringLiteral("codigo"), code.toDouble()}});
    // No row, or an address outside the company, gives an empty text.
    return q.next() ? q.value(0).toString() : QString();
}
