/*
 * Turns rows of variants into the bytes of a semicolon-separated file. write formats every value
 * with value(), quotes it with field(), ends each line with CR LF and puts the byte-order mark in
 * front. fromModel gathers captions and cell values from an item model and hands them to write
 * without scales, so model numbers take the double or integer path rather than the decimal one.
 * decimalText serves value() for columns given a scale.
 */
#include "carcass/sheet/CsvExport.h"

#include "platform/Decimal.h"

#include <QAbstractItemModel>
#include <QDateTime>

namespace {

// The decimal's own digits, without trailing zeros, in the locale's signs.
QString decimalText(const Decimal &value, const QLocale &locale)
{
    // Trailing zeros are cut only when the text has a '.', so "2800" keeps its zeros, "281.800"
    // becomes "281.8", and "281.000" becomes "281" once the bare point is dropped.
    QString text = value.toString();
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // The point and minus sign are swapped only after trimming, since the trimming looks for '.';
    // with a ',' decimal point "281.8" ends as "281,8".
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, locale.negativeSign());
    return text;
}

} // namespace

QString CsvExport::field(const QString &text)
{
    // Carriage returns trigger quoting as well as line feeds, so a lone CR inside a value cannot
    // split a row.
    const bool quote = text.contains(separator) || text.contains(QLatin1Char('"'))
                       || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quote)
        return text;
    QString quoted = text;
    // Inner quotes are doubled: a"b is written as "a""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvExport::value(const QVariant &value, const QLocale &locale, int scale)
{
    if (value.isNull())
        return QString();
    // A copy, so the caller's locale keeps its own options; without the group separator 1234.5 is
    // written "1234,5", not "1.234,5", in a comma locale.
    QLocale numbers = locale;
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    // Strings are kept out of the decimal path even though many convert to double, so text that
    // merely looks numeric is written as typed.
    if (scale >= 0 && value.canConvert<double>() && value.typeId() != QMetaType::QString)
        return decimalText(Decimal::fromVariant(value, scale), numbers);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // 'f' with FloatingPointShortest writes the fewest digits that read back as the same
        // double, with no exponent.
        return numbers.toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return numbers.toString(value.toLongLong());
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime at = value.toDateTime();
        // A date-time at exactly 00:00:00 is taken to hold only a date and loses its time part.
        return at.time() == QTime(0, 0) ? at.date().toString(QStringLiteral("dd/MM/yyyy"))
                                        : at.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default:
        // Strings and any other type fall back to QVariant's own conversion.
        return value.toString();
    }
}

QByteArray CsvExport::write(const QStringList &header, const QList<QVariantList> &rows, const QLocale &locale,
                            const QList<int> &scales)
{
    QString text;
    // Every line, the last included, ends with CR LF.
    const auto addRow = [&text](const QStringList &fields) {
        QStringList quoted;
        quoted.reserve(fields.size());
        for (const QString &f : fields)
            quoted.append(field(f));
        text += quoted.join(separator) + QLatin1String("\r\n");
    };
    addRow(header);
    for (const QVariantList &row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (int i = 0; i < row.size(); ++i)
            fields.append(value(row.at(i), locale, scales.value(i, -1)));
        addRow(fields);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray CsvExport::fromModel(const QAbstractItemModel &model, const QLocale &locale)
{
    QList<int> columns;
    for (int c = 0; c < model.columnCount(); ++c)
        columns.append(c);
    return fromModel(model, locale, columns);
}

QByteArray CsvExport::fromModel(const QAbstractItemModel &model, const QLocale &locale, const QList<int> &columns)
{
    QStringList header;
    for (int c : columns)
        header.append(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    QList<QVariantList> rows;
    rows.reserve(model.rowCount());
    for (int r = 0; r < model.rowCount(); ++r) {
        QVariantList row;
        for (int c : columns) {
            const QModelIndex index = model.index(r, c);
            // The edit value comes first, so a number the model displays formatted stays a number;
            // the display text is used only when no edit value is given.
            const QVariant edit = model.data(index, Qt::EditRole);
            row.append(edit.isValid() ? edit : model.data(index, Qt::DisplayRole));
        }
        rows.append(row);
    }
    // No scales are passed, so a model's decimal values are written by their variant type.
    return write(header, rows, locale);
}
