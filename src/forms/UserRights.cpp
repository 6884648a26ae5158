/*
 * Builds one SELECT of three package function calls and reads its single row into the three flags.
 */
#include "forms/UserRights.h"

#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"

#include <QSqlQuery>
#include <QSqlRecord>

QString UserRights::statement(const SqlDialect &dialect)
{
    const auto column = [&](const char *flag) {
        const QString name = QString::fromLatin1(flag);
        // COALESCE turns a NULL result into 0, and each column is aliased to its flag name, as in
        // COALESCE(call of get_NO_INSERT,0) NO_INSERT.
        return QStringLiteral("COALESCE(%1,0) %2")
            .arg(dialect.functionCall(QStringLiteral("velor.pkg_velor.get_") + name), name);
    };
    return QStringLiteral("SELECT %1, %2, %3 FROM %4")
        .arg(column("NO_INSERT"), column("NO_UPDATE"), column("NO_DELETE"), dialect.dual());
}

UserRights UserRights::read(const QSqlDatabase &db)
{
    QSqlQuery q = SqlStatement::exec(db, statement(SqlDialect::of(db)));
    UserRights rights;
    // With no row, all three flags stay false.
    if (!q.next())
        return rights;
    const auto isSet = [](const QVariant &v) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        // A value that does not convert to a number, or any number other than 1, leaves the flag
        // false.
        return ok && d == 1;
    };
    rights.noInsert = isSet(q.value(0));
    rights.noUpdate = isSet(q.value(1));
    rights.noDelete = isSet(q.value(2));
    return rights;
}
