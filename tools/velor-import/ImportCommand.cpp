/*
 * Carries out one command-line run. It opens the host database under a fixed connection name and
 * installs a data module that the import helpers reach through the global DataModule_Library. It
 * then either writes the day sheet, or finds the lot and does, in order, the file import or check,
 * the CSV export and the lot sheet. Each step returns an exit code, and the first one that is not
 * Ok ends the run through fail. Scope guards release the data module and then close the connection
 * on every return.
 */
#include "ImportCommand.h"

#include "HostDatabase.h"
#include "LotLookup.h"

#include "carcass/common/LotLock.h"
#include "carcass/importing/ImportFileCheck.h"
#include "carcass/importing/ImportedFile.h"
#include "carcass/importing/ImportRun.h"
#include "carcass/importing/WeighingFileReader.h"
#include "carcass/sheet/DaySheet.h"
#include "carcass/sheet/DaySheetCsv.h"
#include "carcass/sheet/DaySheetReport.h"
#include "carcass/sheet/LotSheet.h"
#include "carcass/sheet/LotSheetReport.h"
#include "carcass/sheet/WeighingGridCsv.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"
#include "platform/Errors.h"
#include "platform/SavedFile.h"
#include "platform/SessionLocale.h"
#include "session/DatabaseHelpers.h"
#include "session/DataModuleLibrary.h"
#include "session/ShortDateFormat.h"

#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSqlQuery>

#include <memory>

namespace {

// The same name opens the connection and removes it at the end.
const QString connectionName = QStringLiteral("velor_import");

} // namespace

ImportCommand::ImportCommand(const ImportOptions &options, QTextStream &out, QTextStream &err, bool errIsTerminal)
    : m_options(options), m_out(out), m_err(err), m_progress(err, errIsTerminal)
{
}

// The progress display is finished first. Carriage returns become spaces so a message cannot
// return to the start of its own line on a terminal.
int ImportCommand::fail(ExitCode code, const QString &message)
{
    m_progress.finish();
    QString text = message;
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    m_err << "velor-import: " << text << Qt::endl;
    return code;
}

int ImportCommand::run()
{
    HostOptions hostOptions;
    hostOptions.database = m_options.database;
    hostOptions.user = m_options.user;
    hostOptions.company = m_options.company;
    QSqlDatabase db;
    try {
        // Missing is caught first to add the velor-demo-db hint; any other std::exception gives
        // the plain message.
        db = HostDatabase::open(hostOptions, connectionName);
    } catch (const HostDatabase::Missing &e) {
        return fail(DatabaseUnreachable, tr("não foi possível abrir o banco de dados: %1; crie-o com velor-demo-db")
                                             .arg(QString::fromUtf8(e.what())));
    } catch (const std::exception &e) {
        return fail(DatabaseUnreachable,
                    tr("não foi possível abrir o banco de dados: %1").arg(QString::fromUtf8(e.what())));
    }
    // The handle is emptied before removeDatabase, because Qt warns when a connection is removed
    // while a QSqlDatabase still refers to it.
    const auto closeDatabase = qScopeGuard([&db] {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    });

    // The import's helpers reach the database through the module's data module.
    auto dataModule = std::make_unique<TDataModule_Library>();
    DataModule_Library = dataModule.get();
    // Declared after closeDatabase, so it runs first: the global pointer is cleared and the module
    // destroyed before the connection closes.
    const auto releaseDataModule = qScopeGuard([&dataModule] {
        DataModule_Library = nullptr;
        dataModule.reset();
    });

    // The day sheet needs no lot, so it returns before the lot lookup and before the data module
    // is attached.
    if (!m_options.daySheet.isEmpty())
        return writeDaySheet(db);

    ImportRun::Lot lot;
    bool closed = false;
    try {
        dataModule->Database1->attach(db);
        dataModule->SetEmpresa(m_options.company);
        lot = LotLookup::find(db, m_options.company, m_options.date, m_options.lot, closed);
        // The terminal name is set on the lot here, after the lookup.
        lot.nomeTerminal = ObtemNomeTerminal();
    } catch (const Error &e) {
        return fail(DatabaseUnreachable, e.message());
    }
    const QString lotName = tr("%1 (%2, empresa %3)")
                                .arg(m_options.lot)
                                .arg(ShortDateFormat::toText(m_options.date))
                                .arg(m_options.company);
    // An idLoteAbate of 0 means no lot matched the company, date and sequence.
    if (lot.idLoteAbate == 0)
        return fail(LotUnavailable, tr("lote %1 não encontrado").arg(lotName));
    // A closed lot takes no more weighings, but its weighings can still be exported.
    if (closed && !m_options.check && !m_options.file.isEmpty())
        return fail(LotUnavailable, tr("o lote %1 está encerrado").arg(lotName));

    // The import comes before the CSV and the lot sheet, so both include the weighings just
    // written.
    if (!m_options.file.isEmpty()) {
        const int code = importFile(db, lot, lotName);
        if (code != Ok)
            return code;
    }
    if (!m_options.csv.isEmpty()) {
        const int code = exportCsv(db, lot.idLoteAbate);
        if (code != Ok)
            return code;
    }
    return m_options.lotSheet.isEmpty() ? Ok : writeLotSheet(db, lot.idLoteAbate);
}

int ImportCommand::exportCsv(const QSqlDatabase &db, double idLoteAbate)
{
    // QSaveFile writes to a temporary file that commit renames, so a failed write leaves any
    // earlier file as it was.
    const QString path = SavedFile::withSuffix(m_options.csv, QStringLiteral("csv"));
    QSaveFile file(path);
    try {
        // Building the CSV reads the database, which is why the write sits inside the try.
        if (!file.open(QIODevice::WriteOnly) || file.write(WeighingGridCsv::lot(db, idLoteAbate, SessionLocale::locale())) < 0
            || !file.commit())
            return fail(WriteFailed, tr("não foi possível gravar %1: %2").arg(path, file.errorString()));
    } catch (const Error &e) {
        return fail(DatabaseUnreachable, e.message());
    }
    m_out << "velor-import: " << tr("pesagens gravadas em %1").arg(path) << Qt::endl;
    return Ok;
}

int ImportCommand::writeLotSheet(const QSqlDatabase &db, double idLoteAbate)
{
    LotSheet sheet;
    try {
        // UserError is caught before Error, so a problem with the lot itself gives LotUnavailable
        // rather than DatabaseUnreachable.
        sheet.read(db, qint64(idLoteAbate));
    } catch (const UserError &e) {
        return fail(LotUnavailable, e.message());
    } catch (const Error &e) {
        return fail(DatabaseUnreachable, e.message());
    }
    LotSheetReport report(sheet);
    const QString path = SavedFile::withSuffix(m_options.lotSheet, QStringLiteral("pdf"));
    QString error;
    if (!report.savePdf(path, &error))
        return fail(WriteFailed, tr("não foi possível gravar %1: %2").arg(path, error));
    m_out << "velor-import: " << tr("ficha do lote gravada em %1").arg(path) << Qt::endl;
    return Ok;
}

int ImportCommand::writeDaySheet(const QSqlDatabase &db)
{
    DaySheet sheet;
    try {
        sheet.read(db, m_options.company, m_options.date, m_options.until);
    } catch (const Error &e) {
        return fail(DatabaseUnreachable, e.message());
    }
    const QString path = SavedFile::withSuffix(m_options.daySheet, QStringLiteral("pdf"));
    QString error;
    if (!DaySheetReport(sheet).savePdf(path, &error))
        return fail(WriteFailed, tr("não foi possível gravar %1: %2").arg(path, error));
    m_out << "velor-import: " << tr("produção do dia gravada em %1").arg(path) << Qt::endl;
    // With a day sheet, --csv writes the day's table, not a lot's weighings.
    if (m_options.csv.isEmpty())
        return Ok;
    const QString csvPath = SavedFile::withSuffix(m_options.csv, QStringLiteral("csv"));
    QSaveFile file(csvPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(DaySheetCsv::file(sheet, SessionLocale::locale())) < 0
        || !file.commit())
        return fail(WriteFailed, tr("não foi possível gravar %1: %2").arg(csvPath, file.errorString()));
    m_out << "velor-import: " << tr("planilha da produção do dia gravada em %1").arg(csvPath) << Qt::endl;
    return Ok;
}

int ImportCommand::importFile(const QSqlDatabase &db, const ImportRun::Lot &lot, const QString &lotName)
{
    QStringList lines;
    try {
        lines = WeighingFileReader::load(m_options.file);
    } catch (const Error &e) {
        return fail(FileRefused, e.message());
    }

    // In check mode, the file goes through ImportFileCheck instead of ImportRun. The exit code is
    // Ok only when the check counts no problems.
    if (m_options.check) {
        ImportFileCheck check(db, lot);
        QList<ImportFileCheck::Entry> entries;
        try {
            entries = check.run(lines);
        } catch (const UserError &e) {
            return fail(FileRefused, e.message());
        } catch (const Error &e) {
            return fail(DatabaseUnreachable, e.message());
        }
        if (!entries.isEmpty())
            m_out << check.text() << '\n';
        m_out << "velor-import: " << check.summary(lotName) << Qt::endl;
        return check.problems() == 0 ? Ok : FileRefused;
    }

    ImportRun importRun(db, lot);
    importRun.fileName = QFileInfo(m_options.file).fileName();
    // The label switches from reading to writing once the run has reached its write phase.
    importRun.progress = [this, &importRun](int position, int maximum) {
        m_progress.show(importRun.reachedWritePhase() ? tr("gravando") : tr("lendo"), position, maximum);
    };
    int written = 0;
    try {
        written = importRun.run(lines);
    } catch (const LotChangedElsewhere &e) {
        return fail(LotUnavailable, e.message());
    } catch (const DuplicateImport &e) {
        return fail(FileRefused, e.message());
    } catch (const UserError &e) {
        // The same error is a refused file before the write phase and a write failure after it.
        return fail(importRun.reachedWritePhase() ? WriteFailed : FileRefused, e.message());
    } catch (const Error &e) {
        return fail(importRun.reachedWritePhase() ? WriteFailed : DatabaseUnreachable, e.message());
    }
    m_progress.finish();
    m_out << "velor-import: " << tr("%1 carcaça(s) importada(s) no lote %2").arg(written).arg(lotName) << Qt::endl;
    return Ok;
}
