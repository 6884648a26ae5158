#pragma once

#include <QString>

struct sqlite3;

namespace erp {

// What the ERP database offers on a SQLite connection beyond its tables: the substitute ERP
// routines (SCHEMA.PACKAGE.ROUTINE spelt schema__package__routine), velor_user(), Unicode-aware
// upper/lower and lpad/rpad. The session state (user, current company) lives with the
// connection and goes with it.
class SqliteRoutines
{
public:
    // Returns an error text, empty on success.
    static QString install(sqlite3 *handle, const QString &user);
};

} // namespace erp
