#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QUrl>

// The ERP database stand-in: what the ERP's database offers the module (schemas, tables, views,
// sequences, triggers, routines), for SQLite and PostgreSQL. Used by velor-host and the tests;
// never linked into the module.
namespace erp {

// Opens a SQLite ERP database. `folder` empty: everything in memory (one connection only);
// otherwise one file per schema in that folder, created when missing. Attaches the schemas,
// registers the ERP routines and the engine behaviour the module relies on. `user` is what
// the database reports as the session user. Throws std::runtime_error with a clear message.
QSqlDatabase openSqlite(const QString &connectionName, const QString &folder,
                        const QString &user = QStringLiteral("OPERADOR"));

// Opens the SQLite ERP database in `folder` without creating or changing anything there: every
// schema file must exist, be a SQLite database (not empty, not corrupt) and hold tables.
// Throws std::runtime_error naming what is wrong otherwise.
QSqlDatabase openExistingSqlite(const QString &connectionName, const QString &folder,
                                const QString &user = QStringLiteral("OPERADOR"));

// True when `folder` holds the main file of a SQLite ERP database (complete or not).
bool hasSqliteDatabase(const QString &folder);

// Opens a PostgreSQL database from a URL: postgresql://user:password@host:port/dbname.
// The URL's query may add libpq settings (?sslmode=require), never the ones the URL itself names.
// Throws std::runtime_error with a clear message (server refused, unknown database, ...).
QSqlDatabase openPostgres(const QString &connectionName, const QUrl &url);

// True when the ERP schema exists on this connection.
bool hasSchema(const QSqlDatabase &db);

// Creates every schema object; the connection must not have it yet.
void createSchema(const QSqlDatabase &db);

// Empties every table and restarts every sequence (the schema stays): a clean slate per test.
void clearData(const QSqlDatabase &db);

// Fills the demo data set for people (companies, species, classes, lots, ...).
void loadDemoData(const QSqlDatabase &db);

// Schema and demo data in one transaction: a failure leaves the database without either.
void createDemoDatabase(const QSqlDatabase &db);

} // namespace erp
