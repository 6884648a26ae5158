#pragma once

#include "platform/Decimal.h"

#include <QCoreApplication>

class DataSet;
class Query;

// What happens when a weighing of the carcass weighing window is inserted or posted: inserts
// are refused (weighings come from generation and import); a posted weighing is reclassified
// by its total weight less the company's default discount, and its change is written at once.
class WeighingPostRules
{
    Q_DECLARE_TR_FUNCTIONS(WeighingPostRules)
public:
    // The two discount columns of the company's cattle parameters (Q_Parametro).
    struct Parameters
    {
        int utilizaDescontoDefaultPreco = 0;
        Decimal percDescontoAcertoPreco;
    };
    // Reads them from the current row of a parameters query; a closed or empty one gives zeros.
    static Parameters parametersFrom(const DataSet &qParametro);

    // `classQuery` is the window's weight class look-up (Q_ClassificacaoPesagem); it is given
    // the look-up statement here.
    explicit WeighingPostRules(Query &classQuery);
    WeighingPostRules(Query &classQuery, const Parameters &parameters);

    void setParameters(const Parameters &parameters) { m_parameters = parameters; }
    const Parameters &parameters() const { return m_parameters; }

    // The discount in kg for a total weight, exact (it may have more decimals than a weight).
    static Decimal discount(const Parameters &parameters, const Decimal &pesoTotal);

    // MainTableBeforeInsert: every insert is refused silently (throws Abort).
    static void beforeInsert(DataSet &mainTable);

    // A weight below 0 is refused with its field's message (Abort; the record stays in edit).
    static void refuseNegativeWeights(const DataSet &mainTable);

    // MainTableBeforePost: refuses a negative weight, then sets ID_CLASSIFICACAO_PESAGEM (and DESCRICAO_CLASSIFICACAO, TOTAL
    // when the data set has them) and PERCENTUAL_DESCONTO_PESO on the record being posted. The
    // class is looked up for the discounted total rounded to the weights' scale.
    // When no class fits, shows the error, closes the class query and throws Abort, so the
    // post stops and the record stays in edit.
    void beforePost(DataSet &mainTable, double codigoEmpresa);

    // MainTableAfterPost: writes the posted change with the update object's modify statement
    // and clears the change cache (no explicit transaction: auto-commit makes it permanent).
    static void afterPost(Query &mainTable);

    // The refusal when no class fits `peso` (the weight looked up: `pesoTotal`, PESO1 + PESO2,
    // less the discount) for the record of `mainTable`.
    static QString missingClassText(const DataSet &mainTable, const Decimal &pesoTotal, const Decimal &peso);

    // Work value of the last post: PESO1 + PESO2.
    const Decimal &pesoTotal() const { return m_pesoTotal; }

private:
    Query &m_classQuery;
    Parameters m_parameters;
    Decimal m_pesoTotal;
};
