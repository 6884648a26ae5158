#pragma once

#include "carcass/importing/ImportRun.h"

#include "forms/TF_Single_Form5.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QProgressBar;
class TF_CarcacaPesagem;

// Imports a weighing file into the lot selected on the carcass weighing window: the operator
// picks the file, confirms, and watches the progress; the rules are ImportRun's. On success
// the window reloads the lot (its weighings, totals and the undo button).
class TF_CarcacaPesagemImportarArquivo : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_CarcacaPesagemImportarArquivo(TF_CarcacaPesagem &window);

    // The window's runner: creates the dialog owned by the window, shows it modally and
    // releases it.
    static void open(TF_CarcacaPesagem &window);

    QLabel *lblDataAbate = nullptr;     // DATA of the window's lot
    QLabel *lblLote = nullptr;          // LOTE
    QLabel *lblPecuarista = nullptr;    // NOME_PECUARISTA
    QLineEdit *ed_Arquivo = nullptr;
    QProgressBar *Gauge1 = nullptr;
    FlatSpeedButton *bImportar = nullptr;
    FlatSpeedButton *bVerificar = nullptr;
    QLabel *pnlImportandoArquivo = nullptr;

    void cxbtneditSalvarPropertiesButtonClick();
    void bImportarClick();
    // Lists every problem of the file without importing it.
    void bVerificarClick();

protected:
    void showEvent(QShowEvent *event) override;
    void retranslateUi() override;

private:
    void FormShow();
    void showPanel();
    void progress(int position, int maximum);
    // The selected file, or empty after telling the operator what is wrong with the choice.
    QString selectedFile();
    ImportRun::Lot target() const;

    TF_CarcacaPesagem &m_window;
    QList<QLabel *> m_captions;
};

extern QPointer<TF_CarcacaPesagemImportarArquivo> F_CarcacaPesagemImportarArquivo;
