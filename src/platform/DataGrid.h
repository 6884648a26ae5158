#pragma once

#include "db/DataSetModel.h"

#include <QTableView>

// A grid on a data set: it follows the data set's current row and moves it when the user moves,
// edits in place through DataSetModel, and reports title clicks with the column's field name.
//
// The grid's current row is the data set's current record at all times: a move to another row
// first moves the data set (posting the record being edited), and a move the data set refuses
// leaves the cursor, the highlight and the record where they were.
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

    // Which cells the keyboard walk stops at: Tab stops at every visible cell; Enter only at
    // those that take typing, when the row has any.
    enum class Walk { EveryCell, EditableCells };
    // Moves to the next cell of the row; from the row's last one to the first of the next row
    // (leaving the row posts it). On the last row the cursor stays, the record posted.
    void moveToNextCell(Walk walk);
    QString currentField() const;
    void setColumnVisibleByField(const QString &field, bool visible);
    // The model's columns the grid shows, left to right as they stand.
    QList<int> shownColumns() const;
    // The width of a column in pixels, also of a hidden one: the width it had, or was given,
    // while hidden (a hidden section itself measures 0).
    int columnWidthOf(int column) const;

Q_SIGNALS:
    void titleClicked(const QString &field, int column);

protected:
    // Esc outside a cell editor reverts the record being edited, as in any data grid: a change
    // the data set refused to post can always be discarded. Ctrl+Tab leaves the grid.
    void keyPressEvent(QKeyEvent *event) override;
    // Tab and Shift+Tab go on to the next (previous) row from the row's edge, and every keyboard
    // move to another row asks the data set first.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // No search by typed text: a key in a cell that cannot take it moves nothing (a weight typed
    // into a read-only column would jump to another carcass).
    void keyboardSearch(const QString &) override {}

private:
    void followDataSet(int row);
    // Moves the data set to `row`; false (the cursor put back) when the record refused to leave.
    bool moveDataSetTo(int row);
    // The cell after (before) `from` in the walk; invalid when the walk ends on the last row.
    QModelIndex nextCell(const QModelIndex &from, Walk walk, bool forward) const;
    bool isStop(int row, int column, Walk walk) const;

    DataSetModel *m_model = nullptr;
    bool m_syncing = false;
    bool m_pressRefused = false;
};
