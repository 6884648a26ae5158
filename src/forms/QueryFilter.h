#pragma once

#include "forms/FilterCriterion.h"

#include <QList>
#include <QString>

class Query;

// Applies filter criteria to a list window's query: builds the statement, checks it on a
// second query of the same connection (no rows), and only then gives the query its new SQL,
// its own parameter values back and the criterion values, and opens it. Whatever goes wrong,
// the query keeps its previous SQL and rows.
class QueryFilter
{
public:
    enum class Outcome { Applied, InvalidDate, Rejected };

    static Outcome apply(Query &table, const QList<FilterCriterion> &criteria);
};
