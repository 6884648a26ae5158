#pragma once

#include "search/SearchDialogBase.h"

#include <QVariantList>

class QLabel;
class QLineEdit;
class QRadioButton;

// The plain search dialog: the caller puts its own SELECT into query() (with the string
// parameter :WordSearch when WordSearch is set), sets ResultField and calls Open. The typed word
// only ever reaches the database as the value of :WordSearch.
class TF_PesquisaGlobal : public SearchDialogBase
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal() override;

    // 1-based column whose value Open returns.
    int ResultField = 1;
    // Shows the search panel and feeds the typed word to the parameter WordSearch.
    bool WordSearch = false;

    // Shows the dialog modally; the value of column ResultField of the accepted row, or Null.
    QVariant Open();
    // Open in two halves around the modal loop, for callers that show the dialog themselves:
    // prepareOpen(), show() or exec(), then finishOpen(result()).
    void prepareOpen();
    QVariant finishOpen(int dialogResult);

    // Value of 1-based column `index` of the row accepted last; Null outside the columns.
    QVariant GetResults(int index) const;

    // Title-click sort of any grid on a query: ascending, descending on a second click on the
    // same title. Does nothing for other data sets.
    void OrdenarPorColuna(DataGrid *grid, int column);

    // Search with the typed word and the chosen mode.
    void B_PesquisaClick();

protected:
    void keyPressed(Key key) override;
    void searchCommand() override;
    void formShow() override;
    void retranslateUi() override;

private:
    void setWordSearchParam();

    QVariantList Results;
    QLabel *m_modeLabel = nullptr;
    QRadioButton *m_content = nullptr;
    QRadioButton *m_startsWith = nullptr;
    QRadioButton *m_endsWith = nullptr;
    QLineEdit *m_word = nullptr;
    QPushButton *m_search = nullptr;
    QMenu *m_panelMenu = nullptr;
    QAction *m_actionPanelSearch = nullptr;
};

// The instance created at load time by the module core.
extern TF_PesquisaGlobal *F_PesquisaGlobal;
// Creates the instance owned by `owner` and stores it in F_PesquisaGlobal.
TF_PesquisaGlobal *createF_PesquisaGlobal(QWidget *owner);
