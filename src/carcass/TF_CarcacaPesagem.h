#pragma once

#include <QPointer>
#include <QWidget>

class QEventLoop;

// The carcass weighing window.
class TF_CarcacaPesagem : public QWidget
{
    Q_OBJECT
public:
    // `owner` is the module application object; the window stays a top-level window.
    explicit TF_CarcacaPesagem(QWidget *owner = nullptr);

    // Shows the window. Modal: only when the server's and the local clock agree (otherwise a
    // warning); either way the window is destroyed afterwards and F_CarcacaPesagem cleared.
    // Not modal: shown at once, no clock check; closing only hides it.
    void ExibirJanela(bool modal);

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void retranslateUi();
    void showModally();

    QPointer<QEventLoop> m_modalLoop;
};

// The window the last call of Ex_F_CarcacaPesagem created (cleared when a modal one is spent).
extern QPointer<TF_CarcacaPesagem> F_CarcacaPesagem;
