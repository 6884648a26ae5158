#pragma once

#include <QSqlDatabase>

// Counts the statements sent on each connection (by connection name), so tests and benchmarks
// can state how many round trips an operation costs.
namespace StatementCounter {
void add(const QSqlDatabase &db);
qint64 count(const QSqlDatabase &db);
void reset(const QSqlDatabase &db);
} // namespace StatementCounter
