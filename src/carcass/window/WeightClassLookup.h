#pragma once

#include "platform/Decimal.h"

#include <QString>
#include <QStringList>

#include <optional>

class Query;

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
    static QStringList sql();
    // Gives `query` this statement (its connection is left as it is).
    static void prepare(Query &query);
    // Reopens `query` for the three values and returns its first row; nothing when no class
    // fits (the query stays open and empty). The weight is bound at the bounds' scale, so a
    // weight equal to a bound is inside the class.
    static std::optional<WeightClass> find(Query &query, double especie, const Decimal &peso, double empresa);
};
