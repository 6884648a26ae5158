#include "carcass/window/TF_CarcacaPesagem.h"

#include "carcass/closing/DeadAnimalCounts.h"
#include "carcass/closing/LotClosing.h"
#include "carcass/closing/TF_LoteAbateQuantidadeMortos.h"
#include "carcass/common/CarcacaPesagemQueries.h"
#include "carcass/common/LotLock.h"
#include "carcass/detail/TF_CarcacaPesagemDetalhe.h"
#include "carcass/sheet/CsvExport.h"
#include "carcass/sheet/LotSheet.h"
#include "carcass/sheet/LotSheetReport.h"
#include "carcass/sheet/WeighingGridCsv.h"
#include "carcass/window/AddressSearch.h"
#include "carcass/window/AddressValidator.h"
#include "carcass/window/CompanyParameters.h"
#include "carcass/window/ImportUndo.h"
#include "carcass/window/LotEntry.h"
#include "carcass/window/LotExhaustionCheck.h"
#include "carcass/window/WeighingDeleteRules.h"
#include "carcass/window/WeighingPostRules.h"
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
#include "platform/SavedFile.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/UpdateSql.h"
#include "search/TF_PesquisaGlobal5.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSaveFile>
#include <QMap>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <iterator>

QPointer<TF_CarcacaPesagem> F_CarcacaPesagem;

namespace {

const QString weightFormat = QStringLiteral("##,###,##0.00");
const QString carcassFormat = QStringLiteral("000");

QMap<TF_CarcacaPesagem::DialogKind, TF_CarcacaPesagem::DialogRunner> &dialogRunners()
{
    static QMap<TF_CarcacaPesagem::DialogKind, TF_CarcacaPesagem::DialogRunner> runners;
    return runners;
}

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

QLabel *totalLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont f = FormLook::buttonFont();
    f.setPixelSize(13);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, FormLook::navy());
    label->setPalette(p);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(110);
    return label;
}

QLabel *captionLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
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
    for (QObject *control : std::initializer_list<QObject *>{edtDataAbate, NumEdit1, DBLookupComboBox1})
        control->disconnect(this);
}

void TF_CarcacaPesagem::buildToolbar()
{
    // No new or edit buttons here: weighings come from generation and import.
    B_Novo->hide();
    B_Novo->setEnabled(false);
    B_Altera->hide();
    B_Altera->setEnabled(false);
    Altera1->setEnabled(false);
    B_Filtro->hide();
    B_Print->hide();
    Filtro1->setVisible(false);
    Imprime1->setVisible(false);
    N1->setVisible(false);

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
}

void TF_CarcacaPesagem::bFichaLoteClick()
{
    if (!headerLotShown())
        return;
    if (idLoteAbate() == 0) {
        Dialogs::warning(tr("Atenção! Lote não selecionado!"), this);
        return;
    }
    // A correction still being edited belongs on the sheet, or is refused before it is printed.
    MainTable->checkBrowseMode();
    LotSheet sheet;
    sheet.read(db(), qint64(idLoteAbate()));
    LotSheetReport report(sheet);
    report.preview(this, tr("Ficha do Lote"), tr("Salvar em PDF"));
}

void TF_CarcacaPesagem::bExportarCsvClick()
{
    const QString path = SavedFile::ask(tr("Exportar Pesagens"), tr("Planilha CSV (*.csv)"), QStringLiteral("csv"), this);
    if (path.isEmpty())
        return;
    // What the grid shows: "Destino B" only where the company uses band B.
    const QByteArray csv = CsvExport::fromModel(*DBGrid1->dataModel(), locale(), DBGrid1->shownColumns());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) < 0 || !file.commit()) {
        Dialogs::warning(tr("Não foi possível gravar o arquivo %1: %2").arg(path, file.errorString()), this);
        return;
    }
    SavedFile::tell(path, this);
}

void TF_CarcacaPesagem::buildHeader()
{
    auto *client = clientArea();
    auto *column = new QVBoxLayout(client);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    auto *header = new QWidget(client);
    header->setObjectName(QStringLiteral("pnlCabecalho"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(4);

    DBLookupComboBox1 = new QComboBox(header);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(380);
    DBLookupComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(DBLookupComboBox1, &QComboBox::activated, this, [this](int index) {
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

    edtDataAbate = new QDateEdit(header);
    edtDataAbate->setObjectName(QStringLiteral("edtDataAbate"));
    edtDataAbate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtDataAbate->setCalendarPopup(true);
    edtDataAbate->setMinimumWidth(100);
    connect(edtDataAbate, &QDateEdit::editingFinished, this, guarded([this] { edtDataAbateExit(); }));

    NumEdit1 = new TNumEdit(header);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(false);
    NumEdit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NumEdit1->setFixedWidth(80);
    NumEdit1->installEventFilter(this);
    connect(NumEdit1, &TNumEdit::exited, this, guarded([this] { NumEdit1Exit(); }));

    SpeedButton1 = new FlatSpeedButton(FlatSpeedButton::Glyph::Search, header);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFixedSize(24, 22);
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { SpeedButton1Click(); }));

    edtHorarioInicio = new QDateTimeEdit(header);
    edtHorarioInicio->setObjectName(QStringLiteral("edtHorarioInicio"));
    edtHorarioInicio->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    edtHorarioTermino = new QDateTimeEdit(header);
    edtHorarioTermino->setObjectName(QStringLiteral("edtHorarioTermino"));
    edtHorarioTermino->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));

    lblSituacaoLote = new QLabel(header);
    lblSituacaoLote->setObjectName(QStringLiteral("lblSituacaoLote"));
    {
        QFont f = FormLook::buttonFont();
        lblSituacaoLote->setFont(f);
        QPalette p = lblSituacaoLote->palette();
        p.setColor(QPalette::WindowText, QColor(0xb0, 0x10, 0x10));
        lblSituacaoLote->setPalette(p);
    }

    auto *lotRow = new QHBoxLayout;
    lotRow->setSpacing(2);
    lotRow->addWidget(NumEdit1);
    lotRow->addWidget(SpeedButton1);
    lotRow->addSpacing(10);
    lotRow->addWidget(lblSituacaoLote);
    lotRow->addStretch(1);

    fields->addWidget(captionLabel(header, QStringLiteral("lblEmpresa")), 0, 0);
    fields->addWidget(DBLookupComboBox1, 0, 1, 1, 3);
    fields->addWidget(captionLabel(header, QStringLiteral("lblDataAbate")), 1, 0);
    fields->addWidget(edtDataAbate, 1, 1);
    fields->addWidget(captionLabel(header, QStringLiteral("lblLote")), 1, 2);
    fields->addLayout(lotRow, 1, 3);
    fields->addWidget(captionLabel(header, QStringLiteral("lblHorarioInicio")), 2, 0);
    fields->addWidget(edtHorarioInicio, 2, 1);
    fields->addWidget(captionLabel(header, QStringLiteral("lblHorarioTermino")), 2, 2);
    fields->addWidget(edtHorarioTermino, 2, 3);
    // The edits keep their natural widths; the room left goes between them and the totals.
    fields->setColumnStretch(4, 1);

    auto *totals = new QGridLayout;
    totals->setHorizontalSpacing(10);
    totals->setVerticalSpacing(2);
    lblTotalCabecas = totalLabel(header, QStringLiteral("lblTotalCabecas"));
    lblPesoTotal = totalLabel(header, QStringLiteral("lblPesoTotal"));
    lblMediaPeso = totalLabel(header, QStringLiteral("lblMediaPeso"));
    const QStringList captions{QStringLiteral("lblTituloTotalCabecas"), QStringLiteral("lblTituloPesoTotal"),
                               QStringLiteral("lblTituloMediaPeso")};
    const QList<QLabel *> values{lblTotalCabecas, lblPesoTotal, lblMediaPeso};
    for (int i = 0; i < values.size(); ++i) {
        QLabel *title = totalLabel(header, captions.at(i));
        title->setMinimumWidth(0);
        totals->addWidget(title, i, 0);
        totals->addWidget(values.at(i), i, 1);
    }

    row->addLayout(fields, 1);
    row->addSpacing(20);
    row->addLayout(totals);
    column->addWidget(header);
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
    // checks it under the lot's lock, in the write's own transaction.
    UPD_MainTable->beforeWrite = [this](const QSqlDatabase &database, const DataSet &, const DataSet::Record &) {
        if (!LotLock::lock(database, idLoteAbate()).encerrado)
            return;
        // What the grid holds can no longer be written. The operator is told once the write's
        // transaction is rolled back and the lot's lock let go, and the lot is shown as it now is.
        QMetaObject::invokeMethod(this, [this] {
            ErrorGuard::run([this] {
                MainTable->cancel();
                B_Localiza->click();
                WeighingDeleteRules::refuseClosedLot();
            });
        }, Qt::QueuedConnection);
        throw Abort();
    };
    MainTable->setParam(QStringLiteral("ID_LOTE_ABATE"), 0.0);
    MainTable->setDisplayFormat(QStringLiteral("PESO1"), weightFormat);
    MainTable->setDisplayFormat(QStringLiteral("PESO2"), weightFormat);
    MainTable->setDisplayFormat(QStringLiteral("TOTAL"), weightFormat);
    MainTable->setDisplayFormat(QStringLiteral("CARCACA1"), carcassFormat);
    MainTable->setDisplayFormat(QStringLiteral("CARCACA2"), carcassFormat);
    MainTable->beforeInsert = [](DataSet &ds) { WeighingPostRules::beforeInsert(ds); };
    MainTable->beforePost = [this](DataSet &ds) {
        id_carcaca_pesagem = ds.asDouble(QStringLiteral("ID_CARCACA_PESAGEM"));
        m_postRules->beforePost(ds, codigoEmpresa());
        peso_total = m_postRules->pesoTotal().toDouble();
    };
    MainTable->beforeDelete = [](DataSet &ds) { WeighingDeleteRules(db()).beforeDelete(ds); };
    MainTable->afterScroll = [this](DataSet &) { MainTableAfterScroll(); };

    const auto query = [this](const QString &name) {
        auto *q = new Query(this);
        q->setObjectName(name);
        return q;
    };
    Q_Empresa = query(QStringLiteral("Q_Empresa"));
    Q_Total = query(QStringLiteral("Q_Total"));
    Q_Total->setSql(CarcacaPesagemQueries::total());
    Q_Total->setDisplayFormat(QStringLiteral("PESO_TOTAL"), weightFormat);
    Q_Total->setDisplayFormat(QStringLiteral("MEDIA_PESO"), weightFormat);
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
    showLotSituation();
    bGerarCarcacas->setText(tr("&Gerar Carcaças"));
    AtualizaBotaoImportar();
    bConfigurarImportacao->setText(tr("&Configurar Importação"));
    bFichaLote->setText(tr("Fic&ha do Lote"));
    bFichaLote->setToolTip(tr("Mostra a ficha do lote: totais, histograma dos pesos e carcaças"));
    bExportarCsv->setText(tr("Exportar CS&V"));
    bExportarCsv->setToolTip(tr("Grava as pesagens do lote numa planilha (CSV)"));
    SpeedButton1->setToolTip(tr("Pesquisa o lote (F3)"));

    const QList<QPair<const char *, QString>> captions{
        {"lblEmpresa", tr("Empresa")},
        {"lblDataAbate", tr("Data do Abate")},
        {"lblLote", tr("Lote")},
        {"lblHorarioInicio", tr("Horário de Início")},
        {"lblHorarioTermino", tr("Horário de Término")},
        {"lblTituloTotalCabecas", tr("Total de Cabeças")},
        {"lblTituloPesoTotal", tr("Peso Total")},
        {"lblTituloMediaPeso", tr("Média (Peso)")},
    };
    for (const auto &[name, text] : captions) {
        if (auto *label = findChild<QLabel *>(QLatin1String(name)))
            label->setText(text);
    }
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

void TF_CarcacaPesagem::setDialogRunner(DialogKind kind, DialogRunner runner)
{
    dialogRunners().insert(kind, std::move(runner));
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
    fillCompanyCombo();
    selectCompany(EmpresaAtual());

    edtDataAbate->setDate(DataHoraServidor().date());
    edtHorarioInicio->setDateTime(DataHoraServidor());
    edtHorarioTermino->setDateTime(DataHoraServidor());

    readParameters();

    B_Localiza->click();
    Verifica_Parametros();
}

void TF_CarcacaPesagem::fillCompanyCombo()
{
    DBLookupComboBox1->clear();
    const int code = Q_Empresa->fieldIndex(QStringLiteral("CODIGO_EMPRESA"));
    const int text = Q_Empresa->fieldIndex(QStringLiteral("RAZAO_SOCIAL"));
    for (int row = 0; row < Q_Empresa->recordCount(); ++row)
        DBLookupComboBox1->addItem(Q_Empresa->valueAt(row, text).toString(), Q_Empresa->valueAt(row, code).toDouble());
    DBLookupComboBox1->setCurrentIndex(-1);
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

double TF_CarcacaPesagem::idLoteAbate() const
{
    return NumEdit1->value();
}

QDate TF_CarcacaPesagem::dataAbate() const
{
    return edtDataAbate->date();
}

QDateTime TF_CarcacaPesagem::horarioInicio() const
{
    return edtHorarioInicio->dateTime();
}

QDateTime TF_CarcacaPesagem::horarioTermino() const
{
    return edtHorarioTermino->dateTime();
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
    Q_ImportacaoCarcaca->close();
    Q_ImportacaoCarcaca->setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
    Q_ImportacaoCarcaca->open();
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
        if (!LotEntry(db()).verify(lote, dataAbate())) {
            loadEmptyLot();
            Verifica_Parametros();
            // The focus is on its way to the next control: bring it back once it has arrived,
            // so the user types the lot again where it was refused.
            QMetaObject::invokeMethod(NumEdit1, [edit = QPointer<TNumEdit>(NumEdit1)] {
                if (edit)
                    edit->setFocus(Qt::OtherFocusReason);
            }, Qt::QueuedConnection);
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

bool TF_CarcacaPesagem::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (watched == NumEdit1 && key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier) {
            SpeedButton1->click();
            return true;
        }
    }
    return TF_EntryGrid5::eventFilter(watched, event);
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
    // A corrected weight being edited is written first; a refused post keeps it on screen.
    MainTable->checkBrowseMode();
    const double lote = idLoteAbate();
    {
        // One totals reading for the whole load, not one per scroll.
        m_loading = true;
        const auto done = qScopeGuard([this] { m_loading = false; });
        MainTable->close();
        MainTable->setParam(QStringLiteral("ID_LOTE_ABATE"), lote);
        MainTable->open();
    }
    reopenTotals();
    Q_loteAbate->close();
    Q_loteAbate->setParam(QStringLiteral("id_lote_abate"), lote);
    Q_loteAbate->open();
    Q_ImportacaoCarcaca->close();
    Q_ImportacaoCarcaca->setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
    Q_ImportacaoCarcaca->open();
    m_loadedDate = dataAbate();
    applyLotState();
}

void TF_CarcacaPesagem::applyLotState()
{
    m_state = std::make_unique<LotViewState>(LotViewState::inputFrom(idLoteAbate(), *MainTable, *Q_loteAbate));
    SpeedButton3->setText(closeCaption());
    SpeedButton3->setEnabled(m_state->closeEnabled());
    DBGrid1->setReadOnly(m_state->gridReadOnly());
    // The grid's columns say which fields are never edited (all but the two weights).
    for (const DataSetModel::Column &column : WeighingGridCsv::columns()) {
        if (column.readOnly && MainTable->hasField(column.field))
            MainTable->setFieldReadOnly(column.field, true);
    }
    for (const QString &field : {QStringLiteral("PESO1"), QStringLiteral("PESO2")}) {
        if (MainTable->hasField(field))
            MainTable->setFieldReadOnly(field, m_state->weightsReadOnly());
    }
    AtualizaBotaoImportar();
    bGerarCarcacas->setEnabled(m_state->generateEnabled());
    bImportarCarcaca->setEnabled(m_state->importEnabled());
    showLotSituation();
}

void TF_CarcacaPesagem::showLotSituation()
{
    if (!m_state->lotClosed()) {
        lblSituacaoLote->clear();
        return;
    }
    const QString when = m_state->closedAt().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    lblSituacaoLote->setText(m_state->closedBy().isEmpty()
                                 ? tr("Lote encerrado em %1").arg(when)
                                 : tr("Lote encerrado em %1 por %2").arg(when, m_state->closedBy()));
}

void TF_CarcacaPesagem::AtualizaBotaoImportar()
{
    bImportarCarcaca->setText(importCaption());
}

void TF_CarcacaPesagem::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    // The formats belong to the fields of every opening.
    for (const QString &field : {QStringLiteral("PESO1"), QStringLiteral("PESO2"), QStringLiteral("TOTAL")}) {
        const int i = MainTable->fieldIndex(field);
        if (i >= 0 && MainTable->field(i).displayFormat != weightFormat)
            MainTable->setDisplayFormat(field, weightFormat);
    }
    for (const QString &field : {QStringLiteral("CARCACA1"), QStringLiteral("CARCACA2")}) {
        const int i = MainTable->fieldIndex(field);
        if (i >= 0 && MainTable->field(i).displayFormat != carcassFormat)
            MainTable->setDisplayFormat(field, carcassFormat);
    }
}

void TF_CarcacaPesagem::MainTableAfterPost()
{
    TF_EntryGrid5::MainTableAfterPost();
    WeighingPostRules::afterPost(*MainTable);
}

void TF_CarcacaPesagem::MainTableAfterScroll()
{
    if (!m_loading)
        reopenTotals();
}

void TF_CarcacaPesagem::reopenTotals()
{
    Q_Total->close();
    Q_Total->setParam(QStringLiteral("ID_LOTE_ABATE"), idLoteAbate());
    Q_Total->open();
}

void TF_CarcacaPesagem::Q_TotalAfterOpen()
{
    const bool any = Q_Total->isActive() && Q_Total->hasCurrent();
    const auto text = [this, any](const QString &field) {
        const int i = Q_Total->fieldIndex(field);
        return any && i >= 0 ? Q_Total->displayText(Q_Total->currentRow(), i) : QString();
    };
    lblTotalCabecas->setText(text(QStringLiteral("TOTAL_CABECAS")));
    lblPesoTotal->setText(text(QStringLiteral("PESO_TOTAL")));
    lblMediaPeso->setText(text(QStringLiteral("MEDIA_PESO")));
}

// ------------------------------------------------------------------------ record buttons

void TF_CarcacaPesagem::B_NovoClick()
{
    recordButton(RecordAction::Novo);
}

void TF_CarcacaPesagem::B_AlteraClick()
{
    recordButton(RecordAction::Altera);
}

void TF_CarcacaPesagem::B_ExcluiClick()
{
    recordButton(RecordAction::Exclui);
}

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
    hooks.reopenWeighings = [this] {
        MainTable->close();
        MainTable->setParam(QStringLiteral("ID_LOTE_ABATE"), idLoteAbate());
        MainTable->open();
    };
    hooks.deadAnimalCounts = [this] { return runDeadAnimalCounts(); };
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

bool TF_CarcacaPesagem::runDeadAnimalCounts()
{
    auto dialog = std::make_unique<TF_LoteAbateQuantidadeMortos>(this);
    F_LoteAbateQuantidadeMortos = dialog.get();
    Query &counts = *dialog->MainTable;
    counts.close();
    counts.setParam(QStringLiteral("ID_LOTE_ABATE"), MainTable->asDouble(QStringLiteral("ID_LOTE_ABATE")));
    counts.open();
    counts.edit();
    DeadAnimalCounts::fill(counts, *MainTable, codigoEmpresa());
    dialog->AlteraRegistro(&counts);
    return dialog->vConfirmado;
}

// ------------------------------------------------------------ generation, import, settings

void TF_CarcacaPesagem::runDialog(DialogKind kind, const QString &caption)
{
    const DialogRunner runner = dialogRunners().value(kind);
    if (!runner) {
        QString name = caption;
        name.remove(QLatin1Char('&'));
        Dialogs::information(tr("A função \"%1\" ainda não está disponível.").arg(name), this);
        return;
    }
    runner(*this);
}

void TF_CarcacaPesagem::bGerarCarcacasClick()
{
    if (!headerLotShown())
        return;
    if (idLoteAbate() == 0) {
        Dialogs::warning(tr("Atenção! Lote não selecionado!"), this);
        return;
    }
    runDialog(DialogKind::Gerar, bGerarCarcacas->text());
}

void TF_CarcacaPesagem::bImportarCarcacaClick()
{
    if (!headerLotShown())
        return;
    if (idLoteAbate() == 0) {
        Dialogs::warning(tr("Atenção! Lote não selecionado!"), this);
        return;
    }
    if (m_state->importAction() == LotViewState::ImportAction::Import) {
        runDialog(DialogKind::Importar, bImportarCarcaca->text());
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
    runDialog(DialogKind::Configurar, bConfigurarImportacao->text());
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
