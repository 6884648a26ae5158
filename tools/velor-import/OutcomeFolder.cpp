#include "OutcomeFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

QString OutcomeFolder::subfolder(Kind kind)
{
    return kind == Imported ? QStringLiteral("importados") : QStringLiteral("recusados");
}

bool OutcomeFolder::prepare(QString &error) const
{
    for (const Kind kind : {Imported, Refused}) {
        if (!m_watched.mkpath(subfolder(kind))) {
            error = tr("não foi possível criar %1").arg(m_watched.filePath(subfolder(kind)));
            return false;
        }
    }
    return true;
}

QString OutcomeFolder::freeName(const QDir &target, const QString &fileName) const
{
    const auto taken = [&target](const QString &name) {
        return QFileInfo::exists(target.filePath(name)) || QFileInfo::exists(target.filePath(name + QStringLiteral(".log")));
    };
    if (!taken(fileName))
        return fileName;
    const QFileInfo info(fileName);
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2;; ++n) {
        const QString name = QStringLiteral("%1_%2%3").arg(stem).arg(n).arg(suffix);
        if (!taken(name))
            return name;
    }
}

QString OutcomeFolder::settle(const QString &fileName, Kind kind, const QString &log, QString &error) const
{
    const QDir target(m_watched.filePath(subfolder(kind)));
    const QString name = freeName(target, fileName);
    // Unbuffered: QSaveFile's commit does not see a buffered write that failed when it was
    // flushed (a full disk), and would put an empty log in place. The size is asked again after
    // the commit all the same.
    QSaveFile logFile(target.filePath(name + QStringLiteral(".log")));
    const QByteArray bytes = log.toUtf8();
    if (!logFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || logFile.write(bytes) != bytes.size()
        || !logFile.commit()) {
        error = tr("não foi possível gravar %1: %2").arg(logFile.fileName(), logFile.errorString());
        return {};
    }
    if (QFileInfo(logFile.fileName()).size() != bytes.size()) {
        error = tr("não foi possível gravar %1 inteiro").arg(logFile.fileName());
        QFile::remove(logFile.fileName());
        return {};
    }
    // rename(2), not QFile::rename: it never falls back to copying, so the file is never in two
    // places nor half in one.
    const QByteArray from = QFile::encodeName(m_watched.filePath(fileName));
    const QByteArray to = QFile::encodeName(target.filePath(name));
    if (std::rename(from.constData(), to.constData()) != 0) {
        error = tr("não foi possível mover %1 para %2: %3")
                    .arg(fileName, subfolder(kind), QString::fromLocal8Bit(std::strerror(errno)));
        QFile::remove(logFile.fileName());
        return {};
    }
    QFile::remove(m_watched.filePath(fileName + QStringLiteral(".ok")));
    return subfolder(kind) + QLatin1Char('/') + name;
}
