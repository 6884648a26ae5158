#pragma once

#include "platform/Decimal.h"

#include <QList>
#include <QSqlDatabase>

#include <optional>

// The company's active weight classes, read once, answering what the window's class look-up
// answers for a species and weight: the first class, in the order the database lists them,
// whose range holds the weight, both bounds included and compared as decimals.
class WeightClassTable
{
public:
    WeightClassTable(const QSqlDatabase &db, double codigoEmpresa);

    std::optional<double> find(double especie, const Decimal &peso) const;

private:
    struct Range
    {
        double id = 0;
        double especie = 0;
        Decimal de;
        Decimal ate;
    };
    QList<Range> m_ranges;
};
