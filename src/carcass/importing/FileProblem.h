#pragma once

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// What is wrong with lines of a weighing file: which lines, which field (its name as the operator
// reads it; empty when the problem is the line's, not a field's) and what, without the where.
// The import stops with it and says it whole; the file check lists the what under its lines, so
// that the same problem on many lines reads once.
class FileProblem : public UserError
{
    Q_DECLARE_TR_FUNCTIONS(FileProblem)
public:
    // Told as "Linha 7 [Peso 1]: <detail>".
    FileProblem(QList<int> lines, QString field, QString detail);
    // Told with a text of its own (a field's refusal keeps its "Campo ... inválido" heading).
    FileProblem(QList<int> lines, QString field, QString detail, QString message);

    const QList<int> &lines() const { return m_lines; }
    const QString &field() const { return m_field; }
    const QString &detail() const { return m_detail; }

    // "Linha 7 [Peso 1]", "Linhas 3, 7, 9 [Gênero]", "Arquivo" for line 0. Past `shown` lines
    // the rest is a count, so that a problem of every line of a large file stays one line.
    static QString where(const QList<int> &lines, const QString &field, int shown = 30);

private:
    QList<int> m_lines;
    QString m_field;
    QString m_detail;
};
