/*
 * Names the module's hidden owner widget; the constructor does nothing else.
 */
#include "ModuleApplication.h"

ModuleApplication::ModuleApplication()
{
    setObjectName(QStringLiteral("ModuleApplication"));
}
