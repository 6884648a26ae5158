/*
 * Provides a search dialog that offers all nine operators on top of InlineViewSearchDialog. Open
 * runs the dialog modally, delegating the set-up to prepareSearch and the result to finishSearch.
 * The constructor adds a search button to the panel and gives the panel the word menu as its
 * context menu. formShow places the focus in the word field. As in TF_PesquisaGlobal,
 * createF_PesquisaGlobal2 stores the instance in a global pointer, and the destructor clears that
 * pointer only while it still points at this instance.
 */
#include "TF_PesquisaGlobal2.h"

#include "platform/ErrorGuard.h"

#include <QAction>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2 *createF_PesquisaGlobal2(QWidget *owner)
{
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2(owner);
    return F_PesquisaGlobal2;
}

QList<SearchOperator> TF_PesquisaGlobal2::operatorList()
{
    // The list holds all nine operators in enum order, which is also the order of the operator
    // table in SearchStatement.
    return {SearchOperator::Contains, SearchOperator::StartsWith,  SearchOperator::EndsWith,
            SearchOperator::Equal,    SearchOperator::Less,        SearchOperator::LessOrEqual,
            SearchOperator::Greater,  SearchOperator::GreaterOrEqual, SearchOperator::NotEqual};
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent) : InlineViewSearchDialog(operatorList(), parent)
{
    setObjectName(u"F_PesquisaGlobal2"_s);
    m_actionWordSearch->setObjectName(u"Localizar1"_s);
    m_searchButton = new QPushButton(m_panel);
    m_searchButton->setObjectName(u"B_Pesquisa"_s);
    m_searchButton->setAutoDefault(false);
    // The button takes row 0, column 3 of the panel's grid layout.
    m_panelLayout->addWidget(m_searchButton, 0, 3);
    connect(m_searchButton, &QPushButton::clicked, this, guarded([this] { search(); }));
    setPopupMenu(m_panel, m_wordMenu); // the search panel's menu
    retranslateUi();
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2()
{
    if (F_PesquisaGlobal2 == this)
        F_PesquisaGlobal2 = nullptr;
}

void TF_PesquisaGlobal2::retranslateUi()
{
    InlineViewSearchDialog::retranslateUi();
    m_searchButton->setText(tr("&Pesquisar"));
    m_actionSearch->setText(tr("&Pesquisar"));
    m_actionWordSearch->setText(tr("&Localizar"));
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    prepareOpen(SQL, ResultField, DefaultField, DefaultOperator, Style);
    const int result = exec();
    return finishOpen(result);
}

void TF_PesquisaGlobal2::prepareOpen(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                     pgStyle Style)
{
    // The last argument, an empty string, is the one argument the plain Open has no counterpart
    // for.
    prepareSearch(SQL, ResultField, DefaultField, DefaultOperator, Style, QString());
}

QVariant TF_PesquisaGlobal2::finishOpen(int dialogResult)
{
    return finishSearch(dialogResult);
}

bool TF_PesquisaGlobal2::enterSearches() const
{
    // Enter searches only while the panel is shown and the focus is inside it.
    return m_panel->isVisible() && focusIsIn(m_panel);
}

void TF_PesquisaGlobal2::formShow()
{
    // The focus moves to the word field only when that field is visible and enabled. Otherwise it
    // stays where the dialog put it.
    if (m_word->isVisible() && m_word->isEnabled())
        m_word->setFocus();
}
