// One locale per session: what the operator types into the weighing grid, and the numbers and
// words the module shows and writes, follow the session's language whatever the process's locale.
#include "WindowFixture.h"

#include "carcass/sheet/WeighingGridCsv.h"
#include "carcass/window/TF_CarcacaPesagem.h"
#include "forms/TNumEdit.h"
#include "platform/DataGrid.h"
#include "platform/Errors.h"
#include "platform/LanguageDispatcher.h"
#include "platform/SessionLocale.h"
#include "platform/db/Query.h"
#include "platform/db/SqlIdentifier.h"
#include "search/SearchStatement.h"

#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace WindowFixture;

namespace {

// The process's locale and the session's language for one test; both put back afterwards.
class SessionSetting
{
public:
    // The current default locale is saved before it is replaced, so the destructor can restore it.
    SessionSetting(const QString &processLocale, int language) : m_process(QLocale())
    {
        QLocale::setDefault(QLocale(processLocale));
        // The data rows use 1 for Portuguese, 2 for Spanish and 3 for English.
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
    }
    // Runs even when a failed QCOMPARE returns early, so neither the language nor the locale
    // carries over into the next row or test.
    ~SessionSetting()
    {
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1);
        QLocale::setDefault(m_process);
    }

private:
    QLocale m_process;
};

QVariant weighingValue(int id, const QString &column)
{
    // The column name is put into the SQL as plain text, so callers pass only column names.
    return scalar(u"SELECT %1 FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = %2"_s.arg(column).arg(id));
}

// Words of the source texts that an English text never holds.
QStringList portugueseWords(const QString &text)
{
    // Built once because it is static. Case-insensitive matching and Unicode properties let \b
    // find word edges next to accented letters, such as at the end of "não".
    static const QRegularExpression words(
        u"\\b(não|é|válid[ao]|inválid[ao]|valor|numérico|número|data|pesquisa|coluna|nome|banco|dados|operador|"
        "desconhecido|instrução|lote|carcaça|peso|classificação|empresa|cadastrada|selecionada|atenção)\\b"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    // Collects every match; an empty list means the text holds none of the words.
    for (auto it = words.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    return found;
}

} // namespace

class TestSessionLocale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void typedWeightInTheGrid_data();
    void typedWeightInTheGrid();
    void typingInAReadOnlyColumnMovesNothing();
    void numbersOnScreenFollowTheSession_data();
    void numbersOnScreenFollowTheSession();
    void classRefusalNamesTheWeightsTyped_data();
    void classRefusalNamesTheWeightsTyped();
    void spreadsheetWeightsAtTheirScale();
    void englishMessagesHoldNoPortuguese();

private:
    // Created once for the whole run; init resets it before each function and data row, so every
    // case starts from a fresh database.
    std::unique_ptr<Environment> m_env;
};

void TestSessionLocale::initTestCase()
{
    m_env = std::make_unique<Environment>();
}

void TestSessionLocale::init()
{
    m_env->reset();
}

void TestSessionLocale::cleanupTestCase()
{
    m_env.reset();
}

void TestSessionLocale::typedWeightInTheGrid_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    // A refused value is given as 0; the check then expects the seeded 100 to remain.
    QTest::addColumn<double>("stored"); // 0: refused, PESO1 stays 100
    QTest::addColumn<QString>("refusal");
    const QString pt = u"'14x5' não é um valor numérico válido"_s;
    const QString en = u"'14x5' is not a valid number"_s;
    // Under the Portuguese session, "130,5" is read as 130.5 whichever locale the process has.
    QTest::newRow("Portuguese on a C desktop") << u"C"_s << 1 << u"130,5"_s << 130.5 << QString();
    QTest::newRow("Portuguese on an English desktop") << u"en_US"_s << 1 << u"130,5"_s << 130.5 << QString();
    QTest::newRow("Portuguese on a Brazilian desktop") << u"pt_BR"_s << 1 << u"130,5"_s << 130.5 << QString();
    // The keypad's "." types the session's separator, as in the numeric edit.
    QTest::newRow("Portuguese, a full stop") << u"C"_s << 1 << u"130.5"_s << 130.5 << QString();
    // Under English, the comma key is also expected to give the decimal separator, just as the
    // full stop does under Portuguese.
    QTest::newRow("English, a comma key") << u"pt_BR"_s << 3 << u"125,5"_s << 125.5 << QString();
    QTest::newRow("English on a C desktop") << u"C"_s << 3 << u"125.5"_s << 125.5 << QString();
    QTest::newRow("Spanish on an English desktop") << u"en_US"_s << 2 << u"125,5"_s << 125.5 << QString();
    // The refusal follows the session's language, not the desktop's: Portuguese even on a C
    // desktop, English for language 3.
    QTest::newRow("no number, Portuguese") << u"pt_BR"_s << 1 << u"14x5"_s << 0.0 << pt;
    QTest::newRow("no number, Portuguese on C") << u"C"_s << 1 << u"14x5"_s << 0.0 << pt;
    QTest::newRow("no number, English") << u"C"_s << 3 << u"14x5"_s << 0.0 << en;
}

void TestSessionLocale::typedWeightInTheGrid()
{
    QFETCH(QString, process);
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, refusal);
    const SessionSetting session(process, language);
    reference();
    lot(1, m_env->today);
    weighing({1, 1, 100.0, 100.0});
    weighing({2, 1, 100.0, 100.0});
    auto w = openWindow();
    typeLot(*w, 1);
    DataGrid *grid = w->DBGrid1;
    QCOMPARE(QApplication::focusWidget(), grid);
    // The PESO1 column is looked up by field name, so the step does not depend on column order.
    grid->setCurrentIndex(grid->model()->index(0, grid->dataModel()->columnOfField(u"PESO1"_s)));
    // The first key opens the cell editor; Enter, Enter: "Peso2", then the next row.
    QTest::keyClicks(grid, typed.left(1));
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(editor && editor != grid);
    QTest::keyClicks(editor, typed.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    // The focused widget is fetched again for each key, because every Enter moves the focus to
    // another cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // Errors and dialog texts are joined, so a refusal counts however it is reported; exactly one
    // message or none must appear.
    const QStringList told = m_env->errors + m_env->dialogs->texts();
    QCOMPARE(told, refusal.isEmpty() ? QStringList() : QStringList{refusal});
    QVERIFY(!w->MainTable->isEditing());
    QCOMPARE(weighingValue(1, u"PESO1"_s).toDouble(), stored == 0 ? 100.0 : stored);
    // PESO2 only had Enter pass through it, so it keeps its seeded value.
    QCOMPARE(weighingValue(1, u"PESO2"_s).toDouble(), 100.0);
}

void TestSessionLocale::typingInAReadOnlyColumnMovesNothing()
{
    reference();
    lot(1, m_env->today, 10, {}, 1); // imported: the weights are read-only
    weighing({1, 1, 100.0, 100.0});
    weighing({2, 1, 200.0, 100.0});
    weighing({3, 1, 300.0, 100.0});
    auto w = openWindow();
    typeLot(*w, 1);
    DataGrid *grid = w->DBGrid1;
    for (const QString &field : {u"PESO1"_s, u"DESCRICAO_ESPECIE"_s}) {
        grid->setCurrentIndex(grid->model()->index(0, grid->dataModel()->columnOfField(field)));
        // The keys go into a weight column of an imported lot and into a text column. Neither the
        // grid's index nor the table's row may move, and the focus must stay on the grid, so no
        // editor opened.
        QTest::keyClicks(grid, u"3B"_s);
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(w->MainTable->currentRow(), 0);
        QCOMPARE(QApplication::focusWidget(), grid);
    }
    QVERIFY(m_env->dialogs->shown.isEmpty());
}

void TestSessionLocale::numbersOnScreenFollowTheSession_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("peso1");
    // Portuguese and Spanish sessions group with a full stop and use a decimal comma, English the
    // reverse, on any desktop. 1200 + 1368.5 = 2568.5 appears as "2.568,50".
    QTest::newRow("Portuguese on C") << u"C"_s << 1 << u"2.568,50"_s << u"1.200,00"_s;
    QTest::newRow("Portuguese on English") << u"en_US"_s << 1 << u"2.568,50"_s << u"1.200,00"_s;
    QTest::newRow("English on Brazilian") << u"pt_BR"_s << 3 << u"2,568.50"_s << u"1,200.00"_s;
    QTest::newRow("Spanish on C") << u"C"_s << 2 << u"2.568,50"_s << u"1.200,00"_s;
}

void TestSessionLocale::numbersOnScreenFollowTheSession()
{
    QFETCH(QString, process);
    QFETCH(int, language);
    QFETCH(QString, total);
    QFETCH(QString, peso1);
    const SessionSetting session(process, language);
    reference();
    lot(1, m_env->today);
    weighing({1, 1, 1200.0, 1368.5, 1, 103});
    auto w = openWindow();
    typeLot(*w, 1);
    QCOMPARE(w->lblPesoTotal->text(), total);
    QCOMPARE(cell(w->DBGrid1, 0, u"PESO1"_s), peso1);
    QCOMPARE(cell(w->DBGrid1, 0, u"TOTAL"_s), total);
    QCOMPARE(cell(w->DBGrid1, 0, u"CARCACA1"_s), u"001"_s);
}

void TestSessionLocale::classRefusalNamesTheWeightsTyped_data()
{
    QTest::addColumn<int>("usaDesconto");
    QTest::addColumn<QString>("refusal");
    // PESO1 set to 1210 plus PESO2 at 100 gives 1310 kg. With the discount of 2, 1310 × 0.98 =
    // 1283.8 kg, shown as "1.283,80".
    QTest::newRow("without discount")
        << 0 << u"Classificação Pesagem não cadastrada para a empresa selecionada: Peso 1 + Peso 2 = 1.310,00 kg, carcaça 001."_s;
    QTest::newRow("with discount")
        << 1
        << u"Classificação Pesagem não cadastrada para a empresa selecionada: Peso 1 + Peso 2 = 1.310,00 kg (1.283,80 kg com desconto), carcaça 001."_s;
}

void TestSessionLocale::classRefusalNamesTheWeightsTyped()
{
    QFETCH(int, usaDesconto);
    QFETCH(QString, refusal);
    // On a C process, the dot grouping and decimal comma in the messages can only come from the
    // Portuguese session.
    const SessionSetting session(u"C"_s, 1);
    Reference r;
    r.utilizaDescontoDefaultPreco = usaDesconto;
    r.percDescontoAcertoPreco = 2;
    reference(r);
    lot(1, m_env->today);
    weighing({1, 1, 100.0, 100.0});
    weighing({2, 1, 100.0, 100.0});
    // The classes of company 1 end at 500 kg: 1,310 kg finds none.
    auto w = openWindow();
    typeLot(*w, 1);
    w->MainTable->edit();
    w->MainTable->setValue(u"PESO1"_s, 1210.0);
    // Leaving the edited row posts it, and that post's classification lookup finds no class for
    // 1310 kg.
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(1, 0));
    QCOMPARE(m_env->dialogs->texts(), QStringList{refusal});
}

void TestSessionLocale::spreadsheetWeightsAtTheirScale()
{
    reference();
    lot(1, m_env->today);
    // Summed as binary doubles these are 281.79999999999995 and 164.10000000000002.
    weighing({1, 1, 130.5, 151.3});
    weighing({2, 1, 82.0, 82.1});
    // The first three bytes are skipped before the rest is decoded as UTF-8.
    const QString csv = QString::fromUtf8(WeighingGridCsv::lot(m_env->db, 1, QLocale(u"pt_BR"_s)).mid(3));
    const QStringList lines = csv.split(u"\r\n"_s, Qt::SkipEmptyParts);
    // One header line and one line per weighing: two weighings give three lines.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(1).section(u';', 1, 5), u"1;130,5;2;151,3;281,8"_s);
    // A whole weight is written without decimals, as 82 rather than 82,0, and the sum as 164,1
    // rather than its binary tail.
    QCOMPARE(lines.at(2).section(u';', 1, 5), u"3;82;4;82,1;164,1"_s);
}

void TestSessionLocale::englishMessagesHoldNoPortuguese()
{
    const SessionSetting session(u"pt_BR"_s, 3);
    QStringList messages;
    // A step that throws nothing is recorded as "(nothing said)", so a missing refusal fails the
    // loop below rather than passing unnoticed.
    const auto told = [&messages](const std::function<void()> &step) {
        try {
            step();
            messages.append(u"(nothing said)"_s);
        } catch (const Error &e) {
            messages.append(e.message());
        }
    };
    told([] { SessionLocale::typedNumber(u"abc"_s); });
    told([] { SqlIdentifier::checked(u"1 bad name"_s); });
    told([] { SearchStatement::predicado(u"Parecido"_s, u"x"_s); });
    told([] { SearchStatement::withCondition({u"SELECT 1"_s}, u"X = 1"_s); });
    for (const QString &message : std::as_const(messages)) {
        QVERIFY2(message != u"(nothing said)"_s, "a refusal was expected");
        QVERIFY2(portugueseWords(message).isEmpty(), qPrintable(message));
    }
    // The words above are the source's: the same steps in Portuguese hold them.
    QVERIFY(!portugueseWords(u"'abc' não é um valor numérico válido"_s).isEmpty());
}

// The window tests need a QApplication, which QTEST_MAIN creates.
QTEST_MAIN(TestSessionLocale)
#include "tst_sessionlocale.moc"
