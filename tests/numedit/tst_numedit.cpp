/*
 * Tests the numeric edit on two levels. NumEditKeyFilter's value functions (key filtering on a
 * text and selection state, parsing, fixed and grouped formatting, the range test) are driven from
 * data tables. The TNumEdit widget is then exercised in a real window: text rewritten on entry,
 * click selection, typing, the visible-width limit, the range check on leaving, and painting.
 * initTestCase makes Brazilian Portuguese the default locale, so a comma is the decimal separator
 * and a full stop groups thousands; every expected string depends on that. Widget tests show and
 * activate their Window before checking focus.
 */
#include "forms/NumEditKeyFilter.h"
#include "forms/TNumEdit.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using State = NumEditKeyFilter::State;
using Action = NumEditKeyFilter::Action;

// A window with the edit under test and a plain edit that can take the focus from it.
struct Window
{
    // Owns the whole window; the edit, the other edit and the layout are its children and are
    // destroyed with it.
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    TNumEdit *edit = nullptr;
    QLineEdit *other = nullptr;

    Window()
    {
        widget->setObjectName(u"Window"_s);
        auto *layout = new QVBoxLayout(widget.get());
        edit = new TNumEdit(widget.get());
        edit->setObjectName(u"NumEdit1"_s);
        other = new QLineEdit(widget.get());
        other->setObjectName(u"Other"_s);
        layout->addWidget(edit);
        layout->addWidget(other);
        widget->resize(240, 80);
    }

    // Returns whether the window became active, so callers can QVERIFY it before relying on focus.
    bool show()
    {
        widget->show();
        return activate(widget.get());
    }

    // Static so that windows other than Window's own can be activated with it too. It waits for
    // the platform's activation first and only then forces the active window.
    static bool activate(QWidget *window)
    {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return false;
        // The offscreen platform does not activate again a window it still holds as focused
        // (after a hide and show).
        if (QApplication::activeWindow() != window)
            QApplication::setActiveWindow(window);
        // Still false if neither the wait nor the forced activation took effect.
        return QApplication::activeWindow() == window;
    }
};

// Bounds of the pixels that differ clearly from the background, leaving out the frame;
// darkest receives the lightness of the darkest of them.
QRect inkBounds(const QImage &image, QColor background, int *darkest = nullptr)
{
    // Starts as a null rectangle and grows by one pixel for each pixel that counts as ink.
    QRect bounds;
    int minLightness = 255;
    // Three pixels on each side are skipped so that the frame is not counted as ink.
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as ink only when its lightness differs from the background's by more
            // than 60. Without any such pixel, the bounds stay null and darkest stays 255.
            if (std::abs(c.lightness() - background.lightness()) > 60) {
                bounds |= QRect(x, y, 1, 1);
                minLightness = std::min(minLightness, c.lightness());
            }
        }
    }
    if (darkest)
        *darkest = minLightness;
    return bounds;
}

} // namespace

class TestNumEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void keySequences_data();
    void keySequences();
    void editKeys_data();
    void editKeys();
    void otherLocale();

    void parse_data();
    void parse();
    void formatFixed_data();
    void formatFixed();
    void formatDisplay_data();
    void formatDisplay();
    void roundTrip_data();
    void roundTrip();
    void range_data();
    void range();

    void defaults();
    void display();
    void focusRewritesText();
    void clickWhileUnfocusedSelectsAll();
    void typingThroughWidget_data();
    void typingThroughWidget();
    void typingStopsAtVisibleWidth();
    void decimalsRewritesText();
    void rangeCheckOnExit_data();
    void rangeCheckOnExit();
    void rangeErrorDoesNotEnterNeighbour();
    void rangeHandlerMayOpenDialog();
    void paintingFollowsAlignmentAndState();
};

void TestNumEdit::initTestCase()
{
    // Every filter built without a locale, and every TNumEdit, picks up this default. Only
    // otherLocale passes a locale of its own.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

// Keys are typed one after another into the simulated edit; refused keys count as beeps.
void TestNumEdit::keySequences_data()
{
    // Each row gives the decimals, the starting text and selection, the keys typed in order, the
    // expected final text and selection, and how many keys were refused.
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedSelStart");
    QTest::addColumn<int>("expectedSelLength");
    QTest::addColumn<int>("beeps");

    // Decimals complete with the caret at the end.
    QTest::newRow("12,34 then 5 beeps") << 2 << u""_s << 0 << 0 << u"12,345"_s << u"12,34"_s << 5 << 0 << 1;
    QTest::newRow("full stop types the separator") << 2 << u""_s << 0 << 0 << u"12.345"_s << u"12,34"_s << 5 << 0 << 1;
    QTest::newRow("from focused 0,00") << 2 << u"0,00"_s << 0 << 4 << u"1234,567"_s << u"1234,56"_s << 7 << 0 << 1;
    // Overwriting towards the right.
    QTest::newRow("caret after separator") << 2 << u"1,23"_s << 2 << 0 << u"9"_s << u"1,92"_s << 3 << 0 << 0;
    QTest::newRow("caret between decimals") << 2 << u"1,23"_s << 3 << 0 << u"9"_s << u"1,29"_s << 4 << 0 << 0;
    // 9 and 8 overwrite the two decimals and leave the caret at the end, where 7 is refused:
    // "1,98", one beep.
    QTest::newRow("overwrite then end beeps") << 2 << u"1,23"_s << 2 << 0 << u"987"_s << u"1,98"_s << 4 << 0 << 1;
    QTest::newRow("digit before separator grows") << 2 << u"1,23"_s << 1 << 0 << u"4"_s << u"14,23"_s << 2 << 0 << 0;
    QTest::newRow("selected decimal replaced") << 2 << u"1,23"_s << 2 << 1 << u"9"_s << u"1,93"_s << 3 << 0 << 0;
    QTest::newRow("decimals incomplete") << 2 << u"1,2"_s << 3 << 0 << u"5"_s << u"1,25"_s << 4 << 0 << 0;
    // Separator refused without decimals.
    QTest::newRow("full stop with decimals 0") << 0 << u"12"_s << 2 << 0 << u"."_s << u"12"_s << 2 << 0 << 1;
    QTest::newRow("comma with decimals 0") << 0 << u"12"_s << 2 << 0 << u","_s << u"12"_s << 2 << 0 << 1;
    QTest::newRow("whole number typed") << 0 << u"0"_s << 0 << 1 << u"4711"_s << u"4711"_s << 4 << 0 << 0;
    // Nothing in front of the sign.
    QTest::newRow("-5 caret 0 digit beeps") << 2 << u"-5"_s << 0 << 0 << u"7"_s << u"-5"_s << 0 << 0 << 1;
    QTest::newRow("-5 caret 0 separator beeps") << 2 << u"-5"_s << 0 << 0 << u","_s << u"-5"_s << 0 << 0 << 1;
    QTest::newRow("-5 caret 0 minus makes 5") << 2 << u"-5"_s << 0 << 0 << u"-"_s << u"5"_s << 0 << 0 << 0;
    QTest::newRow("-5 minus then digit") << 2 << u"-5"_s << 0 << 0 << u"-7"_s << u"75"_s << 1 << 0 << 0;
    QTest::newRow("-5 sign selected replaced") << 2 << u"-5"_s << 0 << 1 << u"7"_s << u"75"_s << 1 << 0 << 0;
    QTest::newRow("-5 caret 1 digit") << 2 << u"-5"_s << 1 << 0 << u"7"_s << u"-75"_s << 2 << 0 << 0;
    // Sign toggle.
    QTest::newRow("zero minus unchanged") << 2 << u"0,00"_s << 2 << 0 << u"-"_s << u"0,00"_s << 2 << 0 << 0;
    QTest::newRow("zero partly selected minus unchanged") << 2 << u"0,00"_s << 1 << 2 << u"-"_s << u"0,00"_s << 1 << 2 << 0;
    QTest::newRow("lone minus unchanged") << 2 << u"-"_s << 1 << 0 << u"-"_s << u"-"_s << 1 << 0 << 0;
    QTest::newRow("positive gets sign, caret follows") << 2 << u"12,50"_s << 3 << 0 << u"-"_s << u"-12,50"_s << 4 << 0 << 0;
    QTest::newRow("negative loses sign, caret follows") << 2 << u"-12,50"_s << 3 << 0 << u"-"_s << u"12,50"_s << 2 << 0 << 0;
    QTest::newRow("toggle twice restores") << 2 << u"12,50"_s << 2 << 0 << u"--"_s << u"12,50"_s << 2 << 0 << 0;
    QTest::newRow("selection moves with digits") << 2 << u"123"_s << 1 << 1 << u"-"_s << u"-123"_s << 2 << 1 << 0;
    // Removing the sign takes the selected minus out of the selection: start 0, length 2 becomes
    // length 1 over the "1".
    QTest::newRow("selection over the sign shrinks") << 2 << u"-123"_s << 0 << 2 << u"-"_s << u"123"_s << 0 << 1 << 0;
    QTest::newRow("all selected minus replaces") << 2 << u"12,50"_s << 0 << 5 << u"-5"_s << u"-5"_s << 2 << 0 << 0;
    QTest::newRow("empty text minus starts number") << 2 << u""_s << 0 << 0 << u"-3,5"_s << u"-3,5"_s << 4 << 0 << 0;
    // Separator jump.
    QTest::newRow("separator jumps to decimals") << 2 << u"12,50"_s << 0 << 0 << u","_s << u"12,50"_s << 3 << 0 << 0;
    QTest::newRow("full stop jumps to decimals") << 2 << u"12,50"_s << 5 << 0 << u"."_s << u"12,50"_s << 3 << 0 << 0;
    QTest::newRow("jump clears partial selection") << 2 << u"-12,50"_s << 1 << 2 << u","_s << u"-12,50"_s << 4 << 0 << 0;
    QTest::newRow("jump then overwrite") << 2 << u"12,50"_s << 1 << 0 << u",7"_s << u"12,75"_s << 4 << 0 << 0;
    // The whole text is replaced by the separator. The next two 5s fill the decimals and the third
    // is refused, leaving ",55" with the caret at 3.
    QTest::newRow("all selected separator replaces") << 2 << u"12,50"_s << 0 << 5 << u",555"_s << u",55"_s << 3 << 0 << 1;
    // Separator cut when more than Decimals characters follow.
    QTest::newRow("cut after caret") << 2 << u"12345"_s << 1 << 0 << u","_s << u"1,23"_s << 2 << 0 << 0;
    QTest::newRow("cut one extra") << 2 << u"12345"_s << 2 << 0 << u","_s << u"12,34"_s << 3 << 0 << 0;
    QTest::newRow("no cut when it fits") << 2 << u"12345"_s << 3 << 0 << u","_s << u"123,45"_s << 4 << 0 << 0;
    QTest::newRow("cut at caret 0") << 2 << u"12345"_s << 0 << 0 << u"."_s << u",12"_s << 1 << 0 << 0;
    QTest::newRow("cut with decimals 1") << 1 << u"12345"_s << 2 << 0 << u","_s << u"12,3"_s << 3 << 0 << 0;
    // The selected "23" goes first, leaving "145" with the caret at 1. The separator then gives
    // "1,45", with no cut needed.
    QTest::newRow("selection removed before cut") << 2 << u"12345"_s << 1 << 2 << u","_s << u"1,45"_s << 2 << 0 << 0;
    // Anything else.
    QTest::newRow("letters and blanks beep") << 2 << u"12"_s << 2 << 0 << u"a +e"_s << u"12"_s << 2 << 0 << 4;
}

void TestNumEdit::keySequences()
{
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, keys);

    // Built with the decimals only, so the default Portuguese locale applies.
    const NumEditKeyFilter filter(decimals);
    State state{text, selStart, selLength};
    int beeps = 0;
    for (const QChar key : keys) {
        const NumEditKeyFilter::Outcome outcome = filter.filter(state, key);
        // None of these keys may be handed to the widget's default handling; each is either
        // applied by the filter or refused.
        QVERIFY2(outcome.action != Action::Default, qPrintable(u"key "_s + key));
        if (outcome.action == Action::Refuse) {
            ++beeps;
            // A refused key must return the state exactly as it was.
            QCOMPARE(outcome.state, state);
        } else {
            state = outcome.state;
        }
    }

    QTEST(state.text, "expectedText");
    QTEST(state.selStart, "expectedSelStart");
    QTEST(state.selLength, "expectedSelLength");
    QTEST(beeps, "beeps");
}

void TestNumEdit::editKeys_data()
{
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<Action>("expected");

    // The four edit keys, given as the filter's own character constants, each get the same four
    // situations.
    const struct
    {
        const char *name;
        QChar key;
    } keys[] = {{"backspace", NumEditKeyFilter::Backspace},
                {"ctrl+c", NumEditKeyFilter::CtrlC},
                {"ctrl+v", NumEditKeyFilter::CtrlV},
                {"ctrl+x", NumEditKeyFilter::CtrlX}};
    for (const auto &k : keys) {
        // Plain edit keys are left to the widget (Default), even with the decimals full and the
        // caret at the end.
        QTest::addRow("%s plain", k.name) << k.key << u"12,5"_s << 2 << 0 << Action::Default;
        // Decimals complete and caret at the end do not stop the edit keys.
        QTest::addRow("%s after full decimals", k.name) << k.key << u"1,25"_s << 4 << 0 << Action::Default;
        // In front of the sign, they are refused too, as a digit would be. Once the sign is inside
        // the selection, they go to the widget again.
        QTest::addRow("%s in front of sign", k.name) << k.key << u"-5"_s << 0 << 0 << Action::Refuse;
        QTest::addRow("%s sign selected", k.name) << k.key << u"-5"_s << 0 << 2 << Action::Default;
    }
    // Ctrl+A's character and a carriage return are refused rather than passed on.
    QTest::newRow("ctrl+a") << QChar(0x01) << u"12"_s << 0 << 0 << Action::Refuse;
    QTest::newRow("enter") << QChar(0x0d) << u"12"_s << 0 << 0 << Action::Refuse;
}

void TestNumEdit::editKeys()
{
    QFETCH(QChar, key);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);

    const State state{text, selStart, selLength};
    const NumEditKeyFilter::Outcome outcome = NumEditKeyFilter(2).filter(state, key);
    QTEST(outcome.action, "expected");
    // Whatever the action, the filter itself changes nothing for these keys.
    QCOMPARE(outcome.state, state);
}

void TestNumEdit::otherLocale()
{
    // With United States English, the full stop separates decimals. A typed comma still becomes
    // the separator, and parsing treats the comma as grouping.
    const NumEditKeyFilter filter(2, QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(filter.decimalSeparator(), QChar(u'.'));

    State state;
    for (const QChar key : u"12,5"_s)
        state = filter.filter(state, key).state;
    QCOMPARE(state.text, u"12.5"_s);
    QCOMPARE(filter.parse(u"1,234.56"_s), 1234.56);
    QCOMPARE(filter.formatDisplay(-1234567.5, true), u"-1,234,567.50"_s);
}

void TestNumEdit::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // Text with no digits at all parses as 0.
    QTest::newRow("empty") << u""_s << 0.0;
    QTest::newRow("lone minus") << u"-"_s << 0.0;
    QTest::newRow("no digits") << u"abc"_s << 0.0;
    QTest::newRow("negative zero") << u"-0,00"_s << 0.0;
    QTest::newRow("minus separator") << u"-,"_s << 0.0;
    QTest::newRow("grouped") << u"1.234,56"_s << 1234.56;
    QTest::newRow("negative grouped") << u"-1.234.567,50"_s << -1234567.5;
    QTest::newRow("plain") << u"12,50"_s << 12.5;
    QTest::newRow("only decimals") << u",5"_s << 0.5;
    QTest::newRow("negative only decimals") << u"-,5"_s << -0.5;
    // Only the first separator counts; later ones are skipped, so "1,2,3" reads as 1,23.
    QTest::newRow("second separator skipped") << u"1,2,3"_s << 1.23;
    QTest::newRow("trailing separator") << u"7,"_s << 7.0;
    QTest::newRow("leading zeros") << u"007"_s << 7.0;
    // A minus counts only as the first character: " -5" and "5-" both give 5.
    QTest::newRow("minus not first") << u" -5"_s << 5.0;
    QTest::newRow("trailing minus") << u"5-"_s << 5.0;
    QTest::newRow("letters skipped") << u"1a2b"_s << 12.0;
}

void TestNumEdit::parse()
{
    QFETCH(QString, text);
    QFETCH(double, expected);

    const double value = NumEditKeyFilter(2).parse(text);
    QCOMPARE(value, expected);
    // A zero result must be positive zero unless a negative value is expected, so "-0,00" and "-,"
    // must not give negative zero.
    QVERIFY(!std::signbit(value) || expected < 0);
}

void TestNumEdit::formatFixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << 2 << u"0,00"_s;
    QTest::newRow("plain") << 12.5 << 2 << u"12,50"_s;
    QTest::newRow("negative") << -12.5 << 2 << u"-12,50"_s;
    // Fixed format never groups; grouping belongs to formatDisplay only.
    QTest::newRow("no grouping") << 1234567.5 << 2 << u"1234567,50"_s;
    QTest::newRow("rounded") << 2.346 << 2 << u"2,35"_s;
    QTest::newRow("no decimals") << 4711.0 << 0 << u"4711"_s;
    QTest::newRow("no decimals rounded") << 12.75 << 0 << u"13"_s;
    // A value that rounds to zero is written without a minus, as negative zero is.
    QTest::newRow("negative rounding to zero has no sign") << -0.001 << 2 << u"0,00"_s;
    QTest::newRow("negative zero") << -0.0 << 2 << u"0,00"_s;
    // Places beyond 18 significant digits are written as zeros, not as binary noise.
    QTest::newRow("18 significant digits") << 0.1 << 20 << u"0,10000000000000000600"_s;
    QTest::newRow("18 digits left of the point") << 123456789012345678.0 << 2
                                                 << u"123456789012345680,00"_s;
}

void TestNumEdit::formatFixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QTEST(NumEditKeyFilter(decimals).formatFixed(value), "expected");
}

void TestNumEdit::formatDisplay_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("showSeparator");
    QTest::addColumn<QString>("expected");

    // Grouping puts a full stop every three digits of the whole part, counted from the separator
    // leftwards; below a thousand there is none.
    QTest::newRow("grouped") << 1234567.5 << 2 << true << u"1.234.567,50"_s;
    QTest::newRow("not grouped") << 1234567.5 << 2 << false << u"1234567,50"_s;
    QTest::newRow("negative grouped") << -1234567.5 << 2 << true << u"-1.234.567,50"_s;
    QTest::newRow("three digits") << 999.0 << 2 << true << u"999,00"_s;
    QTest::newRow("thousand, no decimals") << 1000.0 << 0 << true << u"1.000"_s;
    QTest::newRow("six digits negative") << -100000.0 << 0 << true << u"-100.000"_s;
    QTest::newRow("zero") << 0.0 << 2 << true << u"0,00"_s;
}

void TestNumEdit::formatDisplay()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, showSeparator);
    QTEST(NumEditKeyFilter(decimals).formatDisplay(value, showSeparator), "expected");
}

void TestNumEdit::roundTrip_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");

    QTest::newRow("cents") << 1234567.25 << 2;
    QTest::newRow("negative") << -98765.43 << 2;
    QTest::newRow("whole") << 42.0 << 0;
    QTest::newRow("weight") << 285.125 << 3;
    // 2^53 as a whole number, at the edge of the integers a double holds exactly, must also
    // survive formatting and parsing.
    QTest::newRow("large code") << 9007199254740992.0 << 0;
}

void TestNumEdit::roundTrip()
{
    QFETCH(double, value);
    QFETCH(int, decimals);

    const NumEditKeyFilter filter(decimals);
    // Both the fixed text and the grouped text must parse back to exactly the same double.
    QCOMPARE(filter.parse(filter.formatFixed(value)), value);
    QCOMPARE(filter.parse(filter.formatDisplay(value, true)), value);
}

void TestNumEdit::range_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<bool>("expected");

    // Both bounds at zero means no range at all: any value passes.
    QTest::newRow("no range, large") << 1e12 << 0.0 << 0.0 << true;
    QTest::newRow("no range, negative") << -5.0 << 0.0 << 0.0 << true;
    QTest::newRow("above") << 11.0 << 1.0 << 10.0 << false;
    QTest::newRow("upper bound") << 10.0 << 1.0 << 10.0 << true;
    QTest::newRow("lower bound") << 1.0 << 1.0 << 10.0 << true;
    QTest::newRow("below") << 0.99 << 1.0 << 10.0 << false;
    // Otherwise both bounds apply, a zero included. With 0 and 10, -1 fails; with -5 and 0, 1
    // fails; with 1 and 0, nothing passes.
    QTest::newRow("only max, inside") << 5.0 << 0.0 << 10.0 << true;
    QTest::newRow("only max, negative") << -1.0 << 0.0 << 10.0 << false;
    QTest::newRow("only min, between it and 0") << -3.0 << -5.0 << 0.0 << true;
    QTest::newRow("only min, above 0") << 1.0 << -5.0 << 0.0 << false;
    QTest::newRow("only positive min is empty") << 5.0 << 1.0 << 0.0 << false;
}

void TestNumEdit::range()
{
    QFETCH(double, value);
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QTEST(NumEditKeyFilter::inRange(value, minValue, maxValue), "expected");
}

void TestNumEdit::defaults()
{
    TNumEdit edit;
    // Only the horizontal part of the alignment is compared: right-aligned by default.
    QCOMPARE(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(edit.decimals(), 2);
    QCOMPARE(edit.minValue(), 0.0);
    QCOMPARE(edit.maxValue(), 0.0);
    QVERIFY(edit.showSeparator());
    QCOMPARE(edit.value(), 0.0);
    QCOMPARE(edit.formattedValue(), u"0,00"_s);

    // The names windows and tools use.
    QVERIFY(edit.setProperty("Decimals", 3));
    QVERIFY(edit.setProperty("Value", 1.5));
    // The value is written with the three decimals set just before.
    QCOMPARE(edit.text(), u"1,500"_s);
    QCOMPARE(edit.property("Value").toDouble(), 1.5);
}

void TestNumEdit::display()
{
    Window w;
    w.edit->setValue(1234567.5);
    QVERIFY(w.show());
    w.other->setFocus();
    QVERIFY(!w.edit->hasFocus());

    // Unfocused, the grouped form is shown. Turning grouping off must change the painted pixels,
    // not only formattedValue().
    QCOMPARE(w.edit->formattedValue(), u"1.234.567,50"_s);
    const QImage grouped = w.edit->grab().toImage();
    QVERIFY(grouped.save(u"/tmp/numedit_unfocused.png"_s));
    w.edit->setShowSeparator(false);
    QCOMPARE(w.edit->formattedValue(), u"1234567,50"_s);
    QVERIFY2(w.edit->grab().toImage() != grouped, "the separators are painted");
    w.edit->setShowSeparator(true);

    w.edit->setFocus();
    QVERIFY(w.edit->hasFocus());
    // On entry, the text becomes the ungrouped fixed form and is all selected for overtyping.
    QCOMPARE(w.edit->text(), u"1234567,50"_s);
    QCOMPARE(w.edit->selectedText(), w.edit->text());
    QVERIFY(w.edit->grab().save(u"/tmp/numedit_focused.png"_s));
}

void TestNumEdit::focusRewritesText()
{
    Window w;
    QVERIFY(w.show());
    w.other->setFocus();
    // Text set while unfocused is read as the parser reads it: the full stop is skipped as
    // grouping and the leading zeros fall away, giving 7,5.
    w.edit->setText(u"0.07,5"_s);
    QCOMPARE(w.edit->value(), 7.5);

    w.edit->setFocus();
    QCOMPARE(w.edit->text(), u"7,50"_s);
    QCOMPARE(w.edit->selectedText(), u"7,50"_s);

    // A value written while focused is selected for overtyping.
    w.edit->setValue(-3);
    QCOMPARE(w.edit->text(), u"-3,00"_s);
    QCOMPARE(w.edit->selectedText(), u"-3,00"_s);

    // A window shown again starts a new edit.
    w.widget->hide();
    w.edit->setText(u"08"_s);
    QVERIFY(w.show());
    QVERIFY(w.edit->hasFocus());
    QCOMPARE(w.edit->text(), u"8,00"_s);

    // Never set: reads 0 and is shown as 0 when entered.
    TNumEdit *fresh = new TNumEdit(w.widget.get());
    fresh->show();
    QCOMPARE(fresh->text(), QString());
    fresh->setFocus();
    QCOMPARE(fresh->text(), u"0,00"_s);
}

void TestNumEdit::clickWhileUnfocusedSelectsAll()
{
    Window w;
    w.edit->setValue(125.5);
    QVERIFY(w.show());
    w.other->setFocus();

    const QPoint inside(w.edit->width() / 2, w.edit->height() / 2);
    // The first click on an unfocused edit gives it the focus and selects all of its text.
    QTest::mouseClick(w.edit, Qt::LeftButton, {}, inside);
    QVERIFY(w.edit->hasFocus());
    QCOMPARE(w.edit->text(), u"125,50"_s);
    QCOMPARE(w.edit->selectedText(), u"125,50"_s);

    // Focused: a click places the caret as usual.
    QTest::mouseClick(w.edit, Qt::LeftButton, {}, inside);
    QVERIFY(!w.edit->hasSelectedText());
}

void TestNumEdit::typingThroughWidget_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<double>("expectedValue");

    QTest::newRow("decimals complete") << 0.0 << 2 << u"12,345"_s << u"12,34"_s << 12.34;
    QTest::newRow("letters dropped") << 0.0 << 2 << u"1x2.5"_s << u"12,5"_s << 12.5;
    QTest::newRow("negative") << 0.0 << 2 << u"-42"_s << u"-42"_s << -42.0;
    // With no decimals, the full stop is refused, so the year and the digit join into a single
    // whole number.
    QTest::newRow("lot number") << 0.0 << 0 << u"2025.7"_s << u"20257"_s << 20257.0;
}

void TestNumEdit::typingThroughWidget()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, keys);

    Window w;
    w.edit->setDecimals(decimals);
    w.edit->setValue(value);
    QVERIFY(w.show());
    w.edit->setFocus();
    // The spy checks that the keys went through QLineEdit's own editing path, which emits
    // textEdited.
    QSignalSpy edited(w.edit, &QLineEdit::textEdited);

    QTest::keyClicks(w.edit, keys);
    QTEST(w.edit->text(), "expectedText");
    QTEST(w.edit->value(), "expectedValue");
    QVERIFY(!edited.isEmpty());

    // Caret at 0 of a negative value: nothing goes in front of the sign, Backspace included.
    w.edit->setValue(-5);
    w.edit->setCursorPosition(0);
    QTest::keyClick(w.edit, Qt::Key_7);
    QTest::keyClick(w.edit, Qt::Key_Backspace);
    QCOMPARE(w.edit->text(), w.edit->keyFilter().formatFixed(-5));
    QTest::keyClick(w.edit, Qt::Key_Minus);
    QCOMPARE(w.edit->value(), 5.0);
}

void TestNumEdit::typingStopsAtVisibleWidth()
{
    Window w;
    w.edit->setDecimals(0);
    // 60 pixels cannot hold 30 digits. Typing must stop at a prefix that still fits the edit's
    // width.
    w.edit->setFixedWidth(60);
    QVERIFY(w.show());
    w.edit->setFocus();

    QTest::keyClicks(w.edit, u"123456789012345678901234567890"_s);
    const QString typed = w.edit->text();
    QVERIFY(!typed.isEmpty());
    QVERIFY2(typed.size() < 30, qPrintable(typed));
    QVERIFY(u"123456789012345678901234567890"_s.startsWith(typed));
    QVERIFY(w.edit->fontMetrics().horizontalAdvance(typed) <= w.edit->width());
    // Still editable: overtyping a selection keeps working at full width.
    w.edit->selectAll();
    QTest::keyClick(w.edit, Qt::Key_9);
    QCOMPARE(w.edit->text(), u"9"_s);
}

void TestNumEdit::decimalsRewritesText()
{
    TNumEdit edit;
    edit.setValue(12.5);
    QCOMPARE(edit.text(), u"12,50"_s);
    // Changing the decimals rewrites the text. Going to none rounds 12,5 to "13", and the value
    // follows the rounded text.
    edit.setDecimals(3);
    QCOMPARE(edit.text(), u"12,500"_s);
    edit.setDecimals(0);
    QCOMPARE(edit.text(), u"13"_s);
    QCOMPARE(edit.value(), 13.0);
}

void TestNumEdit::rangeCheckOnExit_data()
{
    // Rows give the range, the value entered, whether an outOfRange handler is connected, whether
    // the edit is left by a click or by Tab, and whether the exit should pass.
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<bool>("inRange");

    QTest::newRow("above, handler, tab") << 1.0 << 10.0 << 11.0 << true << false << false;
    QTest::newRow("above, handler, click") << 1.0 << 10.0 << 11.0 << true << true << false;
    QTest::newRow("above, beep") << 1.0 << 10.0 << 11.0 << false << false << false;
    // A value of 0 skips setValue below, so the edit keeps the value it never got, which is under
    // the minimum of 1.
    QTest::newRow("below, never set") << 1.0 << 10.0 << 0.0 << true << false << false;
    QTest::newRow("inside") << 1.0 << 10.0 << 10.0 << true << false << true;
    QTest::newRow("inside, click") << 1.0 << 10.0 << 5.0 << true << true << true;
    QTest::newRow("no range") << 0.0 << 0.0 << -1e9 << true << false << true;
}

void TestNumEdit::rangeCheckOnExit()
{
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(double, value);
    QFETCH(bool, connected);
    QFETCH(bool, byMouse);
    QFETCH(bool, inRange);

    Window w;
    w.edit->setMinValue(minValue);
    w.edit->setMaxValue(maxValue);
    QVERIFY(w.show());
    w.edit->setFocus();
    if (value != 0)
        w.edit->setValue(value);

    QSignalSpy exited(w.edit, &TNumEdit::exited);
    QList<TNumEdit *> senders;
    // Without a handler, the refused exit beeps instead; in both cases, the focus must stay on the
    // edit.
    if (connected)
        connect(w.edit, &TNumEdit::outOfRange, w.widget.get(), [&](TNumEdit *e) {
            // The handler runs with the focus already back.
            QVERIFY(e->hasFocus());
            senders.append(e);
        });

    if (byMouse)
        QTest::mouseClick(w.other, Qt::LeftButton, {}, w.other->rect().center());
    else
        QTest::keyClick(w.edit, Qt::Key_Tab);

    if (inRange) {
        QVERIFY(w.other->hasFocus());
        QCOMPARE(exited.size(), 1);
        QVERIFY(senders.isEmpty());
    } else {
        // On a refused exit, the focus stays, exited is not emitted, and the whole text is
        // selected for correction.
        QVERIFY(w.edit->hasFocus());
        QCOMPARE(exited.size(), 0);
        QCOMPARE(senders.size(), connected ? 1 : 0);
        if (connected)
            QCOMPARE(senders.first(), w.edit);
        QVERIFY(w.edit->hasSelectedText());
        QCOMPARE(w.edit->selectedText(), w.edit->text());

        // Corrected, the next exit goes through.
        w.edit->setValue(minValue);
        QTest::keyClick(w.edit, Qt::Key_Tab);
        QVERIFY(w.other->hasFocus());
        QCOMPARE(exited.size(), 1);
    }
}

// The widget the focus was headed for never entered, so it must not run its own exit.
void TestNumEdit::rangeErrorDoesNotEnterNeighbour()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new TNumEdit(&window);
    auto *second = new TNumEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    for (TNumEdit *e : {first, second}) {
        e->setMinValue(1);
        e->setMaxValue(10);
    }
    // Set before the window is shown, so the second edit holds the grouped "50,00", which is out
    // of its own range.
    second->setValue(50);
    window.show();
    QVERIFY(Window::activate(&window));
    first->setFocus();
    first->setValue(20);

    int firstErrors = 0;
    int secondErrors = 0;
    connect(first, &TNumEdit::outOfRange, &window, [&] { ++firstErrors; });
    connect(second, &TNumEdit::outOfRange, &window, [&] { ++secondErrors; });

    // Tab from the first edit with 20 fails its own check. The second edit is never entered, so it
    // neither checks its range nor rewrites its text.
    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(first->hasFocus());
    QCOMPARE(firstErrors, 1);
    QCOMPARE(secondErrors, 0);
    // Not entered: its text was not rewritten for editing either.
    QCOMPARE(second->text(), u"50,00"_s);
    // Text that entry would rewrite is left as "50" by a second refused Tab.
    second->setText(u"50"_s);
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(second->text(), u"50"_s);
    QCOMPARE(firstErrors, 2);
    QCOMPARE(secondErrors, 0);
}

// Windows answer a range error with a message box; the modal loop runs inside the focus change.
void TestNumEdit::rangeHandlerMayOpenDialog()
{
    Window w;
    w.edit->setMinValue(1);
    w.edit->setMaxValue(10);
    QVERIFY(w.show());
    w.edit->setFocus();
    w.edit->setValue(11);

    QSignalSpy exited(w.edit, &TNumEdit::exited);
    bool dialogShown = false;
    connect(w.edit, &TNumEdit::outOfRange, w.widget.get(), [&] {
        QDialog box(w.widget.get());
        box.setObjectName(u"RangeMessage"_s);
        // Runs inside the dialog's own modal loop, which the handler starts during the focus
        // change. It records whether the box was shown and then accepts it, ending the loop.
        QTimer::singleShot(0, &box, [&] {
            dialogShown = box.isVisible();
            box.accept();
        });
        box.exec();
    });

    QTest::keyClick(w.edit, Qt::Key_Tab);
    QVERIFY(dialogShown);
    // The dialog took the activation, so the window is made active again before the focus is
    // checked.
    QVERIFY(Window::activate(w.widget.get()));
    QVERIFY(w.edit->hasFocus());
    QCOMPARE(exited.size(), 0);
    // After the dialog, the out-of-range text is unchanged and all selected, and exited was not
    // emitted.
    QCOMPARE(w.edit->text(), u"11,00"_s);
    QCOMPARE(w.edit->selectedText(), w.edit->text());

    w.edit->setValue(10);
    QTest::keyClick(w.edit, Qt::Key_Tab);
    QVERIFY(w.other->hasFocus());
    QCOMPARE(exited.size(), 1);
}

void TestNumEdit::paintingFollowsAlignmentAndState()
{
    Window w;
    w.edit->setValue(7);
    QVERIFY(w.show());
    w.other->setFocus();
    // The enabled Base colour is the background that ink is measured against.
    const QColor base = w.edit->palette().color(QPalette::Base);

    int enabledDarkest = 0;
    const QImage right = w.edit->grab().toImage();
    const QRect rightInk = inkBounds(right, base, &enabledDarkest);
    QVERIFY(!rightInk.isEmpty());
    // With the default right alignment, the ink must start in the right half of the grab. After
    // aligning left, it must end in the left half.
    QVERIFY2(rightInk.left() > right.width() / 2, "right aligned text starts in the right half");

    w.edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QImage left = w.edit->grab().toImage();
    const QRect leftInk = inkBounds(left, base);
    QVERIFY(!leftInk.isEmpty());
    QVERIFY2(leftInk.right() < left.width() / 2, "left aligned text ends in the left half");

    w.edit->setEnabled(false);
    int disabledDarkest = 0;
    // The disabled grab is measured against the disabled Base colour. Its darkest ink must be more
    // than 40 lighter than the enabled text's.
    inkBounds(w.edit->grab().toImage(), w.edit->palette().color(QPalette::Disabled, QPalette::Base),
              &disabledDarkest);
    QVERIFY2(disabledDarkest > enabledDarkest + 40, "disabled text is grey");
}

QTEST_MAIN(TestNumEdit)
#include "tst_numedit.moc"
