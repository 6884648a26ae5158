#pragma once

#include <QChar>
#include <QString>

// The search statements of the code fields every carcass dialog shares: one column "Código",
// one "Descrição", over a reference table of the ERP.
namespace CodeSearches {

QString activeSpecies();
// Active species of one sex ("F" or "M").
QString activeSpeciesOfSex(QChar sexo);
QString destinations();         // the cattle typifications (destination of a side)
QString carcassTypifications(); // the carcass typifications
QString qualities();
QString ages(); // by the age class's code, which users type

} // namespace CodeSearches
