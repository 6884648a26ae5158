#pragma once

#include <QDate>
#include <QSqlDatabase>

class DataGrid;
class QWidget;

// What the weighing window hands the operator of the lot shown: its sheet and the day's
// production, on screen to print or save, and its grid as a spreadsheet file.
namespace LotOutputs {

void showSheet(const QSqlDatabase &db, qint64 idLoteAbate, QWidget *parent);
// Every lot of `company` slaughtered on `date`.
void showDaySheet(const QSqlDatabase &db, qint64 company, const QDate &date, QWidget *parent);
// The columns `grid` shows, into a file the operator names.
void exportGrid(const DataGrid &grid, QWidget *parent);

} // namespace LotOutputs
