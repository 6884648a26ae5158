#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// The rules of the numeric edit, kept apart from the widget: which typed characters are
// accepted and how they change the text, how the text reads as a number, and how a number is
// written back (plain for editing, grouped for the unfocused display).
class NumEditKeyFilter
{
public:
    // Characters the edit receives for Backspace and the clipboard shortcuts.
    static constexpr QChar Backspace{0x08};
    static constexpr QChar CtrlC{0x03};
    static constexpr QChar CtrlV{0x16};
    static constexpr QChar CtrlX{0x18};

    // Text with its selection; with nothing selected selStart is the caret.
    struct State
    {
        QString text;
        int selStart = 0;
        int selLength = 0;

        bool operator==(const State &) const = default;
    };

    enum class Action {
        Refuse, // beep, the key is dropped and nothing changes
        Apply,  // the key was consumed; the edit takes the new state
        Default // the edit's own handling runs (Backspace, clipboard keys)
    };

    struct Outcome
    {
        Action action = Action::Refuse;
        State state;
    };

    explicit NumEditKeyFilter(int decimals = 2, const QLocale &locale = QLocale());

    int decimals() const { return m_decimals; }
    QChar decimalSeparator() const { return m_decimalSeparator; }
    QString groupSeparator() const { return m_groupSeparator; }

    Outcome filter(const State &state, QChar key) const;

    double parse(const QString &text) const;
    // Fixed notation with decimals() places, no grouping, leading "-" when negative,
    // at most 18 significant digits (further places are zero-filled).
    QString formatFixed(double value) const;
    QString formatDisplay(double value, bool showSeparator) const;

    // Both bounds 0 means no range.
    static bool inRange(double value, double minValue, double maxValue);

private:
    int m_decimals;
    QChar m_decimalSeparator;
    QString m_groupSeparator;
};
