#pragma once

#include <QString>
#include <QTextStream>

// The progress of a long step on the error stream. On a terminal it is one line rewritten in
// place ("velor-import: lendo 1200/2000 (60%)"); anywhere else (a log, a pipe, a service's
// journal) one plain line per tenth, so that the log is not a wall of carriage returns.
class ProgressPrinter
{
public:
    // `inPlace`: the stream is a terminal.
    ProgressPrinter(QTextStream &stream, bool inPlace);
    ~ProgressPrinter();

    // Whether the process's standard error is a terminal.
    static bool stderrIsTerminal();

    void show(const QString &phase, qint64 position, qint64 maximum);
    // Ends the line being rewritten, before anything else is written to the stream.
    void finish();

private:
    QTextStream &m_stream;
    bool m_inPlace;
    QString m_phase;
    int m_lastPercent = -1;
    int m_lastWidth = 0; // of the line on the terminal, to blank what a shorter one leaves
};
