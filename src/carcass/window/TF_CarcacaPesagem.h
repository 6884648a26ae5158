#pragma once

#include "carcass/window/LotDialogs.h"
#include "carcass/window/LotViewState.h"
#include "carcass/window/WeighingHeader.h"
#include "platform/db/DataSet.h"
#include "forms/TF_EntryGrid5.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QSqlDatabase>

#include <functional>
#include <memory>

class DataGrid;
class FlatSpeedButton;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class TNumEdit;
class WeighingPostRules;

// The carcass weighing window: choose company, slaughter date and lot, list the lot's
// weighings with their totals, correct weights, delete weighings, generate or import them,
// close and release the lot. The rules live in widget-free classes; this window binds them
// to its controls and data sets. The dialogs of the lot read its state through
// F_CarcacaPesagem.
class TF_CarcacaPesagem : public TF_EntryGrid5
{
    Q_OBJECT
public:
    // `owner` is the module application object; the window stays a top-level window.
    explicit TF_CarcacaPesagem(QWidget *owner = nullptr);
    ~TF_CarcacaPesagem() override;

    // Shows the window. Modal: only when the server's and the local clock agree (otherwise a
    // warning); either way the window is destroyed afterwards and F_CarcacaPesagem cleared.
    // Not modal: shown at once, no clock check; closing only hides it.
    void ExibirJanela(bool modal);

    // Controls (those of the header belong to WeighingHeader).
    FlatSpeedButton *SpeedButton3 = nullptr; // "&Encerrar" / "Li&berar"
    FlatSpeedButton *bGerarCarcacas = nullptr;
    FlatSpeedButton *bImportarCarcaca = nullptr;
    FlatSpeedButton *bExportarCsv = nullptr;
    FlatSpeedButton *bFichaLote = nullptr;
    FlatSpeedButton *bProducaoDia = nullptr;
    FlatSpeedButton *bConfigurarImportacao = nullptr;
    QComboBox *DBLookupComboBox1 = nullptr;
    QDateEdit *edtDataAbate = nullptr;
    TNumEdit *NumEdit1 = nullptr;
    FlatSpeedButton *SpeedButton1 = nullptr;
    QDateTimeEdit *edtHorarioInicio = nullptr;
    QDateTimeEdit *edtHorarioTermino = nullptr;
    QLabel *lblTotalCabecas = nullptr;
    QLabel *lblPesoTotal = nullptr;
    QLabel *lblMediaPeso = nullptr;
    // Beside the lot: when and by whom the lot shown was closed (empty for an open lot).
    QLabel *lblSituacaoLote = nullptr;
    DataGrid *DBGrid1 = nullptr;

    // Queries (MainTable, UPD_MainTable and DS_MainTable come from the base).
    Query *Q_Empresa = nullptr;
    Query *Q_Total = nullptr;
    Query *Q_Parametro = nullptr;
    Query *Q_loteAbate = nullptr;
    DataSetModel *DsloteAbate = nullptr;
    Query *Q_ClassificacaoPesagem = nullptr;
    Query *Q_ImportacaoCarcaca = nullptr;
    UpdateSql *UPD_ImportacaoCarcaca = nullptr;

    // Window state.
    QString nomeTerminal;
    double peso_total = 0;
    double id_carcaca_pesagem = 0;

    // The selected company (Q_Empresa's current row; 0 without one).
    double codigoEmpresa() const;
    // The lot edit's value (0: no lot).
    double idLoteAbate() const { return m_header->lot(); }
    QDate dataAbate() const { return m_header->slaughterDate(); }
    QDateTime horarioInicio() const { return m_header->start(); }
    QDateTime horarioTermino() const { return m_header->end(); }
    // What the window shows for the loaded lot.
    const LotViewState &lotState() const { return *m_state; }

    // Checks the generation dialog calls.
    void Verifica_Parametros();
    QString validaEndereco(bool pValida, double pEndereco) const;
    bool F_ValidarEndereco(double P_id_endereco_almoxarifado, double P_Id_Especie_Gado) const;
    bool VerificarLoteEsgotado(double p_IdLoteAbate, double p_Quantidade) const;

    // The dialogs of generation, import and import configuration plug in here: a runner
    // creates its dialog owned by the window, shows it modally and releases it. Until one is
    // registered, its button tells the user that the function is not available yet.
    using DialogKind = LotDialogs::Kind;
    using DialogRunner = LotDialogs::Runner;
    static void setDialogRunner(DialogKind kind, DialogRunner runner) { LotDialogs::set(kind, std::move(runner)); }

protected:
    enum class RecordAction { Novo, Altera, Exclui };

    void FormShow() override;
    void B_NovoClick() override { recordButton(RecordAction::Novo); }
    void B_AlteraClick() override { recordButton(RecordAction::Altera); }
    void B_ExcluiClick() override { recordButton(RecordAction::Exclui); }
    void B_LocalizaClick() override;
    void MainTableAfterOpen() override;
    void MainTableAfterPost() override;
    void retranslateUi() override;
    void done(int result) override;
    void EnterMovesOn() override;

private:

    void buildToolbar();
    void buildHeader();
    void buildGrid();
    void buildQueries();

    // Handlers.
    void DBLookupComboBox1CloseUp();
    void edtDataAbateExit();
    void SpeedButton1Click();
    void NumEdit1Exit();
    void MainTableAfterScroll();
    void Q_TotalAfterOpen();
    void bGerarCarcacasClick();
    void bImportarCarcacaClick();
    void bConfigurarImportacaoClick();
    // The grid's weighings as a spreadsheet file the operator names.
    void bExportarCsvClick();
    void bFichaLoteClick();
    void bProducaoDiaClick();
    void SpeedButton3Click();
    void recordButton(RecordAction action);

    void loadLot();
    // Clears the lot edit and loads the empty lot, as the window does when shown.
    void loadEmptyLot();
    // Whether the lot in the header is the one on screen. When it is not (the lot edit was
    // changed and not left), the lot edit is taken as left and false is returned: a button
    // that acts on the lot then does nothing more, so it never acts on a lot nobody sees.
    bool headerLotShown();
    // headerLotShown(), and a lot in it; without one the operator is told.
    bool lotChosen();
    // Q_Parametro for the selected company, and the rules that depend on it.
    void readParameters();
    // A lot with weighings: the grid on the first one's "Peso 1". An empty lot: the lot edit
    // after Enter in it, else the control the focus was going to (`going`).
    void focusAfterLoad(QWidget *going);
    void reopenWeighings();
    void reopenTotals();
    void reopenImportConfigurations();
    // A write of `record` (of `ds`) goes only into an open lot: its own lot, locked in the
    // caller's transaction. A closed one refuses (Abort; the operator is told afterwards).
    void lockOpenLotOf(const QSqlDatabase &database, const DataSet &ds, const DataSet::Record &record);
    void applyLotState();
    void AtualizaBotaoImportar();
    void selectCompany(const QVariant &codigo);
    QString closeCaption() const;
    QString importCaption() const;

    WeighingHeader *m_header = nullptr;
    std::unique_ptr<WeighingPostRules> m_postRules;
    std::unique_ptr<LotViewState> m_state;
    bool m_loading = false;
    bool m_inLocaliza = false;
    // The company Q_Parametro was read for, and the slaughter date of the lot last loaded.
    double m_parametersCompany = 0;
    QDate m_loadedDate;
    bool m_enterInLot = false;
};

// The window the last call of Ex_F_CarcacaPesagem created (cleared when a modal one is spent).
extern QPointer<TF_CarcacaPesagem> F_CarcacaPesagem;
