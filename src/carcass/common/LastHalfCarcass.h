#pragma once

#include <QSqlDatabase>

// The larger of a lot's last CARCACA1 and CARCACA2 (0 without weighings), in one statement.
// Whatever writes new heads into a lot (generation, import) numbers them on from here, under
// the lot's lock, so that no two heads of a lot share a number.
namespace LastHalfCarcass {

qint64 of(const QSqlDatabase &db, double idLoteAbate);

} // namespace LastHalfCarcass
