#pragma once

#include "platform/Decimal.h"

#include <QSqlDatabase>
#include <QString>

class WriteLog;

// Another station of the plant on the same database, as the office and the line have: it closes
// and releases lots (with their quartering, as its own window would), corrects a weight,
// deletes a weighing and releases a weighing's stock entry. It keeps the rules itself: it
// writes weighings of open lots only. On PostgreSQL it is a session of its own; on SQLite the
// one connection, marked as the other station's while it writes.
class SecondStation
{
public:
    SecondStation(const QSqlDatabase &db, WriteLog &log);

    // Each returns false when it could not act (the lot is not open, say); a statement that
    // fails is returned in `failure` (on PostgreSQL: it waited for a lock the window holds).
    bool close(int lot);
    bool release(int lot);
    bool changeWeights(qint64 id, const Decimal &peso1, const Decimal &peso2, int classe);
    bool remove(qint64 id);
    bool releaseEntry(qint64 id);

    QString failure;

private:
    bool run(const QStringList &statements);
    bool lotOpen(int lot) const;

    QSqlDatabase m_db;
    WriteLog &m_log;
};
