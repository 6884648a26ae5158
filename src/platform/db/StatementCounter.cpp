#include "StatementCounter.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {
// Connections of other threads (a second station in a test, a worker) count here too.
QMutex mutex;

QHash<QString, qint64> &counts()
{
    static QHash<QString, qint64> c;
    return c;
}
} // namespace

void StatementCounter::add(const QSqlDatabase &db)
{
    const QMutexLocker lock(&mutex);
    ++counts()[db.connectionName()];
}

qint64 StatementCounter::count(const QSqlDatabase &db)
{
    const QMutexLocker lock(&mutex);
    return counts().value(db.connectionName());
}

void StatementCounter::reset(const QSqlDatabase &db)
{
    const QMutexLocker lock(&mutex);
    counts().remove(db.connectionName());
}
