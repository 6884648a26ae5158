#pragma once

#include "search/SearchDialogBase.h"
#include "search/SearchStatement.h"
#include "search/SearchTypes.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QRadioButton;

// The search dialogs that wrap the caller's SELECT as an inline view and add their own
// condition and sort after the marker lines: a column list, an operator list, a case mode and
// the typed word, which reaches the database only as a bound value.
class InlineViewSearchDialog : public SearchDialogBase
{
    Q_OBJECT
public:
    // The comparison that follows the column expression for one operator ("Contendo",
    // "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>") and value, with the value to bind.
    SearchStatement::Predicate Predicado(const QString &operador, const QString &valor) const;

    SearchCase caseMode() const;
    // The chosen column and operator; nullopt when none is chosen.
    QString chosenColumn() const;
    std::optional<SearchOperator> chosenOperator() const;

    // Narrows the list by the condition on the chosen column (search button, F3, Enter in the
    // search word); a sort chosen before stays.
    virtual void search();
    // Sorts ascending by the clicked title; a later search keeps it.
    virtual void sortByTitle(const QString &field);

protected:
    InlineViewSearchDialog(const QList<SearchOperator> &operators, QWidget *parent);

    // The steps of Open before and after the modal loop.
    void prepareSearch(const QString &sql, int resultField, int defaultField, int defaultOperator, pgStyle style,
                       const QString &orderField);
    QVariant finishSearch(int dialogResult);

    // After a search opened the query (the wait cursor is already gone).
    virtual void searchOpened() {}
    // Whether Enter searches rather than accepts.
    virtual bool enterSearches() const = 0;

    void keyPressed(Key key) override;
    void searchCommand() override;
    void retranslateUi() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Enter in the search word: searches, then goes to the list; with nothing found the word
    // stays selected for the next try.
    void searchFromTheWord();
    // The focus to the list, on its first row when none is current.
    void enterTheList();

    QGridLayout *m_panelLayout = nullptr;
    QComboBox *m_columns = nullptr;
    QComboBox *m_operators = nullptr;
    QLineEdit *m_word = nullptr;
    QRadioButton *m_upper = nullptr;
    QRadioButton *m_lower = nullptr;
    QRadioButton *m_identical = nullptr;
    QPushButton *m_searchButton = nullptr; // placed by the variant
    QMenu *m_wordMenu = nullptr;          // Enter in the search area
    QAction *m_actionWordSearch = nullptr;

private:
    const char *operatorCaption(SearchOperator op) const;

    QList<SearchOperator> m_operatorList;
    int m_resultField = 1;
};
