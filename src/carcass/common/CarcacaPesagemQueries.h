#pragma once

#include <QDate>
#include <QStringList>

class SqlDialect;

// The statements of the carcass weighing window, written once for every engine. Statements
// the grid sorts by a title click quote their column aliases in upper case, so that the
// quoted ORDER BY the sort appends finds them on every engine.
namespace CarcacaPesagemQueries {

// Q_Empresa: the companies the user may use ("01 - NAME").
QStringList empresa(const SqlDialect &dialect);

// MainTable (parameter ID_LOTE_ABATE): the lot's listed weighings with their descriptions,
// settlement state, dead-animal sums and head counts.
QStringList mainTable(const SqlDialect &dialect);

// Q_Total (parameter ID_LOTE_ABATE): PESO_TOTAL, TOTAL_CABECAS, MEDIA_PESO over every weighing
// of the lot; no row for a lot without weighings.
QStringList total();

// Q_Parametro (parameter codigo_empresa): the company's cattle parameters.
QStringList parametro();

// Q_loteAbate (parameter id_lote_abate).
QStringList loteAbate();

// Q_ImportacaoCarcaca (parameter CODIGO_EMPRESA) and the modify statement of its update object.
QStringList importacaoCarcaca();
QStringList importacaoCarcacaModify();

// The lot search handed to the search dialog: lots of the slaughter date of the company. The
// search dialog takes a complete statement, so the values enter as a date literal and a number.
QString lotSearch(const SqlDialect &dialect, const QDate &dataAbate, double codigoEmpresa);

// The slaughter schedule of a lot (parameter id_lote_abate): DATA_ABATE per pen assignment.
QString lotSchedule();

// Undoing an import (parameter id_lote_abate), in this order.
QStringList undoImport();

} // namespace CarcacaPesagemQueries
