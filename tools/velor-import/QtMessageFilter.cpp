/*
 * Installs a Qt message handler that keeps only critical and fatal messages, each prefixed and
 * flushed to standard error at once.
 */
#include "QtMessageFilter.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace {

void write(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg)
        return;
    std::fprintf(stderr, "velor-import: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

void QtMessageFilter::install()
{
    if (qEnvironmentVariableIntValue("VELOR_QT_WARNINGS") != 1)
        qInstallMessageHandler(write);
}
