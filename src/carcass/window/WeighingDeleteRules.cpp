/*
 * Guards for the carcass weighing window's record buttons: a zero lot or a lot with a non-empty
 * DATA_ENCERRAMENTO stops the operation with a message and Abort. Before a deletion, beforeDelete
 * reverses the lot's quartering only in ManualOrigin mode for a weighing whose stock entry was
 * released.
 */
#include "carcass/window/WeighingDeleteRules.h"

#include "carcass/closing/LotQuartering.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/SqlStatement.h"

#include "session/DatabaseHelpers.h"

WeighingDeleteRules::WeighingDeleteRules(const QSqlDatabase &db) : m_db(db) {}

void WeighingDeleteRules::checkLotOpen(double idLoteAbate) const
{
    if (idLoteAbate == 0) {
        Dialogs::information(tr("É necessário informar o lote!"));
        throw Abort();
    }
    const QVariant encerramento = SqlStatement::scalar(
        m_db, QStringLiteral("SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :id_lote_abate"),
        {{QStringLiteral("id_lote_abate"), idLoteAbate}});
    // A null or empty closing date means the lot is still open.
    if (!encerramento.isNull() && !encerramento.toString().isEmpty())
        refuseClosedLot();
}

void WeighingDeleteRules::refuseClosedLot()
{
    Dialogs::warning(tr("Atenção!") + QLatin1Char('\n') + tr("Este Lote já está encerrado. Portanto não pode ser alterado.")
                         + QLatin1Char('\n') + tr("Para alterá-lo, clique no botão \"Liberar\"."),
                     nullptr, tr("Atenção"));
    throw Abort();
}

void WeighingDeleteRules::checkNotImported(double pesagensImportadas)
{
    // Only exactly 1 refuses; any other value, 0 included, passes.
    if (pesagensImportadas == 1)
        throw UserError(tr("Atenção! Utilize a opção Desfazer Importação para Lotes com Pesagens de Abate Importadas "));
}

int WeighingDeleteRules::beforeDelete(DataSet &mainTable) const
{
    const LotQuartering::Mode mode = LotQuartering::modeOf(ConfiguracaoSistema(QStringLiteral("GERAR_ESTOQUE_ABATE")));
    // Any other mode, or LIBERADO_ENTRADA other than 1, skips the reversal and reports 0 calls.
    if (mode != LotQuartering::Mode::ManualOrigin || mainTable.asDouble(QStringLiteral("LIBERADO_ENTRADA")) != 1)
        return 0;
    try {
        return LotQuartering(m_db).reverse(mainTable, mode);
    } catch (const Error &e) {
        Dialogs::error(tr("Erro ao Estornar o Quarteio das Carcaças") + e.message());
        return 0;
    }
}
