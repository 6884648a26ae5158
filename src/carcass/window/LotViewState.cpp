/*
 * Gathers the inputs from the weighing query's current row and from the lot row, reading each only
 * when its query is active and positioned. The constructor then derives every enabled and
 * read-only flag once; the getters only report them.
 */
#include "carcass/window/LotViewState.h"

#include "platform/db/DataSet.h"
#include "platform/db/DisplayFormat.h"

namespace {

double numberAt(const DataSet &ds, const QString &field)
{
    // A field absent from the query reads as 0, so a missing ACERTO_ENCERRADO counts as no closed
    // settlement.
    return ds.hasField(field) ? ds.asDouble(field) : 0;
}

bool isDate(const QVariant &value)
{
    // A null value and one whose text is empty both mean no date.
    return !value.isNull() && !value.toString().isEmpty();
}

} // namespace

LotViewState::Input LotViewState::inputFrom(double lotKey, const DataSet &mainTable, const DataSet &loteAbate)
{
    Input in;
    in.lotKey = lotKey;
    if (mainTable.isActive()) {
        // The row count is taken even when there is no current row; the other MainTable fields
        // need one.
        in.listedWeighings = mainTable.recordCount();
        if (mainTable.hasCurrent()) {
            if (mainTable.hasField(QStringLiteral("DATA_ENCERRAMENTO")))
                in.dataEncerramento = mainTable.value(QStringLiteral("DATA_ENCERRAMENTO"));
            in.acertoEncerrado = numberAt(mainTable, QStringLiteral("ACERTO_ENCERRADO"));
            in.acertosCancelados = numberAt(mainTable, QStringLiteral("ACERTOS_CANCELADOS"));
        }
    }
    if (loteAbate.isActive() && loteAbate.hasCurrent()) {
        in.pesagensImportadas = numberAt(loteAbate, QStringLiteral("PESAGENS_IMPORTADAS"));
        if (loteAbate.hasField(QStringLiteral("DATA_ENCERRAMENTO")))
            in.lotDataEncerramento = loteAbate.value(QStringLiteral("DATA_ENCERRAMENTO"));
        if (loteAbate.hasField(QStringLiteral("USUARIO_ENCERRAMENTO")))
            in.lotUsuarioEncerramento = loteAbate.value(QStringLiteral("USUARIO_ENCERRAMENTO")).toString();
    }
    return in;
}

LotViewState::LotViewState(const Input &in) : m_lotKey(in.lotKey)
{
    const bool listed = in.listedWeighings > 0;
    // A lot typed with no weighings listed has no lot here: lotKey 12 with 0 rows gives false.
    m_hasLot = in.lotKey != 0 && listed;
    // Without listed weighings there is no current row, so the lot reads as open.
    m_closed = listed && isDate(in.dataEncerramento);
    if (!m_closed) {
        m_closeAction = CloseAction::Close;
        m_closeEnabled = true;
    } else {
        m_closeAction = CloseAction::Release;
        // A closed settlement blocks the release unless every settlement is cancelled.
        m_closeEnabled = in.acertoEncerrado == 0 || (in.acertoEncerrado == 1 && in.acertosCancelados == 1);
    }
    // Applied after both branches, so an empty list disables the button whichever action it shows.
    if (!listed)
        m_closeEnabled = false;
    // The lot row can mark the lot closed even with no weighings listed, but only for a non-zero
    // key.
    m_lotClosed = m_closed || (in.lotKey != 0 && isDate(in.lotDataEncerramento));
    // The lot row's date and user take precedence. Only when that row has no date is the
    // weighings' date shown, and then with no user.
    if (in.lotKey != 0 && isDate(in.lotDataEncerramento)) {
        m_closedAt = DisplayFormat::toDateTime(in.lotDataEncerramento);
        m_closedBy = in.lotUsuarioEncerramento.trimmed();
    } else if (m_closed) {
        m_closedAt = DisplayFormat::toDateTime(in.dataEncerramento);
    }
    m_weightsReadOnly = in.pesagensImportadas == 1;
    // Import is offered when nothing was imported, or when an imported lot lists no weighings. Any
    // other case with weighings listed, including values besides 0 and 1, gives Undo.
    m_importAction = in.pesagensImportadas == 0 || (in.pesagensImportadas == 1 && !listed) ? ImportAction::Import
                                                                                             : ImportAction::Undo;
}
