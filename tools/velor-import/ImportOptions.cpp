#include "ImportOptions.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

bool positive(const QString &text, int &value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok && value > 0;
}

} // namespace

bool ImportOptions::parse(const QStringList &arguments, ImportOptions &options, QString &error, QString *helpText)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Imports a weighing file into a slaughter lot, with the rules of the import dialog."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    const QCommandLineOption database(
        QStringLiteral("database"),
        QStringLiteral("postgresql://user[:password]@host[:port]/dbname, or the folder of a SQLite ERP database."),
        QStringLiteral("url-or-folder"));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("The lot's company."),
                                     QStringLiteral("N"));
    const QCommandLineOption date(QStringLiteral("date"), QStringLiteral("The lot's slaughter date."),
                                  QStringLiteral("dd/mm/yyyy"));
    const QCommandLineOption lot(QStringLiteral("lot"), QStringLiteral("The lot's number on that date."),
                                 QStringLiteral("N"));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Lists every problem of the file and writes nothing."));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("The database user."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("Writes the lot's weighings as a spreadsheet file (after the import, "
                                                "when a weighing file is given)."),
                                 QStringLiteral("OUT.csv"));
    parser.addOptions({help, database, company, date, lot, check, user, csv});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The weighing file."), QStringLiteral("[FILE]"));

    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    if (parser.isSet(help)) {
        if (helpText)
            *helpText = parser.helpText().replace(QLatin1String("<executable_name>"),
                                                  QFileInfo(arguments.value(0)).fileName());
        return true;
    }
    ImportOptions o;
    o.database = parser.value(database).trimmed();
    if (o.database.isEmpty()) {
        error = QStringLiteral("--database is required.");
        return false;
    }
    if (!positive(parser.value(company), o.company)) {
        error = QStringLiteral("--company must be a positive number.");
        return false;
    }
    o.date = QDate::fromString(parser.value(date).trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!o.date.isValid()) {
        error = QStringLiteral("--date must be a date written dd/mm/yyyy.");
        return false;
    }
    if (!positive(parser.value(lot), o.lot)) {
        error = QStringLiteral("--lot must be a positive number.");
        return false;
    }
    o.csv = parser.value(csv).trimmed();
    const qsizetype files = parser.positionalArguments().size();
    if (files > 1 || (files == 0 && o.csv.isEmpty())) {
        error = QStringLiteral("One weighing file is expected.");
        return false;
    }
    o.check = parser.isSet(check);
    if (o.check && files == 0) {
        error = QStringLiteral("--check needs a weighing file.");
        return false;
    }
    o.user = parser.value(user).trimmed();
    o.file = parser.positionalArguments().value(0);
    options = o;
    return true;
}
