/*
 * Draws a check box centred in each cell and toggles the value between 1 and 0 on a left click or
 * the space bar. Cells whose model flags lack ItemIsEditable are drawn disabled and ignore input.
 * isChecked is the one test both paint and editorEvent use, so a value drawn checked is exactly
 * the one a toggle turns into 0.
 */
#include "FlagDelegate.h"

#include "ErrorGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

bool FlagDelegate::isChecked(const QVariant &value)
{
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok && d == 1;
}

void FlagDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // The text is cleared so the item style paints background and selection without the raw number
    // on top.
    cell.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QStyleOptionButton box;
    box.state = option.state & QStyle::State_Enabled;
    if (!(index.flags() & Qt::ItemIsEditable))
        box.state &= ~QStyle::State_Enabled;
    box.state |= isChecked(index.data(Qt::EditRole)) ? QStyle::State_On : QStyle::State_Off;
    const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, widget);
    // Centres the indicator in the cell: for example, a 13x13 indicator in a cell centred at
    // (50,10) gets its top-left corner at (44,4).
    box.rect = QRect(option.rect.center() - QPoint(indicator.width() / 2, indicator.height() / 2), indicator.size());
    style->drawControl(QStyle::CE_CheckBox, &box, painter, widget);
}

QWidget *FlagDelegate::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The flag changes by a click or the space bar, never through a text editor.
    return nullptr;
}

bool FlagDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    if (!(index.flags() & Qt::ItemIsEditable))
        return false;
    bool toggle = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a release inside the cell toggles, so a press that is released outside the cell
        // does nothing.
        toggle = mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        toggle = static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space;
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        return true; // a double click is two toggles, not a text editor
    }
    if (!toggle)
        return false;
    const double flag = isChecked(index.data(Qt::EditRole)) ? 0 : 1;
    // setData runs under ErrorGuard, so an exception from the model is handled there; the event
    // counts as consumed either way.
    ErrorGuard::run([&] { model->setData(index, flag, Qt::EditRole); });
    return true;
}
