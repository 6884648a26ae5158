#pragma once

#include "forms/TF_Single_Form5.h"

#include <QString>

class DataGrid;
class GridFooter;
class InconsistencyReport;
class Query;

// "Inconsistências Contábeis": the inconsistencies the ERP's on-line accounting recorded for a
// failed run. The error form creates it for one use, shows it when there are rows and
// releases it.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // Company and period of the printed list.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    Query *Q_Inconsistencia = nullptr;
    FlatSpeedButton *B_Imprime = nullptr;
    InconsistencyReport *Relatorio = nullptr; // on the grid's rows

    // "Total:" and the number of rows, as the footer shows it.
    static QString footerText(int rowCount);

protected:
    void retranslateUi() override;

private:
    void FormCreate();
    void B_ImprimeClick();
    void RelatorioBeforePrint();
    void updateFooter();

    DataGrid *m_grid = nullptr;
    GridFooter *m_footer = nullptr;
};

// Set while the error form holds the list.
extern TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia;
