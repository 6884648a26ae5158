#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>

#include <optional>

// The plant the random operator works in: two companies, five lots and what generation and
// import need, built on a fresh database. Its weight classes are also known here, so that the
// second station classifies what it writes and the checks know which weights have a class.
namespace Plant {

// Lots 1 and 2: company 1, today, open; 1 holds three weighings. Lot 3: company 1, today,
// closed and quartered. Lot 4: company 1, tomorrow. Lot 5: company 2, today, two weighings.
// Lot 9 does not exist. Every lot has 10 heads.
constexpr int openLots[] = {1, 2};
constexpr int lotNumbers[] = {1, 2, 3, 4, 5, 9};
int companyOf(int lot);
QDate dateOf(int lot, const QDate &today);

struct Settings
{
    bool discount = false; // company 1 classifies 2 % below the weight
    bool deadAnimals = false; // company 1's closing asks for the dead-animal counts
};

// Builds the plant; returns the weighings it made, as (id, lot, peso1, peso2).
struct Weighing
{
    qint64 id;
    int lot;
    Decimal peso1;
    Decimal peso2;
};
QList<Weighing> build(const Settings &settings, const QDate &today);

// The first active class of the species for the weight under the company, as the database
// would answer (none when no band holds it).
std::optional<int> classOf(int company, int species, const Decimal &peso);
// The weight the class is looked up with: the total, less the company's discount.
Decimal classifiedWeight(int company, const Decimal &total, const Settings &settings);

// The bounds of company 1's classes of species 1, for weights typed on a bound.
QList<Decimal> classBounds();

// The storage address generation uses (a collective address of company 1).
constexpr int address = 101;

} // namespace Plant
