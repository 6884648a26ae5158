/*
 * Escapes text for the journal. quoted wraps a name in double quotes and escapes quotes,
 * backslashes and control characters; oneLine escapes only control characters. Both use isControl
 * and escape, so they agree on what could break a line.
 */
#include "JournalText.h"

namespace {

bool isControl(char16_t c)
{
    // C0 and C1 controls, DEL, NEL and the Unicode line and paragraph separators: anything that
    // could end a line or drive a terminal.
    return c < 0x20 || c == 0x7f || (c >= 0x80 && c <= 0x9f) || c == 0x2028 || c == 0x2029 || c == 0x85;
}

void escape(QString &out, char16_t c)
{
    switch (c) {
    case u'\n':
        out += QLatin1String("\\n");
        return;
    case u'\r':
        out += QLatin1String("\\r");
        return;
    case u'\t':
        out += QLatin1String("\\t");
        return;
    default:
        break;
    }
    out += c <= 0xff ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'))
                     : QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
}

} // namespace

namespace JournalText {

QString quoted(const QString &name)
{
    QString out;
    out.reserve(name.size() + 2);
    out += QLatin1Char('"');
    for (const QChar ch : name) {
        const char16_t c = ch.unicode();
        if (c == u'"' || c == u'\\') {
            out += QLatin1Char('\\');
            out += ch;
        } else if (isControl(c)) {
            escape(out, c);
        } else {
            out += ch;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString oneLine(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (isControl(c))
            escape(out, c);
        else
            out += ch;
    }
    return out;
}

} // namespace JournalText
