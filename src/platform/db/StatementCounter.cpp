#include "StatementCounter.h"

#include <QHash>

namespace {
QHash<QString, qint64> &counts()
{
    static QHash<QString, qint64> c;
    return c;
}
} // namespace

void StatementCounter::add(const QSqlDatabase &db)
{
    ++counts()[db.connectionName()];
}

qint64 StatementCounter::count(const QSqlDatabase &db)
{
    return counts().value(db.connectionName());
}

void StatementCounter::reset(const QSqlDatabase &db)
{
    counts().remove(db.connectionName());
}
