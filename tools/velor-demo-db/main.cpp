// velor-demo-db: the demo ERP database the README describes, built without opening a window:
// in a missing or empty folder (SQLite), or in a PostgreSQL database without the ERP schema.
#include "ArgumentScan.h"
#include "HostDatabase.h"
#include "HostOptions.h"

#include "platform/LanguageDispatcher.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    LanguageDispatcher texts;
    texts.setActiveLanguage(ArgumentScan::language(arguments));
    QCommandLineParser parser;
    const QCommandLineOption language(QStringLiteral("language"), QString(), QStringLiteral("N"));
    parser.addOption(language);
    QTextStream err(stderr);
    int languageNumber = 1;
    // An empty name would be the host's own demo folder: it is refused like any bad argument.
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 1
        || parser.positionalArguments().constFirst().trimmed().isEmpty()
        || parser.positionalArguments().constFirst().startsWith(QLatin1Char('-'))
        || (parser.isSet(language) && !ArgumentScan::isLanguage(parser.value(language), languageNumber))) {
        err << QCoreApplication::translate("velor-demo-db",
                                           "uso: velor-demo-db [--language 1|2|3] PASTA|postgresql://usuário@servidor:porta/banco")
            << Qt::endl;
        return 2;
    }
    HostOptions options;
    options.database = parser.positionalArguments().constFirst();
    options.createDemo = true;
    const QString connectionName = QStringLiteral("velor_demo_db");
    try {
        QSqlDatabase db = HostDatabase::open(options, connectionName);
        db.close();
    } catch (const std::exception &e) {
        err << "velor-demo-db: " << QString::fromUtf8(e.what()) << Qt::endl;
        return 3;
    }
    QSqlDatabase::removeDatabase(connectionName);
    QTextStream(stdout) << "velor-demo-db: "
                        << QCoreApplication::translate("velor-demo-db", "banco de demonstração pronto em %1")
                               .arg(options.database)
                        << Qt::endl;
    return 0;
}
