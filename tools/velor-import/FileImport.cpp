#include "FileImport.h"

#include "HostDatabase.h"
#include "ImportCommand.h"
#include "LotLookup.h"

#include "carcass/common/LotLock.h"
#include "carcass/importing/ImportFileCheck.h"
#include "carcass/importing/ImportedFile.h"
#include "carcass/importing/ImportSettings.h"
#include "carcass/importing/WeighingFileReader.h"
#include "platform/db/DriverError.h"
#include "platform/db/LockWait.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"
#include "platform/Errors.h"
#include "session/DatabaseHelpers.h"
#include "session/DataModuleLibrary.h"
#include "session/ShortDateFormat.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <memory>

namespace {

const QString connectionName = QStringLiteral("velor_import_watch");

// The journal takes one line per event; the import's messages may hold a CR.
QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}

// The log is read in an editor: the CR that joins a field's name to its problem starts a line.
FileImport::Outcome outcome(FileImport::Outcome::Kind kind, const QString &text, const QString &log = QString())
{
    QString lines = log.isEmpty() ? text : log;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return {kind, oneLine(text), lines + QLatin1Char('\n')};
}

// "duplicado: ..." with the import the lot already holds.
QString duplicateText(const QString &lotName, const ImportedFile::Earlier &earlier)
{
    return FileImport::tr("duplicado: este arquivo já foi importado no lote %1 (%2); não foi importado de novo")
        .arg(lotName, ImportedFile::duplicateText(earlier));
}

// A PostgreSQL URL with the limits of the connection's own (as libpq options) that the URL
// does not set: how long to connect, and how long an answer may stay away on a stalled network.
QString withConnectLimits(const QString &database, qint64 connectMs)
{
    HostOptions options;
    options.database = database;
    if (!options.isPostgres())
        return database;
    QUrl url(database);
    QUrlQuery query(url);
    const qint64 seconds = std::max<qint64>(1, (connectMs + 999) / 1000);
    const QList<std::pair<QString, QString>> limits{
        {QStringLiteral("connect_timeout"), QString::number(seconds)},
        {QStringLiteral("keepalives_idle"), QString::number(seconds)},
        {QStringLiteral("keepalives_interval"), QString::number(std::max<qint64>(1, seconds / 3))},
        {QStringLiteral("keepalives_count"), QStringLiteral("3")},
        {QStringLiteral("tcp_user_timeout"), QString::number(seconds * 1000)}};
    for (const auto &[name, value] : limits) {
        if (!query.hasQueryItem(name))
            query.addQueryItem(name, value);
    }
    url.setQuery(query);
    return url.toString();
}

} // namespace

FileImport::Outcome FileImport::run(const QString &path, const QByteArray &bytes) const
{
    QString why;
    const std::optional<FileNamePattern::Match> named = m_settings.pattern.match(QFileInfo(path).fileName(), &why);
    if (!named)
        return outcome(Outcome::Refused, tr("não foi possível saber o lote do arquivo: %1").arg(why));
    const int company = named->company.value_or(m_settings.company);

    QStringList lines;
    try {
        lines = WeighingFileReader::decode(bytes);
    } catch (const Error &e) {
        return outcome(Outcome::Refused, e.message());
    }

    HostOptions hostOptions;
    hostOptions.database = withConnectLimits(m_settings.database, m_settings.connectMs);
    hostOptions.user = m_settings.user;
    hostOptions.company = company;
    QSqlDatabase db;
    try {
        db = HostDatabase::open(hostOptions, connectionName);
    } catch (const std::exception &e) {
        return outcome(Outcome::DatabaseAway,
                       ImportCommand::tr("não foi possível abrir o banco de dados: %1").arg(QString::fromUtf8(e.what())));
    }
    const auto closeDatabase = qScopeGuard([&db] {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    });
    // The import's helpers reach the database through the module's data module.
    auto dataModule = std::make_unique<TDataModule_Library>();
    DataModule_Library = dataModule.get();
    const auto releaseDataModule = qScopeGuard([&dataModule] {
        DataModule_Library = nullptr;
        dataModule.reset();
    });

    // A lock waited for too long, a busy or slow database: the file waits for the database.
    const auto notInTime = [this](const QString &why) {
        return outcome(Outcome::DatabaseAway,
                       tr("o banco de dados não respondeu a tempo (até %1 s por comando, %2 s por trava): %3")
                           .arg(double(m_settings.statementMs) / 1000)
                           .arg(double(m_settings.lockMs) / 1000)
                           .arg(why));
    };
    try {
        // Through the driver itself: these settings are this connection's, not statements of the import.
        for (const QString &limit : SqlDialect::of(db).waitLimits(m_settings.statementMs, m_settings.lockMs)) {
            QSqlQuery q(db);
            if (!q.exec(limit))
                throw DriverError::toException(db, q.lastError(), limit);
        }
        dataModule->Database1->attach(db);
        // A lock held elsewhere is waited for as long as the watch says, not the window's setting.
        LockWait::setBound(db, std::chrono::milliseconds(m_settings.lockMs));
        dataModule->SetEmpresa(company);
        return importInto(db, company, *named, QFileInfo(path).fileName(), lines);
    } catch (const ImportStopped &) {
        return outcome(Outcome::Stopped, tr("interrompido antes do fim da leitura; o arquivo fica na pasta"));
    } catch (const LockNotGranted &e) {
        return notInTime(e.message());
    } catch (const DatabaseError &e) {
        // A lost connection and what passes leave the file for the database's return; anything
        // else the database refuses would be refused again.
        if (e.passing())
            return notInTime(e.message());
        return outcome(e.connectionLost() ? Outcome::DatabaseAway : Outcome::Refused, e.message());
    } catch (const Error &e) {
        return outcome(Outcome::Refused, e.message());
    }
}

FileImport::Outcome FileImport::importInto(const QSqlDatabase &db, int company, const FileNamePattern::Match &named,
                                           const QString &fileName, const QStringList &lines) const
{
    QDate date = named.date.value_or(QDate());
    int lotNumber = named.lot.value_or(0);
    if (!named.date || !named.lot) {
        try {
            lotFromFields(db, company, lines, date, lotNumber);
        } catch (const UserError &e) {
            return outcome(Outcome::Refused, tr("não foi possível saber o lote do arquivo: %1").arg(e.message()));
        }
    }

    bool closed = false;
    ImportRun::Lot lot = LotLookup::find(db, company, date, lotNumber, closed);
    const QString lotName =
        ImportCommand::tr("%1 (%2, empresa %3)").arg(lotNumber).arg(ShortDateFormat::toText(date)).arg(company);
    if (lot.idLoteAbate == 0)
        return outcome(Outcome::Refused, ImportCommand::tr("lote %1 não encontrado").arg(lotName));
    if (closed)
        return outcome(Outcome::Refused, ImportCommand::tr("o lote %1 está encerrado").arg(lotName));
    lot.nomeTerminal = ObtemNomeTerminal();

    // Told before the file is read through; the write looks again under the lot's lock.
    if (const auto earlier = ImportedFile::find(db, lot.idLoteAbate, ImportRun::fileText(lines)))
        return outcome(Outcome::Refused, duplicateText(lotName, *earlier));

    ImportRun importRun(db, lot);
    importRun.fileName = fileName;
    importRun.cancelled = m_settings.stopRequested;
    int written = 0;
    try {
        written = importRun.run(lines);
    } catch (const DatabaseError &) {
        throw;
    } catch (const DuplicateImport &e) {
        return outcome(Outcome::Refused, duplicateText(lotName, e.earlier()));
    } catch (const LotChangedElsewhere &e) {
        return outcome(Outcome::Refused, e.message());
    } catch (const LockNotGranted &) {
        throw; // another station holds the lot: the file waits for it
    } catch (const UserError &e) {
        if (importRun.reachedWritePhase())
            return outcome(Outcome::Refused, e.message());
        // The import stops at the first problem; the person who fixes the file wants them all.
        ImportFileCheck check(db, lot);
        check.cancelled = m_settings.stopRequested;
        check.run(lines);
        const QString summary = check.summary(lotName);
        return outcome(Outcome::Refused, QStringLiteral("%1 (%2)").arg(e.message(), summary),
                       e.message() + QStringLiteral("\n\n") + check.text() + QLatin1Char('\n') + summary);
    }
    return outcome(Outcome::Imported,
                   ImportCommand::tr("%1 carcaça(s) importada(s) no lote %2").arg(written).arg(lotName));
}

void FileImport::lotFromFields(const QSqlDatabase &db, int company, const QStringList &lines, QDate &date,
                               int &lot) const
{
    const ImportSettings settings = ImportSettings::load(db, company);
    const WeighingFileReader::Layout &layout = settings.layout;
    int lineNumber = 0;
    QString line;
    for (const QString &candidate : lines) {
        ++lineNumber;
        if (!WeighingFileReader::isBlank(candidate)) {
            line = candidate;
            break;
        }
    }
    if (line.isEmpty())
        throw UserError(tr("o arquivo não tem nenhuma linha de pesagem"));
    // The field as the import reads it; the last slot of a name wins there too.
    const auto field = [&](const QString &name) {
        const WeighingFileReader::FieldSlot *found = nullptr;
        for (const WeighingFileReader::FieldSlot &slot : layout.fields) {
            if (slot.name == name)
                found = &slot;
        }
        if (!found)
            throw UserError(tr("o padrão do nome não o traz e a configuração de importação da empresa %1 não importa "
                               "o campo \"%2\"")
                                .arg(company)
                                .arg(name));
        return (layout.csv() ? WeighingFileReader::ExtraiCampoCsv(line, found->posicaoCsv)
                             : WeighingFileReader::ExtraiCampoFixo(line, found->posicaoInicial, found->posicaoFinal))
            .trimmed();
    };
    if (date.isNull()) {
        const QString text = field(QStringLiteral("Data Abate"));
        date = ShortDateFormat::fromText(text); // as the import itself reads it
        if (!date.isValid())
            throw UserError(tr("linha %1: \"Data Abate\" %2 não é uma data").arg(lineNumber).arg(text));
    }
    if (lot == 0) {
        const QString text = field(QStringLiteral("Lote Abate"));
        bool ok = false;
        lot = text.toInt(&ok);
        if (!ok || lot <= 0)
            throw UserError(tr("linha %1: \"Lote Abate\" %2 não é um número de lote").arg(lineNumber).arg(text));
    }
}
