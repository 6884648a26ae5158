/*
 * Installs a key filter on a line edit that turns a plain or keypad "," or "." into the session's
 * decimal separator. The filter passes every other key on to the edit, and install adds at most
 * one filter to each edit.
 */
#include "DecimalKeys.h"

#include "SessionLocale.h"

#include <QKeyEvent>
#include <QLineEdit>

void DecimalKeys::install(QLineEdit *edit)
{
    if (edit->findChild<DecimalKeys *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    edit->installEventFilter(new DecimalKeys(edit));
}

bool DecimalKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const QString text = key->text();
    const bool separator = text == QLatin1String(",") || text == QLatin1String(".");
    // Only Shift and keypad modifiers may come with the key, so Ctrl or Alt combinations pass on
    // unchanged.
    if (!separator || (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)))
        return false;
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || edit->isReadOnly())
        return false;
    edit->insert(QString(SessionLocale::decimalSeparator()));
    return true;
}
