/*
 * Builds a fixed-size modal editor around a query the caller passes in. Each entry operation binds
 * that query, reads the user's rights, puts the query into insert or edit, and runs the dialog.
 * Save paths flush the focused edit through ExecutaOnExit, save through RecordTransaction, and
 * then either close or insert the next record. Every close passes through done and FormClose,
 * which compare the text snapshot taken in showEvent with the record's current text before asking
 * about unsaved changes. Without the update right, showEvent locks buttons, actions and grids, and
 * SavedObjects keeps their earlier state so undoReadOnlyLock can put it back.
 */
#include "forms/TF_DetailGrid5.h"

#include "forms/EnterKeyNavigator.h"
#include "forms/FocusRefusal.h"
#include "forms/FieldLink.h"
#include "forms/FormLook.h"
#include "forms/RecordTransaction.h"
#include "forms/TitleClickSort.h"
#include "forms/UserRights.h"

#include "session/DataModuleLibrary.h"
#include "session/DatabaseHelpers.h"
#include "platform/CellEditors.h"
#include "platform/DataGrid.h"
#include "platform/Dialogs.h"
#include "platform/ErrorGuard.h"
#include "platform/RecordChangedError.h"
#include "platform/db/Query.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// FormShow and the focus restore in ExecutaOnExit use this check. A widget gets the focus only
// when it exists, is visible, is enabled and accepts focus.
bool canTakeFocus(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// The window an action belongs to: that of its nearest widget ancestor.
const QWidget *windowOf(const QObject *object)
{
    // A QAction is not a widget, so the walk climbs parents. Actions made by menuItem have the
    // dialog as parent and resolve on the first step. An object with no widget ancestor yields
    // null, which lockReadOnly treats as belonging to another window.
    for (const QObject *o = object; o; o = o->parent()) {
        if (o->isWidgetType())
            return static_cast<const QWidget *>(o)->window();
    }
    return nullptr;
}


// The field as the engine named it: a quoted name must match its case exactly.
QString sortField(const Query &query, const QString &field)
{
    // An unknown field comes back unchanged. A known one takes the engine's spelling, so a column
    // field "codigo" whose engine name is "CODIGO" gives "CODIGO".
    const int i = query.fieldIndex(field);
    return i >= 0 ? query.fieldName(i) : field;
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
    // There is no maximize button and the fixed-size hint is set; showEvent then pins the size the
    // window first shows with.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    FormLook::applyWindowLook(this, Qt::black);

    const ToolBarFrame::WindowFrame frame = ToolBarFrame::install(this);
    Panel_ToolBar = frame.toolBar;
    ToolBar1 = Panel_ToolBar->ToolBar1;
    m_client = frame.client;

    using Glyph = FlatSpeedButton::Glyph;
    Panel_ToolBar->addSpacer(QStringLiteral("Template_Separator1"), 5);
    B_Novo = Panel_ToolBar->addButton(QStringLiteral("B_Novo"), Glyph::New);
    B_Grava = Panel_ToolBar->addButton(QStringLiteral("B_Grava"), Glyph::Save);
    Panel_ToolBar->addDivider(QStringLiteral("Template_Separator2"));
    B_Sair = Panel_ToolBar->addButton(QStringLiteral("B_Sair"), Glyph::Exit);
    // Each click runs inside ErrorGuard::run, so an exception from a save or close is handled
    // there and does not leave the slot.
    connect(B_Novo, &QToolButton::clicked, this, [this] { ErrorGuard::run([this] { B_NovoClick(); }); });
    connect(B_Grava, &QToolButton::clicked, this, [this] { ErrorGuard::run([this] { B_GravaClick(); }); });
    connect(B_Sair, &QToolButton::clicked, this, [this] { ErrorGuard::run([this] { close(); }); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = menuItem(PopupMenu1, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert));
    Grava1 = menuItem(PopupMenu1, QStringLiteral("Grava1"), QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Sair1 = menuItem(PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape));
    // Adding the items to the window makes their shortcuts work anywhere in it. Each item only
    // clicks its button, so a shortcut, a menu item and a button all take the same guarded path.
    // Escape reaches close through Sair1.
    addActions({Novo1, Grava1, Sair1});
    connect(Novo1, &QAction::triggered, B_Novo, &QToolButton::click);
    connect(Grava1, &QAction::triggered, B_Grava, &QToolButton::click);
    connect(Sair1, &QAction::triggered, B_Sair, &QToolButton::click);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = menuItem(PopupMenu2, QStringLiteral("Adiciona1"), QKeySequence(Qt::Key_Insert));
    Modifica1 = menuItem(PopupMenu2, QStringLiteral("Modifica1"), QKeySequence(Qt::Key_Return));
    Exclui1 = menuItem(PopupMenu2, QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // PopupMenu2's items are never added to the window. The narrow context confines each shortcut
    // to the widget a descendant adds it to and that widget's children, so its Insert and Return
    // act only there.
    for (QAction *a : PopupMenu2->actions())
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    // With empty defaults, OnCommit can be handed to RecordTransaction without a null test. OnShow
    // defaults to FormShow until the read-only lock takes it away.
    OnCommit = [](bool) {};
    OnCancel = [] {};
    OnShow = [this] { FormShow(); };

    // Enter moves the focus to the next child, and the navigator is on from the start.
    m_enter = new EnterKeyNavigator(this, true, [this] { focusNextChild(); });
    m_enter->setEnabled(true);
    new FocusRefusal(this);

    // This is only the starting size; the first showEvent fixes whatever size the window has at
    // that point.
    resize(420, 260);
    retranslateUi();
}

// The action is parented to the dialog, which windowOf relies on in lockReadOnly. Adding it to the
// window is left to the caller.
QAction *TF_DetailGrid5::menuItem(QMenu *menu, const QString &name, const QKeySequence &shortcut)
{
    auto *action = new QAction(this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    menu->addAction(action);
    return action;
}

void TF_DetailGrid5::retranslateUi()
{
    // Menu items copy their button's text, mnemonic included. changeEvent calls this again on a
    // language change.
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Gravar e inserir um registro"));
    Novo1->setText(B_Novo->text());
    B_Grava->setText(tr("&Grava"));
    B_Grava->setToolTip(tr("Gravar e fechar a tela"));
    Grava1->setText(B_Grava->text());
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    Sair1->setText(B_Sair->text());
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
}

QString TF_DetailGrid5::IDS_0()
{
    return tr("Deseja excluir registro?");
}

QString TF_DetailGrid5::IDS_1()
{
    return tr("Dados alterados. Deseja gravar o registro?");
}

void TF_DetailGrid5::setMainTable(Query *table)
{
    MainTable = table;
    // Only links that follow the editor table are rebound. A link tied to another data set keeps
    // it.
    for (FieldLink *link : findChildren<FieldLink *>()) {
        if (link->followsEditorTable())
            link->setDataSet(table);
    }
}

void TF_DetailGrid5::readRights()
{
    // Rights are read on each entry operation, not in the constructor, so they reflect the
    // database when the window is used.
    const UserRights rights = UserRights::read(TDataModule_Library::database());
    NO_Insert = rights.noInsert;
    NO_Update = rights.noUpdate;
    NO_Delete = rights.noDelete;
}

void TF_DetailGrid5::runModal()
{
    // Once the modal loop returns, however the window closed, the query is told to discard any
    // insert still open.
    exec();
    if (MainTable)
        MainTable->discardCurrentInsert();
}

void TF_DetailGrid5::NovoRegistro(Query *MTable)
{
    setMainTable(MTable);
    readRights();
    // A lock left from an earlier showing is undone and forgotten, and SaveObjectsNow stays false.
    // A new record is therefore never locked, whatever NO_Update says.
    undoReadOnlyLock();
    SavedObjects.clear();
    SaveObjectsNow = false;
    Novo();
    runModal();
}

void TF_DetailGrid5::AlteraRegistro(Query *MTable)
{
    setMainTable(MTable);
    readRights();
    // If an earlier lock left OnShow empty, the handler it saved is restored. That way the show
    // runs it before showEvent applies the new lock.
    if (!OnShow && SavedObjects.count() > 0)
        OnShow = SavedObjects.savedOnShow();
    // Users without the update right get a locked window.
    SaveObjectsNow = NO_Update;
    Altera();
    runModal();
}

void TF_DetailGrid5::ExcluiRegistro(Query *MTable, bool Pergunta, int Retorno)
{
    setMainTable(MTable);
    // Example: with Pergunta false and Retorno mrYes, the record is removed without a question.
    // With Pergunta true, only a Yes answer removes it.
    if (Pergunta)
        Retorno = Dialogs::ask(IDS_0(), Dialogs::Yes | Dialogs::No) == Dialogs::Yes ? mrYes : mrNo;
    if (Retorno != mrYes)
        return;
    // The window is never shown. OnCommit runs inside the delete transaction.
    RecordTransaction::removeCurrent(*MainTable, OnCommit);
}

void TF_DetailGrid5::ConsultaRegistro(Query *MTable)
{
    setMainTable(MTable);
    // The earlier enabled states are captured so the guard can restore them after exec, even when
    // exec throws. The query itself is neither inserted nor edited here.
    const bool gravaEnabled = Grava1->isEnabled();
    const bool novoEnabled = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    const auto restore = qScopeGuard([&] {
        B_Grava->setEnabled(gravaEnabled);
        Grava1->setEnabled(gravaEnabled);
        B_Novo->setEnabled(novoEnabled);
        Novo1->setEnabled(novoEnabled);
    });
    exec();
}

void TF_DetailGrid5::Novo()
{
    MainTable->insert();
}

void TF_DetailGrid5::Altera()
{
    MainTable->edit();
}

void TF_DetailGrid5::Cancela()
{
    MainTable->cancelUpdates();
}

void TF_DetailGrid5::Grava()
{
    // Clearing the snapshot first means a save that fails can no longer look like an untouched
    // insert to FormClose, so closing afterwards asks.
    m_shownRecord.clear();
    try {
        RecordTransaction::save(*MainTable, OnCommit);
    } catch (const RecordChangedError &e) {
        // The record was read again; one that another station deleted leaves nothing to edit.
        if (e.reason() == RecordChangedError::Reason::Deleted && isVisible())
            QMetaObject::invokeMethod(this, [this] { QDialog::done(mrCancel); }, Qt::QueuedConnection);
        throw;
    }
    // OnSaved runs only after save returns without throwing.
    if (OnSaved)
        OnSaved();
}

void TF_DetailGrid5::ExecutaOnExit()
{
    CellEditors::commit(this);
    QPointer<QWidget> focused = focusWidget();
    QPointer<FieldLink> link;
    // The walk starts at the focused widget and climbs up to the dialog, taking the first
    // FieldLink it meets. The QPointers turn null if the handler deletes the link or the widget.
    for (QWidget *w = focused; w && w != this && !link; w = w->parentWidget())
        link = FieldLink::of(w);
    // The handler is taken off the link so that the call below is its run. The guard puts it back
    // and returns the focus, even when commit or the handler throws.
    FieldLink::ExitHandler handler = link ? link->takeExitHandler() : FieldLink::ExitHandler();
    const auto restore = qScopeGuard([&] {
        if (link)
            link->setExitHandler(handler);
        if (canTakeFocus(focused))
            focused->setFocus(Qt::OtherFocusReason);
    });
    // A text that is no value of its field stops the save here, with the focus on it.
    if (link)
        link->commit();
    if (focused)
        focused->clearFocus();
    if (handler)
        handler(link ? link->widget() : focused.data());
}

void TF_DetailGrid5::B_GravaClick()
{
    // If ExecutaOnExit or Grava throws, close is never reached and the window stays open on the
    // record.
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_NovoClick()
{
    ExecutaOnExit();
    // After the save a fresh record is inserted and OnShow prepares it. While the lock holds,
    // OnShow is empty and this step is skipped.
    Grava();
    Novo();
    if (OnShow)
        OnShow();
}

void TF_DetailGrid5::CliqueTitulo(DataGrid *grid, int column)
{
    // The scope guard restores the cursor on every return below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    auto *query = grid ? qobject_cast<Query *>(grid->dataSet()) : nullptr;
    if (!query)
        return;
    const QString field = sortField(*query, grid->dataModel()->fieldOfColumn(column));
    if (field.isEmpty())
        return;
    // Only a grid backed by a Query is sorted: its SQL is rewritten for the editor window's rules
    // and reopened.
    query->setSql(TitleClickSort::rewrite(query->sql(), field, TitleClickSort::Window::Editor));
    query->open();
}

void TF_DetailGrid5::FormShow()
{
    if (canTakeFocus(FirstTabField))
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::showEvent(QShowEvent *event)
{
    // Only the first show the program makes fixes the size and centers the window. Spontaneous
    // shows, such as restoring from minimized, skip everything below QDialog::showEvent.
    const bool first = !event->spontaneous() && !m_placed;
    if (first) {
        m_placed = true;
        setFixedSize(size());
        FormLook::centerOnScreen(this);
    }
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (OnShow)
        ErrorGuard::run([this] { OnShow(); });
    // The lock comes after OnShow, so the show handler still ran before it was taken away.
    if (SaveObjectsNow)
        ErrorGuard::run([this] { lockReadOnly(); });
    // The snapshot is taken after OnShow, so values the handler filled in count as unchanged.
    m_shownRecord = recordText();
    m_shownPending = MainTable && MainTable->updatesPending();
}

QStringList TF_DetailGrid5::recordText() const
{
    QStringList text;
    // With no active current record the list is empty, which FormClose reads as no snapshot.
    if (!MainTable || !MainTable->isActive() || !MainTable->hasCurrent())
        return text;
    // Null fields are written as a fixed marker rather than toString's text. Example: fields
    // (null, "Ana") give the marker followed by "Ana".
    for (int i = 0; i < MainTable->fieldCount(); ++i)
        text << (MainTable->value(MainTable->field(i).name).isNull() ? QStringLiteral("\x01null")
                                                                     : MainTable->value(MainTable->field(i).name).toString());
    return text;
}

void TF_DetailGrid5::lockReadOnly()
{
    // A lock still in place is undone first, so that its undo stays exact.
    undoReadOnlyLock();
    // The show handler is parked in SavedObjects and cleared, so reshowing does not refill a
    // locked record.
    SavedObjects.begin(OnShow);
    OnShow = nullptr;
    const QList<QObject *> owned = findChildren<QObject *>();
    for (QObject *o : owned) {
        if (auto *button = qobject_cast<QToolButton *>(o)) {
            // Buttons of other top-level windows and unnamed buttons are skipped. B_Sair stays
            // enabled so the user can always leave.
            if (button->window() != this || button->objectName().isEmpty() || button == B_Sair)
                continue;
            SavedObjects.add(button, SavedObjectList::Kind::SpeedButton, QString::fromLatin1(o->metaObject()->className()),
                             button->isEnabled(), false);
            button->setEnabled(false);
        } else if (auto *action = qobject_cast<QAction *>(o)) {
            if (windowOf(action) != this || action->objectName().isEmpty() || action->isSeparator() || action == Sair1)
                continue;
            SavedObjects.add(action, SavedObjectList::Kind::MenuItem, QString::fromLatin1(o->metaObject()->className()),
                             action->isEnabled(), false);
            action->setEnabled(false);
        } else if (auto *grid = qobject_cast<DataGrid *>(o)) {
            if (grid->window() != this)
                continue;
            SavedObjects.add(grid, SavedObjectList::Kind::Grid, QString::fromLatin1(o->metaObject()->className()),
                             grid->isEnabled(), grid->isReadOnly());
            // Grids stay enabled for scrolling and are made read-only. Their earlier read-only
            // flag is saved.
            grid->setReadOnly(true);
        }
    }
    // Resetting the flag limits the lock to one application per entry operation.
    SaveObjectsNow = false;
}

void TF_DetailGrid5::undoReadOnlyLock()
{
    // An empty list means no lock is in place, and OnShow is left alone.
    if (SavedObjects.count() == 0)
        return;
    OnShow = SavedObjects.savedOnShow();
    // Only entries whose objects still exist are restored, each through its own kind's setter.
    SavedObjects.forEachAlive([](const SavedObjectList::Entry &e) {
        switch (e.kind) {
        case SavedObjectList::Kind::SpeedButton:
            if (auto *button = qobject_cast<QToolButton *>(e.object))
                button->setEnabled(e.enabled);
            break;
        case SavedObjectList::Kind::MenuItem:
            if (auto *action = qobject_cast<QAction *>(e.object))
                action->setEnabled(e.enabled);
            break;
        case SavedObjectList::Kind::Grid:
            if (auto *grid = qobject_cast<DataGrid *>(e.object))
                grid->setReadOnly(e.readOnly);
            break;
        }
    });
    SavedObjects.clear();
}

void TF_DetailGrid5::done(int result)
{
    // Every close path comes through here. Open cell editors are written first so FormClose judges
    // what was typed.
    CellEditors::commit(this);
    bool mayClose = false;
    // If FormClose throws, ErrorGuard handles it and mayClose stays false, so the window stays
    // open.
    ErrorGuard::run([&] { mayClose = FormClose(); });
    if (!mayClose)
        return;
    QDialog::done(result);
}

bool TF_DetailGrid5::FormClose()
{
    // With no query, or with no update right, the window closes without a question.
    if (!MainTable || NO_Update)
        return true;
    if (MainTable->isEditing())
        ExecutaOnExit();
    // Only cached-update queries with pending updates, or a record that RegistroAlterado reports
    // changed, go on to the checks below.
    if (!MainTable->cachedUpdates()
        || !(MainTable->updatesPending() || RegistroAlterado(MainTable)))
        return true;
    // What the window filled into a fresh record when it showed is no change of the operator's:
    // closing without typing anything asks nothing and keeps nothing. A stored record is judged
    // against the row as stored, whoever filled in what differs from it.
    if (MainTable->state() == DataSetState::Insert && !m_shownRecord.isEmpty() && recordText() == m_shownRecord
        && MainTable->updatesPending() == m_shownPending) {
        Cancela();
        return true;
    }
    switch (Dialogs::ask(IDS_1(), Dialogs::Yes | Dialogs::No | Dialogs::Cancel, this)) {
    case Dialogs::Yes:
        // If the save throws, done's ErrorGuard handles it and the window stays open. Cancel also
        // keeps it open.
        Grava();
        return true;
    case Dialogs::No:
        Cancela();
        return true;
    default:
        return false;
    }
}

void TF_DetailGrid5::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_DetailGrid5::contextMenuEvent(QContextMenuEvent *event)
{
    // Only PopupMenu1 is offered here.
    PopupMenu1->exec(event->globalPos());
}
