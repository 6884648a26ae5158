#pragma once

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
    };

    // The current row of `mainTable` (if any) and the lot row `loteAbate` (if open and not empty).
    static Input inputFrom(double lotKey, const DataSet &mainTable, const DataSet &loteAbate);

    explicit LotViewState(const Input &input);

    bool hasLot() const { return m_hasLot; }
    bool isClosed() const { return m_closed; }
    CloseAction closeAction() const { return m_closeAction; }
    bool closeEnabled() const { return m_closeEnabled; }
    bool gridReadOnly() const { return m_closed; }
    // PESO1/PESO2 within an editable grid.
    bool weightsReadOnly() const { return m_weightsReadOnly; }
    ImportAction importAction() const { return m_importAction; }

private:
    bool m_hasLot = false;
    bool m_closed = false;
    CloseAction m_closeAction = CloseAction::Close;
    bool m_closeEnabled = false;
    bool m_weightsReadOnly = false;
    ImportAction m_importAction = ImportAction::Import;
};
