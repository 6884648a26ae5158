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
// in columns. Numbers carry the locale's decimal separator and no group separator; dates are
// dd/MM/yyyy (with the time when there is one).
class CsvExport
{
public:
    static constexpr QChar separator = QLatin1Char(';');

    // One field, quoted when it holds the separator, a quote or a line break.
    static QString field(const QString &text);
    // One value as the locale writes it.
    static QString value(const QVariant &value, const QLocale &locale);

    // The header row and the rows, as the bytes of the file.
    static QByteArray write(const QStringList &header, const QList<QVariantList> &rows, const QLocale &locale);

    // The model's `columns` (every one when not given), under their captions, every row (the
    // values behind the display, so that numbers stay numbers).
    static QByteArray fromModel(const QAbstractItemModel &model, const QLocale &locale);
    static QByteArray fromModel(const QAbstractItemModel &model, const QLocale &locale, const QList<int> &columns);
};
