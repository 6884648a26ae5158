// velor-import: imports a weighing file into a slaughter lot without a window (the slaughter
// line's weighing system hands its file over), or only checks the file with --check.
#include "ImportCommand.h"
#include "ImportOptions.h"
#include "QtMessageFilter.h"
#include "WatchCommand.h"
#include "WatchOptions.h"

#include "ArgumentScan.h"
#include "platform/LanguageDispatcher.h"

#include <QGuiApplication>
#include <QTextStream>

#include <memory>

int main(int argc, char *argv[])
{
    QtMessageFilter::install();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // The lot sheet paints text, which takes a GUI application, without a display: the command
    // never shows a window. Everything else runs on a plain application.
    std::unique_ptr<QCoreApplication> app;
    if (ImportOptions::asksForLotSheet(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Velor"));
    QCoreApplication::setApplicationName(QStringLiteral("velor-import"));

    LanguageDispatcher texts;
    texts.setActiveLanguage(ArgumentScan::language(arguments));

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (WatchOptions::asksForWatch(arguments))
        return WatchCommand(out, err).run(QCoreApplication::arguments(), texts);
    ImportOptions options;
    QString error;
    QString help;
    if (!ImportOptions::parse(QCoreApplication::arguments(), options, error, &help)) {
        err << "velor-import: " << error << Qt::endl;
        return ImportCommand::BadArguments;
    }
    if (!help.isEmpty()) {
        out << help;
        return ImportCommand::Ok;
    }
    return ImportCommand(options, out, err, ProgressPrinter::stderrIsTerminal()).run();
}
