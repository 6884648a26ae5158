/*
 * Writes doubles as plain text, giving whole values below 1e15 as integers. Reads variants as
 * doubles, with 0 for null or non-numeric values.
 */
#include "carcass/common/NumberText.h"

#include <cmath>

QString NumberText::plain(double value)
{
    // Example: 40.0 gives "40", while 2.5 goes through the 15-digit form and gives "2.5".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

double NumberText::toDouble(const QVariant &value)
{
    if (value.isNull())
        return 0;
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? d : 0;
}
