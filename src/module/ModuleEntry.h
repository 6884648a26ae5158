#pragma once

#include <QSqlDatabase>

class ModuleApplication;

// What the library's exports do (the exported functions only forward here, inside the error
// guard). The host's calling order: load, DBSync, Ex_F_CarcacaPesagem (any number of times),
// LibExit, unload.
namespace ModuleEntry {

// Load-time initialisation: the module application object and the module-wide objects.
// Runs once; needs the QApplication.
void load();
bool isLoaded();
ModuleApplication *application();

// Adopts the host's open connection, takes the hand-over parameters and the language.
void DBSync(const QSqlDatabase *handle);
// A new carcass weighing window, shown modally (with the clock check) or not.
void Ex_F_CarcacaPesagem(bool modal);
// Destroys the module-wide objects before the host unloads the library.
void LibExit();

// Destroys the module application object and whatever it still owns (the library is being
// unloaded).
void unload();

// The language number of a "LANGUAGE" parameter: 1, 2 or 3; anything else gives 1.
int languageFromParameter(const QString &value);

} // namespace ModuleEntry
