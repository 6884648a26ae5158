#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Draws the text of rows the data set marks inactive in red, every other row in black; the
// grid's own highlight colours the current row.
class InactiveRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using IsInactive = std::function<bool(int row)>;

    InactiveRowDelegate(IsInactive isInactive, QObject *parent);

    QColor textColour(int row) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    IsInactive m_isInactive;
};
