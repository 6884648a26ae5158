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
};

Run runHost(const QStringList &arguments, const QString &dataHome)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VELOR_HOST), arguments);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QStringLiteral("velor-host did not finish")};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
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
        if (TestDatabase::isPostgres()) {
            // Without --create-demo an empty PostgreSQL database is refused, untouched.
            const Run refused = runHost(arguments, m_dir.path());
            QCOMPARE(refused.exitCode, 3);
            QVERIFY2(refused.errors.contains(QLatin1String("--create-demo")), qPrintable(refused.errors));
            arguments << QStringLiteral("--create-demo");
        }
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
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("Velor/velor-host/demo.creating"))));
        QVERIFY(!QImage(shot).isNull());
    }

    void databaseItCannotOpen_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("server refuses") << QStringList{QStringLiteral("--database"), QStringLiteral("postgresql://nobody@127.0.0.1:1/erp")}
                                        << 3 << QStringLiteral("cannot open the database");
        QTest::newRow("folder is a file") << QStringList{QStringLiteral("--database"), QStringLiteral(VELOR_HOST)} << 3
                                          << QStringLiteral("is a file");
        QTest::newRow("folder cannot be made") << QStringList{QStringLiteral("--database"), QStringLiteral("/proc/velor-erp")}
                                               << 3 << QStringLiteral("cannot");
        QTest::newRow("bad option") << QStringList{QStringLiteral("--language"), QStringLiteral("9")} << 2
                                    << QStringLiteral("--language");
    }

    void databaseItCannotOpen()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const Run run = runHost(arguments, m_dir.path());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.errors.contains(QLatin1String("velor-host: ")) && run.errors.contains(message), qPrintable(run.errors));
    }

    void notAnErpDatabase()
    {
        if (TestDatabase::isPostgres())
            QSKIP("a SQLite folder");
        QTemporaryDir folder;
        QFile junk(folder.filePath(QStringLiteral("main.db")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("this is not a database");
        junk.close();
        const Run run = runHost({QStringLiteral("--database"), folder.path()}, m_dir.path());
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.errors.contains(QLatin1String("cannot open the database")), qPrintable(run.errors));
    }
};

QTEST_MAIN(TestHostRun)
#include "tst_host_run.moc"
