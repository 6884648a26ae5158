#include "carcass/window/TF_CarcacaPesagem.h"

#include "carcass/closing/DeadAnimalCounts.h"
#include "carcass/closing/LotClosing.h"
#include "carcass/closing/TF_LoteAbateQuantidadeMortos.h"
#include "carcass/common/CarcacaPesagemQueries.h"
#include "carcass/common/LotLock.h"
#include "carcass/common/NumberText.h"
#include "carcass/detail/TF_CarcacaPesagemDetalhe.h"
#include "carcass/sheet/WeighingGridCsv.h"
#include "carcass/window/AddressSearch.h"
#include "carcass/window/AddressValidator.h"
#include "carcass/window/CompanyParameters.h"
#include "carcass/window/ImportUndo.h"
#include "carcass/window/LotDialogs.h"
#include "carcass/window/LotEntry.h"
#include "carcass/window/LotExhaustionCheck.h"
#include "carcass/window/LotOutputs.h"
#include "carcass/window/WeighingDeleteRules.h"
#include "carcass/window/WeighingPostRules.h"
#include "carcass/window/WeighingHeader.h"
#include "carcass/window/WeighingStatements.h"

#include "forms/FlatSpeedButton.h"
#include "forms/FormLook.h"
#include "forms/ModalResult.h"
#include "forms/TNumEdit.h"
#include "session/ClockCheck.h"
#include "session/DataModuleLibrary.h"
#include "session/DatabaseHelpers.h"
#include "platform/DataGrid.h"
#include "platform/Dialogs.h"
#include "platform/ErrorGuard.h"
#include "platform/Errors.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/UpdateSql.h"
#include "search/TF_PesquisaGlobal5.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <iterator>

QPointer<TF_CarcacaPesagem> F_CarcacaPesagem;

namespace {

// A slot body run inside the error guard (no exception crosses the event loop).
template<typename F>
auto guarded(F f)
{
    return [f = std::move(f)] { ErrorGuard::run(f); };
}

QSqlDatabase db()
{
    return TDataModule_Library::database();
}

} // namespace

TF_CarcacaPesagem::TF_CarcacaPesagem(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName(QStringLiteral("F_CarcacaPesagem"));
    setKeyPreview(true);
    buildToolbar();
    buildHeader();
    buildGrid();
    buildQueries();
    m_state = std::make_unique<LotViewState>(LotViewState::Input());
    resize(1100, 620);
    retranslateUi();
}

TF_CarcacaPesagem::~TF_CarcacaPesagem()
{
    // The dialog base hides the window on its way out, which moves the focus: the header's exit
    // handling must not run on a window already half gone.
    m_header->disconnect(this);
}

void TF_CarcacaPesagem::buildToolbar()
{
    // No new or edit buttons here: weighings come from generation and import.
    for (QWidget *button : {B_Novo, B_Altera, B_Filtro, B_Print}) {
        button->hide();
        button->setEnabled(false);
    }
    Altera1->setEnabled(false);
    for (QAction *item : {Filtro1, Imprime1, N1})
        item->setVisible(false);

    using Glyph = FlatSpeedButton::Glyph;
    Panel_ToolBar->addDivider(QStringLiteral("Template_Separator4"));
    SpeedButton3 = Panel_ToolBar->addButton(QStringLiteral("SpeedButton3"), Glyph::Close);
    bGerarCarcacas = Panel_ToolBar->addButton(QStringLiteral("bGerarCarcacas"), Glyph::Generate);
    bImportarCarcaca = Panel_ToolBar->addButton(QStringLiteral("bImportarCarcaca"), Glyph::Import);
    bConfigurarImportacao = Panel_ToolBar->addButton(QStringLiteral("bConfigurarImportacao"), Glyph::Settings);
    connect(SpeedButton3, &QToolButton::clicked, this, guarded([this] { SpeedButton3Click(); }));
    connect(bGerarCarcacas, &QToolButton::clicked, this, guarded([this] { bGerarCarcacasClick(); }));
    connect(bImportarCarcaca, &QToolButton::clicked, this, guarded([this] { bImportarCarcacaClick(); }));
    connect(bConfigurarImportacao, &QToolButton::clicked, this,
            guarded([this] { bConfigurarImportacaoClick(); }));
    bExportarCsv = Panel_ToolBar->addButton(QStringLiteral("bExportarCsv"), Glyph::Save);
    connect(bExportarCsv, &QToolButton::clicked, this, guarded([this] { bExportarCsvClick(); }));
    bFichaLote = Panel_ToolBar->addButton(QStringLiteral("bFichaLote"), Glyph::Print);
    connect(bFichaLote, &QToolButton::clicked, this, guarded([this] { bFichaLoteClick(); }));
    bProducaoDia = Panel_ToolBar->addButton(QStringLiteral("bProducaoDia"), Glyph::Print);
    connect(bProducaoDia, &QToolButton::clicked, this, guarded([this] { bProducaoDiaClick(); }));
}

void TF_CarcacaPesagem::bProducaoDiaClick()
{
    // The day of the slaughter-date edit, for the company chosen: no lot is needed.
    MainTable->checkBrowseMode();
    LotOutputs::showDaySheet(db(), qint64(codigoEmpresa()), dataAbate(), this);
}

void TF_CarcacaPesagem::bFichaLoteClick()
{
    if (!lotChosen())
        return;
    // A correction still being edited belongs on the sheet, or is refused before it is printed.
    MainTable->checkBrowseMode();
    LotOutputs::showSheet(db(), qint64(idLoteAbate()), this);
}

void TF_CarcacaPesagem::bExportarCsvClick()
{
    if (lotChosen())
        LotOutputs::exportGrid(*DBGrid1, this);
}

void TF_CarcacaPesagem::buildHeader()
{
    auto *column = new QVBoxLayout(clientArea());
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    m_header = new WeighingHeader(clientArea());
    column->addWidget(m_header);
    DBLookupComboBox1 = m_header->DBLookupComboBox1;
    edtDataAbate = m_header->edtDataAbate;
    NumEdit1 = m_header->NumEdit1;
    SpeedButton1 = m_header->SpeedButton1;
    edtHorarioInicio = m_header->edtHorarioInicio;
    edtHorarioTermino = m_header->edtHorarioTermino;
    lblTotalCabecas = m_header->lblTotalCabecas;
    lblPesoTotal = m_header->lblPesoTotal;
    lblMediaPeso = m_header->lblMediaPeso;
    lblSituacaoLote = m_header->lblSituacaoLote;
    connect(m_header, &WeighingHeader::companyActivated, this, [this](int index) {
        ErrorGuard::run([this, index] {
            // A correction still being edited is written under the company it was typed for;
            // refused, it keeps that company on screen.
            try {
                MainTable->checkBrowseMode();
            } catch (...) {
                DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findData(codigoEmpresa()));
                throw;
            }
            selectCompany(DBLookupComboBox1->itemData(index));
            DBLookupComboBox1CloseUp();
        });
    });
    connect(m_header, &WeighingHeader::dateLeft, this, guarded([this] { edtDataAbateExit(); }));
    connect(m_header, &WeighingHeader::lotLeft, this, guarded([this] { NumEdit1Exit(); }));
    connect(m_header, &WeighingHeader::lotSearchClicked, this, guarded([this] { SpeedButton1Click(); }));
}

void TF_CarcacaPesagem::buildGrid()
{
    DBGrid1 = new DataGrid(clientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSet(MainTable, WeighingGridCsv::columns());
    const int widths[] = {100, 55, 85, 55, 85, 95, 130, 120, 100, 200};
    for (int i = 0; i < int(std::size(widths)); ++i)
        DBGrid1->horizontalHeader()->resizeSection(i, widths[i]);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    connect(DBGrid1, &DataGrid::titleClicked, this,
            [this](const QString &, int column) { ErrorGuard::run([this, column] { CliqueTitulo(DBGrid1, column); }); });
    static_cast<QVBoxLayout *>(clientArea()->layout())->addWidget(DBGrid1, 1);
    Grid = nullptr; // printing is off in this window
}

void TF_CarcacaPesagem::buildQueries()
{
    WeighingStatements::configure(*UPD_MainTable);
    // Another station may have closed the lot since it was loaded: a correction or a delete
    // checks the lot the weighing belongs to (not the one the header names by now) under the
    // lot's lock, in the write's own transaction.
    UPD_MainTable->beforeWrite = [this](const QSqlDatabase &database, const DataSet &ds, const DataSet::Record &record) {
        lockOpenLotOf(database, ds, record);
    };
    MainTable->setParam(QStringLiteral("ID_LOTE_ABATE"), 0.0);
    WeighingGridCsv::applyFormats(*MainTable);
    MainTable->beforeInsert = [](DataSet &ds) { WeighingPostRules::beforeInsert(ds); };
    MainTable->beforePost = [this](DataSet &ds) {
        id_carcaca_pesagem = ds.asDouble(QStringLiteral("ID_CARCACA_PESAGEM"));
        m_postRules->beforePost(ds, codigoEmpresa());
        peso_total = m_postRules->pesoTotal().toDouble();
    };
    MainTable->beforeDelete = [this](DataSet &ds) {
        // Nothing of a delete the lot refuses: the lock and the check come before the quartering
        // is reversed, and the write checks again (the reversal commits on its own).
        lockOpenLotOf(db(), ds, ds.currentRecord());
        WeighingDeleteRules(db()).beforeDelete(ds);
    };
    MainTable->afterScroll = [this](DataSet &) { MainTableAfterScroll(); };

    const auto query = [this](const QString &name) {
        auto *q = new Query(this);
        q->setObjectName(name);
        return q;
    };
    Q_Empresa = query(QStringLiteral("Q_Empresa"));
    Q_Total = query(QStringLiteral("Q_Total"));
    Q_Total->setSql(CarcacaPesagemQueries::total());
    Q_Total->setDisplayFormat(QStringLiteral("PESO_TOTAL"), WeighingGridCsv::weightFormat());
    Q_Total->setDisplayFormat(QStringLiteral("MEDIA_PESO"), WeighingGridCsv::weightFormat());
    Q_Total->afterOpen = [this](DataSet &) { Q_TotalAfterOpen(); };
    Q_Parametro = query(QStringLiteral("Q_Parametro"));
    Q_Parametro->setSql(CarcacaPesagemQueries::parametro());
    Q_loteAbate = query(QStringLiteral("Q_loteAbate"));
    Q_loteAbate->setSql(CarcacaPesagemQueries::loteAbate());
    DsloteAbate = new DataSetModel(Q_loteAbate, this);
    DsloteAbate->setObjectName(QStringLiteral("DsloteAbate"));
    Q_ClassificacaoPesagem = query(QStringLiteral("Q_ClassificacaoPesagem"));
    m_postRules = std::make_unique<WeighingPostRules>(*Q_ClassificacaoPesagem);
    Q_ImportacaoCarcaca = query(QStringLiteral("Q_ImportacaoCarcaca"));
    Q_ImportacaoCarcaca->setSql(CarcacaPesagemQueries::importacaoCarcaca());
    Q_ImportacaoCarcaca->setCachedUpdates(true);
    UPD_ImportacaoCarcaca = new UpdateSql(this);
    UPD_ImportacaoCarcaca->setObjectName(QStringLiteral("UPD_ImportacaoCarcaca"));
    UPD_ImportacaoCarcaca->modifySql = CarcacaPesagemQueries::importacaoCarcacaModify();
    Q_ImportacaoCarcaca->setUpdateObject(UPD_ImportacaoCarcaca);
}

void TF_CarcacaPesagem::retranslateUi()
{
    TF_EntryGrid5::retranslateUi();
    setWindowTitle(tr("Carcaça Pesagem"));
    if (!SpeedButton3)
        return; // the base constructor: the window's own controls come later
    B_Exclui->setText(tr("E&xclui"));
    Exclui1->setText(B_Exclui->text());
    B_Localiza->setToolTip(tr("Carrega o lote"));
    SpeedButton3->setText(closeCaption());
    bGerarCarcacas->setText(tr("&Gerar Carcaças"));
    AtualizaBotaoImportar();
    bConfigurarImportacao->setText(tr("&Configurar Importação"));
    bFichaLote->setText(tr("Fic&ha do Lote"));
    bFichaLote->setToolTip(tr("Mostra a ficha do lote: totais, histograma dos pesos e carcaças"));
    bProducaoDia->setText(tr("Produção do Di&a"));
    bProducaoDia->setToolTip(tr("Mostra a produção do dia da empresa: todos os lotes da data do abate"));
    bExportarCsv->setText(tr("Exportar CS&V"));
    bExportarCsv->setToolTip(tr("Grava as pesagens do lote numa planilha (CSV)"));
    m_header->retranslateUi();
    const QStringList titles = WeighingGridCsv::captions();
    for (int i = 0; i < titles.size(); ++i)
        DBGrid1->dataModel()->setColumnTitle(i, titles.at(i));
}

QString TF_CarcacaPesagem::closeCaption() const
{
    if (m_state && m_state->closeAction() == LotViewState::CloseAction::Release)
        return tr("Li&berar");
    return tr("&Encerrar");
}

QString TF_CarcacaPesagem::importCaption() const
{
    if (m_state && m_state->importAction() == LotViewState::ImportAction::Undo)
        return tr("&Desfazer Importação");
    return tr("&Importar Carcaças");
}

// ---------------------------------------------------------------------------------- showing

void TF_CarcacaPesagem::ExibirJanela(bool modal)
{
    // A modal window is spent once shown or refused, and so is one that failed to show.
    bool keep = false;
    const auto release = qScopeGuard([this, &keep] {
        if (keep)
            return;
        if (F_CarcacaPesagem == this)
            F_CarcacaPesagem = nullptr;
        delete this;
    });

    const QDateTime server = DataHoraServidor();
    const QDateTime local = ClockCheck::localNow();
    if (!modal) {
        show();
        keep = true;
        return;
    }
    if (!ClockCheck::agree(server, local)) {
        Dialogs::warning(ClockCheck::warningText());
        return;
    }
    exec();
}

void TF_CarcacaPesagem::FormShow()
{
    const QSqlDatabase database = db();
    const SqlDialect &dialect = SqlDialect::of(database);
    for (Query *q : {MainTable, Q_Empresa, Q_Total, Q_Parametro, Q_loteAbate, Q_ClassificacaoPesagem,
                     Q_ImportacaoCarcaca}) {
        q->close();
        q->setDatabase(database);
    }
    // The statements that call ERP routines are spelled for the engine of the connection.
    MainTable->setSql(CarcacaPesagemQueries::mainTable(dialect));
    MainTable->setParam(QStringLiteral("ID_LOTE_ABATE"), 0.0);
    Q_Empresa->setSql(CarcacaPesagemQueries::empresa(dialect));

    TF_EntryGrid5::FormShow();
    nomeTerminal = ObtemNomeTerminal();

    Q_Empresa->open();
    m_header->fillCompanies(*Q_Empresa);
    selectCompany(EmpresaAtual());

    edtDataAbate->setDate(DataHoraServidor().date());
    edtHorarioInicio->setDateTime(DataHoraServidor());
    edtHorarioTermino->setDateTime(DataHoraServidor());

    readParameters();

    B_Localiza->click();
    Verifica_Parametros();
}

void TF_CarcacaPesagem::selectCompany(const QVariant &codigo)
{
    const int index = codigo.isNull() ? -1 : DBLookupComboBox1->findData(codigo.toDouble());
    DBLookupComboBox1->setCurrentIndex(index);
    if (!Q_Empresa->isActive())
        return;
    // An unknown company leaves the combo box empty and the query on its first row.
    if (index < 0 || !Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), codigo.toDouble()))
        Q_Empresa->first();
}

double TF_CarcacaPesagem::codigoEmpresa() const
{
    if (!Q_Empresa->isActive() || !Q_Empresa->hasCurrent())
        return 0;
    return Q_Empresa->asDouble(QStringLiteral("CODIGO_EMPRESA"));
}

void TF_CarcacaPesagem::done(int result)
{
    // A corrected weight still being edited is written before the window goes. One that cannot
    // be written (refused, or the server is gone) may be discarded: the operator can always leave.
    if (!ErrorGuard::run([this] { MainTable->checkBrowseMode(); })) {
        if (!MainTable->isEditing()
            || !Dialogs::confirm(tr("A correção de peso não pôde ser gravada. Deseja descartá-la e sair?"), this))
            return;
        ErrorGuard::run([this] { MainTable->cancel(); });
    }
    TF_EntryGrid5::done(result);
}

// ------------------------------------------------------------------------------ header

void TF_CarcacaPesagem::readParameters()
{
    Q_Parametro->close();
    Q_Parametro->setParam(QStringLiteral("codigo_empresa"), codigoEmpresa());
    Q_Parametro->open();
    m_postRules->setParameters(WeighingPostRules::parametersFrom(*Q_Parametro));
    m_parametersCompany = codigoEmpresa();
}

void TF_CarcacaPesagem::DBLookupComboBox1CloseUp()
{
    // Another company's lot is judged by that company's parameters (band B, dead-animal counts,
    // discount), and the lot on screen belongs to the company before: the empty lot is shown.
    if (codigoEmpresa() != m_parametersCompany) {
        readParameters();
        loadEmptyLot(); // the company's import configurations come with it
        Verifica_Parametros();
        return;
    }
    Verifica_Parametros();
    reopenImportConfigurations();
}

void TF_CarcacaPesagem::edtDataAbateExit()
{
    // The lot on screen was scheduled for the date before.
    if (dataAbate() != m_loadedDate && (idLoteAbate() != 0 || m_state->lotKey() != 0)) {
        try {
            loadEmptyLot();
        } catch (...) {
            edtDataAbate->setDate(m_loadedDate);
            throw;
        }
    }
    m_loadedDate = dataAbate();
    Verifica_Parametros();
}

void TF_CarcacaPesagem::Verifica_Parametros()
{
    const bool bandaB = CompanyParameters::from(*Q_Parametro).bandaB();
    DBGrid1->setColumnVisibleByField(QStringLiteral("DESCRICAO_DESTINO_B"), bandaB);
}

void TF_CarcacaPesagem::SpeedButton1Click()
{
    NumEdit1->setFocus(Qt::OtherFocusReason);
    if (!F_PesquisaGlobal5)
        throw Error(tr("A pesquisa não está disponível."));
    const QString sql = CarcacaPesagemQueries::lotSearch(SqlDialect::of(db()), dataAbate(), codigoEmpresa());
    const QVariant chosen = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch);
    if (chosen.isNull())
        return;
    NumEdit1->setValue(chosen.toDouble());
    NumEdit1Exit();
}

void TF_CarcacaPesagem::NumEdit1Exit()
{
    const double lote = NumEdit1->value();
    if (lote != 0) {
        if (!LotEntry(db()).verify(lote, dataAbate(), codigoEmpresa())) {
            loadEmptyLot();
            Verifica_Parametros();
            m_header->refocusLot();
            throw Abort();
        }
        B_Localiza->click();
    } else if (m_state->lotKey() != 0) {
        loadEmptyLot(); // the lot edit was emptied: its lot goes from the screen
    }
    Verifica_Parametros();
}

void TF_CarcacaPesagem::loadEmptyLot()
{
    NumEdit1->clear();
    loadLot();
}

bool TF_CarcacaPesagem::headerLotShown()
{
    if (idLoteAbate() == m_state->lotKey())
        return true;
    NumEdit1Exit();
    return false;
}

bool TF_CarcacaPesagem::lotChosen()
{
    if (!headerLotShown())
        return false;
    if (idLoteAbate() == 0)
        Dialogs::warning(tr("Atenção! Lote não selecionado!"), this);
    return idLoteAbate() != 0;
}

// --------------------------------------------------------------------------- loading a lot

void TF_CarcacaPesagem::B_LocalizaClick()
{
    // Leaving the focused control runs its exit handling, which may itself reload the lot.
    if (m_inLocaliza)
        return;
    m_inLocaliza = true;
    const QPointer<QWidget> going = focusWidget();
    {
        const auto reset = qScopeGuard([this] { m_inLocaliza = false; });
        TF_EntryGrid5::B_LocalizaClick();
    }
    loadLot();
    focusAfterLoad(going);
}

void TF_CarcacaPesagem::focusAfterLoad(QWidget *going)
{
    // The load took the focus away; the operator goes on where the next key is wanted.
    if (MainTable->isActive() && !MainTable->isEmpty()) {
        DBGrid1->setFocus(Qt::OtherFocusReason);
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, DBGrid1->dataModel()->columnOfField(QStringLiteral("PESO1"))));
    } else if (going && going != NumEdit1 && !m_enterInLot && going->isVisible() && going->isEnabled()) {
        going->setFocus(Qt::OtherFocusReason);
    } else {
        NumEdit1->setFocus(Qt::OtherFocusReason);
    }
}

void TF_CarcacaPesagem::EnterMovesOn()
{
    // Enter in "Lote" loads the lot; an empty one keeps the operator there to type another.
    m_enterInLot = focusWidget() == NumEdit1;
    const auto reset = qScopeGuard([this] { m_enterInLot = false; });
    TF_EntryGrid5::EnterMovesOn();
}

void TF_CarcacaPesagem::loadLot()
{
    // A corrected weight being edited is written first; a refused post keeps it on screen, and
    // with it its lot, in the lot edit too: no button may take the edit for the lot shown.
    try {
        MainTable->checkBrowseMode();
    } catch (...) {
        if (m_state->lotKey() != 0)
            NumEdit1->setValue(m_state->lotKey());
        else
            NumEdit1->clear();
        // The refusal may have read the row again, and the totals with it, for the lot typed.
        ErrorGuard::run([this] { reopenTotals(); });
        throw;
    }
    const double lote = idLoteAbate();
    {
        // One totals reading for the whole load, not one per scroll.
        m_loading = true;
        const auto done = qScopeGuard([this] { m_loading = false; });
        reopenWeighings();
    }
    reopenTotals();
    Q_loteAbate->close();
    Q_loteAbate->setParam(QStringLiteral("id_lote_abate"), lote);
    Q_loteAbate->open();
    reopenImportConfigurations();
    m_loadedDate = dataAbate();
    applyLotState();
}

void TF_CarcacaPesagem::applyLotState()
{
    m_state = std::make_unique<LotViewState>(LotViewState::inputFrom(idLoteAbate(), *MainTable, *Q_loteAbate));
    SpeedButton3->setText(closeCaption());
    SpeedButton3->setEnabled(m_state->closeEnabled());
    DBGrid1->setReadOnly(m_state->gridReadOnly());
    WeighingGridCsv::setFieldsReadOnly(*MainTable, m_state->weightsReadOnly());
    AtualizaBotaoImportar();
    bGerarCarcacas->setEnabled(m_state->generateEnabled());
    bImportarCarcaca->setEnabled(m_state->importEnabled());
    m_header->showSituation(*m_state);
}

void TF_CarcacaPesagem::AtualizaBotaoImportar()
{
    bImportarCarcaca->setText(importCaption());
}

void TF_CarcacaPesagem::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    // The formats belong to the fields of every opening.
    WeighingGridCsv::applyFormats(*MainTable);
}

void TF_CarcacaPesagem::MainTableAfterPost()
{
    TF_EntryGrid5::MainTableAfterPost();
    WeighingPostRules::afterPost(*MainTable);
    // The last row's correction moves to no other row: the totals follow the write itself.
    reopenTotals();
}

void TF_CarcacaPesagem::MainTableAfterScroll()
{
    if (!m_loading)
        reopenTotals();
}

void TF_CarcacaPesagem::reopenWeighings()
{
    MainTable->close();
    MainTable->setParam(QStringLiteral("ID_LOTE_ABATE"), idLoteAbate());
    MainTable->open();
}

void TF_CarcacaPesagem::reopenImportConfigurations()
{
    Q_ImportacaoCarcaca->close();
    Q_ImportacaoCarcaca->setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
    Q_ImportacaoCarcaca->open();
}

void TF_CarcacaPesagem::reopenTotals()
{
    Q_Total->close();
    Q_Total->setParam(QStringLiteral("ID_LOTE_ABATE"), idLoteAbate());
    Q_Total->open();
}

void TF_CarcacaPesagem::Q_TotalAfterOpen()
{
    m_header->showTotals(*Q_Total);
}

void TF_CarcacaPesagem::lockOpenLotOf(const QSqlDatabase &database, const DataSet &ds, const DataSet::Record &record)
{
    const int column = ds.fieldIndex(QStringLiteral("ID_LOTE_ABATE"));
    const double lot = column >= 0 ? NumberText::toDouble(record.old.value(column)) : idLoteAbate();
    if (!LotLock::lock(database, lot).encerrado)
        return;
    // What the grid holds can no longer be written. The operator is told once the write's
    // transaction is rolled back and the lot's lock let go, and sees the weighing's lot as it
    // now is, whatever the header was being changed to.
    QMetaObject::invokeMethod(this, [this, lot] {
        ErrorGuard::run([this, lot] {
            MainTable->cancel();
            NumEdit1->setValue(lot);
            B_Localiza->click();
            WeighingDeleteRules::refuseClosedLot();
        });
    }, Qt::QueuedConnection);
    throw Abort();
}

// ------------------------------------------------------------------------ record buttons

void TF_CarcacaPesagem::recordButton(RecordAction action)
{
    if (!headerLotShown())
        return;
    WeighingDeleteRules(db()).checkLotOpen(idLoteAbate());

    auto editor = std::make_unique<TF_CarcacaPesagemDetalhe>(this);
    // Whatever happens from here on, the editor goes and the lot is reloaded.
    const auto reload = qScopeGuard([this, &editor] {
        editor.reset();
        B_Localiza->click();
    });
    switch (action) {
    case RecordAction::Novo:
        editor->NovoRegistro(MainTable);
        break;
    case RecordAction::Altera:
        editor->AlteraRegistro(MainTable);
        break;
    case RecordAction::Exclui: {
        const double importadas = Q_loteAbate->isActive() && Q_loteAbate->hasCurrent()
                                      ? Q_loteAbate->asDouble(QStringLiteral("PESAGENS_IMPORTADAS"))
                                      : 0;
        WeighingDeleteRules::checkNotImported(importadas);
        editor->ExcluiRegistro(MainTable, true, mrNone);
        break;
    }
    }
}

// ----------------------------------------------------------------- closing and releasing

void TF_CarcacaPesagem::SpeedButton3Click()
{
    if (!headerLotShown())
        return;
    MainTable->checkBrowseMode();
    LotClosing::Hooks hooks;
    hooks.auditText = [this](const QString &text) { Log_Velor = text; };
    hooks.reopenWeighings = [this] { reopenWeighings(); };
    hooks.deadAnimalCounts = [this](const std::function<void()> &closeLot) {
        return TF_LoteAbateQuantidadeMortos::ask(this, *MainTable, codigoEmpresa(), closeLot);
    };
    hooks.reloadLot = [this] { B_Localiza->click(); };
    hooks.reopenTotals = [this] { reopenTotals(); };

    LotClosing::Context context;
    context.idLoteEdit = idLoteAbate();
    context.codigoEmpresa = codigoEmpresa();
    context.informarAnimaisMortos = CompanyParameters::from(*Q_Parametro).informarAnimaisMortos;
    const auto action = m_state->closeAction() == LotViewState::CloseAction::Close ? LotClosing::Action::Close
                                                                                   : LotClosing::Action::Release;
    LotClosing(db(), *MainTable, hooks).run(action, SpeedButton3->text(), context);
}

// ------------------------------------------------------------ generation, import, settings

void TF_CarcacaPesagem::bGerarCarcacasClick()
{
    if (!lotChosen())
        return;
    // A correction that cannot be written refuses the dialog before it writes anything: the
    // window could not show the lot afterwards.
    MainTable->checkBrowseMode();
    LotDialogs::run(LotDialogs::Kind::Gerar, bGerarCarcacas->text(), *this);
}

void TF_CarcacaPesagem::bImportarCarcacaClick()
{
    if (!lotChosen())
        return;
    MainTable->checkBrowseMode();
    if (m_state->importAction() == LotViewState::ImportAction::Import) {
        LotDialogs::run(LotDialogs::Kind::Importar, bImportarCarcaca->text(), *this);
        return;
    }
    const bool current = Q_loteAbate->isActive() && Q_loteAbate->hasCurrent();
    const double lote = current ? Q_loteAbate->asDouble(QStringLiteral("ID_LOTE_ABATE")) : 0;
    const QVariant encerramento = current ? Q_loteAbate->value(QStringLiteral("DATA_ENCERRAMENTO")) : QVariant();
    bool undone = false;
    try {
        undone = ImportUndo(db()).run(lote, encerramento);
    } catch (const LotChangedElsewhere &) {
        B_Localiza->click();
        throw;
    }
    if (undone)
        B_Localiza->click();
}

void TF_CarcacaPesagem::bConfigurarImportacaoClick()
{
    LotDialogs::run(LotDialogs::Kind::Configurar, bConfigurarImportacao->text(), *this);
}

// ---------------------------------------------------------------- checks for the dialogs

QString TF_CarcacaPesagem::validaEndereco(bool pValida, double pEndereco) const
{
    return AddressSearch(db()).validaEndereco(pValida, pEndereco, idLoteAbate(), dataAbate(), codigoEmpresa());
}

bool TF_CarcacaPesagem::F_ValidarEndereco(double P_id_endereco_almoxarifado, double P_Id_Especie_Gado) const
{
    return AddressValidator(db()).F_ValidarEndereco(P_id_endereco_almoxarifado, P_Id_Especie_Gado);
}

bool TF_CarcacaPesagem::VerificarLoteEsgotado(double p_IdLoteAbate, double p_Quantidade) const
{
    const int informar = CompanyParameters::from(*Q_Parametro).informarAnimaisMortos;
    return LotExhaustionCheck(db(), informar).VerificarLoteEsgotado(p_IdLoteAbate, p_Quantidade);
}
