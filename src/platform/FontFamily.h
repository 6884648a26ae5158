#pragma once

#include <QString>

// A font family name to hand to QFont. Qt's process-wide font cache keeps the names of the fonts
// it resolved beyond the life of the library that asked for them (the host unloads the module
// and goes on drawing), so a name must own its characters: a QStringLiteral's stay in the
// library's read-only data and are gone with it.
namespace FontFamily {
QString named(const char *latin1);
}
