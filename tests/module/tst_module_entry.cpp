// The module's entry points as the host calls them: load, DBSync, Ex_F_CarcacaPesagem, LibExit.
#include "TestDatabase.h"

#include "carcass/window/TF_CarcacaPesagem.h"
#include "errors/TF_Erro.h"
#include "module/ModuleApplication.h"
#include "module/ModuleEntry.h"
#include "platform/db/Query.h"
#include "platform/db/SqlStatement.h"
#include "platform/Dialogs.h"
#include "platform/ErrorGuard.h"
#include "platform/Errors.h"
#include "platform/LanguageDispatcher.h"
#include "search/TF_PesquisaGlobal.h"
#include "search/TF_PesquisaGlobal2.h"
#include "search/TF_PesquisaGlobal5.h"
#include "search/TF_PesquisaGlobal5Report.h"
#include "session/ClockCheck.h"
#include "session/DatabaseHelpers.h"
#include "session/DataModuleLibrary.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

namespace {

// Inserts one row into velor.velor_session the way the host leaves data for the module; the tests
// expect DBSync to take only rows whose name starts with *BDE*, to strip every *BDE* marker from
// the name and to keep the rows in the order of `order`.
void handOver(const QString &name, const QVariant &value, int order)
{
    SqlStatement::exec(QSqlDatabase::database(TestDatabase::connectionName()),
                       QStringLiteral("INSERT INTO velor.velor_session (name, c_value, n_value) VALUES (:name, :value, :n)"),
                       {{QStringLiteral("name"), name}, {QStringLiteral("value"), value}, {QStringLiteral("n"), order}});
}

// Counts rows still named with the *BDE* prefix; '*' is no wildcard in LIKE, so only the literal
// prefix followed by anything matches.
int handOverRowsLeft()
{
    return SqlStatement::scalar(QSqlDatabase::database(TestDatabase::connectionName()),
                                QStringLiteral("SELECT COUNT(*) FROM velor.velor_session WHERE name LIKE '*BDE*%'"))
        .toInt();
}

// Lists only the weighing windows parented directly to the module application; gives an empty list
// when no application exists, as after unload.
QList<TF_CarcacaPesagem *> weighingWindows()
{
    ModuleApplication *app = ModuleEntry::application();
    return app ? app->findChildren<TF_CarcacaPesagem *>(Qt::FindDirectChildrenOnly) : QList<TF_CarcacaPesagem *>();
}

} // namespace

// Each test starts from a fresh database and a freshly loaded module with scripted dialogs;
// cleanup fails the test if the error handler recorded anything, then runs LibExit and unload so
// the next test loads again.
class TestModuleEntry : public QObject
{
    Q_OBJECT

private:
    // The host's connection, passed by address to DBSync; LibExit must leave it open.
    QSqlDatabase m_db;
    // Not owned: Dialogs::install owns the object, and the pointer is only kept to read which
    // dialogs were shown.
    ScriptedDialogs *m_dialogs = nullptr;
    // Filled by the handler set in dbSync; must be empty at cleanup.
    QStringList m_errors;

    // DBSync installs the error form's handler; errors are recorded here instead, so that no
    // error form waits for a click.
    void dbSync()
    {
        ModuleEntry::DBSync(&m_db);
        // Must come after DBSync, since DBSync replaces any handler installed before it.
        ErrorGuard::setHandler([this](const std::exception &e) { m_errors.append(QString::fromUtf8(e.what())); });
    }

    // How a modal call went: whether the window showed (modal, captioned), and the messages.
    struct ModalRun
    {
        // Set once, by the timer, for modal runs; for non-modal runs it is read after the call
        // returns.
        bool shown = false;
        // Only filled for modal runs; stays false otherwise.
        bool modal = false;
        QString caption;
    };

    // Calls Ex_F_CarcacaPesagem with the local clock `offsetSecs` away from the server's. The
    // local clock is read from the server right when the window asks, so the difference is
    // exact unless the server's second turned during the call: then the run is repeated.
    ModalRun runWithClockOffset(qint64 offsetSecs, bool modal)
    {
        // Ten attempts; each one that sees the second turn removes its windows and starts over.
        for (int attempt = 0; attempt < 10; ++attempt) {
            const QDateTime before = DataHoraServidor();
            QDateTime seen;
            // The window's clock check calls this; it returns the server time shifted by the
            // offset, so local minus server equals offsetSecs when both reads fall in the same
            // second, which the exact 3 h rows depend on.
            ClockCheck::setLocalClock([&seen, offsetSecs] {
                seen = DataHoraServidor();
                return seen.addSecs(offsetSecs);
            });
            ModalRun run;
            // Closes the modal window once its own loop runs (it may process events while it
            // is being shown, before that loop starts).
            QTimer closer;
            // Polls every 5 ms until the modal loop is running.
            closer.setInterval(5);
            connect(&closer, &QTimer::timeout, this, [&run] {
                // The !run.shown test makes the window's state be recorded and closed only once
                // per attempt.
                if (F_CarcacaPesagem && F_CarcacaPesagem->isVisible() && !run.shown
                    && QApplication::activeModalWidget() == F_CarcacaPesagem) {
                    run.shown = true;
                    run.modal = F_CarcacaPesagem->isModal();
                    run.caption = F_CarcacaPesagem->windowTitle();
                    // Closing ends the modal loop, which lets Ex_F_CarcacaPesagem return.
                    F_CarcacaPesagem->close();
                }
            });
            // A non-modal call returns at once, so no timer is needed.
            if (modal)
                closer.start();
            // Cleared so that only this attempt's dialogs are checked.
            m_dialogs->shown.clear();
            ModuleEntry::Ex_F_CarcacaPesagem(modal);
            closer.stop();
            // A non-modal window stays open after the call, so its state is read directly here.
            if (!modal && F_CarcacaPesagem) {
                run.shown = F_CarcacaPesagem->isVisible();
                run.caption = F_CarcacaPesagem->windowTitle();
            }
            // An empty function puts the clock check back on its normal local clock.
            ClockCheck::setLocalClock({});
            if (seen == before)
                return run;
            // The second turned: start again from a clean state.
            QCoreApplication::processEvents();
            qDeleteAll(weighingWindows());
        }
        // Aborts the whole test run, not just this test.
        qFatal("the server clock kept moving during every attempt");
    }

private Q_SLOTS:
    // Runs before every test: new database, new scripted dialogs, then load.
    void init()
    {
        m_db = TestDatabase::fresh();
        auto dialogs = std::make_unique<ScriptedDialogs>();
        m_dialogs = dialogs.get();
        // Ownership moves to Dialogs; m_dialogs stays usable until cleanup uninstalls it.
        Dialogs::install(std::move(dialogs));
        ModuleEntry::load();
        m_errors.clear();
    }

    // Order matters: restore the clock, check recorded errors, then LibExit before unload, and
    // uninstall the dialogs last.
    void cleanup()
    {
        ClockCheck::setLocalClock({});
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(QLatin1Char('\n'))));
        ModuleEntry::LibExit();
        ModuleEntry::unload();
        QVERIFY(!ModuleEntry::isLoaded());
        Dialogs::install(nullptr);
        m_dialogs = nullptr;
    }

    // load creates exactly these six objects as children of the application; filtering by object
    // name ignores any other children, and comparing the lists checks their order.
    void loadCreatesTheObjectsInOrder()
    {
        const QStringList globals{QStringLiteral("F_PesquisaGlobal"), QStringLiteral("F_PesquisaGlobal2"),
                                  QStringLiteral("F_PesquisaGlobal5"), QStringLiteral("F_PesquisaGlobal5Report"),
                                  QStringLiteral("F_Erro"), QStringLiteral("DataModule_Library")};
        QStringList created;
        for (QObject *child : ModuleEntry::application()->children()) {
            if (globals.contains(child->objectName()))
                created.append(child->objectName());
        }
        QCOMPARE(created, globals);
        QCOMPARE(F_PesquisaGlobal->parent(), ModuleEntry::application());
        QCOMPARE(F_PesquisaGlobal2->parent(), ModuleEntry::application());
        QCOMPARE(F_PesquisaGlobal5->parent(), ModuleEntry::application());
        QCOMPARE(F_PesquisaGlobal5Report->parent(), ModuleEntry::application());
        QCOMPARE(F_Erro->parent(), ModuleEntry::application());
        QCOMPARE(DataModule_Library->parent(), ModuleEntry::application());
        // Nothing is attached until DBSync gives the connection.
        QVERIFY(!DataModule_Library->Database1->isAttached());
        QVERIFY(!ModuleEntry::application()->isVisible());
        // A second load changes nothing.
        TDataModule_Library *dm = DataModule_Library;
        // A second load must reuse the existing objects, so the global keeps the same address.
        ModuleEntry::load();
        QCOMPARE(DataModule_Library, dm);
    }

    // Of the four rows only the three *BDE* ones are taken: "*BDE*DEFAULT*BDE* COMPANY" becomes
    // "DEFAULT COMPANY", the params keep n order 1 to 3, those rows are deleted and only "SOMEONE
    // ELSE" remains.
    void dbSyncAttachesAndTakesTheHandOverRows()
    {
        handOver(QStringLiteral("*BDE*USER NAME"), QStringLiteral("ANA"), 1);
        handOver(QStringLiteral("*BDE*DEFAULT*BDE* COMPANY"), QStringLiteral("7"), 2);
        handOver(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("1"), 3);
        handOver(QStringLiteral("SOMEONE ELSE"), QStringLiteral("x"), 4);
        ModuleEntry::DBSync(&m_db);
        DatabaseComponent *db = DataModule_Library->Database1;
        QVERIFY(db->isAttached());
        QCOMPARE(db->connection().connectionName(), m_db.connectionName());
        QCOMPARE(db->params, (QStringList{QStringLiteral("USER NAME=ANA"), QStringLiteral("DEFAULT COMPANY=7"),
                                          QStringLiteral("LANGUAGE=1")}));
        QCOMPARE(db->param(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("7"));
        QCOMPARE(handOverRowsLeft(), 0);
        QCOMPARE(SqlStatement::scalar(m_db, QStringLiteral("SELECT COUNT(*) FROM velor.velor_session")).toInt(), 1);
        QVERIFY(ErrorGuard::hasHandler());
    }

    // A null value means no row is inserted. 1, 2 and 3 pick Portuguese, Spanish and English; " 3
    // " is trimmed to 3; a non-number, an empty string, 4 and a missing row all fall back to 1,
    // and the clock warning follows the language.
    void dbSyncLanguage_data()
    {
        QTest::addColumn<QString>("value"); // null: no row
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("warning");
        const QString pt = QStringLiteral("Data/hora do servidor é muito diferente do computador local.");
        const QString es = QStringLiteral("La fecha/hora del servidor es muy diferente de la del equipo local.");
        const QString en = QStringLiteral("The server date/time is very different from the local computer.");
        QTest::newRow("English") << "3" << 3 << en;
        QTest::newRow("Spanish") << "2" << 2 << es;
        QTest::newRow("Portuguese") << "1" << 1 << pt;
        QTest::newRow("blanks around") << " 3 " << 3 << en;
        QTest::newRow("not a number") << "inglês" << 1 << pt;
        QTest::newRow("empty") << "" << 1 << pt;
        QTest::newRow("out of range") << "4" << 1 << pt;
        QTest::newRow("no row") << QString() << 1 << pt;
    }

    void dbSyncLanguage()
    {
        QFETCH(QString, value);
        QFETCH(int, language);
        QFETCH(QString, warning);
        // Start from another language so that falling back is seen.
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(2);
        if (!value.isNull())
            handOver(QStringLiteral("*BDE*LANGUAGE"), value, 1);
        dbSync();
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->activeLanguage(), language);
        QCOMPARE(ClockCheck::warningText(), warning);
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1);
    }

    // The first DBSync consumes the row, so the second finds none: params become empty and the
    // language falls back to 1 instead of keeping 3.
    void dbSyncAgainFindsNoRows()
    {
        handOver(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 1);
        dbSync();
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->activeLanguage(), 3);
        dbSync();
        QVERIFY(DataModule_Library->Database1->params.isEmpty());
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->activeLanguage(), 1);
    }

    void dbSyncClosesTheDataSetsOnTheDatabase()
    {
        dbSync();
        // Parented to the application only so it has an owner; it is deleted by hand below.
        auto *query = new Query(TDataModule_Library::database(), ModuleEntry::application());
        query->setSql(QStringLiteral("SELECT 1 AS X FROM DUAL"));
        query->open();
        QVERIFY(query->isActive());
        // A second DBSync must close data sets already open on the database.
        dbSync();
        QVERIFY(!query->isActive());
        delete query;
    }

    // The row names company 7 but company 3 was set before; EmpresaAtual staying 3 shows DBSync
    // does not run the statement that would apply the hand-over company.
    void dbSyncRunsNoSessionStatement()
    {
        handOver(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("7"), 1);
        DataModule_Library->Database1->attach(m_db);
        DataModule_Library->SetEmpresa(3);
        dbSync();
        QCOMPARE(EmpresaAtual().toInt(), 3);
    }

    // Both a null pointer and a default-constructed, never-opened connection throw Error and leave
    // the database unattached.
    void dbSyncWithoutAConnection()
    {
        QSqlDatabase closed;
        QVERIFY_THROWS_EXCEPTION(Error, ModuleEntry::DBSync(nullptr));
        QVERIFY_THROWS_EXCEPTION(Error, ModuleEntry::DBSync(&closed));
        QVERIFY(!DataModule_Library->Database1->isAttached());
    }

    // The limit is inclusive: exactly 3 h in either direction opens, one second more refuses. 24 *
    // threeHours is 72 hours.
    void modalClock_data()
    {
        QTest::addColumn<qint64>("localMinusServer");
        QTest::addColumn<bool>("opens");
        const qint64 threeHours = 3 * 60 * 60;
        QTest::newRow("same time") << qint64(0) << true;
        QTest::newRow("local exactly 3 h ahead") << threeHours << true;
        QTest::newRow("local exactly 3 h behind") << -threeHours << true;
        QTest::newRow("local 3 h 1 s ahead") << threeHours + 1 << false;
        QTest::newRow("local 3 h 1 s behind") << -threeHours - 1 << false;
        QTest::newRow("a day apart") << 24 * threeHours << false;
    }

    // No language row is handed over, so the refusal warning is in Portuguese.
    void modalClock()
    {
        QFETCH(qint64, localMinusServer);
        QFETCH(bool, opens);
        dbSync();
        const ModalRun run = runWithClockOffset(localMinusServer, true);
        QCOMPARE(run.shown, opens);
        if (opens) {
            QVERIFY(run.modal);
            QCOMPARE(run.caption, QStringLiteral("Carcaça Pesagem"));
            QVERIFY(m_dialogs->shown.isEmpty());
        } else {
            QCOMPARE(m_dialogs->texts(),
                     QStringList{QStringLiteral("Data/hora do servidor é muito diferente do computador local.")});
            QCOMPARE(m_dialogs->shown.first().kind, Dialogs::Kind::Warning);
        }
        // Spent either way.
        QVERIFY(F_CarcacaPesagem.isNull());
        QVERIFY(weighingWindows().isEmpty());
    }

    // 3 h 1 s would refuse a modal call, yet the window opens, so the non-modal path does not
    // apply the clock limit.
    void nonModalSkipsTheClock()
    {
        dbSync();
        const ModalRun run = runWithClockOffset(3 * 60 * 60 + 1, false);
        QVERIFY(run.shown);
        QCOMPARE(run.caption, QStringLiteral("Carcaça Pesagem"));
        QVERIFY(m_dialogs->shown.isEmpty());
        QVERIFY(!F_CarcacaPesagem.isNull());
        QVERIFY(F_CarcacaPesagem->isWindow());
        QCOMPARE(F_CarcacaPesagem->parent(), ModuleEntry::application());
        QVERIFY(QApplication::topLevelWidgets().contains(F_CarcacaPesagem.data()));
        // Closing only hides it.
        QPointer<TF_CarcacaPesagem> window = F_CarcacaPesagem;
        window->close();
        QCoreApplication::processEvents();
        QVERIFY(!window.isNull());
        QVERIFY(!window->isVisible());
    }

    // Each non-modal call builds a new window; the global points to the latest, and both stay
    // children of the application.
    void twoNonModalCalls()
    {
        dbSync();
        ModuleEntry::Ex_F_CarcacaPesagem(false);
        QPointer<TF_CarcacaPesagem> first = F_CarcacaPesagem;
        ModuleEntry::Ex_F_CarcacaPesagem(false);
        QPointer<TF_CarcacaPesagem> second = F_CarcacaPesagem;
        QVERIFY(first && second);
        QVERIFY(first != second);
        QCOMPARE(weighingWindows().size(), 2);
        QVERIFY(first->isVisible() && second->isVisible());
    }

    // Without DBSync the call throws, and the half-made window must already be deleted with its
    // global cleared.
    void windowFailingToShowIsReleased()
    {
        // No database attached: the server clock cannot be read.
        QVERIFY_THROWS_EXCEPTION(Error, ModuleEntry::Ex_F_CarcacaPesagem(false));
        QVERIFY(F_CarcacaPesagem.isNull());
        QVERIFY(weighingWindows().isEmpty());
    }

    void libExitDestroysInOrder()
    {
        dbSync();
        ModuleEntry::Ex_F_CarcacaPesagem(false);
        QPointer<TF_CarcacaPesagem> window = F_CarcacaPesagem;

        // Each object goes after its global was cleared, in this order.
        QStringList destroyed;
        bool clearedFirst = true;
        // The global is read through a lambda when the object is destroyed, so it sees the value
        // at that moment; the name is captured now.
        auto watch = [&](QObject *object, auto global) {
            connect(object, &QObject::destroyed, this, [&destroyed, &clearedFirst, global, name = object->objectName()] {
                destroyed.append(name);
                clearedFirst = clearedFirst && global() == nullptr;
            });
        };
        // F_PesquisaGlobal5Report is not watched, so its place in the order is not checked.
        watch(F_PesquisaGlobal, [] { return static_cast<QObject *>(F_PesquisaGlobal); });
        watch(F_PesquisaGlobal2, [] { return static_cast<QObject *>(F_PesquisaGlobal2); });
        watch(F_PesquisaGlobal5, [] { return static_cast<QObject *>(F_PesquisaGlobal5); });
        watch(F_Erro, [] { return static_cast<QObject *>(F_Erro); });
        watch(DataModule_Library, [] { return static_cast<QObject *>(DataModule_Library); });

        ModuleEntry::LibExit();
        QCOMPARE(destroyed, (QStringList{QStringLiteral("F_PesquisaGlobal"), QStringLiteral("F_PesquisaGlobal2"),
                                         QStringLiteral("F_PesquisaGlobal5"), QStringLiteral("F_Erro"),
                                         QStringLiteral("DataModule_Library")}));
        QVERIFY(clearedFirst);
        QVERIFY(!ErrorGuard::hasHandler());
        // The host's connection stays open.
        QVERIFY(m_db.isOpen());
        // The window belongs to the module application object and goes with it.
        QVERIFY(!window.isNull());
        // unload deletes the application, and with it the non-modal window it still owns.
        ModuleEntry::unload();
        QVERIFY(window.isNull());
        QVERIFY(!ModuleEntry::isLoaded());
    }
};

QTEST_MAIN(TestModuleEntry)
#include "tst_module_entry.moc"
