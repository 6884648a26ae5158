#pragma once

#include "forms/CriteriaFilterDialog.h"
#include "forms/ToolBarFrame.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class DataGrid;
class DataSet;
class DataSetModel;
class EnterKeyNavigator;
class Query;
class QAction;
class QMenu;
class UpdateSql;

// A list window over one query (`MainTable`): toolbar with new/edit/delete/find/filter/print/
// exit, the user's rights applied to the buttons, sorting by a click on a column title, and
// the filter criteria kept between uses of the filter dialog. Descendants supply the SQL of
// MainTable (an outer "SELECT * FROM(" around the real statement, with an alias after the
// closing parenthesis), the statements of UPD_MainTable, a grid on MainTable whose title
// clicks go to CliqueTitulo, and the click handlers of the record buttons.
class TF_EntryGrid5 : public QDialog
{
    Q_OBJECT
public:
    enum class GridKind { Grid, TableView, BandedTableView };

    explicit TF_EntryGrid5(QWidget *parent = nullptr);
    ~TF_EntryGrid5() override;

    // Components.
    QWidget *Template_Panel1 = nullptr;
    ToolBarFrame *Panel_ToolBar = nullptr;
    QWidget *ToolBar1 = nullptr;
    FlatSpeedButton *B_Novo = nullptr;
    FlatSpeedButton *B_Altera = nullptr;
    FlatSpeedButton *B_Exclui = nullptr;
    FlatSpeedButton *B_Localiza = nullptr;
    FlatSpeedButton *B_Pesquisa_Principal = nullptr;
    FlatSpeedButton *B_Filtro = nullptr;
    FlatSpeedButton *B_Print = nullptr;
    FlatSpeedButton *B_Sair = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Novo1 = nullptr;
    QAction *Altera1 = nullptr;
    QAction *Exclui1 = nullptr;
    QAction *N1 = nullptr;
    QAction *Filtro1 = nullptr;
    QAction *Imprime1 = nullptr;
    QAction *N2 = nullptr;
    QAction *Sair1 = nullptr;

    Query *MainTable = nullptr;         // owned; cached updates through UPD_MainTable
    UpdateSql *UPD_MainTable = nullptr;
    DataSetModel *DS_MainTable = nullptr; // a model on MainTable for views that take one
    DataSet *Q_Criterio_Filtro2 = nullptr; // the kept filter criteria (in memory)
    UpdateSql *Upd_Criterio = nullptr;

    // Printing: a descendant sets one of the grids. None set: the print button does nothing.
    QObject *Report = nullptr;
    DataGrid *Grid = nullptr;
    DataGrid *cxGridTV = nullptr;
    DataGrid *cxGridBandTV = nullptr;
    QStringList ReportFields;
    // Audit text a descendant collects and writes with GravaLogAuditoria.
    QString Log_Velor;

    QWidget *clientArea() const { return m_client; }

    bool noInsert() const { return NO_Insert; }
    bool noUpdate() const { return NO_Update; }
    bool noDelete() const { return NO_Delete; }

    // Key preview (off by default): Enter moves on while a control has the focus.
    bool keyPreview() const;
    void setKeyPreview(bool on);

    void Ativa_Desativa_Botoes();
    // Title click of `grid`: sorts its query by the column's field.
    void CliqueTitulo(DataGrid *grid, int column);
    // Header click of the table view named `pGrid`: sorts by its focused column, toggling
    // between ascending and descending.
    void CliqueTituloCxGrid(const QString &pGrid, int column);

    static QString IDS_0();

    // The filter dialog and the listing report plug in here (they live apart from this class).
    using FilterDialogFactory = std::function<std::unique_ptr<CriteriaFilterDialog>(QWidget *owner)>;
    static void setFilterDialogFactory(FilterDialogFactory factory);
    using ListingPrinter = std::function<void(DataGrid *grid, GridKind kind, const QString &title)>;
    static void setListingPrinter(ListingPrinter printer);

protected:
    // Show: criteria table, rights, MainTable, button states. Descendants call the base first.
    virtual void FormShow();
    virtual void FormClose();
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();
    virtual void retranslateUi();
    // Enter outside a grid (with key preview on): the next control.
    virtual void EnterMovesOn() { focusNextChild(); }

    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void readRights();
    QAction *menuItem(const QString &name, const QKeySequence &shortcut, FlatSpeedButton *button);

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    CriteriaFilterDialog *F_FiltroGlobal2 = nullptr;
    EnterKeyNavigator *m_enter = nullptr;
    QWidget *m_client = nullptr;
    bool m_placed = false;
};
