#pragma once

#include <QSqlDatabase>
#include <QString>

class SqlDialect;

// The database role that the module's own connections enable. Its password is a deployment
// setting, never part of the code: the environment variable VELOR_ROLE_PASSWORD, else the key
// "Database/RolePassword" of the module's settings (organisation "Velor", application
// "CarcacaPesagem"). The password only ever goes to the driver: every text the module writes
// down or shows of the role's statement (the statement recording, an error's message and
// statement, the error form's technical text, the log) carries the mask instead.
namespace SessionRole {

QString password();

// The statement that enables the role on the engine, or an empty text on an engine without
// roles (SQLite). PostgreSQL roles carry no password of their own, so there the role is simply
// set, but the setting still says that the site uses it. Throws Error when the password is not
// configured or holds characters other than letters, digits, "_", "$", "#".
QString statement(const SqlDialect &dialect, const QString &password);

// Enables the role on the connection (nothing to run on SQLite). A recording of the statements
// (OracleRendering) also gets, on another engine, the statement Oracle would receive, masked.
// Throws Error as statement() does, DatabaseError when the database refuses.
void enable(const QSqlDatabase &db, const QString &password);

// Runs `sql`, which holds the password, as it is; throws DatabaseError with the driver's text
// and the statement, both masked.
void exec(const QSqlDatabase &db, const QString &sql, const QString &password);

// `text` with every occurrence of the password replaced by the mask.
QString masked(const QString &text, const QString &password);
QString mask();

} // namespace SessionRole
