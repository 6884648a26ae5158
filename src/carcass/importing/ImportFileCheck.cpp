/*
 * Runs ImportRun in check mode over the file's lines, with group() as the callback for each
 * problem found. Problems are gathered into entries keyed by field and message, each holding its
 * lines. run() resets all state and runs the check. It then re-sorts the lines of entries that got
 * an earlier line, and orders the entries by first line, with file-wide ones last. text() and
 * summary() read the results of the last run().
 */
#include "carcass/importing/ImportFileCheck.h"

#include "carcass/importing/FileProblem.h"

#include <QStringList>

#include <algorithm>
#include <climits>

ImportFileCheck::ImportFileCheck(const QSqlDatabase &db, ImportRun::Lot lot) : m_db(db), m_lot(std::move(lot)) {}

QList<ImportFileCheck::Entry> ImportFileCheck::run(const QStringList &lines)
{
    m_entries.clear();
    m_index.clear();
    m_unsorted.clear();
    // Every count is reset, so a second run() starts fresh.
    m_problems = m_warnings = m_unlisted = m_carcasses = 0;

    ImportRun importRun(m_db, m_lot);
    importRun.cancelled = cancelled;
    const int pending = importRun.check(lines, [this](const ImportRun::Problem &problem) { group(problem); });

    // An animal's lines are told together when it has one too many, after lines told since.
    for (const qsizetype i : std::as_const(m_unsorted)) {
        QList<int> &entryLines = m_entries[i].lines;
        std::sort(entryLines.begin(), entryLines.end());
        // Sort, then unique: [5, 9, 5] becomes [5, 5, 9], then [5, 9].
        entryLines.erase(std::unique(entryLines.begin(), entryLines.end()), entryLines.end());
    }
    const auto first = [](const Entry &entry) { return entry.lines.constFirst() == 0 ? INT_MAX : entry.lines.constFirst(); };
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [&first](const Entry &a, const Entry &b) { return first(a) < first(b); });
    // Any refusing problem zeroes the count; warnings alone leave it as the run found it.
    m_carcasses = m_problems == 0 ? pending : 0;
    return m_entries;
}

void ImportFileCheck::group(const ImportRun::Problem &problem)
{
    const auto found = m_index.constFind(std::pair(problem.field, problem.message));
    if (found == m_index.cend()) {
        // Counted per distinct field and message, not per line: one problem on 40 lines counts
        // once.
        ++(problem.warning ? m_warnings : m_problems);
        // Past maxEntries a new pair is never indexed, so each later report of it counts again.
        if (m_entries.size() >= maxEntries) {
            ++m_unlisted;
            return;
        }
        m_index.insert(std::pair(problem.field, problem.message), m_entries.size());
        m_entries.append({problem.field, problem.message, {problem.line}, problem.warning});
        return;
    }
    // Lines come in file order, but for an animal's earlier lines told with a later one.
    QList<int> &entryLines = m_entries[*found].lines;
    // The same problem reported twice for one line keeps that line once.
    if (problem.line == entryLines.constLast())
        return;
    if (problem.line < entryLines.constLast())
        m_unsorted.insert(*found);
    entryLines.append(problem.line);
}

QString ImportFileCheck::line(const Entry &entry)
{
    QString message = entry.message;
    // A carriage return inside a message becomes a space, so each entry stays one line of text.
    message.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return FileProblem::where(entry.lines, entry.field) + QStringLiteral(": ") + message;
}

QString ImportFileCheck::text() const
{
    QStringList out;
    for (const Entry &entry : m_entries)
        out.append(line(entry));
    if (m_unlisted > 0)
        out.append(tr("… e mais %1 problema(s), não listados.").arg(m_unlisted));
    return out.join(QLatin1Char('\n'));
}

QString ImportFileCheck::summary(const QString &lot) const
{
    QString counts = tr("%1 problema(s)").arg(m_problems);
    if (m_warnings > 0)
        counts += QStringLiteral(", ") + tr("%1 aviso(s)").arg(m_warnings);
    QString written;
    if (m_carcasses == 0)
        written = lot.isEmpty() ? tr("nenhuma carcaça seria importada")
                                : tr("nenhuma carcaça seria importada no lote %1").arg(lot);
    else
        written = lot.isEmpty() ? tr("%1 carcaça(s) seriam importadas").arg(m_carcasses)
                                : tr("%1 carcaça(s) seriam importadas no lote %2").arg(m_carcasses).arg(lot);
    return counts + QStringLiteral("; ") + written;
}
