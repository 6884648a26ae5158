/*
 * Builds the plain single dialog on top of TF_Global_Form5. The constructor adds an exit button to
 * the inherited toolbar, an Esc action that clicks that button, a right-click menu holding the
 * same action, and an EnterKeyNavigator that moves the focus to the next control. keyPreview and
 * setKeyPreview only read and switch that navigator. retranslateUi calls the base version first
 * and then sets the texts of the button and the action, so both must exist before it runs.
 */
#include "forms/TF_Single_Form5.h"

#include "forms/EnterKeyNavigator.h"
#include "forms/FocusRefusal.h"
#include "forms/FormLook.h"

#include "platform/ErrorGuard.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>

TF_Single_Form5::TF_Single_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    FormLook::applyWindowLook(this, Qt::black);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    Panel_ToolBar->addSpacer(QString(), 5);
    B_Sair = Panel_ToolBar->addButton(QStringLiteral("B_Sair"), FlatSpeedButton::Glyph::Exit);
    connect(B_Sair, &QToolButton::clicked, this, [this] { ErrorGuard::run([this] { close(); }); });

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = new QAction(this);
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    PopupMenu3->addAction(Sair1);
    // Added to the window as well as to the menu, so the Esc shortcut works while the menu is
    // closed.
    addAction(Sair1);
    // Routed through the button's click, so Esc and the menu entry reach the same
    // ErrorGuard-wrapped close as a click on the button.
    connect(Sair1, &QAction::triggered, B_Sair, &QToolButton::click);

    m_enter = new EnterKeyNavigator(this, true, [this] { focusNextChild(); });
    m_enter->setEnabled(true);
    new FocusRefusal(this);

    retranslateUi();
    // Let the screen repaint before the dialog builds itself.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool TF_Single_Form5::keyPreview() const
{
    return m_enter->isEnabled();
}

void TF_Single_Form5::setKeyPreview(bool on)
{
    m_enter->setEnabled(on);
}

void TF_Single_Form5::retranslateUi()
{
    TF_Global_Form5::retranslateUi();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

void TF_Single_Form5::contextMenuEvent(QContextMenuEvent *event)
{
    PopupMenu3->exec(event->globalPos());
}
