/*
 * Prints a phase's progress on a stream and skips calls that would not change what is shown;
 * finish ends an in-place line and resets the state, so the next show prints at once.
 */
#include "ProgressPrinter.h"

#include <cstdio>
#include <unistd.h>

ProgressPrinter::ProgressPrinter(QTextStream &stream, bool inPlace) : m_stream(stream), m_inPlace(inPlace) {}

ProgressPrinter::~ProgressPrinter()
{
    finish();
}

bool ProgressPrinter::stderrIsTerminal()
{
    return isatty(fileno(stderr)) == 1;
}

void ProgressPrinter::show(const QString &phase, qint64 position, qint64 maximum)
{
    // A zero or negative maximum counts as 100%; the position is clamped, so 2500 of 2000 shows
    // 100.
    const int percent = maximum > 0 ? int(qBound<qint64>(0, position, maximum) * 100 / maximum) : 100;
    const bool newPhase = phase != m_phase;
    // A terminal redraws every percent; a log gets a line per tenth and the last one.
    const int step = m_inPlace ? percent : percent / 10;
    const int lastStep = m_inPlace ? m_lastPercent : m_lastPercent / 10;
    // m_lastPercent is -1 after finish, so the first call always prints; in a log, 43% and 47%
    // share step 4 and print once.
    if (!newPhase && m_lastPercent >= 0 && step == lastStep)
        return;
    m_phase = phase;
    m_lastPercent = percent;
    const QString line = QStringLiteral("velor-import: %1 %2/%3 (%4%)").arg(phase).arg(position).arg(maximum).arg(percent);
    if (m_inPlace) {
        m_stream << '\r' << line;
        // Spaces blank the tail that a longer earlier line left on the terminal.
        if (line.size() < m_lastWidth)
            m_stream << QString(m_lastWidth - line.size(), QLatin1Char(' '));
        m_lastWidth = int(line.size());
        m_stream.flush();
    } else {
        m_stream << line << Qt::endl;
    }
}

void ProgressPrinter::finish()
{
    if (m_inPlace && m_lastWidth > 0)
        m_stream << Qt::endl;
    m_lastWidth = 0;
    m_phase.clear();
    m_lastPercent = -1;
}
