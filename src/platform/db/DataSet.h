#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class UpdateSql;

enum class DataSetState { Inactive, Browse, Edit, Insert };

// Rows in memory with a current record, the states Browse/Edit/Insert, old values per field,
// the events windows hook into, and cached updates. Used as is for data sets without SQL
// behind them; Query fills it from a statement.
//
// Event handlers are plain callables: a handler that throws (Abort, UserError, ...) stops the
// operation and the exception reaches the caller, as the record rules need.
class DataSet : public QObject
{
    Q_OBJECT
public:
    enum class UpdateKind { None, Modified, Inserted, Deleted };

    struct Field
    {
        QString name;
        QMetaType::Type type = QMetaType::QString;
        QString displayFormat; // "##,###,##0.00", "000", ...
        bool readOnly = false;
    };

    struct Record
    {
        QList<QVariant> values;
        QList<QVariant> old; // values as last fetched or committed
        UpdateKind update = UpdateKind::None;
        bool blobModified = false;
    };

    using Event = std::function<void(DataSet &)>;

    // How values are held: every number as double, dates as QDateTime.
    static QVariant normalised(const QVariant &value);

    explicit DataSet(QObject *parent = nullptr);
    ~DataSet() override;

    // Events.
    Event beforeOpen, afterOpen, beforeClose, afterClose, beforeScroll, afterScroll, beforeInsert, afterInsert,
        onNewRecord, beforeEdit, afterEdit, beforePost, afterPost, beforeCancel, afterCancel, beforeDelete,
        afterDelete;

    // Structure. In-memory sets declare their fields before opening; queries take them from the
    // statement (and keep the display formats and read-only flags set on fields of the same name).
    void addField(const QString &name, QMetaType::Type type = QMetaType::QString);
    void clearFields();
    int fieldCount() const { return int(m_fields.size()); }
    const Field &field(int index) const { return m_fields.at(index); }
    QString fieldName(int index) const { return m_fields.at(index).name; }
    int fieldIndex(const QString &name) const; // without regard to case; -1 when unknown
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    void setDisplayFormat(const QString &name, const QString &format);
    void setFieldReadOnly(const QString &name, bool readOnly);
    bool isFieldReadOnly(const QString &name) const;

    // Life.
    bool isActive() const { return m_state != DataSetState::Inactive; }
    DataSetState state() const { return m_state; }
    bool isEditing() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }
    void open();
    void close();
    void refreshRows(); // close and open again

    // Navigation. Moving away from a record in edit posts it first.
    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int currentRow() const { return m_current; } // -1 when empty
    bool hasCurrent() const { return m_current >= 0 && m_current < m_rows.size(); }
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    bool locate(const QString &name, const QVariant &value);

    // The current record (the edit buffer while editing).
    QVariant value(const QString &name) const;
    QVariant oldValue(const QString &name) const;
    bool isNull(const QString &name) const { return value(name).isNull(); }
    double asDouble(const QString &name) const; // Null and non-numbers read 0
    int asInt(const QString &name) const { return int(asDouble(name)); }
    QString asString(const QString &name) const;
    QDateTime asDateTime(const QString &name) const;
    void setValue(const QString &name, const QVariant &value);
    void setBlobModified(bool modified);
    bool isBlobModified() const;

    // Any row.
    QVariant valueAt(int row, int column) const;
    // The value as the grid shows it, numbers in the locale given (the process's by default).
    // In the session's locale unless another is given.
    QString displayText(int row, int column) const;
    QString displayText(int row, int column, const QLocale &locale) const;

    // Edits.
    void insert(); // a new record before the current one
    void append(); // a new record at the end
    void edit();
    void post();
    void cancel();
    void remove(); // delete the current record
    void checkBrowseMode(); // posts a pending edit

    // Cached updates: with them on, posts and deletes wait in the cache until applyUpdates runs
    // the update object's statements; commitUpdates forgets them, cancelUpdates undoes them.
    // Without them, each post and delete goes through the update object at once.
    void setCachedUpdates(bool on) { m_cachedUpdates = on; }
    bool cachedUpdates() const { return m_cachedUpdates; }
    void setUpdateObject(UpdateSql *update) { m_updateObject = update; }
    UpdateSql *updateObject() const { return m_updateObject; }
    // True when the cache holds posted changes; a record still being edited does not count.
    bool updatesPending() const;
    void applyUpdates();
    void commitUpdates();
    void cancelUpdates();
    // Takes the current record out when it is a cached insert (an edit of it is cancelled):
    // a new record whose save failed must not wait in the cache for someone else's apply.
    void discardCurrentInsert();

    const Record &record(int row) const { return m_rows.at(row); }
    const Record &currentRecord() const;

Q_SIGNALS:
    void reset();                 // opened, closed, rows replaced
    void rowInserted(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    void currentChanged(int row);
    void stateChanged(DataSetState state);

protected:
    // Query overrides these to run its statement.
    virtual QList<Record> fetchRows() { return {}; }
    virtual void prepareOpen() {}
    // Runs the update object's statement for one cached record.
    virtual void applyRecord(UpdateKind kind, const Record &record);

    void setFields(const QList<Field> &fields);
    // Puts `fresh` in place of the current record (its pending change forgotten), or, when the
    // record is no longer there, takes it out. Ends an edit first.
    void replaceCurrent(const std::optional<Record> &fresh);
    QList<Field> &fields() { return m_fields; }

private:
    int requireField(const QString &name) const;
    void requireActive() const;
    void setState(DataSetState s);
    void fire(const Event &e);
    void scrollTo(int row);
    void beginNewRecord(int at);

    QList<Field> m_fields;
    QList<Record> m_rows;
    QList<Record> m_deleted; // cached deletes
    Record m_buffer;         // edit buffer
    Record m_beforeEdit;     // record as it was when editing began
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;
    DataSetState m_state = DataSetState::Inactive;
    bool m_cachedUpdates = false;
    UpdateSql *m_updateObject = nullptr;
};
