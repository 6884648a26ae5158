/*
 * Gives every test one shared database connection and guards what is sent through it. openOnce
 * creates the connection on first use: on PostgreSQL when isPostgres says so, in a scratch
 * database named by the process id and dropped at exit, and otherwise on SQLite. It then builds
 * the schema and installs the Oracle bind check. fresh clears the data for each test, exec runs
 * fixture SQL, and literal renders values the way the fixtures write them. The refuse functions
 * register SentStatements listeners that abort the run at the first offending statement.
 */
#include "TestDatabase.h"

#include "BindShapeCheck.h"

#include "erp/ErpDatabase.h"
#include "platform/db/SentStatements.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QtTest>

#include <cstdlib>

namespace {

QString scratchDatabaseName()
{
    return QStringLiteral("velor_test_%1").arg(QCoreApplication::applicationPid());
}

QUrl adminUrl()
{
    const QString url = qEnvironmentVariable("VELOR_TEST_PG");
    // A PostgreSQL run has no server to use without this URL, so it aborts rather than falling
    // back.
    if (url.isEmpty())
        qFatal("VELOR_TEST_ENGINE=postgres needs VELOR_TEST_PG (postgresql://user@host:port/postgres)");
    return QUrl(url);
}

void adminExec(const QString &sql)
{
    const QString name = QStringLiteral("erp_test_admin");
    {
        QSqlDatabase admin = erp::openPostgres(name, adminUrl());
        QSqlQuery q(admin);
        if (!q.exec(sql))
            qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        admin.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void dropScratchDatabase()
{
    {
        // Passing false keeps a closed connection from being reopened just to close it; PostgreSQL
        // refuses to drop a database that still has sessions.
        QSqlDatabase db = QSqlDatabase::database(TestDatabase::connectionName(), false);
        db.close();
    }
    QSqlDatabase::removeDatabase(TestDatabase::connectionName());
    adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(scratchDatabaseName()));
}

} // namespace

void TestDatabase::refuseUntypedNulls()
{
    // The listener is a function-local static, so only the first call constructs it and it lives
    // until the program ends.
    static const SentStatements::Listening listening(
        [](const QSqlDatabase &, const SentStatements::Statement &statement) {
            const QString at = SentStatements::untypedNullAt(statement.values);
            if (!at.isEmpty())
                qFatal("an empty value without a type is bound at position %s of\n%s", qPrintable(at),
                       qPrintable(statement.sql));
        });
}

void TestDatabase::refuseStatementsOutsideTheirTransaction()
{
    static const SentStatements::Listening listening(
        [](const QSqlDatabase &db, const SentStatements::Statement &statement) {
            // The message reports both transaction states, for example prepared inside a
            // transaction but run outside one.
            if (statement.runsInAnotherTransactionState())
                qFatal("a statement prepared %s a transaction runs %s one on %s:\n%s",
                       statement.preparedInTransaction ? "inside" : "outside",
                       statement.runInTransaction ? "inside" : "outside", qPrintable(db.connectionName()),
                       qPrintable(statement.sql));
        });
}

void TestDatabase::refuseWhatOracleRefuses()
{
    // Two checkers are kept because only on SQLite may yyyy-MM-dd text fill a DATE column.
    static const BindShapeCheck sqlite(OracleSchema::shipped(), true);
    static const BindShapeCheck other(OracleSchema::shipped(), false);
    static const SentStatements::Listening listening(
        [](const QSqlDatabase &db, const SentStatements::Statement &statement) {
            // The checker is chosen per statement from the connection's driver name.
            const BindShapeCheck &check = db.driverName().startsWith(QLatin1String("QSQLITE")) ? sqlite : other;
            const QStringList problems = check.problems(statement.sql, statement.values);
            if (!problems.isEmpty())
                qFatal("Oracle would not take what is bound to\n%s\n%s", qPrintable(statement.sql),
                       qPrintable(problems.join(QLatin1Char('\n'))));
        });
}

namespace {

QSqlDatabase openOnce()
{
    // Later calls return the same connection, so schema creation and check registration happen
    // once per process.
    if (QSqlDatabase::contains(TestDatabase::connectionName()))
        return QSqlDatabase::database(TestDatabase::connectionName());
    try {
        QSqlDatabase db;
        if (TestDatabase::isPostgres()) {
            adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(scratchDatabaseName()));
            adminExec(QStringLiteral("CREATE DATABASE %1").arg(scratchDatabaseName()));
            // Registered only after creation succeeds, so the scratch database is dropped when the
            // process exits normally.
            std::atexit(dropScratchDatabase);
            QUrl url = adminUrl();
            url.setPath(QLatin1Char('/') + scratchDatabaseName());
            db = erp::openPostgres(TestDatabase::connectionName(), url);
        } else {
            db = erp::openSqlite(TestDatabase::connectionName(), QString());
        }
        erp::createSchema(db);
        // Installed here, the Oracle check covers every statement sent on this connection.
        TestDatabase::refuseWhatOracleRefuses();
        return db;
    } catch (const std::exception &e) {
        // qFatal does not return, so no value is needed after it.
        qFatal("cannot open the test database: %s", e.what());
    }
}

} // namespace

QString TestDatabase::engine()
{
    const QString e = qEnvironmentVariable("VELOR_TEST_ENGINE");
    // Unset or empty both mean sqlite.
    return e.isEmpty() ? QStringLiteral("sqlite") : e;
}

QSqlDatabase TestDatabase::fresh()
{
    QSqlDatabase db = openOnce();
    try {
        // The data is cleared but the schema is kept, so each test starts empty without rebuilding
        // tables.
        erp::clearData(db);
    } catch (const std::exception &e) {
        qFatal("cannot clear the test database: %s", e.what());
    }
    return db;
}

void TestDatabase::exec(const QString &sql)
{
    QSqlQuery q(openOnce());
    if (!q.exec(sql))
        qFatal("fixture statement failed: %s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
}

QString TestDatabase::literal(const QVariant &v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDate:
        // A date gets a midnight time, matching the full form used for date-times.
        return QStringLiteral("'%1 00:00:00'").arg(v.toDate().toString(Qt::ISODate));
    case QMetaType::QDateTime:
        return QStringLiteral("'%1'").arg(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Any other type is quoted as text with its single quotes doubled, so it's becomes 'it''s'.
    default: {
        QString s = v.toString();
        s.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + s + QLatin1Char('\'');
    }
    }
}

QString TestDatabase::literals(const QVariantList &list)
{
    QStringList out;
    for (const QVariant &v : list)
        out.append(literal(v));
    // Joined with ", " to fill a VALUES list or an IN list.
    return out.join(QStringLiteral(", "));
}
