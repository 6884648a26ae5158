/*
 * Runs the watch from Qt's event loop. File-system notices and the poll, rescan and retry timers
 * all call scan. scan lists the folder, reports entries it leaves alone and hands the plain files
 * to the SettleTracker; schedule then arms m_next when one is ready. takeNext imports one file per
 * run, settles it into OutcomeFolder and scans again. A DatabaseAway outcome leaves the file in
 * place and arms m_retry with a delay that doubles up to a cap. m_told and m_stuck persist across
 * scans, and start must succeed before any timer runs.
 */
#include "FolderWatcher.h"

#include "FolderListing.h"
#include "JournalText.h"
#include "WatchedFile.h"
#include "WriterCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

const QString markerSuffix = QStringLiteral(".ok");
// The first retry delay in milliseconds; each later attempt doubles it.
constexpr qint64 firstRetryMs = 1000;

} // namespace

// The poll interval is a quarter of the settle time, kept between 100 and 1000 ms: the default
// 5000 ms gives 1250, clamped to 1000, and 200 ms gives 50, raised to 100.
FolderWatcher::FolderWatcher(const Settings &settings, FileImport import, QTextStream &log, QObject *parent)
    : QObject(parent), m_settings(settings), m_import(std::move(import)), m_outcomes(settings.folder),
      m_tracker(settings.settleMs, settings.markerRequired), m_log(log)
{
    // Often enough that a file is taken soon after it settles, seldom enough to cost nothing.
    m_poll.setInterval(int(std::clamp<qint64>(settings.settleMs / 4, 100, 1000)));
    m_rescan.setInterval(int(settings.rescanMs));
    m_retry.setSingleShot(true);
    // A single-shot, zero-interval timer runs takeNext after the current event. Starting it again
    // while it is active does not queue a second run.
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatcher::scan);
    connect(&m_poll, &QTimer::timeout, this, &FolderWatcher::scan);
    connect(&m_rescan, &QTimer::timeout, this, &FolderWatcher::scan);
    connect(&m_retry, &QTimer::timeout, this, &FolderWatcher::scan);
    connect(&m_next, &QTimer::timeout, this, &FolderWatcher::takeNext);
}

bool FolderWatcher::start(QString &error)
{
    const QFileInfo folder(m_settings.folder);
    if (!folder.isDir()) {
        error = tr("--watch: %1 não é uma pasta").arg(m_settings.folder);
        return false;
    }
    // The lock is taken before the outcome folders are prepared; if either fails, start returns
    // false.
    if (!m_lock.acquire(folder.absoluteFilePath(), error) || !m_outcomes.prepare(error))
        return false;
    // When the path cannot be watched, the rescan timer alone brings in new files.
    if (!m_watcher.addPath(folder.absoluteFilePath()))
        event(tr("sem aviso do sistema de arquivos para %1; a pasta é lida a cada %2 s")
                  .arg(m_settings.folder)
                  .arg(m_settings.rescanMs / 1000));
    // Every time given to the tracker is elapsed milliseconds on this clock.
    m_clock.start();
    m_rescan.start();
    const QString watched = JournalText::quoted(folder.absoluteFilePath());
    event(m_settings.settleMs > 0 && !m_settings.markerRequired
              ? tr("vigiando %1: cada arquivo é importado quando aparece NOME.ok, ou quando fica %2 s sem mudar e "
                   "nenhum processo o tem aberto para escrita")
                    .arg(watched)
                    .arg(double(m_settings.settleMs) / 1000)
              : tr("vigiando %1: cada arquivo é importado quando aparece NOME.ok").arg(watched));
    // The first scan takes in the files already in the folder.
    scan();
    return true;
}

void FolderWatcher::stop()
{
    // A second stop does nothing.
    if (m_stopping)
        return;
    m_stopping = true;
    m_poll.stop();
    m_rescan.stop();
    m_retry.stop();
    m_next.stop();
    event(tr("encerrando"));
    // finished is emitted from the event loop after stop returns, so a handler connected to it
    // does not run inside stop.
    QTimer::singleShot(0, this, [this] { Q_EMIT finished(0); });
}

void FolderWatcher::event(const QString &text)
{
    m_log << "velor-import: " << JournalText::oneLine(text) << Qt::endl;
}

void FolderWatcher::tellOnce(const QString &name, const QString &text)
{
    // The first text for a name is inserted and said. The same text again is silent, and a
    // different text replaces the old one and is said.
    auto [it, added] = m_told.try_emplace(name, text);
    if (!added && it->second == text)
        return;
    it->second = text;
    event(QStringLiteral("%1: %2").arg(JournalText::quoted(name), text));
}

QString FolderWatcher::logHeader(const QString &path) const
{
    // The first line holds the time, the instance and the process id; the second holds the file's
    // absolute path.
    return tr("%1, velor-import --watch %2 (processo %3)\narquivo: %4\n\n")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), m_settings.instance)
        .arg(QCoreApplication::applicationPid())
        .arg(QFileInfo(path).absoluteFilePath());
}

void FolderWatcher::scan()
{
    if (m_stopping)
        return;
    const QDir folder(m_settings.folder);
    // A share that went away and came back is no longer notified: ask again.
    if (m_watcher.directories().isEmpty() && folder.exists())
        m_watcher.addPath(folder.absolutePath());
    QList<FolderListing::Entry> entries;
    QString error;
    if (!FolderListing::read(m_settings.folder, entries, error)) {
        // The folder's read error is kept under an empty name, so it is said once until a read
        // succeeds and the line below forgets it.
        tellOnce(QString(), error);
        return;
    }
    m_told.erase(QString());
    // Markers only say their file is whole.
    QSet<QString> markers;
    // A regular file "a.txt.ok" puts "a.txt" in the set; "a.txt" need not exist yet.
    for (const FolderListing::Entry &entry : entries) {
        if (entry.type == FolderListing::Regular && entry.name.endsWith(markerSuffix))
            markers.insert(entry.name.chopped(markerSuffix.size()));
    }
    QSet<QString> present;
    QList<SettleTracker::Seen> listing;
    for (const FolderListing::Entry &entry : entries) {
        const QString &name = entry.name;
        present.insert(name);
        // The importados and recusados subfolders are skipped without a journal line.
        if (entry.type == FolderListing::Directory
            && (name == OutcomeFolder::subfolder(OutcomeFolder::Imported)
                || name == OutcomeFolder::subfolder(OutcomeFolder::Refused)))
            continue;
        if (!entry.validName) {
            tellOnce(name, tr("o nome não é texto válido; o arquivo fica na pasta e não é importado"));
            continue;
        }
        if (entry.type != FolderListing::Regular) {
            tellOnce(name, tr("é %1; fica na pasta e não é importado: só arquivos comuns são")
                               .arg(FolderListing::typeText(entry.type)));
            continue;
        }
        // Marker files are never imported themselves.
        if (name.endsWith(markerSuffix))
            continue;
        // A stuck file with the same size and time is skipped; any change drops it from m_stuck
        // and it is followed again.
        const auto stuck = m_stuck.find(name);
        if (stuck != m_stuck.end()) {
            if (stuck->second == std::pair(entry.size, entry.modified))
                continue;
            m_stuck.erase(stuck);
        }
        listing.append({name, entry.size, entry.modified, markers.contains(name)});
    }
    // Names no longer in the folder are forgotten, so one that comes back is reported again.
    for (auto it = m_told.begin(); it != m_told.end();)
        it = present.contains(it->first) ? std::next(it) : m_told.erase(it);
    m_tracker.update(listing, m_clock.elapsed());
    for (const QString &name : m_tracker.waitingForMarker(m_clock.elapsed()))
        tellOnce(name, tr("espera %1 para ser importado").arg(JournalText::quoted(name + markerSuffix)));
    schedule();
}

void FolderWatcher::schedule()
{
    // A file left in the folder changes without the folder changing: it is looked at too.
    if (m_tracker.isFollowing() || !m_stuck.empty()) {
        if (!m_poll.isActive())
            m_poll.start();
    } else {
        m_poll.stop();
    }
    // A file is taken only when no retry is pending and no takeNext is already queued.
    if (!m_retry.isActive() && !m_next.isActive() && !m_tracker.ready(m_clock.elapsed()).isEmpty())
        m_next.start();
}

void FolderWatcher::takeNext()
{
    // While a retry is pending, the file waits for m_retry, whose scan schedules it again.
    if (m_stopping || m_retry.isActive())
        return;
    if (stopRequested && stopRequested()) {
        stop();
        return;
    }
    const QStringList ready = m_tracker.ready(m_clock.elapsed());
    if (ready.isEmpty())
        return;
    // Only the first ready name is taken; the scan after it schedules the rest one at a time.
    const QString name = ready.constFirst();
    const QString path = QDir(m_settings.folder).filePath(name);
    // Still, but not done: a writer that pauses keeps its file open.
    if (!m_tracker.hasMarker(name) && WriterCheck::isOpenForWriting(path)) {
        m_tracker.holdBack(name, m_clock.elapsed());
        tellOnce(name, tr("ainda aberto para escrita por outro processo; é importado quando for fechado"));
        schedule();
        return;
    }

    WatchedFile file;
    QByteArray bytes;
    QString error;
    FileImport::Outcome outcome;
    switch (file.read(path, m_settings.maxBytes, bytes, error)) {
    case WatchedFile::Read:
        outcome = m_import.run(path, bytes);
        break;
    case WatchedFile::NotRegular:
        tellOnce(name, tr("%1; fica na pasta e não é importado").arg(error));
        // Scanning again lets the listing report the entry by its type.
        scan();
        return;
    case WatchedFile::Changing:
        m_tracker.holdBack(name, m_clock.elapsed());
        schedule();
        return;
    case WatchedFile::TooLarge:
    case WatchedFile::Unreadable:
        // A file too large or unreadable is refused with the read error as both its journal line
        // and its log.
        outcome = {FileImport::Outcome::Refused, error, error + QLatin1Char('\n')};
        break;
    }

    // A Stopped import leaves the file where it is and stops the watcher.
    if (outcome.kind == FileImport::Outcome::Stopped) {
        event(JournalText::quoted(name) + QStringLiteral(": ") + outcome.event);
        stop();
        return;
    }
    if (outcome.kind == FileImport::Outcome::DatabaseAway) {
        ++m_attempt;
        // With the 1000 ms start, attempt 1 waits 1000, attempt 2 2000 and attempt 3 4000; the
        // default cap of 60000 is reached at attempt 7 (64000). The shift is limited to 20 so the
        // delay stays within qint64 as attempts grow.
        const qint64 delay =
            std::min(m_settings.retryMaxMs, firstRetryMs << std::min(m_attempt - 1, 20));
        event(tr("%1: banco de dados indisponível (tentativa %2): %3; o arquivo espera, nova tentativa em %4 s")
                  .arg(JournalText::quoted(name))
                  .arg(m_attempt)
                  .arg(outcome.event)
                  .arg(double(delay) / 1000));
        m_retry.start(int(delay));
        return;
    }
    if (m_attempt > 0)
        event(tr("banco de dados disponível de novo depois de %1 tentativa(s)").arg(m_attempt));
    // Any outcome other than DatabaseAway or Stopped resets the count, so the next outage starts
    // again at 1000 ms.
    m_attempt = 0;
    settle(name, outcome, file);
    // Scanning right after settling takes the next ready file without waiting for a notice.
    scan();
}

void FolderWatcher::settle(const QString &name, const FileImport::Outcome &outcome, const WatchedFile &file)
{
    const QString path = QDir(m_settings.folder).filePath(name);
    // Any outcome other than Imported, including Refused, goes to the refused folder.
    OutcomeFolder::Kind kind =
        outcome.kind == FileImport::Outcome::Imported ? OutcomeFolder::Imported : OutcomeFolder::Refused;
    QString log = logHeader(path) + outcome.log;
    QString said = outcome.event;
    // What was imported is what was read; whatever came after is never imported from this file.
    if (file.changedSinceRead()) {
        const QString changed =
            tr("o arquivo mudou depois de lido (%1 bytes lidos, %2 agora): posto de lado, não é importado de novo")
                .arg(file.sizeRead())
                .arg(file.sizeNow());
        log += QLatin1Char('\n') + changed + QLatin1Char('\n');
        said += QStringLiteral("; ") + changed;
        kind = OutcomeFolder::Refused;
    }
    QString error;
    const QString moved = m_outcomes.settle(name, kind, log, error);
    const QString quoted = JournalText::quoted(name);
    // An empty result means the file could not be moved; it stays in m_stuck until its size or
    // time changes.
    if (moved.isEmpty()) {
        // As it was read: a change from then on, also one made while it was being settled, counts.
        const QFileInfo now(path);
        m_stuck[name] = file.wasRead() ? std::pair(file.sizeRead(), file.modifiedRead())
                                       : std::pair(now.size(), now.lastModified());
        event(tr("%1: %2; o arquivo fica na pasta até mudar (%3)").arg(quoted, error, said));
    } else if (outcome.kind == FileImport::Outcome::Imported && kind == OutcomeFolder::Imported) {
        event(tr("%1: importado (%2): %3").arg(quoted, JournalText::quoted(moved), said));
    } else if (outcome.kind == FileImport::Outcome::Imported) {
        event(tr("%1: importado e posto de lado (%2): %3").arg(quoted, JournalText::quoted(moved), said));
    } else {
        event(tr("%1: recusado (%2): %3").arg(quoted, JournalText::quoted(moved), said));
    }
}
