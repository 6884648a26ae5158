#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The engine's floor for writing rows: what the same rows cost written with the engine's own
// library, not through the product's writer (one prepared single-row insert stepped through
// SQLite's C API in one transaction; COPY through libpq on the same PostgreSQL server).
namespace EngineFloor {

struct Table
{
    QString name;
    QStringList columns;
    QList<QVariantList> rows;
};

// The rows `select` reads from `table`, with the key columns (those named in `keys`) moved by
// `offset` and the columns of `replaced` set to their value, ready to be written again.
Table rowsOf(const QSqlDatabase &db, const QString &table, const QString &select, const QStringList &keys,
             qint64 offset, const QVariantMap &replaced = {});

// Writes the tables' rows in one transaction; the wall time in ms.
double writeMs(const QSqlDatabase &db, const QList<Table> &tables);

} // namespace EngineFloor
