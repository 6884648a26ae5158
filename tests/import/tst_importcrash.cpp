// velor-import killed (SIGKILL) at several moments of a large import: the lot holds all of the
// file's animals or none, the import flag and the file row agree with it, and on SQLite every
// schema file passes its integrity check (the rollback journal commits the attached files
// together, and a hot journal left by the kill is rolled back on the next opening).
#include "CommandDatabase.h"
#include "TestDatabase.h"

#include "erp/ErpDatabase.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QtTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

constexpr int animals = 5000;

// Two lines per animal, as in the demo file, with the animals numbered from 1.
QStringList largeFile()
{
    QFile f(QStringLiteral(DEMO_FILE));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read the demo file");
    const QStringList demo = QString::fromLatin1(f.readAll()).split(QRegularExpression(u"[\r\n]+"_s), Qt::SkipEmptyParts);
    QStringList lines;
    for (int i = 1; i <= animals; ++i) {
        for (int half = 0; half < 2; ++half) {
            QStringList fields = demo.at(half).split(u';');
            fields[0] = QString::number(i);
            lines << fields.join(u';');
        }
    }
    return lines;
}

} // namespace

class tst_ImportCrash : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void killedImport_data();
    void killedImport();

private:
    QSqlDatabase open();
    void close();
    QVariant value(const QString &sql);

    QTemporaryDir m_dir;
    QString m_database;
    CommandDatabase m_demo;
    QString m_file;
    int m_complete = 0;
    int m_none = 0;
};

QSqlDatabase tst_ImportCrash::open()
{
    const QString name = u"import_crash_check"_s;
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    return m_demo.open(name);
}

void tst_ImportCrash::close()
{
    {
        QSqlDatabase db = QSqlDatabase::database(u"import_crash_check"_s, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(u"import_crash_check"_s);
}

QVariant tst_ImportCrash::value(const QString &sql)
{
    QSqlQuery q(open());
    if (!q.exec(sql) || !q.next())
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q.value(0);
}

void tst_ImportCrash::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_demo.create(u"velor_import_crash"_s, m_dir.filePath(u"erp"_s)));
    m_database = m_demo.location();
    // Lot 6 (company 2, the day's lot 1) takes the file's animals.
    QSqlQuery q(open());
    QVERIFY(q.exec(u"UPDATE VELOR_PEC.LOTE_ABATE_CURRAL SET QUANTIDADE = %1 WHERE ID_LOTE_ABATE = 6"_s.arg(animals)));
    QVERIFY(q.numRowsAffected() > 0);
    close();
    m_file = m_dir.filePath(u"large.txt"_s);
    QFile f(m_file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(largeFile().join(u"\r\n"_s).toLatin1() + "\r\n");
}

void tst_ImportCrash::killedImport_data()
{
    // The kill comes `delay` ms after the `lines`-th progress line holding `phase` on the
    // command's error output (reading, then writing: its start, half of it, its commit), or,
    // for -1 lines, not at all.
    QTest::addColumn<QString>("phase");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("delay");
    const QString start = u"gravando 0/"_s;
    QTest::newRow("while reading") << u"lendo"_s << 2 << 0;
    QTest::newRow("as writing starts") << start << 1 << 0;
    QTest::newRow("into the write, 10 ms") << start << 1 << 10;
    QTest::newRow("into the write, 40 ms") << start << 1 << 40;
    QTest::newRow("into the write, 120 ms") << start << 1 << 120;
    QTest::newRow("between the tables") << u"gravando %1/"_s.arg(animals / 2) << 1 << 0;
    QTest::newRow("after the commit") << u"gravando %1/%1"_s.arg(animals) << 1 << 0;
    QTest::newRow("not killed") << QString() << -1 << 0;
}

void tst_ImportCrash::killedImport()
{
    QFETCH(QString, phase);
    QFETCH(int, lines);
    QFETCH(int, delay);
    close(); // no connection of the test's own holds a lock on the files meanwhile
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setReadChannel(QProcess::StandardError); // where the command tells its progress
    p.start(QStringLiteral(VELOR_IMPORT), {u"--database"_s, m_database, u"--company"_s, u"2"_s, u"--date"_s,
                                           QDate::currentDate().toString(u"dd/MM/yyyy"_s), u"--lot"_s, u"1"_s, m_file});
    QVERIFY(p.waitForStarted());
    QString errors;
    int seen = 0;
    bool killed = false;
    while (p.state() == QProcess::Running && !killed) {
        p.waitForReadyRead(100);
        while (p.canReadLine()) {
            const QString line = QString::fromUtf8(p.readLine());
            errors += line;
            if (lines > 0 && line.contains(phase) && ++seen == lines) {
                if (delay > 0)
                    QThread::msleep(delay);
                ::kill(pid_t(p.processId()), SIGKILL);
                killed = true;
                break;
            }
        }
    }
    QVERIFY(p.state() == QProcess::NotRunning || p.waitForFinished(120000));
    errors += QString::fromUtf8(p.readAllStandardError());
    // A kill that came late finds the command gone: that run simply finished.
    if (lines < 0)
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(errors));
    else
        QVERIFY2(killed || p.exitCode() == 0, qPrintable(errors));

    const int count = value(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 6"_s).toInt();
    const int imports = value(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM_IMPORTACAO I JOIN VELOR_PEC.CARCACA_PESAGEM C "
                              "ON C.ID_CARCACA_PESAGEM = I.ID_CARCACA_PESAGEM WHERE C.ID_LOTE_ABATE = 6"_s).toInt();
    const int flag = value(u"SELECT COALESCE(PESAGENS_IMPORTADAS, 0) FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 6"_s).toInt();
    const int files = value(u"SELECT COUNT(*) FROM VELOR_PEC.LOTE_ABATE_ARQUIVO WHERE ID_LOTE_ABATE = 6"_s).toInt();
    qInfo("kill %d ms after \"%s\": %d carcasses", delay, qPrintable(phase), count);
    QVERIFY2(count == 0 || count == animals, qPrintable(QString::number(count)));
    QCOMPARE(imports, count);
    QCOMPARE(flag, count > 0 ? 1 : 0);
    QCOMPARE(files, count > 0 ? 1 : 0);
    if (lines < 0)
        QCOMPARE(count, animals);

    if (!TestDatabase::isPostgres()) {
        QSqlQuery schemas(open());
        QVERIFY(schemas.exec(u"PRAGMA database_list"_s));
        QStringList names;
        while (schemas.next())
            names << schemas.value(1).toString();
        QVERIFY(names.size() > 1);
        for (const QString &schema : std::as_const(names)) {
            QCOMPARE(value(u"PRAGMA %1.integrity_check"_s.arg(schema)).toString(), u"ok"_s);
            // Only the rollback journal commits the attached files together (WAL does not).
            QCOMPARE(value(u"PRAGMA %1.journal_mode"_s.arg(schema)).toString(), u"delete"_s);
        }
    }

    (count > 0 ? m_complete : m_none)++;
    if (count > 0) {
        // Back to an empty lot for the next kill.
        QSqlDatabase db = open();
        QVERIFY(db.transaction());
        QSqlQuery q(db);
        for (const QString &sql :
             {u"DELETE FROM VELOR_PEC.CARCACA_PESAGEM_IMPORTACAO WHERE ID_CARCACA_PESAGEM IN "
              "(SELECT ID_CARCACA_PESAGEM FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 6)"_s,
              u"DELETE FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 6"_s,
              u"DELETE FROM VELOR_PEC.LOTE_ABATE_ARQUIVO WHERE ID_LOTE_ABATE = 6"_s,
              u"UPDATE VELOR_PEC.LOTE_ABATE SET PESAGENS_IMPORTADAS = 0 WHERE ID_LOTE_ABATE = 6"_s})
            QVERIFY2(q.exec(sql), qPrintable(sql + q.lastError().text()));
        QVERIFY(db.commit());
    }
}

QTEST_GUILESS_MAIN(tst_ImportCrash)
#include "tst_importcrash.moc"
