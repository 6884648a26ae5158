// The library's three exported functions. Every call runs inside the error guard: no exception
// ever leaves the library.
#include "ModuleEntry.h"

#include "platform/ErrorGuard.h"

#include <QtGlobal>

// 2nd argument: the host's connection, a QSqlDatabase*. 1st and 3rd: ignored.
extern "C" Q_DECL_EXPORT void DBSync(void *, void *handle, void *)
{
    ErrorGuard::run([handle] { ModuleEntry::DBSync(static_cast<const QSqlDatabase *>(handle)); });
}

// 2nd argument: the modal flag, one byte where any value but 0 means modal (hosts pass 1 or
// 0xFF alike; read as a C++ bool, 0xFF would be undefined). 1st: ignored.
extern "C" Q_DECL_EXPORT void Ex_F_CarcacaPesagem(void *, unsigned char modal)
{
    ErrorGuard::run([modal] { ModuleEntry::Ex_F_CarcacaPesagem(modal != 0); });
}

extern "C" Q_DECL_EXPORT void LibExit()
{
    ErrorGuard::run([] { ModuleEntry::LibExit(); });
}
