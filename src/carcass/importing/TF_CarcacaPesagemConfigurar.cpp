/*
 * Dialog that edits a company's carcass import configuration. At the top are the file format and
 * the head-count flag, then three tabs: default codes, the field layout grid, and age and species
 * reclassification. The configuration record is the window's Q_ImportacaoCarcaca query, which run
 * hands to AlteraRegistro. The field layout is a separate query with cached updates, applied row
 * by row after each post. Every code edit is registered as a CodeRow. F3 or its search button
 * opens the global search, writes the chosen code and runs the same exit check the edit runs on
 * losing focus. settle turns a check's outcome into a message, a focus move and possibly an Abort.
 */
#include "carcass/importing/TF_CarcacaPesagemConfigurar.h"

#include "carcass/common/CodeSearches.h"
#include "carcass/common/DescriptionText.h"
#include "carcass/importing/ImportConfigSearches.h"
#include "carcass/importing/WeighingFileReader.h"
#include "carcass/window/TF_CarcacaPesagem.h"

#include "forms/FieldLink.h"
#include "forms/FlatSpeedButton.h"
#include "forms/FocusRefusal.h"
#include "session/DataModuleLibrary.h"
#include "session/DatabaseHelpers.h"
#include "platform/BandedHeaderView.h"
#include "platform/CellEditors.h"
#include "platform/DataGrid.h"
#include "platform/Dialogs.h"
#include "platform/ErrorGuard.h"
#include "platform/Errors.h"
#include "platform/FlagDelegate.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "search/TF_PesquisaGlobal5.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString formatoField = QStringLiteral("FORMATO_ARQUIVO");
const QString validarField = QStringLiteral("VALIDAR_QUANTIDADE_CABECAS");
// The two FORMATO_ARQUIVO codes, fixed-width and CSV. Member radio buttons share these names, so
// member code reaches the constants with ::.
const QString formatoFixo = QStringLiteral("B");
const QString formatoCsv = QStringLiteral("C");

// Used before handing focus back to an edit after a check: a hidden, disabled or non-focusable
// edit is left alone.
bool canTakeFocus(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// The layout rows of one configuration, bound by :id_importacao_carcaca, which FormShow sets on
// each show.
QStringList camposSql()
{
    return {
        QStringLiteral("SELECT C.*"),
        QStringLiteral("  FROM VELOR_PEC.IMPORTACAO_CARCACA_CAMPOS C"),
        QStringLiteral(" WHERE C.id_importacao_carcaca = :id_importacao_carcaca"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral(" ORDER BY C.posicao_csv, C.posicao_inicial, C.id_importacao_carcaca_campos"),
        QStringLiteral("/* Clausula ORDER BY */"),
    };
}

// Only a modify statement is given. It is keyed by the row's old key, so a row found even after
// its key column was changed.
QStringList camposModifySql()
{
    return {
        QStringLiteral("update VELOR_PEC.IMPORTACAO_CARCACA_CAMPOS"),
        QStringLiteral("set"),
        QStringLiteral("  ID_IMPORTACAO_CARCACA_CAMPOS = :ID_IMPORTACAO_CARCACA_CAMPOS,"),
        QStringLiteral("  ID_IMPORTACAO_CARCACA = :ID_IMPORTACAO_CARCACA,"),
        QStringLiteral("  IMPORTAR = :IMPORTAR,"),
        QStringLiteral("  NOME_CAMPO = :NOME_CAMPO,"),
        QStringLiteral("  POSICAO_CSV = :POSICAO_CSV,"),
        QStringLiteral("  POSICAO_INICIAL = :POSICAO_INICIAL,"),
        QStringLiteral("  POSICAO_FINAL = :POSICAO_FINAL"),
        QStringLiteral("where"),
        QStringLiteral("  id_importacao_carcaca_campos = :old_id_importacao_carcaca_campos"),
    };
}

} // namespace

TF_CarcacaPesagemConfigurar::TF_CarcacaPesagemConfigurar(QWidget *parent) : TF_DetailGrid5(parent)
{
    // The object name is kept distinct from the class name, as the other names below are.
    setObjectName(QStringLiteral("F_CarcacaPesagemConfigurar"));
    // Configurations are created by the database side only.
    B_Novo->hide();
    Novo1->setEnabled(false);

    // Must run first: buildLayoutGrid binds the grid to Q_ImportacaoCarcacaCampos, which does not
    // exist before this call.
    buildQueries();
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setSpacing(6);
    // Creates the caption, the radio group and the check box that the next lines place.
    buildFormat(clientArea());
    auto *formatRow = new QHBoxLayout;
    formatRow->addWidget(m_formatCaption);
    formatRow->addWidget(cxDBRadioGroup1, 1);
    layout->addLayout(formatRow);
    layout->addWidget(DBCheckBox1);

    PageControl1 = new QTabWidget(clientArea());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Each tab builder also creates the edits, buttons and code rows it holds, so all members are
    // set before retranslateUi.
    TabSheet1 = buildDefaults();
    TabSheet2 = buildLayoutGrid();
    tbReclassificacao = buildReclassification();
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());
    PageControl1->addTab(tbReclassificacao, QString());
    layout->addWidget(PageControl1, 1);

    // DBEditGenero is set by buildDefaults two calls above; this line depends on that order.
    FirstTabField = DBEditGenero;
    resize(640, 440);
    // Runs last, once PageControl1 and every registered caption exist.
    retranslateUi();
}

void TF_CarcacaPesagemConfigurar::buildQueries()
{
    Q_ImportacaoCarcacaCampos = new Query(this);
    Q_ImportacaoCarcacaCampos->setObjectName(QStringLiteral("Q_ImportacaoCarcacaCampos"));
    Q_ImportacaoCarcacaCampos->setSql(camposSql());
    // Edits stay in the query until Q_ImportacaoCarcacaCamposAfterPost applies them, one row per
    // post.
    Q_ImportacaoCarcacaCampos->setCachedUpdates(true);
    UPD_ImportacaoCarcacaCampos = new UpdateSql(this);
    UPD_ImportacaoCarcacaCampos->setObjectName(QStringLiteral("UPD_ImportacaoCarcacaCampos"));
    UPD_ImportacaoCarcacaCampos->modifySql = camposModifySql();
    Q_ImportacaoCarcacaCampos->setUpdateObject(UPD_ImportacaoCarcacaCampos);
    Q_ImportacaoCarcacaCampos->afterPost = [this](DataSet &) { Q_ImportacaoCarcacaCamposAfterPost(); };
}

void TF_CarcacaPesagemConfigurar::buildFormat(QWidget *parent)
{
    m_formatCaption = caption(parent, QStringLiteral("Label1"));
    cxDBRadioGroup1 = new QGroupBox(parent);
    cxDBRadioGroup1->setObjectName(QStringLiteral("cxDBRadioGroup1"));
    auto *items = new QGridLayout(cxDBRadioGroup1);
    items->setContentsMargins(8, 4, 8, 4);
    formatoFixo = new QRadioButton(cxDBRadioGroup1);
    formatoFixo->setObjectName(QStringLiteral("cxDBRadioGroup1Item0"));
    formatoCsv = new QRadioButton(cxDBRadioGroup1);
    formatoCsv->setObjectName(QStringLiteral("cxDBRadioGroup1Item1"));
    items->addWidget(formatoFixo, 0, 0);
    items->addWidget(formatoCsv, 0, 1);
    m_formatGroup = new QButtonGroup(this);
    // Ids 0 and 1 follow the button order. Exclusivity is lifted only while loadBoundControls sets
    // both buttons.
    m_formatGroup->addButton(formatoFixo, 0);
    m_formatGroup->addButton(formatoCsv, 1);
    // clicked fires only for user activation or click(), never for setChecked. Loading the record
    // therefore never writes the format back; only a user's choice does, and it then re-lays the
    // position columns.
    connect(formatoFixo, &QRadioButton::clicked, this,
            [this] { ErrorGuard::run([this] { cxDBRadioGroup1Click(::formatoFixo); }); });
    connect(formatoCsv, &QRadioButton::clicked, this,
            [this] { ErrorGuard::run([this] { cxDBRadioGroup1Click(::formatoCsv); }); });

    DBCheckBox1 = new QCheckBox(parent);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    connect(DBCheckBox1, &QCheckBox::clicked, this, [this](bool checked) {
        // Stores 1.0 or 0.0, the values ImportSettings reads as on when the flag is exactly 1.
        ErrorGuard::run([&] { writeField(validarField, checked ? 1.0 : 0.0); });
    });
}

QLabel *TF_CarcacaPesagemConfigurar::caption(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // Registered by object name so retranslateUi can set the text later. A second label with the
    // same name would replace the first in this lookup.
    m_captions.insert(name, label);
    return label;
}

QLineEdit *TF_CarcacaPesagemConfigurar::edit(QWidget *parent, const QString &name, const QString &field)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFixedWidth(80);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The edit reads and writes the named field of the record through FieldLink; its exit handler
    // is attached in codeRow.
    FieldLink::bind(e, field);
    return e;
}

FlatSpeedButton *TF_CarcacaPesagemConfigurar::searchButton(QWidget *parent, const QString &name)
{
    auto *button = new FlatSpeedButton(FlatSpeedButton::Glyph::Search, parent);
    button->setObjectName(name);
    button->setFixedSize(24, 22);
    return button;
}

void TF_CarcacaPesagemConfigurar::codeRow(QLineEdit *codeEdit, FlatSpeedButton *button, const QString &codeField,
                                          std::function<QString()> sql, void (TF_CarcacaPesagemConfigurar::*exitCheck)())
{
    // The filter lets eventFilter turn F3 on this edit into a click of its button.
    codeEdit->installEventFilter(this);
    // The exit check is held as a member-function pointer and called on this dialog whenever the
    // edit's FieldLink reports an exit.
    FieldLink::of(codeEdit)->setExitHandler([this, exitCheck](QObject *) { (this->*exitCheck)(); });
    const CodeRow row{codeEdit, button, codeField, std::move(sql)};
    // Keyed by the edit, the object eventFilter is handed, so F3 can find its row.
    m_rows.insert(codeEdit, row);
    // The row is captured by value, so the connection does not depend on the entry kept in m_rows.
    connect(button, &QToolButton::clicked, this, [this, row] { ErrorGuard::run([&] { search(row); }); });
}

QWidget *TF_CarcacaPesagemConfigurar::buildDefaults()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet1"));
    auto *grid = new QGridLayout(tab);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setVerticalSpacing(6);

    // One table row per default code. editOut and buttonOut point at the members that receive the
    // created widgets.
    struct Row
    {
        QString label, edit, field, button, text, textField;
        QLineEdit **editOut;
        FlatSpeedButton **buttonOut;
        std::function<QString()> sql;
        void (TF_CarcacaPesagemConfigurar::*exitCheck)();
    };
    // The order of these seven rows fixes both their grid rows and the tab order. The age row
    // binds CODIGO_IDADE; its check also receives ID_IDADE_PADRAO.
    const QList<Row> rows{
        {QStringLiteral("lblGenero"), QStringLiteral("DBEditGenero"), QStringLiteral("ID_ESPECIE_PADRAO"),
         QStringLiteral("bGenero"), QStringLiteral("DBTextGenero"), QStringLiteral("DESCRICAO_ESPECIE"), &DBEditGenero,
         &bGenero, [] { return CodeSearches::activeSpecies(); }, &TF_CarcacaPesagemConfigurar::DBEditGeneroExit},
        {QStringLiteral("lblDestino"), QStringLiteral("DBEditDestino"), QStringLiteral("ID_TIPIFICACAO_GADO_PADRAO"),
         QStringLiteral("bdestino"), QStringLiteral("DBTextDestino"), QStringLiteral("DESCRICAO_DESTINO"), &DBEditDestino,
         &bdestino, [] { return CodeSearches::destinations(); }, &TF_CarcacaPesagemConfigurar::DBEditDestinoExit},
        {QStringLiteral("lblTipificacao"), QStringLiteral("DBEditTipificacao"), QStringLiteral("ID_TIPIFICACAO_CARCACA_PADRAO"),
         QStringLiteral("btipificacao"), QStringLiteral("DBTextTipificacao"), QStringLiteral("DESCRICAO_TIPIFICACAO"),
         &DBEditTipificacao, &btipificacao, [] { return CodeSearches::carcassTypifications(); },
         &TF_CarcacaPesagemConfigurar::DBEditTipificacaoExit},
        {QStringLiteral("lblQualidade"), QStringLiteral("DBEditQualidade"), QStringLiteral("ID_QUALIDADE_PADRAO"),
         QStringLiteral("bqualidade"), QStringLiteral("DBTextQualidade"), QStringLiteral("DESCRICAO_QUALIDADE"),
         &DBEditQualidade, &bqualidade, [] { return CodeSearches::qualities(); },
         &TF_CarcacaPesagemConfigurar::DBEditQualidadeExit},
        {QStringLiteral("lblIdade"), QStringLiteral("DBEditIdade"), QStringLiteral("CODIGO_IDADE"), QStringLiteral("bidade"),
         QStringLiteral("DBTextIdade"), QStringLiteral("DESCRICAO_IDADE"), &DBEditIdade, &bidade,
         [] { return CodeSearches::ages(); }, &TF_CarcacaPesagemConfigurar::DBEditIdadeExit},
        {QStringLiteral("lblEndereco"), QStringLiteral("DBEditEndereco"), QStringLiteral("ID_ENDERECO_PADRAO"),
         QStringLiteral("bendereco"), QStringLiteral("DBTextEndereco"), QStringLiteral("DESCRICAO_ENDERECO"),
         &DBEditEndereco, &bendereco,
         [this] {
             // Built when the search opens, with the record's CODIGO_EMPRESA at that moment, so
             // the list follows the record being edited.
             return ImportConfigSearches::MontaSqlEndereco(TDataModule_Library::database(), false, {},
                                                           MainTable->asDouble(QStringLiteral("CODIGO_EMPRESA")));
         },
         &TF_CarcacaPesagemConfigurar::DBEditEnderecoExit},
        {QStringLiteral("lblFornecedor"), QStringLiteral("DBEditFornecedor"), QStringLiteral("CODIGO_FORNECEDOR"),
         QStringLiteral("bfornecedor"), QStringLiteral("DBTextFornecedor"), QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"),
         &DBEditFornecedor, &bfornecedor, [] { return ImportConfigSearches::suppliers(); },
         &TF_CarcacaPesagemConfigurar::DBEditFornecedorExit},
    };
    QWidget *previous = nullptr;
    for (int i = 0; i < rows.size(); ++i) {
        const Row &r = rows.at(i);
        *r.editOut = edit(tab, r.edit, r.field);
        *r.buttonOut = searchButton(tab, r.button);
        grid->addWidget(caption(tab, r.label), i, 0);
        grid->addWidget(*r.editOut, i, 1);
        grid->addWidget(*r.buttonOut, i, 2);
        grid->addWidget(DescriptionText::create(tab, r.text, r.textField), i, 3);
        codeRow(*r.editOut, *r.buttonOut, r.field, r.sql, r.exitCheck);
        // Chains each edit after the previous one, DBEditGenero first.
        if (previous)
            setTabOrder(previous, *r.editOut);
        previous = *r.editOut;
    }
    grid->setColumnStretch(3, 1);
    // An empty stretch row below the last row keeps the rows at the top of the tab.
    grid->setRowStretch(int(rows.size()), 1);
    return tab;
}

QWidget *TF_CarcacaPesagemConfigurar::buildLayoutGrid()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet2"));
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    cxGrid1 = new DataGrid(tab);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1DBBandedTableView1 = new BandedHeaderView(cxGrid1);
    cxGrid1DBBandedTableView1->setObjectName(QStringLiteral("cxGrid1DBBandedTableView1"));
    cxGrid1->setHorizontalHeader(cxGrid1DBBandedTableView1);
    // readOnly defaults to false, so only the Campo column passes true.
    const auto column = [](const QString &field, bool readOnly = false) {
        DataSetModel::Column c;
        c.field = field;
        c.readOnly = readOnly;
        return c;
    };
    // Titles come with the texts (retranslateUi); "Campo" is never edited, and names the field
    // as the file check does, while the row keeps the stored name.
    DataSetModel::Column campo = column(QStringLiteral("NOME_CAMPO"), true);
    campo.shownAs = &WeighingFileReader::fieldCaption;
    cxGrid1->setDataSet(Q_ImportacaoCarcacaCampos,
                        {column(QStringLiteral("IMPORTAR")), campo,
                         column(QStringLiteral("POSICAO_CSV")), column(QStringLiteral("POSICAO_INICIAL")),
                         column(QStringLiteral("POSICAO_FINAL"))});
    DsImportacaoCarcacaCampos = cxGrid1->dataModel();
    DsImportacaoCarcacaCampos->setObjectName(QStringLiteral("DsImportacaoCarcacaCampos"));
    // Two header bands. The second groups the fixed-width start and end columns that
    // AjustaColunasPosicao hides for CSV.
    cxGrid1DBBandedTableView1->addBand(QString(), {ColImportar, ColCampo, ColPosicaoCsv});
    cxGrid1DBBandedTableView1->addBand(QString(), {ColPosicaoInicial, ColPosicaoFinal});
    // IMPORTAR is shown and edited as a flag.
    cxGrid1->setItemDelegateForColumn(ColImportar, new FlagDelegate(cxGrid1));
    cxGrid1->setColumnWidth(ColImportar, 60);
    cxGrid1->setColumnWidth(ColCampo, 240);
    cxGrid1->setColumnWidth(ColPosicaoCsv, 80);
    cxGrid1->setColumnWidth(ColPosicaoInicial, 80);
    cxGrid1->setColumnWidth(ColPosicaoFinal, 80);
    layout->addWidget(cxGrid1);
    return tab;
}

QWidget *TF_CarcacaPesagemConfigurar::buildReclassification()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tbReclassificacao"));
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(12, 10, 12, 10);

    // Caption, months edit and caption sit in one row and read as one sentence.
    auto *sentence = new QHBoxLayout;
    sentence->addWidget(caption(tab, QStringLiteral("lblCronologiaAbaixo")));
    DBEdit1 = edit(tab, QStringLiteral("DBEdit1"), QStringLiteral("IDADE_MESES_ABAIXO"));
    sentence->addWidget(DBEdit1);
    sentence->addWidget(caption(tab, QStringLiteral("lblMesesPara")));
    sentence->addStretch(1);
    layout->addLayout(sentence);

    auto *age = new QGridLayout;
    age->addWidget(caption(tab, QStringLiteral("lblIdadeRebaixa")), 0, 0);
    // Bound to CODIGO_IDADE_REBAIXA. Its exit check is also given ID_IDADE, the field
    // ImportSettings reads as the age to reclassify to.
    DBEditIdadeRebaixa = edit(tab, QStringLiteral("DBEditIdadeRebaixa"), QStringLiteral("CODIGO_IDADE_REBAIXA"));
    bIdadeRebaixa = searchButton(tab, QStringLiteral("bIdadeRebaixa"));
    age->addWidget(DBEditIdadeRebaixa, 0, 1);
    age->addWidget(bIdadeRebaixa, 0, 2);
    age->addWidget(DescriptionText::create(tab, QStringLiteral("DBTextIdadeRebaixa"), QStringLiteral("DESCRICAO_IDADE_REBAIXA")), 0, 3);
    age->setColumnStretch(3, 1);
    layout->addLayout(age);
    codeRow(DBEditIdadeRebaixa, bIdadeRebaixa, QStringLiteral("CODIGO_IDADE_REBAIXA"),
            [] { return CodeSearches::ages(); }, &TF_CarcacaPesagemConfigurar::DBEditIdadeRebaixaExit);

    // One group per sex: months, origin species, destination species.
    const auto group = [&](QGroupBox *&box, const QString &name, QLineEdit *&months, const QString &monthsName,
                           const QString &monthsField, QLineEdit *&origin, const QString &originName,
                           const QString &originField, const QString &originText, QLineEdit *&destination,
                           const QString &destinationName, const QString &destinationField,
                           const QString &destinationText, FlatSpeedButton *&originButton, const QString &originButtonName,
                           FlatSpeedButton *&destinationButton, const QString &destinationButtonName) {
        box = new QGroupBox(tab);
        box->setObjectName(name);
        auto *grid = new QGridLayout(box);
        auto *monthsRow = new QHBoxLayout;
        monthsRow->addWidget(caption(box, name + QStringLiteral("Acima")));
        months = edit(box, monthsName, monthsField);
        monthsRow->addWidget(months);
        monthsRow->addWidget(caption(box, name + QStringLiteral("Meses")));
        monthsRow->addStretch(1);
        grid->addLayout(monthsRow, 0, 0, 1, 4);
        origin = edit(box, originName, originField);
        originButton = searchButton(box, originButtonName);
        grid->addWidget(caption(box, name + QStringLiteral("Origem")), 1, 0);
        grid->addWidget(origin, 1, 1);
        grid->addWidget(originButton, 1, 2);
        grid->addWidget(DescriptionText::create(box, originName + QStringLiteral("Text"), originText), 1, 3);
        destination = edit(box, destinationName, destinationField);
        destinationButton = searchButton(box, destinationButtonName);
        grid->addWidget(caption(box, name + QStringLiteral("Destino")), 2, 0);
        grid->addWidget(destination, 2, 1);
        grid->addWidget(destinationButton, 2, 2);
        grid->addWidget(DescriptionText::create(box, destinationName + QStringLiteral("Text"), destinationText), 2, 3);
        grid->setColumnStretch(3, 1);
        layout->addWidget(box);
    };
    group(m_femea, QStringLiteral("gbFemea"), DBEdit3, QStringLiteral("DBEdit3"), QStringLiteral("FEMEA_MESES_ACIMA"),
          DBEdit2, QStringLiteral("DBEdit2"), QStringLiteral("ID_ESPECIE_FEMEA_REC_IDADE"),
          QStringLiteral("DESCRICAO_FEMEA_ORIGEM"), DBEditEspecieFemeaRebaixa, QStringLiteral("DBEditEspecieFemeaRebaixa"),
          QStringLiteral("ID_ESPECIE_FEMEA"), QStringLiteral("DESCRICAO_ESPECIE_FEMEA"), SpeedButton2,
          QStringLiteral("SpeedButton2"), bEspecieFemeaRebaixa, QStringLiteral("bEspecieFemeaRebaixa"));
    group(m_macho, QStringLiteral("gbMacho"), DBEdit5, QStringLiteral("DBEdit5"), QStringLiteral("MACHO_MESES_ACIMA"),
          DBEdit4, QStringLiteral("DBEdit4"), QStringLiteral("ID_ESPECIE_MACHO_REC_IDADE"),
          QStringLiteral("DESCRICAO_MACHO_ORIGEM"), DBEditEspecieMachoRebaixa, QStringLiteral("DBEditEspecieMachoRebaixa"),
          QStringLiteral("ID_ESPECIE_MACHO"), QStringLiteral("DESCRICAO_ESPECIE_MACHO"), SpeedButton3,
          QStringLiteral("SpeedButton3"), bEspecieMachoRebaixa, QStringLiteral("bEspecieMachoRebaixa"));
    layout->addStretch(1);

    // Origin and destination species of each sex are searched among active species of that sex
    // only: 'F' for the female group and 'M' for the male group.
    const auto females = [] { return CodeSearches::activeSpeciesOfSex(QLatin1Char('F')); };
    const auto males = [] { return CodeSearches::activeSpeciesOfSex(QLatin1Char('M')); };
    codeRow(DBEdit2, SpeedButton2, QStringLiteral("ID_ESPECIE_FEMEA_REC_IDADE"), females,
            &TF_CarcacaPesagemConfigurar::DBEdit2Exit);
    codeRow(DBEditEspecieFemeaRebaixa, bEspecieFemeaRebaixa, QStringLiteral("ID_ESPECIE_FEMEA"), females,
            &TF_CarcacaPesagemConfigurar::DBEditEspecieFemeaRebaixaExit);
    codeRow(DBEdit4, SpeedButton3, QStringLiteral("ID_ESPECIE_MACHO_REC_IDADE"), males,
            &TF_CarcacaPesagemConfigurar::DBEdit4Exit);
    codeRow(DBEditEspecieMachoRebaixa, bEspecieMachoRebaixa, QStringLiteral("ID_ESPECIE_MACHO"), males,
            &TF_CarcacaPesagemConfigurar::DBEditEspecieMachoRebaixaExit);

    // Tab order runs through the whole tab: months and age, then the female group's three edits,
    // then the male group's.
    const QList<QWidget *> order{DBEdit1, DBEditIdadeRebaixa, DBEdit3, DBEdit2, DBEditEspecieFemeaRebaixa,
                                 DBEdit5,  DBEdit4,            DBEditEspecieMachoRebaixa};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    return tab;
}

void TF_CarcacaPesagemConfigurar::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Carcaça Pesagem - Configurar"));
    // The title is always set. Until the constructor has built PageControl1, the widgets below do
    // not exist and are left alone.
    if (!PageControl1)
        return;
    const auto setCaption = [this](const QString &name, const QString &text) {
        // A name with no registered label is skipped.
        if (QLabel *label = m_captions.value(name))
            label->setText(text);
    };
    setCaption(QStringLiteral("Label1"), tr("Formato do Arquivo"));
    formatoFixo->setText(tr("Campos de Tamanho Fixo"));
    formatoCsv->setText(tr("Campos Separados por Vírgula (CSV)"));
    DBCheckBox1->setText(tr("Validar Quantidade Importada x Recebida"));
    PageControl1->setTabText(0, tr("Valores Padrão"));
    PageControl1->setTabText(1, tr("Campos"));
    PageControl1->setTabText(2, tr("Reclassificação"));

    setCaption(QStringLiteral("lblGenero"), tr("Gênero"));
    setCaption(QStringLiteral("lblDestino"), tr("Destino"));
    setCaption(QStringLiteral("lblTipificacao"), tr("Tipificação"));
    setCaption(QStringLiteral("lblQualidade"), tr("Qualidade"));
    setCaption(QStringLiteral("lblIdade"), tr("Idade"));
    setCaption(QStringLiteral("lblEndereco"), tr("Endereço"));
    setCaption(QStringLiteral("lblFornecedor"), tr("Fornecedor"));

    DsImportacaoCarcacaCampos->setColumnTitle(ColImportar, tr("Importar"));
    DsImportacaoCarcacaCampos->setColumnTitle(ColCampo, tr("Campo"));
    DsImportacaoCarcacaCampos->setColumnTitle(ColPosicaoCsv, tr("Posição"));
    DsImportacaoCarcacaCampos->setColumnTitle(ColPosicaoInicial, tr("Inicial"));
    DsImportacaoCarcacaCampos->setColumnTitle(ColPosicaoFinal, tr("Final"));
    cxGrid1DBBandedTableView1->setBandCaption(PosicaoBand, tr("Posição"));

    setCaption(QStringLiteral("lblCronologiaAbaixo"), tr("Reclassificar Idade dos animais selecionados com cronologia abaixo de "));
    setCaption(QStringLiteral("lblMesesPara"), tr("meses para:"));
    setCaption(QStringLiteral("lblIdadeRebaixa"), tr("Idade"));
    m_femea->setTitle(tr("Reclassificar Espécie Fêmea"));
    m_macho->setTitle(tr("Reclassificar Espécie Macho"));
    // Both groups get the same texts; only the name prefix differs.
    for (const QString &group : {QStringLiteral("gbFemea"), QStringLiteral("gbMacho")}) {
        setCaption(group + QStringLiteral("Acima"), tr("Animais com cronologia acima de "));
        setCaption(group + QStringLiteral("Meses"), tr("meses"));
        setCaption(group + QStringLiteral("Origem"), tr("Espécie Origem"));
        setCaption(group + QStringLiteral("Destino"), tr("Espécie Destino"));
    }
    // Every registered search button gets the F3 hint, the key eventFilter maps to it.
    for (const CodeRow &row : std::as_const(m_rows))
        row.button->setToolTip(tr("Pesquisa (F3)"));
}

QString TF_CarcacaPesagemConfigurar::noConfigurationMessage()
{
    return tr("A empresa não tem configuração de importação de carcaças. Ela é criada pelo banco de dados: "
              "peça ao administrador do sistema.");
}

void TF_CarcacaPesagemConfigurar::run(TF_CarcacaPesagem &window)
{
    Query *configuracao = window.Q_ImportacaoCarcaca;
    // Without an active current configuration row no dialog opens. The message says configurations
    // come from the database side, which is why the new button is hidden.
    if (!configuracao->isActive() || !configuracao->hasCurrent()) {
        Dialogs::information(noConfigurationMessage(), &window);
        return;
    }
    TF_CarcacaPesagemConfigurar dialog(&window);
    // Whatever was not saved is discarded, also when the dialog was locked read-only.
    const auto discard = qScopeGuard([configuracao] { configuracao->cancelUpdates(); });
    // The dialog edits the window's configuration query in place. The guard above cancels what
    // remains unsaved when this returns or throws.
    dialog.AlteraRegistro(configuracao);
}

// ---------------------------------------------------------------------------------- showing

void TF_CarcacaPesagemConfigurar::FormShow()
{
    TF_DetailGrid5::FormShow();
    // Reopened on every show with the current record's ID_IMPORTACAO_CARCACA, or 0 when there is
    // no MainTable, so the grid follows the record shown.
    Q_ImportacaoCarcacaCampos->close();
    Q_ImportacaoCarcacaCampos->setDatabase(TDataModule_Library::database());
    Q_ImportacaoCarcacaCampos->setParam(QStringLiteral("id_importacao_carcaca"),
                                        MainTable ? MainTable->asDouble(QStringLiteral("ID_IMPORTACAO_CARCACA")) : 0.0);
    Q_ImportacaoCarcacaCampos->open();

    // Earlier connections are dropped first, so showing again does not reload the controls twice
    // per change.
    for (const auto &c : std::as_const(m_recordConnections))
        disconnect(c);
    m_recordConnections.clear();
    if (MainTable) {
        // The radio buttons and the check box are not bound through FieldLink. They are refreshed
        // whenever the record is reset, moves to another row or changes state, for example on
        // cancel.
        const auto reload = [this] { loadBoundControls(); };
        m_recordConnections << connect(MainTable, &DataSet::reset, this, reload);
        m_recordConnections << connect(MainTable, &DataSet::rowChanged, this, reload);
        m_recordConnections << connect(MainTable, &DataSet::stateChanged, this, reload);
    }
    loadBoundControls();
    PageControl1->setCurrentWidget(TabSheet1);
}

void TF_CarcacaPesagemConfigurar::loadBoundControls()
{
    // A record counts while it has a current row or is being edited, so a new unsaved record still
    // loads.
    const bool record = MainTable && MainTable->isActive() && (MainTable->hasCurrent() || MainTable->isEditing());
    const QString formato = record ? MainTable->asString(formatoField).trimmed() : QString();
    // An exclusive group will not uncheck its checked button. Lifting exclusivity lets both stay
    // unchecked when FORMATO_ARQUIVO is empty or holds any code other than "B" or "C".
    m_formatGroup->setExclusive(false);
    formatoFixo->setChecked(formato == ::formatoFixo);
    formatoCsv->setChecked(formato == ::formatoCsv);
    m_formatGroup->setExclusive(true);
    // Checked only when the stored flag is exactly 1; Null and 0 leave it clear.
    DBCheckBox1->setChecked(record && MainTable->asDouble(validarField) == 1);
    AjustaColunasPosicao();
}

void TF_CarcacaPesagemConfigurar::AjustaColunasPosicao()
{
    // Follows the buttons, not the record, so it also reflects a click that has not been saved.
    // For example, "B" shows the start and end columns with their band and hides the CSV column.
    // With neither button checked, all three position columns are hidden.
    const bool fixo = formatoFixo->isChecked();
    const bool csv = formatoCsv->isChecked();
    cxGrid1->setColumnHidden(ColPosicaoInicial, !fixo);
    cxGrid1->setColumnHidden(ColPosicaoFinal, !fixo);
    cxGrid1DBBandedTableView1->setBandVisible(PosicaoBand, fixo);
    cxGrid1->setColumnHidden(ColPosicaoCsv, !csv);
}

void TF_CarcacaPesagemConfigurar::writeField(const QString &field, const QVariant &value)
{
    // With no active record the value is dropped without a message.
    if (!MainTable || !MainTable->isActive())
        return;
    // The first change puts the record into edit mode; later changes reuse it.
    if (!MainTable->isEditing())
        MainTable->edit();
    MainTable->setValue(field, value);
}

void TF_CarcacaPesagemConfigurar::cxDBRadioGroup1Click(const QString &formato)
{
    // The column layout is redone right after the write, so the grid matches the choice at once.
    writeField(formatoField, formato);
    AjustaColunasPosicao();
}

// ------------------------------------------------------------------------------ field layout

void TF_CarcacaPesagemConfigurar::Q_ImportacaoCarcacaCamposAfterPost()
{
    // Each row is written on its own, outside the record's save. A row the database refused is
    // put back as it was read, so that the grid never shows what was not written.
    try {
        Q_ImportacaoCarcacaCampos->applyUpdates();
    } catch (...) {
        // The rethrow hands the refusal to whoever posted, such as done's ErrorGuard.
        Q_ImportacaoCarcacaCampos->cancelUpdates();
        throw;
    }
    // Reached only after applyUpdates succeeded, so the cache is cleared only for rows the
    // database took.
    Q_ImportacaoCarcacaCampos->commitUpdates();
}

void TF_CarcacaPesagemConfigurar::done(int result)
{
    // A cell still being typed belongs to the row; the row is written before the close question.
    CellEditors::commit(this);
    // Posted only while the layout row is in edit mode; a row that was not touched causes no
    // write.
    if (Q_ImportacaoCarcacaCampos->isEditing())
        ErrorGuard::run([this] { Q_ImportacaoCarcacaCampos->post(); });
    TF_DetailGrid5::done(result);
}

// ------------------------------------------------------------------------ searches and checks

bool TF_CarcacaPesagemConfigurar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only a bare F3 on a registered code edit is taken. It clicks the row's button, following
        // the mouse path, and is consumed; every other key goes to the base filter.
        if (key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier && m_rows.contains(watched)) {
            m_rows.value(watched).button->click();
            return true;
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TF_CarcacaPesagemConfigurar::search(const CodeRow &row)
{
    // The edit that had the focus may refuse to let it go: then the search does not happen.
    FocusRefusal::moveFocusTo(row.edit);
    // Raised as Error when the global search form is not available, rather than opening nothing.
    if (!F_PesquisaGlobal5)
        throw Error(tr("A pesquisa não está disponível."));
    const QVariant chosen = F_PesquisaGlobal5->Open(row.sql(), 1, 2, 1, pgWordSearch);
    // A Null choice means nothing was picked; the record is then left as it was.
    if (chosen.isNull() || !MainTable)
        return;
    writeField(row.codeField, chosen.toDouble());
    // Runs the edit's exit check with the button as sender, so a searched code is checked as if it
    // had been typed.
    if (FieldLink *link = FieldLink::of(row.edit); link && link->exitHandler())
        link->exitHandler()(row.button);
}

bool TF_CarcacaPesagemConfigurar::editingRecord() const
{
    // Exit checks can still fire once the record is saved or cancelled (the focus leaving a
    // closing window): nothing is left to check then.
    return MainTable && MainTable->isEditing();
}

ImportConfigChecks TF_CarcacaPesagemConfigurar::checks() const
{
    // A new check object over the current record on each call. Every caller first passes
    // editingRecord, so MainTable is not null here.
    return ImportConfigChecks(TDataModule_Library::database(), *MainTable);
}

void TF_CarcacaPesagemConfigurar::settle(const ImportConfigChecks::Outcome &outcome, QLineEdit *codeEdit)
{
    // An accepted value changes nothing and leaves the focus where it is.
    if (outcome.kind == ImportConfigChecks::Outcome::Kind::Accepted)
        return;
    Dialogs::information(outcome.message, this);
    // The message is shown and the focus returns to the edit being checked, when it can take
    // focus.
    if (canTakeFocus(codeEdit))
        codeEdit->setFocus(Qt::OtherFocusReason);
    // Only a rejection throws Abort, ending the exit or search that asked. Any other outcome shows
    // its message and lets it go on.
    if (outcome.kind == ImportConfigChecks::Outcome::Kind::Rejected)
        throw Abort();
}

void TF_CarcacaPesagemConfigurar::DBEditGeneroExit()
{
    if (editingRecord())
        settle(checks().species(QStringLiteral("ID_ESPECIE_PADRAO"), QStringLiteral("DESCRICAO_ESPECIE")), DBEditGenero);
}

void TF_CarcacaPesagemConfigurar::DBEditDestinoExit()
{
    // Called for its own effect; its returned value is not passed to settle.
    if (editingRecord())
        checks().destination();
}

void TF_CarcacaPesagemConfigurar::DBEditTipificacaoExit()
{
    if (editingRecord())
        settle(checks().typification(), DBEditTipificacao);
}

void TF_CarcacaPesagemConfigurar::DBEditQualidadeExit()
{
    // Called for its own effect; its returned value is not passed to settle.
    if (editingRecord())
        checks().quality();
}

void TF_CarcacaPesagemConfigurar::DBEditIdadeExit()
{
    // The age check is given the edited code field, ID_IDADE_PADRAO and the description field. The
    // reclassification age row uses the same check with its own three fields.
    if (editingRecord())
        settle(checks().age(QStringLiteral("CODIGO_IDADE"), QStringLiteral("ID_IDADE_PADRAO"),
                            QStringLiteral("DESCRICAO_IDADE")),
               DBEditIdade);
}

void TF_CarcacaPesagemConfigurar::DBEditEnderecoExit()
{
    if (editingRecord())
        settle(checks().address(), DBEditEndereco);
}

void TF_CarcacaPesagemConfigurar::DBEditFornecedorExit()
{
    // Called for its own effect; its returned value is not passed to settle.
    if (editingRecord())
        checks().supplier();
}

void TF_CarcacaPesagemConfigurar::DBEditIdadeRebaixaExit()
{
    if (editingRecord())
        settle(checks().age(QStringLiteral("CODIGO_IDADE_REBAIXA"), QStringLiteral("ID_IDADE"),
                            QStringLiteral("DESCRICAO_IDADE_REBAIXA")),
               DBEditIdadeRebaixa);
}

void TF_CarcacaPesagemConfigurar::DBEdit2Exit()
{
    // Each species row uses the same species check with its own ID and description fields. Origin
    // and destination of each sex are checked separately.
    if (editingRecord())
        settle(checks().species(QStringLiteral("ID_ESPECIE_FEMEA_REC_IDADE"), QStringLiteral("DESCRICAO_FEMEA_ORIGEM")),
               DBEdit2);
}

void TF_CarcacaPesagemConfigurar::DBEditEspecieFemeaRebaixaExit()
{
    if (editingRecord())
        settle(checks().species(QStringLiteral("ID_ESPECIE_FEMEA"), QStringLiteral("DESCRICAO_ESPECIE_FEMEA")),
               DBEditEspecieFemeaRebaixa);
}

void TF_CarcacaPesagemConfigurar::DBEdit4Exit()
{
    if (editingRecord())
        settle(checks().species(QStringLiteral("ID_ESPECIE_MACHO_REC_IDADE"), QStringLiteral("DESCRICAO_MACHO_ORIGEM")),
               DBEdit4);
}

void TF_CarcacaPesagemConfigurar::DBEditEspecieMachoRebaixaExit()
{
    if (editingRecord())
        settle(checks().species(QStringLiteral("ID_ESPECIE_MACHO"), QStringLiteral("DESCRICAO_ESPECIE_MACHO")),
               DBEditEspecieMachoRebaixa);
}
