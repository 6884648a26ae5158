/*
 * Reads single options from raw arguments before any parser runs, checks small numeric values, and
 * reshapes a QCommandLineParser's help text. language goes through valueOf and isLanguage and
 * falls back to 1. helpText swaps the program path for its file name and hands the text to
 * wrappedAtSpaces, which joins each entry's description again and re-flows it at blanks within 79
 * columns.
 */
#include "ArgumentScan.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

namespace ArgumentScan {

QString valueOf(const QStringList &arguments, const QString &name)
{
    const QString option = QStringLiteral("--") + name;
    // Index 0 is the program, so the scan starts at 1. A bare "--" ends the scan, so later text is
    // never taken as an option. The first occurrence of the option wins.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument == option)
            return i + 1 < arguments.size() ? arguments.at(i + 1) : QStringLiteral("");
        if (argument.startsWith(option + QLatin1Char('=')))
            return argument.mid(option.size() + 1);
    }
    return {};
}

bool isPositive(const QString &text, int &value)
{
    bool ok = false;
    // toInt fails on empty or non-numeric text, so "" and "abc" give false, and "0" or "-2" are
    // refused by the sign test. " 3 " is trimmed and gives 3.
    value = text.trimmed().toInt(&ok);
    return ok && value > 0;
}

bool isLanguage(const QString &text, int &language)
{
    bool ok = false;
    language = text.trimmed().toInt(&ok);
    return ok && language >= 1 && language <= 3;
}

int language(const QStringList &arguments)
{
    int value = 1;
    return isLanguage(valueOf(arguments, QStringLiteral("language")), value) ? value : 1;
}

QString helpText(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QString program = arguments.value(0);
    // Only the program path that follows a colon and a blank is replaced, as in the usage line: ":
    // /opt/bin/velor-host " becomes ": velor-host ".
    return wrappedAtSpaces(parser.helpText().replace(QStringLiteral(": %1 ").arg(program),
                                                     QStringLiteral(": %1 ").arg(QFileInfo(program).fileName())));
}

QString wrappedAtSpaces(const QString &help)
{
    // An entry: two blanks, the names, two or more blanks, the description; its description
    // goes on in the lines indented to the description's column.
    static const QRegularExpression entry(QStringLiteral("^(  \\S.*?)( {2,})(\\S.*)$"));
    constexpr int width = 79;
    const QStringList lines = help.split(QLatin1Char('\n'));
    QStringList out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = entry.match(lines.at(i));
        if (!m.hasMatch()) {
            out.append(lines.at(i));
            continue;
        }
        // The description's column is the entry's head plus its gap. Example: "  -h, --help" (12
        // characters) followed by 4 blanks puts the description at column 16.
        const qsizetype column = m.capturedLength(1) + m.capturedLength(2);
        const QString indent(column, QLatin1Char(' '));
        // The parser cut a line at a blank it dropped, or inside a word when the line had none.
        QString description = m.captured(3);
        QString piece = description;
        // A line continues the entry only if it is indented to exactly that column and has a
        // non-blank there. A blank line, or the next entry with its two-blank indent, stops the
        // join.
        while (i + 1 < lines.size() && lines.at(i + 1).startsWith(indent) && lines.at(i + 1).size() > column
               && !lines.at(i + 1).at(column).isSpace()) {
            const QString next = lines.at(++i).mid(column);
            // If the previous piece contained a blank, the parser broke the line at a blank it
            // dropped, so one is put back. Otherwise it cut inside a word, so the parts are glued:
            // "banc" and "o" give "banco".
            description += (piece.contains(QLatin1Char(' ')) ? QStringLiteral(" ") : QString()) + next;
            piece = next;
        }
        QString line = m.captured(1) + m.captured(2);
        qsizetype used = column;
        for (const QString &word : description.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A word moves to a new line only when the line already holds a word. The first word
            // of a line is always placed, so a word wider than the line stands alone and is never
            // cut.
            if (used > column && used + 1 + word.size() > width) {
                out.append(line);
                line = indent;
                used = column;
            }
            if (used > column) {
                line += QLatin1Char(' ');
                ++used;
            }
            line += word;
            used += word.size();
        }
        out.append(line);
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace ArgumentScan
