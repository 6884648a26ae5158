// Load-time initialisation of the library. This file is linked last and whole into the shared
// library, so its initialiser runs after the static initialisation of everything else in it.
#include "ModuleEntry.h"

#include "platform/ErrorGuard.h"

#include <QApplication>

namespace {

struct ModuleLoad
{
    ModuleLoad()
    {
        // A host that loads the library before creating its QApplication gets the objects on
        // its first call instead (every export loads first).
        if (qobject_cast<QApplication *>(QCoreApplication::instance()))
            ErrorGuard::run([] { ModuleEntry::load(); });
    }
    ~ModuleLoad() { ModuleEntry::unload(); }
    ModuleLoad(const ModuleLoad &) = delete;
    ModuleLoad &operator=(const ModuleLoad &) = delete;
};

const ModuleLoad moduleLoad;

} // namespace
