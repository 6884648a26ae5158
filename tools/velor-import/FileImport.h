#pragma once

#include "FileNamePattern.h"

#include "carcass/importing/ImportRun.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

// One file of a watched folder through the import the dialog runs: which lot (from the name, or
// from the file's own "Data Abate" and "Lote Abate" fields), whether that text was already
// imported there, then the import itself, with the file check's whole list when it refuses the
// file. Each file gets a connection of its own, so that a database that went away is simply
// reached again for the next one.
class FileImport
{
    Q_DECLARE_TR_FUNCTIONS(FileImport)
public:
    struct Settings
    {
        QString database;
        QString user;
        int company = 0; // when the name does not give it
        FileNamePattern pattern;
        // How long the database may take before the file waits for it (milliseconds).
        qint64 connectMs = 10000;
        qint64 statementMs = 60000;
        qint64 lockMs = 30000;
        // Asked between two lines of a file being read: true leaves the file as it is.
        std::function<bool()> stopRequested;
    };

    struct Outcome
    {
        enum Kind {
            Imported,
            Refused,      // set aside for good: a person has to look at it
            DatabaseAway, // nothing happened; the file waits for the database (gone, busy, slow)
            Stopped,      // nothing happened; the process is asked to end
        };
        Kind kind = Refused;
        QString event; // one line for the journal
        QString log;   // what NAME.log keeps
    };

    explicit FileImport(Settings settings) : m_settings(std::move(settings)) {}

    // `bytes` is the file as it was read (the caller opened it safely).
    Outcome run(const QString &path, const QByteArray &bytes) const;

private:
    Outcome importInto(const QSqlDatabase &db, int company, const FileNamePattern::Match &named,
                       const QString &fileName, const QStringList &lines) const;
    void lotFromFields(const QSqlDatabase &db, int company, const QStringList &lines, QDate &date, int &lot) const;

    Settings m_settings;
};
