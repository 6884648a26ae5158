#pragma once

#include <QString>
#include <QStringList>

#include <Qt>

class QWidget;

// The operator at the keyboard: keys typed into whatever has the focus, where the focus goes,
// and the window's Alt accelerators.
namespace Keyboard {

// Sends `keys` one by one to the focused widget, as typed. Plain characters are typed; "\n" is
// Enter, "\t" Tab, and a name in angle brackets a key: <Down>, <Up>, <Home>, <End>, <Esc>, <F3>,
// <Del>, <S-Tab>, <C-Tab>, <C-S-Tab>, <Enter> (the keypad's).
void type(const QString &keys);

// The focused control's name; a cell editor or a box's inner edit answers for its control.
QString focusedName();

// Gives `start` the focus, then presses `key` `steps` times: the controls met, in order.
QStringList focusWalk(QWidget *start, Qt::Key key, int steps);

// The window's shown controls that own an Alt accelerator (buttons, labels of a control, group
// boxes, tabs), as "letter: caption"; the letters that more than one of them use, with captions.
QStringList accelerators(QWidget *window);
QStringList duplicateAccelerators(QWidget *window);

} // namespace Keyboard
