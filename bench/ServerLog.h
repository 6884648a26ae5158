#pragma once

#include <QSqlDatabase>
#include <QString>

// The requests PostgreSQL logged for one session from a point on: each statement line the
// server writes for the session (log_statement = all, set for that session only, which needs a
// superuser) is one request. The log is the file VELOR_BENCH_PG_LOG names (the test cluster
// logs to the file given to pg_ctl -l); without it, or on SQLite, nothing is counted.
class ServerLog
{
public:
    explicit ServerLog(const QSqlDatabase &db);

    bool available() const { return !m_tag.isEmpty(); }
    void mark();
    // -1 when the log cannot be read.
    int requestsSinceMark() const;

private:
    QString m_path;
    QString m_tag;
    qint64 m_from = 0;
};
