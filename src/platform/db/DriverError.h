#pragma once

#include "platform/Errors.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// Turns what the driver reports about a failed statement into the DatabaseError the layer
// raises. The driver's own text is kept (the most specific one it gave); a failure on a
// connection that is gone is flagged as such, and when the driver said nothing at all the
// error still carries a text.
namespace DriverError {
DatabaseError toException(const QSqlDatabase &db, const QSqlError &error, const QString &statement);
} // namespace DriverError
