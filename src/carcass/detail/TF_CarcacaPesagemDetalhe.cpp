/*
 * Builds the detail editor of one carcass weighing as a grid with one row per field: a caption, a
 * code edit bound to a MainTable field, and for some rows a search button and a description line.
 * Leaving a code edit runs its exit handler, which fills the matching description from the library
 * database. Leaving Peso2 works out the weight class from both halves and then describes it. A
 * search button, or F3 in its edit, opens the global search, writes the chosen code into MainTable
 * and runs the same exit handler, so a searched code is checked as if it had been typed.
 */
#include "carcass/detail/TF_CarcacaPesagemDetalhe.h"

#include "carcass/common/CodeSearches.h"
#include "carcass/common/DescriptionText.h"
#include "carcass/common/WeighingWeight.h"
#include "carcass/detail/WeighingDetailLookups.h"

#include "forms/FieldLink.h"
#include "forms/FlatSpeedButton.h"
#include "forms/FocusRefusal.h"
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

namespace {

// These field names bind the edits and are also the code fields the searches write into.
const QString especieField = QStringLiteral("ID_ESPECIE_GADO");
const QString tipificacaoField = QStringLiteral("ID_TIPIFICACAO_GADO");
const QString qualidadeField = QStringLiteral("ID_QUALIDADE_CARCACA");
const QString classificacaoField = QStringLiteral("ID_CLASSIFICACAO_PESAGEM");

// Focus goes back only to a widget that is visible, enabled and focusable.
bool canTakeFocus(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

} // namespace

TF_CarcacaPesagemDetalhe::TF_CarcacaPesagemDetalhe(QWidget *parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_CarcacaPesagemDetalhe"));

    auto *grid = new QGridLayout(clientArea());
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);

    // Every bound edit is made by codeEdit, the half-carcass numbers and weights included, so each
    // one passes through this window's F3 filter.
    DBEdit1 = codeEdit(QStringLiteral("DBEdit1"), especieField);
    DBEdit2 = codeEdit(QStringLiteral("DBEdit2"), tipificacaoField);
    DBEdit3 = codeEdit(QStringLiteral("DBEdit3"), qualidadeField);
    DBEdit4 = codeEdit(QStringLiteral("DBEdit4"), QStringLiteral("CARCACA1"));
    DBEdit5 = codeEdit(QStringLiteral("DBEdit5"), QStringLiteral("PESO1"));
    DBEdit6 = codeEdit(QStringLiteral("DBEdit6"), QStringLiteral("CARCACA2"));
    DBEdit7 = codeEdit(QStringLiteral("DBEdit7"), QStringLiteral("PESO2"));
    DBEdit8 = codeEdit(QStringLiteral("DBEdit8"), classificacaoField);
    // The half-carcass numbers are shown but are never typed into or reached with Tab.
    for (QLineEdit *readOnly : {DBEdit4, DBEdit6}) {
        readOnly->setReadOnly(true);
        readOnly->setFocusPolicy(Qt::NoFocus);
    }
    SpeedButton1 = searchButton(QStringLiteral("SpeedButton1"));
    SpeedButton2 = searchButton(QStringLiteral("SpeedButton2"));
    SpeedButton3 = searchButton(QStringLiteral("SpeedButton3"));
    SpeedButton4 = searchButton(QStringLiteral("SpeedButton4"));
    // Each description binds to a MainTable field that the exit handlers fill.
    const auto description = [this](const QString &name, const QString &field) {
        return DescriptionText::create(clientArea(), name, field, 260);
    };
    DBText1 = description(QStringLiteral("DBText1"), QStringLiteral("DESCRICAO_ESPECIE"));
    DBText2 = description(QStringLiteral("DBText2"), QStringLiteral("DESCRICAO_TIPIFICACAO"));
    DBText3 = description(QStringLiteral("DBText3"), QStringLiteral("DESCRICAO_QUALIDADE"));
    DBText4 = description(QStringLiteral("DBText4"), QStringLiteral("DESCRICAO_CLASSIFICACAO"));

    struct Row
    {
        QLineEdit *edit;
        FlatSpeedButton *button;
        QLineEdit *text;
    };
    // One entry per grid row, in row order. A null button or text leaves that column empty, and
    // the row index also names the caption, from Label1 to Label8.
    const QList<Row> rows{
        {DBEdit1, SpeedButton1, DBText1}, {DBEdit2, SpeedButton2, DBText2}, {DBEdit3, SpeedButton3, DBText3},
        {DBEdit4, nullptr, nullptr},      {DBEdit5, nullptr, nullptr},      {DBEdit6, nullptr, nullptr},
        {DBEdit7, nullptr, nullptr},      {DBEdit8, SpeedButton4, DBText4},
    };
    for (int i = 0; i < rows.size(); ++i) {
        auto *caption = new QLabel(clientArea());
        caption->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        caption->setBuddy(rows.at(i).edit);
        // Captions are kept in row order so that retranslateUi can match them to its list of
        // texts.
        m_captions.append(caption);
        grid->addWidget(caption, i, 0);
        grid->addWidget(rows.at(i).edit, i, 1);
        if (rows.at(i).button)
            grid->addWidget(rows.at(i).button, i, 2);
        if (rows.at(i).text)
            grid->addWidget(rows.at(i).text, i, 3);
    }
    // Column 3 takes the extra width and an empty last row takes the extra height, which keeps the
    // rows at the top.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(rows.size(), 1);

    // Wraps a member handler as the edit's FieldLink exit handler. Only the species, typification,
    // quality, Peso2 and classification edits get one, so leaving Peso1 recomputes nothing.
    const auto exit = [this](QLineEdit *edit, void (TF_CarcacaPesagemDetalhe::*handler)(QObject *)) {
        FieldLink::of(edit)->setExitHandler([this, handler](QObject *sender) { (this->*handler)(sender); });
    };
    exit(DBEdit1, &TF_CarcacaPesagemDetalhe::DBEdit1Exit);
    exit(DBEdit2, &TF_CarcacaPesagemDetalhe::DBEdit2Exit);
    exit(DBEdit3, &TF_CarcacaPesagemDetalhe::DBEdit3Exit);
    exit(DBEdit7, &TF_CarcacaPesagemDetalhe::DBEdit7Exit);
    exit(DBEdit8, &TF_CarcacaPesagemDetalhe::DBEdit8Exit);

    // The statement is built when the button is clicked, so the classification search uses the
    // species in the record at that moment. Errors from the search run under ErrorGuard::run.
    const auto onSearch = [this](FlatSpeedButton *button, QLineEdit *edit, const QString &field,
                                 std::function<QString()> sql) {
        connect(button, &QToolButton::clicked, this, [this, button, edit, field, sql] {
            ErrorGuard::run([&] { search(edit, field, sql(), button); });
        });
    };
    onSearch(SpeedButton1, DBEdit1, especieField, [] { return CodeSearches::activeSpecies(); });
    onSearch(SpeedButton2, DBEdit2, tipificacaoField, [] { return CodeSearches::destinations(); });
    onSearch(SpeedButton3, DBEdit3, qualidadeField, [] { return CodeSearches::qualities(); });
    // Without MainTable the species passed to the search is 0.
    onSearch(SpeedButton4, DBEdit8, classificacaoField, [this] {
        return WeighingDetailLookups::classificationSearch(MainTable ? MainTable->asDouble(especieField) : 0);
    });

    // The tab order skips the read-only half-carcass numbers.
    setTabOrder(DBEdit1, DBEdit2);
    setTabOrder(DBEdit2, DBEdit3);
    setTabOrder(DBEdit3, DBEdit5);
    setTabOrder(DBEdit5, DBEdit7);
    setTabOrder(DBEdit7, DBEdit8);
    FirstTabField = DBEdit1;
    resize(560, 300);
    retranslateUi();
}

QLineEdit *TF_CarcacaPesagemDetalhe::codeEdit(const QString &name, const QString &field)
{
    auto *edit = new QLineEdit(clientArea());
    edit->setObjectName(name);
    edit->setFixedWidth(90);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The window watches each edit's keys so that F3 can open that row's search.
    edit->installEventFilter(this);
    FieldLink::bind(edit, field);
    return edit;
}

FlatSpeedButton *TF_CarcacaPesagemDetalhe::searchButton(const QString &name)
{
    auto *button = new FlatSpeedButton(FlatSpeedButton::Glyph::Search, clientArea());
    button->setObjectName(name);
    button->setFixedSize(24, 22);
    return button;
}

void TF_CarcacaPesagemDetalhe::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhes Carcaça Pesagem"));
    const QStringList captions{tr("Espécie"), tr("Tipificação"), tr("Qualidade"), tr("Carcaca1"),
                               tr("Peso1"),   tr("Carcaça2"),    tr("Peso2"),     tr("Classificação")};
    for (int i = 0; i < m_captions.size() && i < captions.size(); ++i)
        m_captions.at(i)->setText(captions.at(i));
    for (FlatSpeedButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}) {
        if (b)
            b->setToolTip(tr("Pesquisa (F3)"));
    }
}

bool TF_CarcacaPesagemDetalhe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier) {
            // Only plain F3 in an edit that has a search clicks its button and is consumed. Every
            // other key, and F3 in any other edit, goes on to the base class.
            FlatSpeedButton *button = watched == DBEdit1   ? SpeedButton1
                                      : watched == DBEdit2 ? SpeedButton2
                                      : watched == DBEdit3 ? SpeedButton3
                                      : watched == DBEdit8 ? SpeedButton4
                                                           : nullptr;
            if (button) {
                button->click();
                return true;
            }
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

bool TF_CarcacaPesagemDetalhe::editingRecord() const
{
    // Exit handlers can still fire once the record is saved or the editor is gone (focus leaving
    // a hidden window): there is nothing left to check then.
    return MainTable && MainTable->isEditing();
}

void TF_CarcacaPesagemDetalhe::setField(const QString &field, const QVariant &value)
{
    if (editingRecord())
        MainTable->setValue(field, value);
}

void TF_CarcacaPesagemDetalhe::search(QLineEdit *edit, const QString &codeField, const QString &sql, QObject *button)
{
    // The edit being left may refuse: then there is no search.
    FocusRefusal::moveFocusTo(edit);
    // Without the global search form, the click ends in an error.
    if (!F_PesquisaGlobal5)
        throw Error(tr("A pesquisa não está disponível."));
    const QVariant chosen = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch);
    if (chosen.isNull() || !MainTable)
        return;
    // A chosen code starts an edit if none is open, unlike the exit handlers, which write only
    // into a record already being edited.
    if (!MainTable->isEditing())
        MainTable->edit();
    MainTable->setValue(codeField, chosen.toDouble());
    // The edit's exit handler runs with the button as sender, so the description follows the
    // searched code, and for a species so does the active check.
    if (FieldLink *link = FieldLink::of(edit); link && link->exitHandler())
        link->exitHandler()(button);
}

void TF_CarcacaPesagemDetalhe::DBEdit1Exit(QObject *)
{
    if (!editingRecord())
        return;
    const double especie = MainTable->asDouble(especieField);
    // A species of 0 only clears the description; nothing is looked up.
    if (especie == 0) {
        setField(QStringLiteral("DESCRICAO_ESPECIE"), QVariant());
        return;
    }
    const WeighingDetailLookups::Species s =
        WeighingDetailLookups(TDataModule_Library::database()).species(especie);
    // For an inactive species the handler shows the message, clears the description, returns focus
    // to the species edit when it can take it, and throws Abort. The code itself stays in the
    // record.
    if (!s.active) {
        Dialogs::information(WeighingDetailLookups::inactiveSpeciesMessage(s.description), this);
        setField(QStringLiteral("DESCRICAO_ESPECIE"), QVariant());
        if (canTakeFocus(DBEdit1))
            DBEdit1->setFocus(Qt::OtherFocusReason);
        throw Abort();
    }
    setField(QStringLiteral("DESCRICAO_ESPECIE"), s.description);
}

void TF_CarcacaPesagemDetalhe::describe(const QString &table, const QString &keyColumn, const QString &codeField,
                                        const QString &descriptionField)
{
    if (!editingRecord())
        return;
    const QVariant code = MainTable->value(codeField);
    // An unknown (or empty) code leaves the description empty; the code itself stays.
    const QVariant description =
        code.isNull() ? QVariant() : BuscaValor(table, QStringLiteral("Descricao"), keyColumn, code.toDouble());
    setField(descriptionField, description);
}

void TF_CarcacaPesagemDetalhe::DBEdit2Exit(QObject *)
{
    describe(QStringLiteral("VELOR_PEC.TIPIFICACAO_GADO"), QStringLiteral("ID_TIPIFICACAO_GADO"), tipificacaoField,
             QStringLiteral("DESCRICAO_TIPIFICACAO"));
}

void TF_CarcacaPesagemDetalhe::DBEdit3Exit(QObject *)
{
    describe(QStringLiteral("VELOR_PEC.QUALIDADE_CARCACA"), QStringLiteral("ID_QUALIDADE_CARCACA"), qualidadeField,
             QStringLiteral("DESCRICAO_QUALIDADE"));
}

void TF_CarcacaPesagemDetalhe::DBEdit8Exit(QObject *)
{
    describe(QStringLiteral("VELOR_PEC.CLASSIFICACAO_PESAGEM"), QStringLiteral("ID_CLASSIFICACAO_PESAGEM"),
             classificacaoField, QStringLiteral("DESCRICAO_CLASSIFICACAO"));
}

void TF_CarcacaPesagemDetalhe::DBEdit7Exit(QObject *sender)
{
    if (!editingRecord())
        return;
    // The halves are added as decimals of the weight scale; for example, 120.450 and 118.300 give
    // 238.750, and that total picks the class for the record's species.
    const Decimal total =
        WeighingWeight::of(*MainTable, QStringLiteral("PESO1")) + WeighingWeight::of(*MainTable, QStringLiteral("PESO2"));
    const double classe = WeighingDetailLookups(TDataModule_Library::database())
                              .classFor(MainTable->asDouble(especieField), total);
    setField(classificacaoField, classe);
    // The classification handler then describes the new class, as if the operator had left that
    // edit.
    DBEdit8Exit(sender);
}
