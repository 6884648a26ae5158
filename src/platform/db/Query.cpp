/*
 * Implements Query, a DataSet filled from a SELECT on its own connection. fetchRows runs
 * parameterless text directly and otherwise reuses a kept PreparedStatement while the connection
 * and text stay the same. readRows maps engine column types onto the data set's few types, and
 * fromEngine turns date-like text into QDateTime. refreshCurrent reads one row again through its
 * update object's key fields, and applyRecord hands changes to that object.
 */
#include "Query.h"

#include "DisplayFormat.h"
#include "SqlDialect.h"
#include "SqlStatement.h"
#include "UpdateSql.h"

#include "platform/Errors.h"

#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>

Query::Query(QObject *parent) : DataSet(parent) {}

Query::Query(const QSqlDatabase &db, QObject *parent) : DataSet(parent), m_db(db) {}

Query::~Query() = default;

void Query::setSql(const QStringList &lines)
{
    close();
    m_sql = lines;
}

void Query::setSql(const QString &text)
{
    setSql(text.split(QLatin1Char('\n')));
}

void Query::setParam(const QString &name, const QVariant &value)
{
    // Linear search without regard to case. Setting "ID" after "id" replaces the value, but the
    // key keeps the spelling "id".
    for (auto it = m_params.begin(); it != m_params.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
            it.value() = value;
            return;
        }
    }
    m_params.insert(name, value);
}

QVariant Query::param(const QString &name) const
{
    for (auto it = m_params.constBegin(); it != m_params.constEnd(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return {};
}

void Query::releaseStatement()
{
    close();
    // Dropping it means the next fetchRows with parameters prepares a new statement.
    m_prepared.reset();
}

int Query::execSql()
{
    close();
    // Each call goes through SqlStatement::exec and never uses the kept prepared statement.
    // numRowsAffected is -1 when the driver cannot tell.
    QSqlQuery q = SqlStatement::exec(m_db, sqlText(), m_params);
    return q.numRowsAffected();
}

QVariant Query::fromEngine(const QVariant &v, bool dateField) const
{
    // Nulls and non-text values go to DataSet::normalised; only text is examined for dates.
    if (v.isNull() || v.typeId() != QMetaType::QString)
        return DataSet::normalised(v);
    static const QRegularExpression stored(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
    const QString s = v.toString();
    // Text in the stored form converts in any field. Other text converts only in a date field, and
    // text DisplayFormat cannot read is kept as it is.
    if (dateField || stored.match(s).hasMatch()) {
        const QDateTime d = DisplayFormat::toDateTime(s);
        if (d.isValid())
            return d;
    }
    return v;
}

void Query::refreshCurrent()
{
    if (!hasCurrent() || !updateObject())
        return;
    const QStringList keys = updateObject()->keyFields();
    if (keys.isEmpty())
        throw Error(QStringLiteral("%1: no key to read the record again").arg(objectName()));
    // The key comes from the record's old values, the ones the database held when the record was
    // read, not from the dropped edits.
    cancel();
    const Record &current = currentRecord();
    QStringList conditions;
    QVariantMap params = m_params;
    for (int i = 0; i < keys.size(); ++i) {
        const int f = fieldIndex(keys.at(i));
        if (f < 0)
            throw Error(QStringLiteral("%1: Field '%2' not found").arg(objectName(), keys.at(i)));
        // The query's own text becomes a subquery aliased velor_row, so keys are matched on what
        // it returns. The quotes keep the field name's case as the engine reported it.
        const QString column = QStringLiteral("velor_row.\"%1\"").arg(fieldName(f));
        const QVariant key = current.old.value(f);
        // A null key never matches with '=', so IS NULL is written and no parameter is bound.
        if (key.isNull()) {
            conditions.append(column + QStringLiteral(" IS NULL"));
        } else {
            // Names run velor_key_0, velor_key_1 and so on. They go into a copy of m_params, so
            // the query's own bindings are unchanged.
            const QString param = QStringLiteral("velor_key_%1").arg(i);
            conditions.append(QStringLiteral("%1 = :%2").arg(column, param));
            params.insert(param, key);
        }
    }
    const QString sql = QStringLiteral("SELECT * FROM (\n%1\n) velor_row WHERE %2")
                            .arg(sqlText(), conditions.join(QStringLiteral(" AND ")));
    QSqlQuery q = SqlStatement::exec(m_db, sql, params);
    // No row means the record was deleted or its key changed, and it is taken out of the data set.
    if (!q.next()) {
        replaceCurrent(std::nullopt);
        return;
    }
    Record fresh;
    for (int i = 0; i < fieldCount(); ++i)
        fresh.values.append(fromEngine(q.value(i), field(i).type == QMetaType::QDateTime));
    fresh.old = fresh.values;
    replaceCurrent(fresh);
}

QList<DataSet::Record> Query::fetchRows()
{
    const QString text = sqlText();
    if (SqlStatement::parameterNames(text).isEmpty()) {
        // Without parameters the text goes as it is, in one round trip already.
        QSqlQuery q = SqlStatement::exec(m_db, text);
        return readRows(q);
    }
    // Rebuilt when the connection or the text changed; new parameter values alone reuse it.
    if (!m_prepared || !m_prepared->isFor(m_db, text))
        m_prepared = std::make_unique<PreparedStatement>(m_db, text);
    QList<Record> rows = readRows(m_prepared->select(m_params));
    m_prepared->finish();
    return rows;
}

QList<DataSet::Record> Query::readRows(QSqlQuery &q)
{
    const QSqlRecord rec = q.record();
    const SqlDialect &dialect = SqlDialect::of(m_db);
    QList<Field> defs;
    for (int i = 0; i < rec.count(); ++i) {
        Field f;
        f.name = rec.fieldName(i);
        // Named date fields and columns the dialect reports as dates become QDateTime whatever
        // type the driver gives.
        if (m_dateFields.contains(f.name, Qt::CaseInsensitive) || dialect.declaredAsDate(q, i)) {
            f.type = QMetaType::QDateTime;
            defs.append(f);
            continue;
        }
        switch (rec.field(i).metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            // Every integer and floating column gets the field type Double.
            f.type = QMetaType::Double;
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            f.type = QMetaType::QDateTime;
            break;
        default:
            f.type = QMetaType::Type(rec.field(i).metaType().id());
        }
        defs.append(f);
    }
    QList<Record> rows;
    while (q.next()) {
        Record r;
        r.values.reserve(defs.size());
        for (int i = 0; i < defs.size(); ++i) {
            const QVariant v = fromEngine(q.value(i), defs.at(i).type == QMetaType::QDateTime);
            // A column reported as text whose first non-null value converted to something else,
            // such as a date, takes that value's type. Once changed it is no longer QString, so
            // later rows leave it alone.
            if (!v.isNull() && defs[i].type == QMetaType::QString && v.typeId() != QMetaType::QString)
                defs[i].type = QMetaType::Type(v.typeId()); // SQLite: no declared type
            r.values.append(v);
        }
        r.old = r.values;
        rows.append(std::move(r));
    }
    // Set after all rows are read, so corrected types are the ones recorded. With no rows the
    // driver's types stand.
    setFields(defs);
    return rows;
}

void Query::applyRecord(UpdateKind kind, const Record &record)
{
    if (!updateObject())
        throw Error(QStringLiteral("%1: no update object to apply the change").arg(objectName()));
    updateObject()->apply(m_db, *this, kind, record);
}
