#pragma once

#include <QStyledItemDelegate>

// A grid column of flags shown as check boxes: the value 1 is checked, anything else
// unchecked. A click or the space bar writes 1 or 0 through the model, so a read-only column
// or grid stays as it is.
class FlagDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static bool isChecked(const QVariant &value);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};
