#pragma once

#include <QString>

// What the service writes to the journal is read line by line, by people and by log tools: a
// file name (any byte but "/" and NUL) must never start a line of its own nor pass for one.
namespace JournalText {

// `name` between double quotes; quotes, backslashes and control characters escaped (\n, \t,
// \x1b, \u2028...), so that the quoted text is one line and ends where it seems to end.
QString quoted(const QString &name);

// A whole line with every control character escaped (texts from the database or the system
// that may hold a name or a line break).
QString oneLine(const QString &text);

} // namespace JournalText
