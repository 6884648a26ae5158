#include "UpdateSql.h"

#include "SqlStatement.h"

#include "platform/Errors.h"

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
    if (SqlStatement::isEmptyStatement(sql)) {
        if (sql.trimmed().isEmpty())
            throw Error(QStringLiteral("%1: no SQL statement to apply this change").arg(objectName()));
        return;
    }
    QVariantMap params;
    for (const QString &name : SqlStatement::parameterNames(sql)) {
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const QString fieldName = old ? name.mid(4) : name;
        const int i = dataSet.fieldIndex(fieldName);
        if (i < 0)
            throw Error(QStringLiteral("%1: Field '%2' not found").arg(objectName(), fieldName));
        params.insert(name, old ? record.old.value(i) : record.values.value(i));
    }
    std::unique_ptr<PreparedStatement> &prepared = m_prepared[kind];
    if (!prepared || !prepared->isFor(db, sql))
        prepared = std::make_unique<PreparedStatement>(db, sql);
    prepared->exec(params);
}
