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
    // UTILIZA_DESCLASSIFICACAO_BANDA: weighings have a side B, and the grid shows "Destino B".
    bool bandaB = false;

    static CompanyParameters from(const DataSet &qParametro);
};
