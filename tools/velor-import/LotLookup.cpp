/*
 * Finds the slaughter lot named by company, date and sequence in one query and reports whether it
 * is closed. The company is reached through the lot's purchase order; the company's parameters are
 * left-joined for the carcass tare, so a company without parameters still finds its lots.
 */
#include "LotLookup.h"

#include "carcass/common/LotLock.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"

#include <QSqlQuery>

ImportRun::Lot LotLookup::find(const QSqlDatabase &db, int company, const QDate &date, int lot, bool &closed)
{
    const SqlDialect &dialect = SqlDialect::of(db);
    // The whole day, so that a time of day stored with the date does not hide a lot.
    QSqlQuery q = SqlStatement::exec(
        db,
        QStringLiteral("SELECT L.ID_LOTE_ABATE, L.SEQUENCIA, L.DATA_ENCERRAMENTO, P.TARA_PESAGEM_CARCACA"
                       "  FROM VELOR_PEC.LOTE_ABATE L"
                       "  JOIN VELOR_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
                       "  LEFT JOIN VELOR_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA"
                       " WHERE L.DATA >= %1 AND L.DATA < %2"
                       "   AND O.CODIGO_EMPRESA = :empresa AND L.SEQUENCIA = :lote")
            .arg(dialect.dateLiteral(date), dialect.dateLiteral(date.addDays(1))),
        {{QStringLiteral("empresa"), company}, {QStringLiteral("lote"), lot}});
    // Default-constructed, so an empty result returns the invalid lot with `closed` false.
    ImportRun::Lot found;
    closed = false;
    if (!q.next())
        return found;
    found.idLoteAbate = q.value(0).toDouble();
    found.lote = q.value(1).toDouble();
    // LotLock decides from DATA_ENCERRAMENTO whether the lot is closed.
    closed = LotLock::isSet(q.value(2));
    found.tara = q.value(3);
    // The date given, not the stored one, which may carry a time of day.
    found.data = date;
    found.codigoEmpresa = company;
    return found;
}
