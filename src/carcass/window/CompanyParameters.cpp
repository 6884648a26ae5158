/*
 * Reads the two parameters from the query's current row; a closed or empty query leaves both at
 * their defaults of 0.
 */
#include "carcass/window/CompanyParameters.h"

#include "platform/db/DataSet.h"

CompanyParameters CompanyParameters::from(const DataSet &qParametro)
{
    CompanyParameters p;
    if (!qParametro.isActive() || !qParametro.hasCurrent())
        return p;
    p.informarAnimaisMortos = qParametro.asInt(QStringLiteral("INFORMAR_ANIMAIS_MORTOS"));
    p.utilizaDesclassificacaoBanda = qParametro.asDouble(QStringLiteral("UTILIZA_DESCLASSIFICACAO_BANDA"));
    return p;
}
