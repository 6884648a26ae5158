#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What velor-import --watch was asked to do, from the command line and from a configuration
// file (--config, as the service gives it): one "option = value" per line, the options' own
// names, "#" starting a comment. The command line wins over the file.
struct WatchOptions
{
    Q_DECLARE_TR_FUNCTIONS(WatchOptions)

public:
    QString folder;
    QString database;
    QString user;
    int company = 0;     // when the name pattern does not give it
    QString namePattern; // empty: the lot from the file's own fields
    double settleSeconds = 5;
    double retryMaxSeconds = 60;
    double connectTimeoutSeconds = 10;
    double statementTimeoutSeconds = 60;
    double lockTimeoutSeconds = 30;
    bool markerRequired = false; // taken on NAME.ok only
    double maxMegabytes = 64;    // a larger file is refused unread
    QString instance;            // named in each NAME.log (the service's instance)
    int language = 1;

    // Whether the command line asks for the watch (before anything is parsed).
    static bool asksForWatch(const QStringList &arguments);

    // As ImportOptions::parse.
    static bool parse(const QStringList &arguments, WatchOptions &options, QString &error, QString *helpText = nullptr);

private:
    static bool readConfig(const QString &path, QStringList &arguments, QString &error);
};
