#pragma once

#include "search/InlineViewSearchDialog.h"

// The search dialog behind every code field: lists a caller's complete SELECT (first column the
// code), narrows it by a condition on any column, sorts by a clicked title, and closes by itself
// when a search finds exactly one row. A ROWID column is never shown.
class TF_PesquisaGlobal5 : public InlineViewSearchDialog
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // Lists the rows of `SQL` (sorted by OrderField when given) and returns the value of 1-based
    // column ResultField of the accepted row, or Null. DefaultField and DefaultOperator are 1-based
    // entries of the column and operator lists ("Iniciado" = 1, "Finalizado" = 2, "Contendo" = 3,
    // "=" ... "<>" = 4..9).
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString &OrderField = QString());
    // Open in two halves around the modal loop, for callers that show the dialog themselves.
    void prepareOpen(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                     const QString &OrderField = QString());
    QVariant finishOpen(int dialogResult);

    // 1 when the last Open used pgWordSearch, else 0.
    int tag() const { return m_tag; }

    static QList<SearchOperator> operatorList();

    // A search that finds nothing says so.
    void search() override;

protected:
    bool enterSearches() const override;
    void searchOpened() override;
    void queryOpened() override;
    void formShow() override;
    void retranslateUi() override;

    int m_tag = 0;
};

// The instance created at load time by the module core.
extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
// Creates the instance owned by `owner` and stores it in F_PesquisaGlobal5.
TF_PesquisaGlobal5 *createF_PesquisaGlobal5(QWidget *owner);
