#pragma once

#include <QStringList>
#include <QTextStream>

class LanguageDispatcher;

// velor-import --watch: reads the watch's options, then runs the folder watcher until a
// termination signal. Exit codes as the command's: 0 stopped on request, 2 bad arguments or a
// folder that cannot be watched.
class WatchCommand
{
public:
    WatchCommand(QTextStream &out, QTextStream &err) : m_out(out), m_err(err) {}

    int run(const QStringList &arguments, LanguageDispatcher &texts);

private:
    QTextStream &m_out;
    QTextStream &m_err;
};
