// Round trips and time of every operator action on a slaughter lot, driven through the carcass
// weighing window (or the rule class its dialog calls), for lots of 8 and of 200 weighings, in a
// fresh session (cold) and again in the same session (warm). On PostgreSQL the round trips are
// the requests the server logged for the module's session (VELOR_BENCH_PG_LOG, see ServerLog);
// on SQLite the statements the layer sent. On PostgreSQL the actions run once more through a
// loopback relay that delays each direction by 15 ms: what an operator waits for on a central
// database. Engine as for the tests: VELOR_TEST_ENGINE=sqlite|postgres (postgres needs
// VELOR_TEST_PG). Prints one RESULT line per action and run (RELAY for the relay), last of all.
#include "DelayRelay.h"
#include "ServerLog.h"
#include "TestDatabase.h"
#include "tests/carcass/WindowFixture.h"
#include "tests/import/ImportFixture.h"

#include "carcass/generation/CarcassGeneration.h"
#include "carcass/importing/ImportRun.h"
#include "carcass/window/TF_CarcacaPesagem.h"
#include "carcass/window/WeightClassLookup.h"
#include "forms/FlatSpeedButton.h"
#include "forms/TNumEdit.h"
#include "platform/db/Query.h"
#include "platform/db/StatementCounter.h"
#include "Keyboard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTextStream>
#include <QUrl>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using namespace WindowFixture;

namespace {

// Added by the relay in each direction, so a request and its answer wait about 30 ms in all.
constexpr int relayDelayMs = 15;

// The lots one run works on: each run has its own, so that a warm run meets the same rows.
struct Lots
{
    int main;   // load, correction, close, release
    int remove; // delete a weighing
    int generate;
    int import; // import, then undo it
    int dead;   // close with the dead-animal counts
};

// Each run gets lots 100 times (run + 1) plus 1 to 5: run 2 gives 301 to 305, so the four runs of
// a lot size never share rows.
Lots lotsOf(int run)
{
    const int base = 100 * (run + 1);
    return {base + 1, base + 2, base + 3, base + 4, base + 5};
}

// Weighing ids are lote times 1000 plus i, so lot 301 gets 301001 onwards; only the first weighing
// takes firstTipificacao.
void weighings(int lote, int n, int firstTipificacao = 1)
{
    for (int i = 1; i <= n; ++i) {
        Weighing w;
        w.id = lote * 1000 + i;
        w.lote = lote;
        w.tipificacao = i == 1 ? firstTipificacao : 1;
        weighing(w);
    }
}

// The generate and import lots start with no weighings, since their actions create them.
void lotsFor(int run, const QDate &today, int size)
{
    const Lots l = lotsOf(run);
    lot(l.main, today, size);
    weighings(l.main, size);
    lot(l.remove, today, size);
    weighings(l.remove, size);
    lot(l.generate, today, size);
    lot(l.import, today, size);
    lot(l.dead, today, size, {}, 0, 1);
    weighings(l.dead, size, 4); // one head dead in transport
}

// qFatal ends the process, so callers need no path after a failed check.
[[noreturn]] void fail(const QString &what)
{
    qFatal("bench_actions: %s", qPrintable(what));
}

void expect(bool ok, const QString &what)
{
    if (!ok)
        fail(what);
}

int rows(const QString &sql)
{
    return scalar(sql).toInt();
}

// The module's session: on PostgreSQL a connection of its own (through the relay when a port is
// given), attached to the data module as the host's would be; on SQLite the one connection.
class Session
{
public:
    Session(const QString &name, quint16 port)
    {
        const QSqlDatabase own = QSqlDatabase::database(TestDatabase::connectionName());
        if (TestDatabase::isPostgres()) {
            m_name = name;
            // A clone under its own name is a separate server session, so the log counts only its
            // requests; a nonzero port sends it through the relay.
            m_db = QSqlDatabase::cloneDatabase(own, name);
            if (port != 0) {
                m_db.setHostName(u"127.0.0.1"_s);
                m_db.setPort(port);
            }
            if (!m_db.open())
                fail(u"cannot open the session: "_s + m_db.lastError().text());
            QSqlQuery(m_db).exec(u"SET client_min_messages = warning"_s);
        } else {
            m_db = own;
        }
        // The data module drops whatever connection it had before it takes this one.
        DataModule_Library->Database1->detach();
        DataModule_Library->Database1->attach(m_db);
        DataModule_Library->SetEmpresa(1);
        // Set up last, on this session's connection, so its pid tag is the one the module's
        // statements carry.
        m_log.emplace(m_db);
    }
    ~Session()
    {
        // The module is detached and the handle cleared before removeDatabase, which expects no
        // QSqlDatabase still using the connection; on SQLite the shared connection is left open.
        DataModule_Library->Database1->detach();
        m_log.reset();
        if (!m_name.isEmpty()) {
            m_db.close();
            m_db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
        }
    }
    QSqlDatabase db() const { return m_db; }
    ServerLog &log() { return *m_log; }

private:
    QString m_name;
    QSqlDatabase m_db;
    std::optional<ServerLog> m_log;
};

struct Result
{
    QString action;
    int lotSize;
    QString session;
    bool relay;
    int roundTrips; // -1: unknown
    qint64 statements;
    double ms;
};

// The window of one session, and the actions on the lots of one run.
class Operator
{
public:
    // The weight-class query is prepared on the session's connection before the window opens.
    Operator(Environment &env, Session &session, int size)
        : m_env(env), m_session(session), m_today(env.today), m_size(size), m_classes(session.db())
    {
        WeightClassLookup::prepare(m_classes);
        m_window = openWindow();
    }

    void load(int lote)
    {
        // A modal dialog that closed may leave no window active; the keys need this one.
        m_window->activateWindow();
        expect(QTest::qWaitForWindowActive(m_window.get()), u"the window is not active"_s);
        TNumEdit *edit = m_window->NumEdit1;
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(lote));
        Keyboard::type(u"\n"_s); // into the grid, on the first weighing's "Peso1"
        // Lots whose number ends in 3 or more may load empty (the generate lot has no weighings
        // yet); the others must show rows.
        expect(m_window->MainTable->recordCount() > 0 || lote % 100 >= 3, u"lot %1 not loaded"_s.arg(lote));
    }

    // Each action as (what comes first, not measured; the action; its check).
    struct Action
    {
        QString name;
        std::function<void()> before;
        std::function<void()> act;
        std::function<void()> check;
    };

    // The order is part of each action's setup: weight_correction edits the row lot_load left the
    // cursor on, release reopens the lot close just closed while it is still loaded, and
    // undo_import undoes import.
    QList<Action> actions(const Lots &l)
    {
        auto &dialogs = *m_env.dialogs;
        const auto weighed = [](int lote) {
            return rows(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = %1"_s.arg(lote));
        };
        const auto closed = [](int lote) {
            return !scalar(u"SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = %1"_s.arg(lote))
                        .isNull();
        };
        const auto quartered = [](int lote) {
            return rows(u"SELECT COUNT(*) FROM VELOR_PCP.QUARTEIO_PESAGEM Q JOIN VELOR_PEC.CARCACA_PESAGEM C "
                        "ON C.ID_CARCACA_PESAGEM = Q.ID_CARCACA_PESAGEM WHERE C.ID_LOTE_ABATE = %1"_s.arg(lote));
        };
        // Sets the dialog stub's answers to a single Yes, so the action's confirmation is
        // accepted.
        const auto confirmed = [&dialogs] { dialogs.answers = {Dialogs::Yes}; };
        // Writes the parameter row and reopens Q_Parametro so the window sees the new value.
        const auto informarMortos = [this](int value) {
            TestDatabase::exec(u"UPDATE VELOR_PEC.PARAMETROS SET INFORMAR_ANIMAIS_MORTOS = %1 WHERE CODIGO_EMPRESA = 1"_s
                                   .arg(value));
            m_window->Q_Parametro->close();
            m_window->Q_Parametro->open();
        };
        return {
            {u"lot_load"_s, {}, [=, this] { load(l.main); },
             [=, this] { expect(m_window->MainTable->recordCount() == m_size, u"lot load"_s); }},
            {u"weight_correction"_s, {},
             [] { Keyboard::type(u"131,4\n<Down>"_s); },
             [=] {
                 // 131,4 is typed with a decimal comma and must land as 131.4 in the lot's first
                 // weighing, id l.main times 1000 plus 1.
                 expect(scalar(u"SELECT PESO1 FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = %1"_s.arg(
                                   l.main * 1000 + 1))
                                .toDouble()
                            == 131.4,
                        u"weight correction"_s);
             }},
            {u"delete"_s, [=, this] { load(l.remove); },
             [=, this] {
                 confirmed();
                 m_window->B_Exclui->click();
             },
             [=, this] { expect(weighed(l.remove) == m_size - 1, u"delete"_s); }},
            {u"close"_s, [=, this] { load(l.main); },
             [=, this] {
                 confirmed();
                 // Close and release click the same button; the checks tell which way it went,
                 // closed with one quarter row per weighing or open with none.
                 m_window->SpeedButton3->click();
             },
             [=, this] { expect(closed(l.main) && quartered(l.main) == m_size, u"close"_s); }},
            {u"release"_s, {},
             [=, this] {
                 confirmed();
                 m_window->SpeedButton3->click();
             },
             [=] { expect(!closed(l.main) && quartered(l.main) == 0, u"release"_s); }},
            {u"generation"_s, {}, [=, this] { generate(l.generate); },
             [=, this] { expect(weighed(l.generate) == m_size, u"generation"_s); }},
            {u"import"_s, {},
             [=, this] { ImportRun(m_session.db(), ImportFixture::lot(l.import, m_today)).run(ImportFixture::lines(m_size)); },
             [=, this] { expect(weighed(l.import) == m_size, u"import"_s); }},
            {u"undo_import"_s, [=, this] { load(l.import); },
             [=, this] {
                 confirmed();
                 m_window->bImportarCarcaca->click();
             },
             [=] { expect(weighed(l.import) == 0, u"undo import"_s); }},
            {u"dead_animal_counts"_s,
             [=, this] {
                 informarMortos(1);
                 load(l.dead);
             },
             [=, this] {
                 // Registered before the click, so the counts modal that closing opens is answered
                 // by pressing its save button.
                 whenModal(u"F_LoteAbateQuantidadeMortos"_s, [](QWidget *modal) {
                     modal->findChild<FlatSpeedButton *>(u"B_Grava"_s)->click();
                 });
                 confirmed();
                 m_window->SpeedButton3->click();
             },
             [=, this] {
                 expect(modalStepsRan() && closed(l.dead), u"dead-animal counts"_s);
                 // Reset after the check, so later runs start with the parameter off.
                 informarMortos(0);
             }},
        };
    }

private:
    // Generates m_size heads into the lot over 06:00 to 18:00 of the fixture's day.
    void generate(int lote)
    {
        CarcassGeneration::Request r;
        r.idLoteAbate = lote;
        r.idEspecieGado = 1;
        r.quantidade = m_size;
        r.idTipificacaoGado = 1;
        r.idQualidadeCarcaca = 1;
        r.codigoEmpresa = 1;
        r.nomeTerminal = u"BENCH"_s;
        r.dataInicio = QDateTime(m_today, QTime(6, 0));
        r.dataFim = QDateTime(m_today, QTime(18, 0));
        CarcassGeneration(m_session.db(), m_classes).generate(r);
    }

    Environment &m_env;
    Session &m_session;
    QDate m_today;
    int m_size;
    Query m_classes;
    std::unique_ptr<TF_CarcacaPesagem> m_window;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Environment env;
    QTextStream out(stdout);
    out << "engine: " << TestDatabase::engine() << Qt::endl;

    // Only PostgreSQL gets a relay; it forwards to the port in VELOR_TEST_PG, or 5432 when the URL
    // names none.
    std::unique_ptr<DelayRelay> relay;
    if (TestDatabase::isPostgres()) {
        const QUrl server(qEnvironmentVariable("VELOR_TEST_PG"));
        relay = std::make_unique<DelayRelay>(quint16(server.port(5432)), relayDelayMs);
        expect(relay->port() != 0, u"the relay cannot listen"_s);
    }

    QList<Result> results;
    int sessionNumber = 0;
    for (int size : {8, 200}) {
        // Each lot size starts from a reset environment with its reference data, so the two sizes
        // never see each other's rows.
        env.reset();
        Reference r;
        r.gerarEstoqueAbate = u"P"_s;
        reference(r);
        ImportFixture::configuration();
        // Lots for all four runs are made even when no relay run follows.
        for (int run = 0; run < 4; ++run)
            lotsFor(run, env.today, size);
        for (bool throughRelay : {false, true}) {
            if (throughRelay && !relay)
                continue;
            // Sessions are numbered so each clone has a connection name of its own.
            Session session(u"bench_session_%1"_s.arg(++sessionNumber), throughRelay ? relay->port() : 0);
            // Warm reuses the session and window of the cold run, on the next run's lots.
            Operator op(env, session, size);
            for (const QString &kind : {u"cold"_s, u"warm"_s}) {
                // Direct cold, direct warm, relay cold and relay warm use runs 0 to 3; relay warm
                // gives 3, lots 401 to 405.
                const int run = (throughRelay ? 2 : 0) + (kind == u"warm"_s ? 1 : 0);
                for (const auto &action : op.actions(lotsOf(run))) {
                    // Setup such as loading a lot runs before the counters are reset, so it is not
                    // measured.
                    if (action.before)
                        action.before();
                    env.dialogs->shown.clear();
                    env.errors.clear();
                    StatementCounter::reset(session.db());
                    if (session.log().available())
                        session.log().mark();
                    QElapsedTimer t;
                    t.start();
                    action.act();
                    const double ms = t.nsecsElapsed() / 1e6;
                    // Counters are read before the check, so the check's own queries are not
                    // counted; the log read sleeps, but only after the timer has stopped.
                    const qint64 statements = StatementCounter::count(session.db());
                    // -1 when no log is available, printed later as unknown.
                    const int roundTrips = session.log().available() ? session.log().requestsSinceMark() : -1;
                    // Any error the environment recorded during the action stops the bench.
                    expect(env.errors.isEmpty(), action.name + u": "_s + env.errors.join(u"; "_s));
                    action.check();
                    results.append({action.name, size, kind, throughRelay, roundTrips, statements, ms});
                    out << QStringLiteral("%1 %2 lot of %3 %4: %5 ms, %6 statements")
                               .arg(throughRelay ? u"relay"_s : u"direct"_s, kind)
                               .arg(size)
                               .arg(action.name)
                               .arg(ms, 0, 'f', 1)
                               .arg(statements)
                        << (roundTrips >= 0 ? QStringLiteral(", %1 round trips").arg(roundTrips) : QString())
                        << Qt::endl;
                }
            }
        }
    }

    for (const Result &r : results) {
        const QString trips = r.roundTrips >= 0 ? QString::number(r.roundTrips) : u"unknown"_s;
        // SQLite lines carry no round trips; PostgreSQL lines are tagged RELAY, with delay_ms, for
        // the relay runs.
        if (!TestDatabase::isPostgres())
            out << u"RESULT engine=sqlite action=%1 lot_size=%2 session=%3 statements=%4 ms=%5\n"_s.arg(r.action)
                       .arg(r.lotSize)
                       .arg(r.session)
                       .arg(r.statements)
                       .arg(r.ms, 0, 'f', 1);
        else
            out << u"%1 engine=postgres action=%2 lot_size=%3 session=%4 round_trips=%5 ms=%6 statements=%7%8\n"_s
                       .arg(r.relay ? u"RELAY"_s : u"RESULT"_s, r.action)
                       .arg(r.lotSize)
                       .arg(r.session, trips)
                       .arg(r.ms, 0, 'f', 1)
                       .arg(r.statements)
                       .arg(r.relay ? u" delay_ms=%1"_s.arg(relayDelayMs) : QString());
    }
    return 0;
}
