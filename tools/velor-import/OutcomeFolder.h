#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// Where a watched folder's files end: "importados/" or "recusados/" beside them, each file with
// NAME.log holding its outcome. A file is renamed, never copied, so it is in exactly one place
// at any moment; a name already taken there (the weighing system sent the same name again)
// gets a number.
class OutcomeFolder
{
    Q_DECLARE_TR_FUNCTIONS(OutcomeFolder)
public:
    enum Kind { Imported, Refused };

    explicit OutcomeFolder(const QString &watched) : m_watched(watched) {}

    // Creates both subfolders; false with `error` when it cannot.
    bool prepare(QString &error) const;

    // Writes the log, then moves the file (and removes its marker). Returns the moved file's
    // path relative to the watched folder, or an empty text with `error`: the file then stays.
    QString settle(const QString &fileName, Kind kind, const QString &log, QString &error) const;

    static QString subfolder(Kind kind);

private:
    QString freeName(const QDir &target, const QString &fileName) const;

    QDir m_watched;
};
