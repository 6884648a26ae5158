/*
 * The top-level carcass weighing window. Shown non-modally, it is kept. Shown modally, it runs its
 * own event loop and is destroyed afterwards. hideEvent ends that loop, so hiding the window is
 * what returns control from showModally.
 */
#include "TF_CarcacaPesagem.h"

#include "module/ClockCheck.h"
#include "module/DatabaseHelpers.h"
#include "platform/Dialogs.h"

#include <QEvent>
#include <QEventLoop>
#include <QScopeGuard>

// QPointer clears itself when the window it points to is deleted.
QPointer<TF_CarcacaPesagem> F_CarcacaPesagem;

TF_CarcacaPesagem::TF_CarcacaPesagem(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("F_CarcacaPesagem"));
    resize(1000, 650);
    retranslateUi();
}

void TF_CarcacaPesagem::retranslateUi()
{
    setWindowTitle(tr("Carcaça Pesagem"));
}

void TF_CarcacaPesagem::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void TF_CarcacaPesagem::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Only showModally sets m_modalLoop, so hiding a non-modal window only hides it.
    if (m_modalLoop)
        m_modalLoop->quit();
}

void TF_CarcacaPesagem::ExibirJanela(bool modal)
{
    // A modal window is spent once shown or refused, and so is one that failed to show.
    bool keep = false;
    // The guard runs on every exit from this function. The clock warning's early return and the
    // end of a modal show both destroy the window; only the non-modal path sets keep.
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
    showModally();
}

void TF_CarcacaPesagem::showModally()
{
    QEventLoop loop;
    m_modalLoop = &loop;
    setWindowModality(Qt::ApplicationModal);
    show();
    // If show() leaves the window hidden, the loop is skipped, and the guard in ExibirJanela then
    // deletes the window.
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    // Cleared so that later hides do not try to quit this finished loop.
    m_modalLoop = nullptr;
}
