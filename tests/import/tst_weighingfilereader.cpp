// The weighing file reader on its own: encodings and line ends, both line formats with their
// checks, field extraction, weights, the date and lot checks and the "de para" translation.
#include "ErrorMessage.h"

#include "carcass/importing/WeighingFileReader.h"
#include "platform/Errors.h"
#include "platform/LanguageDispatcher.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QtTest>

using namespace Qt::StringLiterals;
using Coded = WeighingFileReader::Coded;

namespace {

const QDate lotDate(2026, 3, 15);

// Species code "2" maps to 1; every other code of every field is unmapped.
QVariant dePara(Coded field, const QString &code)
{
    if (field == Coded::Especie && code == u"2"_s)
        return 1.0;
    throw UserError(u"sem de para: "_s + code);
}

WeighingFileReader csvReader(const QList<WeighingFileReader::FieldSlot> &fields, int maxCsv)
{
    WeighingFileReader::Layout layout;
    layout.formatoArquivo = u"C"_s;
    layout.fields = fields;
    layout.quantidadeMaximaCamposCsv = maxCsv;
    return WeighingFileReader(layout, {}, {lotDate, 7}, dePara);
}

WeighingFileReader fixedReader(const QList<WeighingFileReader::FieldSlot> &fields)
{
    WeighingFileReader::Layout layout;
    layout.formatoArquivo = u"B"_s;
    layout.fields = fields;
    for (const auto &f : fields)
        layout.tamanhoMaximoLinhaBloco = qMax(layout.tamanhoMaximoLinhaBloco, f.posicaoFinal);
    return WeighingFileReader(layout, {}, {lotDate, 7}, dePara);
}

} // namespace

class tst_WeighingFileReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decode_data();
    void decode();
    void decodeRefused_data();
    void decodeRefused();
    void csvLine();
    void csvFieldCount_data();
    void csvFieldCount();
    void fixedLine_data();
    void fixedLine();
    void fieldMessages_data();
    void fieldMessages();
    void weights_data();
    void weights();
    void largeInputs();
    void fieldNamesInTheLanguageShown();
};

void tst_WeighingFileReader::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QStringList accented{u"Gênero;Ação"_s, u"10;2"_s};
    QTest::newRow("windows-1252") << QByteArray("G\xEAnero;A\xE7\xE3o\r\n10;2\r\n") << accented;
    QTest::newRow("windows-1252 high block") << QByteArray("\x80\x93x\x94\x9D") << QStringList{u"€“x”\u009D"_s};
    QTest::newRow("utf-8 bom") << (QByteArray("\xEF\xBB\xBF") + u"Gênero;Ação\n10;2"_s.toUtf8()) << accented;
    QByteArray le("\xFF\xFE");
    QByteArray be("\xFE\xFF");
    for (const QChar c : u"Gênero;Ação\r10;2\r"_s) {
        le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    QTest::newRow("utf-16 le") << le << accented;
    QTest::newRow("utf-16 be") << be << accented;
    QTest::newRow("mixed ends, blank lines kept")
        << QByteArray("a\r\nb\nc\rd\n\r\n\n") << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, QString(), QString()};
    QTest::newRow("no final end") << QByteArray("a\r\nb") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("empty") << QByteArray() << QStringList();
}

void tst_WeighingFileReader::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(WeighingFileReader::decode(bytes), lines);
}

void tst_WeighingFileReader::decodeRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString utf8 = u"Atenção! Arquivo inválido! O conteúdo não está na codificação UTF-8 indicada no início do arquivo."_s;
    QTest::newRow("nul byte") << QByteArray("10;2\0;3", 7) << u"Atenção! Arquivo inválido! O arquivo contém caracteres nulos."_s;
    QTest::newRow("broken utf-8") << QByteArray("\xEF\xBB\xBF" "10;\xC3(;3") << utf8;
    QTest::newRow("odd utf-16") << QByteArray("\xFF\xFE\x31\x00\x30", 5)
                                << u"Atenção! Arquivo inválido! O conteúdo não está na codificação UTF-16 LE indicada no "
                                   "início do arquivo."_s;
}

void tst_WeighingFileReader::decodeRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(failure([&] { WeighingFileReader::decode(bytes); }), message);
}

void tst_WeighingFileReader::csvLine()
{
    const WeighingFileReader reader = csvReader({{u"Sequência Abate"_s, 1, 0, 0}, {u"Gênero"_s, 2, 0, 0},
                                                 {u"Peso 1"_s, 3, 0, 0}, {u"Animal Selecionado"_s, 4, 0, 0}},
                                                4);
    TCarcacaPesagem record;
    reader.read(u"10;2;231.5; X;"_s, 1, record);
    QCOMPARE(record.sequencia_abate.toString(), u"10"_s);
    QCOMPARE(record.id_especie_gado.toDouble(), 1.0);
    QCOMPARE(record.peso1.toString(), u"231.5"_s); // as the file holds it
    QCOMPARE(WeighingFileReader::toWeight(record.peso1, 1), Decimal::fromUnits(231500, 3));
    // Kept as read: " X" is not "X".
    QCOMPARE(record.registro_selecionado_reclassificacao_idade, u" X"_s);
    QVERIFY(record.peso2.isNull());

    QCOMPARE(WeighingFileReader::ExtraiCampoCsv(u"10;2;"_s, 3), QString());
    QCOMPARE(WeighingFileReader::ExtraiCampoCsv(u"10;\"2;3\""_s, 2), u"\"2"_s);
    QCOMPARE(WeighingFileReader::ExtraiCampoCsv(u" 10 ;2"_s, 1), u" 10 "_s);
}

void tst_WeighingFileReader::csvFieldCount_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("ends with ;") << u"10;2;"_s << QString();
    QTest::newRow("more fields") << u"10;2;3;4;5"_s << QString();
    QTest::newRow("too few") << u"10;2"_s << u"Atenção! Arquivo CSV inválido! Esperado 3, localizado 2 campos."_s;
}

void tst_WeighingFileReader::csvFieldCount()
{
    QFETCH(QString, line);
    QFETCH(QString, message);
    const WeighingFileReader reader = csvReader({{u"Sequência Abate"_s, 1, 0, 0}, {u"Peso 1"_s, 3, 0, 0}}, 3);
    TCarcacaPesagem record;
    QCOMPARE(failure([&] { reader.read(line, 1, record); }), message.isEmpty() ? u"<no error>"_s : message);
}

void tst_WeighingFileReader::fixedLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("sequence");
    QTest::newRow("exact length") << u"  1015/03/2026"_s << QString() << u"  10"_s;
    QTest::newRow("longer") << u"  1015/03/2026 rest"_s << QString() << u"  10"_s;
    QTest::newRow("one shorter") << u"  1015/03/202"_s
                                 << u"Atenção! Arquivo inválido! Esperado 14, localizado 13 colunas na linha."_s << QString();
    QTest::newRow("blank date slot") << u"  10          "_s
                                     << u"Atenção! Campo Data Abate inválido\rLinha 1: \"          \" não é uma data "
                                        "válida."_s
                                     << QString();
}

void tst_WeighingFileReader::fixedLine()
{
    QFETCH(QString, line);
    QFETCH(QString, message);
    QFETCH(QString, sequence);
    const WeighingFileReader reader = fixedReader({{u"Sequência Abate"_s, 0, 1, 4}, {u"Data Abate"_s, 0, 5, 14}});
    TCarcacaPesagem record;
    QCOMPARE(failure([&] { reader.read(line, 1, record); }), message.isEmpty() ? u"<no error>"_s : message);
    if (message.isEmpty())
        QCOMPARE(record.sequencia_abate.toString(), sequence);
}

void tst_WeighingFileReader::fieldMessages_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString prefix = u"Atenção! Campo %1 inválido\r"_s;
    QTest::newRow("date missing") << u"Data Abate"_s << QString()
                                  << prefix.arg(u"Data Abate"_s)
            + u"Atenção! Data de Abate não localizada no arquivo, verifique as configurações de importação"_s;
    QTest::newRow("date differs") << u"Data Abate"_s << u"14/03/2026"_s
                                  << prefix.arg(u"Data Abate"_s)
            + u"Atenção! Data Abate Importada 14/03/2026 é diferente da Data de Abate do Lote selecioando 15/03/2026"_s;
    QTest::newRow("date matches") << u"Data Abate"_s << u"15/3/2026"_s << QString();
    QTest::newRow("date with a two-digit year") << u"Data Abate"_s << u"15/03/26"_s << QString();
    QTest::newRow("date with a three-digit year")
        << u"Data Abate"_s << u"15/03/026"_s
        << prefix.arg(u"Data Abate"_s) + u"Linha 3: \"15/03/026\" não é uma data válida."_s;
    QTest::newRow("lot missing") << u"Lote Abate"_s << QString()
                                 << prefix.arg(u"Lote Abate"_s)
            + u"Atenção! Lote de Abate não localizada no arquivo, verifique as configurações de importação"_s;
    QTest::newRow("lot differs") << u"Lote Abate"_s << u"8"_s
                                 << prefix.arg(u"Lote Abate"_s)
            + u"Atenção! O número do lote importado 8 é diferente do Lote selecioando 7"_s;
    QTest::newRow("lot not a number") << u"Lote Abate"_s << u"7a"_s
                                      << prefix.arg(u"Lote Abate"_s) + u"Linha 3: \"7a\" não é um número válido."_s;
    QTest::newRow("lot matches") << u"Lote Abate"_s << u" 7 "_s << QString();
    QTest::newRow("typification not a number") << u"Tipificação"_s << u"A"_s
                                               << prefix.arg(u"Tipificação"_s)
            + u"Linha 3: \"A\" não é um número válido."_s;
    QTest::newRow("no mapping") << u"Gênero"_s << u"7"_s << prefix.arg(u"Gênero"_s) + u"sem de para: 7"_s;
    QTest::newRow("unknown name ignored") << u"Peso"_s << u"x"_s << QString();
}

void tst_WeighingFileReader::fieldMessages()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const WeighingFileReader reader = csvReader({{field, 2, 0, 0}}, 2);
    TCarcacaPesagem record;
    QCOMPARE(failure([&] { reader.read(u"10;"_s + text, 3, record); }), message.isEmpty() ? u"<no error>"_s : message);
}

void tst_WeighingFileReader::weights_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("units"); // -1: refused
    QTest::newRow("comma") << u"231,5"_s << qint64(231500);
    QTest::newRow("blanks around") << u" 98,125 "_s << qint64(98125);
    QTest::newRow("whole") << u"300"_s << qint64(300000);
    QTest::newRow("point") << u"231.5"_s << qint64(231500);
    QTest::newRow("two commas") << u"1,231,5"_s << qint64(-1);
    QTest::newRow("grouped") << u"1.234,5"_s << qint64(-1);
    QTest::newRow("twenty digits") << u"12345678901234567890"_s << qint64(-1);
    QTest::newRow("twenty digits after the comma") << u"1,2345678901234567890"_s << qint64(1235);
    QTest::newRow("empty") << QString() << qint64(-1);
    QTest::newRow("word") << u"abc"_s << qint64(-1);
}

void tst_WeighingFileReader::weights()
{
    QFETCH(QString, text);
    QFETCH(qint64, units);
    if (units < 0) {
        QCOMPARE(failure([&] { WeighingFileReader::toWeight(text, 5); }),
                 u"Linha 5: \"%1\" não é um número válido."_s.arg(text));
        return;
    }
    QCOMPARE(WeighingFileReader::toWeight(text, 5), Decimal::fromUnits(units, 3));
}

void tst_WeighingFileReader::largeInputs()
{
    QElapsedTimer timer;
    timer.start();
    // Several megabytes of lines.
    QByteArray big;
    for (int i = 0; i < 200000; ++i)
        big += "12345;2;231.5;15/03/2026;7\r\n";
    QCOMPARE(WeighingFileReader::decode(big).size(), 200000);
    // One line of 100,000 characters, in both formats.
    const QString longLine = QString(100000, u';');
    const WeighingFileReader csv = csvReader({{u"Sequência Abate"_s, 99999, 0, 0}, {u"Peso 1"_s, 100001, 0, 0}}, 100001);
    TCarcacaPesagem record;
    csv.read(longLine, 1, record);
    QCOMPARE(record.sequencia_abate.toString(), QString());
    const WeighingFileReader fixed = fixedReader({{u"Sequência Abate"_s, 0, 99990, 100000}});
    fixed.read(QString(100000, u'1'), 1, record);
    QCOMPARE(record.sequencia_abate.toString().size(), 11);
    QVERIFY2(timer.elapsed() < 10000, "large inputs must be read in seconds");
}

// The stored layout names its fields in Portuguese; the messages name them in the language shown.
void tst_WeighingFileReader::fieldNamesInTheLanguageShown()
{
    LanguageDispatcher languages;
    const auto back = qScopeGuard([&] { languages.setActiveLanguage(1); });
    const WeighingFileReader reader = csvReader({{u"Lote Abate"_s, 2, 0, 0}}, 2);
    TCarcacaPesagem record;
    for (const auto &[language, start] : {std::pair{3, u"Attention! The field Slaughter Lot is invalid\r"_s},
                                         std::pair{2, u"¡Atención! El campo Lote Faena no es válido\r"_s}}) {
        languages.setActiveLanguage(language);
        const QString message = failure([&] { reader.read(u"10;8"_s, 3, record); });
        QVERIFY2(message.startsWith(start), qPrintable(message));
        QCOMPARE(WeighingFileReader::fieldName(WeighingFileReader::Coded::Especie),
                 language == 3 ? u"Species"_s : u"Especie"_s);
    }
}

QTEST_GUILESS_MAIN(tst_WeighingFileReader)
#include "tst_weighingfilereader.moc"
