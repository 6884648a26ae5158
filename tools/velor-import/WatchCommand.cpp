#include "WatchCommand.h"

#include "FolderWatcher.h"
#include "ImportCommand.h"
#include "TerminationSignal.h"
#include "WatchOptions.h"

#include "HostDatabase.h"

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

// A --database that can never work (another scheme, a folder or a PostgreSQL database without
// the ERP) ends the watch at once. A PostgreSQL server that does not answer now may later:
// the files wait for it.
enum class DatabaseAtStart { Usable, Away, Wrong };

DatabaseAtStart checkDatabase(const WatchOptions &options, QString &problem)
{
    HostOptions hostOptions;
    hostOptions.database = options.database;
    hostOptions.user = options.user;
    const QString name = QStringLiteral("velor_import_watch_start");
    DatabaseAtStart answer = DatabaseAtStart::Usable;
    try {
        HostDatabase::open(hostOptions, name).close();
    } catch (const HostDatabase::Missing &e) {
        problem = QString::fromUtf8(e.what());
        answer = DatabaseAtStart::Wrong;
    } catch (const std::exception &e) {
        problem = QString::fromUtf8(e.what());
        answer = hostOptions.isPostgres() ? DatabaseAtStart::Away : DatabaseAtStart::Wrong;
    }
    QSqlDatabase::removeDatabase(name);
    return answer;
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

    QString problem;
    const DatabaseAtStart database = checkDatabase(options, problem);
    if (database == DatabaseAtStart::Wrong) {
        m_err << "velor-import: " << ImportCommand::tr("não foi possível abrir o banco de dados: %1").arg(problem)
              << Qt::endl;
        return ImportCommand::DatabaseUnreachable;
    }
    if (database == DatabaseAtStart::Away)
        m_err << "velor-import: "
              << tr("banco de dados indisponível ao iniciar: %1; os arquivos esperam por ele").arg(problem) << Qt::endl;

    FileImport::Settings importSettings;
    importSettings.database = options.database;
    importSettings.user = options.user;
    importSettings.company = options.company;
    importSettings.pattern = FileNamePattern(options.namePattern);
    importSettings.connectMs = qint64(options.connectTimeoutSeconds * 1000);
    importSettings.statementMs = qint64(options.statementTimeoutSeconds * 1000);
    importSettings.lockMs = qint64(options.lockTimeoutSeconds * 1000);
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
    // The event loop waits for the file being read: the read asks between two lines.
    importSettings.stopRequested = [&termination] { return termination.isPending(); };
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
