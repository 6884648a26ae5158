#pragma once

#include "platform/Decimal.h"
#include "platform/db/DataSet.h"

#include <QString>
#include <QVariant>

// Weights of the weighings and of their classes (PESO1, PESO2, PESO_INICIAL, PESO_FINAL, ...) and
// the weight discount percentage are numeric columns of scale 3: they are summed, discounted and
// compared as decimals of that scale, never as binary doubles.
namespace WeighingWeight {

inline constexpr int scale = 3;

inline Decimal of(const QVariant &value)
{
    return Decimal::fromVariant(value, scale);
}

inline Decimal of(const DataSet &dataSet, const QString &field)
{
    return of(dataSet.value(field));
}

} // namespace WeighingWeight
