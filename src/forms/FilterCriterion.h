#pragma once

#include <QString>

// One row of the filter dialog's criteria: connector ("E"/"OU", ignored on the first row), field
// name, operator text ("IGUAL", "ENTRE", ...) and the one or two typed values.
struct FilterCriterion
{
    QString conector;
    QString campo;
    QString operador;
    QString valor1;
    QString valor2;
};
