/*
 * Helpers for saved files: ask gets a path through the dialogs seam and adds the suffix, while
 * savedText and tell report the absolute path with native separators.
 */
#include "SavedFile.h"

#include "Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace SavedFile {

QString withSuffix(const QString &path, const QString &suffix)
{
    // An empty path, which means the dialog was cancelled, stays empty, so callers can still test
    // for cancel after the suffix step.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + suffix;
}

QString ask(const QString &caption, const QString &filter, const QString &suffix, QWidget *parent)
{
    return withSuffix(Dialogs::instance().saveFileName(caption, filter, parent), suffix);
}

QString savedText(const QString &path)
{
    return QCoreApplication::translate("SavedFile", "Arquivo gravado em %1.")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

void tell(const QString &path, QWidget *parent)
{
    Dialogs::information(savedText(path), parent);
}

} // namespace SavedFile
