#include "FolderWatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

const QString markerSuffix = QStringLiteral(".ok");
constexpr qint64 firstRetryMs = 1000;

} // namespace

FolderWatcher::FolderWatcher(const Settings &settings, FileImport import, QTextStream &log, QObject *parent)
    : QObject(parent), m_settings(settings), m_import(std::move(import)), m_outcomes(settings.folder),
      m_tracker(settings.settleMs), m_log(log)
{
    // Often enough that a file is taken soon after it settles, seldom enough to cost nothing.
    m_poll.setInterval(int(std::clamp<qint64>(settings.settleMs / 4, 100, 1000)));
    m_rescan.setInterval(int(settings.rescanMs));
    m_retry.setSingleShot(true);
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
    if (!m_outcomes.prepare(error))
        return false;
    if (!m_watcher.addPath(folder.absoluteFilePath()))
        event(tr("sem aviso do sistema de arquivos para %1; a pasta é lida a cada %2 s")
                  .arg(m_settings.folder)
                  .arg(m_settings.rescanMs / 1000));
    m_clock.start();
    m_rescan.start();
    event(m_settings.settleMs > 0
              ? tr("vigiando %1: cada arquivo é importado quando fica %2 s sem mudar ou quando aparece NOME.ok")
                    .arg(folder.absoluteFilePath())
                    .arg(double(m_settings.settleMs) / 1000)
              : tr("vigiando %1: cada arquivo é importado quando aparece NOME.ok").arg(folder.absoluteFilePath()));
    scan();
    return true;
}

void FolderWatcher::stop()
{
    if (m_stopping)
        return;
    m_stopping = true;
    m_poll.stop();
    m_rescan.stop();
    m_retry.stop();
    m_next.stop();
    event(tr("encerrando"));
    QTimer::singleShot(0, this, [this] { Q_EMIT finished(0); });
}

void FolderWatcher::event(const QString &text)
{
    m_log << "velor-import: " << text << Qt::endl;
}

void FolderWatcher::scan()
{
    if (m_stopping)
        return;
    const QDir folder(m_settings.folder);
    // A share that went away and came back is no longer notified: ask again.
    if (m_watcher.directories().isEmpty() && folder.exists())
        m_watcher.addPath(folder.absolutePath());
    // Hidden files are other programs' work in progress; markers only say their file is whole.
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    QSet<QString> markers;
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().endsWith(markerSuffix))
            markers.insert(entry.fileName().chopped(markerSuffix.size()));
    }
    QList<SettleTracker::Seen> listing;
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (name.endsWith(markerSuffix))
            continue;
        const auto stuck = m_stuck.find(name);
        if (stuck != m_stuck.end()) {
            if (stuck->second == std::pair(entry.size(), entry.lastModified()))
                continue;
            m_stuck.erase(stuck);
        }
        listing.append({name, entry.size(), entry.lastModified(), markers.contains(name)});
    }
    m_tracker.update(listing, m_clock.elapsed());
    schedule();
}

void FolderWatcher::schedule()
{
    if (m_tracker.isFollowing()) {
        if (!m_poll.isActive())
            m_poll.start();
    } else {
        m_poll.stop();
    }
    if (!m_retry.isActive() && !m_next.isActive() && !m_tracker.ready(m_clock.elapsed()).isEmpty())
        m_next.start();
}

void FolderWatcher::takeNext()
{
    if (m_stopping || m_retry.isActive())
        return;
    if (stopRequested && stopRequested()) {
        stop();
        return;
    }
    const QStringList ready = m_tracker.ready(m_clock.elapsed());
    if (ready.isEmpty())
        return;
    const QString name = ready.constFirst();
    const QString path = QDir(m_settings.folder).filePath(name);
    const QFileInfo before(path);
    if (!before.exists()) {
        scan();
        return;
    }

    const FileImport::Outcome outcome = m_import.run(path);
    if (outcome.kind == FileImport::Outcome::DatabaseAway) {
        ++m_attempt;
        const qint64 delay =
            std::min(m_settings.retryMaxMs, firstRetryMs << std::min(m_attempt - 1, 20));
        event(tr("%1: banco de dados indisponível (tentativa %2): %3; o arquivo espera, nova tentativa em %4 s")
                  .arg(name)
                  .arg(m_attempt)
                  .arg(outcome.event)
                  .arg(double(delay) / 1000));
        m_retry.start(int(delay));
        return;
    }
    if (m_attempt > 0)
        event(tr("banco de dados disponível de novo depois de %1 tentativa(s)").arg(m_attempt));
    m_attempt = 0;

    const OutcomeFolder::Kind kind =
        outcome.kind == FileImport::Outcome::Imported ? OutcomeFolder::Imported : OutcomeFolder::Refused;
    QString error;
    const QString moved = m_outcomes.settle(name, kind, outcome.log, error);
    if (moved.isEmpty()) {
        event(tr("%1: %2; o arquivo fica na pasta até mudar").arg(name, error));
        m_stuck[name] = {before.size(), before.lastModified()};
    } else if (kind == OutcomeFolder::Imported) {
        event(tr("%1: importado (%2): %3").arg(name, moved, outcome.event));
    } else {
        event(tr("%1: recusado (%2): %3").arg(name, moved, outcome.event));
    }
    scan();
}
