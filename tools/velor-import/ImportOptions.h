#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// What velor-import was asked to do.
struct ImportOptions
{
    QString database; // "postgresql://..." or the folder of a SQLite ERP database
    int company = 0;
    QDate date;       // the lot's slaughter date
    int lot = 0;      // the lot's sequence on that date, as the file names it
    bool check = false;
    QString user;
    QString file;     // empty: nothing to import (only --csv)
    QString csv;      // the lot's weighings written here, after the import if there is one

    // Reads the command line (arguments()[0] is the program). False with a message on a bad
    // argument; `helpText` receives the usage text when --help was given (then true).
    static bool parse(const QStringList &arguments, ImportOptions &options, QString &error, QString *helpText = nullptr);
};
