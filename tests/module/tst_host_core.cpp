// velor-host's pieces: options, hand-over rows, the session company, the last-window rule and the
// screenshot.
#include "TestDatabase.h"

#include "erp/ErpDatabase.h"

#include "ArgumentScan.h"
#include "HandOver.h"
#include "HostDatabase.h"
#include "HostOptions.h"
#include "LastWindowWatcher.h"
#include "WindowCapture.h"

#include "session/DataModuleLibrary.h"
#include "session/DatabaseHelpers.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

class TestHostCore : public QObject
{
    Q_OBJECT

private:
    QSqlDatabase m_db;

    QVariant scalar(const QString &sql) { return SqlStatement::scalar(m_db, sql); }

private Q_SLOTS:
    void init() { m_db = TestDatabase::fresh(); }

    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error"); // a part of the message; empty: accepted
        QTest::addColumn<QString>("database");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("company");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<QString>("screenshot");
        QTest::newRow("defaults") << QStringList() << QString() << QString() << 1 << 1 << QString() << true << QString();
        QTest::newRow("everything")
            << QStringList{"--database", "postgresql://ana@db:5433/erp", "--language", "3", "--company", "7",
                           "--user", "ana", "--non-modal", "--screenshot", "shot.png"}
            << QString() << "postgresql://ana@db:5433/erp" << 3 << 7 << "ana" << false << "shot.png";
        QTest::newRow("modal said") << QStringList{"--modal"} << QString() << QString() << 1 << 1 << QString() << true
                                    << QString();
        QTest::newRow("folder") << QStringList{"--database", "/tmp/erp"} << QString() << "/tmp/erp" << 1 << 1
                                << QString() << true << QString();
        QTest::newRow("language 0") << QStringList{"--language", "0"} << "--language" << QString() << 0 << 0
                                    << QString() << true << QString();
        QTest::newRow("language 4") << QStringList{"--language", "4"} << "--language" << QString() << 0 << 0
                                    << QString() << true << QString();
        QTest::newRow("language text") << QStringList{"--language", "en"} << "--language" << QString() << 0 << 0
                                       << QString() << true << QString();
        QTest::newRow("company text") << QStringList{"--company", "1; DROP"} << "--company" << QString() << 0 << 0
                                      << QString() << true << QString();
        QTest::newRow("company 0") << QStringList{"--company", "0"} << "--company" << QString() << 0 << 0 << QString()
                                   << true << QString();
        QTest::newRow("both modes") << QStringList{"--modal", "--non-modal"} << "--non-modal" << QString() << 0 << 0
                                    << QString() << true << QString();
        QTest::newRow("empty user") << QStringList{"--user", " "} << "--user" << QString() << 0 << 0 << QString()
                                    << true << QString();
        QTest::newRow("empty database") << QStringList{"--database", " "} << "--database" << QString() << 0 << 0
                                        << QString() << true << QString();
        QTest::newRow("unknown option") << QStringList{"--colour"} << "colour" << QString() << 0 << 0 << QString()
                                        << true << QString();
        QTest::newRow("stray argument") << QStringList{"extra"} << "extra" << QString() << 0 << 0 << QString() << true
                                        << QString();
    }

    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        arguments.prepend(QStringLiteral("velor-host"));
        HostOptions options;
        QString message;
        const bool ok = HostOptions::parse(arguments, options, message);
        QCOMPARE(ok, error.isEmpty());
        if (!ok) {
            QVERIFY2(message.contains(error), qPrintable(message));
            return;
        }
        QTEST(options.database, "database");
        QTEST(options.language, "language");
        QTEST(options.company, "company");
        QTEST(options.user, "user");
        QTEST(options.modal, "modal");
        QTEST(options.screenshot, "screenshot");
    }

    void optionsHelp()
    {
        HostOptions options;
        QString message;
        QString help;
        QVERIFY(HostOptions::parse({QStringLiteral("velor-host"), QStringLiteral("--help")}, options, message, &help));
        QVERIFY(help.contains(QLatin1String("--screenshot")));
    }

    // The help wraps descriptions at blanks: no word is cut, no line runs past 79 columns
    // unless it holds one word longer than the room.
    void helpWrapsAtBlanks()
    {
        QCommandLineParser parser;
        const QString url = QStringLiteral("postgresql://usuario[:clave]@servidor[:puerto]/basededatos,");
        const QString words = QStringLiteral("o la carpeta de una base de datos SQLite del ERP, "
                                             "con todas sus tablas y el archivo de cada esquema.");
        parser.addOption(QCommandLineOption(QStringLiteral("database"), url + QLatin1Char(' ') + words,
                                            QStringLiteral("url-o-carpeta")));
        parser.addOption(QCommandLineOption(QStringLiteral("a-much-longer-option-name"),
                                            QStringLiteral("Una descripción corta.")));
        const QString help = ArgumentScan::helpText(parser, {QStringLiteral("/usr/bin/velor-host")});
        QString joined;
        for (const QString &line : help.split(QLatin1Char('\n'))) {
            const QString text = line.trimmed();
            QVERIFY2(line.size() <= 79 || !text.section(QLatin1String("  "), -1).trimmed().contains(QLatin1Char(' ')),
                     qPrintable(line));
            joined += QLatin1Char(' ') + text;
        }
        for (const QString &word : (url + QLatin1Char(' ') + words).split(QLatin1Char(' ')))
            QVERIFY2(joined.contains(QLatin1Char(' ') + word), qPrintable(word + QStringLiteral(" in\n") + help));
        QVERIFY(help.contains(QStringLiteral("Una descripción corta.")));
    }

    void postgresUrls_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<bool>("postgres");
        QTest::newRow("postgresql") << "postgresql://u@h/d" << true;
        QTest::newRow("postgres") << "postgres://u@h/d" << true;
        QTest::newRow("upper case scheme") << "PostgreSQL://u@h/d" << true;
        QTest::newRow("folder") << "/home/ana/erp" << false;
        QTest::newRow("default") << QString() << false;
    }

    void postgresUrls()
    {
        QFETCH(QString, database);
        HostOptions options;
        options.database = database;
        QTEST(options.isPostgres(), "postgres");
    }

    void handOverRows()
    {
        TestDatabase::exec(QStringLiteral("INSERT INTO velor.velor_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '2', 9)"));
        TestDatabase::exec(QStringLiteral("INSERT INTO velor.velor_session (name, c_value, n_value) VALUES ('OTHER', 'x', 1)"));
        HostOptions options;
        options.language = 3;
        options.company = 2;
        const QList<HandOver::Parameter> parameters = HandOver::parameters(options, m_db);
        QStringList keys;
        for (const HandOver::Parameter &p : parameters)
            keys << p.key + QLatin1Char('=') + p.value;
        const QString user = SqlStatement::scalar(m_db, QStringLiteral("SELECT %1 FROM DUAL").arg(SqlDialect::of(m_db).databaseUser())).toString();
        QCOMPARE(keys, (QStringList{QStringLiteral("LANGUAGE=3"), QStringLiteral("DEFAULT COMPANY=2"),
                                    QStringLiteral("USER NAME=") + user}));

        HandOver::write(m_db, parameters);
        // The row left behind is gone, other rows stay, the new ones are in order.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM velor.velor_session WHERE name = 'OTHER'")).toInt(), 1);
        QSqlQuery q = SqlStatement::exec(m_db, QStringLiteral("SELECT name, c_value FROM velor.velor_session "
                                                              "WHERE name LIKE '*BDE*%' ORDER BY n_value"));
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
        QCOMPARE(rows, (QStringList{QStringLiteral("*BDE*LANGUAGE|3"), QStringLiteral("*BDE*DEFAULT COMPANY|2"),
                                    QStringLiteral("*BDE*USER NAME|") + user}));

        // What the module reads from them.
        TDataModule_Library dm;
        DataModule_Library = &dm;
        dm.Database1->attach(m_db);
        QCOMPARE(ParametrosSessaoBanco(), QStringLiteral("LANGUAGE=3\nDEFAULT COMPANY=2\nUSER NAME=") + user);
        DataModule_Library = nullptr;
    }

    void handOverValuesAreData()
    {
        const QString nasty = QStringLiteral("x'); DELETE FROM velor.velor_session; --");
        HandOver::write(m_db, {{QStringLiteral("USER NAME"), nasty}, {QStringLiteral("NOTE"), QStringLiteral("ação")}});
        QCOMPARE(scalar(QStringLiteral("SELECT c_value FROM velor.velor_session WHERE name = '*BDE*USER NAME'")).toString(), nasty);
        QCOMPARE(scalar(QStringLiteral("SELECT c_value FROM velor.velor_session WHERE name = '*BDE*NOTE'")).toString(),
                 QStringLiteral("ação"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM velor.velor_session")).toInt(), 2);
    }

    // Hand-over rows of another database session: a live station's, one that ended, and one left
    // by an earlier session whose pid this one reuses. None is seen here; only the live one lasts.
    void handOverRowsBelongToTheirSession_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<int>("remaining");
        QTest::newRow("live station") << QStringLiteral("live") << 3;
        QTest::newRow("station that ended") << QStringLiteral("ended") << 0;
        QTest::newRow("earlier session, same pid") << QStringLiteral("reused pid") << 0;
    }

    void handOverRowsBelongToTheirSession()
    {
        QFETCH(QString, other);
        QFETCH(int, remaining);
        if (!TestDatabase::isPostgres())
            QSKIP("every SQLite station has a database folder of its own");
        const QString foreignRows = QStringLiteral(
            "SELECT COUNT(*) FROM velor.velor_session_row "
            "WHERE NOT (backend_pid = pg_backend_pid() AND backend_start = velor.session_backend_start())");
        SqlStatement::exec(m_db, QStringLiteral("DELETE FROM velor.velor_session_row"));
        HostOptions mine;
        mine.language = 2;
        HostOptions theirs;
        theirs.language = 3;

        const QString name = QStringLiteral("host_station_b");
        {
            QSqlDatabase station = QSqlDatabase::cloneDatabase(m_db, name);
            QVERIFY(station.open());
            if (other == QLatin1String("reused pid")) {
                // Written as the earlier session would have, past the clean-up a write triggers.
                SqlStatement::exec(m_db, QStringLiteral("SET session_replication_role = replica"));
                const auto restore = qScopeGuard(
                    [this] { SqlStatement::exec(m_db, QStringLiteral("SET session_replication_role = DEFAULT")); });
                SqlStatement::exec(m_db, QStringLiteral("INSERT INTO velor.velor_session_row (backend_start, name, c_value, n_value) "
                                                        "VALUES (velor.session_backend_start() - interval '1 day', "
                                                        "'*BDE*LANGUAGE', '3', 1)"));
            } else {
                HandOver::write(station, HandOver::parameters(theirs, station));
            }
            if (other == QLatin1String("ended")) {
                const int pid = SqlStatement::scalar(station, QStringLiteral("SELECT pg_backend_pid()")).toInt();
                station.close();
                const auto running = [this, pid] {
                    return scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1").arg(pid)).toInt()
                           > 0;
                };
                QDeadlineTimer deadline(10000);
                while (!deadline.hasExpired() && running())
                    QThread::msleep(20);
                QVERIFY2(!running(), "the other station's session did not end");
            }
            QVERIFY(scalar(foreignRows).toInt() > 0);
            QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM velor.velor_session")).toInt(), 0);

            // This station's host writes its rows, its module reads and consumes them.
            HandOver::write(m_db, HandOver::parameters(mine, m_db));
            QCOMPARE(scalar(QStringLiteral("SELECT c_value FROM velor.velor_session WHERE name = '*BDE*LANGUAGE'")).toString(),
                     QStringLiteral("2"));
            SqlStatement::exec(m_db, QStringLiteral("DELETE FROM velor.velor_session WHERE name LIKE '*BDE*%'"));
            QCOMPARE(scalar(foreignRows).toInt(), remaining);
            if (other == QLatin1String("live"))
                QCOMPARE(SqlStatement::scalar(station, QStringLiteral("SELECT c_value FROM velor.velor_session "
                                                                      "WHERE name = '*BDE*LANGUAGE'"))
                             .toString(),
                         QStringLiteral("3"));
        }
        QSqlDatabase::removeDatabase(name);
    }

    // Demo creation is all or nothing: whatever fails, the folder stays as it was and no
    // half-built database is left beside it.
    void demoCreationIsAllOrNothing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("left"); // the folder's files afterwards; empty: no folder
        QTest::newRow("none") << QString() << QStringList{QStringLiteral("main.db"), QStringLiteral("velor.db")};
        QTest::newRow("filling fails") << QStringLiteral("fill") << QStringList();
        QTest::newRow("folder taken meanwhile") << QStringLiteral("taken") << QStringList{QStringLiteral("other.txt")};
    }

    void demoCreationIsAllOrNothing()
    {
        QFETCH(QString, failure);
        QFETCH(QStringList, left);
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("demo"));
        const HostDatabase::Filler fill = [&](const QSqlDatabase &db) {
            erp::createSchema(db);
            if (failure == QLatin1String("fill"))
                throw std::runtime_error("disk full");
            if (failure == QLatin1String("taken")) {
                QVERIFY(QDir().mkpath(folder));
                QFile other(QDir(folder).filePath(QStringLiteral("other.txt")));
                QVERIFY(other.open(QIODevice::WriteOnly));
            }
        };
        QString error;
        try {
            HostDatabase::createSqliteDemo(folder, QStringLiteral("OPERADOR"), fill);
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
        QCOMPARE(error.isEmpty(), failure.isEmpty());
        QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 left.isEmpty() ? QStringList() : QStringList{QStringLiteral("demo")});
        const QStringList files = QDir(folder).entryList(QDir::Files);
        for (const QString &file : left)
            QVERIFY2(files.contains(file), qPrintable(files.join(QLatin1Char(' '))));
        if (failure == QLatin1String("taken"))
            QCOMPARE(files, left);
    }

    // A host killed while building the demo leaves its building folder; the next creation
    // removes it, and leaves alone one whose process still runs and anything else.
    void abandonedBuildsAreRemoved()
    {
        QTemporaryDir parent;
        QProcess ended;
        ended.start(QStringLiteral("true"));
        QVERIFY(ended.waitForStarted());
        const qint64 deadPid = ended.processId();
        QVERIFY(ended.waitForFinished());
        const QString abandoned = QStringLiteral("demo.creating-%1-Ab12Cd").arg(deadPid);
        const QString running = QStringLiteral("demo.creating-%1-Ef34Gh").arg(QCoreApplication::applicationPid());
        const QString unrelated = QStringLiteral("other.creating-%1-Ij56Kl").arg(deadPid);
        for (const QString &name : {abandoned, running, unrelated}) {
            QVERIFY(QDir(parent.path()).mkdir(name));
            QFile file(parent.filePath(name + QStringLiteral("/main.db")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        HostDatabase::createSqliteDemo(parent.filePath(QStringLiteral("demo/")), QStringLiteral("OPERADOR"),
                                       [](const QSqlDatabase &db) { erp::createSchema(db); });
        QStringList left = QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        left.sort();
        QStringList expected{QStringLiteral("demo"), running, unrelated};
        expected.sort();
        QCOMPARE(left, expected);
    }

    void sessionCompany()
    {
        const QString getEmpresa = QStringLiteral("SELECT %1 FROM DUAL")
                                       .arg(SqlDialect::of(m_db).functionCall(QStringLiteral("VELOR.PKG_VELOR.GET_EMPRESA")));
        HandOver::setCompany(m_db, 5);
        QCOMPARE(scalar(getEmpresa).toInt(), 5);
        HandOver::setCompany(m_db, 1);
        QCOMPARE(scalar(getEmpresa).toInt(), 1);
    }

    void lastWindowEndsTheLoop()
    {
        QWidget first;
        QWidget second;
        first.show();
        second.show();
        bool timedOut = false;
        QTimer::singleShot(0, &first, [&first] { first.close(); });
        QTimer::singleShot(50, &second, [&second, &first] {
            // Closing the first alone must not have ended the loop.
            QVERIFY(!first.isVisible());
            second.close();
        });
        QTimer::singleShot(5000, this, [&timedOut] {
            timedOut = true;
            QCoreApplication::quit();
        });
        LastWindowWatcher watcher;
        QCOMPARE(qApp->exec(), 0);
        QVERIFY(!timedOut);
        QVERIFY(!LastWindowWatcher::anyWindowVisible());
    }

    void captureWritesTheWindowWithItsCaption()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("shot.png"));
        QWidget window;
        window.setObjectName(QStringLiteral("F_CarcacaPesagem"));
        window.setWindowTitle(QStringLiteral("Carcaça Pesagem"));
        window.resize(320, 200);
        QWidget other;
        other.setObjectName(QStringLiteral("Other"));
        other.show();
        WindowCapture capture(file);
        QSignalSpy done(&capture, &WindowCapture::done);
        capture.start(5000);
        QTimer::singleShot(150, &window, [&window] { window.show(); });
        QVERIFY(done.wait(5000));
        QVERIFY2(capture.succeeded(), qPrintable(capture.error()));
        QImage image(file);
        QCOMPARE(image.width(), 320);
        QVERIFY(image.height() > 200);
        QVERIFY(!window.isVisible());
        QVERIFY(other.isVisible());
    }

    void captureGivesUpWithoutTheWindow()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("shot.png"));
        WindowCapture capture(file);
        QSignalSpy done(&capture, &WindowCapture::done);
        capture.start(200);
        QVERIFY(done.wait(5000));
        QVERIFY(!capture.succeeded());
        QVERIFY(!capture.error().isEmpty());
        QVERIFY(!QFile::exists(file));
    }
};

QTEST_MAIN(TestHostCore)
#include "tst_host_core.moc"
