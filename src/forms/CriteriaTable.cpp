/*
 * Defines the in-memory criteria set: five string fields with their widths, creation with a
 * comment-only update object, and copying rows from one such set into another.
 */
#include "forms/CriteriaTable.h"

#include "platform/db/DataSet.h"
#include "platform/db/UpdateSql.h"

#include <QStringList>

const QStringList &CriteriaTable::fieldNames()
{
    static const QStringList names{QStringLiteral("conector"), QStringLiteral("campo"), QStringLiteral("operador"),
                                   QStringLiteral("valor1"), QStringLiteral("valor2")};
    return names;
}

int CriteriaTable::width(const QString &field)
{
    static const int widths[] = {2, 30, 15, 40, 40};
    // The lookup ignores case: "CAMPO" finds index 1 and width 30, while an unknown name gives 0.
    const int i = int(fieldNames().indexOf(field.toLower()));
    return i < 0 ? 0 : widths[i];
}

DataSet *CriteriaTable::create(QObject *parent, const QString &name, UpdateSql **updateObject,
                               const QString &updateName)
{
    auto *set = new DataSet(parent);
    set->setObjectName(name);
    for (const QString &f : fieldNames())
        set->addField(f, QMetaType::QString);
    auto *update = new UpdateSql(set);
    update->setObjectName(updateName);
    update->modifySql = {QStringLiteral("/* inserido para permitir alterar */")};
    update->insertSql = {QStringLiteral("/* inserido para permitir inserir */")};
    update->deleteSql = {QStringLiteral("/* inserido para permitir excluir */")};
    set->setCachedUpdates(true);
    set->setUpdateObject(update);
    if (updateObject)
        *updateObject = update;
    return set;
}

void CriteriaTable::CopiaCriterios(const DataSet &source, DataSet &target)
{
    target.close();
    target.open();
    // An inactive source leaves the target open and empty.
    if (!source.isActive())
        return;
    // Only the fields both sets have are copied, by position; for example, a source with 3 fields
    // fills the first 3 of the target and leaves the rest unset.
    const int columns = qMin(source.fieldCount(), target.fieldCount());
    for (int row = 0; row < source.recordCount(); ++row) {
        target.append();
        for (int c = 0; c < columns; ++c)
            target.setValue(target.fieldName(c), source.valueAt(row, c));
        // Each row is posted before the next append starts a new one.
        target.post();
    }
}
