#pragma once

#include "ImportOptions.h"
#include "ProgressPrinter.h"

#include "carcass/importing/ImportRun.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QTextStream>

// Runs one import (or one check) as velor-import was asked: opens the database, finds the lot,
// reads the file and hands it to the import run the dialog uses, then writes what else was
// asked for (spreadsheet, lot sheet). Progress and refusals go to `err`, the summaries and the
// check's list to `out`.
class ImportCommand
{
    Q_DECLARE_TR_FUNCTIONS(ImportCommand)

public:
    // One code per kind of refusal, so that the caller's script can tell them apart.
    enum ExitCode {
        Ok = 0,
        BadArguments = 2,
        DatabaseUnreachable = 3,
        LotUnavailable = 4, // not found, closed, or weighed at another station meanwhile
        FileRefused = 5,    // unreadable, or a problem in its lines (with --check: any problem)
        WriteFailed = 6,
    };

    // `errIsTerminal`: progress is one line rewritten in place on `err`.
    ImportCommand(const ImportOptions &options, QTextStream &out, QTextStream &err, bool errIsTerminal = false);

    int run();

private:
    int fail(ExitCode code, const QString &message);
    int importFile(const QSqlDatabase &db, const ImportRun::Lot &lot, const QString &lotName);
    int exportCsv(const QSqlDatabase &db, double idLoteAbate);
    int writeLotSheet(const QSqlDatabase &db, double idLoteAbate);
    int writeDaySheet(const QSqlDatabase &db);

    const ImportOptions &m_options;
    QTextStream &m_out;
    QTextStream &m_err;
    ProgressPrinter m_progress;
};
