/*
 * Applies filter criteria in three stages: it builds a FilterStatement from the query's current
 * SQL, opens the test statement on a separate query of the same connection, and only after that
 * succeeds puts the real statement into the list's query. The test and the real query both get the
 * query's own parameters plus the criterion values. Errors while building or testing return an
 * outcome and leave the list's query untouched. An error on the real open restores the previous
 * SQL and parameters, reopens the query and rethrows.
 */
#include "forms/QueryFilter.h"

#include "forms/FilterStatement.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"

#include <QScopeGuard>

namespace {

// The query's own parameter values: the values of a previous filter are not among them.
QVariantMap ownParameters(const Query &table)
{
    QVariantMap own = table.params();
    for (auto it = own.begin(); it != own.end();) {
        // Prefixed names, compared case-insensitively, belong to an earlier filter; dropping them
        // keeps a criterion that is no longer given from being bound again.
        if (it.key().startsWith(FilterStatement::parameterPrefix(), Qt::CaseInsensitive))
            it = own.erase(it);
        else
            ++it;
    }
    return own;
}

void setParameters(Query &query, const QVariantMap &own, const QVariantMap &criteria)
{
    // Own values go in first and criterion values after them, so a criterion value wins when both
    // use the same name.
    query.clearParams();
    for (auto it = own.constBegin(); it != own.constEnd(); ++it)
        query.setParam(it.key(), it.value());
    for (auto it = criteria.constBegin(); it != criteria.constEnd(); ++it)
        query.setParam(it.key(), it.value());
}

} // namespace

QueryFilter::Outcome QueryFilter::apply(Query &table, const QList<FilterCriterion> &criteria)
{
    const QVariantMap ParametersValues = ownParameters(table);
    FilterStatement statement(table.sql(), table, SqlDialect::of(table.database()));
    try {
        for (const FilterCriterion &c : criteria)
            statement.add(c);
    } catch (const FilterStatement::InvalidDate &) {
        return Outcome::InvalidDate;
    } catch (const std::exception &) {
        return Outcome::Rejected;
    }

    Query QryTeste(table.database());
    try {
        // The guard closes the test query whether open throws or not.
        const auto closeTest = qScopeGuard([&QryTeste] { QryTeste.close(); });
        QryTeste.setSql(statement.testStatement());
        setParameters(QryTeste, ParametersValues, statement.values());
        QryTeste.open();
    } catch (const std::exception &) {
        return Outcome::Rejected;
    }

    const QStringList previousSql = table.sql();
    const QVariantMap previousParams = table.params();
    table.setSql(statement.statement());
    setParameters(table, ParametersValues, statement.values());
    try {
        table.open();
    } catch (...) {
        // The check passed but the real open did not (the connection went away): the list
        // goes back to what it showed.
        table.setSql(previousSql);
        // previousParams already hold the earlier filter's values, so they are restored as they
        // were, with no criteria added.
        setParameters(table, previousParams, {});
        table.open();
        throw;
    }
    return Outcome::Applied;
}
