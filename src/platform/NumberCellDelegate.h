#pragma once

#include <QStyledItemDelegate>

// The data grid's cell editors: a number's cell takes the session's decimal separator from the
// "," and "." keys (DecimalKeys), as every numeric edit of the module does.
class NumberCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
