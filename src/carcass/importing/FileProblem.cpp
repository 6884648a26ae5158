/*
 * Builds a problem's message from where it happened and its detail, and formats that "where"
 * prefix, which the file check's list also uses.
 */
#include "carcass/importing/FileProblem.h"

#include <QStringList>

// where() runs before any member is set, so the message reads e.g. "Linhas 3, 7 [Gênero]: detail".
FileProblem::FileProblem(QList<int> lines, QString field, QString detail)
    : FileProblem(lines, field, detail, where(lines, field) + QStringLiteral(": ") + detail)
{
}

FileProblem::FileProblem(QList<int> lines, QString field, QString detail, QString message)
    : UserError(std::move(message)), m_lines(std::move(lines)), m_field(std::move(field)), m_detail(std::move(detail))
{
}

QString FileProblem::where(const QList<int> &lines, const QString &field, int shown)
{
    QString where;
    // Only a list that is exactly {0} means the file; {0, 5} falls to the plural branch.
    if (lines.isEmpty() || lines == QList<int>{0}) {
        where = tr("Arquivo");
    } else if (lines.size() == 1) {
        where = tr("Linha %1").arg(lines.first());
    } else {
        QStringList numbers;
        for (qsizetype i = 0; i < lines.size() && i < shown; ++i)
            numbers.append(QString::number(lines.at(i)));
        where = tr("Linhas %1").arg(numbers.join(QStringLiteral(", ")));
        // With shown 30 and 45 lines, 30 numbers are listed and then a count of 15.
        if (lines.size() > shown)
            where += QLatin1Char(' ') + tr("e mais %1").arg(lines.size() - shown);
    }
    if (!field.isEmpty())
        where += QStringLiteral(" [%1]").arg(field);
    return where;
}
