#pragma once

#include "platform/Decimal.h"

#include <QString>
#include <QStringList>

#include <optional>

class Query;
class SqlDialect;

struct WeightClass
{
    double id = 0;
    QString description;
};

// The weight class of a weighing (the window's Q_ClassificacaoPesagem): active classes of the
// species and company whose weight range holds the weight, both bounds inclusive. Parameters
// ID_ESPECIE_GADO, PESO, CODIGO_EMPRESA; columns ID_CLASSIFICACAO_PESAGEM, DESCRICAO.
class WeightClassLookup
{
public:
    static QStringList sql(const SqlDialect &dialect);
    // Gives `query` this statement for its connection's engine (its connection is left as it is).
    static void prepare(Query &query);
    // Reopens `query` for the three values and returns its first row; nothing when no class
    // fits (the query stays open and empty). The weight is bound as a decimal at the bounds' scale,
    // so a weight equal to a bound is inside the class on every engine.
    static std::optional<WeightClass> find(Query &query, double especie, const Decimal &peso, double empresa);
};
