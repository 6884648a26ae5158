// The real libcarcacapesagem.so, loaded and called the way a host does.
#include "TestDatabase.h"

#include "platform/db/SqlStatement.h"

#include <QApplication>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

namespace {

using DBSyncFunction = void (*)(void *, void *, void *);
using ShowFunction = void (*)(void *, unsigned char);
using ExitFunction = void (*)();

// Lists the object name of every top-level widget, so each stage can check which of the module's
// windows exist: those made at load time, those LibExit removes, and those that last until the
// unload.
QStringList topLevelNames()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets())
        names << w->objectName();
    return names;
}

// Collects every top-level weighing window, shown or not, so the count shows how many each call of
// the show entry point leaves behind.
QList<QWidget *> weighingWindows()
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("F_CarcacaPesagem"))
            windows << w;
    }
    return windows;
}

} // namespace

class TestModuleLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exportsExactlyTheEntryPoints()
    {
        // Only the defined dynamic symbols are listed. The test is skipped where nm is not on the
        // PATH, so the check needs the tool on the machine running it.
        const QString nm = QStandardPaths::findExecutable(QStringLiteral("nm"));
        if (nm.isEmpty())
            QSKIP("nm is not installed");
        QProcess p;
        p.start(nm, {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(VELOR_MODULE_LIBRARY)});
        QVERIFY(p.waitForFinished());
        QStringList names;
        for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            // A defined symbol's line has three fields: address, type and name. Only type T,
            // global code, is kept, so local code (lower-case t) and data symbols are not counted.
            if (parts.size() == 3 && parts[1] == "T")
                names << QString::fromLatin1(parts[2]);
        }
        // The order in which nm lists the symbols plays no part: the names are sorted before the
        // comparison.
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("DBSync"), QStringLiteral("Ex_F_CarcacaPesagem"),
                                     QStringLiteral("LibExit")}));
    }

    void loadSyncShowExitUnload()
    {
        QSqlDatabase db = TestDatabase::fresh();
        // Writes one row of the session table, bound as parameters, the way the host passes the
        // language and default company to the module before DBSync.
        const auto handOver = [&db](const QString &name, const QString &value, int n) {
            SqlStatement::exec(db,
                               QStringLiteral("INSERT INTO velor.velor_session (name, c_value, n_value) VALUES (:a, :b, :c)"),
                               {{QStringLiteral("a"), name}, {QStringLiteral("b"), value}, {QStringLiteral("c"), n}});
        };
        handOver(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("1"), 1);
        handOver(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("1"), 2);

        QLibrary library(QStringLiteral(VELOR_MODULE_LIBRARY));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        auto dbSync = reinterpret_cast<DBSyncFunction>(library.resolve("DBSync"));
        auto show = reinterpret_cast<ShowFunction>(library.resolve("Ex_F_CarcacaPesagem"));
        auto libExit = reinterpret_cast<ExitFunction>(library.resolve("LibExit"));
        QVERIFY(dbSync && show && libExit);
        // Nothing of the module's inside is reachable from outside.
        QVERIFY(!library.resolve("_Z17ProximoSequencialRK7QString"));

        // Load time created the module-wide windows, before any call.
        const QStringList loaded = topLevelNames();
        for (const char *name : {"ModuleApplication", "F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                 "F_PesquisaGlobal5Report", "F_Erro"})
            QVERIFY2(loaded.contains(QLatin1String(name)), name);

        // Only the second argument carries the host's connection; the other two are null. The
        // count that follows expects the module to have emptied the session table by the time
        // DBSync returns.
        dbSync(nullptr, &db, nullptr);
        QCOMPARE(SqlStatement::scalar(db, QStringLiteral("SELECT COUNT(*) FROM velor.velor_session")).toInt(), 0);

        // A zero flag is not modal: each call returns at once and leaves its own window shown, so
        // two calls give two windows.
        show(nullptr, 0);
        show(nullptr, 0);
        const QList<QWidget *> windows = weighingWindows();
        QCOMPARE(windows.size(), 2);
        for (QWidget *w : windows) {
            QVERIFY(w->isVisible());
            QCOMPARE(w->windowTitle(), QStringLiteral("Carcaça Pesagem"));
        }

        // Any non-zero byte means modal: the window runs its own loop and is gone afterwards.
        for (const unsigned char flag : {0x01, 0x02, 0xFF}) {
            QString modalName;
            QTimer poll;
            const QDeadlineTimer deadline(15000);
            // Polled every 20 ms while show() blocks in the window's modal loop. It records the
            // active modal widget's name and closes it, which lets show() return.
            QObject::connect(&poll, &QTimer::timeout, [&modalName, &deadline] {
                QWidget *modal = QApplication::activeModalWidget();
                // After 15 seconds with no active modal widget reported, any visible modal
                // top-level is closed, so the test cannot hang.
                if (!modal && deadline.hasExpired()) {
                    // A modal loop the platform never reported is ended; the checks below fail.
                    for (QWidget *w : QApplication::topLevelWidgets()) {
                        if (w->isModal() && w->isVisible())
                            w->close();
                    }
                }
                if (!modal)
                    return;
                modalName = modal->objectName();
                modal->close();
            });
            poll.start(20);
            show(nullptr, flag);
            poll.stop();
            QCOMPARE(modalName, QStringLiteral("F_CarcacaPesagem"));
            // The modal window is gone once its loop ends, so the count is still the two non-modal
            // windows.
            QCOMPARE(weighingWindows().size(), 2);
        }

        libExit();
        const QStringList afterExit = topLevelNames();
        for (const char *name : {"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_Erro"})
            QVERIFY2(!afterExit.contains(QLatin1String(name)), name);
        // The multi-selection search stays with its owner until the library goes.
        QVERIFY(afterExit.contains(QStringLiteral("F_PesquisaGlobal5Report")));
        // The weighing windows belong to the module application object until it goes.
        QCOMPARE(weighingWindows().size(), 2);
        QVERIFY(db.isOpen());

        // Unloading takes the module application object with it, and with it the weighing windows
        // and the multi-selection search. The host's connection stays open and still answers a
        // query.
        QVERIFY(library.unload());
        QVERIFY(weighingWindows().isEmpty());
        QVERIFY(!topLevelNames().contains(QStringLiteral("ModuleApplication")));
        QVERIFY(!topLevelNames().contains(QStringLiteral("F_PesquisaGlobal5Report")));
        QVERIFY(db.isOpen());
        QCOMPARE(SqlStatement::scalar(db, QStringLiteral("SELECT COUNT(*) FROM DUAL")).toInt(), 1);
    }
};

QTEST_MAIN(TestModuleLibrary)
#include "tst_module_library.moc"
