/*
 * Counts the statement lines PostgreSQL logged for one backend since a mark, by reading the log
 * file from a saved offset.
 */
#include "ServerLog.h"

#include "TestDatabase.h"

#include "platform/db/SqlStatement.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

ServerLog::ServerLog(const QSqlDatabase &db) : m_path(qEnvironmentVariable("VELOR_BENCH_PG_LOG"))
{
    if (!TestDatabase::isPostgres() || m_path.isEmpty())
        return;
    SqlStatement::exec(db, QStringLiteral("SET log_statement = 'all'"));
    // Lines are matched on the backend pid in brackets, such as [4242], so the server's log prefix
    // must carry it.
    m_tag = QStringLiteral("[%1]").arg(SqlStatement::scalar(db, QStringLiteral("SELECT pg_backend_pid()")).toInt());
}

void ServerLog::mark()
{
    // The file's size now is where counting starts.
    m_from = QFile(m_path).size();
}

int ServerLog::requestsSinceMark() const
{
    QThread::msleep(200); // the server writes its log asynchronously to us
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    file.seek(m_from);
    int n = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        // Simple queries log "statement:", the extended protocol "execute <name>:".
        if (line.contains(m_tag)
            && (line.contains(QLatin1String("LOG:  statement:")) || line.contains(QLatin1String("LOG:  execute "))))
            ++n;
    }
    return n;
}
