#pragma once

#include "search/SearchTypes.h"

#include <QString>
#include <QVariant>

// What a caller hands to the multi-selection search before opening it. A default-constructed
// record holds the defaults the dialog returns to after every use.
struct TParametrosPesquisa
{
    QString Sql;
    QVariant ResultField = 1;
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3; // "Contendo"
    // Upper case; empty means: look for ATIVO in the statement.
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch; // the search panel is always shown
    bool utilizaMultiplasSelecao = false;
};
