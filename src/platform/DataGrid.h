#pragma once

#include "db/DataSetModel.h"

#include <QTableView>

// A grid on a data set: it follows the data set's current row and moves it when the user moves,
// edits in place through DataSetModel, and reports title clicks with the column's field name.
class DataGrid : public QTableView
{
    Q_OBJECT
public:
    explicit DataGrid(QWidget *parent = nullptr);

    void setDataSet(DataSet *dataSet, const QList<DataSetModel::Column> &columns = {});
    DataSet *dataSet() const { return m_model ? m_model->dataSet() : nullptr; }
    DataSetModel *dataModel() const { return m_model; }

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_model && m_model->isReadOnly(); }

    // Moves the selected column one to the right, wrapping from the last to the first.
    void moveToNextColumn();
    QString currentField() const;
    void setColumnVisibleByField(const QString &field, bool visible);

Q_SIGNALS:
    void titleClicked(const QString &field, int column);

protected:
    // Esc outside a cell editor reverts the record being edited, as in any data grid: a change
    // the data set refused to post can always be discarded.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void followDataSet(int row);

    DataSetModel *m_model = nullptr;
    bool m_syncing = false;
};
