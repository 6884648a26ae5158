/*
 * Commits the open cell editors of every item view inside a window, as leaving the cell would.
 */
#include "CellEditors.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QPointer>

namespace CellEditors {

void commit(QWidget *window)
{
    if (!window)
        return;
    const QList<QAbstractItemView *> views = window->findChildren<QAbstractItemView *>();
    for (QAbstractItemView *view : views) {
        // Views inside another top-level window parented here (a dialog) are left alone.
        if (view->window() != window->window() || !view->currentIndex().isValid())
            continue;
        const QModelIndex index = view->currentIndex();
        // QPointer because committing can delete the editor.
        QPointer<QWidget> editor = view->indexWidget(index);
        if (!editor)
            continue;
        // The view's own slots: the same steps as leaving the cell (a persistent editor stays).
        QMetaObject::invokeMethod(view, "commitData", Q_ARG(QWidget *, editor.data()));
        if (editor)
            QMetaObject::invokeMethod(view, "closeEditor", Q_ARG(QWidget *, editor.data()),
                                      Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}

} // namespace CellEditors
