/*
 * Loads the module's shared library with QLibrary and calls its three exported C functions through
 * pointers resolved by name. load must succeed before any call is made. unload clears the pointers
 * along with unloading the library.
 */
#include "ModuleLibrary.h"

ModuleLibrary::ModuleLibrary(const QString &fileName) : m_library(fileName) {}

bool ModuleLibrary::load(QString &error)
{
    if (!m_library.load()) {
        error = m_library.errorString();
        return false;
    }
    m_dbSync = reinterpret_cast<DBSyncFunction>(m_library.resolve("DBSync"));
    m_show = reinterpret_cast<ShowFunction>(m_library.resolve("Ex_F_CarcacaPesagem"));
    m_exit = reinterpret_cast<ExitFunction>(m_library.resolve("LibExit"));
    // All three functions are required. If any is missing, the library is unloaded again and load
    // reports false.
    if (!m_dbSync || !m_show || !m_exit) {
        error = QStringLiteral("%1 does not export DBSync, Ex_F_CarcacaPesagem and LibExit").arg(m_library.fileName());
        m_library.unload();
        return false;
    }
    return true;
}

bool ModuleLibrary::unload()
{
    m_dbSync = nullptr;
    m_show = nullptr;
    m_exit = nullptr;
    return m_library.unload();
}

void ModuleLibrary::DBSync(QSqlDatabase *database)
{
    // Only the second argument carries the database; the first and third are passed as null.
    m_dbSync(nullptr, database, nullptr);
}

void ModuleLibrary::Ex_F_CarcacaPesagem(bool modal)
{
    // The flag travels as a byte: 1 for modal, 0 for non-modal.
    m_show(nullptr, modal ? 1 : 0);
}

void ModuleLibrary::LibExit()
{
    m_exit();
}
