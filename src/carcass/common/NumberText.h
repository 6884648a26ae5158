#pragma once

#include <QString>
#include <QVariant>

// Numbers written into the module's messages: plain text form, no grouping, no trailing
// ".0" for whole values ("40", "2.5").
namespace NumberText {
QString plain(double value);
// Null and non-numbers read as 0.
double toDouble(const QVariant &value);
} // namespace NumberText
