/*
 * Runs a search dialog over a query that wraps the caller's SELECT. prepareSearch opens it and
 * fills the column and operator lists. Each search adds a condition line with the word bound as a
 * parameter, and a title click adds an order. finishSearch reads the chosen value and closes the
 * query. Subclasses decide what Enter does and react once a search has opened.
 */
#include "InlineViewSearchDialog.h"

#include "search/WaitCursor.h"

#include "session/DataModuleLibrary.h"
#include "platform/DataGrid.h"
#include "platform/ErrorGuard.h"
#include "platform/Errors.h"
#include "platform/db/Query.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

InlineViewSearchDialog::InlineViewSearchDialog(const QList<SearchOperator> &operators, QWidget *parent)
    : SearchDialogBase(parent), m_operatorList(operators)
{
    m_panelLayout = new QGridLayout(m_panel);
    m_panelLayout->setContentsMargins(6, 6, 6, 6);
    m_columns = new QComboBox(m_panel);
    m_columns->setObjectName(u"ComboBox1"_s);
    m_columns->setMinimumWidth(150);
    m_columns->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_operators = new QComboBox(m_panel);
    m_operators->setObjectName(u"ComboBox2"_s);
    m_operators->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Each entry carries its operator as item data and has no text until retranslateUi names it.
    for (SearchOperator op : m_operatorList)
        m_operators->addItem(QString(), int(op));
    m_word = new QLineEdit(m_panel);
    m_word->setObjectName(u"Word_Search"_s);
    m_word->setMinimumWidth(160);
    // The filter lets Down in the word move into the list, see eventFilter.
    m_word->installEventFilter(this);
    m_panelLayout->addWidget(m_columns, 0, 0);
    m_panelLayout->addWidget(m_operators, 0, 1);
    m_panelLayout->addWidget(m_word, 0, 2);
    m_panelLayout->setColumnStretch(2, 1);

    auto *modes = new QHBoxLayout;
    m_upper = new QRadioButton(m_panel);
    m_upper->setObjectName(u"RadioMaiuscula"_s);
    m_upper->setChecked(true);
    m_lower = new QRadioButton(m_panel);
    m_lower->setObjectName(u"RadioMinuscula"_s);
    m_identical = new QRadioButton(m_panel);
    m_identical->setObjectName(u"RadioIdentico"_s);
    // The group makes the three case modes exclusive; upper case is checked at first.
    auto *group = new QButtonGroup(this);
    for (QRadioButton *r : {m_upper, m_lower, m_identical}) {
        group->addButton(r);
        modes->addWidget(r);
    }
    modes->addStretch(1);
    m_panelLayout->addLayout(modes, 1, 0, 1, 4);

    m_wordMenu = new QMenu(this);
    m_wordMenu->setObjectName(u"PopupMenu2"_s);
    m_actionWordSearch = addMenuAction(m_wordMenu, u"Localizar2"_s, QKeySequence(Qt::Key_Return));
    // guarded keeps an error in the search from escaping the menu action.
    connect(m_actionWordSearch, &QAction::triggered, this, guarded([this] { searchFromTheWord(); }));

    setPopupMenu(this, m_gridMenu); // the form's own menu
    // The column index of the title click is ignored; sorting is by field name only.
    connect(m_grid, &DataGrid::titleClicked, this,
            ErrorGuard::wrap([this](const QString &field, int) { sortByTitle(field); }));
}

const char *InlineViewSearchDialog::operatorCaption(SearchOperator op) const
{
    switch (op) {
    case SearchOperator::Contains:
        return QT_TR_NOOP("Contendo");
    case SearchOperator::StartsWith:
        return QT_TR_NOOP("Iniciado");
    case SearchOperator::EndsWith:
        return QT_TR_NOOP("Finalizado");
    default:
        // Only the three pattern operators have translatable captions; comparison operators show
        // SearchStatement's own symbol.
        return SearchStatement::operatorText(op);
    }
}

void InlineViewSearchDialog::retranslateUi()
{
    SearchDialogBase::retranslateUi();
    for (int i = 0; i < m_operators->count(); ++i) {
        const auto op = SearchOperator(m_operators->itemData(i).toInt());
        // Symbols such as <= are shown as they are, without going through translation.
        m_operators->setItemText(i, SearchStatement::isPattern(op) ? tr(operatorCaption(op))
                                                                   : QString::fromLatin1(operatorCaption(op)));
    }
    m_upper->setText(tr("&Maiúsculas"));
    m_lower->setText(tr("Mi&núsculas"));
    m_identical->setText(tr("&Idêntico"));
}

SearchStatement::Predicate InlineViewSearchDialog::Predicado(const QString &operador, const QString &valor) const
{
    return SearchStatement::predicado(operador, valor);
}

SearchCase InlineViewSearchDialog::caseMode() const
{
    if (m_lower->isChecked())
        return SearchCase::Lower;
    if (m_identical->isChecked())
        return SearchCase::Identical;
    // Upper case is the fallback whenever neither of the other buttons is checked.
    return SearchCase::Upper;
}

QString InlineViewSearchDialog::chosenColumn() const
{
    return m_columns->currentIndex() >= 0 ? m_columns->currentText() : QString();
}

std::optional<SearchOperator> InlineViewSearchDialog::chosenOperator() const
{
    if (m_operators->currentIndex() < 0)
        return std::nullopt;
    return SearchOperator(m_operators->currentData().toInt());
}

void InlineViewSearchDialog::prepareSearch(const QString &sql, int resultField, int defaultField,
                                           int defaultOperator, pgStyle style, const QString &orderField)
{
    m_resultField = resultField;
    // The query is closed and its parameters cleared first, so a condition value bound in an
    // earlier use is not carried into this SELECT.
    m_query->close();
    m_query->setDatabase(TDataModule_Library::database());
    m_query->clearParams();
    m_query->setSql(SearchStatement::wrap(sql, orderField));
    m_query->open();

    // Only the word search style shows the panel and enables the search action, which
    // searchCommand checks before running.
    const bool wordSearch = style == pgWordSearch;
    m_searchButton->setVisible(wordSearch);
    m_panel->setVisible(wordSearch);
    m_actionSearch->setEnabled(wordSearch);
    if (wordSearch) {
        m_columns->clear();
        for (int i = 0; i < m_query->fieldCount(); ++i)
            m_columns->addItem(m_query->fieldName(i));
        // The defaults count from 1: defaultField 1 selects the first column, and a number past
        // the end leaves no column chosen, so search does nothing.
        m_columns->setCurrentIndex(defaultField - 1 < m_columns->count() ? defaultField - 1 : -1);
        m_operators->setCurrentIndex(defaultOperator - 1 < m_operators->count() ? defaultOperator - 1 : -1);
    }
}

QVariant InlineViewSearchDialog::finishSearch(int dialogResult)
{
    QVariant value;
    try {
        // The query is closed whether reading the value succeeds or throws; the exception then
        // goes on to the caller.
        if (dialogResult == QDialog::Accepted)
            value = currentValue(m_resultField);
    } catch (...) {
        m_query->close();
        throw;
    }
    m_query->close();
    return value;
}

void InlineViewSearchDialog::search()
{
    const QString column = chosenColumn();
    const std::optional<SearchOperator> op = chosenOperator();
    // Without both a column and an operator nothing happens and searchOpened is not called.
    if (column.isEmpty() || !op)
        return;
    {
        // The wait cursor lives only inside this block, so it is gone before searchOpened runs.
        WaitCursor wait;
        const SearchStatement::Condition condition =
            SearchStatement::condition(*m_query, column, caseMode(), *op, m_word->text());
        m_query->setSql(SearchStatement::withCondition(m_query->sql(), condition.line));
        // The typed word reaches the query only as the bound value, never as part of the SQL text.
        m_query->setParam(SearchStatement::parameterName(), condition.value);
        m_query->open();
    }
    searchOpened();
}

void InlineViewSearchDialog::sortByTitle(const QString &field)
{
    if (field.isEmpty())
        return;
    WaitCursor wait;
    // withOrder builds on the current SQL, so a condition from an earlier search stays in place.
    m_query->setSql(SearchStatement::withOrder(m_query->sql(), field));
    m_query->open();
}

void InlineViewSearchDialog::searchCommand()
{
    if (m_actionSearch->isEnabled())
        search();
}

void InlineViewSearchDialog::keyPressed(Key key)
{
    switch (key) {
    case Key::F3:
        searchCommand();
        break;
    case Key::Enter:
        if (enterSearches()) {
            searchFromTheWord();
        } else {
            m_ok->click();
        }
        break;
    case Key::Escape:
        m_cancel->click();
        break;
    }
}

void InlineViewSearchDialog::searchFromTheWord()
{
    search();
    // When the search closes the dialog there is no list left to focus.
    if (!isVisible())
        return; // a single row was accepted
    // With nothing found the operator types another word: it stays, selected, in the box.
    if (m_query->isActive() && m_query->recordCount() == 0 && m_word->isVisible()) {
        m_word->setFocus(Qt::OtherFocusReason);
        m_word->selectAll();
        return;
    }
    m_grid->setFocus();
}

void InlineViewSearchDialog::enterTheList()
{
    m_grid->setFocus(Qt::OtherFocusReason);
    // Focus alone leaves no current row in an unvisited list, so the first row is made current,
    // but only when the list has rows.
    if (!m_grid->currentIndex().isValid() && m_grid->model()->rowCount() > 0)
        m_grid->setCurrentIndex(m_grid->model()->index(0, 0));
}

bool InlineViewSearchDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Down in the search word goes on into the list, as it does from a list's filter row.
    if (watched == m_word && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only a bare Down key counts (keypad Down too); the event is consumed so the line edit
        // does not handle it as well.
        if (key->key() == Qt::Key_Down && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            ErrorGuard::run([this] { enterTheList(); });
            return true;
        }
    }
    return SearchDialogBase::eventFilter(watched, event);
}
