// velor-host: does what the ERP's main program does for the carcass weighing module, and no
// more. Opens the ERP database, leaves the hand-over rows, sets the session's company, loads
// the module and calls DBSync, Ex_F_CarcacaPesagem and LibExit.
#include "ArgumentScan.h"
#include "HandOver.h"
#include "HostDatabase.h"
#include "HostOptions.h"
#include "LastWindowWatcher.h"
#include "ModuleLibrary.h"
#include "WindowCapture.h"

#include "platform/LanguageDispatcher.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <memory>

namespace {

enum ExitCode { Ok = 0, BadOptions = 2, NoDatabase = 3, HandOverFailed = 4, NoModule = 5, NoScreenshot = 6, NoDisplay = 7 };

int fail(ExitCode code, const QString &message)
{
    QTextStream(stderr) << "velor-host: " << message << Qt::endl;
    return code;
}

int databaseRefused(const std::exception &e)
{
    QString reason = QString::fromUtf8(e.what());
    if (dynamic_cast<const HostDatabase::Missing *>(&e))
        reason = QCoreApplication::translate("velor-host", "%1; execute uma vez com --create-demo para criá-lo")
                     .arg(reason);
    return fail(NoDatabase,
                QCoreApplication::translate("velor-host", "não foi possível abrir o banco de dados: %1").arg(reason));
}

// Whether the GUI application can start: on X11 and Wayland it needs its display named, and
// without one Qt ends the process before anything else can be said.
bool displayAvailable()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform.isEmpty())
        return x11 || wayland;
    if (platform.startsWith(QLatin1String("xcb")))
        return x11;
    if (platform.startsWith(QLatin1String("wayland")))
        return wayland;
    return true;
}

// Without a display the database is still checked, so that a refusal reads as one (a terminal,
// ssh), and then the missing display is named.
int withoutDisplay(const HostOptions &options)
{
    const QString connectionName = QStringLiteral("velor_host_check");
    try {
        HostDatabase::open(options, connectionName).close();
    } catch (const std::exception &e) {
        QSqlDatabase::removeDatabase(connectionName);
        return databaseRefused(e);
    }
    QSqlDatabase::removeDatabase(connectionName);
    return fail(NoDisplay, QCoreApplication::translate("velor-host", "não há tela onde abrir a janela (DISPLAY não está "
                                                                     "definido)"));
}

int run(QApplication &app, const HostOptions &options)
{
    const QString connectionName = QStringLiteral("velor_host");
    QSqlDatabase db;
    try {
        db = HostDatabase::open(options, connectionName);
    } catch (const std::exception &e) {
        return databaseRefused(e);
    }
    const auto closeDatabase = qScopeGuard([&db, &connectionName] {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    });

    try {
        HandOver::write(db, HandOver::parameters(options, db));
        HandOver::setCompany(db, options.company);
    } catch (const std::exception &e) {
        return fail(HandOverFailed, QCoreApplication::translate("velor-host", "não foi possível preparar a sessão: %1")
                                        .arg(QString::fromUtf8(e.what())));
    }

    ModuleLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libcarcacapesagem.so")));
    QString error;
    if (!module.load(error))
        return fail(NoModule,
                    QCoreApplication::translate("velor-host", "não foi possível carregar o módulo: %1").arg(error));

    std::unique_ptr<WindowCapture> capture;
    if (!options.screenshot.isEmpty()) {
        capture = std::make_unique<WindowCapture>(options.screenshot);
        if (!options.modal)
            QObject::connect(capture.get(), &WindowCapture::done, &app, &QCoreApplication::quit);
        capture->start();
    }

    module.DBSync(&db);
    module.Ex_F_CarcacaPesagem(options.modal);
    if (!options.modal && LastWindowWatcher::anyWindowVisible() && !(capture && capture->finished())) {
        LastWindowWatcher watcher;
        app.exec();
    }
    module.LibExit();
    module.unload();

    if (capture && !capture->succeeded())
        return fail(NoScreenshot, capture->finished() ? capture->error() : WindowCapture::windowDidNotShow());
    return Ok;
}

} // namespace

int main(int argc, char *argv[])
{
    // Before either application object: both find the demo database in the same data folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Velor"));
    QCoreApplication::setApplicationName(QStringLiteral("velor-host"));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    HostOptions options;
    {
        // The command line is read before the GUI application exists: help and argument errors
        // need no display (a terminal, ssh). A plain application carries their language.
        QCoreApplication commandLine(argc, argv);
        LanguageDispatcher texts;
        texts.setActiveLanguage(ArgumentScan::language(arguments));
        QString error;
        QString help;
        if (!HostOptions::parse(arguments, options, error, &help))
            return fail(BadOptions, error);
        if (!help.isEmpty()) {
            QTextStream(stdout) << help;
            return Ok;
        }
        if (!displayAvailable())
            return withoutDisplay(options);
    }

    QApplication app(argc, argv);
    // The host's own texts; the module switches its windows to the same language on DBSync.
    LanguageDispatcher texts;
    texts.setActiveLanguage(options.language);
    return run(app, options);
}
