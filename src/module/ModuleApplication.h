#pragma once

#include <QWidget>

// The module's own application object: a hidden window that owns every window, dialog and the
// data module of the module for the life of the library, so that whatever it still owns goes
// with it when the library is unloaded.
class ModuleApplication : public QWidget
{
    Q_OBJECT
public:
    ModuleApplication();
};
