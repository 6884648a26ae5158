/*
 * Runs a search dialog over a SELECT that the caller puts into the query. Open is prepareOpen
 * (choosing the database), the modal loop, then finishOpen. On show, formShow clears the word,
 * sets :WordSearch when WordSearch is on, and reopens the query. Each search resets that parameter
 * and reopens the query. finishOpen keeps the accepted row's values and closes the query on every
 * path. OrdenarPorColuna rewrites the SQL of any grid's query through TitleSortStatement and
 * reopens it, going back to the old SQL when the reopen fails. createF_PesquisaGlobal stores the
 * instance in F_PesquisaGlobal, and the destructor clears that pointer.
 */
#include "TF_PesquisaGlobal.h"

#include "search/TitleSortStatement.h"
#include "search/WaitCursor.h"

#include "session/DataModuleLibrary.h"
#include "platform/DataGrid.h"
#include "platform/Dialogs.h"
#include "platform/ErrorGuard.h"
#include "platform/Errors.h"
#include "platform/db/Query.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

using namespace Qt::StringLiterals;

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal *createF_PesquisaGlobal(QWidget *owner)
{
    F_PesquisaGlobal = new TF_PesquisaGlobal(owner);
    return F_PesquisaGlobal;
}

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent) : SearchDialogBase(parent)
{
    setObjectName(u"F_PesquisaGlobal"_s);

    auto *layout = new QGridLayout(m_panel);
    layout->setContentsMargins(6, 6, 6, 6);
    m_word = new QLineEdit(m_panel);
    m_word->setObjectName(u"Word_Search"_s);
    m_search = new QPushButton(m_panel);
    m_search->setObjectName(u"B_Pesquisa"_s);
    m_search->setAutoDefault(false);
    layout->addWidget(m_word, 0, 0);
    layout->addWidget(m_search, 0, 1);

    auto *modes = new QHBoxLayout;
    m_modeLabel = new QLabel(m_panel);
    m_content = new QRadioButton(m_panel);
    m_content->setObjectName(u"RadioButton1"_s);
    m_content->setChecked(true);
    m_startsWith = new QRadioButton(m_panel);
    m_startsWith->setObjectName(u"RadioButton2"_s);
    m_endsWith = new QRadioButton(m_panel);
    m_endsWith->setObjectName(u"RadioButton3"_s);
    auto *group = new QButtonGroup(this);
    // The group keeps exactly one of the three modes checked, with Conteúdo as the starting
    // choice.
    for (QRadioButton *r : {m_content, m_startsWith, m_endsWith})
        group->addButton(r);
    modes->addWidget(m_modeLabel);
    modes->addWidget(m_content);
    modes->addWidget(m_startsWith);
    modes->addWidget(m_endsWith);
    modes->addStretch(1);
    layout->addLayout(modes, 1, 0, 1, 2);

    m_panelMenu = new QMenu(this);
    m_panelMenu->setObjectName(u"PopupMenu2"_s);
    // Return in the panel's menu searches, matching the Enter branch of keyPressed for a focus
    // inside the panel.
    m_actionPanelSearch = addMenuAction(m_panelMenu, u"Localizar1"_s, QKeySequence(Qt::Key_Return));
    setPopupMenu(m_panel, m_panelMenu);

    connect(m_search, &QPushButton::clicked, this, guarded([this] { B_PesquisaClick(); }));
    connect(m_actionPanelSearch, &QAction::triggered, this, guarded([this] {
                B_PesquisaClick();
                // The focus moves to the grid, so the next Enter is handled by the grid branch of
                // keyPressed and accepts the row.
                m_grid->setFocus();
            }));
    connect(m_grid, &DataGrid::titleClicked, this,
            ErrorGuard::wrap([this](const QString &, int column) { OrdenarPorColuna(m_grid, column); }));

    retranslateUi();
}

TF_PesquisaGlobal::~TF_PesquisaGlobal()
{
    // The global is only cleared while it still points at this instance, so a newer instance
    // stored there is kept.
    if (F_PesquisaGlobal == this)
        F_PesquisaGlobal = nullptr;
}

void TF_PesquisaGlobal::retranslateUi()
{
    SearchDialogBase::retranslateUi();
    m_search->setText(tr("&Pesquisar"));
    m_actionSearch->setText(tr("&Pesquisar"));
    m_actionPanelSearch->setText(tr("&Localizar"));
    m_modeLabel->setText(tr("Modo de Pesquisa:"));
    m_content->setText(tr("Conteúdo"));
    m_content->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    m_startsWith->setText(tr("Iniciado por"));
    m_startsWith->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    m_endsWith->setText(tr("Finalizado por"));
    m_endsWith->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
}

void TF_PesquisaGlobal::prepareOpen()
{
    m_query->setDatabase(TDataModule_Library::database());
}

QVariant TF_PesquisaGlobal::Open()
{
    prepareOpen();
    const int result = exec();
    return finishOpen(result);
}

QVariant TF_PesquisaGlobal::finishOpen(int dialogResult)
{
    QVariant value;
    try {
        // When the dialog is rejected or there is no row, the result is Null and Results keeps the
        // values of the row accepted before.
        if (dialogResult == QDialog::Accepted && m_query->isActive() && m_query->hasCurrent()) {
            value = currentValue(ResultField);
            Results = m_query->currentRecord().values;
        }
    } catch (...) {
        m_query->close();
        throw;
    }
    m_query->close();
    return value;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    // With three stored values, index 1 reads at(0), while 0 or 4 gives Null.
    return index >= 1 && index <= Results.size() ? Results.at(index - 1) : QVariant();
}

void TF_PesquisaGlobal::formShow()
{
    // The search menu entry follows WordSearch, and searchCommand checks that entry, so F3 does
    // nothing while the panel is hidden.
    m_actionSearch->setEnabled(WordSearch);
    m_word->clear();
    if (WordSearch) {
        m_panel->show();
        m_word->setFocus();
        setWordSearchParam(); // the empty word does not narrow the first list
    } else {
        m_panel->hide();
    }
    // The query is reopened on every show so that the list reflects the current parameters.
    // queryOpened then resizes the columns.
    m_query->close();
    m_query->open();
}

void TF_PesquisaGlobal::setWordSearchParam()
{
    // The word is upper-cased and trimmed. For example, "abc " with Iniciado gives "ABC%", with
    // Conteúdo "%ABC%", and an empty word gives "%%".
    const QString word = m_word->text().toUpper().trimmed();
    const QString percent = u"%"_s;
    QString value = percent + word + percent;
    if (m_startsWith->isChecked())
        value = word + percent;
    else if (m_endsWith->isChecked())
        value = percent + word;
    m_query->setParam(u"WordSearch"_s, value);
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    setWordSearchParam();
    m_query->close();
    m_query->open();
}

void TF_PesquisaGlobal::searchCommand()
{
    if (m_actionSearch->isEnabled())
        B_PesquisaClick();
}

void TF_PesquisaGlobal::keyPressed(Key key)
{
    switch (key) {
    case Key::F3:
        if (focusIsIn(m_grid))
            searchCommand();
        break;
    case Key::Enter:
        if (focusIsIn(m_grid)) {
            m_ok->click();
        } else if (m_panel->isVisible() && focusIsIn(m_panel)) {
            B_PesquisaClick();
            m_grid->setFocus();
        }
        break;
    case Key::Escape:
        m_cancel->click();
        break;
    }
}

void TF_PesquisaGlobal::OrdenarPorColuna(DataGrid *grid, int column)
{
    // The wait cursor is held in an optional so that it can be removed before the error message is
    // shown.
    std::optional<WaitCursor> wait(std::in_place);
    auto *query = grid ? qobject_cast<::Query *>(grid->dataSet()) : nullptr;
    // A grid without a Query data set or without a data model is left unsorted, and nothing is
    // reported.
    if (!query || !grid->dataModel())
        return;
    const QString field = grid->dataModel()->fieldOfColumn(column);
    if (field.isEmpty())
        return;
    // The parameters are read before the SQL is replaced and put back after it, so the reopened
    // statement binds the same values, :WordSearch included.
    const QVariantMap params = query->params();
    const QStringList previous = query->sql();
    query->setSql(QStringList{TitleSortStatement::sorted(query->sqlText(), field)});
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        query->setParam(it.key(), it.value());
    try {
        query->close();
        query->open();
    } catch (const Error &) {
        wait.reset();
        Dialogs::error(tr("Erro no filtro!"), this);
        // The previous SQL is restored and reopened, and then Abort ends the slot, which runs
        // under ErrorGuard::wrap.
        query->setSql(previous);
        query->close();
        query->open();
        throw Abort();
    }
}
