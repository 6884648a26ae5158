// A host's whole session with the real library, twice in one process: load, DBSync, the window
// (not modal), a lot loaded and a weight corrected at the keyboard, LibExit, unload. After each
// unload the host's connection is the host's again: it answers, holds nothing of the module's
// (no object or property on its driver, no prepared statement, no transaction, no session
// setting, no connection beside it, no translator), and at the end it closes and the program
// ends normally. The host's own statements go through Qt alone, as the ERP's do: nothing of the
// module's code runs in the host.
#include "Keyboard.h"
#include "ModuleLibrary.h"
#include "TestDatabase.h"

#include "erp/ErpDatabase.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <dlfcn.h>
#include <sys/mman.h>

using namespace Qt::StringLiterals;

namespace {

QVariant hostScalar(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next()) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return {};
    }
    return q.value(0);
}

QStringList hostColumn(const QSqlDatabase &db, const QString &sql)
{
    QStringList values;
    QSqlQuery q(db);
    if (!q.exec(sql))
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    while (q.next())
        values << q.value(0).toString();
    return values;
}

void hostExec(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

bool inTransaction(QSqlDatabase &db)
{
    if (TestDatabase::isPostgres())
        return hostScalar(db, u"SELECT statement_timestamp() <> transaction_timestamp()"_s).toBool();
    // SQLite refuses a BEGIN inside a transaction.
    if (!db.transaction())
        return true;
    db.rollback();
    return false;
}

// What a module could leave on the host's connection, one line per thing, to compare.
QStringList sessionState(QSqlDatabase &db)
{
    QStringList state;
    // Counted only: an object left by the library cannot be asked anything once its code and
    // data are gone, not even its name.
    if (const qsizetype children = db.driver()->children().size())
        state << u"driver children: %1"_s.arg(children);
    for (const QByteArray &name : db.driver()->dynamicPropertyNames())
        state << u"driver property "_s + QString::fromLatin1(name);
    for (const QString &name : QSqlDatabase::connectionNames())
        state << u"connection "_s + name;
    if (inTransaction(db))
        state << u"open transaction"_s;
    if (TestDatabase::isPostgres()) {
        for (const QString &name : hostColumn(db, u"SELECT name FROM pg_prepared_statements ORDER BY name"_s))
            state << u"prepared "_s + name;
        for (const QString &setting :
             hostColumn(db, u"SELECT name || '=' || setting FROM pg_settings WHERE source = 'session' ORDER BY name"_s))
            state << u"setting "_s + setting;
        state << u"user "_s + hostScalar(db, u"SELECT current_user"_s).toString();
    } else {
        for (const QString &pragma : {u"busy_timeout"_s, u"foreign_keys"_s, u"query_only"_s})
            state << u"pragma %1=%2"_s.arg(pragma, hostScalar(db, u"PRAGMA "_s + pragma).toString());
    }
    return state;
}

struct Range
{
    quintptr start;
    quintptr end;
};

// Where the library lies in the address space: its file's mappings and the zeroed data right
// after them.
QList<Range> libraryRanges()
{
    const QString path = QFileInfo(QStringLiteral(VELOR_MODULE_LIBRARY)).canonicalFilePath();
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QList<Range> ranges;
    bool previousWasLibrary = false;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5)
            continue;
        const QList<QByteArray> bounds = fields[0].split('-');
        const Range range{bounds[0].toULongLong(nullptr, 16), bounds[1].toULongLong(nullptr, 16)};
        const bool library = fields.size() >= 6 && QString::fromLocal8Bit(fields[5]) == path;
        const bool zeroedData = fields.size() == 5 && previousWasLibrary && !ranges.isEmpty()
                                && ranges.constLast().end == range.start;
        if (library || zeroedData)
            ranges << range;
        previousWasLibrary = library;
    }
    return ranges;
}

// Nothing is placed where the unloaded library was: whatever still points into it (an object
// on the host's driver, a string in one of Qt's caches) faults at once, instead of reading what
// the next load happened to put at the same address.
void fence(const QList<Range> &ranges)
{
    for (const Range &r : ranges)
        mmap(reinterpret_cast<void *>(r.start), r.end - r.start, PROT_NONE,
             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE | MAP_NORESERVE, -1, 0);
}

// Whether the library's code is still mapped: after its unload, a new load starts it afresh.
bool stillMapped()
{
    void *handle = dlopen(VELOR_MODULE_LIBRARY, RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

QWidget *weighingWindow()
{
    QWidget *found = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("F_CarcacaPesagem") && w->isVisible()) {
            if (found)
                qWarning("more than one carcass weighing window is shown");
            found = w;
        }
    }
    return found;
}

// Closes any modal window the module opens (a refusal, an error) and keeps what it said: the
// keys typed must never meet one, and a test must not hang in its loop.
class ModalWatch
{
public:
    ModalWatch()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            QStringList texts{modal->objectName(), modal->windowTitle()};
            for (const QWidget *child : modal->findChildren<QWidget *>()) {
                const QVariant text = child->property("text");
                if (text.isValid() && !text.toString().isEmpty())
                    texts << text.toString();
                const QVariant plain = child->property("plainText");
                if (plain.isValid() && !plain.toString().isEmpty())
                    texts << plain.toString();
            }
            seen << texts.join(u" | "_s);
            modal->close();
        });
        m_poll.start(20);
    }

    QStringList seen;

private:
    QTimer m_poll;
};

} // namespace

class TestModuleHost : public QObject
{
    Q_OBJECT

    QSqlDatabase m_db;

    void handOver(int language)
    {
        hostExec(m_db, u"DELETE FROM velor.velor_session"_s);
        hostExec(m_db, u"INSERT INTO velor.velor_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '%1', 1)"_s
                           .arg(language));
        hostExec(m_db, u"INSERT INTO velor.velor_session (name, c_value, n_value) VALUES ('*BDE*DEFAULT COMPANY', '1', 2)"_s);
    }

    double weight(int weighing, const QString &column)
    {
        return hostScalar(m_db, u"SELECT %1 FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = %2"_s.arg(column).arg(weighing))
            .toDouble();
    }

    // One session of the module: `keys` typed into the window after the lot number, which must
    // leave weighing `weighing` at `peso1`, `peso2`.
    void session(int language, const QString &title, const QString &keys, int weighing, double peso1, double peso2)
    {
        const QStringList handedOver = sessionState(m_db);
        handOver(language);
        {
            ModuleLibrary module(QStringLiteral(VELOR_MODULE_LIBRARY));
            QString error;
            QVERIFY2(module.load(error), qPrintable(error));

            ModalWatch modals;
            module.DBSync(&m_db);
            module.Ex_F_CarcacaPesagem(false);
            QWidget *window = weighingWindow();
            QVERIFY(window);
            QCOMPARE(window->windowTitle(), title);
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QCOMPARE(Keyboard::focusedName(), u"NumEdit1"_s);
            Keyboard::type(u"1\n"_s);
            QCOMPARE(Keyboard::focusedName(), u"DBGrid1"_s);
            Keyboard::type(keys);
            QCOMPARE(modals.seen, QStringList());
            QCOMPARE(weight(weighing, u"PESO1"_s), peso1);
            QCOMPARE(weight(weighing, u"PESO2"_s), peso2);

            module.LibExit();
            // The windows stay until the unload, but hold nothing on the session any more.
            QCOMPARE(sessionState(m_db), handedOver);
            const QList<Range> ranges = libraryRanges();
            QVERIFY(!ranges.isEmpty());
            QVERIFY(module.unload());
            QVERIFY(!stillMapped());
            fence(ranges);
            QVERIFY(!weighingWindow());
            QCOMPARE(modals.seen, QStringList());
        }
        QCOMPARE(sessionState(m_db), handedOver);
        // No translator of the module's is left installed (its texts were in the library).
        QCOMPARE(QCoreApplication::translate("TF_CarcacaPesagem", "Carcaça Pesagem"), u"Carcaça Pesagem"_s);
        // The host goes on with its connection.
        QCOMPARE(hostScalar(m_db, u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 1"_s).toInt(), 8);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_db = TestDatabase::fresh();
        erp::loadDemoData(m_db);
        // The session's company, as the ERP sets it at login.
        hostExec(m_db, TestDatabase::isPostgres() ? u"SELECT velor.pkg_velor__set_empresa(1)"_s
                                                  : u"SELECT velor__pkg_velor__set_empresa(1)"_s);
    }

    // Portuguese, then English: each session corrects another weighing of lot 1, in the
    // grid, and moving on to the next carcass writes it.
    void twoSessionsInOneProcess()
    {
        session(1, u"Carcaça Pesagem"_s, u"132\n131\n"_s, 1, 132, 131);
        session(3, u"Carcass Weighing"_s, u"<Down>140\n141\n"_s, 2, 140, 141);
    }

    // The host closes its connection after the module is gone: the driver and everything it
    // holds are destroyed here, in the host's code.
    void hostClosesItsConnection()
    {
        QCOMPARE(hostScalar(m_db, u"SELECT 1"_s).toInt(), 1);
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(TestDatabase::connectionName());
        QVERIFY(!QSqlDatabase::contains(TestDatabase::connectionName()));
    }
};

QTEST_MAIN(TestModuleHost)
#include "tst_module_host.moc"
