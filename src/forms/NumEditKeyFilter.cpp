/*
 * Decides for each typed key whether it is refused, turned into a new text and selection, or left
 * to the edit's own handling; the current sign, read through parse, drives several of those
 * choices. parse reads digits and the first separator as a number, formatFixed writes one back
 * with fixed places capped at 18 significant digits, and formatDisplay groups the integer part of
 * that result. The constructor fixes the places and the separators from the locale, so filtering,
 * reading and writing all use one decimal character.
 */
#include "forms/NumEditKeyFilter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SignificantDigits = 18;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

NumEditKeyFilter::Outcome refused(const NumEditKeyFilter::State &state)
{
    return {NumEditKeyFilter::Action::Refuse, state};
}

NumEditKeyFilter::Outcome applied(const QString &text, int selStart, int selLength = 0)
{
    return {NumEditKeyFilter::Action::Apply, {text, selStart, selLength}};
}

// The key as the plain edit would take it: it replaces the selection.
NumEditKeyFilter::Outcome typed(const NumEditKeyFilter::State &state, QChar key)
{
    QString text = state.text;
    text.replace(state.selStart, state.selLength, key);
    return applied(text, state.selStart + 1);
}

} // namespace

NumEditKeyFilter::NumEditKeyFilter(int decimals, const QLocale &locale)
    : m_decimals(std::clamp(decimals, 0, 255))
{
    const QString point = locale.decimalPoint();
    m_decimalSeparator = point.isEmpty() ? QChar(u'.') : point.at(0);
    m_groupSeparator = locale.groupSeparator();
}

NumEditKeyFilter::Outcome NumEditKeyFilter::filter(const State &input, QChar key) const
{
    // Callers hand over widget state; keep it within the text.
    State state = input;
    // selStart is clamped first because selLength's bound depends on it: text "12" with selStart 5
    // and selLength 3 becomes 2 and 0.
    state.selStart = std::clamp(state.selStart, 0, int(state.text.size()));
    state.selLength = std::clamp(state.selLength, 0, int(state.text.size()) - state.selStart);

    // Comma and point both type the locale's separator, whichever one the locale uses.
    if (key == u',' || key == u'.')
        key = m_decimalSeparator;

    const bool digit = isDigit(key);
    const bool minus = key == u'-';
    const bool separator = key == m_decimalSeparator;
    const bool editKey = key == Backspace || key == CtrlC || key == CtrlV || key == CtrlX;
    if (!digit && !minus && !separator && !editKey)
        return refused(state);

    const int length = int(state.text.size());
    const bool nothingSelected = state.selLength == 0;
    // An empty text counts as wholly selected, so "-" or the separator can start a number.
    const bool allSelected = state.selLength == length;
    // parse of "" or "-" is 0, so such a text is neither negative nor positive in the rules below.
    const double value = parse(state.text);

    // Nothing may be typed in front of the sign.
    if (value < 0 && state.selStart == 0 && nothingSelected && !minus)
        return refused(state);
    // With no places the separator can never be typed.
    if (separator && m_decimals == 0)
        return refused(state);
    // Edit keys reach this only after the sign check, so Backspace or a paste with the caret in
    // front of a '-' is refused as well.
    if (editKey)
        return {Action::Default, state};

    // A minus toggles the sign instead of being inserted: "12" with the caret at 1 becomes "-12"
    // with the caret at 2, and "-12" with the caret at 2 becomes "12" with the caret at 1.
    if (minus) {
        if (allSelected)
            return typed(state, key);
        if (value > 0)
            return applied(u'-' + state.text, state.selStart + 1, state.selLength);
        if (value < 0) {
            if (state.selStart > 0)
                return applied(state.text.mid(1), state.selStart - 1, state.selLength);
            // The selection began on the sign that is now gone.
            return applied(state.text.mid(1), 0, std::max(0, state.selLength - 1));
        }
        // A zero value that is not wholly selected, such as "0" with the caret at its end, keeps
        // its text; the key is still consumed.
        return applied(state.text, state.selStart, state.selLength);
    }

    const int separatorAt = int(state.text.indexOf(m_decimalSeparator));

    if (separator) {
        if (allSelected)
            return typed(state, key);
        // A second separator only moves the caret: "12.50" with the caret at 1 leaves the caret at
        // 3.
        if (separatorAt >= 0)
            return applied(state.text, separatorAt + 1);
        // No more places may follow the new separator than the edit shows.
        QString text = state.text;
        text.remove(state.selStart, state.selLength);
        const int caret = state.selStart;
        // Example with 2 decimals: "12345" with the caret at 2 is cut to "1234" and becomes
        // "12.34", caret 3.
        if (text.size() - caret > m_decimals)
            text.truncate(caret + m_decimals);
        text.insert(caret, key);
        return applied(text, caret + 1);
    }

    // A digit. With the decimals complete, typing after the separator overwrites towards the
    // right instead of growing the text.
    if (separatorAt >= 0 && nothingSelected && state.selStart > separatorAt
        && length - separatorAt - 1 >= m_decimals) {
        // The caret after the last full place has nothing left to overwrite.
        if (state.selStart >= length)
            return refused(state);
        // "1.25" with the caret at 2 and key 7: chop gives "1.2", the insert gives "1.72" with the
        // caret at 3, so the last place drops off.
        QString text = state.text;
        text.chop(1);
        text.insert(state.selStart, key);
        return applied(text, state.selStart + 1);
    }
    return typed(state, key);
}

double NumEditKeyFilter::parse(const QString &text) const
{
    // The leading "0" lets "" or ".5" read as a number; a size above 1 then shows that a digit or
    // separator was read. Other characters are skipped, and a second separator is ignored, so
    // "1.2.3" reads as 1.23.
    QString digits = QStringLiteral("0");
    bool haveSeparator = false;
    for (const QChar c : text) {
        if (isDigit(c)) {
            digits += c;
        } else if (c == m_decimalSeparator && !haveSeparator) {
            digits += u'.';
            haveSeparator = true;
        }
    }
    double value = digits.toDouble();
    // Only a minus at the very start makes the value negative.
    if (digits.size() > 1 && text.startsWith(u'-'))
        value = -value;
    // "-0,00" is zero, and must not come back as "-0,00" when written again.
    return value == 0 ? 0.0 : value;
}

QString NumEditKeyFilter::formatFixed(double value) const
{
    if (!std::isfinite(value))
        value = 0;
    const double magnitude = std::abs(value);

    int places = m_decimals;
    if (magnitude != 0) {
        // Exponent of the leading digit once rounded to the significant digits kept.
        const QString scientific = QString::number(magnitude, 'e', SignificantDigits - 1);
        const int exponent = scientific.mid(scientific.indexOf(u'e') + 1).toInt();
        places = std::clamp(SignificantDigits - 1 - exponent, 0, m_decimals);
    }

    QString digits = QString::number(magnitude, 'f', places);
    if (m_decimals > places) {
        if (places == 0)
            digits += u'.';
        digits += QString(m_decimals - places, u'0');
    }

    // The zero check runs on the rounded text, so -0.001 with 2 places is written "0.00" without a
    // sign.
    const bool zero = std::all_of(digits.cbegin(), digits.cend(),
                                  [](QChar c) { return c == u'0' || c == u'.'; });
    digits.replace(u'.', m_decimalSeparator);
    if (value < 0 && !zero)
        digits.prepend(u'-');
    return digits;
}

QString NumEditKeyFilter::formatDisplay(double value, bool showSeparator) const
{
    QString text = formatFixed(value);
    if (!showSeparator || m_groupSeparator.isEmpty())
        return text;

    const int integerStart = text.startsWith(u'-') ? 1 : 0;
    int integerEnd = int(text.indexOf(m_decimalSeparator));
    if (integerEnd < 0)
        integerEnd = int(text.size());
    // Inserting from the right keeps the positions to the left valid: "-1234567,50" with "." gets
    // inserts at 5 and then 2, giving "-1.234.567,50".
    for (int at = integerEnd - 3; at > integerStart; at -= 3)
        text.insert(at, m_groupSeparator);
    return text;
}

bool NumEditKeyFilter::inRange(double value, double minValue, double maxValue)
{
    // With this rule a range of exactly 0 to 0 cannot be expressed.
    if (minValue == 0 && maxValue == 0)
        return true;
    return minValue <= value && value <= maxValue;
}
