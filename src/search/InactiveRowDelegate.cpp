/*
 * Colours a row's text through the view's palette, using a row predicate given by the owner.
 */
#include "InactiveRowDelegate.h"

#include <QColor>
#include <QPalette>

InactiveRowDelegate::InactiveRowDelegate(IsInactive isInactive, QObject *parent)
    : QStyledItemDelegate(parent), m_isInactive(std::move(isInactive))
{
}

QColor InactiveRowDelegate::textColour(int row) const
{
    // Without a predicate every row is black.
    return m_isInactive && m_isInactive(row) ? QColor(Qt::red) : QColor(Qt::black);
}

void InactiveRowDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->palette.setColor(QPalette::Text, textColour(index.row()));
}
