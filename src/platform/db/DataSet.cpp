/*
 * Keeps rows in memory with a cursor, an edit buffer and cached-update bookkeeping. open fills the
 * rows from fetchRows after prepareOpen, and the navigation calls move m_current with scroll
 * events and bof/eof flags. edit, insert and append copy a row into m_buffer; value and setValue
 * work on it until post writes it back or cancel drops it. A posted or deleted row is handed to
 * applyRecord at once when updates are not cached and an update object is set. Otherwise it is
 * marked and kept (deleted ones in m_deleted) for applyUpdates, commitUpdates or cancelUpdates.
 * DataSet's own applyRecord writes nothing.
 */
#include "DataSet.h"

#include "DisplayFormat.h"

#include "platform/Errors.h"

DataSet::DataSet(QObject *parent) : QObject(parent) {}

DataSet::~DataSet() = default;

QVariant DataSet::normalised(const QVariant &v)
{
    // Integers and floats become double and a date becomes a datetime at the start of its day. For
    // example, int 3 is stored as 3.0, so a field holds one type per kind of value.
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
        return v.toDouble();
    case QMetaType::QDate:
        return v.toDate().startOfDay();
    default:
        return v;
    }
}

void DataSet::addField(const QString &name, QMetaType::Type type)
{
    // Fields are fixed while open, because each row's values are indexed by field position.
    if (isActive())
        throw Error(QStringLiteral("Cannot add field %1 to an open data set").arg(name));
    Field f;
    f.name = name;
    f.type = type;
    m_fields.append(f);
}

void DataSet::clearFields()
{
    if (isActive())
        throw Error(QStringLiteral("Cannot change the fields of an open data set"));
    m_fields.clear();
}

void DataSet::setFields(const QList<Field> &newFields)
{
    // Keep what the window set on fields of the same name (formats, read-only).
    QList<Field> merged = newFields;
    // Names match case-insensitively. Fields missing from `newFields` are dropped along with their
    // settings.
    for (Field &f : merged) {
        const int old = fieldIndex(f.name);
        if (old >= 0) {
            f.displayFormat = m_fields.at(old).displayFormat;
            f.readOnly = m_fields.at(old).readOnly;
        }
    }
    m_fields = merged;
}

int DataSet::fieldIndex(const QString &name) const
{
    // The first case-insensitive match wins; -1 means no such field.
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int DataSet::requireField(const QString &name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("%1: Field '%2' not found").arg(objectName(), name));
    return i;
}

void DataSet::requireActive() const
{
    if (!isActive())
        throw Error(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(objectName()));
}

void DataSet::setDisplayFormat(const QString &name, const QString &format)
{
    const int i = fieldIndex(name);
    if (i >= 0) {
        m_fields[i].displayFormat = format;
    } else {
        Field f;
        f.name = name;
        f.displayFormat = format;
        // On an open data set, a format for an unknown field is dropped, because the rows are
        // already sized. On a closed one, the field is added with only its name and format.
        if (!isActive())
            m_fields.append(f);
    }
    if (isActive())
        Q_EMIT reset();
}

void DataSet::setFieldReadOnly(const QString &name, bool readOnly)
{
    // Unlike setDisplayFormat, an unknown name throws here.
    m_fields[requireField(name)].readOnly = readOnly;
}

bool DataSet::isFieldReadOnly(const QString &name) const
{
    const int i = fieldIndex(name);
    return i >= 0 && m_fields.at(i).readOnly;
}

void DataSet::setState(DataSetState s)
{
    if (m_state == s)
        return;
    m_state = s;
    Q_EMIT stateChanged(s);
}

void DataSet::fire(const Event &e)
{
    if (e)
        e(*this);
}

void DataSet::open()
{
    if (isActive())
        return;
    // The order is beforeOpen, prepareOpen, then the fetch. afterScroll fires only when a row
    // exists to be on.
    fire(beforeOpen);
    prepareOpen();
    m_rows = fetchRows();
    m_deleted.clear();
    // The cursor starts on row 0, or -1 when no rows came back, in which case eof is also set.
    m_current = m_rows.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
    setState(DataSetState::Browse);
    Q_EMIT reset();
    Q_EMIT currentChanged(m_current);
    fire(afterOpen);
    if (!m_rows.isEmpty())
        fire(afterScroll);
}

void DataSet::close()
{
    if (!isActive())
        return;
    fire(beforeClose);
    m_rows.clear();
    m_deleted.clear();
    m_current = -1;
    m_bof = m_eof = true;
    setState(DataSetState::Inactive);
    Q_EMIT reset();
    fire(afterClose);
}

void DataSet::refreshRows()
{
    // Re-fetching goes through every close and open event, and the cursor comes back on the first
    // row.
    close();
    open();
}

void DataSet::scrollTo(int row)
{
    // A pending edit is posted even when the target is the current row, because this runs before
    // the equality check.
    checkBrowseMode();
    if (row == m_current)
        return;
    fire(beforeScroll);
    m_current = row;
    Q_EMIT currentChanged(row);
    fire(afterScroll);
}

void DataSet::first()
{
    requireActive();
    if (!m_rows.isEmpty())
        scrollTo(0);
    m_bof = true;
    // On an empty data set, first leaves both bof and eof set.
    m_eof = m_rows.isEmpty();
}

void DataSet::last()
{
    requireActive();
    if (!m_rows.isEmpty())
        scrollTo(int(m_rows.size()) - 1);
    m_eof = true;
    m_bof = m_rows.isEmpty();
}

void DataSet::next()
{
    requireActive();
    if (m_current + 1 < m_rows.size()) {
        scrollTo(m_current + 1);
        m_bof = false;
        m_eof = false;
    } else {
        // At the last row, next does not move; it posts any edit and sets eof.
        checkBrowseMode();
        m_eof = true;
    }
}

void DataSet::prior()
{
    requireActive();
    if (m_current > 0) {
        scrollTo(m_current - 1);
        m_eof = false;
        m_bof = false;
    } else {
        checkBrowseMode();
        m_bof = true;
    }
}

void DataSet::moveTo(int row)
{
    requireActive();
    if (m_rows.isEmpty())
        return;
    // With 5 rows, moveTo(9) lands on row 4 and moveTo(-2) on row 0. eof is cleared even on the
    // last row.
    row = qBound(0, row, int(m_rows.size()) - 1);
    scrollTo(row);
    m_bof = row == 0;
    m_eof = false;
}

bool DataSet::locate(const QString &name, const QVariant &wanted)
{
    requireActive();
    const int col = requireField(name);
    checkBrowseMode();
    for (int r = 0; r < m_rows.size(); ++r) {
        const QVariant &v = m_rows.at(r).values.at(col);
        // The comparison is numeric only when both sides convert to double, the stored value is
        // not null and `wanted` is not a string. So int 7 finds a stored 7.0, while text is
        // compared with QVariant equality.
        const bool numeric = wanted.canConvert<double>() && v.canConvert<double>() && !v.isNull()
                             && wanted.typeId() != QMetaType::QString;
        if ((numeric && v.toDouble() == wanted.toDouble()) || (!numeric && v == wanted)) {
            moveTo(r);
            return true;
        }
    }
    return false;
}

const DataSet::Record &DataSet::currentRecord() const
{
    // While editing, reads see the buffer's unposted values. Without a current row, they see a
    // record with no values.
    if (isEditing())
        return m_buffer;
    static const Record empty;
    return hasCurrent() ? m_rows.at(m_current) : empty;
}

QVariant DataSet::value(const QString &name) const
{
    const int i = requireField(name);
    const Record &r = currentRecord();
    // An index beyond the record's values gives an invalid QVariant, as for the empty record.
    return i < r.values.size() ? r.values.at(i) : QVariant();
}

QVariant DataSet::oldValue(const QString &name) const
{
    const int i = requireField(name);
    const Record &r = currentRecord();
    return i < r.old.size() ? r.old.at(i) : QVariant();
}

double DataSet::asDouble(const QString &name) const
{
    const QVariant v = value(name);
    if (v.isNull())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    // A null or unconvertible value reads as 0.
    return ok ? d : 0;
}

QString DataSet::asString(const QString &name) const
{
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // A whole number prints without a fraction: 12.0 gives "12", while 12.5 falls through to
        // toString.
        if (d == qint64(d))
            return QString::number(qint64(d));
    }
    return v.toString();
}

QDateTime DataSet::asDateTime(const QString &name) const
{
    return DisplayFormat::toDateTime(value(name));
}

void DataSet::setValue(const QString &name, const QVariant &v)
{
    const int i = requireField(name);
    // The field is checked first, so an unknown name is reported before the mode.
    if (!isEditing())
        throw Error(QStringLiteral("%1: Dataset not in edit or insert mode").arg(objectName()));
    m_buffer.values[i] = normalised(v);
    Q_EMIT rowChanged(m_current);
}

void DataSet::setBlobModified(bool modified)
{
    if (isEditing())
        m_buffer.blobModified = modified;
}

bool DataSet::isBlobModified() const
{
    return currentRecord().blobModified;
}

QVariant DataSet::valueAt(int row, int column) const
{
    // The row being edited shows the buffer. value() yields an invalid QVariant for a column out
    // of range.
    if (isEditing() && row == m_current)
        return m_buffer.values.value(column);
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows.at(row).values.value(column);
}

QString DataSet::displayText(int row, int column) const
{
    return DisplayFormat::format(valueAt(row, column), m_fields.value(column).displayFormat);
}

QString DataSet::displayText(int row, int column, const QLocale &locale) const
{
    return DisplayFormat::format(valueAt(row, column), m_fields.value(column).displayFormat, locale);
}

void DataSet::beginNewRecord(int at)
{
    Record r;
    // One null per field, both as current and as old values.
    r.values = QList<QVariant>(m_fields.size());
    r.old = QList<QVariant>(m_fields.size());
    // The new row is in m_rows at once, so views show it; cancel removes it again.
    m_rows.insert(at, r);
    m_buffer = r;
    m_beforeEdit = r;
    m_current = at;
    m_bof = m_eof = false;
    setState(DataSetState::Insert);
    Q_EMIT rowInserted(at);
    Q_EMIT currentChanged(at);
    // Events fire in the order onNewRecord, afterInsert, afterScroll.
    fire(onNewRecord);
    fire(afterInsert);
    fire(afterScroll);
}

void DataSet::insert()
{
    requireActive();
    checkBrowseMode();
    fire(beforeInsert);
    // The new row goes before the current one, or at 0 when there is none.
    beginNewRecord(m_current < 0 ? 0 : m_current);
}

void DataSet::append()
{
    requireActive();
    checkBrowseMode();
    fire(beforeInsert);
    beginNewRecord(int(m_rows.size()));
}

void DataSet::edit()
{
    requireActive();
    if (isEditing())
        return;
    // Editing with no current row appends a new one instead.
    if (!hasCurrent()) {
        append();
        return;
    }
    fire(beforeEdit);
    m_buffer = m_rows.at(m_current);
    m_beforeEdit = m_buffer;
    setState(DataSetState::Edit);
    fire(afterEdit);
}

void DataSet::post()
{
    if (!isEditing())
        return;
    fire(beforePost);
    Record r = m_buffer;
    const bool inserting = m_state == DataSetState::Insert;
    // An inserted row becomes Inserted. An edited row becomes Modified, unless it is already
    // marked, so a cached row that was inserted and then edited stays Inserted.
    if (inserting)
        r.update = UpdateKind::Inserted;
    else if (r.update == UpdateKind::None)
        r.update = UpdateKind::Modified;
    if (!m_cachedUpdates) {
        if (m_updateObject)
            applyRecord(r.update, r); // a failure leaves the record in edit
        // Once applied (or with nothing to apply to), the values become the old ones and the mark
        // is cleared. With cached updates, the mark and old values stay for applyUpdates.
        r.old = r.values;
        r.update = UpdateKind::None;
        r.blobModified = false;
    }
    m_rows[m_current] = r;
    setState(DataSetState::Browse);
    Q_EMIT rowChanged(m_current);
    fire(afterPost);
}

void DataSet::cancel()
{
    if (!isEditing())
        return;
    fire(beforeCancel);
    if (m_state == DataSetState::Insert) {
        const int row = m_current;
        m_rows.removeAt(row);
        // With 3 rows, cancelling an insert at row 2 leaves 2 rows and the cursor on min(2, 1) =
        // 1. Cancelling an edit only leaves the buffer, and the row is unchanged.
        m_current = m_rows.isEmpty() ? -1 : qMin(row, int(m_rows.size()) - 1);
        setState(DataSetState::Browse);
        Q_EMIT rowRemoved(row);
        Q_EMIT currentChanged(m_current);
    } else {
        setState(DataSetState::Browse);
        Q_EMIT rowChanged(m_current);
    }
    fire(afterCancel);
}

void DataSet::checkBrowseMode()
{
    // Every move calls this first, so a pending edit is posted rather than lost.
    if (isEditing())
        post();
}

void DataSet::remove()
{
    requireActive();
    if (m_state == DataSetState::Insert) {
        // Deleting during an insert just drops the new row.
        cancel();
        return;
    }
    checkBrowseMode();
    if (!hasCurrent())
        throw Error(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(objectName()));
    fire(beforeDelete);
    Record r = m_rows.at(m_current);
    if (!m_cachedUpdates) {
        // With cached updates, a row inserted but never applied just disappears, because the
        // database never held it.
        if (m_updateObject && r.update != UpdateKind::Inserted)
            applyRecord(UpdateKind::Deleted, r);
    } else if (r.update != UpdateKind::Inserted) {
        r.update = UpdateKind::Deleted;
        r.values = r.old; // a delete is applied with the values the database holds
        m_deleted.append(r);
    }
    const int row = m_current;
    m_rows.removeAt(row);
    m_current = m_rows.isEmpty() ? -1 : qMin(row, int(m_rows.size()) - 1);
    m_eof = m_rows.isEmpty();
    Q_EMIT rowRemoved(row);
    Q_EMIT currentChanged(m_current);
    fire(afterDelete);
    if (!m_rows.isEmpty())
        fire(afterScroll);
}

bool DataSet::updatesPending() const
{
    // True when any delete is held or any row still carries a mark.
    if (!m_deleted.isEmpty())
        return true;
    for (const Record &r : m_rows) {
        if (r.update != UpdateKind::None)
            return true;
    }
    return false;
}

void DataSet::applyUpdates()
{
    // A pending edit is posted first. Deletes are applied before inserts and modifications. Marks
    // stay until commitUpdates clears them, so a failure here leaves them all in place.
    checkBrowseMode();
    for (const Record &r : std::as_const(m_deleted))
        applyRecord(UpdateKind::Deleted, r);
    for (const Record &r : std::as_const(m_rows)) {
        if (r.update != UpdateKind::None)
            applyRecord(r.update, r);
    }
}

void DataSet::commitUpdates()
{
    // Nothing is emitted, because the values the views show do not change.
    for (Record &r : m_rows) {
        r.old = r.values;
        r.update = UpdateKind::None;
        r.blobModified = false;
    }
    m_deleted.clear();
}

void DataSet::cancelUpdates()
{
    // Any pending edit is dropped first.
    cancel();
    bool changed = !m_deleted.isEmpty();
    // The loop runs backwards, so removeAt never shifts a row not yet visited.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        Record &r = m_rows[i];
        if (r.update == UpdateKind::Inserted) {
            m_rows.removeAt(i);
            changed = true;
        } else if (r.update == UpdateKind::Modified) {
            r.values = r.old;
            r.update = UpdateKind::None;
            changed = true;
        }
    }
    for (Record r : std::as_const(m_deleted)) {
        r.update = UpdateKind::None;
        // Restored deletes come back at the end, not at their former positions.
        m_rows.append(r);
    }
    m_deleted.clear();
    if (changed) {
        // With 4 rows, a cursor on row 3 and one inserted row removed, the cursor clamps to 2.
        // When rows return to an empty data set, it goes to 0.
        if (m_current >= m_rows.size())
            m_current = int(m_rows.size()) - 1;
        if (m_current < 0 && !m_rows.isEmpty())
            m_current = 0;
        Q_EMIT reset();
        Q_EMIT currentChanged(m_current);
    }
}

void DataSet::discardCurrentInsert()
{
    cancel();
    // Only a cached row still marked Inserted is removed; an applied one stays.
    if (hasCurrent() && m_rows.at(m_current).update == UpdateKind::Inserted)
        replaceCurrent(std::nullopt);
}

void DataSet::replaceCurrent(const std::optional<Record> &fresh)
{
    cancel();
    if (!hasCurrent())
        return;
    const int row = m_current;
    // With a record, it replaces the current row as given, with its mark cleared. Without one, the
    // current row is removed and the cursor moves as for a delete.
    if (fresh) {
        m_rows[row] = *fresh;
        m_rows[row].update = UpdateKind::None;
        Q_EMIT rowChanged(row);
        return;
    }
    m_rows.removeAt(row);
    m_current = m_rows.isEmpty() ? -1 : qMin(row, int(m_rows.size()) - 1);
    m_eof = m_rows.isEmpty();
    Q_EMIT rowRemoved(row);
    Q_EMIT currentChanged(m_current);
    if (!m_rows.isEmpty())
        fire(afterScroll);
}

void DataSet::applyRecord(UpdateKind, const Record &)
{
    // In-memory data sets have nothing behind them to write to.
}
