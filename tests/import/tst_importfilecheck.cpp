// "Verificar Arquivo" and the import, as the operator meets them in the import dialog: what the
// check lists (one entry per problem with all its lines and its field), what its summary says
// the import would write, what the import then does, and the database after. Then the check of
// a large garbage file: linear in its size, a list of bounded length, and stopped between two
// lines when asked.
#include "ErrorMessage.h"
#include "GarbageFile.h"
#include "ImportFixture.h"
#include "Keyboard.h"
#include "TestDatabase.h"
#include "tests/carcass/WindowFixture.h"

#include "carcass/importing/ImportCheckListDialog.h"
#include "carcass/importing/ImportFileCheck.h"
#include "carcass/importing/ImportRun.h"
#include "carcass/importing/TF_CarcacaPesagemImportarArquivo.h"
#include "carcass/importing/WeighingFileReader.h"
#include "carcass/window/TF_CarcacaPesagem.h"
#include "platform/db/SqlStatement.h"
#include "platform/Errors.h"
#include "session/DataModuleLibrary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include "forms/FlatSpeedButton.h"
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace WindowFixture;

namespace {

// What the operator read and what the lot holds after "Verificar Arquivo", then "Importar".
struct Outcome
{
    QStringList listed;   // the check list's lines; empty when the check said all is well
    QString summary;      // the list's summary, or the message box of a file without problems
    QString refusal;      // what the import was refused with; empty when it imported
    QStringList stored;   // the lot's weighings afterwards, "CARCACA1: PESO1/PESO2"
};

QStringList storedWeighings(int idLote)
{
    QStringList rows;
    QSqlQuery q = SqlStatement::exec(TDataModule_Library::database(),
                                     u"SELECT CARCACA1, PESO1, PESO2 FROM VELOR_PEC.CARCACA_PESAGEM "
                                     "WHERE ID_LOTE_ABATE = %1 ORDER BY CARCACA1"_s.arg(idLote));
    while (q.next())
        rows << u"%1: %2/%3"_s.arg(q.value(0).toInt())
                    .arg(Decimal::fromVariant(q.value(1), 3).toString(), Decimal::fromVariant(q.value(2), 3).toString());
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(Outcome)

class tst_ImportFileCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void checkThenImport_data();
    void checkThenImport();
    void largeGarbageFileInLinearTime();
    void stopsBetweenTwoLines();

private:
    Outcome throughTheDialog(const QByteArray &bytes, bool listed);

    std::unique_ptr<Environment> m_env;
};

void tst_ImportFileCheck::initTestCase()
{
    TestDatabase::refuseUntypedNulls();
    m_env = std::make_unique<Environment>();
}

void tst_ImportFileCheck::init()
{
    m_env->reset();
    reference();
    ImportFixture::configuration();
    lot(1, m_env->today, 10);
}

// The operator types the file's name, presses Alt+V and reads the list (when `listed`, else the
// message box), closes it with Esc, then presses Alt+I and confirms.
Outcome tst_ImportFileCheck::throughTheDialog(const QByteArray &bytes, bool listed)
{
    const auto file = ImportFixture::write(bytes);
    TF_CarcacaPesagem::setDialogRunner(TF_CarcacaPesagem::DialogKind::Importar, &TF_CarcacaPesagemImportarArquivo::open);
    auto window = openWindow();
    typeLot(*window, 1);
    Outcome outcome;
    whenModal(u"F_CarcacaPesagemImportarArquivo"_s, [&](QWidget *modal) {
        QCOMPARE(Keyboard::focusedName(), u"ed_Arquivo"_s);
        Keyboard::type(file->path);
        if (listed) {
            whenModal(u"ImportCheckListDialog"_s, [&](QWidget *list) {
                auto *dialog = static_cast<ImportCheckListDialog *>(list);
                outcome.listed = dialog->list->toPlainText().split(u'\n');
                const auto *summary = dialog->findChild<QLabel *>(u"summary"_s);
                outcome.summary = summary ? summary->text() : u"<no summary>"_s;
                Keyboard::type(u"<Esc>"_s);
            });
        }
        // A mnemonic clicks its button a moment later, as the button shows itself pressed.
        const auto press = [&](Qt::Key key, const std::function<bool()> &done) {
            // The offscreen platform gives the dialog back its activation only when asked.
            if (QApplication::activeWindow() != modal)
                modal->activateWindow();
            if (!QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; }))
                return false;
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal, key, Qt::AltModifier);
            return QTest::qWaitFor(done);
        };
        const qsizetype told = m_env->dialogs->shown.size();
        QVERIFY(press(Qt::Key_V, [&] { return !outcome.listed.isEmpty() || m_env->dialogs->shown.size() > told; }));
        // No list: the check said so in a message box.
        if (outcome.listed.isEmpty())
            outcome.summary = m_env->dialogs->shown.constLast().text;
        m_env->dialogs->answers = {Dialogs::Yes};
        // The confirmation and the run's end in one click.
        const qsizetype checked = m_env->dialogs->shown.size();
        QVERIFY(press(Qt::Key_I, [&] { return m_env->dialogs->shown.size() > checked + 1 || !m_env->errors.isEmpty(); }));
        modal->close();
    });
    window->bImportarCarcaca->click();
    if (!modalStepsRan())
        qWarning("the import dialog's steps did not run");
    outcome.refusal = m_env->errors.join(u'|');
    outcome.stored = storedWeighings(1);
    return outcome;
}

void tst_ImportFileCheck::checkThenImport_data()
{
    QTest::addColumn<bool>("peso2");      // the layout reads "Peso 2" (field 6) as well
    QTest::addColumn<int>("weighed");     // weighings the lot has already
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Outcome>("expected");

    const QString once = u"Atenção! A Sequência Abate %1 está em mais de uma linha, e o layout lê os dois pesos de "
                         "cada linha: uma linha por animal."_s;
    const QString twice = u"Atenção! A Sequência Abate %1 está em mais de duas linhas, e o layout lê um peso de cada "
                          "linha: duas linhas por animal."_s;
    const QString none = u"1 problema(s); nenhuma carcaça seria importada"_s;

    // The demo's fixed-width file with its first line twice: the second line overwrote the
    // second weight (124.3/124.3 stored where the file says 124.3/123.8).
    QTest::newRow("both weights on a line, the first line twice")
        << true << 0 << QStringList{u"1;1;A;124.3;;123.8"_s, u"1;1;A;124.3;;123.8"_s, u"2;1;A;131.6;;130.9"_s}
        << Outcome{{u"Linhas 1, 2 [Sequência Abate]: "_s + once.arg(1)}, none,
                   u"Linhas 1, 2 [Sequência Abate]: "_s + once.arg(1), {}};
    QTest::newRow("both weights on a line, one line each")
        << true << 0 << QStringList{u"1;1;A;124.3;;123.8"_s, u"2;1;A;131.6;;130.9"_s}
        << Outcome{{}, u"Nenhum problema encontrado: 2 carcaça(s) a importar."_s, {},
                   {u"1: 124.300/123.800"_s, u"3: 131.600/130.900"_s}};
    // A third line for one animal replaced its "Peso 2" (100, 101, 102 stored 100 + 102).
    QTest::newRow("a weight a line, a third line")
        << false << 0 << QStringList{u"1;1;A;100;"_s, u"1;1;A;101;"_s, u"2;1;A;90;"_s, u"2;1;A;91;"_s, u"1;1;A;102;"_s}
        << Outcome{{u"Linhas 1, 2, 5 [Sequência Abate]: "_s + twice.arg(1)}, none,
                   u"Linhas 1, 2, 5 [Sequência Abate]: "_s + twice.arg(1), {}};
    QTest::newRow("a weight a line, a fourth line")
        << false << 0 << QStringList{u"7;1;A;100;"_s, u"7;1;A;101;"_s, u"7;1;A;102;"_s, u"7;1;A;103;"_s}
        << Outcome{{u"Linhas 1, 2, 3, 4 [Sequência Abate]: "_s + twice.arg(7)}, none,
                   u"Linhas 1, 2, 3 [Sequência Abate]: "_s + twice.arg(7), {}};
    QTest::newRow("a weight a line, a second line missing")
        << false << 0 << QStringList{u"1;1;A;100;"_s, u"2;1;A;90;"_s, u"2;1;A;91;"_s}
        << Outcome{{u"Linha 1 [Sequência Abate]: Aviso: a Sequência Abate 1 tem uma linha só; a segunda meia carcaça "
                    "fica com peso 0."_s},
                   u"0 problema(s), 1 aviso(s); 2 carcaça(s) seriam importadas"_s, {},
                   {u"1: 100.000/0.000"_s, u"3: 90.000/91.000"_s}};
    // One entry per problem, its lines together, the field in brackets, no line in the text.
    QTest::newRow("the same weight that is no number on two animals")
        << false << 0
        << QStringList{u"1;1;A;1.234,5;"_s, u"1;1;A;100;"_s, u"2;1;A;90;"_s, u"2;1;A;91;"_s, u"3;1;A;1.234,5;"_s,
                       u"3;1;A;1;"_s}
        << Outcome{{u"Linhas 1, 5 [Peso 1]: \"1.234,5\" não é um número válido."_s}, none,
                   u"Linha 1 [Peso 1]: \"1.234,5\" não é um número válido."_s, {}};
    QTest::newRow("a sequence that is no number")
        << false << 0 << QStringList{u"1;1;A;100;"_s, u"1;1;A;100;"_s, u"x1;1;A;100;"_s}
        << Outcome{{u"Linha 3 [Sequência Abate]: \"x1\" não é um número válido."_s}, none,
                   u"Linha 3 [Sequência Abate]: \"x1\" não é um número válido."_s, {}};
    // The class is missing for the animal's two weights: both lines and their sum are named.
    const QString noClass =
        u"Linhas 1, 2: Classificação Pesagem não cadastrada para a empresa selecionada: Peso 1 + Peso 2 = 600,00 kg."_s;
    QTest::newRow("no class for the animal's weight")
        << false << 0 << QStringList{u"1;1;A;100;"_s, u"1;1;A;500;"_s} << Outcome{{noClass}, none, noClass, {}};
    // The first animal is already one too many: nothing would be imported, not the other seven.
    const QString full = u"Operação não permitida! Quantidade de animais informada(1) ultrapassou a quantidade restante "
                         "do Lote (0), (Recebidas = 10) - (Pesadas = 10)!"_s;
    QStringList eight;
    for (int i = 1; i <= 8; ++i)
        eight << u"%1;1;A;100;"_s.arg(i) << u"%1;1;A;100;"_s.arg(i);
    QTest::newRow("a lot without heads left") << false << 10 << eight
                                              << Outcome{{u"Linha 1: "_s + full}, none, full, {}};
    const QString empty = u"Atenção! O arquivo não contém nenhuma linha de pesagem. Nada foi importado."_s;
    QTest::newRow("no weighing line") << false << 0 << QStringList{u""_s, u"  "_s}
                                      << Outcome{{u"Arquivo: "_s + empty}, none, empty, {}};
}

void tst_ImportFileCheck::checkThenImport()
{
    QFETCH(bool, peso2);
    QFETCH(int, weighed);
    QFETCH(QStringList, lines);
    QFETCH(Outcome, expected);
    if (peso2)
        ImportFixture::field(u"Peso 2"_s, 6);
    for (int i = 1; i <= weighed; ++i)
        weighing({.id = 100 + i});
    QStringList before = storedWeighings(1);

    const Outcome outcome = throughTheDialog(lines.join(u"\r\n"_s).toUtf8() + "\r\n", !expected.listed.isEmpty());
    QCOMPARE(outcome.listed, expected.listed);
    QCOMPARE(outcome.summary, expected.summary);
    QCOMPARE(outcome.refusal, expected.refusal);
    // A refused file writes nothing; an imported one what the check said it would.
    QCOMPARE(outcome.stored, expected.refusal.isEmpty() ? expected.stored : before);
}

// Four times the garbage takes about four times as long to check, not sixteen times; the list
// stays a list a person reads.
void tst_ImportFileCheck::largeGarbageFileInLinearTime()
{
    if (TestDatabase::isPostgres())
        QSKIP("the check reads the database once, before the first line: the engine plays no part");
    const ImportRun::Lot target = ImportFixture::lot(1, m_env->today);
    const auto seconds = [&target](const QStringList &lines, ImportFileCheck &check) {
        QElapsedTimer clock;
        clock.start();
        check.run(lines);
        return double(clock.nsecsElapsed()) / 1e9;
    };
    const QStringList small = WeighingFileReader::decode(garbageFile(1 << 20, 1));
    const QStringList large = WeighingFileReader::decode(garbageFile(4 << 20, 2));
    ImportFileCheck smallCheck(TDataModule_Library::database(), target);
    ImportFileCheck largeCheck(TDataModule_Library::database(), target);
    // The better of two runs each, and room for a busy machine slowing one down: grouping that
    // compared each problem with the entries or lines before it took sixteen times as long for
    // four times the lines.
    const double smallTime = std::min(seconds(small, smallCheck), seconds(small, smallCheck));
    const double largeTime = std::min(seconds(large, largeCheck), seconds(large, largeCheck));
    const double lineRatio = double(large.size()) / double(small.size());
    QVERIFY2(largeTime / smallTime < 2.5 * lineRatio,
             qPrintable(u"1 MB: %1 s, 4 MB: %2 s (%3 times the lines)"_s.arg(smallTime).arg(largeTime).arg(lineRatio)));

    const QString text = largeCheck.text();
    const QStringList listed = text.split(u'\n');
    QCOMPARE(listed.size(), ImportFileCheck::maxEntries + 1);
    QVERIFY(largeCheck.unlisted() > 0);
    QCOMPARE(listed.constLast(), u"… e mais %1 problema(s), não listados."_s.arg(largeCheck.unlisted()));
    QVERIFY(largeCheck.problems() >= ImportFileCheck::maxEntries + largeCheck.unlisted());
    QCOMPARE(largeCheck.carcasses(), 0);
    // An entry of a problem on thousands of lines names the first of them and counts the rest.
    const auto longest = std::max_element(listed.cbegin(), listed.cend(),
                                          [](const QString &a, const QString &b) { return a.size() < b.size(); });
    QVERIFY2(longest->size() < 1000, qPrintable(longest->left(300)));
    QVERIFY2(text.contains(u" e mais "_s), qPrintable(text.left(300)));
}

// Asked to stop, a check or an import ends before the next line, and the import writes nothing.
void tst_ImportFileCheck::stopsBetweenTwoLines()
{
    QStringList lines;
    for (int i = 1; i <= 5; ++i)
        lines << u"%1;1;A;100;"_s.arg(i) << u"%1;1;A;100;"_s.arg(i);
    const ImportRun::Lot target = ImportFixture::lot(1, m_env->today);
    for (const bool import : {false, true}) {
        int asked = 0;
        const auto stopAtLine = [&asked] { return ++asked == 4; };
        bool stopped = false;
        try {
            if (import) {
                ImportRun run(TDataModule_Library::database(), target);
                run.cancelled = stopAtLine;
                run.run(lines);
            } else {
                ImportFileCheck check(TDataModule_Library::database(), target);
                check.cancelled = stopAtLine;
                check.run(lines);
            }
        } catch (const ImportStopped &) {
            stopped = true;
        }
        QVERIFY(stopped);
        QCOMPARE(asked, 4);
        QCOMPARE(storedWeighings(1), QStringList());
    }
}

QTEST_MAIN(tst_ImportFileCheck)
#include "tst_importfilecheck.moc"
