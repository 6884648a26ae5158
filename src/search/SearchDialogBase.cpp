/*
 * Builds the frame that the search dialogs share: a query feeding a read-only grid, a toolbar
 * whose OK and Cancel buttons accept or reject, a context menu on the grid, and four window
 * shortcuts. Every signal reaches its slot through guarded or ErrorGuard::wrap, so exceptions
 * thrown by slot bodies are handled by ErrorGuard. The menu entries, the grid's double-click and
 * the subclasses' key handling all end in the toolbar buttons' click(), so accept and reject each
 * have a single path. Subclasses supply keyPressed and searchCommand. queryOpened runs after every
 * opening of the query, and formShow runs from setVisible once the dialog is placed and shown.
 */
#include "SearchDialogBase.h"

#include "platform/DataGrid.h"
#include "platform/ErrorGuard.h"
#include "platform/Errors.h"
#include "platform/db/Query.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SearchDialogBase::SearchDialogBase(QWidget *parent) : QDialog(parent)
{
    resize(680, 440);
    setSizeGripEnabled(true);

    m_query = new ::Query(this);
    m_query->setObjectName(u"Query"_s);
    // queryOpened is virtual, so hooking it to afterOpen makes a subclass override run on every
    // open, including each reopen after a search.
    m_query->afterOpen = [this](DataSet &) { queryOpened(); };

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    m_toolbar = new QFrame(this);
    m_toolbar->setObjectName(u"Toolbar"_s);
    m_toolbar->setAutoFillBackground(true);
    m_toolbar->setStyleSheet(
        u"QFrame#Toolbar { background: white; border-bottom: 1px solid #b0b0b0; }"
        "QFrame#Toolbar QPushButton { color: #000080; font-weight: bold; border: none; padding: 5px 12px; }"
        "QFrame#Toolbar QPushButton:hover { background: #e4e8f4; }"
        "QFrame#Toolbar QPushButton:disabled { color: #a0a0a0; }"_s);
    m_toolbarLayout = new QHBoxLayout(m_toolbar);
    m_toolbarLayout->setContentsMargins(4, 2, 4, 2);
    m_toolbarLayout->setSpacing(2);
    // The stretch is not yet in the layout here, so OK goes in at index 0 and Cancel after it.
    // Buttons that subclasses add later land before the stretch added below.
    m_ok = addToolbarButton(u"B_OK"_s);
    m_cancel = addToolbarButton(u"B_Cancela"_s);
    m_toolbarLayout->addStretch(1);
    m_layout->addWidget(m_toolbar);

    m_panel = new QFrame(this);
    m_panel->setObjectName(u"PanelPesquisa"_s);
    m_panel->setFrameShape(QFrame::StyledPanel);
    m_layout->addWidget(m_panel);

    m_grid = new DataGrid(this);
    m_grid->setObjectName(u"DBGrid1"_s);
    m_grid->setDataSet(m_query);
    m_grid->setReadOnly(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    QFont titleFont = m_grid->horizontalHeader()->font();
    titleFont.setBold(true);
    m_grid->horizontalHeader()->setFont(titleFont);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->hide(); // row numbers say nothing in a look-up list
    m_layout->addWidget(m_grid, 1);

    m_gridMenu = new QMenu(this);
    m_gridMenu->setObjectName(u"PopupMenu1"_s);
    setPopupMenu(m_grid, m_gridMenu);
    // The keys are only shown and act inside the open menu. While the menu is closed, the same
    // keys reach the QShortcuts created at the end of the constructor.
    m_actionSearch = addMenuAction(m_gridMenu, u"Pesquisar1"_s, QKeySequence(Qt::Key_F3));
    m_actionOk = addMenuAction(m_gridMenu, u"OK1"_s, QKeySequence(Qt::Key_Return));
    m_actionCancel = addMenuAction(m_gridMenu, u"Cancela1"_s, QKeySequence(Qt::Key_Escape));
    connect(m_actionSearch, &QAction::triggered, this, guarded([this] { searchCommand(); }));
    // Going through click() instead of calling accept() directly means that disabling the OK
    // button also blocks the menu entry and the double-click, because QAbstractButton::click()
    // does nothing on a disabled button.
    connect(m_actionOk, &QAction::triggered, this, guarded([this] { m_ok->click(); }));
    connect(m_actionCancel, &QAction::triggered, this, guarded([this] { m_cancel->click(); }));

    connect(m_ok, &QPushButton::clicked, this, guarded([this] { accept(); }));
    connect(m_cancel, &QPushButton::clicked, this, guarded([this] { reject(); }));
    connect(m_grid, &QAbstractItemView::doubleClicked, this, guarded([this] { m_ok->click(); }));

    // Return and the keypad's Enter both map to Key::Enter, so either key gives the same action.
    const QList<QPair<QKeySequence, Key>> keys = {{QKeySequence(Qt::Key_F3), Key::F3},
                                                   {QKeySequence(Qt::Key_Return), Key::Enter},
                                                   {QKeySequence(Qt::Key_Enter), Key::Enter},
                                                   {QKeySequence(Qt::Key_Escape), Key::Escape}};
    for (const auto &[sequence, key] : keys) {
        auto *shortcut = new QShortcut(sequence, this);
        // With WindowShortcut the keys fire wherever the focus is inside the dialog. The
        // subclass's keyPressed then decides what each key means from focusIsIn.
        shortcut->setContext(Qt::WindowShortcut);
        // The init-capture copies the key, so each shortcut keeps its own value after the loop
        // moves on.
        connect(shortcut, &QShortcut::activated, this, guarded([this, k = key] { keyPressed(k); }));
    }
}

QPushButton *SearchDialogBase::addToolbarButton(const QString &objectName)
{
    auto *button = new QPushButton(m_toolbar);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus); // toolbar buttons never take the focus from the list
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    // The new button goes before a trailing spacer when there is one. For example, the layout [OK,
    // Cancel, stretch] has count 3 and its last item is a spacer, so a new button goes in at index
    // 2 and the stretch stays last.
    const int stretch = m_toolbarLayout->count() > 0 && m_toolbarLayout->itemAt(m_toolbarLayout->count() - 1)->spacerItem()
                            ? m_toolbarLayout->count() - 1
                            : m_toolbarLayout->count();
    m_toolbarLayout->insertWidget(stretch, button);
    return button;
}

QAction *SearchDialogBase::addMenuAction(QMenu *menu, const QString &objectName, const QKeySequence &key)
{
    // The menu owns the action as its parent, so the action is deleted with the menu.
    auto *action = new QAction(menu);
    action->setObjectName(objectName);
    // The keys themselves are dispatched by the dialog's keyboard map; in the menu they only
    // act while it is open.
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    menu->addAction(action);
    return action;
}

void SearchDialogBase::setPopupMenu(QWidget *widget, QMenu *menu)
{
    // CustomContextMenu makes the widget emit customContextMenuRequested with a position in its
    // own coordinates. mapToGlobal converts that position for popup().
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this,
            ErrorGuard::wrap([widget, menu](const QPoint &pos) { menu->popup(widget->mapToGlobal(pos)); }));
}

bool SearchDialogBase::focusIsIn(const QWidget *container) const
{
    const QWidget *focus = focusWidget();
    // Returns false when nothing has focus or when container is null. A container that holds the
    // focus itself counts as containing it.
    return focus && container && (focus == container || container->isAncestorOf(focus));
}

QVariant SearchDialogBase::currentValue(int column) const
{
    // When there is no open query or no current row, the result is a Null QVariant and nothing is
    // thrown. The range check below only applies when a row exists.
    if (!m_query->isActive() || !m_query->hasCurrent())
        return {};
    // The column is 1-based. Column 1 reads field index 0, and 0 or anything above fieldCount
    // throws Error.
    if (column < 1 || column > m_query->fieldCount())
        throw Error(tr("A coluna %1 não existe no resultado da pesquisa.").arg(column));
    return m_query->valueAt(m_query->currentRow(), column - 1);
}

void SearchDialogBase::queryOpened()
{
    // Each column is sized to its content plus 8 pixels, then clamped to 60..320. For example,
    // content 30 wide gives 38 and then 60, while content 400 wide is cut to 320. Every column is
    // also unhidden, on each open.
    m_grid->resizeColumnsToContents();
    for (int c = 0; c < m_grid->model()->columnCount(); ++c) {
        m_grid->setColumnHidden(c, false);
        m_grid->setColumnWidth(c, qBound(60, m_grid->columnWidth(c) + 8, 320));
    }
}

void SearchDialogBase::retranslateUi()
{
    setWindowTitle(tr("Pesquisa "));
    m_ok->setText(tr("&OK"));
    m_cancel->setText(tr("&Cancela"));
    m_actionOk->setText(tr("OK"));
    m_actionCancel->setText(tr("Cancela"));
}

void SearchDialogBase::changeEvent(QEvent *event)
{
    // Retranslation runs inside ErrorGuard so that an exception cannot leave the event handler.
    // The base class still handles the event afterwards.
    if (event->type() == QEvent::LanguageChange)
        ErrorGuard::run([this] { retranslateUi(); });
    QDialog::changeEvent(event);
}

void SearchDialogBase::centreOnOwner()
{
    // The dialogs live for the whole session under the module's hidden application object: the
    // window that opens a search is the one the operator looks at, so the dialog comes up
    // over it every time, and never off the screen.
    QWidget *owner = QApplication::activeWindow();
    // The owner is chosen in order. First comes the active window, unless there is none, it is
    // this dialog, or it is hidden. Otherwise it is the parent's top-level window. A hidden result
    // is then dropped.
    if (!owner || owner == this || !owner->isVisible())
        owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (owner && !owner->isVisible())
        owner = nullptr;
    // The screen is the owner's screen, else the one under the mouse cursor, else the primary
    // screen. Without any screen the area stays invalid and no clamping happens.
    QScreen *screen = owner ? owner->screen() : QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QPoint centre = owner ? owner->frameGeometry().center() : area.center();
    QRect placed(QPoint(), frameGeometry().size());
    placed.moveCenter(centre);
    if (area.isValid()) {
        // This clamps the dialog inside the available area. For example, with an area from 0 to
        // 1919 and a dialog 680 wide, the left edge can be at most 1240, so a centred left of 1500
        // becomes 1240. qMax keeps the upper bound at or above the lower one when the dialog is
        // wider than the area, and then the left edge sits on area.left().
        placed.moveLeft(qBound(area.left(), placed.left(), qMax(area.left(), area.right() - placed.width() + 1)));
        placed.moveTop(qBound(area.top(), placed.top(), qMax(area.top(), area.bottom() - placed.height() + 1)));
    }
    move(placed.topLeft());
}

void SearchDialogBase::setVisible(bool visible)
{
    // Placement and formShow happen only on the change from hidden to shown. A repeated
    // setVisible(true) on an open dialog neither moves it nor runs the show handler again.
    const bool showing = visible && !isVisible();
    // The dialog is moved before QDialog::setVisible, so it appears in its final place.
    if (showing)
        centreOnOwner();
    QDialog::setVisible(visible);
    // After the dialog placed its own focus, so that the show handler's focus and selection stay.
    if (showing)
        ErrorGuard::run([this] { formShow(); });
}
