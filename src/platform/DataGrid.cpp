#include "DataGrid.h"

#include "ErrorGuard.h"

#include <QHeaderView>
#include <QKeyEvent>

DataGrid::DataGrid(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setFixedWidth(14);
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
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                if (m_syncing || !current.isValid() || current.row() == previous.row())
                    return;
                DataSet *ds = m_model->dataSet();
                if (!ds || ds->currentRow() == current.row())
                    return;
                const bool moved = ErrorGuard::run([&] { ds->moveTo(current.row()); });
                if (!moved)
                    followDataSet(ds->currentRow()); // the posting record refused to leave
            });
    followDataSet(dataSet->currentRow());
}

void DataGrid::followDataSet(int row)
{
    if (!m_model || m_syncing)
        return;
    m_syncing = true;
    const int column = qMax(0, currentIndex().column());
    if (row >= 0 && row < m_model->rowCount())
        setCurrentIndex(m_model->index(row, column));
    m_syncing = false;
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    DataSet *ds = dataSet();
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && state() != EditingState && ds
        && ds->isEditing()) {
        ErrorGuard::run([ds] { ds->cancel(); });
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::setReadOnly(bool readOnly)
{
    if (m_model)
        m_model->setReadOnly(readOnly);
}

void DataGrid::moveToNextColumn()
{
    if (!m_model || m_model->columnCount() == 0)
        return;
    const int row = qMax(0, currentIndex().row());
    int column = currentIndex().column();
    for (int step = 0; step < m_model->columnCount(); ++step) {
        column = (column + 1) % m_model->columnCount();
        if (!isColumnHidden(column))
            break;
    }
    setCurrentIndex(m_model->index(row, column));
}

QString DataGrid::currentField() const
{
    return m_model ? m_model->fieldOfColumn(currentIndex().column()) : QString();
}

void DataGrid::setColumnVisibleByField(const QString &field, bool visible)
{
    if (!m_model)
        return;
    const int c = m_model->columnOfField(field);
    if (c >= 0)
        setColumnHidden(c, !visible);
}
