#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The ERP stand-in database a test program runs on: SQLite in memory, or a scratch PostgreSQL
// database created for this program on the server named by VELOR_TEST_PG and dropped at exit.
// The engine comes from VELOR_TEST_ENGINE ("sqlite", the default, or "postgres").
class TestDatabase
{
public:
    static QString engine();
    static bool isPostgres() { return engine() == QLatin1String("postgres"); }

    // The connection with the schema and no rows (sequences restarted). The schema is created
    // once per program; every call empties the data again.
    static QSqlDatabase fresh();

    // Runs one statement on the connection and fails the test program loudly when it fails:
    // fixtures are built with it.
    static void exec(const QString &sql);

    // Literal SQL values for fixture statements: numbers as numbers, dates as
    // 'yyyy-MM-dd HH:mm:ss' (both engines read that form), text quoted, Null as NULL.
    static QString literal(const QVariant &v);
    static QString literals(const QVariantList &list); // comma-separated

    static QString connectionName() { return QStringLiteral("erp_test"); }

    // From now on, ends the program at the first value bound without a type, even an empty one
    // (Oracle's driver types a whole array from its first value: an untyped empty one makes the
    // column binary). Programs call it for the flows they check.
    static void refuseUntypedNulls();
    // From now on, ends the program at the first statement that runs inside a transaction when
    // it was prepared outside one, or the other way round (on Oracle the first commits the
    // transaction early, the second never commits).
    static void refuseStatementsOutsideTheirTransaction();

    // Ends the program at the first value bound that would not fit its column on Oracle, or that
    // Oracle would compare otherwise (BindShapeCheck). Every program on the database runs with it.
    static void refuseWhatOracleRefuses();
};
