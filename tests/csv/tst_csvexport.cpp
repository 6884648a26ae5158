// The grid as a spreadsheet file: read back by an RFC 4180 reader, with the separator, quotes
// and line breaks inside a description, the byte-order mark, and the decimals per locale.
#include "carcass/sheet/CsvExport.h"

#include <QStandardItemModel>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A plain RFC 4180 reader with ";" between fields.
QList<QStringList> readCsv(const QString &text)
{
    // Scans one character at a time and tracks whether it is inside quotes. A row is appended only
    // when a CRLF appears outside quotes, so the text must end with CRLF or its last row is
    // dropped. A lone CR or LF outside quotes is kept as ordinary text.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, a doubled quote stands for one literal quote. The ++i skips the
            // second quote of the pair.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            row.append(field);
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

} // namespace

class tst_CsvExport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void gridModel();
};

void tst_CsvExport::roundTrip_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("big");
    QTest::newRow("Portuguese") << u"pt_BR"_s << u"150,25"_s << u"12345,5"_s;
    QTest::newRow("Spanish") << u"es_ES"_s << u"150,25"_s << u"12345,5"_s;
    QTest::newRow("English") << u"en_US"_s << u"150.25"_s << u"12345.5"_s;
}

void tst_CsvExport::roundTrip()
{
    QFETCH(QString, locale);
    QFETCH(QString, weight);
    QFETCH(QString, big);
    // Holds the separator, quotes, a CRLF and a lone LF. The writer must quote all of them for the
    // reader to get this text back unchanged.
    const QString awkward = u"NOVILHA \"PRECOCE\"; lote 2\r\nsegunda linha\nterceira"_s;
    const QByteArray bytes = CsvExport::write({u"Carcaça"_s, u"Peso 1"_s, u"Descrição"_s, u"Data"_s},
                                              {{1, 150.25, awkward, QDate(2026, 3, 14)},
                                               {2, 12345.5, QVariant(), QDateTime(QDate(2026, 3, 14), QTime(7, 5))}},
                                              QLocale(locale));
    // The UTF-8 byte-order mark must come first. It is cut off with mid(3) before the text is
    // decoded.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> rows = readCsv(QString::fromUtf8(bytes.mid(3)));
    // One header row and two data rows. The line breaks inside the awkward description must not
    // add rows.
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0), (QStringList{u"Carcaça"_s, u"Peso 1"_s, u"Descrição"_s, u"Data"_s}));
    // The date field is the same for all three locales. Only the decimal separator in the weight
    // changes.
    QCOMPARE(rows.at(1), (QStringList{u"1"_s, weight, awkward, u"14/03/2026"_s}));
    // A null QVariant becomes an empty field. A date-time is written with seconds.
    QCOMPARE(rows.at(2), (QStringList{u"2"_s, big, QString(), u"14/03/2026 07:05:00"_s}));
}

void tst_CsvExport::gridModel()
{
    // The captions head the columns; a number of the model gets the locale's decimals.
    QStandardItemModel model(1, 2);
    model.setHorizontalHeaderLabels({u"Peso Total"_s, u"Espécie"_s});
    auto *weight = new QStandardItem;
    weight->setData(1234.5, Qt::EditRole);
    model.setItem(0, 0, weight);
    model.setItem(0, 1, new QStandardItem(u"BOI; macho"_s));
    const QByteArray bytes = CsvExport::fromModel(model, QLocale(u"pt_BR"_s));
    // "BOI; macho" is quoted because it holds the separator. The value 1234.5 comes out as
    // "1234,5", with no group separator.
    QCOMPARE(QString::fromUtf8(bytes.mid(3)), u"Peso Total;Espécie\r\n1234,5;\"BOI; macho\"\r\n"_s);
}

QTEST_GUILESS_MAIN(tst_CsvExport)
#include "tst_csvexport.moc"
