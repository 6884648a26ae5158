#pragma once

#include <QString>

// Names that enter statement text (tables, columns, sequences, routines) are checked first:
// letters, digits, "_", "$", "#", dot-separated, each part starting with a letter or "_".
namespace SqlIdentifier {
bool isValid(const QString &name);
// The trimmed name; throws Error when it is not a plain (optionally qualified) identifier.
QString checked(const QString &name);
// A name for a double-quoted alias: inner quotes doubled.
QString quoted(const QString &name);
} // namespace SqlIdentifier
