#pragma once

class DataSet;

// The company's cattle parameters that decide what the weighing window shows and which checks
// its rules run, read from the current row of its parameters query (Q_Parametro). A closed or
// empty query reads as every one of them off.
struct CompanyParameters
{
    // 1: closing a lot asks for the dead-animal counts; 0: a lot's heads left are checked before
    // weighings are added.
    int informarAnimaisMortos = 0;
    // UTILIZA_DESCLASSIFICACAO_BANDA as stored: any value but 0 gives weighings a side B (and the
    // grid a "Destino B" column); 1 also makes side B's storage address required when generating.
    double utilizaDesclassificacaoBanda = 0;

    bool bandaB() const { return utilizaDesclassificacaoBanda != 0; }

    static CompanyParameters from(const DataSet &qParametro);
};
