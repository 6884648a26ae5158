// The import run on both engines: what a file writes, the reclassification bounds, the lot's
// heads, the checks that stop a run and write nothing, a failure at every write statement, and
// the run driven from the carcass weighing window through its dialog.
#include "ErrorMessage.h"
#include "Keyboard.h"
#include "ImportFixture.h"
#include "TestDatabase.h"
#include "tests/carcass/WindowFixture.h"

#include "carcass/common/LotLock.h"
#include "carcass/importing/ImportCheckListDialog.h"
#include "carcass/importing/ImportedFile.h"
#include "carcass/importing/ImportRun.h"
#include "carcass/importing/TF_CarcacaPesagemImportarArquivo.h"
#include "carcass/window/TF_CarcacaPesagem.h"
#include "forms/FlatSpeedButton.h"
#include "platform/DataGrid.h"
#include "platform/db/Query.h"
#include "platform/db/StatementCounter.h"
#include "platform/Errors.h"
#include "platform/LanguageDispatcher.h"
#include "session/DataModuleLibrary.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextDocument>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace WindowFixture;

namespace {

// Three animals, two lines each (the second line's "Peso 1" is the second weight), blank lines
// between and after.
const QStringList threeAnimals{u"30;1;A;150.5;"_s, u""_s, u"10;1;A;99,5;"_s, u"30;1;A;150.25;"_s, u"   "_s,
                               u"10;1;A;100.5;"_s, u"20;3;B;120;"_s, u"20;3;B;121;"_s, u""_s};

QVariant value(const QString &sql)
{
    return WindowFixture::scalar(sql);
}

} // namespace

class tst_ImportRun : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void importsFile();
    void writeProgressMovesInChunks();
    void largeFileKeptWhole();
    void reclassification_data();
    void reclassification();
    void refusedRuns_data();
    void refusedRuns();
    void secondRunRefused();
    void headsWeighedElsewhereMeanwhile();
    void sameFileAgain_data();
    void sameFileAgain();
    void failingWriteStatement_data();
    void failingWriteStatement();
    void throughWindow();
    void checkThroughWindow();
    void importIntoAWeighedLot_data();
    void importIntoAWeighedLot();
    void dialogAtTheKeyboard_data();
    void dialogAtTheKeyboard();
    void checkListWrapsLongLines();

private:
    ImportRun::Lot m_lot;
    std::unique_ptr<Environment> m_env;
};

void tst_ImportRun::initTestCase()
{
    TestDatabase::refuseUntypedNulls();
    TestDatabase::refuseStatementsOutsideTheirTransaction();
    m_env = std::make_unique<Environment>();
}

void tst_ImportRun::init()
{
    m_env->reset();
    reference();
    ImportFixture::configuration();
    lot(1, m_env->today, 10);
    m_lot = ImportFixture::lot(1, m_env->today);
}

void tst_ImportRun::importsFile()
{
    // The lot's previous file is replaced.
    insert(u"VELOR_PEC.LOTE_ABATE_ARQUIVO"_s, u"ID_LOTE_ABATE_ARQUIVO, ID_LOTE_ABATE, ARQUIVO"_s, {900, 1, u"old"_s});
    const QSqlDatabase db = TDataModule_Library::database();
    StatementCounter::reset(db);
    ImportRun run(db, m_lot);
    QList<int> positions;
    run.progress = [&positions](int position, int) { positions << position; };
    QCOMPARE(run.run(threeAnimals), 3);
    QVERIFY2(StatementCounter::count(db) <= 21, qPrintable(QString::number(StatementCounter::count(db))));
    QVERIFY(positions.size() > threeAnimals.size());
    QCOMPARE(positions.mid(0, threeAnimals.size() + 1).last(), int(threeAnimals.size()));

    // Numbered from 1 in the order of each animal's first line; the class follows the sum.
    QSqlQuery q = SqlStatement::exec(db, u"SELECT CARCACA1, CARCACA2, PESO1, PESO2, ID_CLASSIFICACAO_PESAGEM, "
                                          "ID_ENDERECO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO_B, ORIGEM, TARA, "
                                          "NOME_TERMINAL, ID_QUALIDADE_CARCACA_B, ID_TIPIFICACAO_GADO_B "
                                          "FROM VELOR_PEC.CARCACA_PESAGEM ORDER BY CARCACA1"_s);
    // 99.5 + 100.5 is exactly the upper bound of class 101: inside it. VACA of 25 months became
    // NOVILHA (class 401).
    const QList<QList<double>> expected{{1, 2, 150.5, 150.25, 103}, {3, 4, 99.5, 100.5, 101}, {5, 6, 120, 121, 401}};
    for (const QList<double> &row : expected) {
        QVERIFY(q.next());
        for (int i = 0; i < row.size(); ++i)
            QCOMPARE(Decimal::fromVariant(q.value(i), 3), Decimal::fromDouble(row.at(i), 3));
        // No default address: both address columns hold 0.
        QCOMPARE(q.value(5).toDouble(), 0.0);
        QCOMPARE(q.value(6).toDouble(), 0.0);
        QCOMPARE(q.value(7).toString(), u"M"_s);
        QCOMPARE(q.value(8).toDouble(), 0.0);
        QCOMPARE(q.value(9).toString(), u"BALANCA01"_s);
        QCOMPARE(q.value(10).toDouble(), 1.0);
        QCOMPARE(q.value(11).toDouble(), 1.0);
    }
    QVERIFY(!q.next());
    QCOMPARE(value(u"SELECT COUNT(*) FROM VELOR_PEC.REGISTRO_ABATE WHERE ID_LOTE_ABATE = 1"_s).toInt(), 3);
    QCOMPARE(value(u"SELECT PESAGENS_IMPORTADAS FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).toInt(), 1);
    QCOMPARE(value(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM_IMPORTACAO I JOIN VELOR_PEC.CARCACA_PESAGEM C "
                   "ON C.ID_CARCACA_PESAGEM = I.ID_CARCACA_PESAGEM WHERE I.SEQUENCIA_ABATE = 20 AND I.ID_ESPECIE = 3 "
                   "AND I.ID_IDADE = 12 AND I.SELECIONADO IS NULL"_s)
                 .toInt(),
             1);
    QCOMPARE(value(u"SELECT COUNT(*) FROM VELOR_PEC.LOTE_ABATE_ARQUIVO"_s).toInt(), 1);
    QCOMPARE(value(u"SELECT ARQUIVO FROM VELOR_PEC.LOTE_ABATE_ARQUIVO WHERE ID_LOTE_ABATE = 1"_s).toString(),
             threeAnimals.join(u"\r\n"_s) + u"\r\n"_s);
}

// The lot keeps a file of more than 64 KB whole (long lines, the length in a field the
// configuration does not read): on Oracle its column is a CLOB, which takes the text the driver
// sends as a LONG (the bind-shape check holds the value against that column).
void tst_ImportRun::largeFileKeptWhole()
{
    QStringList lines;
    for (const QString &line : threeAnimals)
        lines << (line.trimmed().isEmpty() ? line : line + u";"_s + u"observação "_s.repeated(1200));
    const QString text = ImportRun::fileText(lines);
    QVERIFY(text.toUtf8().size() > 64 * 1024);
    QCOMPARE(ImportRun(TDataModule_Library::database(), m_lot).run(lines), 3);
    QCOMPARE(value(u"SELECT ARQUIVO FROM VELOR_PEC.LOTE_ABATE_ARQUIVO WHERE ID_LOTE_ABATE = 1"_s).toString(), text);
}

// A file of thousands of lines moves the bar while its rows are written, not 0, half, full.
void tst_ImportRun::writeProgressMovesInChunks()
{
    constexpr int animals = 1600;
    lot(2, m_env->today, animals);
    QStringList lines;
    for (int i = 1; i <= animals; ++i)
        lines << u"%1;1;A;150.5;"_s.arg(i) << u"%1;1;A;150.25;"_s.arg(i);
    ImportRun run(TDataModule_Library::database(), ImportFixture::lot(2, m_env->today));
    QList<int> writing;
    run.progress = [&](int position, int maximum) {
        if (run.reachedWritePhase())
            writing << position;
        QCOMPARE(maximum, run.reachedWritePhase() ? animals : int(lines.size()));
    };
    QCOMPARE(run.run(lines), animals);
    QStringList told;
    for (int p : std::as_const(writing))
        told << QString::number(p);
    QVERIFY2(std::is_sorted(writing.cbegin(), writing.cend()), qPrintable(told.join(u' ')));
    QCOMPARE(writing.first(), 0);
    QCOMPARE(writing.last(), animals);
    const auto between = std::count_if(writing.cbegin(), writing.cend(), [](int p) { return p > 0 && p < animals; });
    QVERIFY2(between >= 2, qPrintable(told.join(u' ')));
}

void tst_ImportRun::reclassification_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("especie");
    QTest::addColumn<int>("idade");
    QTest::newRow("selected, class ends at the limit") << u"1;1;A;100;X"_s << 1 << 10;
    QTest::newRow("selected, class ends a month later") << u"1;1;B;100;X"_s << 1 << 12;
    QTest::newRow("lower-case mark") << u"1;1;A;100;x"_s << 1 << 11;
    QTest::newRow("mark after a blank") << u"1;1;A;100; X"_s << 1 << 11;
    QTest::newRow("female at the limit") << u"1;3;A;100;"_s << 3 << 11;
    QTest::newRow("female a month above") << u"1;3;B;100;"_s << 4 << 12;
    QTest::newRow("female above, downgraded age at the limit") << u"1;3;A;100;X"_s << 3 << 10;
}

void tst_ImportRun::reclassification()
{
    QFETCH(QString, line);
    QFETCH(int, especie);
    QFETCH(int, idade);
    ImportRun(TDataModule_Library::database(), m_lot).run({line});
    QCOMPARE(value(u"SELECT ID_ESPECIE_GADO FROM VELOR_PEC.CARCACA_PESAGEM"_s).toInt(), especie);
    QCOMPARE(value(u"SELECT ID_IDADE FROM VELOR_PEC.CARCACA_PESAGEM"_s).toInt(), idade);
}

void tst_ImportRun::refusedRuns_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("weighed");  // weighings the lot has already
    QTest::addColumn<int>("validate"); // VALIDAR_QUANTIDADE_CABECAS
    QTest::addColumn<QString>("message");
    QTest::newRow("10 received, 8 weighed, 3 new")
        << QStringList{u"1;1;A;100;"_s, u"2;1;A;100;"_s, u"2;1;A;100;"_s, u"3;1;A;100;"_s} << 8 << 0
        << u"Operação não permitida! Quantidade de animais informada(3) ultrapassou a quantidade restante do Lote (2), "
           "(Recebidas = 10) - (Pesadas = 8)!"_s;
    QStringList nine;
    for (int i = 1; i <= 9; ++i)
        nine << u"%1;1;A;100;"_s.arg(i);
    QTest::newRow("count differs from received") << nine << 0 << 1
                                                 << u"Operação não permitida! Quantidade de animais Importada(9) é "
                                                    "diferente da quantidade do Lote (10)"_s;
    QTest::newRow("mapping missing on the last line")
        << QStringList{u"1;1;A;100;"_s, u"2;1;A;100;"_s, u"3;7;A;100;"_s} << 0 << 0
        << u"Atenção! Campo Gênero inválido\rAtenção! É necessário Configurar o \"de para\" para o Gênero/Espécie 7 em "
           "Fornecedor Integração "_s;
    QTest::newRow("empty weight") << QStringList{u"1;1;A;;"_s} << 0 << 0
                                  << u"Linha 1 [Peso 1]: \"\" não é um número válido."_s;
    QTest::newRow("sequence not a number") << QStringList{u"1;1;A;100;"_s, u"x1;1;A;100;"_s} << 0 << 0
                                           << u"Linha 2 [Sequência Abate]: \"x1\" não é um número válido."_s;
    // The line and the weight tell a weight the scale cannot have from a class not set up.
    QTest::newRow("no class for the weight")
        << QStringList{u"1;1;A;100;"_s, u"2;1;A;600;"_s} << 0 << 0
        << u"Linha 2: Classificação Pesagem não cadastrada para a empresa selecionada: Peso 1 + Peso 2 = 600,00 kg."_s;
    QTest::newRow("no weighing line") << QStringList{u""_s, u"  "_s} << 0 << 0
                                      << u"Atenção! O arquivo não contém nenhuma linha de pesagem. Nada foi importado."_s;
    // A weight is never below 0, in a file as anywhere else.
    QTest::newRow("negative first weight") << QStringList{u"1;1;A;-010.00;"_s} << 0 << 0
                                           << u"Linha 1: Atenção! O campo \"Peso 1\" não aceita peso negativo."_s;
    QTest::newRow("negative weight on the second line")
        << QStringList{u"1;1;A;100;"_s, u"1;1;A;-5;"_s} << 0 << 0
        << u"Linha 2: Atenção! O campo \"Peso 1\" não aceita peso negativo."_s;
    QTest::newRow("line with too few fields") << QStringList{u"1;1;A;100;"_s, u"2;1;A"_s} << 0 << 0
                                              << u"Atenção! Arquivo CSV inválido! Esperado 5, localizado 3 campos."_s;
}

void tst_ImportRun::refusedRuns()
{
    QFETCH(QStringList, lines);
    QFETCH(int, weighed);
    QFETCH(int, validate);
    QFETCH(QString, message);
    if (validate)
        TestDatabase::exec(u"UPDATE VELOR_PEC.IMPORTACAO_CARCACA SET VALIDAR_QUANTIDADE_CABECAS = 1"_s);
    for (int i = 1; i <= weighed; ++i)
        weighing({.id = 100 + i});
    insert(u"VELOR_PEC.LOTE_ABATE_ARQUIVO"_s, u"ID_LOTE_ABATE_ARQUIVO, ID_LOTE_ABATE, ARQUIVO"_s, {900, 1, u"old"_s});
    const QString before = ImportFixture::snapshot(1);
    QCOMPARE(failure([&] { ImportRun(TDataModule_Library::database(), m_lot).run(lines); }), message);
    QCOMPARE(ImportFixture::snapshot(1), before);
}

void tst_ImportRun::secondRunRefused()
{
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << u"%1;1;A;100;"_s.arg(i);
    ImportRun run(TDataModule_Library::database(), m_lot);
    QCOMPARE(run.run(ten), 10);
    QCOMPARE(failure([&] { run.run({u"1;1;A;100;"_s}); }),
             u"Operação não permitida! Quantidade de animais informada(1) ultrapassou a quantidade restante do Lote (0), "
             "(Recebidas = 10) - (Pesadas = 10)!"_s);
    QCOMPARE(value(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM"_s).toInt(), 10);
}

// The file was read with room for its animals; another station weighed heads before the write
// took the lot's lock: the lot changed elsewhere (the window reloads it), nothing is written.
void tst_ImportRun::headsWeighedElsewhereMeanwhile()
{
    const QString before = ImportFixture::snapshot(1);
    ImportRun run(TDataModule_Library::database(), m_lot);
    run.beforeWrite = [](int statement) {
        if (statement == 1) {
            for (int i = 1; i <= 8; ++i)
                weighing({.id = 100 + i});
        }
    };
    QString refusal;
    try {
        run.run(threeAnimals);
    } catch (const LotChangedElsewhere &e) {
        refusal = e.message();
    }
    QCOMPARE(refusal, u"Operação não permitida! Quantidade de animais informada(3) ultrapassou a quantidade restante do "
                      "Lote (2), (Recebidas = 10) - (Pesadas = 8)!"_s);
    // The other station's weighings went in through this connection, so they went back with it.
    QCOMPARE(ImportFixture::snapshot(1), before);
}

// A second import of a file the lot holds, from wherever it runs (two watchers, the window and
// velor-import), is refused under the lot's lock: the lot has room for both, so only the file
// tells them apart. A file that grew after it was imported is that file again; after the
// window's undo the same file is a new import.
void tst_ImportRun::sameFileAgain_data()
{
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<bool>("refused");
    QTest::newRow("the same file") << threeAnimals << false << true;
    QTest::newRow("the same file grown") << (threeAnimals + QStringList{u"40;1;A;100;"_s}) << false << true;
    QTest::newRow("the same file after the undo") << threeAnimals << true << false;
    QTest::newRow("another file") << QStringList{u"40;1;A;100;"_s} << false << false;
    QTest::newRow("a file the first one begins with") << threeAnimals.mid(0, 4) << false << false;
}

void tst_ImportRun::sameFileAgain()
{
    QFETCH(QStringList, second);
    QFETCH(bool, undone);
    QFETCH(bool, refused);
    const QSqlDatabase db = TDataModule_Library::database();
    ImportRun first(db, m_lot);
    first.fileName = u"2_lote1.txt"_s;
    QCOMPARE(first.run(threeAnimals), 3);
    QCOMPARE(value(u"SELECT NOME_ARQUIVO FROM VELOR_PEC.LOTE_ABATE_ARQUIVO WHERE ID_LOTE_ABATE = 1"_s).toString(),
             u"2_lote1.txt"_s);
    if (undone)
        TestDatabase::exec(u"UPDATE VELOR_PEC.LOTE_ABATE SET PESAGENS_IMPORTADAS = 0 WHERE ID_LOTE_ABATE = 1"_s);
    const QString before = ImportFixture::snapshot(1);

    ImportRun again(db, m_lot);
    again.fileName = u"2_lote1_b.txt"_s;
    std::optional<ImportedFile::Earlier> earlier;
    try {
        again.run(second);
    } catch (const DuplicateImport &e) {
        earlier = e.earlier();
        QVERIFY2(e.message().startsWith(u"Atenção! Este arquivo já foi importado neste lote, como \"2_lote1.txt\", em "_s),
                 qPrintable(e.message()));
    }
    QCOMPARE(earlier.has_value(), refused);
    if (refused) {
        QCOMPARE(earlier->name, u"2_lote1.txt"_s);
        QVERIFY(earlier->importedAt.isValid());
        QCOMPARE(ImportFixture::snapshot(1), before);
    } else {
        QCOMPARE(value(u"SELECT NOME_ARQUIVO FROM VELOR_PEC.LOTE_ABATE_ARQUIVO WHERE ID_LOTE_ABATE = 1"_s).toString(),
                 u"2_lote1_b.txt"_s);
    }
}

void tst_ImportRun::failingWriteStatement_data()
{
    QTest::addColumn<int>("k");
    // Lot lock, heads, last number, the two bulk inserts, flag, file delete, file insert, commit.
    for (int k = 1; k <= 9; ++k)
        QTest::addRow("statement %d", k) << k;
}

void tst_ImportRun::failingWriteStatement()
{
    QFETCH(int, k);
    insert(u"VELOR_PEC.LOTE_ABATE_ARQUIVO"_s, u"ID_LOTE_ABATE_ARQUIVO, ID_LOTE_ABATE, ARQUIVO"_s, {900, 1, u"old"_s});
    const QString before = ImportFixture::snapshot(1);
    ImportRun run(TDataModule_Library::database(), m_lot);
    int reached = 0;
    run.beforeWrite = [&reached, k](int statement) {
        reached = statement;
        if (statement == k)
            throw DatabaseError(u"injected failure"_s, u"statement %1"_s.arg(k));
    };
    QCOMPARE(failure([&] { run.run(threeAnimals); }), u"injected failure"_s);
    QCOMPARE(reached, k);
    QCOMPARE(ImportFixture::snapshot(1), before);

    // The last statement is the commit: past it there is none left to fail.
    if (k == 9) {
        run.beforeWrite = [&reached](int statement) { reached = statement; };
        run.run(threeAnimals);
        QCOMPARE(reached, 9);
    }
}

void tst_ImportRun::throughWindow()
{
    QByteArray bytes;
    for (const QString &line : threeAnimals)
        bytes += line.toLatin1() + "\r\n";
    const auto file = ImportFixture::write(bytes);
    TF_CarcacaPesagem::setDialogRunner(TF_CarcacaPesagem::DialogKind::Importar, &TF_CarcacaPesagemImportarArquivo::open);
    auto window = openWindow();
    typeLot(*window, 1);
    QCOMPARE(window->bImportarCarcaca->text(), u"&Importar Carcaças"_s);

    int gauge = -1;
    whenModal(u"F_CarcacaPesagemImportarArquivo"_s, [&](QWidget *modal) {
        auto *dialog = static_cast<TF_CarcacaPesagemImportarArquivo *>(modal);
        QCOMPARE(dialog->lblLote->text(), u"1"_s);
        dialog->bImportar->click();
        QCOMPARE(m_env->dialogs->texts().value(0), u"Arquivo não selecionado!"_s);
        dialog->ed_Arquivo->setText(file->path + u".none"_s);
        dialog->bImportar->click();
        QCOMPARE(m_env->dialogs->texts().value(1), u"Arquivo não encontrado!"_s);
        dialog->ed_Arquivo->setText(file->path);
        // For a look at the dialog: VELOR_IMPORT_SCREENSHOTS names a folder for before/during/after.
        const QString shots = qEnvironmentVariable("VELOR_IMPORT_SCREENSHOTS");
        if (!shots.isEmpty()) {
            dialog->grab().save(shots + u"/import_before.png"_s);
            connect(dialog->Gauge1, &QProgressBar::valueChanged, dialog, [dialog, shots](int v) {
                if (v == 5 && dialog->pnlImportandoArquivo->isVisible())
                    dialog->grab().save(shots + u"/import_during.png"_s);
            });
        }
        m_env->dialogs->answers = {Dialogs::No};
        dialog->bImportar->click();
        QCOMPARE(value(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM"_s).toInt(), 0);
        dialog->bImportar->click();
        gauge = dialog->Gauge1->value();
        if (!shots.isEmpty())
            dialog->grab().save(shots + u"/import_after.png"_s);
        QVERIFY(!dialog->pnlImportandoArquivo->isVisible());
        dialog->close();
    });
    window->bImportarCarcaca->click();
    QVERIFY(modalStepsRan());
    QCOMPARE(m_env->errors, QStringList());
    QCOMPARE(m_env->dialogs->texts().mid(2),
             (QStringList{u"Confirma a importação do arquivo selecionado?"_s,
                          u"Confirma a importação do arquivo selecionado?"_s,
                          u"Importação do arquivo concluída.\n3 carcaça(s) importada(s) no lote 1."_s}));
    QCOMPARE(gauge, 3);
    // The window shows the lot's weighings and totals, and offers the undo.
    QCOMPARE(window->MainTable->recordCount(), 3);
    QCOMPARE(window->lblTotalCabecas->text(), u"3"_s);
    QCOMPARE(window->bImportarCarcaca->text(), u"&Desfazer Importação"_s);

    m_env->dialogs->answers = {Dialogs::Yes};
    window->bImportarCarcaca->click();
    QCOMPARE(m_env->errors, QStringList());
    QCOMPARE(value(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM"_s).toInt(), 0);
    QCOMPARE(window->bImportarCarcaca->text(), u"&Importar Carcaças"_s);
}


// Heads weighed by hand or generated before the file: the import numbers on after them, and its
// undo takes away only what it wrote.
void tst_ImportRun::importIntoAWeighedLot_data()
{
    QTest::addColumn<int>("before"); // heads in the lot before the import (keys far from the sequence's)
    QTest::newRow("empty lot") << 0;
    QTest::newRow("two heads") << 2;
}

void tst_ImportRun::importIntoAWeighedLot()
{
    QFETCH(int, before);
    QList<int> expected; // the fixture numbers key k with 2k-1 and 2k
    for (int id = 101; id <= 100 + before; ++id) {
        weighing({.id = id});
        expected << 2 * id - 1 << 2 * id;
    }
    QByteArray bytes;
    for (const QString &line : threeAnimals)
        bytes += line.toLatin1() + "\r\n";
    const auto file = ImportFixture::write(bytes);
    TF_CarcacaPesagem::setDialogRunner(TF_CarcacaPesagem::DialogKind::Importar, &TF_CarcacaPesagemImportarArquivo::open);
    auto window = openWindow();
    Keyboard::type(u"1\n"_s);
    whenModal(u"F_CarcacaPesagemImportarArquivo"_s, [&](QWidget *modal) {
        auto *dialog = static_cast<TF_CarcacaPesagemImportarArquivo *>(modal);
        dialog->ed_Arquivo->setText(file->path);
        m_env->dialogs->answers = {Dialogs::Yes};
        dialog->bImportar->click();
        dialog->close();
    });
    window->bImportarCarcaca->click();
    QVERIFY(modalStepsRan());
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    const auto numbers = [] {
        QList<int> n;
        QSqlQuery q = SqlStatement::exec(TDataModule_Library::database(),
                                         u"SELECT CARCACA1, CARCACA2 FROM VELOR_PEC.CARCACA_PESAGEM "
                                         "WHERE ID_LOTE_ABATE = 1 ORDER BY CARCACA1"_s);
        while (q.next())
            n << q.value(0).toInt() << q.value(1).toInt();
        return n;
    };
    const int last = before ? expected.last() : 0;
    for (int half = last + 1; half <= last + 6; ++half)
        expected << half;
    QCOMPARE(numbers(), expected);

    m_env->dialogs->answers = {Dialogs::Yes};
    window->bImportarCarcaca->click();
    QCOMPARE(m_env->dialogs->texts().last(), u"Confirma a exclusão das Carcaças Importadas? "_s);
    QCOMPARE(m_env->errors, QStringList());
    QCOMPARE(numbers(), expected.mid(0, 2 * before));
    QCOMPARE(value(u"SELECT COUNT(*) FROM VELOR_PEC.REGISTRO_ABATE WHERE ID_LOTE_ABATE = 1"_s).toInt(), before);
    QCOMPARE(window->MainTable->recordCount(), before);
}

void tst_ImportRun::checkThroughWindow()
{
    // An unmapped species on two lines and a short line: two entries, and nothing written.
    const auto file = ImportFixture::write("1;9;A;100;\r\n2;9;A;100;\r\n3;1\r\n");
    TF_CarcacaPesagem::setDialogRunner(TF_CarcacaPesagem::DialogKind::Importar, &TF_CarcacaPesagemImportarArquivo::open);
    auto window = openWindow();
    typeLot(*window, 1);
    QStringList listed;
    const QTemporaryDir saved;
    whenModal(u"F_CarcacaPesagemImportarArquivo"_s, [&](QWidget *modal) {
        auto *dialog = static_cast<TF_CarcacaPesagemImportarArquivo *>(modal);
        QCOMPARE(dialog->bVerificar->text(), u"&Verificar Arquivo"_s);
        // The toolbar's captions fit their buttons in every language.
        LanguageDispatcher *languages = DataModule_Library->siLangDispatcher_Main;
        for (const int language : {2, 3, 1}) {
            languages->setActiveLanguage(language);
            QCoreApplication::processEvents();
            for (FlatSpeedButton *b : {dialog->bVerificar, dialog->bImportar})
                QVERIFY2(b->captionFits(), qPrintable(u"%1 in language %2"_s.arg(b->text()).arg(language)));
        }
        dialog->ed_Arquivo->setText(file->path);
        whenModal(u"ImportCheckListDialog"_s, [&](QWidget *list) {
            listed = static_cast<ImportCheckListDialog *>(list)->list->toPlainText().split(u'\n');
            const QString shots = qEnvironmentVariable("VELOR_IMPORT_SCREENSHOTS");
            if (!shots.isEmpty())
                list->grab().save(shots + u"/import_check.png"_s);
            // Saved where the save dialog says, or refused with the reason.
            m_env->dialogs->files = {saved.filePath(u"check.txt"_s), saved.filePath(u"missing/check.txt"_s)};
            for (QPushButton *b : list->findChildren<QPushButton *>()) {
                if (b->text() == u"&Salvar..."_s) {
                    b->click();
                    b->click();
                }
            }
            list->close();
        });
        dialog->bVerificar->click();
        // For a look at the list in the other languages too.
        const QString shots = qEnvironmentVariable("VELOR_IMPORT_SCREENSHOTS");
        for (const int language : {2, 3}) {
            if (shots.isEmpty())
                break;
            languages->setActiveLanguage(language);
            whenModal(u"ImportCheckListDialog"_s, [&](QWidget *list) {
                list->grab().save(shots + u"/import_check_%1.png"_s.arg(language));
                list->close();
            });
            dialog->bVerificar->click();
        }
        languages->setActiveLanguage(1);
        dialog->close();
    });
    window->bImportarCarcaca->click();
    QVERIFY(modalStepsRan());
    QCOMPARE(m_env->errors, QStringList());
    QCOMPARE(listed.size(), 2);
    QVERIFY2(listed.at(0).startsWith(u"Linhas 1, 2 [Gênero]: "_s), qPrintable(listed.at(0)));
    QVERIFY2(listed.at(1).startsWith(u"Linha 3: "_s), qPrintable(listed.at(1)));
    QFile savedList(saved.filePath(u"check.txt"_s));
    QVERIFY(savedList.open(QIODevice::ReadOnly));
    // The list and its summary: nothing would be imported.
    QCOMPARE(QString::fromUtf8(savedList.readAll()),
             listed.join(u'\n') + u"\n2 problema(s); nenhuma carcaça seria importada\n"_s);
    QVERIFY2(m_env->dialogs->texts().last().startsWith(u"Não foi possível gravar o arquivo "_s),
             qPrintable(m_env->dialogs->texts().join(u'|')));
    QCOMPARE(value(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM"_s).toInt(), 0);
}

void tst_ImportRun::dialogAtTheKeyboard_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Portuguese") << 1;
    QTest::newRow("Spanish") << 2;
    QTest::newRow("English") << 3;
}

// The file name is the dialog's only entry; its buttons' accelerators differ in every language.
void tst_ImportRun::dialogAtTheKeyboard()
{
    QFETCH(int, language);
    TF_CarcacaPesagem::setDialogRunner(TF_CarcacaPesagem::DialogKind::Importar, &TF_CarcacaPesagemImportarArquivo::open);
    auto window = openWindow();
    typeLot(*window, 1);
    const auto restore = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1); });
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
    QStringList walk, duplicates{u"not read"_s};
    QString title;
    whenModal(u"F_CarcacaPesagemImportarArquivo"_s, [&](QWidget *modal) {
        auto *dialog = static_cast<TF_CarcacaPesagemImportarArquivo *>(modal);
        title = dialog->windowTitle();
        walk = Keyboard::focusWalk(dialog->ed_Arquivo, Qt::Key_Return, 1)
               + Keyboard::focusWalk(dialog->ed_Arquivo, Qt::Key_Tab, 1);
        duplicates = Keyboard::duplicateAccelerators(dialog);
        dialog->close();
    });
    window->bImportarCarcaca->click();
    QVERIFY(modalStepsRan());
    QCOMPARE(title == u"Importar Pesagens de Abate"_s, language == 1);
    QCOMPARE(walk, QStringList(4, u"ed_Arquivo"_s));
    QCOMPARE(duplicates.join(u"; "_s), QString());
}

// A problem longer than the list is wide is read whole, on several lines, without scrolling.
void tst_ImportRun::checkListWrapsLongLines()
{
    const QString problem = u"Linha 7 [Gênero]: "_s + QStringList(40, u"sem de para: 99"_s).join(u", "_s);
    ImportCheckListDialog dialog(problem, u"1 problema(s); nenhuma carcaça seria importada"_s, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.list->horizontalScrollBar()->maximum(), 0);
    // A plain text layout measures its height in lines: the one problem takes several.
    QVERIFY(dialog.list->document()->documentLayout()->documentSize().height() > 1);
}

QTEST_MAIN(tst_ImportRun)
#include "tst_importrun.moc"
