#include "HostDatabase.h"

#include "erp/ErpDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

void discard(const QString &connectionName)
{
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

// "<folder>.creating-<pid>-XXXXXX": a demo being built by process <pid>.
QString buildingPrefix(const QFileInfo &target, qint64 pid)
{
    return target.fileName() + QStringLiteral(".creating-%1-").arg(pid);
}

// Removes what a host killed while building the demo left beside `target`; a folder whose
// process still runs is another host building it now.
void removeAbandonedBuilds(const QFileInfo &target)
{
    const QRegularExpression building(QStringLiteral("^%1\\.creating-(\\d+)-[^/]+$")
                                          .arg(QRegularExpression::escape(target.fileName())));
    QDir parent = target.absoluteDir();
    for (const QString &name : parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QRegularExpressionMatch match = building.match(name);
        if (!match.hasMatch())
            continue;
        const pid_t pid = pid_t(match.captured(1).toLongLong());
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH)
            QDir(parent.filePath(name)).removeRecursively();
    }
}

} // namespace

QString HostDatabase::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("demo"));
}

QSqlDatabase HostDatabase::open(const HostOptions &options, const QString &connectionName)
{
    if (options.isPostgres())
        return openPostgres(options, connectionName);
    // A mistyped URL would otherwise name a folder.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:/"));
    if (scheme.match(options.database).hasMatch())
        fail(QStringLiteral("unsupported database URL %1: give postgresql://user@host:port/dbname or the folder of "
                            "a SQLite ERP database")
                 .arg(QUrl(options.database).toString(QUrl::RemovePassword)));
    return openSqlite(options, connectionName);
}

void HostDatabase::fillDemo(const QSqlDatabase &db)
{
    erp::createDemoDatabase(db);
}

QSqlDatabase HostDatabase::openSqlite(const HostOptions &options, const QString &connectionName)
{
    const bool isDefault = options.database.isEmpty();
    const QString folder = QDir::cleanPath(isDefault ? defaultFolder() : options.database);
    const QString user = options.user.isEmpty() ? QStringLiteral("OPERADOR") : options.user;
    if (QFileInfo(folder).exists() && !QFileInfo(folder).isDir())
        fail(QStringLiteral("%1 is a file, not the folder of an ERP database").arg(folder));
    if (!erp::hasSqliteDatabase(folder)) {
        if (!isDefault && !options.createDemo)
            fail(QStringLiteral("there is no ERP database in %1; run once with --create-demo to create the demo "
                                "database there")
                     .arg(folder));
        createSqliteDemo(folder, user);
    }

    QSqlDatabase db = erp::openExistingSqlite(connectionName, folder, user);
    if (!erp::hasSchema(db)) {
        db = QSqlDatabase();
        discard(connectionName);
        fail(QStringLiteral("the database in %1 is not an ERP database (it has no ERP schema)").arg(folder));
    }
    return db;
}

void HostDatabase::createSqliteDemo(const QString &folder, const QString &user, const Filler &fill)
{
    const QFileInfo target(QDir(folder).absolutePath()); // without a trailing separator
    if (target.exists() && !(target.isDir() && QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)))
        fail(QStringLiteral("%1 is not empty and holds no ERP database; nothing was written there").arg(folder));
    if (!QDir().mkpath(target.absolutePath()))
        fail(QStringLiteral("cannot create the folder %1").arg(target.absolutePath()));

    // Built beside the target, on the same file system, and renamed into place in one step.
    removeAbandonedBuilds(target);
    QTemporaryDir building(target.absoluteDir().filePath(buildingPrefix(target, QCoreApplication::applicationPid()))
                           + QStringLiteral("XXXXXX"));
    if (!building.isValid())
        fail(QStringLiteral("cannot create the demo database in %1: %2").arg(folder, building.errorString()));
    const QString name = QStringLiteral("velor_host_create");
    try {
        fill(erp::openSqlite(name, building.path(), user));
    } catch (const std::exception &e) {
        discard(name);
        fail(QStringLiteral("cannot create the demo database in %1: %2").arg(folder, QString::fromUtf8(e.what())));
    }
    discard(name);

    const bool hadEmptyFolder = target.exists();
    if (hadEmptyFolder && !QDir().rmdir(folder))
        fail(QStringLiteral("cannot replace the empty folder %1").arg(folder));
    if (!QDir().rename(building.path(), folder)) {
        if (hadEmptyFolder)
            QDir().mkdir(folder);
        fail(QStringLiteral("cannot move the new demo database into %1").arg(folder));
    }
    building.setAutoRemove(false);
}

QSqlDatabase HostDatabase::openPostgres(const HostOptions &options, const QString &connectionName)
{
    QUrl url(options.database);
    if (!options.user.isEmpty())
        url.setUserName(options.user);
    QSqlDatabase db = erp::openPostgres(connectionName, url);
    if (erp::hasSchema(db))
        return db;
    if (!options.createDemo) {
        db = QSqlDatabase();
        discard(connectionName);
        fail(QStringLiteral("the PostgreSQL database %1 has no ERP schema; run once with --create-demo to create "
                            "the schema and the demo data")
                 .arg(url.toString(QUrl::RemovePassword)));
    }
    try {
        fillDemo(db);
    } catch (const std::exception &e) {
        db = QSqlDatabase();
        discard(connectionName);
        fail(QStringLiteral("cannot create the demo database: %1").arg(QString::fromUtf8(e.what())));
    }
    return db;
}
