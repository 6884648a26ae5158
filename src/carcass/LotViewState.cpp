/*
 * Reads the weighing list and the lot row into an Input, then works out the window's button and
 * grid states from that Input alone in the constructor. inputFrom reads only the fields that are
 * present, so a missing field counts as 0, or as a null closing date.
 */
#include "LotViewState.h"

#include "platform/db/DataSet.h"

namespace {

// A field the dataset lacks reads as 0, so a query without that column behaves as if the value
// were zero.
double numberAt(const DataSet &ds, const QString &field)
{
    return ds.hasField(field) ? ds.asDouble(field) : 0;
}

} // namespace

LotViewState::Input LotViewState::inputFrom(double lotKey, const DataSet &mainTable, const DataSet &loteAbate)
{
    Input in;
    in.lotKey = lotKey;
    // An inactive MainTable leaves listedWeighings at 0, and the constructor then treats the lot
    // as absent and open.
    if (mainTable.isActive()) {
        in.listedWeighings = mainTable.recordCount();
        if (mainTable.hasCurrent()) {
            if (mainTable.hasField(QStringLiteral("DATA_ENCERRAMENTO")))
                in.dataEncerramento = mainTable.value(QStringLiteral("DATA_ENCERRAMENTO"));
            in.acertoEncerrado = numberAt(mainTable, QStringLiteral("ACERTO_ENCERRADO"));
            in.acertosCancelados = numberAt(mainTable, QStringLiteral("ACERTOS_CANCELADOS"));
        }
    }
    if (loteAbate.isActive() && loteAbate.hasCurrent())
        in.pesagensImportadas = numberAt(loteAbate, QStringLiteral("PESAGENS_IMPORTADAS"));
    return in;
}

LotViewState::LotViewState(const Input &in)
{
    const bool listed = in.listedWeighings > 0;
    // A non-zero lot key alone is not enough: at least one weighing must be listed.
    m_hasLot = in.lotKey != 0 && listed;
    // Without listed weighings there is no current row, so the lot reads as open.
    m_closed = listed && !in.dataEncerramento.isNull() && !in.dataEncerramento.toString().isEmpty();
    if (!m_closed) {
        m_closeAction = CloseAction::Close;
        m_closeEnabled = true;
    } else {
        // For example, ACERTO_ENCERRADO 1 with ACERTOS_CANCELADOS 0 disables Release, 1 with 1
        // enables it, and any other value such as 2 disables it.
        m_closeAction = CloseAction::Release;
        // A closed settlement blocks the release unless every settlement is cancelled.
        m_closeEnabled = in.acertoEncerrado == 0 || (in.acertoEncerrado == 1 && in.acertosCancelados == 1);
    }
    // Applied last, so an empty list disables the button whichever action was chosen above.
    if (!listed)
        m_closeEnabled = false;
    // Only a value of exactly 1 locks the weights.
    m_weightsReadOnly = in.pesagensImportadas == 1;
    // Undo is chosen for 1 with listed weighings, and for any value other than 0 or 1, such as 2.
    m_importAction = in.pesagensImportadas == 0 || (in.pesagensImportadas == 1 && !listed) ? ImportAction::Import
                                                                                             : ImportAction::Undo;
}
