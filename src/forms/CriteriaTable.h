#pragma once

#include <QString>
#include <QStringList>

class DataSet;
class QObject;
class UpdateSql;

// The filter criteria a list window keeps between uses of the filter dialog: an in-memory set
// of (conector, campo, operador, valor1, valor2) whose rows live only in its change cache.
class CriteriaTable
{
public:
    // Field names and their widths (the blank-padded columns of the original select).
    static const QStringList &fieldNames();
    static int width(const QString &field);

    // Creates the set (closed, cached updates on) and its update object, whose statements are
    // comments: the cache accepts every change and nothing is written anywhere.
    static DataSet *create(QObject *parent, const QString &name, UpdateSql **updateObject = nullptr,
                           const QString &updateName = {});

    // Empties `target` (close and reopen) and appends every row of `source`, field by position.
    static void CopiaCriterios(const DataSet &source, DataSet &target);
};
