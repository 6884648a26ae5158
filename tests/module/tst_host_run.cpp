// velor-host run as a program: the demo database, the hand-over rows, the screenshot and the
// messages for a database it cannot open. On PostgreSQL it works on a scratch database of its own.
#include "TestDatabase.h"

#include "erp/ErpDatabase.h"

#include <QImage>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString errors;
    QString output;
};

QStringList contents(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// `display` false: as in a terminal without one (ssh), where a GUI application cannot start.
Run runHost(const QStringList &arguments, const QString &dataHome, bool display = true)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), display ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
    if (!display) {
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VELOR_HOST), arguments);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QStringLiteral("velor-host did not finish"), QString()};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError()),
            QString::fromUtf8(p.readAllStandardOutput())};
}

} // namespace

class TestHostRun : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_database; // --database of the runs
    QString m_scratch;  // PostgreSQL: the scratch database's name

    QUrl adminUrl() const { return QUrl(qEnvironmentVariable("VELOR_TEST_PG")); }

    void admin(const QString &sql)
    {
        const QString name = QStringLiteral("host_run_admin");
        {
            QSqlDatabase db = erp::openPostgres(name, adminUrl());
            QSqlQuery q(db);
            QVERIFY2(q.exec(sql), qPrintable(sql));
        }
        QSqlDatabase::removeDatabase(name);
    }

    // Counts rows of the database the runs used.
    int count(const QString &sql)
    {
        const QString name = QStringLiteral("host_run_check");
        int n = -1;
        {
            QSqlDatabase db;
            if (TestDatabase::isPostgres()) {
                QUrl url = adminUrl();
                url.setPath(QLatin1Char('/') + m_scratch);
                db = erp::openPostgres(name, url);
            } else {
                db = erp::openSqlite(name, m_database);
            }
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                n = q.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(name);
        return n;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (TestDatabase::isPostgres()) {
            m_scratch = QStringLiteral("velor_host_run_%1").arg(QCoreApplication::applicationPid());
            admin(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_scratch));
            admin(QStringLiteral("CREATE DATABASE %1").arg(m_scratch));
            QUrl url = adminUrl();
            url.setPath(QLatin1Char('/') + m_scratch);
            m_database = url.toString();
        } else {
            m_database = m_dir.filePath(QStringLiteral("erp"));
        }
    }

    void cleanupTestCase()
    {
        if (TestDatabase::isPostgres())
            admin(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_scratch));
    }

    void firstRunCreatesTheDemoDatabase()
    {
        QStringList arguments{QStringLiteral("--database"), m_database, QStringLiteral("--non-modal"),
                              QStringLiteral("--screenshot"), m_dir.filePath(QStringLiteral("first.png"))};
        // Without --create-demo a database that is not there yet is refused, untouched.
        const Run refused = runHost(arguments, m_dir.path());
        QCOMPARE(refused.exitCode, 3);
        QVERIFY2(refused.errors.contains(QLatin1String("--create-demo")), qPrintable(refused.errors));
        if (!TestDatabase::isPostgres())
            QVERIFY(!QFileInfo::exists(m_database));
        arguments << QStringLiteral("--create-demo");
        const Run run = runHost(arguments, m_dir.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM velor_fis.empresa")) > 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM velor.velor_session WHERE name LIKE '*BDE*%'")), 0);
        const QImage shot(m_dir.filePath(QStringLiteral("first.png")));
        QVERIFY(!shot.isNull());
        QVERIFY(shot.width() > 200 && shot.height() > 100);
    }

    void runs_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("non-modal, English, company 2")
            << QStringList{QStringLiteral("--non-modal"), QStringLiteral("--language"), QStringLiteral("3"),
                           QStringLiteral("--company"), QStringLiteral("2")};
        QTest::newRow("modal") << QStringList{QStringLiteral("--modal")};
        QTest::newRow("modal, Spanish, other user")
            << QStringList{QStringLiteral("--modal"), QStringLiteral("--language"), QStringLiteral("2"),
                           QStringLiteral("--user"), QStringLiteral("ana")};
    }

    void runs()
    {
        QFETCH(QStringList, options);
        if (TestDatabase::isPostgres() && options.contains(QStringLiteral("--user")))
            QSKIP("on PostgreSQL --user is the login; the scratch cluster knows only its own");
        const QString shot = m_dir.filePath(QStringLiteral("run.png"));
        QFile::remove(shot);
        const Run run = runHost(QStringList{QStringLiteral("--database"), m_database, QStringLiteral("--screenshot"), shot}
                                    + options,
                                m_dir.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QVERIFY(!QImage(shot).isNull());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM velor.velor_session WHERE name LIKE '*BDE*%'")), 0);
    }

    void defaultDatabaseInTheDataFolder()
    {
        if (TestDatabase::isPostgres())
            QSKIP("the embedded database is SQLite");
        QTemporaryDir home;
        const QString shot = home.filePath(QStringLiteral("shot.png"));
        const Run run = runHost({QStringLiteral("--non-modal"), QStringLiteral("--screenshot"), shot}, home.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QVERIFY(QFile::exists(home.filePath(QStringLiteral("Velor/velor-host/demo/main.db"))));
        QCOMPARE(contents(home.filePath(QStringLiteral("Velor/velor-host"))), QStringList{QStringLiteral("demo")});
        QVERIFY(!QImage(shot).isNull());
    }

    // What velor-host refuses: exit code and message, and nothing written where it was pointed.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("folder"); // prepared as --database: "", "empty", "unrelated", "zero-length schema"
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString db = QStringLiteral("--database");
        QTest::newRow("server refuses") << QStringList{db, QStringLiteral("postgresql://nobody@127.0.0.1:1/erp")}
                                        << QString() << true << 3 << QStringLiteral("não foi possível abrir o banco de dados");
        QTest::newRow("folder is a file") << QStringList{db, QStringLiteral(VELOR_HOST)} << QString() << true << 3
                                          << QStringLiteral("é um arquivo");
        QTest::newRow("folder that is not there") << QStringList{db, QStringLiteral("/proc/velor-erp")} << QString()
                                                  << true << 3 << QStringLiteral("não há banco de dados do ERP em /proc/velor-erp");
        QTest::newRow("folder that is not there, in Spanish")
            << QStringList{db, QStringLiteral("/proc/velor-erp"), QStringLiteral("--language"), QStringLiteral("2")}
            << QString() << true << 3 << QStringLiteral("no fue posible abrir la base de datos: no hay base de datos del ERP");
        QTest::newRow("folder cannot be made")
            << QStringList{db, QStringLiteral("/proc/velor-erp"), QStringLiteral("--create-demo")} << QString() << true
            << 3 << QStringLiteral("não foi possível criar");
        QTest::newRow("other engine's URL") << QStringList{db, QStringLiteral("mysql://root@localhost/erp")} << QString()
                                            << true << 3 << QStringLiteral("URL de banco de dados não suportada mysql://");
        QTest::newRow("misspelt scheme") << QStringList{db, QStringLiteral("postgresq://postgres@127.0.0.1/erp")}
                                         << QString() << true << 3 << QStringLiteral("URL de banco de dados não suportada");
        QTest::newRow("URL option naming the database")
            << QStringList{db, QStringLiteral("postgresql://postgres@127.0.0.1:1/erp?dbname=postgres")} << QString()
            << true << 3 << QStringLiteral("opção de URL PostgreSQL não suportada: dbname");
        QTest::newRow("empty folder") << QStringList() << QStringLiteral("empty") << true << 3
                                      << QStringLiteral("--create-demo");
        QTest::newRow("unrelated folder") << QStringList() << QStringLiteral("unrelated") << true << 3
                                          << QStringLiteral("não há banco de dados do ERP");
        QTest::newRow("unrelated folder, create") << QStringList{QStringLiteral("--create-demo")}
                                                  << QStringLiteral("unrelated") << true << 3
                                                  << QStringLiteral("não está vazia");
        QTest::newRow("junk main file") << QStringList() << QStringLiteral("junk main file") << true << 3
                                        << QStringLiteral("não foi possível abrir o banco de dados");
        QTest::newRow("zero-length schema file") << QStringList() << QStringLiteral("zero-length schema") << true << 3
                                                 << QStringLiteral("velor_ven.db está vazio");
        QTest::newRow("empty --database") << QStringList{db, QString()} << QString() << true << 2
                                          << QStringLiteral("--database");
        QTest::newRow("bad option") << QStringList{QStringLiteral("--language"), QStringLiteral("9")} << QString()
                                    << true << 2 << QStringLiteral("--language");
        QTest::newRow("folder that is not there, no display")
            << QStringList{db, QStringLiteral("/proc/velor-erp")} << QString() << false << 3
            << QStringLiteral("não há banco de dados do ERP em /proc/velor-erp");
        QTest::newRow("bad company, English, no display")
            << QStringList{QStringLiteral("--company"), QStringLiteral("0"), QStringLiteral("--language=3")} << QString()
            << false << 2 << QStringLiteral("--company must be a positive whole number.");
        QTest::newRow("bad option, no display") << QStringList{QStringLiteral("--colour")} << QString() << false << 2
                                                << QStringLiteral("colour");
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, folder);
        QFETCH(bool, display);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir dir;
        if (!folder.isEmpty()) {
            if (folder == QLatin1String("zero-length schema")) {
                const QString name = QStringLiteral("host_run_zero");
                {
                    QSqlDatabase made = erp::openSqlite(name, dir.path());
                    erp::createSchema(made);
                }
                QSqlDatabase::removeDatabase(name);
                QFile::resize(dir.filePath(QStringLiteral("velor_ven.db")), 0);
            } else if (folder != QLatin1String("empty")) {
                const QString file = folder == QLatin1String("unrelated") ? QStringLiteral("notes.txt") : QStringLiteral("main.db");
                QFile junk(dir.filePath(file));
                QVERIFY(junk.open(QIODevice::WriteOnly));
                junk.write("this is not a database");
            }
            arguments << QStringLiteral("--database") << dir.path();
        }
        const QStringList before = contents(dir.path());

        const Run run = runHost(arguments, m_dir.path(), display);

        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.errors.contains(QLatin1String("velor-host: ")) && run.errors.contains(message), qPrintable(run.errors));
        QCOMPARE(contents(dir.path()), before);
        if (folder == QLatin1String("zero-length schema"))
            QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("velor_ven.db"))).size(), 0);
    }

    // An ERP database, but no display: the database is opened and left, and the message names
    // what is missing instead of Qt ending the process.
    void noDisplayForTheWindow()
    {
        const Run run = runHost({QStringLiteral("--database"), m_database, QStringLiteral("--create-demo")},
                                m_dir.path(), false);
        QCOMPARE(run.exitCode, 7);
        QVERIFY2(run.errors.contains(QLatin1String("velor-host: ")) && run.errors.contains(QLatin1String("DISPLAY")),
                 qPrintable(run.errors));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM velor.velor_session WHERE name LIKE '*BDE*%'")), 0);
    }

    void helpWithoutADisplay()
    {
        const Run run = runHost({QStringLiteral("--help"), QStringLiteral("--language"), QStringLiteral("3")}, m_dir.path(), false);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.output.startsWith(QLatin1String("Usage: velor-host ")) && run.output.contains(QLatin1String("--database"))
                     && run.output.contains(QLatin1String("--create-demo")),
                 qPrintable(run.output + run.errors));
    }
};

QTEST_MAIN(TestHostRun)
#include "tst_host_run.moc"
