// velor-import: imports a weighing file into a slaughter lot without a window (the slaughter
// line's weighing system hands its file over), or only checks the file with --check.
#include "ImportCommand.h"
#include "ImportOptions.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velor"));
    QCoreApplication::setApplicationName(QStringLiteral("velor-import"));

    QTextStream out(stdout);
    QTextStream err(stderr);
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
    return ImportCommand(options, out, err).run();
}
