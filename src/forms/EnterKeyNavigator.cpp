#include "forms/EnterKeyNavigator.h"

#include "platform/DataGrid.h"
#include "platform/ErrorGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

EnterKeyNavigator::EnterKeyNavigator(QWidget *window, bool memoKeepsEnter, std::function<void()> focusNext)
    : QObject(window), m_window(window), m_memoKeepsEnter(memoKeepsEnter), m_focusNext(std::move(focusNext))
{
}

void EnterKeyNavigator::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool EnterKeyNavigator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_window)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto *target = qobject_cast<QWidget *>(watched);
    if (!target || target->window() != m_window || target != QApplication::focusWidget())
        return false;

    DataGrid *grid = nullptr;
    bool inMemo = false;
    for (QWidget *w = target; w && w != m_window; w = w->parentWidget()) {
        if (auto *g = qobject_cast<DataGrid *>(w)) {
            grid = g;
            break;
        }
        if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w))
            inMemo = true;
    }
    if (grid) {
        // Enter walks the cells that take typing and goes on to the next row from the last one,
        // so that the operator types one record after the other. The move has done all the key
        // asks for, in a cell editor too (it committed and closed it).
        ErrorGuard::run([&] { grid->moveToNextCell(DataGrid::Walk::EditableCells); });
        return true;
    }
    if (inMemo && m_memoKeepsEnter)
        return false;
    ErrorGuard::run([&] {
        if (m_focusNext)
            m_focusNext();
    });
    return true;
}
