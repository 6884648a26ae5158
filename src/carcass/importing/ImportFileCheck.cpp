#include "carcass/importing/ImportFileCheck.h"

#include <QStringList>

ImportFileCheck::ImportFileCheck(const QSqlDatabase &db, ImportRun::Lot lot) : m_db(db), m_lot(std::move(lot)) {}

QList<ImportFileCheck::Entry> ImportFileCheck::run(const QStringList &lines)
{
    QList<Entry> entries;
    ImportRun importRun(m_db, m_lot);
    m_carcasses = importRun.check(lines, [&entries](const ImportRun::Problem &problem) {
        for (Entry &entry : entries) {
            if (entry.field == problem.field && entry.message == problem.message) {
                if (!entry.lines.contains(problem.line))
                    entry.lines.append(problem.line);
                return;
            }
        }
        entries.append({problem.field, problem.message, {problem.line}});
    });
    return entries;
}

QString ImportFileCheck::line(const Entry &entry)
{
    QStringList numbers;
    for (int n : entry.lines)
        numbers.append(QString::number(n));
    QString where;
    if (entry.lines == QList<int>{0})
        where = tr("Arquivo");
    else if (entry.lines.size() == 1)
        where = tr("Linha %1").arg(numbers.first());
    else
        where = tr("Linhas %1").arg(numbers.join(QStringLiteral(", ")));
    QString message = entry.message;
    message.replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (!entry.field.isEmpty())
        where += QStringLiteral(" [%1]").arg(entry.field);
    return where + QStringLiteral(": ") + message;
}

QString ImportFileCheck::text(const QList<Entry> &entries)
{
    QStringList out;
    for (const Entry &entry : entries)
        out.append(line(entry));
    return out.join(QLatin1Char('\n'));
}
