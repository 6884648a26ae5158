#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What velor-host was asked to do.
struct HostOptions
{
    Q_DECLARE_TR_FUNCTIONS(HostOptions)

public:
    // Empty: the embedded demo database in the user's data folder. "postgresql://..." (or
    // "postgres://...") a PostgreSQL database; another URL is refused; anything else is the
    // folder of a SQLite database.
    QString database;
    bool createDemo = false; // a PostgreSQL database without the ERP schema, or a missing or empty
                             // folder, gets schema and demo data
    int language = 1;        // 1 Portuguese, 2 Spanish, 3 English: the session's, and the host's texts
    int company = 1;
    QString user;            // empty: the database's own (the URL's user; "OPERADOR" on SQLite)
    bool modal = true;
    QString screenshot;      // PNG of the module's window, then quit

    bool isPostgres() const;

    // Reads the command line (arguments()[0] is the program). False with a message on a bad
    // option; `helpText` receives the usage text when --help was given (then true).
    static bool parse(const QStringList &arguments, HostOptions &options, QString &error, QString *helpText = nullptr);
};
