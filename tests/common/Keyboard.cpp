/*
 * Drives a Qt widget tree from the keyboard for tests. type walks a key string and sends each
 * character or bracketed key name to whatever holds the focus at that moment, so the target can
 * change partway through. focusedName and focusWalk report where the focus lands. accelerators and
 * duplicateAccelerators collect the mnemonic letters of visible buttons, buddied labels, group
 * boxes and tabs.
 */
#include "Keyboard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QTabWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace Keyboard {

namespace {

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

Key namedKey(const QString &name)
{
    // "Enter" carries the keypad modifier, so it is the keypad's key; the main Return key comes
    // from "\n" in type.
    static const QMap<QString, Key> keys{
        {u"Down"_s, {Qt::Key_Down, Qt::NoModifier}},     {u"Up"_s, {Qt::Key_Up, Qt::NoModifier}},
        {u"Home"_s, {Qt::Key_Home, Qt::NoModifier}},     {u"End"_s, {Qt::Key_End, Qt::NoModifier}},
        {u"Esc"_s, {Qt::Key_Escape, Qt::NoModifier}},    {u"F3"_s, {Qt::Key_F3, Qt::NoModifier}},
        {u"Del"_s, {Qt::Key_Delete, Qt::NoModifier}},    {u"S-Tab"_s, {Qt::Key_Backtab, Qt::ShiftModifier}},
        {u"C-Tab"_s, {Qt::Key_Tab, Qt::ControlModifier}},
        {u"C-S-Tab"_s, {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}},
        {u"Enter"_s, {Qt::Key_Enter, Qt::KeypadModifier}},
    };
    // An unknown name aborts the test instead of silently sending nothing.
    if (!keys.contains(name))
        qFatal("unknown key <%s>", qPrintable(name));
    return keys.value(name);
}

QWidget *focused()
{
    QWidget *w = QApplication::focusWidget();
    // After the warning, the key is dropped rather than sent anywhere.
    if (!w)
        qWarning("nothing has the focus");
    return w;
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (QWidget *w = focused())
        QTest::keyClick(w, key, modifiers);
}

} // namespace

void type(const QString &keys)
{
    for (int i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        // The name runs to the next '>'. For "<C-S-Tab>x" it is C-S-Tab, and i moves to the '>' so
        // the loop resumes at x.
        if (c == u'<') {
            const int end = keys.indexOf(u'>', i);
            const Key k = namedKey(keys.mid(i + 1, end - i - 1));
            press(k.key, k.modifiers);
            i = end;
        } else if (c == u'\n') {
            press(Qt::Key_Return, Qt::NoModifier);
        } else if (c == u'\t') {
            press(Qt::Key_Tab, Qt::NoModifier);
        } else if (QWidget *w = focused()) {
            QTest::keyClicks(w, QString(c));
        }
    }
}

QString focusedName()
{
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return {};
    // Inside an item view, for example in a cell editor, the view's name answers.
    for (QWidget *p = w; p; p = p->parentWidget()) {
        if (auto *view = qobject_cast<QAbstractItemView *>(p))
            return view->objectName();
    }
    // Otherwise the walk climbs past unnamed widgets and Qt's qt_-prefixed internals to the first
    // named ancestor; if there is none, the result is empty.
    while (w && (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"_s)))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

QStringList focusWalk(QWidget *start, Qt::Key key, int steps)
{
    // The list starts with where the focus lands on `start`, so it holds steps + 1 names.
    start->setFocus(Qt::TabFocusReason);
    QStringList met{focusedName()};
    for (int i = 0; i < steps; ++i) {
        press(key, Qt::NoModifier);
        met.append(focusedName());
    }
    return met;
}

QStringList accelerators(QWidget *window)
{
    QStringList found;
    const auto add = [&](QWidget *owner, const QString &text) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        // Texts without an '&' mnemonic, and owners not visible within the window, are skipped.
        if (mnemonic.isEmpty() || !owner->isVisibleTo(window))
            return;
        // Only the mnemonic's key is kept, as text, so "&Save" yields "S".
        const QString letter = QKeySequence(mnemonic[0].key()).toString();
        found.append(letter + u": "_s + text);
    };
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        add(b, b->text());
    for (QLabel *l : window->findChildren<QLabel *>()) {
        // Only a label with a buddy gives a control an accelerator.
        if (l->buddy())
            add(l, l->text());
    }
    for (QGroupBox *g : window->findChildren<QGroupBox *>())
        add(g, g->title());
    for (QTabWidget *t : window->findChildren<QTabWidget *>()) {
        for (int i = 0; i < t->count(); ++i)
            add(t, t->tabText(i));
    }
    // Sorting puts entries with the same letter together and keeps the output order stable.
    found.sort();
    return found;
}

QStringList duplicateAccelerators(QWidget *window)
{
    QMap<QString, QStringList> byLetter;
    // Splits at the first ": "; section from 1 onward keeps a caption that itself contains ": "
    // whole.
    for (const QString &a : accelerators(window))
        byLetter[a.section(u": "_s, 0, 0)].append(a.section(u": "_s, 1));
    QStringList duplicates;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
        // Keeps only letters used by two or more controls, as in "S: Save / Search".
        if (it.value().size() > 1)
            duplicates.append(it.key() + u": "_s + it.value().join(u" / "_s));
    }
    return duplicates;
}

} // namespace Keyboard
