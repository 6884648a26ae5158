#include "carcass/window/WeightClassLookup.h"

#include "carcass/common/WeighingWeight.h"

#include "platform/db/Query.h"

QStringList WeightClassLookup::sql()
{
    return {
        QStringLiteral("SELECT CL.ID_CLASSIFICACAO_PESAGEM, CL.DESCRICAO"),
        QStringLiteral("  FROM VELOR_PEC.CLASSIFICACAO_PESAGEM CL"),
        QStringLiteral(" WHERE CL.ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
        QStringLiteral("   AND :PESO BETWEEN CL.PESO_INICIAL AND CL.PESO_FINAL"),
        QStringLiteral("   AND CL.ATIVO = 1"),
        QStringLiteral("   AND CL.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
}

void WeightClassLookup::prepare(Query &query)
{
    query.setSql(sql());
}

std::optional<WeightClass> WeightClassLookup::find(Query &query, double especie, const Decimal &peso, double empresa)
{
    query.close();
    query.setParam(QStringLiteral("ID_ESPECIE_GADO"), especie);
    query.setParam(QStringLiteral("PESO"), peso.rounded(WeighingWeight::scale).toVariant());
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), empresa);
    query.open();
    if (query.isEmpty())
        return std::nullopt;
    query.first();
    return WeightClass{query.asDouble(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")),
                       query.asString(QStringLiteral("DESCRICAO"))};
}
