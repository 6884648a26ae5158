/*
 * Sets up the general search dialog on top of InlineViewSearchDialog. The constructor adds a
 * search button that is enabled only while the word box holds text. Open runs prepareOpen, the
 * modal exec and finishOpen in that order. prepareOpen hands the statement to prepareSearch; for
 * pgWordSearch it also removes any ROWID entry from the column list and sets m_tag to 1, which
 * formShow reads to choose where focus goes. queryOpened hides ROWID columns in the grid, and
 * searchOpened accepts the dialog by itself when the query holds exactly one row.
 */
#include "TF_PesquisaGlobal5.h"

#include "platform/DataGrid.h"
#include "platform/Dialogs.h"
#include "platform/ErrorGuard.h"
#include "platform/db/Query.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5 *createF_PesquisaGlobal5(QWidget *owner)
{
    // Each call replaces the global pointer; the destructor clears it only while it still points
    // at the instance being destroyed.
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5(owner);
    return F_PesquisaGlobal5;
}

QList<SearchOperator> TF_PesquisaGlobal5::operatorList()
{
    // This order fixes the 1-based DefaultOperator numbers: StartsWith 1, EndsWith 2, Contains 3,
    // then Equal through NotEqual 4..9.
    return {SearchOperator::StartsWith, SearchOperator::EndsWith,  SearchOperator::Contains,
            SearchOperator::Equal,      SearchOperator::Less,      SearchOperator::LessOrEqual,
            SearchOperator::Greater,    SearchOperator::GreaterOrEqual, SearchOperator::NotEqual};
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent) : InlineViewSearchDialog(operatorList(), parent)
{
    setObjectName(u"F_PesquisaGlobal5"_s);
    m_actionSearch->setObjectName(u"Localizar1"_s);
    m_searchButton = addToolbarButton(u"B_Localiza"_s);
    // Starts disabled; the textChanged handler below enables it only while the word box holds
    // text.
    m_searchButton->setEnabled(false);
    connect(m_searchButton, &QPushButton::clicked, this, guarded([this] { search(); }));
    connect(m_word, &QLineEdit::textChanged, this,
            ErrorGuard::wrap([this](const QString &text) { m_searchButton->setEnabled(!text.isEmpty()); }));
    setPopupMenu(m_word, m_wordMenu); // the search word's menu
    retranslateUi();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5()
{
    if (F_PesquisaGlobal5 == this)
        F_PesquisaGlobal5 = nullptr;
}

void TF_PesquisaGlobal5::retranslateUi()
{
    InlineViewSearchDialog::retranslateUi();
    m_searchButton->setText(tr("&Localizar"));
    m_searchButton->setToolTip(tr("Localiza um registro"));
    m_actionSearch->setText(tr("&Localizar"));
    m_actionWordSearch->setText(tr("Localizar"));
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField)
{
    prepareOpen(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
    const int result = exec();
    return finishOpen(result);
}

void TF_PesquisaGlobal5::prepareOpen(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                     pgStyle Style, const QString &OrderField)
{
    prepareSearch(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
    if (Style == pgWordSearch) {
        // Runs from the end so that removeItem does not shift entries still to be checked; the
        // upper-case comparison also catches rowid or RowId.
        for (int i = m_columns->count() - 1; i >= 0; --i) {
            if (m_columns->itemText(i).toUpper() == u"ROWID"_s)
                m_columns->removeItem(i);
        }
        m_tag = 1;
    } else {
        m_tag = 0;
    }
}

QVariant TF_PesquisaGlobal5::finishOpen(int dialogResult)
{
    return finishSearch(dialogResult);
}

bool TF_PesquisaGlobal5::enterSearches() const
{
    return m_word->isVisible() && focusWidget() == m_word;
}

void TF_PesquisaGlobal5::queryOpened()
{
    InlineViewSearchDialog::queryOpened();
    for (int i = 0; i < m_query->fieldCount(); ++i) {
        if (m_query->fieldName(i).toUpper() == u"ROWID"_s)
            m_grid->setColumnVisibleByField(m_query->fieldName(i), false);
    }
}

void TF_PesquisaGlobal5::searchOpened()
{
    // Exactly one row clicks OK, so finishOpen receives an accepted result with that row current.
    // More rows move to the first row, and none leaves the query as it is.
    if (m_query->recordCount() == 1)
        m_ok->click();
    else if (m_query->recordCount() > 1)
        m_query->first();
}

void TF_PesquisaGlobal5::search()
{
    InlineViewSearchDialog::search();
    // An empty list says why it is empty.
    if (isVisible() && m_query->isActive() && m_query->recordCount() == 0)
        Dialogs::information(tr("Nenhum registro encontrado."), this);
}

void TF_PesquisaGlobal5::formShow()
{
    // prepareOpen set m_tag: word searches start in the word box with its text selected, all other
    // styles start in the grid.
    if (m_tag == 1) {
        m_word->setFocus();
        m_word->selectAll();
    } else {
        m_grid->setFocus();
    }
}
