/*
 * Writes one cached change of a data set. It picks the statement for the change's kind, binds each
 * named parameter from the record's new or old value, and runs it through a writer kept prepared
 * per kind. A modify whose statement compares columns, or any write with a beforeWrite hook, runs
 * inside a TransactionGuard, so the check, the hook and the write commit or roll back together,
 * joining an outer transaction if one is open. keyFields reads the same statement texts to find
 * which fields identify a record.
 */
#include "UpdateSql.h"

#include "SqlStatement.h"
#include "Transaction.h"

#include "platform/Errors.h"

#include <optional>

void UpdateSql::apply(const QSqlDatabase &db, const DataSet &dataSet, DataSet::UpdateKind kind,
                      const DataSet::Record &record) const
{
    const QStringList *lines = nullptr;
    switch (kind) {
    case DataSet::UpdateKind::Modified:
        lines = &modifySql;
        break;
    case DataSet::UpdateKind::Inserted:
        lines = &insertSql;
        break;
    case DataSet::UpdateKind::Deleted:
        lines = &deleteSql;
        break;
    case DataSet::UpdateKind::None:
        return;
    }
    const QString sql = lines->join(QLatin1Char('\n'));
    // A statement of comments only sends nothing, while a wholly blank one throws, so a kind left
    // without text is reported.
    if (SqlStatement::isEmptyStatement(sql)) {
        if (sql.trimmed().isEmpty())
            throw Error(QStringLiteral("%1: no SQL statement to apply this change").arg(objectName()));
        return;
    }
    QVariantMap params;
    for (const QString &name : SqlStatement::parameterNames(sql)) {
        // For example, :OLD_Code takes field Code from record.old and :Code from record.values;
        // the prefix is matched in any case.
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const QString fieldName = old ? name.mid(4) : name;
        const int i = dataSet.fieldIndex(fieldName);
        if (i < 0)
            throw Error(QStringLiteral("%1: Field '%2' not found").arg(objectName(), fieldName));
        QVariant value = old ? record.old.value(i) : record.values.value(i);
        // An empty field goes to the driver as an empty value of the field's type.
        if (!value.metaType().isValid())
            value = QVariant(QMetaType(dataSet.field(i).type));
        params.insert(name, value);
    }
    std::unique_ptr<Writer> &writer = m_writers[kind];
    // The writer is rebuilt when isFor rejects the connection or text, which also replaces its
    // check and the read that check keeps prepared.
    if (!writer || !writer->statement.isFor(db, sql))
        writer = std::make_unique<Writer>(db, sql);
    // The reads and the write stand or fall together: what they read stays locked in between.
    const bool comparesRow = kind == DataSet::UpdateKind::Modified && writer->check.comparesColumns();
    std::optional<TransactionGuard> transaction;
    if (comparesRow || beforeWrite)
        transaction.emplace(db);
    if (beforeWrite)
        beforeWrite(db, dataSet, record);
    // An insert has no earlier row to compare or count.
    if (kind == DataSet::UpdateKind::Inserted) {
        writer->statement.exec(params);
    } else {
        if (comparesRow)
            writer->check.verify(db, dataSet, record, params, uncheckedFields);
        writer->check.verifyAffected(writer->statement.exec(params));
    }
    // A throw from the hook, the check or the write skips this commit, so the guard's destructor
    // rolls back what it began.
    if (transaction)
        transaction->commit();
}

QStringList UpdateSql::keyFields() const
{
    QString sql = modifySql.join(QLatin1Char('\n'));
    // Without a modify statement, the old-value parameters of the delete statement name the keys.
    if (SqlStatement::isEmptyStatement(sql))
        sql = deleteSql.join(QLatin1Char('\n'));
    QStringList keys;
    for (const QString &name : SqlStatement::parameterNames(sql)) {
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive))
            keys.append(name.mid(4));
    }
    return keys;
}
