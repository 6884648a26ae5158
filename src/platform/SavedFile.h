#pragma once

#include <QString>

class QWidget;

// Files the operator saves (the spreadsheet, the lot sheet's PDF, the file check's list): where
// to write, the type's suffix added to a name typed without one, and the operator told where
// the file went.
namespace SavedFile {

// `path` with "." + `suffix` added when its name has no suffix of its own ("lote2" gives
// "lote2.csv"; "lote2.txt" stays).
QString withSuffix(const QString &path, const QString &suffix);

// Asks where to save (the dialogs seam) and returns the path with the suffix added; empty when
// the operator cancelled.
QString ask(const QString &caption, const QString &filter, const QString &suffix, QWidget *parent);

// "Arquivo gravado em <path>." in the language shown.
QString savedText(const QString &path);
// Tells the operator where the file went.
void tell(const QString &path, QWidget *parent);

} // namespace SavedFile
