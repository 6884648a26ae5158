/*
 * Counts a lot's weighings and the heads assigned to it in one statement, and turns a shortfall
 * against a requested quantity into a message. The warning is shown only when the company's
 * informar_animais_mortos is 0.
 */
#include "carcass/window/LotExhaustionCheck.h"

#include "carcass/common/NumberText.h"

#include "platform/Dialogs.h"
#include "platform/db/SqlStatement.h"

#include <QSqlQuery>

LotExhaustionCheck::LotExhaustionCheck(const QSqlDatabase &db, int informarAnimaisMortos)
    : m_db(db), m_informarAnimaisMortos(informarAnimaisMortos)
{
}

LotExhaustionCheck::Heads LotExhaustionCheck::heads(double idLoteAbate) const
{
    // Heads are the LOTE_ABATE_CURRAL quantities of items received for the lot's purchase order
    // and assigned to this lot. COALESCE and COUNT both give 0 when nothing matches, so an unknown
    // lot reads as 0 heads and 0 weighings.
    QSqlQuery q = SqlStatement::exec(
        m_db,
        QStringLiteral("SELECT (SELECT COUNT(*)\n"
                       "          FROM VELOR_PEC.CARCACA_PESAGEM C\n"
                       "         WHERE C.ID_LOTE_ABATE = :id_lote_abate) PESADAS,\n"
                       "       (SELECT COALESCE(SUM(LC.QUANTIDADE), 0)\n"
                       "          FROM VELOR_PEC.LOTE_ABATE L\n"
                       "          JOIN VELOR_PEC.RECEBIMENTO_GADO R ON R.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO\n"
                       "          JOIN VELOR_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO\n"
                       "          JOIN VELOR_PEC.LOTE_ABATE_CURRAL LC\n"
                       "            ON LC.ID_ITEM_RECEBIMENTO_GADO = I.ID_ITEM_RECEBIMENTO_GADO\n"
                       "           AND LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE\n"
                       "         WHERE L.ID_LOTE_ABATE = :id_lote_abate) CABECAS\n"
                       "  FROM DUAL"),
        {{QStringLiteral("id_lote_abate"), idLoteAbate}});
    Heads h;
    // Selecting from DUAL yields one row. The zero defaults remain only if no row comes back.
    if (q.next()) {
        h.pesadas = NumberText::toDouble(q.value(0));
        h.cabecas = NumberText::toDouble(q.value(1));
    }
    return h;
}

QString LotExhaustionCheck::refusal(const Heads &h, double quantidade)
{
    // Example: 40 heads with 37 weighed leaves 3. Asking for 3 passes; asking for 4 gives the
    // refusal naming 4, 3, 40 and 37.
    const double restantes = h.cabecas - h.pesadas;
    // Equal counts pass. When more are weighed than received, restantes is negative and any
    // positive quantity is refused.
    if (restantes >= quantidade)
        return {};
    return tr("Operação não permitida! Quantidade de animais informada(%1) ultrapassou a quantidade restante "
              "do Lote (%2), (Recebidas = %3) - (Pesadas = %4)!")
        .arg(NumberText::plain(quantidade), NumberText::plain(restantes), NumberText::plain(h.cabecas),
             NumberText::plain(h.pesadas));
}

bool LotExhaustionCheck::VerificarLoteEsgotado(double p_IdLoteAbate, double p_Quantidade) const
{
    // Any non-zero value switches the check off, and false is returned without running the query.
    if (m_informarAnimaisMortos != 0)
        return false;
    const QString text = refusal(heads(p_IdLoteAbate), p_Quantidade);
    if (text.isEmpty())
        return false;
    Dialogs::warning(text);
    return true;
}
