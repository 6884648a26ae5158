#pragma once

#include "HostOptions.h"

#include <QCoreApplication>
#include <QSqlDatabase>

#include <functional>
#include <stdexcept>

// Opens the ERP database velor-host works on. Only the embedded demo database is created when
// missing (or a database named with --create-demo); anything else that is not an ERP database
// is refused and left as it was. Failures throw std::runtime_error with a message meant for the
// person at the terminal.
class HostDatabase
{
    Q_DECLARE_TR_FUNCTIONS(HostDatabase)

public:
    // There is no ERP database where the options point, and they do not ask for one to be
    // created: each command tells how it creates one.
    class Missing : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // The embedded demo database: "demo" in the user's data folder.
    static QString defaultFolder();

    static QSqlDatabase open(const HostOptions &options, const QString &connectionName);

    // Fills a new, empty ERP database: schema and demo data.
    using Filler = std::function<void(const QSqlDatabase &)>;
    static void fillDemo(const QSqlDatabase &db);

    // Creates a SQLite ERP database in `folder`, which must be missing or empty: built aside and
    // moved in whole, so a failure leaves the folder as it was and nothing beside it.
    static void createSqliteDemo(const QString &folder, const QString &user, const Filler &fill = fillDemo);

private:
    static QSqlDatabase openSqlite(const HostOptions &options, const QString &connectionName);
    static QSqlDatabase openPostgres(const HostOptions &options, const QString &connectionName);
};
