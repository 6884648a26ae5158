#pragma once

#include "search/InlineViewSearchDialog.h"

// Search dialog on a caller's complete SELECT; its operator list starts with "Contendo".
class TF_PesquisaGlobal2 : public InlineViewSearchDialog
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal2() override;

    // Lists the rows of `SQL` and returns the value of 1-based column ResultField of the
    // accepted row, or Null. DefaultField and DefaultOperator are 1-based entries of the column
    // and operator lists ("Contendo" = 1, "Iniciado" = 2, "Finalizado" = 3, "=" ... "<>" = 4..9).
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
    // Open in two halves around the modal loop, for callers that show the dialog themselves.
    void prepareOpen(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
    QVariant finishOpen(int dialogResult);

    static QList<SearchOperator> operatorList();

protected:
    bool enterSearches() const override;
    void formShow() override;
    void retranslateUi() override;

private:
    QMenu *m_panelMenu = nullptr;
};

// The instance created at load time by the module core.
extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
// Creates the instance owned by `owner` and stores it in F_PesquisaGlobal2.
TF_PesquisaGlobal2 *createF_PesquisaGlobal2(QWidget *owner);
