#pragma once

#include <QLibrary>
#include <QSqlDatabase>
#include <QString>

// The module library as a host sees it: three C functions, called in the order
// DBSync, Ex_F_CarcacaPesagem (any number of times), LibExit.
class ModuleLibrary
{
public:
    explicit ModuleLibrary(const QString &fileName);

    // Loads the library and finds the three functions; false with a message otherwise.
    bool load(QString &error);
    // False when the library stays loaded (another user of it in the process).
    bool unload();

    void DBSync(QSqlDatabase *database);
    void Ex_F_CarcacaPesagem(bool modal);
    void LibExit();

private:
    using DBSyncFunction = void (*)(void *, void *, void *);
    using ShowFunction = void (*)(void *, unsigned char); // the modal flag: a byte, non-zero is modal
    using ExitFunction = void (*)();

    QLibrary m_library;
    DBSyncFunction m_dbSync = nullptr;
    ShowFunction m_show = nullptr;
    ExitFunction m_exit = nullptr;
};
