#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QString>

#include <optional>

// What a weighing file's name tells of its lot, read with a pattern such as
// "{empresa}_{aaaammdd}_{lote}.txt": {empresa} the company, {aaaammdd} or {ddmmaaaa} the
// slaughter date, {lote} the lot's sequence on that date, "*" any text. Letters are compared
// without regard to case, as the weighing systems' file shares do not keep it.
class FileNamePattern
{
    Q_DECLARE_TR_FUNCTIONS(FileNamePattern)
public:
    // What one name gave; a part the pattern does not name stays empty (the file's own fields
    // or the configured company tell it then).
    struct Match
    {
        std::optional<int> company;
        std::optional<QDate> date;
        std::optional<int> lot;
    };

    // An empty pattern takes every name and tells nothing.
    explicit FileNamePattern(const QString &pattern = QString());

    // Empty when the pattern can be used, else why not.
    QString problem() const { return m_problem; }

    bool namesCompany() const { return m_company > 0; }
    bool namesDate() const { return m_date > 0; }
    bool namesLot() const { return m_lot > 0; }

    // The name's parts; nothing (with `why`) when the name does not fit the pattern or names an
    // impossible date or a zero.
    std::optional<Match> match(const QString &fileName, QString *why = nullptr) const;

private:
    QString m_pattern;
    QString m_problem;
    QRegularExpression m_expression;
    QString m_dateFormat;
    int m_company = 0; // capture group numbers; 0 when the pattern does not name the part
    int m_date = 0;
    int m_lot = 0;
};
