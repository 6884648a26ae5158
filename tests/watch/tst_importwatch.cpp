// velor-import --watch run as a program on a temporary folder and the demo database: files
// already there and arriving, whole, written slowly, with a marker, refused, duplicated, for a
// lot already weighed, waiting for a database that went away, and a stop on SIGTERM. On
// PostgreSQL it works on a scratch database of its own, and the database that goes away is a
// cluster the test starts and stops itself.
#include "CommandDatabase.h"
#include "TestDatabase.h"

#include "erp/ErpDatabase.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QtTest>

#include <csignal>
#include <sys/mount.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString lotPattern = u"{empresa}_{aaaammdd}_{lote}*.txt"_s;

QString today()
{
    return QDate::currentDate().toString(u"yyyyMMdd"_s);
}

QStringList demoLines()
{
    QFile f(QStringLiteral(DEMO_FILE));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read the demo file");
    return QString::fromLatin1(f.readAll()).split(QRegularExpression(u"[\r\n]+"_s), Qt::SkipEmptyParts);
}

// Field `field` (from 0) of every line, or of line `line` (from 1) only, replaced.
QStringList withField(QStringList lines, int field, const QString &value, int line = 0)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (line != 0 && i != line - 1)
            continue;
        QStringList fields = lines.at(i).split(u';');
        fields[field] = value;
        lines[i] = fields.join(u';');
    }
    return lines;
}

QByteArray bytes(const QStringList &lines)
{
    return lines.join(u"\r\n"_s).toLatin1() + "\r\n";
}

// The demo file for lot 7 (sequence 2 of company 2, 6 heads): its first six animals.
QStringList lotTwoLines()
{
    return withField(demoLines().mid(0, 12), 1, u"2"_s);
}

// A running velor-import --watch, its output (stderr and stdout) read as it comes.
class Watcher
{
public:
    explicit Watcher(const QStringList &arguments)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"LC_ALL"_s, u"C"_s);
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(VELOR_IMPORT), arguments);
    }
    ~Watcher()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Waits until the output holds `text` `times` times; false after `ms`.
    bool waitFor(const QString &text, int ms = 15000, int times = 1)
    {
        QElapsedTimer clock;
        clock.start();
        while (m_output.count(text) < times) {
            if (clock.elapsed() > ms || m_process.state() == QProcess::NotRunning)
                return readAll().count(text) >= times;
            m_process.waitForReadyRead(50);
            readAll();
        }
        return true;
    }

    // SIGTERM when still running; the exit code, or -1 when it did not stop by itself within `ms`.
    int terminate(int ms = 10000)
    {
        const qint64 pid = m_process.processId();
        if (m_process.state() == QProcess::Running && pid > 0)
            ::kill(pid_t(pid), SIGTERM);
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(ms))
            return -1;
        readAll();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    // The exit code of a watcher that stops by itself (a refused start), or -1.
    int finish(int ms = 10000)
    {
        if (!m_process.waitForFinished(ms) && m_process.state() != QProcess::NotRunning)
            return -1;
        readAll();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    QString output() { return readAll(); }
    qint64 pid() const { return m_process.processId(); }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    // The output's event lines naming a file, in order: the file names.
    QStringList files()
    {
        QStringList names;
        static const QRegularExpression line(u"^velor-import: \"([^\"]+)\": "_s, QRegularExpression::MultilineOption);
        auto it = line.globalMatch(readAll());
        while (it.hasNext())
            names.append(it.next().captured(1));
        return names;
    }

private:
    const QString &readAll()
    {
        m_output += QString::fromUtf8(m_process.readAll());
        return m_output;
    }

    QProcess m_process;
    QString m_output;
};

// A PostgreSQL cluster of the test's own, to stop and start again under a running watcher.
class OwnCluster
{
public:
    bool start(QString &error)
    {
        if (!m_dir.isValid())
            return fail(error, u"no temporary folder"_s);
        QDir bins(u"/usr/lib/postgresql"_s);
        QStringList versions = bins.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(versions.begin(), versions.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        if (versions.isEmpty())
            return fail(error, u"no PostgreSQL server installed"_s);
        m_bin = bins.filePath(versions.constLast() + u"/bin"_s);
        m_port = freePort();
        if (m_port == 0)
            return fail(error, u"no free port"_s);
        // The server refuses to run as root: it runs as postgres then.
        if (::geteuid() == 0) {
            m_runAs = {u"runuser"_s, u"-u"_s, u"postgres"_s, u"--"_s};
            QFile::setPermissions(m_dir.path(), QFile::Permissions(0x7777));
        }
        if (!run(u"initdb"_s, {u"-D"_s, data(), u"-A"_s, u"trust"_s, u"-U"_s, u"postgres"_s, u"-E"_s, u"UTF8"_s,
                               u"--locale=C.UTF-8"_s},
                 error))
            return false;
        return up(error);
    }

    bool up(QString &error)
    {
        return run(u"pg_ctl"_s,
                   {u"-D"_s, data(), u"-w"_s, u"-l"_s, m_dir.filePath(u"server.log"_s), u"-o"_s,
                    u"-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off"_s.arg(m_port).arg(m_dir.path()),
                    u"start"_s},
                   error);
    }

    bool down(QString &error) { return run(u"pg_ctl"_s, {u"-D"_s, data(), u"-m"_s, u"fast"_s, u"-w"_s, u"stop"_s}, error); }

    ~OwnCluster()
    {
        QString ignored;
        if (!m_bin.isEmpty())
            run(u"pg_ctl"_s, {u"-D"_s, data(), u"-m"_s, u"immediate"_s, u"stop"_s}, ignored);
    }

    QUrl url(const QString &database) const
    {
        return QUrl(u"postgresql://postgres@127.0.0.1:%1/%2"_s.arg(m_port).arg(database));
    }

private:
    QString data() const { return m_dir.filePath(u"data"_s); }

    // A port of the loopback nobody listens on now, as the system hands one out.
    static quint16 freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        quint16 port = 0;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) == 0)
            port = ntohs(address.sin_port);
        if (fd >= 0)
            ::close(fd);
        return port;
    }

    static bool fail(QString &error, const QString &text)
    {
        error = text;
        return false;
    }

    bool run(const QString &program, const QStringList &arguments, QString &error)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(m_dir.path());
        const QStringList command = m_runAs + QStringList{m_bin + u'/' + program} + arguments;
        p.start(command.constFirst(), command.mid(1));
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return fail(error, u"%1: %2"_s.arg(program, QString::fromUtf8(p.readAll())));
        return true;
    }

    QTemporaryDir m_dir{QDir::tempPath() + u"/velor-watch-pg-XXXXXX"_s};
    QString m_bin;
    QStringList m_runAs;
    quint16 m_port = 0;
};

} // namespace

class tst_ImportWatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void takesTheFolderInNameOrder();
    void takesOnlyWholeFiles();
    void takesAFileOnItsMarker();
    void readsTheLotFromTheFile();
    void waitsForTheDatabase();
    void stopsBetweenFiles();
    void runsFromAConfigFile();
    void setsAsideARefusedWrite();
    void retriesAfterALostConnection();
    void oneWatcherPerFolder();
    void waitsForAWriterThatPauses();
    void waitsForARequiredMarker();
    void neverImportsAStuckFileAgain();
    void leavesAloneWhatIsNotARegularFile();
    void keepsTheFileWhenItsLogCannotBeWritten();
    void waitsForALotHeldElsewhere();
    void refusesToStartOnAWrongDatabase();

private:
    QString drop(const QString &name, const QStringList &lines) const;
    QStringList arguments(const QString &pattern = lotPattern, const QString &settle = u"0.3"_s) const;
    // NAME.log without its heading (when, which watcher, which file), or whole.
    QString logOf(const QString &relative, bool whole = false) const;
    void exec(const QString &sql);
    int count(const QString &sql);
    int weighings(int idLoteAbate) { return count(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = %1"_s.arg(idLoteAbate)); }

    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_folder; // the watched folder, new for each test
    QString m_database;
    CommandDatabase m_demo;
};

void tst_ImportWatch::exec(const QString &sql)
{
    const QString name = u"velor_watch_check"_s;
    {
        QSqlDatabase db = m_demo.open(name);
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    QSqlDatabase::removeDatabase(name);
}

int tst_ImportWatch::count(const QString &sql)
{
    const QString name = u"velor_watch_check"_s;
    int n = -1;
    {
        QSqlDatabase db = m_demo.open(name);
        QSqlQuery q(db);
        if (q.exec(sql) && q.next())
            n = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(name);
    return n;
}

void tst_ImportWatch::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_demo.create(u"velor_watch_run"_s, m_dir.filePath(u"erp"_s)));
    m_database = m_demo.location();
}

// Lots 6 and 7 (sequences 1 and 2 of company 2, today) empty again, as the window's undo leaves
// them, and without the file row the undo keeps.
void tst_ImportWatch::init()
{
    const QString lots = u"(6, 7)"_s;
    exec(u"DELETE FROM VELOR_PEC.CARCACA_PESAGEM_IMPORTACAO WHERE ID_CARCACA_PESAGEM IN (SELECT ID_CARCACA_PESAGEM FROM "
         "VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE IN %1)"_s.arg(lots));
    exec(u"DELETE FROM VELOR_PEC.REGISTRO_ABATE WHERE ID_LOTE_ABATE IN %1"_s.arg(lots));
    exec(u"DELETE FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE IN %1"_s.arg(lots));
    exec(u"DELETE FROM VELOR_PEC.LOTE_ABATE_ARQUIVO WHERE ID_LOTE_ABATE IN %1"_s.arg(lots));
    exec(u"UPDATE VELOR_PEC.LOTE_ABATE SET PESAGENS_IMPORTADAS = 0 WHERE ID_LOTE_ABATE IN %1"_s.arg(lots));
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

QString tst_ImportWatch::drop(const QString &name, const QStringList &lines) const
{
    const QString path = m_folder->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes(lines)) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QStringList tst_ImportWatch::arguments(const QString &pattern, const QString &settle) const
{
    QStringList args{u"--watch"_s, m_folder->path(), u"--database"_s, m_database, u"--settle"_s, settle};
    if (pattern.isEmpty())
        args << u"--company"_s << u"2"_s;
    else
        args << u"--name-pattern"_s << pattern;
    return args;
}

QString tst_ImportWatch::logOf(const QString &relative, bool whole) const
{
    QFile f(m_folder->filePath(relative + u".log"_s));
    if (!f.open(QIODevice::ReadOnly))
        return u"(no log %1)"_s.arg(relative);
    const QString text = QString::fromUtf8(f.readAll());
    const qsizetype body = text.indexOf(u"\n\n"_s);
    return whole || body < 0 ? text : text.mid(body + 2);
}

void tst_ImportWatch::takesTheFolderInNameOrder()
{
    const QString day = today();
    // Three unmapped codes (species on two lines, destination on two, age on one) and a short line.
    QStringList bad = demoLines();
    bad = withField(bad, 3, u"9"_s, 1);
    bad = withField(bad, 3, u"9"_s, 2);
    bad = withField(bad, 4, u"8"_s, 3);
    bad = withField(bad, 4, u"8"_s, 4);
    bad = withField(bad, 7, u"XX"_s, 5);
    bad[5] = u"103;1"_s;
    const QStringList names{u"2_%1_1_a.txt"_s.arg(day), u"2_%1_1_b.txt"_s.arg(day), u"2_%1_1_c.txt"_s.arg(day),
                            u"2_%1_1_d.txt"_s.arg(day), u"2_%1_2.txt"_s.arg(day),   u"2_%1_9.txt"_s.arg(day),
                            u"notas.txt"_s};
    // Written in another order than the names'.
    drop(names.at(6), {u"nada"_s});
    drop(names.at(4), lotTwoLines());
    drop(names.at(3), withField(demoLines(), 8, u"130.0"_s, 1)); // another file for the same lot
    drop(names.at(2), demoLines());                               // the same file again
    drop(names.at(1), demoLines());
    drop(names.at(0), bad);
    drop(names.at(5), demoLines());
    drop(u".parcial.txt"_s, demoLines());
    drop(u"sobra.txt.ok"_s, {});

    Watcher watcher(arguments());
    QVERIFY2(watcher.waitFor(u"notas.txt\": "_s), qPrintable(watcher.output()));
    QCOMPARE(watcher.terminate(), 0);
    const QString output = watcher.output();
    QCOMPARE(watcher.files(), names);
    // One line per event: the start, each file, the stop.
    QVERIFY2(output.count(u'\n') == names.size() + 2, qPrintable(output));

    QDir folder(m_folder->path());
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden),
             QStringList({u".parcial.txt"_s, u".velor-import.lock"_s, u"sobra.txt.ok"_s}));
    const QString refused = u"recusados/"_s;
    const QString imported = u"importados/"_s;
    for (const QString &name : names) {
        const bool in = name.endsWith(u"_1_b.txt"_s) || name.endsWith(u"_2.txt"_s);
        QVERIFY2(QFile::exists(m_folder->filePath((in ? imported : refused) + name)), qPrintable(name));
    }
    // The refused file's log: the import's message and every problem of the check.
    const QString badLog = logOf(refused + names.at(0));
    QVERIFY2(badLog.startsWith(u"Atenção! Campo Gênero inválido\nAtenção! É necessário"_s) && !badLog.contains(u'\r'),
             qPrintable(badLog));
    for (const QString &text : {u"Gênero/Espécie 9"_s, u"Linhas 1, 2 [Gênero]: "_s, u"Linhas 3, 4 [Destino]: "_s,
                                u"Linha 5 [Idade]: "_s, u"Linha 6: "_s, u"4 problema(s)"_s})
        QVERIFY2(badLog.contains(text), qPrintable(badLog));
    QVERIFY2(logOf(imported + names.at(1)).startsWith(u"10 carcaça(s) importada(s) no lote 1 ("_s), qPrintable(logOf(imported + names.at(1))));
    // Each log tells when, which watcher and which file; a duplicate's names the file imported before.
    const QString whole = logOf(imported + names.at(1), true);
    QVERIFY2(QRegularExpression(u"^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d, velor-import --watch \\S+ \\(processo \\d+\\)\narquivo: "_s)
                 .match(whole).hasMatch()
                 && whole.contains(u"arquivo: %1\n"_s.arg(QDir(m_folder->path()).absoluteFilePath(names.at(1)))),
             qPrintable(whole));
    QVERIFY2(logOf(refused + names.at(2)).startsWith(u"duplicado"_s)
                 && logOf(refused + names.at(2)).contains(u"como \"%1\", em "_s.arg(names.at(1))),
             qPrintable(logOf(refused + names.at(2))));
    // A lot that has its weighings refuses another file with the import's own message.
    QVERIFY2(logOf(refused + names.at(3)).contains(u"Operação não permitida! Quantidade de animais informada(1) "
                                                   "ultrapassou a quantidade restante do Lote (0)"_s),
             qPrintable(logOf(refused + names.at(3))));
    QVERIFY2(logOf(imported + names.at(4)).startsWith(u"6 carcaça(s) importada(s) no lote 2 ("_s), qPrintable(logOf(imported + names.at(4))));
    QVERIFY2(logOf(refused + names.at(5)).contains(u"lote 9 ("_s) && logOf(refused + names.at(5)).contains(u"não encontrado"_s),
             qPrintable(logOf(refused + names.at(5))));
    QVERIFY2(logOf(refused + names.at(6)).contains(u"não segue o padrão"_s), qPrintable(logOf(refused + names.at(6))));
    QCOMPARE(weighings(6), 10);
    QCOMPARE(weighings(7), 6);
    QCOMPARE(count(u"SELECT COUNT(*) FROM VELOR_PEC.LOTE_ABATE_ARQUIVO WHERE ID_LOTE_ABATE = 6"_s), 1);

    // The same name again later: the one already set aside keeps its name, the new one gets a number.
    Watcher again(arguments());
    drop(names.at(2), demoLines());
    QVERIFY2(again.waitFor(u": recusado ("_s), qPrintable(again.output()));
    QCOMPARE(again.terminate(), 0);
    QVERIFY(QFile::exists(m_folder->filePath(refused + u"2_%1_1_c_2.txt"_s.arg(day))));
    QVERIFY(logOf(refused + u"2_%1_1_c_2.txt"_s.arg(day)).startsWith(u"duplicado"_s));
    QCOMPARE(weighings(6), 10);
}

void tst_ImportWatch::takesOnlyWholeFiles()
{
    Watcher watcher(arguments(lotPattern, u"2"_s));
    QVERIFY2(watcher.waitFor(u"vigiando"_s), qPrintable(watcher.output()));
    const QString path = m_folder->filePath(u"2_%1_1.txt"_s.arg(today()));
    const QByteArray whole = bytes(demoLines());
    // Four pieces, each well within the settle time of the one before: each cut would import
    // (fewer animals).
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const qsizetype piece = whole.size() / 4;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(f.write(whole.mid(i * piece, i == 3 ? -1 : piece)) > 0);
        QThread::msleep(600);
        QVERIFY2(QFile::exists(path), "taken before it was whole");
    }
    f.close();
    QVERIFY2(watcher.waitFor(u": importado ("_s), qPrintable(watcher.output()));
    QCOMPARE(watcher.terminate(), 0);
    QCOMPARE(weighings(6), 10);
    QCOMPARE(watcher.output().count(u"2_%1_1.txt\": "_s.arg(today())), 1);
}

void tst_ImportWatch::takesAFileOnItsMarker()
{
    Watcher watcher(arguments(lotPattern, u"600"_s));
    QVERIFY2(watcher.waitFor(u"vigiando"_s), qPrintable(watcher.output()));
    const QString name = u"2_%1_2.txt"_s.arg(today());
    drop(name, lotTwoLines());
    QThread::msleep(1500);
    QVERIFY2(QFile::exists(m_folder->filePath(name)), "taken without its marker");
    QElapsedTimer clock;
    clock.start();
    drop(name + u".ok"_s, {});
    QVERIFY2(watcher.waitFor(u": importado ("_s, 10000), qPrintable(watcher.output()));
    QVERIFY2(clock.elapsed() < 10000, "the marker was not taken at once"); // against a settle time of 600 s
    QCOMPARE(watcher.terminate(), 0);
    QVERIFY(QFile::exists(m_folder->filePath(u"importados/"_s + name)));
    QVERIFY2(!QFile::exists(m_folder->filePath(name + u".ok"_s)), "the marker stays behind");
    QCOMPARE(weighings(7), 6);
}

void tst_ImportWatch::readsTheLotFromTheFile()
{
    // Company 2's layout reads "Lote Abate" (field 2) but not "Data Abate" (field 3): without a
    // date in the name the lot cannot be told.
    const QStringList lines = withField(demoLines(), 2, QDate::currentDate().toString(u"dd/MM/yyyy"_s));
    Watcher watcher(arguments(QString()));
    QVERIFY2(watcher.waitFor(u"vigiando"_s), qPrintable(watcher.output()));
    drop(u"a.txt"_s, lines);
    QVERIFY2(watcher.waitFor(u"a.txt\": "_s), qPrintable(watcher.output()));
    QVERIFY2(logOf(u"recusados/a.txt"_s).contains(u"\"Data Abate\""_s), qPrintable(logOf(u"recusados/a.txt"_s)));

    exec(u"UPDATE VELOR_PEC.IMPORTACAO_CARCACA_CAMPOS SET IMPORTAR = 1 WHERE ID_IMPORTACAO_CARCACA_CAMPOS = 14"_s);
    const auto restore = qScopeGuard([this] {
        exec(u"UPDATE VELOR_PEC.IMPORTACAO_CARCACA_CAMPOS SET IMPORTAR = 0 WHERE ID_IMPORTACAO_CARCACA_CAMPOS = 14"_s);
    });
    drop(u"b.txt"_s, withField(lines, 2, QDate::currentDate().addDays(-1).toString(u"dd/MM/yyyy"_s)));
    QVERIFY2(watcher.waitFor(u"b.txt\": "_s), qPrintable(watcher.output()));
    QVERIFY2(logOf(u"recusados/b.txt"_s).contains(u"não encontrado"_s), qPrintable(logOf(u"recusados/b.txt"_s)));
    drop(u"c.txt"_s, lines);
    QVERIFY2(watcher.waitFor(u"c.txt\": "_s), qPrintable(watcher.output()));
    QCOMPARE(watcher.terminate(), 0);
    QVERIFY2(logOf(u"importados/c.txt"_s).startsWith(u"10 carcaça(s) importada(s) no lote 1 ("_s), qPrintable(logOf(u"importados/c.txt"_s)));
    QCOMPARE(weighings(6), 10);
}

void tst_ImportWatch::waitsForTheDatabase()
{
    // SQLite: the database's folder taken away and put back. PostgreSQL: a cluster of the test's
    // own stopped and started again.
    OwnCluster cluster;
    QString database = m_database;
    QString error;
    const QString away = m_database + u".away"_s;
    const QString name = u"velor_watch"_s;
    if (TestDatabase::isPostgres()) {
        QVERIFY2(cluster.start(error), qPrintable(error));
        {
            QSqlQuery q(erp::openPostgres(name, cluster.url(u"postgres"_s)));
            QVERIFY(q.exec(u"CREATE DATABASE velor_watch"_s));
        }
        QSqlDatabase::removeDatabase(name);
        erp::createDemoDatabase(erp::openPostgres(name, cluster.url(u"velor_watch"_s)));
        QSqlDatabase::removeDatabase(name);
        database = cluster.url(u"velor_watch"_s).toString();
    }
    QStringList args = arguments();
    args[3] = database;
    Watcher watcher(args << u"--retry-max"_s << u"2"_s);
    QVERIFY2(watcher.waitFor(u"vigiando"_s), qPrintable(watcher.output()));
    if (TestDatabase::isPostgres())
        QVERIFY2(cluster.down(error), qPrintable(error));
    else
        QVERIFY(QDir().rename(m_database, away));
    const QString file = u"2_%1_1.txt"_s.arg(today());
    drop(file, demoLines());
    QVERIFY2(watcher.waitFor(u"(tentativa 3)"_s, 20000), qPrintable(watcher.output()));
    QVERIFY2(QFile::exists(m_folder->filePath(file)), "the file did not wait");
    if (TestDatabase::isPostgres())
        QVERIFY2(cluster.up(error), qPrintable(error));
    else
        QVERIFY(QDir().rename(away, m_database));
    QVERIFY2(watcher.waitFor(u": importado ("_s, 20000), qPrintable(watcher.output()));
    QCOMPARE(watcher.terminate(), 0);
    const QString output = watcher.output();
    // Each attempt once, with a delay that grows to its cap.
    for (int attempt = 1; attempt <= 3; ++attempt)
        QCOMPARE(output.count(u"(tentativa %1)"_s.arg(attempt)), 1);
    QVERIFY2(output.contains(u"(tentativa 1)"_s) && output.contains(u"nova tentativa em 1 s"_s)
                 && output.contains(u"nova tentativa em 2 s"_s),
             qPrintable(output));
    QVERIFY(QFile::exists(m_folder->filePath(u"importados/"_s + file)));
    if (TestDatabase::isPostgres()) {
        int n = -1;
        {
            QSqlQuery q(erp::openPostgres(name, cluster.url(u"velor_watch"_s)));
            if (q.exec(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 6"_s) && q.next())
                n = q.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(name);
        QCOMPARE(n, 10);
    } else {
        QCOMPARE(weighings(6), 10);
    }
}

void tst_ImportWatch::stopsBetweenFiles()
{
    const QString day = today();
    // Files that wait for their settle time: the stop leaves them as they are.
    {
        Watcher watcher(arguments(lotPattern, u"600"_s));
        QVERIFY2(watcher.waitFor(u"vigiando"_s), qPrintable(watcher.output()));
        drop(u"2_%1_1.txt"_s.arg(day), demoLines());
        drop(u"2_%1_2.txt"_s.arg(day), lotTwoLines());
        QThread::msleep(300);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(watcher.terminate(), 0);
        QVERIFY(clock.elapsed() < 3000);
        QVERIFY2(watcher.output().endsWith(u"velor-import: encerrando\n"_s), qPrintable(watcher.output()));
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files).size(), 2);
        QCOMPARE(weighings(6) + weighings(7), 0);
    }
    // Files being taken in: the stop comes as the first is done; each file is wholly imported
    // and moved, or untouched in the folder with its lot empty.
    {
        drop(u"2_%1_3.txt"_s.arg(day), demoLines()); // company 2 has no lot 3: refused, quickly
        Watcher watcher(arguments(lotPattern, u"0.2"_s));
        QVERIFY2(watcher.waitFor(u"2_%1_1.txt\": "_s.arg(day)), qPrintable(watcher.output()));
        QCOMPARE(watcher.terminate(), 0);
        const struct
        {
            QString name;
            int lot;
            int animals;
        } files[] = {{u"2_%1_1.txt"_s.arg(day), 6, 10}, {u"2_%1_2.txt"_s.arg(day), 7, 6}};
        for (const auto &f : files) {
            const bool moved = QFile::exists(m_folder->filePath(u"importados/"_s + f.name));
            QVERIFY2(moved != QFile::exists(m_folder->filePath(f.name)), qPrintable(f.name));
            QCOMPARE(weighings(f.lot), moved ? f.animals : 0);
        }
        QVERIFY(QFile::exists(m_folder->filePath(u"importados/"_s + files[0].name)));
    }
}

// As the service runs it: the options in a file, the command line's winning over the file's.
void tst_ImportWatch::runsFromAConfigFile()
{
    const QString config = m_folder->filePath(u"watch.conf"_s);
    QDir(m_folder->path()).mkdir(u"in"_s);
    const QString folder = m_folder->filePath(u"in"_s);
    QFile f(config);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(u"# the plant's scale\nwatch = %1\ndatabase = %2\n\nname-pattern = %3\nsettle = 600\nlanguage = 3\n"_s
                .arg(folder, m_database, lotPattern)
                .toUtf8());
    f.close();
    QFile::copy(QStringLiteral(DEMO_FILE), folder + u"/2_%1_1.txt"_s.arg(today()));
    Watcher watcher({u"--config"_s, config, u"--settle"_s, u"0.2"_s});
    QVERIFY2(watcher.waitFor(u": imported ("_s, 10000), qPrintable(watcher.output()));
    QCOMPARE(watcher.terminate(), 0);
    QVERIFY2(watcher.output().contains(u"10 carcass(es) imported into lot 1 ("_s), qPrintable(watcher.output()));
    QCOMPARE(weighings(6), 10);

    f.open(QIODevice::Append);
    f.write("settle 5\n");
    f.close();
    Watcher wrong({u"--config"_s, config});
    QVERIFY(wrong.waitFor(u"watch.conf, linha 8: espera-se opção = valor"_s, 5000));
    QCOMPARE(wrong.finish(), 2);
}

// A write the database refuses (not a lost connection) would be refused again: the file is set
// aside with the database's message, and nothing of it stays.
void tst_ImportWatch::setsAsideARefusedWrite()
{
    if (TestDatabase::isPostgres()) {
        exec(u"CREATE FUNCTION velor_pec.refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused here'; END $$ "
             "LANGUAGE plpgsql"_s);
        exec(u"CREATE TRIGGER refuse BEFORE INSERT ON velor_pec.lote_abate_arquivo FOR EACH ROW EXECUTE FUNCTION "
             "velor_pec.refuse()"_s);
    } else {
        exec(u"CREATE TRIGGER VELOR_PEC.refuse BEFORE INSERT ON LOTE_ABATE_ARQUIVO BEGIN SELECT RAISE(ABORT, 'refused here'); END"_s);
    }
    const auto drop = qScopeGuard([this] {
        exec(TestDatabase::isPostgres() ? u"DROP FUNCTION velor_pec.refuse() CASCADE"_s : u"DROP TRIGGER VELOR_PEC.refuse"_s);
    });
    const QString name = u"2_%1_1.txt"_s.arg(today());
    this->drop(name, demoLines());
    Watcher watcher(arguments());
    QVERIFY2(watcher.waitFor(name + u"\": "_s), qPrintable(watcher.output()));
    QCOMPARE(watcher.terminate(), 0);
    QVERIFY2(logOf(u"recusados/"_s + name).contains(u"refused here"_s), qPrintable(logOf(u"recusados/"_s + name)));
    QCOMPARE(weighings(6), 0);
    QCOMPARE(watcher.output().count(u"tentativa"_s), 0);
}

// PostgreSQL: the session ends in the middle of the write (the server terminates it). The write
// rolls back, the file waits, and the next attempt imports it whole.
void tst_ImportWatch::retriesAfterALostConnection()
{
    if (!TestDatabase::isPostgres())
        QSKIP("a SQLite database has no session to lose");
    exec(u"CREATE FUNCTION velor_pec.hang_up() RETURNS trigger AS $$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); "
         "RETURN NEW; END $$ LANGUAGE plpgsql"_s);
    exec(u"CREATE TRIGGER hang_up BEFORE INSERT ON velor_pec.lote_abate_arquivo FOR EACH ROW EXECUTE FUNCTION "
         "velor_pec.hang_up()"_s);
    auto restore = qScopeGuard([this] { exec(u"DROP FUNCTION IF EXISTS velor_pec.hang_up() CASCADE"_s); });
    const QString name = u"2_%1_1.txt"_s.arg(today());
    drop(name, demoLines());
    Watcher watcher(arguments() << u"--retry-max"_s << u"1"_s);
    QVERIFY2(watcher.waitFor(u"(tentativa 1)"_s), qPrintable(watcher.output()));
    QVERIFY(QFile::exists(m_folder->filePath(name)));
    QCOMPARE(weighings(6), 0);
    restore.dismiss();
    exec(u"DROP FUNCTION velor_pec.hang_up() CASCADE"_s);
    QVERIFY2(watcher.waitFor(u": importado ("_s), qPrintable(watcher.output()));
    QCOMPARE(watcher.terminate(), 0);
    QCOMPARE(weighings(6), 10);
    QCOMPARE(count(u"SELECT COUNT(*) FROM VELOR_PEC.LOTE_ABATE_ARQUIVO WHERE ID_LOTE_ABATE = 6"_s), 1);
    // The driver's complaints about the lost session are not events of their own.
    const QStringList lines = watcher.output().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5); // watching, the attempt, the database back, imported, stopping
}

QTEST_GUILESS_MAIN(tst_ImportWatch)
#include "tst_importwatch.moc"

// A second watcher on a folder would take the same files at the same moments: it refuses to
// start and names the one that holds the folder; a watcher killed outright leaves the folder free.
void tst_ImportWatch::oneWatcherPerFolder()
{
    Watcher first(arguments());
    QVERIFY2(first.waitFor(u"vigiando"_s), qPrintable(first.output()));
    Watcher second(arguments());
    QCOMPARE(second.finish(), 2);
    const QString refusal = second.output();
    QVERIFY2(refusal.contains(u"já é vigiada por outro velor-import (processo %1,"_s.arg(first.pid())), qPrintable(refusal));
    QVERIFY2(!refusal.contains(u"vigiando"_s), qPrintable(refusal));
    drop(u"2_%1_2.txt"_s.arg(today()), lotTwoLines());
    QVERIFY2(first.waitFor(u": importado ("_s), qPrintable(first.output()));

    first.kill();
    Watcher third(arguments());
    QVERIFY2(third.waitFor(u"vigiando"_s), qPrintable(third.output()));
    QCOMPARE(third.terminate(), 0);
    QCOMPARE(weighings(7), 6);
}

// The weighing system writes half a file, pauses longer than the settle time with the file still
// open, then writes the rest: the file is taken whole once it is closed, never in halves.
void tst_ImportWatch::waitsForAWriterThatPauses()
{
    Watcher watcher(arguments());
    QVERIFY2(watcher.waitFor(u"vigiando"_s), qPrintable(watcher.output()));
    const QString name = u"2_%1_2.txt"_s.arg(today());
    const QStringList lines = lotTwoLines();
    QFile file(m_folder->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Five lines: the third animal has its first half only.
    QVERIFY(file.write(bytes(lines.mid(0, 5))) > 0 && file.flush());
    QVERIFY2(watcher.waitFor(u"\"%1\": ainda aberto para escrita"_s.arg(name)), qPrintable(watcher.output()));
    QVERIFY(QFile::exists(m_folder->filePath(name)));
    QVERIFY(file.write(bytes(lines.mid(5))) > 0);
    file.close();
    QVERIFY2(watcher.waitFor(u": importado ("_s), qPrintable(watcher.output()));
    QCOMPARE(watcher.terminate(), 0);
    QCOMPARE(weighings(7), 6);
    QCOMPARE(count(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 7 AND PESO2 = 0"_s), 0);
    QCOMPARE(watcher.output().count(u"ainda aberto para escrita"_s), 1);
}

// A weighing system that always writes NAME.ok: a file is never taken without it, however long
// it keeps still.
void tst_ImportWatch::waitsForARequiredMarker()
{
    Watcher watcher(arguments() << u"--require-marker"_s << u"sim"_s);
    QVERIFY2(watcher.waitFor(u"vigiando"_s), qPrintable(watcher.output()));
    const QString name = u"2_%1_2.txt"_s.arg(today());
    drop(name, lotTwoLines());
    QVERIFY2(watcher.waitFor(u"\"%1\": espera \"%1.ok\""_s.arg(name)), qPrintable(watcher.output()));
    QVERIFY(QFile::exists(m_folder->filePath(name)));
    QCOMPARE(weighings(7), 0);
    drop(name + u".ok"_s, {});
    QVERIFY2(watcher.waitFor(u": importado ("_s), qPrintable(watcher.output()));
    QCOMPARE(watcher.terminate(), 0);
    QCOMPARE(weighings(7), 6);
}

// A file imported but not moved (here its log's name is too long for the file system) stays in
// the folder; when it grows, or when another watcher starts, it is the same file again: the lot
// keeps what it was imported from and refuses it.
void tst_ImportWatch::neverImportsAStuckFileAgain()
{
    const QString name = u"2_%1_2_%2.txt"_s.arg(today(), QString(235, u'x'));
    QCOMPARE(QFile::encodeName(name).size(), 252);
    const QStringList lines = lotTwoLines();
    drop(name, lines.mid(0, 4));
    {
        Watcher watcher(arguments());
        QVERIFY2(watcher.waitFor(u"o arquivo fica na pasta até mudar"_s), qPrintable(watcher.output()));
        QCOMPARE(weighings(7), 2);
        QFile grown(m_folder->filePath(name));
        QVERIFY(grown.open(QIODevice::Append) && grown.write(bytes(lines.mid(4, 4))) > 0);
        grown.close();
        QVERIFY2(watcher.waitFor(u"o arquivo fica na pasta até mudar"_s, 15000, 2), qPrintable(watcher.output()));
        QVERIFY2(watcher.output().contains(u"duplicado: este arquivo já foi importado no lote 2 ("_s), qPrintable(watcher.output()));
        QCOMPARE(watcher.terminate(), 0);
    }
    Watcher again(arguments());
    QVERIFY2(again.waitFor(u"o arquivo fica na pasta até mudar"_s), qPrintable(again.output()));
    QVERIFY2(again.output().contains(u"duplicado"_s), qPrintable(again.output()));
    QCOMPARE(again.terminate(), 0);
    QCOMPARE(weighings(7), 2);
}

// What is not a regular file is left where it is, with one line each in the journal however
// often the folder is read: links (to a device that never ends, to a weighing file outside the
// folder, to nothing), a FIFO, a folder, a name that is not text. A file above the size limit is
// refused unread. A name that holds a line break and a forged event stays on its own line.
void tst_ImportWatch::leavesAloneWhatIsNotARegularFile()
{
    const QString day = today();
    QTemporaryDir outside;
    const QString private_ = outside.filePath(u"2_%1_2.txt"_s.arg(day));
    {
        QFile f(private_);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes(lotTwoLines())) > 0);
    }
    const QDir folder(m_folder->path());
    QVERIFY(QFile::link(u"/dev/zero"_s, folder.filePath(u"2_%1_1_zero.txt"_s.arg(day))));
    QVERIFY(QFile::link(private_, folder.filePath(u"2_%1_2_fora.txt"_s.arg(day))));
    QVERIFY(QFile::link(u"/nonexistent/velor"_s, folder.filePath(u"2_%1_2_nada.txt"_s.arg(day))));
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(u"2_%1_2_fifo.txt"_s.arg(day))).constData(), 0644), 0);
    QVERIFY(folder.mkdir(u"2_%1_2_pasta.txt"_s.arg(day)));
    const QByteArray invalid = QFile::encodeName(m_folder->path()) + "/2_" + day.toLatin1() + "_2_\xff.txt";
    const int fd = ::open(invalid.constData(), O_WRONLY | O_CREAT, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);
    {
        QFile big(folder.filePath(u"2_%1_2_grande.txt"_s.arg(day)));
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(2 * 1024 * 1024));
    }
    const QString forged = u"2_%1_2_\nvelor-import: \"x.txt\": importado (x): 6 carcaça(s).txt"_s.arg(day);
    drop(forged, {u"nada"_s});

    Watcher watcher(arguments() << u"--max-size"_s << u"1"_s);
    QVERIFY2(watcher.waitFor(u"grande.txt\": recusado ("_s), qPrintable(watcher.output()));
    // Two more files, so the folder is read again and again while they settle.
    drop(u"2_%1_1.txt"_s.arg(day), demoLines());
    QVERIFY2(watcher.waitFor(u"_1.txt\": importado ("_s), qPrintable(watcher.output()));
    drop(u"2_%1_2_z.txt"_s.arg(day), lotTwoLines());
    QVERIFY2(watcher.waitFor(u"_2_z.txt\": importado ("_s), qPrintable(watcher.output()));
    QCOMPARE(watcher.terminate(), 0);
    const QString output = watcher.output();

    const QStringList told{u"_1_zero.txt\": é um link simbólico;"_s, u"_2_fora.txt\": é um link simbólico;"_s,
                           u"_2_nada.txt\": é um link simbólico para nada;"_s, u"_2_fifo.txt\": é um FIFO;"_s,
                           u"_2_pasta.txt\": é uma pasta;"_s, u"_2_\uFFFD.txt\": o nome não é texto válido;"_s};
    for (const QString &text : told)
        QVERIFY2(output.count(text) == 1, qPrintable(text + u"\n"_s + output));
    QVERIFY2(logOf(u"recusados/2_%1_2_grande.txt"_s.arg(day)).contains(u"mais que o limite de 1048576 bytes"_s),
             qPrintable(logOf(u"recusados/2_%1_2_grande.txt"_s.arg(day))));
    // Every line the service wrote is its own; the forged name is quoted with its break escaped.
    for (const QString &line : output.split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(line.startsWith(u"velor-import: "_s) && !line.startsWith(u"velor-import: \"x.txt\""_s), qPrintable(line));
    QVERIFY2(output.contains(u"_2_\\nvelor-import: \\\"x.txt\\\": importado"_s), qPrintable(output));
    for (const QString &name : {u"2_%1_1_zero.txt"_s, u"2_%1_2_fora.txt"_s, u"2_%1_2_fifo.txt"_s, u"2_%1_2_pasta.txt"_s})
        QVERIFY2(QFileInfo::exists(folder.filePath(name.arg(day))) || QFileInfo(folder.filePath(name.arg(day))).isSymLink(),
                 qPrintable(name));
    QVERIFY(QFileInfo::exists(private_));
    ::unlink(invalid.constData()); // a name the temporary folder's clean-up cannot spell
    QCOMPARE(weighings(6), 10);
    QCOMPARE(weighings(7), 6); // from the last file, not from the one outside
}

// The watched folder on a file system of 256 KB, filled up once the watcher runs: the log
// cannot be written, which is an error in the journal; the file stays where it was, and no
// empty log stands beside a moved file.
void tst_ImportWatch::keepsTheFileWhenItsLogCannotBeWritten()
{
    QTemporaryDir mountPoint;
    const QByteArray where = QFile::encodeName(mountPoint.path());
    if (::mount("velor-watch", where.constData(), "tmpfs", 0, "size=256k") != 0)
        QSKIP("no small file system can be mounted here");
    const auto unmount = qScopeGuard([&where] { ::umount2(where.constData(), MNT_DETACH); });
    const QString folder = mountPoint.filePath(u"pasta"_s);
    QVERIFY(QDir().mkdir(folder));
    QStringList args = arguments();
    args[1] = folder;
    Watcher watcher(args);
    QVERIFY2(watcher.waitFor(u"vigiando"_s), qPrintable(watcher.output()));

    const QString name = u"2_%1_1.txt"_s.arg(today());
    const QString hidden = QDir(folder).filePath(u"."_s + name);
    {
        QFile f(hidden);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes(demoLines())) > 0);
    }
    {
        QFile filler(QDir(folder).filePath(u".filler"_s));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    QVERIFY(QFile::rename(hidden, QDir(folder).filePath(name)));
    QVERIFY2(watcher.waitFor(u"o arquivo fica na pasta até mudar"_s), qPrintable(watcher.output()));
    QCOMPARE(watcher.terminate(), 0);
    QVERIFY2(watcher.output().contains(u"não foi possível gravar"_s), qPrintable(watcher.output()));
    QVERIFY(QFile::exists(QDir(folder).filePath(name)));
    for (const QString &sub : {u"importados"_s, u"recusados"_s})
        QCOMPARE(QDir(QDir(folder).filePath(sub)).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(weighings(6), 10);
}

// Another station holds the lot (its write waits for the lot row, or for SQLite's write lock):
// the watcher waits no longer than its lock timeout, says what it waited for, keeps the file
// and imports it once the lot is free. Nothing in the file was wrong.
void tst_ImportWatch::waitsForALotHeldElsewhere()
{
    const QString station = u"velor_watch_station"_s;
    {
        QSqlDatabase other = m_demo.open(station);
        QVERIFY(other.transaction());
        QSqlQuery hold(other);
        QVERIFY(hold.exec(u"UPDATE VELOR_PEC.LOTE_ABATE SET PESAGENS_IMPORTADAS = 0 WHERE ID_LOTE_ABATE = 6"_s));
        Watcher watcher(arguments() << u"--lock-timeout"_s << u"0.5"_s << u"--retry-max"_s << u"1"_s);
        QVERIFY2(watcher.waitFor(u"vigiando"_s), qPrintable(watcher.output()));
        drop(u"2_%1_1.txt"_s.arg(today()), demoLines());
        QVERIFY2(watcher.waitFor(u"(tentativa 2)"_s, 20000), qPrintable(watcher.output()));
        QVERIFY2(watcher.output().contains(u"não respondeu a tempo (até 60 s por comando, 0.5 s por trava)"_s),
                 qPrintable(watcher.output()));
        QVERIFY(QFile::exists(m_folder->filePath(u"2_%1_1.txt"_s.arg(today()))));
        QVERIFY(other.rollback());
        QVERIFY2(watcher.waitFor(u": importado ("_s, 20000), qPrintable(watcher.output()));
        QCOMPARE(watcher.terminate(), 0);
        QVERIFY(!watcher.output().contains(u": recusado ("_s));
    }
    QSqlDatabase::removeDatabase(station);
    QCOMPARE(weighings(6), 10);
}

// A --database that can never be an ERP database ends the watch at once with the command's
// code for it, instead of waiting for it forever.
void tst_ImportWatch::refusesToStartOnAWrongDatabase()
{
    QTemporaryDir notAnErp;
    for (const QString &database : {u"mysql://velor@127.0.0.1/erp"_s, notAnErp.path()}) {
        QStringList args = arguments();
        args[3] = database;
        Watcher watcher(args);
        QCOMPARE(watcher.finish(), 3);
        QVERIFY2(!watcher.output().contains(u"vigiando"_s), qPrintable(watcher.output()));
    }
}
