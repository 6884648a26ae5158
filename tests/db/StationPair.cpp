/*
 * Opens two named connections to one ERP database for the pair's lifetime. On destruction they are
 * closed and removed. here() and other() look the connections up by name. On PostgreSQL each
 * connection is a clone of the test program's fresh connection. On SQLite each opens in the pair's
 * scratch folder, and the schema is created when missing. Any failure to open ends the program
 * through qFatal.
 */
#include "StationPair.h"

#include "TestDatabase.h"

#include "erp/ErpDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString Here = QStringLiteral("station_here");
const QString Other = QStringLiteral("station_other");

QSqlDatabase openStation(const QString &name, const QString &folder)
{
    if (TestDatabase::isPostgres()) {
        // A clone copies the connection settings under a new name but starts closed, so it is
        // opened here.
        QSqlDatabase db = QSqlDatabase::cloneDatabase(TestDatabase::fresh(), name);
        if (!db.open())
            qFatal("cannot open station %s: %s", qPrintable(name), qPrintable(db.lastError().text()));
        return db;
    }
    try {
        QSqlDatabase db = erp::openSqlite(name, folder);
        if (!erp::hasSchema(db))
            erp::createSchema(db);
        return db;
    } catch (const std::exception &e) {
        qFatal("cannot open station %s: %s", qPrintable(name), e.what());
    }
}
} // namespace

StationPair::StationPair()
{
    openStation(Here, m_folder.path());
    openStation(Other, m_folder.path());
}

StationPair::~StationPair()
{
    for (const QString &name : {Here, Other}) {
        // Closes before removing, so the name is not dropped while its connection is still open.
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

QSqlDatabase StationPair::here() const
{
    // Passing false keeps a closed connection closed. tst_connectionloss closes here() on purpose,
    // and reopening it would undo that cut.
    return QSqlDatabase::database(Here, false);
}

QSqlDatabase StationPair::other() const
{
    return QSqlDatabase::database(Other, false);
}

void StationPair::exec(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        qFatal("fixture statement failed: %s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
}
