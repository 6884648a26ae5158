#pragma once

#include "carcass/importing/ImportRun.h"

#include <QDate>
#include <QSqlDatabase>

// The slaughter lot a weighing file names: the company, the slaughter date and the lot's
// sequence on that date, as the file and the command line name it.
namespace LotLookup {

// The lot, or an invalid lot (idLoteAbate 0) when there is none; `closed` tells whether it no
// longer takes weighings. Throws the database's errors.
ImportRun::Lot find(const QSqlDatabase &db, int company, const QDate &date, int lot, bool &closed);

} // namespace LotLookup
