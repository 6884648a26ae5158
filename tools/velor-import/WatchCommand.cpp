#include "WatchCommand.h"

#include "FolderWatcher.h"
#include "ImportCommand.h"
#include "TerminationSignal.h"
#include "WatchOptions.h"

#include "platform/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QScopeGuard>
#include <QEventLoop>

namespace {

// The journal gets the watch's own events, one line each. The database drivers' warnings after
// a failed statement ("Unable to free statement") would only repeat an event; what is worse than
// a warning still comes, on one line.
void journalMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg)
        return;
    QTextStream(stderr) << "velor-import: " << message.simplified() << Qt::endl;
}

} // namespace

int WatchCommand::run(const QStringList &arguments, LanguageDispatcher &texts)
{
    WatchOptions options;
    QString error;
    QString help;
    if (!WatchOptions::parse(arguments, options, error, &help)) {
        m_err << "velor-import: " << error << Qt::endl;
        return ImportCommand::BadArguments;
    }
    if (!help.isEmpty()) {
        m_out << help;
        return ImportCommand::Ok;
    }
    // The configuration file may name the language the command line did not.
    texts.setActiveLanguage(options.language);

    FileImport::Settings importSettings;
    importSettings.database = options.database;
    importSettings.user = options.user;
    importSettings.company = options.company;
    importSettings.pattern = FileNamePattern(options.namePattern);
    FolderWatcher::Settings watchSettings;
    watchSettings.folder = options.folder;
    watchSettings.settleMs = qint64(options.settleSeconds * 1000);
    watchSettings.retryMaxMs = qint64(options.retryMaxSeconds * 1000);
    watchSettings.markerRequired = options.markerRequired;
    watchSettings.maxBytes = qint64(options.maxMegabytes * 1024 * 1024);
    watchSettings.instance = options.instance.isEmpty() ? QSysInfo::machineHostName() : options.instance;

    const QtMessageHandler previousHandler = qInstallMessageHandler(journalMessage);
    const auto restoreHandler = qScopeGuard([previousHandler] { qInstallMessageHandler(previousHandler); });
    TerminationSignal termination;
    FolderWatcher watcher(watchSettings, FileImport(importSettings), m_err);
    bool terminate = false;
    QObject::connect(&termination, &TerminationSignal::received, &watcher, [&] {
        terminate = true;
        watcher.stop();
    });
    // Between two files the signal may not have reached the loop yet: the watcher asks.
    watcher.stopRequested = [&] { return terminate || termination.isPending(); };
    QEventLoop loop;
    int exitCode = ImportCommand::Ok;
    QObject::connect(&watcher, &FolderWatcher::finished, &loop, [&](int code) {
        exitCode = code;
        loop.quit();
    });
    if (!watcher.start(error)) {
        m_err << "velor-import: " << error << Qt::endl;
        return ImportCommand::BadArguments;
    }
    loop.exec();
    return exitCode;
}
