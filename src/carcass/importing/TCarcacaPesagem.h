#pragma once

#include <QString>
#include <QVariant>

// The values one line of a weighing file gave. Coded fields hold system codes (already
// translated) or the configuration's default; a field the layout does not import stays Null.
struct TCarcacaPesagem
{
    QVariant data_abate;
    QVariant lote_abate;
    QVariant sequencia_abate;
    QVariant id_especie_gado;
    QVariant id_tipificacao_gado;
    QVariant id_tipificacao_carcaca;
    QVariant id_qualidade_carcaca;
    QVariant id_idade;
    QVariant id_endereco_almoxarifado;
    QVariant peso1; // the file's text, "," or "." before the decimals
    QVariant peso2;
    QString registro_selecionado_reclassificacao_idade;
};
