/*
 * Builds and runs the weight-class look-up. sql spells the statement for an engine, with the
 * weight as a decimal parameter at the weights' scale. prepare gives it to a query whose
 * connection is valid. find re-spells it for the connection in use, binds species, weight and
 * company, opens the query and returns the first row's id and description.
 */
#include "carcass/window/WeightClassLookup.h"

#include "carcass/common/WeighingWeight.h"

#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"

QStringList WeightClassLookup::sql(const SqlDialect &dialect)
{
    return {
        QStringLiteral("SELECT CL.ID_CLASSIFICACAO_PESAGEM, CL.DESCRICAO"),
        QStringLiteral("  FROM VELOR_PEC.CLASSIFICACAO_PESAGEM CL"),
        QStringLiteral(" WHERE CL.ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
        QStringLiteral("   AND %1 BETWEEN CL.PESO_INICIAL AND CL.PESO_FINAL")
            .arg(dialect.decimalParameter(QStringLiteral("PESO"), WeighingWeight::scale)),
        QStringLiteral("   AND CL.ATIVO = 1"),
        QStringLiteral("   AND CL.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
}

void WeightClassLookup::prepare(Query &query)
{
    // Spelled for the query's engine when it has one; find() spells it again once it has.
    if (query.database().isValid())
        query.setSql(sql(SqlDialect::of(query.database())));
}

std::optional<WeightClass> WeightClassLookup::find(Query &query, double especie, const Decimal &peso, double empresa)
{
    query.close();
    const QStringList statement = sql(SqlDialect::of(query.database()));
    // The statement is replaced only when the engine's spelling differs from what the query holds.
    if (query.sql() != statement)
        query.setSql(statement);
    query.setParam(QStringLiteral("ID_ESPECIE_GADO"), especie);
    // Rounded here as well, so the value bound always has the scale the parameter was declared
    // with, whatever the caller passed.
    query.setParam(QStringLiteral("PESO"), SqlDialect::decimalValue(peso.rounded(WeighingWeight::scale)));
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), empresa);
    query.open();
    // With no matching class the query is left open and empty.
    if (query.isEmpty())
        return std::nullopt;
    // The statement has no ORDER BY, so if class ranges overlap, the engine decides which row
    // comes first.
    query.first();
    return WeightClass{query.asDouble(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")),
                       query.asString(QStringLiteral("DESCRICAO"))};
}
