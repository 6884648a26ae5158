/*
 * Wraps the default cell editor. For a number column of a DataSetModel it adds DecimalKeys to the
 * line edit; other models, columns or editor types get the default editor unchanged.
 */
#include "NumberCellDelegate.h"

#include "DecimalKeys.h"
#include "db/DataSetModel.h"

#include <QLineEdit>

QWidget *NumberCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    const auto *model = qobject_cast<const DataSetModel *>(index.model());
    if (auto *edit = qobject_cast<QLineEdit *>(editor); edit && model && model->isNumberColumn(index.column()))
        DecimalKeys::install(edit);
    return editor;
}
