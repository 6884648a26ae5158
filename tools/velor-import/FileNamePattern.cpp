/*
 * Builds an anchored, case-insensitive regular expression from a name pattern and reads the
 * company, date and lot back out of file names with it. The constructor numbers a capture group
 * for each field in the order the fields appear and keeps those numbers in m_company, m_date and
 * m_lot, which match then uses to pick the captures. A bad field stops the building and leaves its
 * text in m_problem instead of throwing. match checks company, then date, then lot, so the first
 * bad part gives the reason.
 */
#include "FileNamePattern.h"

namespace {

const QString CompanyField = QStringLiteral("{empresa}");
const QString YearFirstField = QStringLiteral("{aaaammdd}");
const QString DayFirstField = QStringLiteral("{ddmmaaaa}");
const QString LotField = QStringLiteral("{lote}");

// True only when the text parses as an int above zero: "0", "-3" and digits too long for an int
// all give false.
bool positive(const QString &digits, int &value)
{
    bool ok = false;
    value = digits.toInt(&ok);
    return ok && value > 0;
}

} // namespace

FileNamePattern::FileNamePattern(const QString &pattern) : m_pattern(pattern)
{
    QString expression;
    int group = 0;
    qsizetype i = 0;
    // Building stops at the first problem, so m_problem holds only the first fault found.
    while (i < pattern.size() && m_problem.isEmpty()) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('*')) {
            // A non-capturing group, so "*" does not shift the group numbers of the fields after
            // it.
            expression += QStringLiteral("(?:.*)");
            ++i;
            continue;
        }
        if (c != QLatin1Char('{')) {
            // Each literal character is escaped on its own, so the "." of ".txt" matches only a
            // dot.
            expression += QRegularExpression::escape(QString(c));
            ++i;
            continue;
        }
        const qsizetype close = pattern.indexOf(QLatin1Char('}'), i);
        // With no closing brace, the rest of the pattern becomes the field, which matches no known
        // field and gives the problem below.
        const QString field = close < 0 ? pattern.mid(i) : pattern.mid(i, close - i + 1);
        int *slot = nullptr;
        QString digits;
        if (field == CompanyField) {
            slot = &m_company;
            digits = QStringLiteral("(\\d+)");
        } else if (field == LotField) {
            slot = &m_lot;
            digits = QStringLiteral("(\\d+)");
        } else if (field == YearFirstField || field == DayFirstField) {
            slot = &m_date;
            digits = QStringLiteral("(\\d{8})");
            // Both date forms share one slot, so a pattern naming both is refused as a repeated
            // part.
            m_dateFormat = field == YearFirstField ? QStringLiteral("yyyyMMdd") : QStringLiteral("ddMMyyyy");
        } else {
            m_problem = tr("--name-pattern: %1 não é {empresa}, {aaaammdd}, {ddmmaaaa} nem {lote}.").arg(field);
            break;
        }
        // A slot that is already nonzero was numbered by an earlier field.
        if (*slot != 0) {
            m_problem = tr("--name-pattern: a data, a empresa e o lote podem aparecer uma vez só.");
            break;
        }
        *slot = ++group;
        expression += digits;
        i += field.size();
    }
    // Anchoring makes the whole name match, so a name that only ends like the pattern is not
    // taken.
    m_expression.setPattern(QRegularExpression::anchoredPattern(expression));
    m_expression.setPatternOptions(QRegularExpression::CaseInsensitiveOption
                                   | QRegularExpression::DotMatchesEverythingOption);
}

std::optional<FileNamePattern::Match> FileNamePattern::match(const QString &fileName, QString *why) const
{
    Match result;
    // An empty pattern returns a Match with every part empty, whatever the name.
    if (m_pattern.isEmpty())
        return result;
    const QRegularExpressionMatch found = m_expression.match(fileName);
    if (!found.hasMatch()) {
        if (why)
            *why = tr("o nome do arquivo não segue o padrão %1").arg(m_pattern);
        return std::nullopt;
    }
    int value = 0;
    if (m_company) {
        if (!positive(found.captured(m_company), value)) {
            if (why)
                *why = tr("a empresa %1 do nome do arquivo não é um número positivo").arg(found.captured(m_company));
            return std::nullopt;
        }
        result.company = value;
    }
    if (m_date) {
        // fromString rejects an impossible day, such as day 31 of a 30-day month, and match then
        // returns nothing.
        const QDate date = QDate::fromString(found.captured(m_date), m_dateFormat);
        if (!date.isValid()) {
            if (why)
                *why = tr("%1 no nome do arquivo não é uma data").arg(found.captured(m_date));
            return std::nullopt;
        }
        result.date = date;
    }
    if (m_lot) {
        if (!positive(found.captured(m_lot), value)) {
            if (why)
                *why = tr("o lote %1 do nome do arquivo não é um número positivo").arg(found.captured(m_lot));
            return std::nullopt;
        }
        result.lot = value;
    }
    return result;
}
