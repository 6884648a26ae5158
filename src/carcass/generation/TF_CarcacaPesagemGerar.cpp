/*
 * Generates weighings for the carcass weighing window's current lot. The entries are species, head
 * count, destinations A and B, carcass typification, quality, occurrence and addresses A and B;
 * each has an optional search button and a description label. Leaving an entry describes or
 * validates its code and then calls AtualizaTela. AtualizaTela rechecks the station's
 * registration, enables OK once the required entries are filled, and reapplies band mode. OK
 * checks the lot, the quantity and the addresses, builds a CarcassGeneration::Request from the
 * entries and the window's queries, and runs it. It then has the window's B_Localiza clicked and
 * reports the half-carcass ranges written. Every connected slot runs through ErrorGuard::run.
 */
#include "carcass/generation/TF_CarcacaPesagemGerar.h"

#include "carcass/common/CodeSearches.h"
#include "carcass/common/DescriptionText.h"
#include "carcass/common/LotLock.h"
#include "carcass/common/NumberText.h"
#include "carcass/detail/WeighingDetailLookups.h"
#include "carcass/generation/CarcassGeneration.h"
#include "carcass/generation/GenerationLookups.h"
#include "carcass/window/CompanyParameters.h"
#include "carcass/window/TF_CarcacaPesagem.h"

#include "forms/FlatSpeedButton.h"
#include "forms/FocusRefusal.h"
#include "forms/FormLook.h"
#include "forms/TNumEdit.h"
#include "forms/ToolBarFrame.h"
#include "session/DataModuleLibrary.h"
#include "session/DatabaseHelpers.h"
#include "platform/Dialogs.h"
#include "platform/ErrorGuard.h"
#include "platform/Errors.h"
#include "platform/db/Query.h"
#include "search/TF_PesquisaGlobal5.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <memory>

namespace {

// Default operators of F_PesquisaGlobal5's list.
constexpr int startsWith = 1; // "Iniciado"
constexpr int contains = 3;   // "Contendo"

// Placeholder text of a description label whose code is empty or was refused.
const QString dash = QStringLiteral("-");

QSqlDatabase db()
{
    return TDataModule_Library::database();
}

// Wraps a callable so the connected slot runs it through ErrorGuard::run; the callable is moved
// into the returned lambda.
template<typename F>
auto guarded(F f)
{
    return [f = std::move(f)] { ErrorGuard::run(f); };
}

} // namespace

TF_CarcacaPesagemGerar::TF_CarcacaPesagemGerar(TF_CarcacaPesagem &window)
    : TF_Single_Form5(&window), m_window(window)
{
    setObjectName(QStringLiteral("F_CarcacaPesagemGerar"));

    SpeedButton6 = Panel_ToolBar->addButton(QStringLiteral("SpeedButton6"), FlatSpeedButton::Glyph::Generate);
    connect(SpeedButton6, &QToolButton::clicked, this, guarded([this] { SpeedButton6Click(); }));

    auto *grid = new QGridLayout(clientArea());
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    grid->setColumnMinimumWidth(0, 150);
    // Each caption is appended to m_captions in creation order, and retranslateUi assigns texts by
    // position in that list. Creating captions in another order would give them the wrong texts.
    const auto caption = [this](const QString &name, QWidget *parent) {
        auto *label = new QLabel(parent);
        label->setObjectName(name);
        m_captions.append(label);
        return label;
    };

    const auto header = [this](const QString &name, const QString &field) {
        // The three header texts show fields of the window's Q_loteAbate query, each at a width of
        // 240.
        return DescriptionText::create(clientArea(), name, field, 240, m_window.Q_loteAbate);
    };
    DBText1 = header(QStringLiteral("DBText1"), QStringLiteral("DATA"));
    // The lot as the operator typed it in the window's "Lote".
    DBText2 = header(QStringLiteral("DBText2"), QStringLiteral("ID_LOTE_ABATE"));
    DBText3 = header(QStringLiteral("DBText3"), QStringLiteral("NOME_PECUARISTA"));
    int row = 0;
    // These three rows take Label1 to Label3, the first three captions, which retranslateUi names
    // "Data Abate", "Lote" and "Pecuarista".
    for (QLineEdit *text : {DBText1, DBText2, DBText3}) {
        grid->addWidget(caption(QStringLiteral("Label%1").arg(row + 1), clientArea()), row, 0);
        grid->addWidget(text, row, 1, 1, 3);
        ++row;
    }

    // Creation order sets no tab order; the tab order is set later from the list of lines.
    NumEdit2 = numEdit(QStringLiteral("NumEdit2"));
    NumEdit3 = numEdit(QStringLiteral("NumEdit3"));
    NumEdit4 = numEdit(QStringLiteral("NumEdit4"));
    NumEdit6 = numEdit(QStringLiteral("NumEdit6"));
    NumEdit5 = numEdit(QStringLiteral("NumEdit5"));
    NumEdtOcorrencia = numEdit(QStringLiteral("NumEdtOcorrencia"));
    NumEdit7 = numEdit(QStringLiteral("NumEdit7"));
    edtEnderecoB = numEdit(QStringLiteral("edtEnderecoB"));
    SpeedButton2 = searchButton(QStringLiteral("SpeedButton2"));
    SpeedButton4 = searchButton(QStringLiteral("SpeedButton4"));
    b_Tipificacao = searchButton(QStringLiteral("b_Tipificacao"));
    SpeedButton5 = searchButton(QStringLiteral("SpeedButton5"));
    bOcorrencia = searchButton(QStringLiteral("bOcorrencia"));
    b_Enderecamento = searchButton(QStringLiteral("b_Enderecamento"));
    btnEnderecoB = searchButton(QStringLiteral("btnEnderecoB"));
    // Label8, Label10 and Label11 start empty; the other description labels start with the dash.
    Label8 = descriptionLabel(QStringLiteral("Label8"), {});
    Label10 = descriptionLabel(QStringLiteral("Label10"), {});
    Label17 = descriptionLabel(QStringLiteral("Label17"), dash);
    Label11 = descriptionLabel(QStringLiteral("Label11"), {});
    lblOcorrencia = descriptionLabel(QStringLiteral("lblOcorrencia"), dash);
    Label19 = descriptionLabel(QStringLiteral("Label19"), dash);
    txtEnderecoB = descriptionLabel(QStringLiteral("txtEnderecoB"), dash);

    // The half-B destination sits on a panel of its own, hidden as a whole outside band-B mode.
    pnlTipificacao = new QWidget(clientArea());
    pnlTipificacao->setObjectName(QStringLiteral("pnlTipificacao"));
    auto *panel = new QGridLayout(pnlTipificacao);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setHorizontalSpacing(6);
    panel->setColumnMinimumWidth(0, 150);
    edtTipificacaoB = numEdit(QStringLiteral("edtTipificacaoB"));
    btnTipificacaoB = searchButton(QStringLiteral("btnTipificacaoB"));
    lblTipificacaoB = descriptionLabel(QStringLiteral("lblTipificacaoB"), dash);
    // Reparented into the panel so that hiding pnlTipificacao hides the half-B destination edit,
    // button and label together.
    for (QWidget *w : std::initializer_list<QWidget *>{edtTipificacaoB, btnTipificacaoB, lblTipificacaoB})
        w->setParent(pnlTipificacao);
    panel->addWidget(caption(QStringLiteral("Label20"), pnlTipificacao), 0, 0);
    panel->addWidget(edtTipificacaoB, 0, 1);
    panel->addWidget(btnTipificacaoB, 0, 2);
    panel->addWidget(lblTipificacaoB, 0, 3);
    panel->setColumnStretch(3, 1);

    // Label6 and Label18 are kept as members because applyBandMode rewrites their texts after the
    // generic captions are set.
    Label6 = caption(QStringLiteral("Label6"), clientArea());
    Label18 = caption(QStringLiteral("Label18"), clientArea());
    lblEnderecoB = caption(QStringLiteral("lblEnderecoB"), clientArea());
    struct Line
    {
        QLabel *caption;
        Entry entry;
    };
    // Each line pairs a caption with its entry. The line without a caption marks the grid row
    // where the whole band-B panel goes.
    const QList<Line> lines{
        {caption(QStringLiteral("Label7"), clientArea()), {NumEdit2, SpeedButton2, Label8}},
        {caption(QStringLiteral("Label9"), clientArea()), {NumEdit3, nullptr, nullptr}},
        {Label6, {NumEdit4, SpeedButton4, Label10}},
        {nullptr, {edtTipificacaoB, btnTipificacaoB, lblTipificacaoB}},
        {caption(QStringLiteral("Label16"), clientArea()), {NumEdit6, b_Tipificacao, Label17}},
        {caption(QStringLiteral("Label12"), clientArea()), {NumEdit5, SpeedButton5, Label11}},
        {caption(QStringLiteral("lblOcorrenciaCaption"), clientArea()), {NumEdtOcorrencia, bOcorrencia, lblOcorrencia}},
        {Label18, {NumEdit7, b_Enderecamento, Label19}},
        {lblEnderecoB, {edtEnderecoB, btnEnderecoB, txtEnderecoB}},
    };
    // Enter and Tab follow the lines from top to bottom, whatever panel an entry sits on.
    for (qsizetype i = 1; i < lines.size(); ++i)
        setTabOrder(lines.at(i - 1).entry.edit, lines.at(i).entry.edit);
    for (const Line &line : lines) {
        if (!line.caption) {
            grid->addWidget(pnlTipificacao, row++, 0, 1, 4);
            continue;
        }
        // The buddy sends the caption's mnemonic focus to the entry's edit.
        line.caption->setBuddy(line.entry.edit);
        grid->addWidget(line.caption, row, 0);
        grid->addWidget(line.entry.edit, row, 1);
        // The quantity line has no button or description, so columns 2 and 3 of its row stay
        // empty.
        if (line.entry.button)
            grid->addWidget(line.entry.button, row, 2);
        if (line.entry.description)
            grid->addWidget(line.entry.description, row, 3);
        ++row;
    }
    grid->setColumnStretch(3, 1);
    // The stretch row below the last line keeps the lines packed at the top.
    grid->setRowStretch(row, 1);

    using Self = TF_CarcacaPesagemGerar;
    // Each entry gets its exit handler, a function building its search statement, and the search's
    // default operator. The species search offers only active species.
    connectEntry({NumEdit2, SpeedButton2, Label8}, &Self::NumEdit2Exit, &CodeSearches::activeSpecies,
                 startsWith);
    // The quantity has no search: with no button, connectEntry connects only its exit.
    connectEntry({NumEdit3, nullptr, nullptr}, &Self::NumEdit3Exit, {}, 0);
    connectEntry({NumEdit4, SpeedButton4, Label10}, &Self::NumEdit4Exit, &CodeSearches::destinations,
                 startsWith);
    connectEntry({edtTipificacaoB, btnTipificacaoB, lblTipificacaoB}, &Self::edtTipificacaoBExit,
                 &CodeSearches::destinations, startsWith);
    connectEntry({NumEdit6, b_Tipificacao, Label17}, &Self::NumEdit6Exit, &CodeSearches::carcassTypifications,
                 startsWith);
    connectEntry({NumEdit5, SpeedButton5, Label11}, &Self::NumEdit5Exit, &CodeSearches::qualities,
                 startsWith);
    // The occurrence search opens with "Contendo" as its operator, unlike the others.
    connectEntry({NumEdtOcorrencia, bOcorrencia, lblOcorrencia}, &Self::NumEdtOcorrenciaExit,
                 &GenerationLookups::occurrenceSearch, contains);
    // Both address searches use the text the window's validaEndereco returns for false and 0 as
    // their statement.
    const auto addressSearch = [this] { return m_window.validaEndereco(false, 0); };
    connectEntry({NumEdit7, b_Enderecamento, Label19}, &Self::NumEdit7Exit, addressSearch, startsWith);
    connectEntry({edtEnderecoB, btnEnderecoB, txtEnderecoB}, &Self::edtEnderecoBExit, addressSearch, startsWith);

    resize(620, 420);
    // Runs once every caption exists; retranslateUi also applies band mode at its end.
    retranslateUi();
    applyBandMode();
}

void TF_CarcacaPesagemGerar::run(TF_CarcacaPesagem &window)
{
    // The modal dialog is deleted when exec returns, whichever way it was closed.
    const std::unique_ptr<TF_CarcacaPesagemGerar> dialog(new TF_CarcacaPesagemGerar(window));
    dialog->exec();
}

TNumEdit *TF_CarcacaPesagemGerar::numEdit(const QString &name)
{
    auto *edit = new TNumEdit(clientArea());
    edit->setObjectName(name);
    // Whole numbers without separators; the starting 0 means "not filled".
    edit->setDecimals(0);
    edit->setShowSeparator(false);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setFixedWidth(90);
    edit->setValue(0);
    // The filter lets F3 pressed on the edit reach eventFilter.
    edit->installEventFilter(this);
    return edit;
}

FlatSpeedButton *TF_CarcacaPesagemGerar::searchButton(const QString &name)
{
    auto *button = new FlatSpeedButton(FlatSpeedButton::Glyph::Search, clientArea());
    button->setObjectName(name);
    button->setFixedSize(24, 22);
    return button;
}

QLabel *TF_CarcacaPesagemGerar::descriptionLabel(const QString &name, const QString &initial)
{
    auto *label = new QLabel(initial, clientArea());
    label->setObjectName(name);
    label->setFont(FormLook::buttonFont());
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, FormLook::navy());
    label->setPalette(p);
    label->setMinimumWidth(260);
    return label;
}

void TF_CarcacaPesagemGerar::connectEntry(const Entry &entry, void (TF_CarcacaPesagemGerar::*exit)(),
                                          std::function<QString()> sql, int defaultOperator)
{
    m_entries.append(entry);
    // Leaving the edit runs its exit handler. The button's statement is built only when clicked,
    // so it reflects the window's state at that moment.
    connect(entry.edit, &TNumEdit::exited, this, guarded([this, exit] { (this->*exit)(); }));
    if (!entry.button)
        return;
    connect(entry.button, &QToolButton::clicked, this,
            guarded([this, edit = entry.edit, exit, sql = std::move(sql), defaultOperator] {
                search(edit, sql(), defaultOperator, exit);
            }));
}

void TF_CarcacaPesagemGerar::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Carcaça Pesagem - Gerar"));
    // Before the constructor has created the OK button, only the title is set.
    if (!SpeedButton6)
        return;
    SpeedButton6->setText(tr("&Ok"));
    SpeedButton6->setToolTip(tr("Fechar a tela"));
    const QStringList captions{tr("Data Abate"),   tr("Lote"),       tr("Pecuarista"),
                               tr("Destino B"),    tr("Destino A"),  tr("Endereço Banda A"),
                               tr("Endereço Banda B"), tr("Gênero"), tr("Quantidade de Cabeças"),
                               tr("Tipificação"),  tr("Qualidade"),  tr("Ocorrência")};
    // Sets only as many captions as both lists hold, pairing them by position.
    for (int i = 0; i < m_captions.size() && i < captions.size(); ++i)
        m_captions.at(i)->setText(captions.at(i));
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.button)
            entry.button->setToolTip(tr("Pesquisa (F3)"));
    }
    // Band mode rewrites Label6 and Label18 last, so their band-dependent texts replace the
    // generic ones.
    applyBandMode();
}

bool TF_CarcacaPesagemGerar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // F3 without modifiers on an entry's edit clicks that entry's search button and consumes
        // the key. The quantity edit has no button, so its F3 goes on to the base filter.
        if (key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier) {
            for (const Entry &entry : std::as_const(m_entries)) {
                if (entry.edit == watched && entry.button) {
                    entry.button->click();
                    return true;
                }
            }
        }
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

// ------------------------------------------------------------------------------ band B

CompanyParameters TF_CarcacaPesagemGerar::parameters() const
{
    // Without the window's parameter query, the defaults of CompanyParameters apply.
    return m_window.Q_Parametro ? CompanyParameters::from(*m_window.Q_Parametro) : CompanyParameters();
}

void TF_CarcacaPesagemGerar::applyBandMode()
{
    // Nothing to show or hide before the panel is created.
    if (!pnlTipificacao)
        return;
    // With band B off, the half-B destination and the band-B address are hidden, and the A
    // captions read as plain "Destino" and "Endereço".
    const bool on = parameters().bandaB();
    for (QWidget *w : std::initializer_list<QWidget *>{lblEnderecoB, txtEnderecoB, edtEnderecoB, btnEnderecoB,
                                                        pnlTipificacao})
        w->setVisible(on);
    Label18->setText(on ? tr("Endereço Banda A") : tr("Endereço"));
    Label6->setText(on ? tr("Destino A") : tr("Destino"));
}

// ------------------------------------------------------------------------------ refresh

void TF_CarcacaPesagemGerar::AtualizaTela()
{
    // Queries the registration on every refresh. A missing station is warned about and Abort ends
    // the calling handler before the OK state changes.
    if (!GenerationLookups(db()).workStationRegistered(m_window.codigoEmpresa(), ObtemNomeTerminal())) {
        Dialogs::warning(GenerationLookups::workStationMissingText(), this,
                         GenerationLookups::workStationMissingCaption());
        throw Abort();
    }
    updateOkButton();
    applyBandMode();
}

void TF_CarcacaPesagemGerar::updateOkButton()
{
    // The lot comes from the window, not from an entry. The order is species, quantity,
    // destination A, quality, typification, following Entries' fields. Addresses and band-B
    // entries are not part of this rule.
    SpeedButton6->setEnabled(GenerationLookups::canGenerate({m_window.idLoteAbate(), NumEdit2->value(),
                                                             NumEdit3->value(), NumEdit4->value(), NumEdit5->value(),
                                                             NumEdit6->value()}));
}

// ------------------------------------------------------------------------------ searches

void TF_CarcacaPesagemGerar::search(TNumEdit *edit, const QString &sql, int defaultOperator,
                                    void (TF_CarcacaPesagemGerar::*exit)())
{
    // The entry being left may refuse: then there is no search.
    FocusRefusal::moveFocusTo(edit);
    // Without the global search dialog the click ends with an Error.
    if (!F_PesquisaGlobal5)
        throw Error(tr("A pesquisa não está disponível."));
    // An empty statement means there is nothing to search.
    if (sql.isEmpty())
        return;
    // A Null result means the operator chose nothing, and the edit keeps its value.
    const QVariant chosen = F_PesquisaGlobal5->Open(sql, 1, 2, defaultOperator, pgWordSearch);
    if (chosen.isNull())
        return;
    // The chosen code is stored and the entry's exit handler runs as if the operator had left the
    // edit.
    edit->setValue(chosen.toDouble());
    (this->*exit)();
}

// ------------------------------------------------------------------------------ exits

void TF_CarcacaPesagemGerar::refocus(QWidget *w)
{
    // Focus only moves to a widget that can take it, such as a band-B entry while band mode is on.
    if (w->isVisible() && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
}

void TF_CarcacaPesagemGerar::NumEdit2Exit()
{
    const double especie = NumEdit2->value();
    // A species of 0 clears its description and skips both the lookup and the active check.
    if (especie == 0) {
        Label8->clear();
    } else {
        const WeighingDetailLookups::Species s = WeighingDetailLookups(db()).species(especie);
        // A code without a row also reads as inactive. An unknown species therefore gets the
        // inactive message with an empty description.
        if (!s.active) {
            Dialogs::information(GenerationLookups::inactiveSpeciesMessage(s.description), this);
            Label8->clear();
            refocus(NumEdit2);
            // Abort ends the exit here, so the window does not re-check its parameters for a
            // refused species.
            throw Abort();
        }
        Label8->setText(s.description);
    }
    m_window.Verifica_Parametros();
}

void TF_CarcacaPesagemGerar::NumEdit3Exit()
{
    // The quantity has nothing to describe; leaving it only refreshes the dialog.
    AtualizaTela();
}

void TF_CarcacaPesagemGerar::describe(TNumEdit *edit, QLabel *label, const QString &table, const QString &keyColumn)
{
    const double code = edit->value();
    // A code of 0 leaves the label as it was.
    if (code != 0)
        label->setText(BuscaValor(table, QStringLiteral("Descricao"), keyColumn, code).toString());
}

bool TF_CarcacaPesagemGerar::describeRequired(TNumEdit *edit, QLabel *label, const QString &table,
                                              const QString &keyColumn, const QString &invalidText)
{
    const double code = edit->value();
    // An empty entry is allowed: no lookup and no message.
    if (code == 0)
        return false;
    const QVariant description = BuscaValor(table, QStringLiteral("Descricao"), keyColumn, code);
    if (description.isNull()) {
        // The description of the code before would stand beside one that has none.
        label->setText(dash);
        Dialogs::information(invalidText, this);
        refocus(edit);
        return false;
    }
    label->setText(description.toString());
    return true;
}

void TF_CarcacaPesagemGerar::NumEdit4Exit()
{
    describe(NumEdit4, Label10, QStringLiteral("VELOR_PEC.TIPIFICACAO_GADO"), QStringLiteral("ID_TIPIFICACAO_GADO"));
    AtualizaTela();
}

void TF_CarcacaPesagemGerar::edtTipificacaoBExit()
{
    describe(edtTipificacaoB, lblTipificacaoB, QStringLiteral("VELOR_PEC.TIPIFICACAO_GADO"),
             QStringLiteral("ID_TIPIFICACAO_GADO"));
    AtualizaTela();
}

void TF_CarcacaPesagemGerar::NumEdit5Exit()
{
    describe(NumEdit5, Label11, QStringLiteral("VELOR_PEC.QUALIDADE_CARCACA"), QStringLiteral("ID_QUALIDADE_CARCACA"));
    AtualizaTela();
}

void TF_CarcacaPesagemGerar::NumEdit6Exit()
{
    describeRequired(NumEdit6, Label17, QStringLiteral("VELOR_PEC.TIPIFICACAO_CARCACA"),
                     QStringLiteral("ID_TIPIFICACAO_CARCACA"), tr("Tipificação Inválida!"));
    AtualizaTela();
}

void TF_CarcacaPesagemGerar::NumEdtOcorrenciaExit()
{
    // describeRequired leaves the label untouched for 0, so a cleared occurrence is reset to the
    // dash here.
    if (NumEdtOcorrencia->value() == 0)
        lblOcorrencia->setText(dash);
    describeRequired(NumEdtOcorrencia, lblOcorrencia, QStringLiteral("VELOR_PEC.OCORRENCIA_ABATE"),
                     QStringLiteral("ID_OCORRENCIA_ABATE"), tr("Ocorrência Inválida!"));
    AtualizaTela();
}

void TF_CarcacaPesagemGerar::addressExit(TNumEdit *edit, QLabel *label, bool clearZero)
{
    const double endereco = edit->value();
    // For 0 the label shows the dash. Only band A, which passes true, also writes 0 back into its
    // edit.
    if (endereco == 0) {
        if (clearZero)
            edit->setValue(0);
        label->setText(dash);
        return;
    }
    // The window returns the address's description, or empty text when the address is refused.
    const QString description = m_window.validaEndereco(true, endereco);
    if (!description.isEmpty()) {
        label->setText(description);
        return;
    }
    Dialogs::information(tr("Endereço Inválido!"), this);
    refocus(edit);
    // A refused address is cleared, so pressing OK then stops at the missing address message.
    edit->setValue(0);
    label->setText(dash);
}

void TF_CarcacaPesagemGerar::NumEdit7Exit()
{
    addressExit(NumEdit7, Label19, true);
    AtualizaTela();
}

void TF_CarcacaPesagemGerar::edtEnderecoBExit()
{
    addressExit(edtEnderecoB, txtEnderecoB, false);
    AtualizaTela();
}

// ------------------------------------------------------------------------------ generation

bool TF_CarcacaPesagemGerar::lotOpen() const
{
    const LotViewState &state = m_window.lotState();
    // The lot counts as open when its close action is Close, and either the window's SpeedButton3
    // is enabled or the lot has no weighings yet. Otherwise OK does nothing.
    return state.closeAction() == LotViewState::CloseAction::Close
        && (m_window.SpeedButton3->isEnabled() || m_window.MainTable->recordCount() == 0);
}

void TF_CarcacaPesagemGerar::SpeedButton6Click()
{
    if (!lotOpen())
        return;
    // Judged as the number typed: a whole part that does not fit an int must not pass the head
    // count as the negative number its conversion would give.
    const double quantidade = std::trunc(NumEdit3->value());
    // The window's exhaustion check judges the truncated quantity; a true result stops here with
    // focus back on the quantity.
    if (m_window.VerificarLoteEsgotado(m_window.idLoteAbate(), quantidade)) {
        refocus(NumEdit3);
        return;
    }
    // A quantity of 150000 is refused here, with both numbers in the message. This also keeps the
    // int conversion in generate in range.
    if (quantidade > CarcassGeneration::maxHeads) {
        Dialogs::warning(tr("Operação não permitida! Quantidade de animais informada(%1) ultrapassou o máximo de uma "
                            "geração (%2)!")
                             .arg(NumberText::plain(quantidade))
                             .arg(CarcassGeneration::maxHeads),
                         this);
        refocus(NumEdit3);
        return;
    }
    if (NumEdit7->value() == 0) {
        Dialogs::error(tr("É necessário informar o Endereçamento."), this);
        refocus(NumEdit7);
        return;
    }
    // The band-B address is required only when utilizaDesclassificacaoBanda is 1.
    if (edtEnderecoB->value() == 0 && parameters().utilizaDesclassificacaoBanda == 1) {
        Dialogs::error(tr("É necessário informar o Endereçamento da Banda B"), this);
        refocus(edtEnderecoB);
        return;
    }
    // Refreshes once more, so a station that is no longer registered aborts before anything is
    // written.
    AtualizaTela();
    // The heads are classified with the window's Q_ClassificacaoPesagem.
    CarcassGeneration generation(db(), *m_window.Q_ClassificacaoPesagem);
    // The window shows what was written however the generation ends.
    int heads = 0;
    try {
        heads = generate(generation);
    } catch (const UserError &) {
        // A refused address stops the generation after the heads before it: those are said
        // before the refusal.
        m_window.B_Localiza->click();
        // The count comes from the numbered ranges, because a refused address leaves no return
        // value.
        if (!generation.numbered().isEmpty())
            Dialogs::information(generatedText(countHeads(generation.numbered()), generation.numbered()), this);
        throw;
    } catch (...) {
        // Any other ending also has the window's B_Localiza clicked, then passes the exception on.
        m_window.B_Localiza->click();
        throw;
    }
    m_window.B_Localiza->click();
    // Said, and not to be repeated by a second OK: the quantity starts again from nothing.
    Dialogs::information(generatedText(heads, generation.numbered()), this);
    // The quantity goes back to 0, which updateOkButton turns into a disabled OK.
    NumEdit3->setValue(0);
    updateOkButton();
    refocus(NumEdit3);
}

int TF_CarcacaPesagemGerar::countHeads(const QList<CarcassGeneration::NumberRange> &numbers)
{
    qint64 halves = 0;
    // Each head takes two half-carcass numbers. The ranges 101 to 110 and 121 to 130 hold 20
    // numbers, so 10 heads.
    for (const CarcassGeneration::NumberRange &range : numbers)
        halves += range.last - range.first + 1;
    return int(halves / 2);
}

QString TF_CarcacaPesagemGerar::generatedText(int heads, const QList<CarcassGeneration::NumberRange> &numbers)
{
    // A generation that wrote nothing is reported as such, without ranges.
    if (heads == 0)
        return tr("Nenhuma cabeça gerada.");
    QStringList ranges;
    // Each range reads "first a last", and the ranges are joined by commas, e.g. "101 a 110, 121 a
    // 130".
    for (const CarcassGeneration::NumberRange &range : numbers)
        ranges.append(tr("%1 a %2").arg(range.first).arg(range.last));
    const QString carcasses = ranges.join(QStringLiteral(", "));
    return heads == 1 ? tr("1 cabeça gerada: carcaças %1").arg(carcasses)
                      : tr("%1 cabeças geradas: carcaças %2").arg(heads).arg(carcasses);
}

int TF_CarcacaPesagemGerar::generate(CarcassGeneration &generation)
{
    CarcassGeneration::Request r;
    r.idLoteAbate = m_window.idLoteAbate();
    r.idEspecieGado = NumEdit2->value();
    r.quantidade = int(std::trunc(NumEdit3->value())); // within maxHeads: checked before
    r.idTipificacaoGado = NumEdit4->value();
    r.idTipificacaoGadoB = edtTipificacaoB->value();
    r.idTipificacaoCarcaca = NumEdit6->value();
    r.idQualidadeCarcaca = NumEdit5->value();
    r.idOcorrenciaAbate = NumEdtOcorrencia->value();
    // A hidden band-A address goes as 0, which the generation writes as Null.
    r.idEnderecoAlmoxarifado = NumEdit7->isHidden() ? 0 : NumEdit7->value();
    r.idEnderecoAlmoxarifadoB = edtEnderecoB->value();
    const Query *p = m_window.Q_Parametro;
    // The tare is read only when the parameter query is open and on a row; otherwise it stays
    // Null, meaning no tare.
    if (p->isActive() && p->hasCurrent())
        r.taraPesagemCarcaca = p->value(QStringLiteral("TARA_PESAGEM_CARCACA"));
    // Heads left in the lot are checked again during the generation only when
    // informarAnimaisMortos is 0.
    r.checkHeadsLeft = parameters().informarAnimaisMortos == 0;
    r.codigoEmpresa = m_window.codigoEmpresa();
    r.nomeTerminal = ObtemNomeTerminal();
    // The window's start and end times are written to the lot together with its first chunk of
    // heads.
    r.dataInicio = m_window.horarioInicio();
    r.dataFim = m_window.horarioTermino();
    return generation.generate(r);
}
