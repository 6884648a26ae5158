#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QUrl>

// The demo ERP database a command under test opens by itself: on PostgreSQL a scratch database
// of its own on the test server (dropped again with this object), on SQLite a folder.
class CommandDatabase
{
public:
    CommandDatabase() = default;
    ~CommandDatabase();
    CommandDatabase(const CommandDatabase &) = delete;
    CommandDatabase &operator=(const CommandDatabase &) = delete;

    // `prefix` names the scratch database (with the process id); `folder` holds the SQLite one.
    bool create(const QString &prefix, const QString &folder);
    // What the command's --database takes.
    QString location() const;
    QSqlDatabase open(const QString &connectionName) const;

private:
    QUrl scratchUrl() const;

    QString m_scratch;
    QString m_folder;
};
