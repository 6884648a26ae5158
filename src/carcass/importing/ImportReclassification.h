#pragma once

#include "carcass/importing/ImportSettings.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The age and species reclassification of imported animals. The age classes' month ends and
// the species' sexes are read once per run (one statement) instead of once per animal.
class ImportReclassification
{
public:
    ImportReclassification(const QSqlDatabase &db, const ImportSettings &settings);

    // A selected animal whose age class ends at or below the month limit gets the downgrade age.
    qint64 ReclassificaIdade(qint64 idade, qint64 idadeRebaixa, bool selecionado, qint64 meses) const;
    // A species equal to one of the two origins, whose age class ends strictly above the limit
    // of its own sex, becomes the destination of its sex.
    qint64 ReclassificaEspecie(qint64 especie, qint64 idade, qint64 femeaMeses, qint64 machoMeses,
                               qint64 especieFemea, qint64 especieMacho) const;

private:
    std::optional<qint64> mesesFim(qint64 idade) const;

    const ImportSettings &m_settings;
    QHash<qint64, std::optional<qint64>> m_mesesFim; // age class -> MESES_FIM (none when Null)
    QHash<qint64, QString> m_sexo;                   // species -> SEXO
};
