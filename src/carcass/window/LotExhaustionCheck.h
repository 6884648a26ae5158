#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>

// Whether a lot still has heads left for a number of new weighings (VerificarLoteEsgotado).
// Active only for companies whose parameter informar_animais_mortos is 0.
class LotExhaustionCheck
{
    Q_DECLARE_TR_FUNCTIONS(LotExhaustionCheck)
public:
    LotExhaustionCheck(const QSqlDatabase &db, int informarAnimaisMortos);

    struct Heads
    {
        double cabecas = 0; // received for the purchase order and assigned to the lot
        double pesadas = 0; // weighings of the lot
    };
    // One statement.
    Heads heads(double idLoteAbate) const;

    // The refusal of `quantidade` more weighings, naming the numbers; empty when the lot has
    // room for them.
    static QString refusal(const Heads &heads, double quantidade);

    // True (after a warning naming the numbers) when the lot has fewer heads left than
    // p_Quantidade; false when it has enough or the check is switched off.
    bool VerificarLoteEsgotado(double p_IdLoteAbate, double p_Quantidade) const;

private:
    QSqlDatabase m_db;
    int m_informarAnimaisMortos;
};
