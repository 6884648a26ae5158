/*
 * Builds a plain dialog with a toolbar strip and a client area, centres it on its first requested
 * show, and commits any open cell editor before it closes.
 */
#include "forms/TF_Global_Form5.h"

#include "forms/FormLook.h"

#include "platform/CellEditors.h"

#include <QEvent>
#include <QShowEvent>
#include <QVBoxLayout>

TF_Global_Form5::TF_Global_Form5(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    FormLook::applyWindowLook(this, Qt::white);

    const ToolBarFrame::WindowFrame frame = ToolBarFrame::install(this);
    Panel_ToolBar = frame.toolBar;
    ToolBar1 = Panel_ToolBar->ToolBar1;
    m_client = frame.client;
    resize(480, 320);
    retranslateUi();
}

void TF_Global_Form5::retranslateUi()
{
    setWindowTitle(tr("<Inserir um Título>"));
}

void TF_Global_Form5::showEvent(QShowEvent *event)
{
    // Only the first show the program itself requests centres the window; spontaneous shows from
    // the window system and later shows keep the position it has.
    if (!event->spontaneous() && !m_placed) {
        m_placed = true;
        FormLook::centerOnScreen(this);
    }
    QDialog::showEvent(event);
}

void TF_Global_Form5::done(int result)
{
    CellEditors::commit(this);
    QDialog::done(result);
}

void TF_Global_Form5::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}
