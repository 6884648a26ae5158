#pragma once

#include "platform/ErrorGuard.h"

#include <QDialog>
#include <QVariant>

class DataGrid;
class Query;
class QFrame;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QAction;
class QVBoxLayout;

// What the search dialogs share: the query on "Data_Base", the read-only grid with bold titles,
// the toolbar with OK and Cancel, the popup menus, and one keyboard map per dialog (F3, Enter,
// Esc are window shortcuts whose meaning depends on where the focus is).
class SearchDialogBase : public QDialog
{
    Q_OBJECT
public:
    ::Query *query() const { return m_query; }
    DataGrid *grid() const { return m_grid; }

    // Runs the show handler once the dialog is up.
    void setVisible(bool visible) override;

protected:
    explicit SearchDialogBase(QWidget *parent);

    // A slot body that runs inside ErrorGuard, whatever the signal's arguments.
    template<typename F>
    static auto guarded(F f)
    {
        return [f = std::move(f)] { ErrorGuard::run(f); };
    }

    enum class Key { F3, Enter, Escape };
    // The dialog's keyboard map; runs inside ErrorGuard.
    virtual void keyPressed(Key key) = 0;
    // The search entry of the list's menu (F3).
    virtual void searchCommand() = 0;
    // After every opening of the query.
    virtual void queryOpened();
    // The show handler; runs inside ErrorGuard.
    virtual void formShow() {}
    virtual void retranslateUi();

    QPushButton *addToolbarButton(const QString &objectName);
    QAction *addMenuAction(QMenu *menu, const QString &objectName, const QKeySequence &key);
    // Shows `menu` as the context menu of `widget`.
    void setPopupMenu(QWidget *widget, QMenu *menu);
    bool focusIsIn(const QWidget *container) const;

    // The value of 1-based `column` of the current row; Null without a current row.
    QVariant currentValue(int column) const;

    void changeEvent(QEvent *event) override;

    ::Query *m_query = nullptr;
    DataGrid *m_grid = nullptr;
    QFrame *m_toolbar = nullptr;
    QHBoxLayout *m_toolbarLayout = nullptr;
    QFrame *m_panel = nullptr; // the search panel
    QVBoxLayout *m_layout = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QMenu *m_gridMenu = nullptr; // search, OK, Cancel
    QAction *m_actionSearch = nullptr;
    QAction *m_actionOk = nullptr;
    QAction *m_actionCancel = nullptr;

private:
    // Places the dialog over the window that opens it (the active one), within its screen.
    void centreOnOwner();
};
