#pragma once

#include <QSqlDatabase>
#include <QString>

class SqlDialect;

// The current user's insert/update/delete restrictions, as the ERP's package reports them.
// A flag is set exactly when the package answers 1.
class UserRights
{
public:
    bool noInsert = false;
    bool noUpdate = false;
    bool noDelete = false;

    // The one statement that reads all three (columns NO_INSERT, NO_UPDATE, NO_DELETE).
    static QString statement(const SqlDialect &dialect);

    // Runs the statement on `db`; database errors pass on.
    static UserRights read(const QSqlDatabase &db);
};
