#pragma once

#include <QString>

class SqlDialect;

// The database role that the module's own connections enable. Its password is a deployment
// setting, never part of the code: the environment variable VELOR_ROLE_PASSWORD, else the key
// "Database/RolePassword" of the module's settings (organisation "Velor", application
// "CarcacaPesagem").
namespace SessionRole {

QString password();

// The statement that enables the role on the engine, or an empty text on an engine without
// roles (SQLite). PostgreSQL roles carry no password of their own, so there the role is simply
// set, but the setting still says that the site uses it. Throws Error when the password is not
// configured or holds characters other than letters, digits, "_", "$", "#".
QString statement(const SqlDialect &dialect, const QString &password);

} // namespace SessionRole
