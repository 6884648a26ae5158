#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>

// Editors of the filter dialog's criteria grid: drop-down lists for the connector, the field and
// the operator, a line edit for each value. A value column whose rule says it is read-only on
// a row gets no editor.
class CriteriaRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum Column { Conector, Campo, Operador, Valor1, Valor2 };
    using EditableRule = std::function<bool(int row, int column)>;

    CriteriaRowDelegate(EditableRule editable, QObject *parent = nullptr);

    void setFieldNames(const QStringList &names) { m_fieldNames = names; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    EditableRule m_editable;
    QStringList m_fieldNames;
};
