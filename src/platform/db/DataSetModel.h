#pragma once

#include "DataSet.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>

#include <functional>

// Shows a data set in a grid and edits it in place: an edit puts the data set into edit and
// stores the value; moving to another row posts it (the data set's rule). Read-only per field,
// per column and for the whole model.
class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Column
    {
        QString field;
        QString title;
        bool bold = false;
        QColor background; // invalid: the grid's own
        int pointSizeDelta = 0;
        bool readOnly = false;
        // The text shown for a stored text, where the grid names a stored value in the
        // session's language (a layout field's name); editing still sees the stored text.
        std::function<QString(const QString &stored)> shownAs;
    };

    DataSetModel(DataSet *dataSet, QObject *parent = nullptr);

    DataSet *dataSet() const { return m_dataSet; }

    // No columns set: one column per field of the data set, titled by the field name.
    void setColumns(const QList<Column> &columns);
    const QList<Column> &columns() const { return m_columns; }
    int columnOfField(const QString &field) const; // -1 when not shown
    // Whether the column's field holds numbers (edited as typed numbers).
    bool isNumberColumn(int column) const;
    QString fieldOfColumn(int column) const;
    void setColumnTitle(int column, const QString &title);

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    int fieldIndex(int column) const;
    void resetAll();

    QPointer<DataSet> m_dataSet;
    QList<Column> m_columns;
    bool m_explicitColumns = false;
    bool m_readOnly = false;
};
