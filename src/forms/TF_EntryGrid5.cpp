/*
 * Builds a resizable list window around its own cached-update query MainTable, which UPD_MainTable
 * writes and DS_MainTable exposes to grids. Toolbar buttons and PopupMenu1 items share one guarded
 * handler per command. Each non-spontaneous show opens the criteria table, reads the user's
 * rights, opens MainTable when it has a statement, and sets the buttons. The query's open, post
 * and delete hooks repeat that button logic. Filtering and printing go through process-wide
 * replaceable factories, and a close writes pending cell edits before closing the criteria table.
 */
#include "forms/TF_EntryGrid5.h"

#include "forms/CriteriaTable.h"
#include "forms/EnterKeyNavigator.h"
#include "forms/FocusRefusal.h"
#include "forms/FormLook.h"
#include "forms/TF_FiltroGlobal2.h"
#include "forms/TitleClickSort.h"
#include "forms/UserRights.h"

#include "session/DataModuleLibrary.h"
#include "session/DatabaseHelpers.h"
#include "platform/CellEditors.h"
#include "platform/DataGrid.h"
#include "platform/ErrorGuard.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Query.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/UpdateSql.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The standard message box captions and buttons are translated together with the list
// window's texts.
[[maybe_unused]] const char *const StandardDialogTexts[] = {
    QT_TRANSLATE_NOOP("Dialogs", "Confirmação"), QT_TRANSLATE_NOOP("Dialogs", "Erro"),
    QT_TRANSLATE_NOOP("Dialogs", "Informação"),  QT_TRANSLATE_NOOP("Dialogs", "Advertência"),
    QT_TRANSLATE_NOOP("Dialogs", "&Sim"),        QT_TRANSLATE_NOOP("Dialogs", "&Não"),
    QT_TRANSLATE_NOOP("Dialogs", "Cancela"),     QT_TRANSLATE_NOOP("Dialogs", "&Aborta"),
    QT_TRANSLATE_NOOP("Dialogs", "OK"),
    // The report preview's refusal to save its PDF.
    QT_TRANSLATE_NOOP("Dialogs", "Não foi possível gravar o arquivo %1: %2"),
};

// So are the data-set layer's own messages (the platform library has no translations of its own).
[[maybe_unused]] const char *const DataSetTexts[] = {
    QT_TRANSLATE_NOOP("DatabaseError", "A conexão com o banco de dados foi perdida."),
    QT_TRANSLATE_NOOP("DatabaseError", "O banco de dados recusou o comando."),
    QT_TRANSLATE_NOOP("RecordChangedError", "Atenção! Este registro foi alterado ou excluído em outra estação."),
    QT_TRANSLATE_NOOP("RecordChangedError", "Os dados atuais do registro foram recarregados."),
};

// The factory is a function-local static, built on first use and shared by every list window.
// setFilterDialogFactory replaces it for all of them, and an empty one makes the filter button do
// nothing.
TF_EntryGrid5::FilterDialogFactory &filterDialogFactory()
{
    // The module's own filter dialog unless a caller installs another one.
    static TF_EntryGrid5::FilterDialogFactory f = [](QWidget *owner) {
        return std::unique_ptr<CriteriaFilterDialog>(new TF_FiltroGlobal2(owner));
    };
    return f;
}

TF_EntryGrid5::ListingPrinter &listingPrinter()
{
    // The printer is empty until setListingPrinter installs one, and B_PrintClick checks for that.
    static TF_EntryGrid5::ListingPrinter p;
    return p;
}

auto waitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The returned guard restores the cursor when it is destroyed. Callers must keep it in a named
    // variable, or the cursor is restored at once.
    return qScopeGuard([] { QApplication::restoreOverrideCursor(); });
}

// Visible unless hidden on purpose (the window itself may not be on screen yet).
bool isShown(const QWidget *w)
{
    // isVisible is false for every child while the window is off screen. isHidden is true only
    // after an explicit hide, as for B_Pesquisa_Principal.
    return !w->isHidden();
}


// The field as the engine named it: a quoted name must match its case exactly.
QString sortField(const Query &query, const QString &field)
{
    // Example: a column field "codigo" whose engine name is "CODIGO" gives "CODIGO". An unknown
    // field comes back as given.
    const int i = query.fieldIndex(field);
    return i >= 0 ? query.fieldName(i) : field;
}

} // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    FormLook::applyWindowLook(this, Qt::black);

    Template_Panel1 = new QWidget(this);
    Template_Panel1->setObjectName(QStringLiteral("Template_Panel1"));
    // The panel's fixed height is handed to ToolBarFrame::install, which puts the toolbar inside
    // it.
    Template_Panel1->setFixedHeight(41);
    const ToolBarFrame::WindowFrame frame = ToolBarFrame::install(this, Template_Panel1);
    Panel_ToolBar = frame.toolBar;
    ToolBar1 = Panel_ToolBar->ToolBar1;
    m_client = frame.client;

    using Glyph = FlatSpeedButton::Glyph;
    Panel_ToolBar->addSpacer(QStringLiteral("Template_Separator1"), 5);
    B_Novo = Panel_ToolBar->addButton(QStringLiteral("B_Novo"), Glyph::New);
    B_Altera = Panel_ToolBar->addButton(QStringLiteral("B_Altera"), Glyph::Edit);
    B_Exclui = Panel_ToolBar->addButton(QStringLiteral("B_Exclui"), Glyph::Delete);
    Panel_ToolBar->addDivider(QStringLiteral("Template_Separator2"));
    B_Localiza = Panel_ToolBar->addButton(QStringLiteral("B_Localiza"), Glyph::Find);
    B_Pesquisa_Principal = Panel_ToolBar->addButton(QStringLiteral("B_Pesquisa_Principal"), Glyph::Search);
    // The search button exists but starts hidden. isShown keeps Ativa_Desativa_Botoes from acting
    // on hidden buttons.
    B_Pesquisa_Principal->hide();
    B_Filtro = Panel_ToolBar->addButton(QStringLiteral("B_Filtro"), Glyph::Filter);
    B_Print = Panel_ToolBar->addButton(QStringLiteral("B_Print"), Glyph::Print);
    Panel_ToolBar->addDivider(QStringLiteral("Template_Separator3"));
    B_Sair = Panel_ToolBar->addButton(QStringLiteral("B_Sair"), Glyph::Exit);

    // Calling through a member pointer dispatches virtually, so a descendant's override of a click
    // handler is the one that runs, inside ErrorGuard::run.
    const auto onClick = [this](FlatSpeedButton *button, void (TF_EntryGrid5::*handler)()) {
        connect(button, &QToolButton::clicked, this,
                [this, handler] { ErrorGuard::run([this, handler] { (this->*handler)(); }); });
    };
    onClick(B_Novo, &TF_EntryGrid5::B_NovoClick);
    onClick(B_Altera, &TF_EntryGrid5::B_AlteraClick);
    onClick(B_Exclui, &TF_EntryGrid5::B_ExcluiClick);
    onClick(B_Localiza, &TF_EntryGrid5::B_LocalizaClick);
    onClick(B_Filtro, &TF_EntryGrid5::B_FiltroClick);
    onClick(B_Print, &TF_EntryGrid5::B_PrintClick);
    connect(B_Sair, &QToolButton::clicked, this, [this] { ErrorGuard::run([this] { close(); }); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = menuItem(QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), B_Novo);
    // Each item is added to the window as well as the menu, so its shortcut works anywhere and
    // clicks its button.
    Altera1 = menuItem(QStringLiteral("Altera1"), QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = menuItem(QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Filtro1 = menuItem(QStringLiteral("Filtro1"), QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = menuItem(QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    N2 = PopupMenu1->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    Sair1 = menuItem(QStringLiteral("Sair1"), QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);

    MainTable = new Query(this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    // The database is bound here only when the library module exists and is attached. Otherwise
    // FormShow binds it before opening.
    if (DataModule_Library && DataModule_Library->Database1->isAttached())
        MainTable->setDatabase(TDataModule_Library::database());
    UPD_MainTable = new UpdateSql(this);
    UPD_MainTable->setObjectName(QStringLiteral("UPD_MainTable"));
    // Cached updates hold edits in the query until they are applied through UPD_MainTable.
    MainTable->setCachedUpdates(true);
    MainTable->setUpdateObject(UPD_MainTable);
    // Each hook only refreshes the buttons, so their state follows the data after every open, post
    // and delete.
    MainTable->afterOpen = [this](DataSet &) { MainTableAfterOpen(); };
    MainTable->afterPost = [this](DataSet &) { MainTableAfterPost(); };
    MainTable->afterDelete = [this](DataSet &) { MainTableAfterDelete(); };
    DS_MainTable = new DataSetModel(MainTable, this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));

    Q_Criterio_Filtro2 = CriteriaTable::create(this, QStringLiteral("Q_Criterio_Filtro2"), &Upd_Criterio,
                                               QStringLiteral("Upd_Criterio"));

    // The navigator starts off here; setKeyPreview turns it on, and Enter then calls EnterMovesOn.
    m_enter = new EnterKeyNavigator(this, false, [this] { EnterMovesOn(); });
    new FocusRefusal(this);

    resize(760, 480);
    retranslateUi();
    // Audit rows may be written from now on.
    setListWindowCreated();
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    // An exception from close must not leave the destructor, so it is caught and handed to
    // ErrorGuard.
    try {
        MainTable->close();
    } catch (...) {
        ErrorGuard::handleCurrent();
    }
}

QAction *TF_EntryGrid5::menuItem(const QString &name, const QKeySequence &shortcut, FlatSpeedButton *button)
{
    auto *action = new QAction(this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    PopupMenu1->addAction(action);
    addAction(action);
    connect(action, &QAction::triggered, button, &QToolButton::click);
    return action;
}

void TF_EntryGrid5::retranslateUi()
{
    // B_Pesquisa_Principal gets texts but has no menu item. Every other menu item copies its
    // button's text.
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Cria um novo registro"));
    Novo1->setText(B_Novo->text());
    B_Altera->setText(tr("&Altera"));
    B_Altera->setToolTip(tr("Altera o registro corrente"));
    Altera1->setText(B_Altera->text());
    B_Exclui->setText(tr("&Exclui"));
    B_Exclui->setToolTip(tr("Exclui o registro corrente"));
    Exclui1->setText(B_Exclui->text());
    B_Localiza->setText(tr("&Localiza"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Pesquisa_Principal->setText(tr("&Pesquisa"));
    B_Pesquisa_Principal->setToolTip(tr("Localiza um registro"));
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setToolTip(tr("Filtra os dados"));
    Filtro1->setText(B_Filtro->text());
    B_Print->setText(tr("&Imprime"));
    B_Print->setToolTip(tr("Imprime relatório de conferência"));
    Imprime1->setText(B_Print->text());
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    Sair1->setText(B_Sair->text());
}

QString TF_EntryGrid5::IDS_0()
{
    return tr("Listagem ");
}

void TF_EntryGrid5::setFilterDialogFactory(FilterDialogFactory factory)
{
    // The new factory applies to every list window from its next filter click, including windows
    // already open.
    filterDialogFactory() = std::move(factory);
}

void TF_EntryGrid5::setListingPrinter(ListingPrinter printer)
{
    listingPrinter() = std::move(printer);
}

bool TF_EntryGrid5::keyPreview() const
{
    // Key preview is the Enter navigator's enabled state.
    return m_enter->isEnabled();
}

void TF_EntryGrid5::setKeyPreview(bool on)
{
    m_enter->setEnabled(on);
}

void TF_EntryGrid5::showEvent(QShowEvent *event)
{
    // Centering happens on the first show the program makes. FormShow runs on every
    // non-spontaneous show, so a window shown again reopens its data.
    if (!event->spontaneous() && !m_placed) {
        m_placed = true;
        FormLook::centerOnScreen(this);
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ErrorGuard::run([this] { FormShow(); });
}

void TF_EntryGrid5::FormShow()
{
    Q_Criterio_Filtro2->open();
    // Pending non-input events, such as painting, run before the query opens. Clicks and keys
    // wait.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    readRights();
    if (!MainTable->database().isValid())
        MainTable->setDatabase(TDataModule_Library::database());
    // The base has no statement of its own; a descendant without one simply lists nothing.
    if (!SqlStatement::isEmptyStatement(MainTable->sqlText()))
        MainTable->open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::readRights()
{
    const UserRights rights = UserRights::read(TDataModule_Library::database());
    NO_Insert = rights.noInsert;
    NO_Update = rights.noUpdate;
    NO_Delete = rights.noDelete;
}

void TF_EntryGrid5::done(int result)
{
    // Unlike the editor window, a list window never refuses to close. The criteria table is closed
    // after the dialog has finished.
    CellEditors::commit(this);
    QDialog::done(result);
    ErrorGuard::run([this] { FormClose(); });
}

void TF_EntryGrid5::FormClose()
{
    // The kept criteria end with the window's showing; the next show starts without any.
    Q_Criterio_Filtro2->close();
}

void TF_EntryGrid5::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_EntryGrid5::contextMenuEvent(QContextMenuEvent *event)
{
    PopupMenu1->exec(event->globalPos());
}

void TF_EntryGrid5::keyPressEvent(QKeyEvent *event)
{
    // A list window closes with its exit button or Alt+F4, not with Esc.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TF_EntryGrid5::MainTableAfterOpen()
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost()
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete()
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert);
    // Example: with NO_Delete set and one record open, Altera and Imprime are enabled and Exclui
    // is disabled. B_Novo depends only on the insert right, and B_Altera ignores NO_Update.
    const bool hasRecord = MainTable->isActive() && !MainTable->isEmpty();
    if (isShown(B_Altera))
        B_Altera->setEnabled(hasRecord);
    if (isShown(B_Exclui))
        B_Exclui->setEnabled(hasRecord && !NO_Delete);
    if (isShown(B_Print))
        B_Print->setEnabled(hasRecord);
    // The menu items copy their buttons' states, including the last state of a button this pass
    // left alone because it was hidden.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_LocalizaClick()
{
    // Leaving the focused control first runs its exit handling; a cell being typed is written.
    CellEditors::commit(this);
    if (QWidget *w = focusWidget())
        w->clearFocus();
}

void TF_EntryGrid5::CliqueTitulo(DataGrid *grid, int column)
{
    const auto restoreCursor = waitCursor();
    // The wait cursor is restored on every return below. Only a grid backed by a Query is sorted.
    auto *query = grid ? qobject_cast<Query *>(grid->dataSet()) : nullptr;
    if (!query)
        return;
    // Reopening would drop a record still being edited: it is written first, and a refused
    // write leaves the order as it is.
    query->checkBrowseMode();
    const QString field = sortField(*query, grid->dataModel()->fieldOfColumn(column));
    if (field.isEmpty())
        return;
    query->setSql(TitleClickSort::rewrite(query->sql(), field, TitleClickSort::Window::List));
    query->open();
}

void TF_EntryGrid5::CliqueTituloCxGrid(const QString &pGrid, int column)
{
    // The grid is found by object name among the window's children. An unknown name or a non-Query
    // data set does nothing.
    auto *view = findChild<DataGrid *>(pGrid);
    if (!view)
        return;
    const auto restoreCursor = waitCursor();
    auto *query = qobject_cast<Query *>(view->dataSet());
    if (!query)
        return;
    query->checkBrowseMode();
    // The column of the grid's current cell wins over the clicked one when there is a current
    // cell.
    const int sortColumn = view->currentIndex().isValid() ? view->currentIndex().column() : column;
    const QString field = sortField(*query, view->dataModel()->fieldOfColumn(sortColumn));
    if (field.isEmpty())
        return;
    QHeaderView *header = view->horizontalHeader();
    // Example: if the header shows column 2 sorted ascending and column 2 is the sort column, the
    // direction becomes DESC. Every other state, such as descending, no indicator or another
    // column, gives ASC.
    const bool ascendingNow = header->isSortIndicatorShown() && header->sortIndicatorSection() == sortColumn
                              && header->sortIndicatorOrder() == Qt::AscendingOrder;
    const QString direction = IIf(ascendingNow, QStringLiteral("DESC"), QStringLiteral("ASC")).toString();
    query->setSql(TitleClickSort::rewrite(query->sql(), field, TitleClickSort::Window::List, direction));
    query->open();
    // Reopening resets the view; the sorted column stays the focused one, so the next click toggles.
    if (view->model()->rowCount() > 0)
        view->setCurrentIndex(view->model()->index(qMax(0, query->currentRow()), sortColumn));
    header->setSortIndicatorShown(true);
    // The indicator records the order just applied, which the next click reads.
    header->setSortIndicator(sortColumn, direction == QLatin1String("ASC") ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TF_EntryGrid5::B_FiltroClick()
{
    const FilterDialogFactory &factory = filterDialogFactory();
    if (!factory)
        return;
    // The unique_ptr destroys the dialog when this method returns. F_FiltroGlobal2 points to it
    // only for that time, and the guard clears it on every exit.
    std::unique_ptr<CriteriaFilterDialog> dialog = factory(this);
    if (!dialog)
        return;
    F_FiltroGlobal2 = dialog.get();
    const auto forget = qScopeGuard([this] { F_FiltroGlobal2 = nullptr; });
    // The kept criteria are copied into the dialog and copied back only when it ends OK. A
    // cancelled filter leaves the earlier criteria in place.
    CriteriaTable::CopiaCriterios(*Q_Criterio_Filtro2, *dialog->criteria());
    dialog->Filtro(MainTable);
    if (dialog->isOk())
        CriteriaTable::CopiaCriterios(*dialog->criteria(), *Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick()
{
    DataGrid *grid = nullptr;
    GridKind kind = GridKind::Grid;
    // The first grid found wins, in the order Grid, cxGridTV, cxGridBandTV, along with its kind.
    // With none of them set there is nothing to print.
    if (Grid) {
        grid = Grid;
    } else if (cxGridTV) {
        grid = cxGridTV;
        kind = GridKind::TableView;
    } else if (cxGridBandTV) {
        grid = cxGridBandTV;
        kind = GridKind::BandedTableView;
    } else {
        return;
    }
    const ListingPrinter &printer = listingPrinter();
    if (!printer) {
        // TF_Listagem5 is not built yet: until it registers its printer there is no listing.
        qWarning("B_PrintClick: the listing report is not available");
        return;
    }
    // The title is IDS_0 followed by the window title: "Listagem " plus "Clientes" gives "Listagem
    // Clientes".
    printer(grid, kind, IDS_0() + windowTitle());
}
