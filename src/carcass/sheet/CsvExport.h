#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAbstractItemModel;

// Grid contents as a spreadsheet file: RFC 4180 quoting, CR LF rows, UTF-8 with a byte-order
// mark and ";" between fields, so that a spreadsheet on a Portuguese or Spanish desktop opens it
// in columns. Numbers carry the locale's decimal separator and no group separator; a column of
// decimals (a numeric(p, s) column such as a weight) is written as the decimal it holds at its
// scale, never as the binary double nearest to it; dates are dd/MM/yyyy (with the time when
// there is one).
class CsvExport
{
public:
    static constexpr QChar separator = QLatin1Char(';');

    // One field, quoted when it holds the separator, a quote or a line break.
    static QString field(const QString &text);
    // One value as the locale writes it; a number of a column of decimals (`scale` >= 0) rounded
    // to that scale, without trailing zeros ("281,8", not "281,79999999999995").
    static QString value(const QVariant &value, const QLocale &locale, int scale = -1);

    // The header row and the rows, as the bytes of the file. `scales` gives the scale of the
    // columns of decimals, by position (-1 or missing: not such a column).
    static QByteArray write(const QStringList &header, const QList<QVariantList> &rows, const QLocale &locale,
                            const QList<int> &scales = {});

    // The model's `columns` (every one when not given), under their captions, every row (the
    // values behind the display, so that numbers stay numbers).
    static QByteArray fromModel(const QAbstractItemModel &model, const QLocale &locale);
    static QByteArray fromModel(const QAbstractItemModel &model, const QLocale &locale, const QList<int> &columns);
};
