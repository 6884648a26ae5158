#pragma once

#include "tests/carcass/WindowFixture.h"

// The import configuration of company 1 on top of the carcass window's reference rows:
// configuration 1 (fixed-width format, head count checked, every default filled) with three
// layout rows; species 3 VACA (female) and 4 TOURO (male), 5 NOVILHA (female, inactive); age
// classes 11 and 12 typed as codes 1 and 2; carcass typification 1; supplier 5; and the storage
// addresses below.
namespace ImportConfigFixture {

// Addresses: 10 (company 1, chamber type C) and 15 (company 1, type S) are usable; 11 belongs to
// company 2, 12 is inactive, 13 is in an inactive chamber, 14 in a chamber of type X.
void addresses();

// `formato` goes as given (Null for none).
void configuration(const QVariant &formato = QStringLiteral("B"));

// Column `column` of configuration 1 as stored.
QVariant stored(const QString &column);
// Column `column` of layout row `id` as stored.
QVariant storedLayout(int id, const QString &column);

} // namespace ImportConfigFixture
