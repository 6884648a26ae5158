#pragma once

#include "forms/ModalResult.h"
#include "forms/SavedObjectList.h"
#include "forms/ToolBarFrame.h"

#include <QDialog>

#include <functional>

class DataGrid;
class EnterKeyNavigator;
class Query;
class QAction;
class QMenu;

// A record editor on the caller's query: it edits the caller's current (or a new) record in
// place, saves it inside a database transaction, asks before closing over unsaved changes, and
// locks itself read-only for users without the update right. Callers create one, call exactly
// one entry operation, and release it.
//
// Descendants bind their edits to fields of MainTable with FieldLink (a link made without a
// data set follows MainTable), may set OnCommit, and may override FormShow to prepare a fresh
// record (it runs again after each save-and-new). PopupMenu2's items carry no handlers and no
// window-wide shortcuts: a descendant with an inner grid adds them to that grid.
class TF_DetailGrid5 : public QDialog
{
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *parent = nullptr);

    // Components.
    ToolBarFrame *Panel_ToolBar = nullptr;
    QWidget *ToolBar1 = nullptr;
    FlatSpeedButton *B_Novo = nullptr;
    FlatSpeedButton *B_Grava = nullptr;
    FlatSpeedButton *B_Sair = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Novo1 = nullptr;
    QAction *Grava1 = nullptr;
    QAction *N1 = nullptr;
    QAction *Sair1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Adiciona1 = nullptr;
    QAction *Modifica1 = nullptr;
    QAction *Exclui1 = nullptr;

    Query *MainTable = nullptr; // the caller's query (set by the entry operations)
    int ButtonResult = mrNone;
    QWidget *FirstTabField = nullptr; // focused when the window shows
    std::function<void(bool deleting)> OnCommit; // runs inside the save and delete transactions
    std::function<void()> OnSaved; // runs once a save has been committed
    std::function<void()> OnCancel;
    // The show handler: by default FormShow. The read-only lock takes it away and its undo
    // puts it back.
    std::function<void()> OnShow;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    QWidget *clientArea() const { return m_client; }

    // Entry operations.
    void NovoRegistro(Query *MTable);
    void AlteraRegistro(Query *MTable);
    // Deletes the caller's current record without showing the window. With `Pergunta` the
    // user is asked and the answer replaces `Retorno`; only mrYes deletes.
    void ExcluiRegistro(Query *MTable, bool Pergunta, int Retorno);
    void ConsultaRegistro(Query *MTable);

    void Novo();
    void Altera();
    void Cancela();
    void Grava();
    // Runs the exit handler of the focused edit once, before a save.
    void ExecutaOnExit();

    // Title click of an inner grid.
    void CliqueTitulo(DataGrid *grid, int column);

    // Saved-state bookkeeping of the read-only lock (0: nothing saved).
    int SavedObjectsCount() const { return SavedObjects.count(); }

    static QString IDS_0();
    static QString IDS_1();

protected:
    virtual void FormShow();
    virtual void B_GravaClick();
    virtual void B_NovoClick();
    virtual void retranslateUi();

    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void setMainTable(Query *table);
    void readRights();
    void runModal();
    void lockReadOnly();
    void undoReadOnlyLock();
    // The close question; false keeps the window open.
    bool FormClose();
    // The current record's values as text, to tell whether anything changed since the window
    // showed it.
    QStringList recordText() const;
    QAction *menuItem(QMenu *menu, const QString &name, const QKeySequence &shortcut);

    SavedObjectList SavedObjects;
    bool SaveObjectsNow = false;
    EnterKeyNavigator *m_enter = nullptr;
    QWidget *m_client = nullptr;
    bool m_placed = false;
    // The record as the window showed it (after its own show handler filled it in), and whether
    // changes were pending then; cleared by a save, whose failure is worth the question.
    QStringList m_shownRecord;
    bool m_shownPending = false;
};
