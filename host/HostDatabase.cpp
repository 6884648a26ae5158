#include "HostDatabase.h"

#include "erp/ErpDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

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

} // namespace

QString HostDatabase::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("demo"));
}

QSqlDatabase HostDatabase::open(const HostOptions &options, const QString &connectionName)
{
    return options.isPostgres() ? openPostgres(options, connectionName) : openSqlite(options, connectionName);
}

QSqlDatabase HostDatabase::openSqlite(const HostOptions &options, const QString &connectionName)
{
    const QString folder = QDir::cleanPath(options.database.isEmpty() ? defaultFolder() : options.database);
    const QString user = options.user.isEmpty() ? QStringLiteral("OPERADOR") : options.user;
    if (QFileInfo(folder).exists() && !QFileInfo(folder).isDir())
        fail(QStringLiteral("%1 is a file, not the folder of an ERP database").arg(folder));
    if (!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("main.db"))))
        createSqliteDemo(folder, user);

    QSqlDatabase db = erp::openSqlite(connectionName, folder, user);
    if (!erp::hasSchema(db)) {
        db = QSqlDatabase();
        discard(connectionName);
        fail(QStringLiteral("the database in %1 is not an ERP database (it has no ERP schema)").arg(folder));
    }
    return db;
}

void HostDatabase::createSqliteDemo(const QString &folder, const QString &user)
{
    // Built aside and moved in when complete, so an interrupted first run leaves nothing half made.
    const QString building = folder + QStringLiteral(".creating");
    QDir(building).removeRecursively();
    const QString name = QStringLiteral("velor_host_create");
    try {
        QSqlDatabase db = erp::openSqlite(name, building, user);
        erp::createSchema(db);
        erp::loadDemoData(db);
    } catch (const std::exception &e) {
        discard(name);
        QDir(building).removeRecursively();
        fail(QStringLiteral("cannot create the demo database in %1: %2").arg(folder, QString::fromUtf8(e.what())));
    }
    discard(name);

    QDir target(folder);
    if (!target.mkpath(QStringLiteral(".")))
        fail(QStringLiteral("cannot create the folder %1").arg(folder));
    for (const QString &file : QDir(building).entryList(QDir::Files)) {
        target.remove(file);
        if (!QFile::rename(QDir(building).filePath(file), target.filePath(file)))
            fail(QStringLiteral("cannot move the new demo database into %1").arg(folder));
    }
    QDir(building).removeRecursively();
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
        erp::createSchema(db);
        erp::loadDemoData(db);
    } catch (const std::exception &e) {
        db = QSqlDatabase();
        discard(connectionName);
        fail(QStringLiteral("cannot create the demo database: %1").arg(QString::fromUtf8(e.what())));
    }
    return db;
}
