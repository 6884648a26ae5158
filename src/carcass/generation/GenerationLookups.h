#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

// What the carcass generation dialog checks apart from the generation itself: the work
// station's registration, the statements of the entries' searches, and when its OK button
// may be pressed.
class GenerationLookups
{
    Q_DECLARE_TR_FUNCTIONS(GenerationLookups)
public:
    explicit GenerationLookups(const QSqlDatabase &db);

    // Whether velor_pcp.parametro_balanca has the station for the company. One statement.
    bool workStationRegistered(double codigoEmpresa, const QString &estacao) const;
    static QString workStationMissingText();
    static QString workStationMissingCaption();

    static QString inactiveSpeciesMessage(const QString &description);

    static QString occurrenceSearch();

    struct Entries
    {
        double lote = 0;
        double especie = 0;
        double quantidade = 0;
        double tipificacao = 0;
        double qualidade = 0;
        double tipificacaoCarcaca = 0;
    };
    // The OK button's rule: every one of them filled.
    static bool canGenerate(const Entries &e);

private:
    QSqlDatabase m_db;
};
