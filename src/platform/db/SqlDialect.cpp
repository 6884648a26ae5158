#include "SqlDialect.h"

#include "OracleDialect.h"
#include "OracleRendering.h"
#include "PostgresDialect.h"
#include "SqlIdentifier.h"
#include "SqliteDialect.h"

#include "platform/Errors.h"

#include <QSqlField>

QVariantMap SqlDialect::nextValuesParams(const QString &, int) const
{
    return {};
}

QString SqlDialect::rowLockClause(std::chrono::milliseconds) const
{
    return {};
}

QString SqlDialect::patternText(const QString &expression, QMetaType::Type) const
{
    // SQLite keeps dates as that text already, PostgreSQL casts a timestamp to it, and both write
    // a number with a "." and no grouping.
    return QStringLiteral("CAST(%1 AS VARCHAR(4000))").arg(expression);
}

QString SqlDialect::decimalParameter(const QString &parameter, int scale) const
{
    // Both read the plain text exactly ("180.100"); SQLite then holds it as its nearest double,
    // the very double it stored for the same digits.
    return QStringLiteral("CAST(:%1 AS NUMERIC(18,%2))").arg(SqlIdentifier::checked(parameter)).arg(scale);
}

QString SqlDialect::releaseSavepoint(const QString &name) const
{
    return QStringLiteral("RELEASE SAVEPOINT ") + SqlIdentifier::checked(name);
}

QList<int> SqlDialect::columnScales(const QSqlDatabase &, const QString &, const QStringList &columns,
                                    const QSqlRecord &fields) const
{
    QList<int> scales;
    for (int i = 0; i < columns.size(); ++i) {
        const QSqlField field = fields.field(i);
        switch (field.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            scales.append(0);
            break;
        default:
            // The drivers give a numeric column's scale as the field's precision.
            scales.append(field.precision());
        }
    }
    return scales;
}

const SqlDialect &SqlDialect::of(Engine engine)
{
    static const OracleDialect oracle;
    static const PostgresDialect postgres;
    static const SqliteDialect sqlite;
    switch (engine) {
    case Engine::Oracle:
        return oracle;
    case Engine::PostgreSQL:
        return postgres;
    case Engine::SQLite:
        break;
    }
    return sqlite;
}

const SqlDialect &SqlDialect::of(const QSqlDatabase &db)
{
    const QString driver = db.driverName();
    Engine engine;
    if (driver.startsWith(QLatin1String("QOCI")))
        engine = Engine::Oracle;
    else if (driver.startsWith(QLatin1String("QPSQL")))
        engine = Engine::PostgreSQL;
    else if (driver.startsWith(QLatin1String("QSQLITE")))
        engine = Engine::SQLite;
    else
        throw Error(QStringLiteral("Unsupported database driver: %1").arg(driver));
    return OracleRendering::recording() ? OracleRendering::beside(of(engine)) : of(engine);
}

QStringList SqlDialect::routineParts(const QString &oracleName)
{
    const QString name = SqlIdentifier::checked(oracleName);
    const QStringList parts = name.toLower().split(QLatin1Char('.'));
    if (parts.size() < 2 || parts.size() > 3)
        throw Error(QStringLiteral("Invalid routine name: %1").arg(oracleName));
    return parts;
}
