#pragma once

#include "platform/Decimal.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

// What the weighing detail editor looks up: a species with its active flag, the weight class
// of a total weight (any company), and the statements of its four searches.
class WeighingDetailLookups
{
    Q_DECLARE_TR_FUNCTIONS(WeighingDetailLookups)
public:
    explicit WeighingDetailLookups(const QSqlDatabase &db);

    struct Species
    {
        bool found = false;
        bool active = false; // a code without a row reads as inactive
        QString description;
    };
    Species species(double idEspecieGado) const;
    static QString inactiveSpeciesMessage(const QString &description);

    // The first active class of the species whose range holds `peso` (bounds inclusive, the
    // weight bound at their scale); 0 when none.
    double classFor(double idEspecieGado, const Decimal &peso) const;

    // The search of the species' classes ("Código", "Descrição"); the species enters as a
    // number: an empty species (0) lists nothing.
    static QString classificationSearch(double idEspecieGado);

private:
    QSqlDatabase m_db;
};
