#pragma once

#include <QDialog>
#include <QString>

class DataGrid;
class GridFooter;
class Query;
class QToolButton;

// "Inconsistências Contábeis": the inconsistencies the ERP's on-line accounting recorded for a
// failed run. The error form creates it for one use, shows it when there are rows and
// releases it.
class TF_ProcessarContabilizacaoInconsistencia : public QDialog
{
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // Company and period of the printed list.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    Query *Q_Inconsistencia = nullptr;

    // "Total:" and the number of rows, as the footer shows it.
    static QString footerText(int rowCount);

protected:
    void changeEvent(QEvent *event) override;

private:
    void FormCreate();
    void retranslateUi();
    void updateFooter();

    DataGrid *m_grid = nullptr;
    GridFooter *m_footer = nullptr;
    QToolButton *B_Imprime = nullptr;
};

// Set while the error form holds the list.
extern TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia;
