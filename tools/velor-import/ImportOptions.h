#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

// What velor-import was asked to do.
struct ImportOptions
{
    Q_DECLARE_TR_FUNCTIONS(ImportOptions)

public:
    QString database; // "postgresql://..." or the folder of a SQLite ERP database
    int company = 0;
    QDate date;       // the lot's slaughter date; the day sheet's first date
    QDate until;      // the day sheet's last date (the first when not given)
    int lot = 0;      // the lot's sequence on that date, as the file names it
    bool check = false;
    QString user;
    QString file;     // empty: nothing to import (only --csv or --lot-sheet)
    QString csv;      // the lot's weighings written here, after the import if there is one
    QString lotSheet; // the lot sheet written here as PDF, after the import if there is one
    QString daySheet; // the day's production written here as PDF (then --csv is its spreadsheet)
    int language = 1; // of every text: 1 Portuguese, 2 Spanish, 3 English

    // Whether the command line asks for the lot sheet or the day sheet, which paint text (read
    // before the application exists).
    static bool asksForLotSheet(const QStringList &arguments);

    // Reads the command line (arguments()[0] is the program). False with a message on a bad
    // argument; `helpText` receives the usage text when --help was given (then true).
    static bool parse(const QStringList &arguments, ImportOptions &options, QString &error, QString *helpText = nullptr);
};
