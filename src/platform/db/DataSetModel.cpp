/*
 * Adapts a DataSet to Qt's table model. Each column names a field that is looked up in the data
 * set, without regard to case, on every call, so a column whose field is unknown shows nothing and
 * cannot be edited. Reset, insert and remove signals from the data set reset the whole model;
 * rowChanged repaints just that row. An edit in the grid goes through setData, which makes the
 * edited row current, puts the data set into edit and stores the value there.
 */
#include "DataSetModel.h"

#include "platform/ErrorGuard.h"
#include "platform/SessionLocale.h"

#include <QFont>

DataSetModel::DataSetModel(DataSet *dataSet, QObject *parent) : QAbstractTableModel(parent), m_dataSet(dataSet)
{
    connect(dataSet, &DataSet::reset, this, &DataSetModel::resetAll);
    // Inserted and removed rows reset the whole model instead of announcing one row, and the
    // default column list is rebuilt along with it.
    connect(dataSet, &DataSet::rowInserted, this, &DataSetModel::resetAll);
    connect(dataSet, &DataSet::rowRemoved, this, &DataSetModel::resetAll);
    // A row outside the model's range is ignored, so no invalid indexes are emitted.
    connect(dataSet, &DataSet::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount())
            Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    resetAll();
}

void DataSetModel::resetAll()
{
    beginResetModel();
    // Explicit columns survive every reset; only the default list, one column per field, follows
    // the data set's fields.
    if (!m_explicitColumns) {
        m_columns.clear();
        // m_dataSet is a QPointer, so once the data set is destroyed this loop adds no columns.
        for (int i = 0; m_dataSet && i < m_dataSet->fieldCount(); ++i)
        {
            Column c;
            c.field = c.title = m_dataSet->fieldName(i);
            m_columns.append(c);
        }
    }
    endResetModel();
}

void DataSetModel::setColumns(const QList<Column> &columns)
{
    // An empty list returns to the default columns: setColumns({}) rebuilds one column per field.
    m_explicitColumns = !columns.isEmpty();
    if (m_explicitColumns) {
        beginResetModel();
        m_columns = columns;
        endResetModel();
    } else {
        resetAll();
    }
}

int DataSetModel::columnOfField(const QString &field) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString DataSetModel::fieldOfColumn(int column) const
{
    // QList::value gives a default Column past the ends, so an unknown column yields an empty
    // field name.
    return m_columns.value(column).field;
}

void DataSetModel::setColumnTitle(int column, const QString &title)
{
    if (column < 0 || column >= m_columns.size())
        return;
    m_columns[column].title = title;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void DataSetModel::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // With no rows, index(rowCount() - 1, ...) would be invalid, so nothing is emitted.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int DataSetModel::fieldIndex(int column) const
{
    // -1 either when the data set is gone or when the column's field is not among its fields.
    return m_dataSet ? m_dataSet->fieldIndex(m_columns.value(column).field) : -1;
}

bool DataSetModel::isNumberColumn(int column) const
{
    const int f = fieldIndex(column);
    if (f < 0)
        return false;
    const auto t = m_dataSet->field(f).type;
    return t == QMetaType::Double || t == QMetaType::Int || t == QMetaType::LongLong;
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_dataSet ? 0 : m_dataSet->recordCount();
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    const int f = fieldIndex(index.column());
    if (!index.isValid() || f < 0)
        return {};
    const Column &c = m_columns.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // shownAs receives the stored value as text, not the display-formatted one.
        if (c.shownAs)
            return c.shownAs(m_dataSet->valueAt(index.row(), f).toString());
        return m_dataSet->displayText(index.row(), f);
    case Qt::EditRole: {
        // Text, not a number: Qt's number editors cap their range and decimals.
        const QVariant v = m_dataSet->valueAt(index.row(), f);
        if (v.typeId() == QMetaType::Double)
            return SessionLocale::editText(v.toDouble());
        return v.toString();
    }
    case Qt::TextAlignmentRole: {
        const auto t = m_dataSet->field(f).type;
        const bool number = t == QMetaType::Double || t == QMetaType::Int || t == QMetaType::LongLong;
        // Numeric fields are right-aligned and all others left-aligned, both centred vertically.
        return QVariant::fromValue<int>(int(number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::FontRole:
        if (c.bold || c.pointSizeDelta) {
            // QFont() starts from the application's default font, so only bold and size differ
            // from the grid's own.
            QFont font;
            font.setBold(c.bold);
            if (c.pointSizeDelta)
                font.setPointSize(font.pointSize() + c.pointSizeDelta);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        return c.background.isValid() ? QVariant(c.background) : QVariant();
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_columns.value(section).title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const int f = fieldIndex(index.column());
    // Editable only when the model, the column and the data set's field are all writable.
    if (f >= 0 && !m_readOnly && !m_columns.at(index.column()).readOnly && !m_dataSet->field(f).readOnly)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool DataSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int f = fieldIndex(index.column());
    // flags is checked again here, so a call made in code cannot write a read-only cell.
    if (role != Qt::EditRole || f < 0 || !(flags(index) & Qt::ItemIsEditable))
        return false;
    return ErrorGuard::run([&] {
        DataSet &ds = *m_dataSet;
        // Moving to another row posts any edit pending on the previous one, following the data
        // set's rule.
        if (ds.currentRow() != index.row())
            ds.moveTo(index.row());
        QVariant stored = value;
        // Text typed into a double field is read as a number in the session's locale; blank or
        // all-space text stores null.
        if (ds.field(f).type == QMetaType::Double && value.typeId() == QMetaType::QString) {
            // What cannot be read is refused before the record is touched.
            const QString text = value.toString().trimmed();
            stored = text.isEmpty() ? QVariant() : QVariant(SessionLocale::typedNumber(text));
        }
        // An unchanged value returns early, so closing an editor without changes never puts the
        // record into edit.
        if (ds.valueAt(index.row(), f) == stored)
            return;
        // edit() comes first because setValue writes into the edit buffer.
        ds.edit();
        ds.setValue(ds.fieldName(f), stored);
    });
}
