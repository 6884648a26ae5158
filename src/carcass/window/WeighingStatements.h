#pragma once

#include <QStringList>

class UpdateSql;

// The statements that write the carcass weighing window's cached changes (its UPD_MainTable).
// A weighing is only ever changed or deleted there; new weighings come from generation and
// import, so there is no insert statement.
class WeighingStatements
{
public:
    static QStringList modifySql();
    static QStringList deleteSql();
    // Puts both into `update` and empties its insert statement.
    static void configure(UpdateSql &update);
};
