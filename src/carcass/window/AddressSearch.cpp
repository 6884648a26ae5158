/*
 * Builds and runs the storage address search for carcass weighing. `statement` produces one SQL
 * text for two uses: the full search for a dialog, or the same search narrowed to one bound
 * address. `validaEndereco` checks that a lot and a date were given before choosing between them.
 * Dates and the company enter the text as literals, so only the single-address form has a
 * parameter.
 */
#include "carcass/window/AddressSearch.h"

#include "carcass/common/NumberText.h"

#include "platform/Dialogs.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"

#include <QSqlQuery>

AddressSearch::AddressSearch(const QSqlDatabase &db) : m_db(db) {}

QString AddressSearch::statement(double codigoEmpresa, const QDate &dataAbate, bool onlyOneAddress) const
{
    const SqlDialect &dialect = SqlDialect::of(m_db);
    // A day is a range, so that stored times of day do not hide a record.
    const QString dayStart = dialect.dateLiteral(dataAbate);
    // A slaughter day D becomes the half-open range from D up to D + 1, so records stored with a
    // time of day still match.
    const QString dayEnd = dialect.dateLiteral(dataAbate.addDays(1));
    // The company code is written into the text as a plain number.
    const QString company = NumberText::plain(codigoEmpresa);

    // A chamber is offered only while its capacity exceeds the slaughter records already addressed
    // to it on that day. Its latest opening-history entry outside that day must be released, or it
    // must have no entry outside that day.
    QStringList sql{
        QStringLiteral("SELECT E.ID_ENDERECO_ALMOXARIFADO \"Código\", E.DESCRICAO \"Descrição\""),
        QStringLiteral("  FROM VELOR_MAT.ENDERECO_ALMOXARIFADO E"),
        QStringLiteral("  JOIN VELOR_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  JOIN VELOR_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA"),
        QStringLiteral(" WHERE A.CODIGO_EMPRESA = %1").arg(company),
        QStringLiteral("   AND C.TIPO_CAMARA IN ('C', 'S')"),
        QStringLiteral("   AND E.ATIVO = 1"),
        QStringLiteral("   AND C.ATIVO = 1"),
        QStringLiteral("   AND C.CAPACIDADE > (SELECT COUNT(*)"),
        QStringLiteral("                         FROM VELOR_PEC.REGISTRO_ABATE R"),
        QStringLiteral("                         JOIN VELOR_MAT.ENDERECO_ALMOXARIFADO ER"),
        QStringLiteral("                           ON ER.ID_ENDERECO_ALMOXARIFADO = R.ID_ENDERECO_ALMOXARIFADO"),
        QStringLiteral("                        WHERE ER.ID_CAMARA = C.ID_CAMARA"),
        QStringLiteral("                          AND R.DATA_ABATE >= %1 AND R.DATA_ABATE < %2)").arg(dayStart, dayEnd),
        QStringLiteral("   AND (EXISTS (SELECT 1"),
        QStringLiteral("                  FROM VELOR_PEC.HISTORICO_ABERTURA_CAMARA H"),
        QStringLiteral("                 WHERE H.ID_CAMARA = C.ID_CAMARA"),
        QStringLiteral("                   AND H.LIBERADA = 1"),
        QStringLiteral("                   AND H.DATA_ABATE = (SELECT MAX(H2.DATA_ABATE)"),
        QStringLiteral("                                         FROM VELOR_PEC.HISTORICO_ABERTURA_CAMARA H2"),
        QStringLiteral("                                        WHERE H2.ID_CAMARA = C.ID_CAMARA"),
        QStringLiteral("                                          AND (H2.DATA_ABATE < %1 OR H2.DATA_ABATE >= %2)))")
            .arg(dayStart, dayEnd),
        QStringLiteral("        OR NOT EXISTS (SELECT 1"),
        QStringLiteral("                         FROM VELOR_PEC.HISTORICO_ABERTURA_CAMARA H3"),
        QStringLiteral("                        WHERE H3.ID_CAMARA = C.ID_CAMARA"),
        QStringLiteral("                          AND (H3.DATA_ABATE < %1 OR H3.DATA_ABATE >= %2)))").arg(dayStart, dayEnd),
    };
    if (onlyOneAddress)
        sql.append(QStringLiteral("   AND E.ID_ENDERECO_ALMOXARIFADO = :endereco"));
    sql.append(QStringLiteral(" ORDER BY C.SEQUENCIA_ARMAZENAGEM"));
    return sql.join(QLatin1Char('\n'));
}

QString AddressSearch::searchSql(double codigoEmpresa, const QDate &dataAbate) const
{
    return statement(codigoEmpresa, dataAbate, false);
}

QString AddressSearch::validaEndereco(bool pValida, double pEndereco, double idLoteAbate, const QDate &dataAbate,
                                      double codigoEmpresa) const
{
    if (idLoteAbate <= 0) {
        // The lot is checked before the date, so with both missing only the lot message shows.
        Dialogs::error(tr("É necessário informar o Lote!"));
        return {};
    }
    if (!dataAbate.isValid()) {
        Dialogs::error(tr("É necessário informar a Data de Abate!"));
        return {};
    }
    if (!pValida)
        return searchSql(codigoEmpresa, dataAbate);

    QSqlQuery q = SqlStatement::exec(m_db, statement(codigoEmpresa, dataAbate, true),
                                     {{QStringLiteral("endereco"), pEndereco}});
    // Column 1 is "Descrição"; an address outside the search returns an empty string, the same as
    // the error cases.
    return q.next() ? q.value(1).toString() : QString();
}
