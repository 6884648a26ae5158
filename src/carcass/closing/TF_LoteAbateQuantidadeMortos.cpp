/*
 * Builds the dead-animal counts dialog on top of TF_DetailGrid5. It has a cached-update query
 * whose SELECT and UPDATE text come from DeadAnimalCounts, a grid of five captions and six bound
 * edits, and hooks that validate before posting and confirm after saving. ask creates the dialog
 * and wires OnCommit to run the caller's close inside the counts' write. It then reopens and fills
 * the query for the lot, hands it to AlteraRegistro and returns vConfirmado. vConfirmado is
 * cleared on show and before each post, and only OnSaved sets it.
 */
#include "carcass/closing/TF_LoteAbateQuantidadeMortos.h"

#include "carcass/closing/DeadAnimalCounts.h"

#include "forms/FieldLink.h"
#include "forms/FlatSpeedButton.h"
#include "forms/FormLook.h"
#include "forms/ModalResult.h"
#include "session/DataModuleLibrary.h"
#include "platform/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <memory>

// Points at the dialog that ask created; as a QPointer it turns null once that dialog is
// destroyed, which happens when ask returns.
QPointer<TF_LoteAbateQuantidadeMortos> F_LoteAbateQuantidadeMortos;

namespace {
// Set on the three weight fields at construction and checked again after every open, where
// MainTableAfterOpen restores it on any weight field whose format differs.
const QString weightFormat = QStringLiteral("##,###,##0.00");
}

TF_LoteAbateQuantidadeMortos::TF_LoteAbateQuantidadeMortos(QWidget *parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_LoteAbateQuantidadeMortos"));
    // Save and close, or close: no save-and-new here.
    B_Novo->hide();
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);

    auto *query = new Query(this);
    query->setObjectName(QStringLiteral("MainTable"));
    // Without the library data module, or with its connection detached, the query stays on its
    // default database.
    if (DataModule_Library && DataModule_Library->Database1->isAttached())
        query->setDatabase(TDataModule_Library::database());
    query->setSql(DeadAnimalCounts::selectSql());
    // Edits stay in the query until applied, which is what lets abandon throw them away with
    // cancelUpdates.
    query->setCachedUpdates(true);
    UPD_MainTable = new UpdateSql(this);
    UPD_MainTable->setObjectName(QStringLiteral("UPD_MainTable"));
    UPD_MainTable->modifySql = DeadAnimalCounts::modifySql();
    UPD_MainTable->uncheckedFields = DeadAnimalCounts::countFields();
    query->setUpdateObject(UPD_MainTable);
    for (const QString &field :
         {QStringLiteral("PESO_MORTOS_VIAGEM"), QStringLiteral("PESO_MORTOS_SEQUESTRO"), QStringLiteral("PESO_TOTAL_MORTOS")})
        query->setDisplayFormat(field, weightFormat);
    query->beforePost = [this](DataSet &) { MainTableBeforePost(); };
    query->afterOpen = [this](DataSet &) { MainTableAfterOpen(); };
    MainTable = query;
    // The caller closes the lot on vConfirmado: only counts that reached the database confirm.
    OnSaved = [this] { vConfirmado = true; };

    auto *grid = new QGridLayout(clientArea());
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    // Captions are appended to m_captions in creation order, and retranslateUi assigns texts by
    // index, so the five calls below must keep the order of its caption list.
    const auto caption = [this](const QString &name, Qt::Alignment alignment) {
        auto *label = new QLabel(clientArea());
        label->setObjectName(name);
        label->setAlignment(alignment);
        m_captions.append(label);
        return label;
    };
    grid->addWidget(caption(QStringLiteral("lblMortosViagem"), Qt::AlignCenter), 0, 1);
    grid->addWidget(caption(QStringLiteral("lblMortosSequestro"), Qt::AlignCenter), 0, 2);
    grid->addWidget(caption(QStringLiteral("lblTotalMortos"), Qt::AlignCenter), 0, 3);
    grid->addWidget(caption(QStringLiteral("lblQuantidadeAnimais"), Qt::AlignLeft | Qt::AlignVCenter), 1, 0);
    grid->addWidget(caption(QStringLiteral("lblPeso"), Qt::AlignLeft | Qt::AlignVCenter), 2, 0);

    // Only the sequestration count is editable; the other five cells are read-only, take no focus
    // and use the window colour as their background.
    DBEditMortosViagem = cell(QStringLiteral("DBEditMortosViagem"), QStringLiteral("QTDE_MORTOS_VIAGEM"), false);
    DBEditMortosSequestro = cell(QStringLiteral("DBEditMortosSequestro"), QStringLiteral("QTDE_MORTOS_SEQUESTRO"), true);
    DBEditTotalMortos = cell(QStringLiteral("DBEditTotalMortos"), QStringLiteral("TOTAL_MORTOS"), false);
    DBEditPesoViagem = cell(QStringLiteral("DBEditPesoViagem"), QStringLiteral("PESO_MORTOS_VIAGEM"), false);
    DBEditPesoSequestro = cell(QStringLiteral("DBEditPesoSequestro"), QStringLiteral("PESO_MORTOS_SEQUESTRO"), false);
    DBEditPesoTotal = cell(QStringLiteral("DBEditPesoTotal"), QStringLiteral("PESO_TOTAL_MORTOS"), false);
    // The transport count comes from the pens: shown greyed, like a disabled control.
    DBEditMortosViagem->setEnabled(false);
    grid->addWidget(DBEditMortosViagem, 1, 1);
    grid->addWidget(DBEditMortosSequestro, 1, 2);
    grid->addWidget(DBEditTotalMortos, 1, 3);
    grid->addWidget(DBEditPesoViagem, 2, 1);
    grid->addWidget(DBEditPesoSequestro, 2, 2);
    grid->addWidget(DBEditPesoTotal, 2, 3);
    grid->setRowStretch(3, 1);
    // Both count edits recompute the total through DBEdit9Exit when focus leaves them.
    for (QLineEdit *count : {DBEditMortosViagem, DBEditMortosSequestro})
        FieldLink::of(count)->setExitHandler([this](QObject *sender) { DBEdit9Exit(sender); });

    FirstTabField = DBEditMortosSequestro;
    resize(430, 160);
    retranslateUi();
}

QLineEdit *TF_LoteAbateQuantidadeMortos::cell(const QString &name, const QString &field, bool editable)
{
    auto *edit = new QLineEdit(clientArea());
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setMinimumWidth(100);
    if (!editable) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        QPalette p = edit->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Window));
        edit->setPalette(p);
    }
    FieldLink::bind(edit, field);
    return edit;
}

void TF_LoteAbateQuantidadeMortos::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Quantidade Animais Mortos Lote"));
    const QStringList captions{tr("Mortos Viagem"), tr("Mortos Sequestro"), tr("Total Mortos"),
                               tr("Quantidade Animais"), tr("Peso")};
    for (int i = 0; i < m_captions.size() && i < captions.size(); ++i)
        m_captions.at(i)->setText(captions.at(i));
}

void TF_LoteAbateQuantidadeMortos::FormShow()
{
    TF_DetailGrid5::FormShow();
    // Cleared on every show, so a confirmation from an earlier showing does not carry into this
    // one.
    vConfirmado = false;
    if (DBEditMortosSequestro->isVisible() && DBEditMortosSequestro->isEnabled())
        DBEditMortosSequestro->setFocus(Qt::OtherFocusReason);
}

void TF_LoteAbateQuantidadeMortos::DBEdit9Exit(QObject *)
{
    // The row is put into edit state first so that updateTotal can write the total into it.
    if (!MainTable->isEditing())
        MainTable->edit();
    DeadAnimalCounts::updateTotal(*MainTable);
}

void TF_LoteAbateQuantidadeMortos::abandon()
{
    // cancelUpdates runs first, so the cached edits are gone before the dialog ends with mrCancel;
    // the qualified QDialog::done call skips any override of done in the class hierarchy.
    QMetaObject::invokeMethod(this, [this] {
        MainTable->cancelUpdates();
        QDialog::done(mrCancel);
    }, Qt::QueuedConnection);
}

void TF_LoteAbateQuantidadeMortos::MainTableBeforePost()
{
    // Passing the checks is not enough: the write that follows can still fail.
    vConfirmado = false;
    // A failed validation throws Abort, which stops the post; vConfirmado has already been
    // cleared.
    if (!DeadAnimalCounts(MainTable->database()).validate(*MainTable))
        throw Abort();
}

void TF_LoteAbateQuantidadeMortos::MainTableAfterOpen()
{
    for (const QString &field :
         {QStringLiteral("PESO_MORTOS_VIAGEM"), QStringLiteral("PESO_MORTOS_SEQUESTRO"), QStringLiteral("PESO_TOTAL_MORTOS")}) {
        const int i = MainTable->fieldIndex(field);
        if (i >= 0 && MainTable->field(i).displayFormat != weightFormat)
            MainTable->setDisplayFormat(field, weightFormat);
    }
}

bool TF_LoteAbateQuantidadeMortos::ask(QWidget *owner, const DataSet &weighings, double codigoEmpresa,
                                       const std::function<void()> &closeLot)
{
    // The dialog is deleted when ask returns, after vConfirmado has been read for the return
    // value.
    auto dialog = std::make_unique<TF_LoteAbateQuantidadeMortos>(owner);
    F_LoteAbateQuantidadeMortos = dialog.get();
    // The commit flag is ignored. On Abort the dialog is scheduled to close and the exception is
    // rethrown, so the counts' write fails along with the close; any other exception passes
    // through without abandoning.
    dialog->OnCommit = [closeLot, counts = dialog.get()](bool) {
        try {
            closeLot();
        } catch (const Abort &) {
            counts->abandon();
            throw;
        }
    };
    Query &counts = *dialog->MainTable;
    // Closed before the parameter is set, so the reopen selects the lot of the weighings' current
    // record.
    counts.close();
    counts.setParam(QStringLiteral("ID_LOTE_ABATE"), weighings.asDouble(QStringLiteral("ID_LOTE_ABATE")));
    counts.open();
    // Edit state comes first, so fill writes the counts into the open row before the dialog shows
    // it.
    counts.edit();
    DeadAnimalCounts::fill(counts, weighings, codigoEmpresa);
    dialog->AlteraRegistro(&counts);
    return dialog->vConfirmado;
}
