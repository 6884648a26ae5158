#pragma once

#include <QDialog>
#include <QString>

#include <exception>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class TF_ProcessarContabilizacaoInconsistencia;

// The module's error form and handler. Translate receives every error that escapes a handler
// of the module (ErrorGuard) and shows the text the database maps it to; errors of the ERP's
// on-line accounting list the recorded inconsistencies instead.
class TF_Erro : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);
    ~TF_Erro() override;

    void Translate(const std::exception &E);
    void Translate(QObject *Sender, const std::exception &E);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    // The memo's whole text, every line ended by a line break.
    QString memoText() const;
    // The raw message of the last error shown.
    const QString &technicalMessage() const { return sMensagemTecnica; }

protected:
    // The modal steps. Tests override them to look at the forms instead of entering a loop.
    virtual void showModal();
    virtual void showInconsistencies(TF_ProcessarContabilizacaoInconsistencia &list);

    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void translateMessage(const QString &rawMessage, bool connectionLost);
    QString userText(const QString &rawMessage) const;
    QString connectionLostText() const;
    void translateAccountingError();
    void retranslateUi();

    QString sMensagemTecnica;

    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Copiarinformaestcnicas1 = nullptr;
    QAction *Fechar1 = nullptr;
};

// Created by the module when it loads, destroyed by LibExit.
extern TF_Erro *F_Erro;
