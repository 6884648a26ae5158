#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

struct HostOptions;

// The connection parameters a host leaves for the module in velor.velor_session: one row per
// parameter, named "*BDE*" + its key, its value as text, in the order of n_value. Values are
// bound, never part of a statement's text.
namespace HandOver {

struct Parameter
{
    QString key;
    QString value;
};

// LANGUAGE, DEFAULT COMPANY and USER NAME for these options, on this connection.
QList<Parameter> parameters(const HostOptions &options, const QSqlDatabase &db);

// Replaces this session's hand-over rows with these, in one transaction (rows left earlier in
// the session would otherwise be read as well). Other sessions' rows are not this host's.
void write(const QSqlDatabase &db, const QList<Parameter> &parameters);

// Makes the company the session's current company (VELOR.PKG_VELOR.SET_EMPRESA).
void setCompany(const QSqlDatabase &db, int company);

} // namespace HandOver
