#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

class DataSet;

// What the carcass weighing window enables for the lot it shows: the close/release button,
// whether the grid and the weight columns can be edited, and the import button's action.
// Computed from the lot's listed weighings and its lot row, without widgets.
class LotViewState
{
public:
    enum class CloseAction { Close, Release }; // "&Encerrar" / "Li&berar"
    enum class ImportAction { Import, Undo };  // "&Importar Carcaças" / "&Desfazer Importação"

    struct Input
    {
        double lotKey = 0;          // the lot edit (0: no lot)
        int listedWeighings = 0;    // rows of MainTable
        // From the current row of MainTable (ignored without listed weighings).
        QVariant dataEncerramento;
        double acertoEncerrado = 0;
        double acertosCancelados = 0;
        // Q_loteAbate.pesagens_importadas (empty read as 0).
        double pesagensImportadas = 0;
        // Q_loteAbate: when and by whom the lot was closed (Null/empty: open).
        QVariant lotDataEncerramento;
        QString lotUsuarioEncerramento;
    };

    // The current row of `mainTable` (if any) and the lot row `loteAbate` (if open and not empty).
    static Input inputFrom(double lotKey, const DataSet &mainTable, const DataSet &loteAbate);

    explicit LotViewState(const Input &input);

    // The lot key the state was computed for (0: the empty lot).
    double lotKey() const { return m_lotKey; }
    bool hasLot() const { return m_hasLot; }
    // Closed as the listed weighings tell (the close button's action).
    bool isClosed() const { return m_closed; }
    // Closed as the lot row or the listed weighings tell: what the operator is shown, and what
    // decides the buttons a closed lot refuses anyway.
    bool lotClosed() const { return m_lotClosed; }
    QDateTime closedAt() const { return m_closedAt; }
    QString closedBy() const { return m_closedBy; }
    CloseAction closeAction() const { return m_closeAction; }
    bool closeEnabled() const { return m_closeEnabled; }
    bool gridReadOnly() const { return m_closed; }
    // PESO1/PESO2 within an editable grid.
    bool weightsReadOnly() const { return m_weightsReadOnly; }
    ImportAction importAction() const { return m_importAction; }
    // Generation and import add weighings, which a closed lot refuses; undoing an import stays
    // so that its own refusal is heard.
    bool generateEnabled() const { return !lotClosed(); }
    bool importEnabled() const { return m_importAction == ImportAction::Undo || !lotClosed(); }

private:
    double m_lotKey = 0;
    bool m_hasLot = false;
    bool m_lotClosed = false;
    QDateTime m_closedAt;
    QString m_closedBy;
    bool m_closed = false;
    CloseAction m_closeAction = CloseAction::Close;
    bool m_closeEnabled = false;
    bool m_weightsReadOnly = false;
    ImportAction m_importAction = ImportAction::Import;
};
