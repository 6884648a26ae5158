#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

// Two connections to one ERP database, as two stations of the plant have: "here" is the station
// under test, "other" the one that changes rows behind its back. On SQLite the database lives
// in a scratch folder (an in-memory database has one connection only); on PostgreSQL both are
// new sessions on the test program's scratch database.
class StationPair
{
public:
    StationPair();
    ~StationPair();
    StationPair(const StationPair &) = delete;
    StationPair &operator=(const StationPair &) = delete;

    QSqlDatabase here() const;
    QSqlDatabase other() const;

    // Runs a fixture statement on one of them; fails the test program loudly when it fails.
    static void exec(const QSqlDatabase &db, const QString &sql);

private:
    QTemporaryDir m_folder;
};
