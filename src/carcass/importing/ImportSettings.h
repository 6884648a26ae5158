#pragma once

#include "carcass/importing/WeighingFileReader.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QVariant>

// The company's import configuration as saved in the database, with its field layout: read
// when a run starts, so only saved settings take effect.
struct ImportSettings
{
    Q_DECLARE_TR_FUNCTIONS(ImportSettings)
public:
    double idImportacaoCarcaca = 0;
    double codigoFornecedor = 0;
    bool validarQuantidadeCabecas = false;
    WeighingFileReader::Layout layout;
    WeighingFileReader::Defaults defaults;

    // Reclassification (whole numbers; empty reads 0).
    qint64 idadeMesesAbaixo = 0;
    qint64 idIdadeRebaixa = 0;          // ID_IDADE
    qint64 femeaMesesAcima = 0;
    qint64 machoMesesAcima = 0;
    qint64 idEspecieFemeaOrigem = 0;    // ID_ESPECIE_FEMEA_REC_IDADE
    qint64 idEspecieMachoOrigem = 0;    // ID_ESPECIE_MACHO_REC_IDADE
    qint64 idEspecieFemea = 0;
    qint64 idEspecieMacho = 0;

    // Two statements. A company without a configuration throws UserError.
    static ImportSettings load(const QSqlDatabase &db, double codigoEmpresa);
};
