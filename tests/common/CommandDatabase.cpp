/*
 * Sets up the demo ERP database that a command under test opens by itself. On PostgreSQL, create
 * makes a scratch database named from the prefix and the process id through a short-lived admin
 * connection, and the destructor drops it. On SQLite it only records the folder. location and open
 * both choose by whether a scratch name is set, so create must run before either.
 */
#include "CommandDatabase.h"

#include "TestDatabase.h"
#include "erp/ErpDatabase.h"

#include <QCoreApplication>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {
const QString adminConnection = u"command_database_admin"_s;

// Opens the admin connection from VELOR_TEST_PG and runs one statement, returning rather than
// aborting on failure. The inner scope ends the query before the connection is removed.
bool adminExec(const QString &sql)
{
    bool ok = false;
    {
        QSqlQuery q(erp::openPostgres(adminConnection, QUrl(qEnvironmentVariable("VELOR_TEST_PG"))));
        ok = q.exec(sql);
    }
    QSqlDatabase::removeDatabase(adminConnection);
    return ok;
}
} // namespace

CommandDatabase::~CommandDatabase()
{
    // Empty on SQLite or before create, so nothing is dropped.
    if (!m_scratch.isEmpty())
        adminExec(u"DROP DATABASE IF EXISTS %1"_s.arg(m_scratch));
}

bool CommandDatabase::create(const QString &prefix, const QString &folder)
{
    if (TestDatabase::isPostgres()) {
        m_scratch = u"%1_%2"_s.arg(prefix).arg(QCoreApplication::applicationPid());
        // Dropping first clears any database left behind under the same name.
        if (!adminExec(u"DROP DATABASE IF EXISTS %1"_s.arg(m_scratch))
            || !adminExec(u"CREATE DATABASE %1"_s.arg(m_scratch)))
            return false;
    } else {
        m_folder = folder;
    }
    const QString name = u"command_database_demo"_s;
    // The schema and data are made through a temporary connection that is removed right away;
    // callers open their own.
    erp::createDemoDatabase(open(name));
    QSqlDatabase::removeDatabase(name);
    return true;
}

QString CommandDatabase::location() const
{
    return m_scratch.isEmpty() ? m_folder : scratchUrl().toString();
}

QSqlDatabase CommandDatabase::open(const QString &connectionName) const
{
    return m_scratch.isEmpty() ? erp::openSqlite(connectionName, m_folder) : erp::openPostgres(connectionName, scratchUrl());
}

QUrl CommandDatabase::scratchUrl() const
{
    QUrl url(qEnvironmentVariable("VELOR_TEST_PG"));
    // Only the path changes; the server, user and port from VELOR_TEST_PG are kept.
    url.setPath(u'/' + m_scratch);
    return url;
}
