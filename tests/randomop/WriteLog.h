#pragma once

#include <QSqlDatabase>
#include <QStringList>

// Every insert, change and delete of a weighing, written down by the database itself (a
// trigger of the test's own) with whether the weighing's lot was closed at that moment and
// whether the second station made it. The window's writes into a closed lot are what it finds.
class WriteLog
{
public:
    // Installs the log on the test's connection; `other` is the second station's (the same
    // connection on SQLite).
    WriteLog(const QSqlDatabase &here, const QSqlDatabase &other);

    // Forgets what was written so far (the plant's own rows).
    void clear();
    // This station's writes of weighings whose lot was closed, since the last clear, one text
    // each; the log is cleared.
    QStringList writesIntoClosedLots();

    // On SQLite both stations share one connection: the second one says it is writing.
    void markOther(bool other);

private:
    void exec(const QSqlDatabase &db, const QString &sql) const;

    QSqlDatabase m_here;
    QSqlDatabase m_other;
    bool m_postgres = false;
};
