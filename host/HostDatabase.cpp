/*
 * Opens the ERP database the host works on, which is either a PostgreSQL URL or a SQLite folder.
 * open dispatches on the options. A PostgreSQL database without the schema is filled with demo
 * data only under createDemo. A missing SQLite database is created through createSqliteDemo only
 * for the default folder or under createDemo. A new SQLite demo is built in a temporary folder
 * beside the target and renamed into place. Failures throw std::runtime_error, or Missing when the
 * database is absent and was not asked for; a connection opened before the failure is removed from
 * Qt's registry first.
 */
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

// The handle lives in its own scope so it is destroyed before removeDatabase, which Qt warns about
// while a QSqlDatabase still refers to the connection. This is also why callers reset their own
// handle before calling here.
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
    // Example: target "demo" built by process 4242 gives "demo.creating-4242-", to which
    // QTemporaryDir adds six random characters.
    return target.fileName() + QStringLiteral(".creating-%1-").arg(pid);
}

// Removes what a host killed while building the demo left beside `target`; a folder whose
// process still runs is another host building it now.
void removeAbandonedBuilds(const QFileInfo &target)
{
    // The folder name is escaped because it may contain characters with a meaning in regular
    // expressions.
    const QRegularExpression building(QStringLiteral("^%1\\.creating-(\\d+)-[^/]+$")
                                          .arg(QRegularExpression::escape(target.fileName())));
    QDir parent = target.absoluteDir();
    for (const QString &name : parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QRegularExpressionMatch match = building.match(name);
        if (!match.hasMatch())
            continue;
        const pid_t pid = pid_t(match.captured(1).toLongLong());
        // kill with signal 0 sends nothing and only tests whether the process exists. Only ESRCH
        // (no such process) removes the folder; EPERM means a live process of another user, and
        // its folder is kept.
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
        fail(tr("URL de banco de dados não suportada %1: dê postgresql://usuário@servidor:porta/banco ou a pasta "
                "de um banco de dados SQLite do ERP")
                 .arg(QUrl(options.database).toString(QUrl::RemovePassword)));
    return openSqlite(options, connectionName);
}

void HostDatabase::fillDemo(const QSqlDatabase &db)
{
    erp::createDemoDatabase(db);
}

QSqlDatabase HostDatabase::openSqlite(const HostOptions &options, const QString &connectionName)
{
    // An empty database option means the default demo folder, which is created on first use even
    // without createDemo.
    const bool isDefault = options.database.isEmpty();
    const QString folder = QDir::cleanPath(isDefault ? defaultFolder() : options.database);
    const QString user = options.user.isEmpty() ? QStringLiteral("OPERADOR") : options.user;
    // A plain file at the path is refused before anything is created.
    if (QFileInfo(folder).exists() && !QFileInfo(folder).isDir())
        fail(tr("%1 é um arquivo, não a pasta de um banco de dados do ERP").arg(folder));
    if (!erp::hasSqliteDatabase(folder)) {
        if (!isDefault && !options.createDemo)
            throw Missing(tr("não há banco de dados do ERP em %1").arg(folder).toStdString());
        createSqliteDemo(folder, user);
    }

    QSqlDatabase db = erp::openExistingSqlite(connectionName, folder, user);
    if (!erp::hasSchema(db)) {
        // The handle is released before discard, so the connection can be removed.
        db = QSqlDatabase();
        discard(connectionName);
        fail(tr("o banco de dados em %1 não é um banco do ERP (não tem o esquema do ERP)").arg(folder));
    }
    return db;
}

void HostDatabase::createSqliteDemo(const QString &folder, const QString &user, const Filler &fill)
{
    const QFileInfo target(QDir(folder).absolutePath()); // without a trailing separator
    // The target must be missing or an empty directory; hidden entries count as content.
    if (target.exists() && !(target.isDir() && QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)))
        fail(tr("%1 não está vazia e não contém um banco de dados do ERP; nada foi gravado ali").arg(folder));
    // QFileInfo::absolutePath is the target's parent, so this creates the folder that will hold
    // the target.
    if (!QDir().mkpath(target.absolutePath()))
        fail(tr("não foi possível criar a pasta %1").arg(target.absolutePath()));

    // Built beside the target, on the same file system, and renamed into place in one step.
    removeAbandonedBuilds(target);
    // The prefix carries this process's id, so a later host can tell, through
    // removeAbandonedBuilds, whether the builder is still alive.
    QTemporaryDir building(target.absoluteDir().filePath(buildingPrefix(target, QCoreApplication::applicationPid()))
                           + QStringLiteral("XXXXXX"));
    if (!building.isValid())
        fail(tr("não foi possível criar o banco de demonstração em %1: %2").arg(folder, building.errorString()));
    const QString name = QStringLiteral("velor_host_create");
    try {
        // On failure the connection is dropped and the temporary folder is removed when `building`
        // goes out of scope, since its auto-removal is still on.
        fill(erp::openSqlite(name, building.path(), user));
    } catch (const std::exception &e) {
        discard(name);
        fail(tr("não foi possível criar o banco de demonstração em %1: %2").arg(folder, QString::fromUtf8(e.what())));
    }
    // The connection is closed before the rename, so nothing holds the built folder open.
    discard(name);

    const bool hadEmptyFolder = target.exists();
    // The rename needs the target to be absent, so an existing empty folder is removed first and
    // recreated if the rename fails.
    if (hadEmptyFolder && !QDir().rmdir(folder))
        fail(tr("não foi possível substituir a pasta vazia %1").arg(folder));
    if (!QDir().rename(building.path(), folder)) {
        if (hadEmptyFolder)
            QDir().mkdir(folder);
        fail(tr("não foi possível mover o novo banco de demonstração para %1").arg(folder));
    }
    // The folder now lives at `folder`. Auto-removal is turned off only after the rename has
    // succeeded.
    building.setAutoRemove(false);
}

QSqlDatabase HostDatabase::openPostgres(const HostOptions &options, const QString &connectionName)
{
    QUrl url(options.database);
    // --user replaces the user given in the URL.
    if (!options.user.isEmpty())
        url.setUserName(options.user);
    QSqlDatabase db = erp::openPostgres(connectionName, url);
    if (erp::hasSchema(db))
        return db;
    // The connection reached a database without the ERP schema. Unless createDemo is set, the
    // connection is dropped and Missing is thrown.
    if (!options.createDemo) {
        db = QSqlDatabase();
        discard(connectionName);
        throw Missing(tr("o banco de dados PostgreSQL %1 não tem o esquema do ERP")
                          .arg(url.toString(QUrl::RemovePassword))
                          .toStdString());
    }
    try {
        fillDemo(db);
    } catch (const std::exception &e) {
        db = QSqlDatabase();
        discard(connectionName);
        fail(tr("não foi possível criar o banco de demonstração: %1").arg(QString::fromUtf8(e.what())));
    }
    return db;
}
