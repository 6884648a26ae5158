#pragma once

#include "platform/db/DataSetModel.h"

#include <QByteArray>
#include <QLocale>
#include <QSqlDatabase>
#include <QStringList>

// The weighing window's grid, and the same as a spreadsheet file with or without the window:
// the same statement, the same columns under the same captions.
class WeighingGridCsv
{
public:
    // The grid's columns, left to right, titled in the language shown.
    static QList<DataSetModel::Column> columns();
    // The grid's captions, left to right, in the language shown.
    static QStringList captions();
    // "##,###,##0.00": weights and totals on screen.
    static QString weightFormat();
    // The grid's display formats on the fields of `weighings` that have one (weights, carcasses).
    static void applyFormats(DataSet &weighings);
    // The fields of `weighings` that the grid never lets edit (all but the two weights, and
    // those too when `weightsReadOnly`) are read-only.
    static void setFieldsReadOnly(DataSet &weighings, bool weightsReadOnly);

    // The lot's weighings as the grid lists them, in the columns it shows.
    static QByteArray lot(const QSqlDatabase &db, double idLoteAbate, const QLocale &locale);
    // The weighings of `grid` (a model on the weighings' data set) in its `columns`, under their
    // captions; the weights as the decimals the database holds.
    static QByteArray file(const DataSetModel &grid, const QList<int> &columns, const QLocale &locale);
    // Whether the grid shows "Destino B" for the lot: its company's parameters use band B.
    static bool showsDestinoB(const QSqlDatabase &db, double idLoteAbate);
};
