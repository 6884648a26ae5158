#pragma once

#include "HostOptions.h"

#include <QSqlDatabase>

// Opens the ERP database velor-host works on. The embedded demo database is created, with the
// demo data, the first time it is needed. Failures throw std::runtime_error with a message
// meant for the person at the terminal.
class HostDatabase
{
public:
    // The embedded demo database: "demo" in the user's data folder.
    static QString defaultFolder();

    static QSqlDatabase open(const HostOptions &options, const QString &connectionName);

private:
    static QSqlDatabase openSqlite(const HostOptions &options, const QString &connectionName);
    static QSqlDatabase openPostgres(const HostOptions &options, const QString &connectionName);
    static void createSqliteDemo(const QString &folder, const QString &user);
};
