/*
 * Qt Test suite that drives the error form TF_Erro and the accounting inconsistency list
 * TF_ProcessarContabilizacaoInconsistencia against a test database that is either SQLite or
 * PostgreSQL. Before each test, init gives the run scripted dialogs, a data module on a fresh
 * database and a RecordingErro published as the global F_Erro; cleanup tears these down in reverse
 * order. RecordingErro replaces both modal steps with recorders, so Translate returns at once and
 * the test can check the memo text, the list's rows and footer and the database tables. The
 * real-modal tests instead use a plain TF_Erro and let timers act inside its event loop. Helper
 * functions seed pending inconsistencies, swap the database's message function and open a second
 * connection that a test may close or kill.
 */
#include "TestDatabase.h"

#include "errors/ErrorTranslation.h"
#include "errors/TF_Erro.h"
#include "errors/TF_ProcessarContabilizacaoInconsistencia.h"
#include "erp/SqliteRoutines.h"
#include "session/DataModuleLibrary.h"
#include "platform/DataGrid.h"
#include "platform/Dialogs.h"
#include "platform/ErrorGuard.h"
#include "platform/Errors.h"
#include "platform/LanguageDispatcher.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QSqlDriver>
#include <QSqlError>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// On PostgreSQL the stand-in's message function is replaced by one that visibly changes the
// text, so that the memo can only pass by showing what the database returned.
const QString pgPrefix = QStringLiteral("Mensagem tratada: ");

// Expected memo text for a raw message: on PostgreSQL the function installed by initTestCase
// prepends pgPrefix, so "abc" becomes "Mensagem tratada: abc"; on SQLite the text is expected
// unchanged.
QString databaseText(const QString &raw)
{
    return TestDatabase::isPostgres() ? pgPrefix + raw : raw;
}

// Expectations are built with the translator's own separator, so they hold whatever line break it
// uses.
QString nl()
{
    return ErrorTranslation::lineBreak();
}

// Counts through the data module's connection, the same one Translate uses; the table name is
// concatenated into the SQL, so only constant names are passed.
int countRows(const QString &table)
{
    return SqlStatement::scalar(TDataModule_Library::database(), QStringLiteral("SELECT COUNT(*) FROM ") + table)
        .toInt();
}

// Rows the accounting package holds as pending; the reset is expected to empty this table.
const QString pendingTable = QStringLiteral("VELOR_FIS.INCONSISTENCIA_CONTABIL_PENDENTE");
// Rows copied out for the list form to show; the list's query reads this table, and the reset is
// expected to empty it too.
const QString recordedTable = QStringLiteral("VELOR_FIS.INCONSISTENCIA_CONTABILIZACAO");

// `count` inconsistencies waiting in the accounting package's own record.
void addPendingInconsistencies(int count)
{
    // The early return is needed because the recursive query's base row always yields k = 1, so a
    // count of 0 would still insert one row.
    if (count <= 0)
        return;
    // One statement generates keys 1..count; for count 3 it inserts keys 1, 2, 3 with documents
    // "DOC 1" to "DOC 3", all for company 1 on the same date.
    TestDatabase::exec(QStringLiteral(
        "INSERT INTO VELOR_FIS.INCONSISTENCIA_CONTABIL_PENDENTE "
        "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
        "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < %1) "
        "SELECT 1, '2026-12-14 00:00:00', k, 'NF-e', 'DOC ' || k, 'Conta contábil inexistente ' || k FROM n")
                           .arg(count));
}

// The error form with its modal steps answered by the test.
class RecordingErro : public TF_Erro
{
public:
    // One entry per time the error form would have been shown, holding the memo text at that
    // moment.
    QStringList shownMemos;
    // Number of times the inconsistency list was shown.
    int listShows = 0;
    // Row count of the list's query while shown; stays -1 if no list appeared.
    int listRows = -1;
    QString listFooter;
    bool listWasGlobal = false;
    // Optional hook run inside showModal, letting a test act on the form while it counts as shown.
    std::function<void(TF_Erro &)> onShow;
    // Optional hook run while the list is shown; it may throw to simulate a failing list.
    std::function<void(TF_ProcessarContabilizacaoInconsistencia &)> onList;

protected:
    // Records instead of blocking in a modal loop, so Translate returns straight to the test.
    void showModal() override
    {
        shownMemos.append(memoText());
        if (onShow)
            onShow(*this);
    }
    // Reads the query and the "FooterTotal" label while the list is open; the label must exist or
    // the lookup dereferences null.
    void showInconsistencies(TF_ProcessarContabilizacaoInconsistencia &list) override
    {
        ++listShows;
        listRows = list.Q_Inconsistencia->recordCount();
        listFooter = list.findChild<QLabel *>(QStringLiteral("FooterTotal"))->text();
        // True when the form published this list through the global pointer for the duration of
        // the display.
        listWasGlobal = F_ProcessarContabilizacaoInconsistencia == &list;
        if (onList)
            onList(list);
    }
};

void saveScreenshot(QWidget &w, const QString &name)
{
    // Screenshots are taken only when VELOR_SCREENSHOT_DIR is set; otherwise the helper does
    // nothing, so no test depends on it.
    const QString dir = qEnvironmentVariable("VELOR_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    w.show();
    QCoreApplication::processEvents();
    // Saved as dir/name_engine.png, for example F_Erro_sqlite.png, so both engines' screenshots
    // can sit side by side.
    QVERIFY(w.grab().save(dir + QLatin1Char('/') + name + QLatin1Char('_') + TestDatabase::engine()
                          + QStringLiteral(".png")));
}


sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    // The driver's handle variant holds a sqlite3 pointer only for SQLite connections; callers use
    // this only when the engine is not PostgreSQL.
    return *static_cast<sqlite3 *const *>(db.driver()->handle().constData());
}

// SQLite: the message function answers with the text its user data points at (Null without).
void fixedMessage(sqlite3_context *ctx, int, sqlite3_value **)
{
    // User data points at the static optional owned by replaceMessageFunction.
    const auto *text = static_cast<const std::optional<QByteArray> *>(sqlite3_user_data(ctx));
    // An empty optional gives SQL NULL, while an empty QByteArray gives an empty string, because
    // its length is passed explicitly; SQLITE_TRANSIENT makes SQLite copy the bytes.
    if (*text)
        sqlite3_result_text(ctx, (*text)->constData(), int((*text)->size()), SQLITE_TRANSIENT);
    else
        sqlite3_result_null(ctx);
}

// Has the database's message function answer `answer` (Null when absent) whatever it is given;
// the returned guard puts the stand-in's own function back.
auto replaceMessageFunction(const std::optional<QByteArray> &answer)
{
    const QSqlDatabase db = TDataModule_Library::database();
    if (TestDatabase::isPostgres()) {
        // The answer is quoted as a literal, or NULL when absent; the ::text cast gives a bare
        // NULL its type.
        const QString value = answer ? TestDatabase::literal(QString::fromUtf8(*answer)) : QStringLiteral("NULL");
        TestDatabase::exec(QStringLiteral("CREATE OR REPLACE FUNCTION velor.pkg_erro__mensagem_erro(p_mensagem text) "
                                          "RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT %1::text $$")
                               .arg(value));
        // The guard puts back the prefixing definition from initTestCase, so later tests again
        // expect databaseText.
        return qScopeGuard(std::function<void()>([] {
            TestDatabase::exec(QStringLiteral("CREATE OR REPLACE FUNCTION velor.pkg_erro__mensagem_erro(p_mensagem text) "
                                              "RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT '%1' || p_mensagem $$")
                                   .arg(pgPrefix));
        }));
    }
    // Static so the pointer given to SQLite outlives this call; only one replacement can be active
    // at a time, since each call overwrites it.
    static std::optional<QByteArray> stored;
    stored = answer;
    // Registers, on the data module's connection, a one-argument function under the routine's
    // name, replacing the installed one.
    sqlite3_create_function_v2(sqliteHandle(db), "velor__pkg_erro__mensagem_erro", 1, SQLITE_UTF8, &stored,
                               fixedMessage, nullptr, nullptr, nullptr);
    // Restores by reinstalling all routines on the connection; an empty result from install means
    // no failure.
    return qScopeGuard(std::function<void()>(
        [db] { QVERIFY(erp::SqliteRoutines::install(sqliteHandle(db), QStringLiteral("OPERADOR")).isEmpty()); }));
}

// A connection of its own to the test database, for tests that lose it.
QSqlDatabase openSecondConnection(const QString &name)
{
    // Cloned under its own name so that closing or terminating it leaves the shared test
    // connection usable for the checks.
    QSqlDatabase db = QSqlDatabase::cloneDatabase(TestDatabase::connectionName(), name);
    // Without this connection the lost-connection tests cannot run at all, so the whole run stops.
    if (!db.open())
        qFatal("cannot open a second connection: %s", qPrintable(db.lastError().text()));
    // SQLite routines live on each connection, so the clone needs them installed as well.
    if (!TestDatabase::isPostgres())
        erp::SqliteRoutines::install(sqliteHandle(db), QStringLiteral("OPERADOR"));
    return db;
}

} // namespace

// Qt Test runs each private slot in turn, calling init before and cleanup after every one, and
// runs each data row separately.
class ErrorsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void ordinaryPathShowsDatabaseText_data();
    void ordinaryPathShowsDatabaseText();
    void lookupFailureShowsRawMessage_data();
    void lookupFailureShowsRawMessage();
    void shownTextIsExactlyTheFunctionsAnswer_data();
    void shownTextIsExactlyTheFunctionsAnswer();
    void lostConnectionIsSaid_data();
    void lostConnectionIsSaid();
    void accountingPath_data();
    void accountingPath();
    void accountingListFailureStillResets();
    void copyTechnicalInformation_data();
    void copyTechnicalInformation();
    void realModalFormCloses_data();
    void realModalFormCloses();
    void realAccountingListCloses();
    void errorGuardReachesTranslate();
    void formLayout();
    void listColumnsAndOrder();
    void listCompanyAndPeriod_data();
    void listCompanyAndPeriod();
    void translations_data();
    void translations();

private:
    // Owned here; the raw pointer is also published as DataModule_Library for the code under test.
    std::unique_ptr<TDataModule_Library> m_dm;
    // Owned here and published as F_Erro for the length of one test.
    std::unique_ptr<RecordingErro> m_erro;
};

void ErrorsTest::initTestCase()
{
    // Brazilian Portuguese locale, which the expectations follow, such as the thousands dot in
    // "Total:1.234".
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TestDatabase::fresh();
    // PostgreSQL's message function is made to add pgPrefix, so a memo passes only when it shows
    // the function's answer.
    if (TestDatabase::isPostgres()) {
        TestDatabase::exec(QStringLiteral("CREATE OR REPLACE FUNCTION velor.pkg_erro__mensagem_erro(p_mensagem text) "
                                          "RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT '%1' || p_mensagem $$")
                               .arg(pgPrefix));
    }
}

void ErrorsTest::init()
{
    // Scripted dialogs are installed first so no real message box blocks a test.
    Dialogs::install(std::make_unique<ScriptedDialogs>());
    m_dm = std::make_unique<TDataModule_Library>();
    DataModule_Library = m_dm.get();
    // Attached to a fresh database, so each test starts with empty inconsistency tables.
    m_dm->Database1->attach(TestDatabase::fresh());
    m_erro = std::make_unique<RecordingErro>();
    F_Erro = m_erro.get();
}

void ErrorsTest::cleanup()
{
    // Destroying the form is expected to clear the global F_Erro, which the next line checks.
    m_erro.reset();
    QCOMPARE(F_Erro, nullptr);
    // Clearing the handler keeps ErrorGuard from calling into a destroyed form in a later test.
    ErrorGuard::setHandler({});
    DataModule_Library = nullptr;
    m_dm.reset();
    Dialogs::install(nullptr);
}

// Rows that must take the ordinary path; only the upper-case marker CTB_ONLINE leads to the
// accounting path, as accountingPath shows.
void ErrorsTest::ordinaryPathShowsDatabaseText_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QStringList>("memoLines");

    const QString unique = QStringLiteral("ORA-00001: restrição exclusiva (VELOR_PEC.PK_CARCACA) violada");
    QTest::newRow("database error") << unique << QStringList{databaseText(unique)};
    const QString lower = QStringLiteral("ORA-20001: ctb_online falhou");
    QTest::newRow("marker in lower case") << lower << QStringList{databaseText(lower)};
    const QString mixed = QStringLiteral("Ctb_Online: conta inexistente");
    QTest::newRow("marker in mixed case") << mixed << QStringList{databaseText(mixed)};
    // Both "\n" and "\r\n" split lines; the database text is expected only on the first line, and
    // the others appear unchanged.
    QTest::newRow("several lines") << QStringLiteral("Atenção!\nLote encerrado.\r\nNada foi gravado.")
                                   << QStringList{databaseText(QStringLiteral("Atenção!")),
                                                  QStringLiteral("Lote encerrado."),
                                                  QStringLiteral("Nada foi gravado.")};
    // Quotes and SQL in the message must come back verbatim in the memo.
    const QString quote = QStringLiteral("it's'; DELETE FROM VELOR_FIS.EMPRESA; --");
    QTest::newRow("quote and SQL text") << quote << QStringList{databaseText(quote)};
}

void ErrorsTest::ordinaryPathShowsDatabaseText()
{
    QFETCH(QString, raw);
    QFETCH(QStringList, memoLines);

    // Two pending rows that must survive, proving the accounting blocks did not run.
    addPendingInconsistencies(2);
    m_erro->Translate(UserError(raw));

    QCOMPARE(m_erro->shownMemos.size(), 1);
    // The recorded memo is compared through ErrorTranslation::memoText, while the widget's plain
    // text is checked as the lines joined by "\n".
    QCOMPARE(m_erro->shownMemos.first(), ErrorTranslation::memoText(memoLines));
    QCOMPARE(m_erro->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText(),
             memoLines.join(QLatin1Char('\n')));
    // The technical message always keeps the raw text, not the translated one.
    QCOMPARE(m_erro->technicalMessage(), raw);
    QCOMPARE(m_erro->listShows, 0);
    // The accounting blocks did not run: nothing recorded, nothing reset.
    QCOMPARE(countRows(recordedTable), 0);
    QCOMPARE(countRows(pendingTable), 2);
}

void ErrorsTest::lookupFailureShowsRawMessage_data()
{
    // Two ways the message lookup can fail: no connection at all, or the function missing from the
    // database.
    QTest::addColumn<QString>("failure");
    QTest::newRow("no connection") << QStringLiteral("detach");
    QTest::newRow("function missing") << QStringLiteral("rename");
}

void ErrorsTest::lookupFailureShowsRawMessage()
{
    QFETCH(QString, failure);

    // Defaults to a no-op so the scope guard below always has something to run.
    std::function<void()> restore = [] {};
    if (failure == QLatin1String("detach")) {
        m_dm->Database1->detach();
    } else {
        // Renaming is only possible on PostgreSQL, where the function lives in the database.
        if (!TestDatabase::isPostgres())
            QSKIP("The SQLite stand-in registers its routines on the connection");
        TestDatabase::exec(QStringLiteral("ALTER FUNCTION velor.pkg_erro__mensagem_erro(text) RENAME TO pkg_erro__off"));
        restore = [] {
            TestDatabase::exec(
                QStringLiteral("ALTER FUNCTION velor.pkg_erro__off(text) RENAME TO pkg_erro__mensagem_erro"));
        };
    }
    // Renames the function back even when a QCOMPARE below returns early.
    const auto guard = qScopeGuard(restore);

    const QString raw = QStringLiteral("ORA-02292: restrição de integridade violada\nregistro filho localizado");
    m_erro->Translate(DatabaseError(raw, QStringLiteral("DELETE ...")));

    // Fallback: each raw line followed by nl(), without the database prefix, since the function
    // was never reached.
    QCOMPARE(m_erro->shownMemos,
             QStringList{QStringLiteral("ORA-02292: restrição de integridade violada") + nl()
                         + QStringLiteral("registro filho localizado") + nl()});
    QCOMPARE(m_erro->technicalMessage(), raw);
}

void ErrorsTest::shownTextIsExactlyTheFunctionsAnswer_data()
{
    QTest::addColumn<std::optional<QByteArray>>("answer");
    QTest::addColumn<QString>("memo");
    // An empty text and NULL both give an empty memo with no trailing break; a non-empty answer
    // gets one nl().
    QTest::newRow("empty text") << std::optional<QByteArray>(QByteArray("")) << QString();
    QTest::newRow("Null") << std::optional<QByteArray>() << QString();
    QTest::newRow("another text") << std::optional<QByteArray>(QByteArray("Registro já existe."))
                                  << QStringLiteral("Registro já existe.") + nl();
}

void ErrorsTest::shownTextIsExactlyTheFunctionsAnswer()
{
    QFETCH(std::optional<QByteArray>, answer);
    QFETCH(QString, memo);
    // Kept in a named variable so the replacement stays in force until the test ends.
    const auto restore = replaceMessageFunction(answer);

    const QString raw = QStringLiteral("ORA-00001: restrição exclusiva (VELOR_PEC.PK_CARCACA) violada");
    m_erro->Translate(DatabaseError(raw, QStringLiteral("INSERT ...")));

    QCOMPARE(m_erro->shownMemos, QStringList{memo});
    QCOMPARE(m_erro->technicalMessage(), raw);
}

void ErrorsTest::lostConnectionIsSaid_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("no text, connection alive") << QStringLiteral("empty");
    QTest::newRow("flagged by the data-set layer") << QStringLiteral("flagged");
    QTest::newRow("connection closed") << QStringLiteral("closed");
    // Terminating a server session needs pg_terminate_backend, so this row exists only on
    // PostgreSQL.
    if (TestDatabase::isPostgres())
        QTest::newRow("server ended the session") << QStringLiteral("terminated");
}

void ErrorsTest::lostConnectionIsSaid()
{
    QFETCH(QString, how);
    // Every case below is expected to show this text, once per failure.
    const QString lost = QStringLiteral("A conexão com o banco de dados foi perdida.") + nl();
    const QString name = QStringLiteral("errors_lost");
    {
        // The second connection is attached as Database1, so it can be lost while
        // TestDatabase::fresh() still serves the checks.
        QSqlDatabase victim = openSecondConnection(name);
        // Reattaches the test database before victim leaves scope, so the data module holds no
        // handle to it.
        const auto release = qScopeGuard([this] { m_dm->Database1->attach(TestDatabase::fresh()); });
        m_dm->Database1->attach(victim);
        QStringList technical;
        if (how == QLatin1String("empty")) {
            // An empty message on a live connection is still reported as a lost connection.
            m_erro->Translate(DatabaseError(QString(), QString()));
            technical << QString();
        } else if (how == QLatin1String("flagged")) {
            const QString raw = QStringLiteral("server closed the connection unexpectedly");
            // The final argument flags the loss, as the data-set layer does for a dropped session.
            m_erro->Translate(DatabaseError(raw, QStringLiteral("SELECT 1"), QString(), true));
            technical << raw;
        } else {
            if (how == QLatin1String("closed")) {
                victim.close();
            } else {
                // The victim's backend process id, terminated from the other connection with a
                // wait of up to 10000 ms.
                const QVariant pid = SqlStatement::scalar(victim, QStringLiteral("SELECT pg_backend_pid()"));
                QVERIFY(SqlStatement::scalar(TestDatabase::fresh(),
                                             QStringLiteral("SELECT pg_terminate_backend(%1, 10000)").arg(pid.toInt()))
                            .toBool());
            }
            // The first failure after the loss and the ones after it, as the window meets them.
            ErrorGuard::setHandler([this](const std::exception &e) { m_erro->Translate(e); });
            // Two statements on the dead connection: both the first failure and the next must read
            // as a lost connection.
            for (int i = 0; i < 2; ++i) {
                QVERIFY(!ErrorGuard::run(
                    [&] { SqlStatement::exec(victim, QStringLiteral("SELECT COUNT(*) FROM VELOR_FIS.EMPRESA")); }));
                technical << m_erro->technicalMessage();
            }
        }
        // QStringList(n, lost) holds one lost-connection memo per failure: 1 for "empty" and
        // "flagged", 2 for "closed" and "terminated".
        QCOMPARE(m_erro->shownMemos, QStringList(technical.size(), lost));
        if (how == QLatin1String("terminated"))
            QVERIFY2(!technical.first().isEmpty(), "the driver's text stays for the clipboard");
    }
    // Called after the block closes, when no QSqlDatabase copy of the connection remains, as Qt
    // requires before removing it.
    QSqlDatabase::removeDatabase(name);
}

void ErrorsTest::accountingPath_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<int>("pending");
    QTest::addColumn<QString>("footer");

    // Zero pending rows: the accounting path runs but no list is shown, so the footer is not
    // checked.
    QTest::newRow("no inconsistencies") << QStringLiteral("ORA-20100: CTB_ONLINE") << 0 << QString();
    QTest::newRow("one") << QStringLiteral("ORA-20100: erro na contabilização CTB_ONLINE do lote") << 1
                         << QStringLiteral("Total:1");
    QTest::newRow("marker first") << QStringLiteral("CTB_ONLINE|conta inexistente") << 3 << QStringLiteral("Total:3");
    // 1234 rows give "Total:1.234" through the Brazilian locale set in initTestCase; the marker
    // counts anywhere in the text.
    QTest::newRow("thousands") << QStringLiteral("xCTB_ONLINEx") << 1234 << QStringLiteral("Total:1.234");
}

void ErrorsTest::accountingPath()
{
    QFETCH(QString, raw);
    QFETCH(int, pending);
    QFETCH(QString, footer);

    // An earlier error leaves its technical message; the accounting path must keep it.
    m_erro->Translate(UserError(QStringLiteral("Atenção! anterior")));
    QCOMPARE(m_erro->shownMemos.size(), 1);
    addPendingInconsistencies(pending);

    // With the marker present, Translate takes the accounting path instead of showing the error
    // form.
    m_erro->Translate(DatabaseError(raw, QStringLiteral("SELECT ...")));

    QCOMPARE(m_erro->shownMemos.size(), 1); // the error form did not show again
    QCOMPARE(m_erro->technicalMessage(), QStringLiteral("Atenção! anterior"));
    // The list appears only when there was something pending.
    QCOMPARE(m_erro->listShows, pending > 0 ? 1 : 0);
    if (pending > 0) {
        QCOMPARE(m_erro->listRows, pending);
        QCOMPARE(m_erro->listFooter, footer);
        QVERIFY(m_erro->listWasGlobal);
    }
    // The global list pointer must be cleared once the list has closed.
    QCOMPARE(F_ProcessarContabilizacaoInconsistencia, nullptr);
    // The reset ran: the package's record and the table are empty.
    QCOMPARE(countRows(pendingTable), 0);
    QCOMPARE(countRows(recordedTable), 0);
}

void ErrorsTest::accountingListFailureStillResets()
{
    addPendingInconsistencies(2);
    const QString failure = QStringLiteral("falha ao listar as inconsistências");
    // While the list is shown the two pending rows must already be copied to the recorded table;
    // the throw then tests the reset on failure.
    m_erro->onList = [&](TF_ProcessarContabilizacaoInconsistencia &) {
        QCOMPARE(countRows(recordedTable), 2);
        throw DatabaseError(failure, QString());
    };

    // A UserError with the marker takes the accounting path as well.
    m_erro->Translate(UserError(QStringLiteral("CTB_ONLINE")));

    QCOMPARE(m_erro->listShows, 1);
    QCOMPARE(F_ProcessarContabilizacaoInconsistencia, nullptr);
    QCOMPARE(countRows(pendingTable), 0);
    QCOMPARE(countRows(recordedTable), 0);
    // The failure itself reaches the user through the ordinary path.
    QCOMPARE(m_erro->shownMemos, QStringList{databaseText(failure) + nl()});
    QCOMPARE(m_erro->technicalMessage(), failure);
}

void ErrorsTest::copyTechnicalInformation_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("expected");

    const QString one = QStringLiteral("ORA-01400: não é possível inserir NULL");
    // Clipboard layout: header, displayed lines each followed by nl(), two more nl(), technical
    // header, then the raw text and nl().
    QTest::newRow("one line") << one
                              << QStringLiteral("****** Mensagem Exibida ******") + nl() + databaseText(one) + nl() + nl()
                                     + nl() + QStringLiteral("****** Mensagem Técnica ******") + nl() + one + nl();
    const QString two = QStringLiteral("Atenção!\r\nPeso inválido.");
    // The displayed part is split into lines, while the technical part keeps the raw "\r\n" as
    // given.
    QTest::newRow("two lines") << two
                               << QStringLiteral("****** Mensagem Exibida ******") + nl()
                                      + databaseText(QStringLiteral("Atenção!")) + nl() + QStringLiteral("Peso inválido.")
                                      + nl() + nl() + nl() + QStringLiteral("****** Mensagem Técnica ******") + nl()
                                      + two + nl();
}

void ErrorsTest::copyTechnicalInformation()
{
    QFETCH(QString, raw);
    QFETCH(QString, expected);

    // Cleared first so leftover clipboard text cannot pass the comparison.
    QApplication::clipboard()->clear();
    bool menuShown = false;
    m_erro->onShow = [&](TF_Erro &form) {
        // Right click on the memo opens its menu; the entry copies.
        auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        auto *menu = form.findChild<QMenu *>(QStringLiteral("PopupMenu1"));
        form.show();
        // A mouse context-menu event at (10, 10) on the memo's viewport, which is where the memo
        // receives right clicks.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10), memo->viewport()->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(memo->viewport(), &click);
        menuShown = menu->isVisible();
        auto *copy = form.findChild<QAction *>(QStringLiteral("Copiarinformaestcnicas1"));
        QVERIFY(menu->actions().contains(copy));
        copy->trigger();
        // Menu and form are hidden so nothing stays on screen after the hook returns.
        menu->hide();
        form.hide();
    };

    m_erro->Translate(UserError(raw));

    QVERIFY(menuShown);
    QCOMPARE(QApplication::clipboard()->text(), expected);
}

void ErrorsTest::realModalFormCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK button") << QStringLiteral("click");
    QTest::newRow("Enter in the memo") << QStringLiteral("enter");
    QTest::newRow("Fechar entry") << QStringLiteral("menu");
}

void ErrorsTest::realModalFormCloses()
{
    QFETCH(QString, how);

    // A small owner at (5, 5); the form must still centre on the screen, not on its owner.
    QWidget owner; // as the module's application object owns it
    owner.setGeometry(5, 5, 40, 30);
    TF_Erro form(&owner); // the real modal step
    const QString raw = QStringLiteral("Atenção! Lote não encontrado.");
    bool wasVisible = false;
    QPoint centre;
    QString memoWhileShown;
    bool escapeKeptOpen = false;
    // Fires once Translate has entered the dialog's modal loop, so the checks see the form
    // actually shown.
    QTimer::singleShot(0, &form, [&] {
        wasVisible = form.isVisible() && form.isModal();
        centre = form.geometry().center();
        auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        memoWhileShown = memo->toPlainText();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The memo must have focus, so keys go to it.
        QCOMPARE(QApplication::focusWidget(), memo);
        // Escape must not close the form; only the three chosen actions do.
        QTest::keyClick(memo, Qt::Key_Escape);
        escapeKeptOpen = form.isVisible();
        if (how == QLatin1String("click"))
            QTest::mouseClick(form.findChild<QToolButton *>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(memo, Qt::Key_Return);
        else
            form.findChild<QAction *>(QStringLiteral("Fechar1"))->trigger();
        // A fallback reject ends the loop so a failure cannot hang the run; it would leave the
        // result Rejected, which the check below catches.
        if (form.isVisible())
            form.reject(); // never leave the loop running
    });

    form.Translate(UserError(raw));

    QVERIFY(wasVisible);
    // Centred within 2 pixels (Manhattan distance) of the available screen area's centre.
    QVERIFY((centre - form.screen()->availableGeometry().center()).manhattanLength() <= 2);
    QCOMPARE(memoWhileShown, databaseText(raw));
    QVERIFY(escapeKeptOpen);
    // Every closing path must end the dialog as accepted.
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(!form.isVisible());
}

void ErrorsTest::realAccountingListCloses()
{
    TF_Erro form; // the real modal steps
    addPendingInconsistencies(2);
    bool errorFormShown = false;
    QString footer;
    QStringList toolbar;
    // The list form is created inside Translate, so polling every 10 ms is how the test reaches it
    // once visible.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, &form, [&] {
        // Remembers whether the error form was ever visible while the accounting path ran.
        errorFormShown = errorFormShown || form.isVisible();
        TF_ProcessarContabilizacaoInconsistencia *list = F_ProcessarContabilizacaoInconsistencia;
        if (!list || !list->isVisible())
            return;
        poll.stop();
        footer = list->findChild<QLabel *>(QStringLiteral("FooterTotal"))->text();
        // Only named, visible direct children of the toolbar are collected, in child order.
        for (QWidget *w : list->ToolBar1->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!w->objectName().isEmpty() && w->isVisible())
                toolbar.append(w->objectName());
        }
        QVERIFY(QTest::qWaitForWindowActive(list));
        // Escape on the list must close it; reject below only keeps a failure from hanging the
        // run.
        QTest::keyClick(list, Qt::Key_Escape);
        if (list->isVisible())
            list->reject(); // never leave the loop running
    });
    poll.start();

    form.Translate(DatabaseError(QStringLiteral("ORA-20100: CTB_ONLINE"), QString()));

    QVERIFY(!errorFormShown);
    QCOMPARE(footer, QStringLiteral("Total:2"));
    QVERIFY(toolbar.indexOf(QStringLiteral("B_Sair")) >= 0);
    // B_Sair must come before B_Imprime in the toolbar.
    QVERIFY(toolbar.indexOf(QStringLiteral("B_Sair")) < toolbar.indexOf(QStringLiteral("B_Imprime")));
    QCOMPARE(F_ProcessarContabilizacaoInconsistencia, nullptr);
    QCOMPARE(countRows(pendingTable), 0);
    QCOMPARE(countRows(recordedTable), 0);
}

void ErrorsTest::errorGuardReachesTranslate()
{
    ErrorGuard::setHandler([this](const std::exception &e) { m_erro->Translate(e); });

    // Abort is silent: run reports failure but nothing is shown.
    QVERIFY(!ErrorGuard::run([] { throw Abort(); }));
    QVERIFY(m_erro->shownMemos.isEmpty());

    QVERIFY(!ErrorGuard::run([] { throw UserError(QStringLiteral("Atenção! Peso zerado.")); }));
    QCOMPARE(m_erro->shownMemos, QStringList{databaseText(QStringLiteral("Atenção! Peso zerado.")) + nl()});

    // A statement the database refuses arrives with the driver's text.
    const QSqlDatabase db = TDataModule_Library::database();
    QVERIFY(!ErrorGuard::run([&] { SqlStatement::exec(db, QStringLiteral("SELECT * FROM VELOR_PEC.NAO_EXISTE")); }));
    QCOMPARE(m_erro->shownMemos.size(), 2);
    // The driver's own text arrives as the technical message, and the memo shows it as database
    // text.
    QVERIFY(!m_erro->technicalMessage().isEmpty());
    QCOMPARE(m_erro->shownMemos.last(), databaseText(m_erro->technicalMessage()) + nl());
}

void ErrorsTest::formLayout()
{
    // The hook takes the screenshot while the form counts as shown, then hides it.
    m_erro->onShow = [](TF_Erro &form) {
        saveScreenshot(form, QStringLiteral("F_Erro"));
        form.hide();
    };
    m_erro->Translate(UserError(QStringLiteral("Atenção! A pesagem da carcaça 125 já foi gravada para o lote 4587.\n"
                                               "Verifique o número informado.")));

    // A fixed 479x208 frameless form; the expected geometries below pin each widget's place.
    QCOMPARE(m_erro->size(), QSize(479, 208));
    QVERIFY(m_erro->windowFlags() & Qt::FramelessWindowHint);
    const struct
    {
        const char *name;
        QRect geometry;
    } expected[] = {
        {"Image1", QRect(0, 0, 479, 209)},
        {"Image2", QRect(53, 57, 48, 49)},
        {"Memo1", QRect(159, 71, 305, 90)},
        {"SpeedButton1", QRect(270, 169, 100, 25)},
    };
    for (const auto &e : expected) {
        auto *w = m_erro->findChild<QWidget *>(QLatin1String(e.name));
        QVERIFY2(w, e.name);
        QCOMPARE(w->geometry(), e.geometry);
    }
    QCOMPARE(m_erro->findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().size(), QSize(479, 209));
    QCOMPARE(m_erro->findChild<QLabel *>(QStringLiteral("Image2"))->pixmap().size(), QSize(48, 49));
    auto *memo = m_erro->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->frameShape(), QFrame::NoFrame);
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(0, 0, 128));
    auto *ok = m_erro->findChild<QToolButton *>(QStringLiteral("SpeedButton1"));
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QVERIFY(ok->font().bold());
    QCOMPARE(ok->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(m_erro->findChild<QAction *>(QStringLiteral("Copiarinformaestcnicas1"))->text(),
             QStringLiteral("Copiar informações técnicas"));
    auto *fechar = m_erro->findChild<QAction *>(QStringLiteral("Fechar1"));
    QCOMPARE(fechar->text(), QStringLiteral("Fechar"));
    // The Return shortcut on Fechar is what lets Enter in the memo close the form.
    QVERIFY(fechar->shortcuts().contains(QKeySequence(Qt::Key_Return)));
}

void ErrorsTest::listColumnsAndOrder()
{
    // 303 characters: 300 "x" then "FIM", longer than the grid's 250-character display.
    const QString longText = QString(300, QLatin1Char('x')) + QStringLiteral("FIM");
    // Inserted out of order: CT-e on the 15th, then NF-e and Boleto on the 14th.
    TestDatabase::exec(QStringLiteral(
        "INSERT INTO VELOR_FIS.INCONSISTENCIA_CONTABILIZACAO "
        "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES "
        "(2, '2026-12-15 00:00:00', 30, 'CT-e', 'C-30', 'terceira'), "
        "(1, '2026-12-14 00:00:00', 20, 'NF-e', 'N-20', '%1'), "
        "(1, '2026-12-14 00:00:00', 10, 'Boleto', 'B-10', 'primeira')")
                           .arg(longText));

    TF_ProcessarContabilizacaoInconsistencia list;
    Query &q = *list.Q_Inconsistencia;
    // The query opens when the form is constructed, without a call from the test.
    QVERIFY(q.isActive()); // open as soon as the form exists
    QCOMPARE(q.recordCount(), 3);
    QCOMPARE(list.findChild<QLabel *>(QStringLiteral("FooterTotal"))->text(), QStringLiteral("Total:3"));

    auto *grid = list.findChild<DataGrid *>(QStringLiteral("cxGrid1"));
    QVERIFY(grid);
    const QStringList captions{QStringLiteral("Empresa"),   QStringLiteral("Data"),      QStringLiteral("Chave"),
                               QStringLiteral("Espécie"),   QStringLiteral("Documento"), QStringLiteral("Descrição")};
    QCOMPARE(grid->model()->columnCount(), int(captions.size()));
    for (int c = 0; c < captions.size(); ++c)
        QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(), captions.at(c));
    // Widths are pinned for the first five of the six columns only.
    const int widths[] = {76, 74, 69, 126, 146};
    for (int c = 0; c < 5; ++c)
        QCOMPARE(grid->columnWidth(c), widths[c]);

    // Ordered by date, then species.
    const auto cell = [&](int row, int column) { return grid->model()->index(row, column).data().toString(); };
    // Date sorts first, then species: Boleto and NF-e on the 14th come before CT-e on the 15th,
    // even though "C" sorts before "N".
    QCOMPARE(cell(0, 3), QStringLiteral("Boleto"));
    QCOMPARE(cell(1, 3), QStringLiteral("NF-e"));
    QCOMPARE(cell(2, 3), QStringLiteral("CT-e"));
    QCOMPARE(cell(0, 0), QStringLiteral("1"));
    QCOMPARE(cell(0, 1), QStringLiteral("14/12/2026"));
    QCOMPARE(cell(2, 2), QStringLiteral("30"));
    // The grid shows the first 250 characters; the full text stays in the row.
    QCOMPARE(cell(1, 5), QString(250, QLatin1Char('x')));
    // Moving the query to the same row shows that the full 303 characters stay in the data.
    q.moveTo(1);
    QCOMPARE(q.asString(QStringLiteral("DESCRICAO_ERRO")), longText);

    QCOMPARE(list.windowTitle(), QStringLiteral("Inconsistências Contábeis"));
    QVERIFY(list.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(list.windowFlags() & Qt::WindowMinimizeButtonHint);
    auto *print = list.findChild<QToolButton *>(QStringLiteral("B_Imprime"));
    QVERIFY(print);
    QCOMPARE(print->text(), QStringLiteral("&Imprime"));
    QCOMPARE(print->toolTip(), QStringLiteral("Imprimir o relatório"));
    QCOMPARE(list.findChild<QToolButton *>(QStringLiteral("B_Sair"))->text(), QStringLiteral("&Sair"));

    saveScreenshot(list, QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    QCOMPARE(list.size(), QSize(885, 560));
    // The footer's total sits under the first column.
    auto *total = list.findChild<QLabel *>(QStringLiteral("FooterTotal"));
    // The first column's left edge in list coordinates, which the footer label must share.
    const int columnX = grid->viewport()->mapTo(&list, QPoint(grid->columnViewportPosition(0), 0)).x();
    QCOMPARE(total->mapTo(&list, QPoint(0, 0)).x(), columnX);

    // Closing and reopening, as the error form does, counts again.
    TestDatabase::exec(QStringLiteral("DELETE FROM VELOR_FIS.INCONSISTENCIA_CONTABILIZACAO WHERE CHAVE = 30"));
    // Closing and reopening the query must refresh the footer count, 3 down to 2 after the delete.
    q.close();
    q.open();
    QCOMPARE(list.findChild<QLabel *>(QStringLiteral("FooterTotal"))->text(), QStringLiteral("Total:2"));
}

void ErrorsTest::listCompanyAndPeriod_data()
{
    QTest::addColumn<int>("company");
    QTest::addColumn<QString>("expected");
    // Zero and negative codes both mean all companies.
    QTest::newRow("no company") << 0 << QStringLiteral("<Todas>");
    QTest::newRow("negative code") << -3 << QStringLiteral("<Todas>");
    // The company name is expected upper-cased relative to the inserted "Frigorífico São João".
    QTest::newRow("company") << 7 << QStringLiteral("FRIGORÍFICO SÃO JOÃO");
}

void ErrorsTest::listCompanyAndPeriod()
{
    QFETCH(int, company);
    QFETCH(QString, expected);

    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, ATIVO) "
                                      "VALUES (7, 'Frigorífico São João', 1)"));
    const QSqlDatabase db = TDataModule_Library::database();
    // Sets the session company through the package procedure; the value is passed as a double
    // bound parameter.
    SqlStatement::exec(db, SqlDialect::of(db).procedureCall(QStringLiteral("velor.pkg_velor.set_empresa"),
                                                            {QStringLiteral(":empresa")}),
                       {{QStringLiteral("empresa"), double(company)}});

    // Company and period are read when the list is constructed, after the procedure call.
    TF_ProcessarContabilizacaoInconsistencia list;

    QCOMPARE(list.sEmpresaContabil, expected);
    // The server's current date, formatted dd/MM/yyyy; the period is expected to run from today to
    // today.
    const QString today = SqlStatement::scalar(db, QStringLiteral("SELECT %1 FROM DUAL").arg(SqlDialect::of(db).serverNow()))
                              .toDateTime()
                              .date()
                              .toString(QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(list.sPeriodoContabil, today + QStringLiteral(" a ") + today);
}

void ErrorsTest::translations_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("lost");

    // Language codes 1, 2 and 3 are Portuguese, Spanish and English.
    QTest::newRow("Portuguese") << 1 << QStringLiteral("&OK") << QStringLiteral("Copiar informações técnicas")
                                << QStringLiteral("Inconsistências Contábeis") << QStringLiteral("Espécie")
                                << QStringLiteral("A conexão com o banco de dados foi perdida.");
    QTest::newRow("Spanish") << 2 << QStringLiteral("&Aceptar") << QStringLiteral("Copiar información técnica")
                             << QStringLiteral("Inconsistencias Contables") << QStringLiteral("Especie")
                             << QStringLiteral("Se perdió la conexión con la base de datos.");
    QTest::newRow("English") << 3 << QStringLiteral("&OK") << QStringLiteral("Copy technical information")
                             << QStringLiteral("Accounting Inconsistencies") << QStringLiteral("Type")
                             << QStringLiteral("The connection to the database was lost.");
}

void ErrorsTest::translations()
{
    QFETCH(int, language);
    QFETCH(QString, ok);
    QFETCH(QString, copy);
    QFETCH(QString, caption);
    QFETCH(QString, species);
    QFETCH(QString, lost);

    // Built before the language switch, so its texts must follow the change afterwards.
    TF_ProcessarContabilizacaoInconsistencia list;
    m_dm->siLangDispatcher_Main->setActiveLanguage(language);
    // Puts back Portuguese, code 1, so later tests see the default texts.
    const auto back = qScopeGuard([this] { m_dm->siLangDispatcher_Main->setActiveLanguage(1); });
    // Delivers the posted LanguageChange events so the open forms retranslate before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QCOMPARE(m_erro->findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->text(), ok);
    QCOMPARE(m_erro->findChild<QAction *>(QStringLiteral("Copiarinformaestcnicas1"))->text(), copy);
    QCOMPARE(list.windowTitle(), caption);
    QCOMPARE(list.findChild<DataGrid *>(QStringLiteral("cxGrid1"))->model()->headerData(3, Qt::Horizontal).toString(),
             species);
    // An empty message on a live connection gives the lost-connection text, now in the active
    // language.
    m_erro->Translate(DatabaseError(QString(), QString()));
    QCOMPARE(m_erro->shownMemos, QStringList{lost + nl()});
}

// Creates the application object and runs every slot of ErrorsTest; the moc include supplies the
// Q_OBJECT code for a class defined in this file.
QTEST_MAIN(ErrorsTest)
#include "tst_errors.moc"
