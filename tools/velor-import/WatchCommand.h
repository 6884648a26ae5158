#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

class LanguageDispatcher;

// velor-import --watch: reads the watch's options, then runs the folder watcher until a
// termination signal. Exit codes as the command's: 0 stopped on request, 2 bad arguments or a
// folder that cannot be watched, 3 a database that is no ERP database.
class WatchCommand
{
    Q_DECLARE_TR_FUNCTIONS(WatchCommand)
public:
    WatchCommand(QTextStream &out, QTextStream &err) : m_out(out), m_err(err) {}

    int run(const QStringList &arguments, LanguageDispatcher &texts);

private:
    QTextStream &m_out;
    QTextStream &m_err;
};
