#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

// Display masks of numeric fields ("##,###,##0.00", "000"): "0" a digit always shown, "#" a
// digit shown when significant, "," thousands grouping, "." the decimal point. Separators
// follow the locale: the session's (SessionLocale) unless another is given.
namespace DisplayFormat {
QString format(const QVariant &value, const QString &mask);
QString format(const QVariant &value, const QString &mask, const QLocale &locale);
QString formatNumber(double value, const QString &mask);
QString formatNumber(double value, const QString &mask, const QLocale &locale);
// A date held as QDateTime, QDate or text ("yyyy-MM-dd HH:mm:ss" or ISO); invalid when none.
QDateTime toDateTime(const QVariant &value);
} // namespace DisplayFormat
