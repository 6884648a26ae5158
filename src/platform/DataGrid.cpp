#include "DataGrid.h"

#include "ErrorGuard.h"
#include "NumberCellDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <utility>

DataGrid::DataGrid(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The row numbers' column as wide as the largest number it shows (row 10 needs two digits, a
    // lot of a thousand heads four).
    verticalHeader()->setMinimumWidth(14);
    setItemDelegate(new NumberCellDelegate(this));
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (m_model)
            Q_EMIT titleClicked(m_model->fieldOfColumn(column), column);
    });
}

void DataGrid::setDataSet(DataSet *dataSet, const QList<DataSetModel::Column> &columns)
{
    delete m_model;
    m_model = new DataSetModel(dataSet, this);
    m_model->setColumns(columns);
    setModel(m_model);
    connect(dataSet, &DataSet::currentChanged, this, &DataGrid::followDataSet);
    connect(m_model, &QAbstractItemModel::modelReset, this,
            [this] { followDataSet(m_model->dataSet() ? m_model->dataSet()->currentRow() : -1); });
    // Moves made by the program (setCurrentIndex) reach the data set here, after the view moved.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                if (m_syncing || !current.isValid() || current.row() == previous.row())
                    return;
                moveDataSetTo(current.row());
            });
    followDataSet(dataSet->currentRow());
}

void DataGrid::followDataSet(int row)
{
    if (!m_model || m_syncing)
        return;
    m_syncing = true;
    const int column = qMax(0, currentIndex().column());
    if (row >= 0 && row < m_model->rowCount()) {
        const QModelIndex index = m_model->index(row, column);
        setCurrentIndex(index);
        // The highlight is the cursor's, whatever a move in progress had selected.
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    }
    m_syncing = false;
}

bool DataGrid::moveDataSetTo(int row)
{
    DataSet *ds = dataSet();
    if (!ds || ds->currentRow() == row)
        return true;
    // A value still being typed belongs to the row being left: it goes into the record first.
    if (QWidget *editor = indexWidget(currentIndex()); editor && currentIndex().row() == ds->currentRow()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    const bool moved = ErrorGuard::run([&] { ds->moveTo(row); });
    if (moved && ds->currentRow() == row)
        return true;
    // The record refused to leave: the cursor and the highlight stay on it.
    followDataSet(ds->currentRow());
    return false;
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    DataSet *ds = dataSet();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier && state() != EditingState && ds
        && ds->isEditing()) {
        ErrorGuard::run([ds] { ds->cancel(); });
        event->accept();
        return;
    }
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (modifiers & Qt::ControlModifier)) {
        // The grid keeps Tab for its cells; Ctrl+Tab goes on to the window's next control.
        const bool forward = event->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
        QWidget::focusNextPrevChild(forward);
        event->accept();
        return;
    }
    if (tab && tabKeyNavigation() && m_model && m_model->rowCount() > 0) {
        const bool forward = event->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
        const QModelIndex from = currentIndex();
        const QModelIndex to = from.isValid() ? nextCell(from, Walk::EveryCell, forward) : m_model->index(0, 0);
        if (to.isValid() && (to.row() == from.row() || moveDataSetTo(to.row())))
            setCurrentIndex(to);
        else if (!to.isValid() && ds)
            ErrorGuard::run([ds] { ds->checkBrowseMode(); });
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex DataGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex from = currentIndex();
    QModelIndex to;
    if ((cursorAction == MoveNext || cursorAction == MovePrevious) && from.isValid()) {
        // A cell editor left with Tab: the same walk as Tab on the grid.
        to = nextCell(from, Walk::EveryCell, cursorAction == MoveNext);
        if (!to.isValid())
            return from;
    } else {
        to = QTableView::moveCursor(cursorAction, modifiers);
    }
    if (to.isValid() && from.isValid() && to.row() != from.row() && !moveDataSetTo(to.row()))
        return currentIndex();
    return to;
}

void DataGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    m_pressRefused = at.isValid() && currentIndex().isValid() && at.row() != currentIndex().row()
                     && !moveDataSetTo(at.row());
    if (m_pressRefused) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void DataGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (std::exchange(m_pressRefused, false)) {
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The press before it has already asked the data set; a refused row is not edited.
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && currentIndex().isValid() && at.row() != currentIndex().row()) {
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void DataGrid::setReadOnly(bool readOnly)
{
    if (m_model)
        m_model->setReadOnly(readOnly);
}

bool DataGrid::isStop(int row, int column, Walk walk) const
{
    if (isColumnHidden(column))
        return false;
    if (walk == Walk::EveryCell)
        return true;
    return m_model->flags(m_model->index(row, column)) & Qt::ItemIsEditable;
}

QModelIndex DataGrid::nextCell(const QModelIndex &from, Walk walk, bool forward) const
{
    const QHeaderView *header = horizontalHeader();
    const int columns = m_model->columnCount();
    // A row without a cell that takes typing is walked cell by cell.
    const auto walkOf = [&](int row) {
        if (walk == Walk::EveryCell)
            return walk;
        for (int c = 0; c < columns; ++c) {
            if (isStop(row, c, Walk::EditableCells))
                return walk;
        }
        return Walk::EveryCell;
    };
    const int step = forward ? 1 : -1;
    int row = from.row();
    int visual = header->visualIndex(from.column()) + step;
    while (row >= 0 && row < m_model->rowCount()) {
        const Walk rowWalk = walkOf(row);
        for (; visual >= 0 && visual < columns; visual += step) {
            const int column = header->logicalIndex(visual);
            if (isStop(row, column, rowWalk))
                return m_model->index(row, column);
        }
        row += step;
        visual = forward ? 0 : columns - 1;
    }
    return {};
}

void DataGrid::moveToNextCell(Walk walk)
{
    if (!m_model || m_model->columnCount() == 0 || m_model->rowCount() == 0)
        return;
    const QModelIndex from = currentIndex().isValid() ? currentIndex() : m_model->index(0, 0);
    const QModelIndex to = nextCell(from, walk, true);
    if (!to.isValid()) {
        // The last row's last cell: what was typed is written, the cursor stays.
        if (QWidget *editor = indexWidget(from)) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
        if (DataSet *ds = dataSet())
            ds->checkBrowseMode();
        return;
    }
    if (to.row() != from.row() && !moveDataSetTo(to.row()))
        return;
    setCurrentIndex(to);
}

QString DataGrid::currentField() const
{
    return m_model ? m_model->fieldOfColumn(currentIndex().column()) : QString();
}

QList<int> DataGrid::shownColumns() const
{
    QList<int> columns;
    const QHeaderView *header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            columns.append(logical);
    }
    return columns;
}

int DataGrid::columnWidthOf(int column) const
{
    QHeaderView *header = horizontalHeader();
    if (!header->isSectionHidden(column))
        return header->sectionSize(column);
    // The header keeps a hidden section's width to itself and gives it back when the section
    // shows again: shown and hidden once more, unseen by the view, the header is as it was.
    const QSignalBlocker quiet(header);
    header->showSection(column);
    const int width = header->sectionSize(column);
    header->hideSection(column);
    return width;
}

void DataGrid::setColumnVisibleByField(const QString &field, bool visible)
{
    if (!m_model)
        return;
    const int c = m_model->columnOfField(field);
    if (c >= 0)
        setColumnHidden(c, !visible);
}
