#include "HostOptions.h"

#include <QCommandLineParser>
#include <QFileInfo>

bool HostOptions::isPostgres() const
{
    return database.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
           || database.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

bool HostOptions::parse(const QStringList &arguments, HostOptions &options, QString &error, QString *helpText)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Opens the carcass weighing module the way the ERP's main program does."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    const QCommandLineOption database(
        QStringLiteral("database"),
        QStringLiteral("postgresql://user[:password]@host[:port]/dbname, or the folder of a SQLite ERP database. "
                       "Default: the demo database in the user's data folder, created on first run. Any other "
                       "database must exist, unless --create-demo is given."),
        QStringLiteral("url-or-folder"));
    const QCommandLineOption createDemo(
        QStringLiteral("create-demo"),
        QStringLiteral("Creates the ERP schema and the demo data in a PostgreSQL database that has no schema yet, "
                       "or a demo database in a missing or empty folder."));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("1 Portuguese (default), 2 Spanish, 3 English."),
                                      QStringLiteral("1|2|3"), QStringLiteral("1"));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("The session's company (default 1)."),
                                     QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption user(QStringLiteral("user"),
                                  QStringLiteral("The database user (SQLite: the name the session reports; "
                                                 "PostgreSQL: replaces the URL's user)."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption modal(QStringLiteral("modal"), QStringLiteral("Opens the window modally (default)."));
    const QCommandLineOption nonModal(QStringLiteral("non-modal"), QStringLiteral("Opens the window non-modally."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Writes a PNG of the module's window once it shows, then quits."),
                                        QStringLiteral("FILE"));
    parser.addOptions({help, database, createDemo, language, company, user, modal, nonModal, screenshot});

    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first());
        return false;
    }
    if (parser.isSet(help)) {
        // Read before any application object exists, the parser does not know the program's name.
        if (helpText)
            *helpText = parser.helpText().replace(QLatin1String("<executable_name>"),
                                                  QFileInfo(arguments.value(0)).fileName());
        return true;
    }
    HostOptions o;
    o.database = parser.value(database).trimmed();
    if (parser.isSet(database) && o.database.isEmpty()) {
        error = QStringLiteral("--database must not be empty (leave it out for the demo database).");
        return false;
    }
    o.createDemo = parser.isSet(createDemo);

    bool ok = false;
    o.language = parser.value(language).trimmed().toInt(&ok);
    if (!ok || o.language < 1 || o.language > 3) {
        error = QStringLiteral("--language must be 1, 2 or 3.");
        return false;
    }
    o.company = parser.value(company).trimmed().toInt(&ok);
    if (!ok || o.company < 1) {
        error = QStringLiteral("--company must be a positive whole number.");
        return false;
    }
    if (parser.isSet(user)) {
        o.user = parser.value(user).trimmed();
        if (o.user.isEmpty()) {
            error = QStringLiteral("--user must not be empty.");
            return false;
        }
    }
    if (parser.isSet(modal) && parser.isSet(nonModal)) {
        error = QStringLiteral("Choose one of --modal and --non-modal.");
        return false;
    }
    o.modal = !parser.isSet(nonModal);
    o.screenshot = parser.value(screenshot);
    if (parser.isSet(screenshot) && o.screenshot.trimmed().isEmpty()) {
        error = QStringLiteral("--screenshot needs a file name.");
        return false;
    }
    options = o;
    return true;
}
