#include "DriverError.h"

#include "SqlDialect.h"

#include <QCoreApplication>

namespace {

QString driverText(const QSqlError &error)
{
    const QString database = error.databaseText().trimmed();
    if (!database.isEmpty())
        return database;
    const QString driver = error.driverText().trimmed();
    if (!driver.isEmpty())
        return driver;
    return error.text().trimmed();
}

bool connectionGone(const QSqlDatabase &db, const QSqlError &error)
{
    // Qt refuses to send anything on a connection that is closed and then leaves the error
    // empty; a statement that failed without any word from the driver has not reached a server.
    // (The error type says little: QSQLITE reports a failed step as a ConnectionError.)
    if (!db.isOpen() || db.isOpenError())
        return true;
    if (error.type() == QSqlError::NoError && driverText(error).isEmpty())
        return true;
    return SqlDialect::of(db).isConnectionLost(error);
}

} // namespace

DatabaseError DriverError::toException(const QSqlDatabase &db, const QSqlError &error, const QString &statement)
{
    const bool lost = connectionGone(db, error);
    QString text = driverText(error);
    if (text.isEmpty()) {
        text = lost ? QCoreApplication::translate("DatabaseError", "A conexão com o banco de dados foi perdida.")
                    : QCoreApplication::translate("DatabaseError", "O banco de dados recusou o comando.");
    }
    return DatabaseError(text, statement, error.nativeErrorCode(), lost,
                         !lost && SqlDialect::of(db).isPassingFault(error));
}
