/*
 * Supplies cell editors for the criteria grid. The connector, field and operator columns get combo
 * boxes with fixed choices; the value columns get the default editor unless the rule given to the
 * constructor refuses the cell. Combo values move to and from the model only as exact list
 * entries.
 */
#include "forms/CriteriaRowDelegate.h"

#include "forms/FilterStatement.h"

#include <QComboBox>
#include <QLineEdit>

CriteriaRowDelegate::CriteriaRowDelegate(EditableRule editable, QObject *parent)
    : QStyledItemDelegate(parent), m_editable(std::move(editable))
{
}

QWidget *CriteriaRowDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    QStringList choices;
    switch (index.column()) {
    case Conector:
        choices = {QStringLiteral("E"), QStringLiteral("OU")};
        break;
    case Campo:
        // The names come from setFieldNames; if none were set, the list is empty and nothing can
        // be chosen.
        choices = m_fieldNames;
        break;
    case Operador:
        choices = FilterStatement::operatorTexts();
        break;
    default:
        // Without a rule every value cell is editable; returning null leaves the cell with no
        // editor.
        if (m_editable && !m_editable(index.row(), index.column()))
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    auto *combo = new QComboBox(parent);
    combo->addItems(choices);
    return combo;
}

void CriteriaRowDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // Only the listed entries can be chosen: a value typed elsewhere shows no selection.
        combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString().trimmed()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void CriteriaRowDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // When no entry is chosen, the model keeps its old value rather than getting an empty
        // text.
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
