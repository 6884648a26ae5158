/*
 * Turns TF_PesquisaGlobal5 into a search that returns the text values of one row or of many ticked
 * rows, driven by the public parametrosPesquisa record. prepareOpen wraps the caller's SELECT as
 * derived table T, opens it and binds the grid columns from its fields, placing an optional SEL
 * tick column first and leaving the active-flag column out. search and sortByTitle rebuild the
 * wrapped statement from m_conditionLine, the Ativos/Inativos boxes and m_orderField, then reopen
 * it through openKeepingRows. finishOpen reads the accepted or ticked values and resets
 * parametrosPesquisa, as do Open's failure path and done on cancel. Ticks live only in m_query's
 * cached updates.
 */
#include "TF_PesquisaGlobal5Report.h"

#include "search/InactiveRowDelegate.h"
#include "search/WaitCursor.h"

#include "session/DataModuleLibrary.h"
#include "platform/CellEditors.h"
#include "platform/DataGrid.h"
#include "platform/Dialogs.h"
#include "platform/ErrorGuard.h"
#include "platform/Errors.h"
#include "platform/FlagDelegate.h"
#include "platform/db/Query.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/db/SqlMarkers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// Display columns of the grid; with multi-selection the SEL column comes before them.
constexpr int displayColumns = 10;
// Fixed width of the SEL tick column when it is shown; firstColumnMinWidth only widens a first
// display column that is narrower.
constexpr int selColumnWidth = 41;
constexpr int firstColumnMinWidth = 50;
} // namespace

TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

TF_PesquisaGlobal5Report *createF_PesquisaGlobal5Report(QWidget *owner)
{
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report(owner);
    return F_PesquisaGlobal5Report;
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent)
    : TF_PesquisaGlobal5(parent)
{
    setObjectName(u"F_PesquisaGlobal5Report"_s);

    m_pnlAtivo = new QFrame(m_panel);
    m_pnlAtivo->setObjectName(u"pnlAtivo"_s);
    auto *activeLayout = new QHBoxLayout(m_pnlAtivo);
    activeLayout->setContentsMargins(8, 0, 0, 0);
    m_chkAtivos = new QCheckBox(m_pnlAtivo);
    m_chkAtivos->setObjectName(u"chkAtivos"_s);
    // Starts ticked, so the first search lists active rows only; formShow resets both boxes the
    // same way on every show.
    m_chkAtivos->setChecked(true);
    m_chkInativos = new QCheckBox(m_pnlAtivo);
    m_chkInativos->setObjectName(u"chkInativos"_s);
    activeLayout->addWidget(m_chkAtivos);
    activeLayout->addWidget(m_chkInativos);
    m_panelLayout->addWidget(m_pnlAtivo, 0, 3);
    for (QCheckBox *box : {m_chkAtivos, m_chkInativos})
        connect(box, &QCheckBox::clicked, this, guarded([this] { search(); }));

    m_pnlMultiplasSelecao = new QFrame(this);
    m_pnlMultiplasSelecao->setObjectName(u"pnlMultiplasSelecao"_s);
    auto *selectionLayout = new QHBoxLayout(m_pnlMultiplasSelecao);
    selectionLayout->setContentsMargins(4, 3, 4, 3);
    const auto selectionButton = [this, selectionLayout](const QString &name) {
        auto *button = new QToolButton(m_pnlMultiplasSelecao);
        button->setObjectName(name);
        button->setFocusPolicy(Qt::NoFocus);
        selectionLayout->addWidget(button);
        return button;
    };
    m_selecionarTodos = selectionButton(u"b_SelecionarTodos"_s);
    m_desmarcarTodos = selectionButton(u"b_DesmarcarTodos"_s);
    m_inverterSelecao = selectionButton(u"b_InverterSelecao"_s);
    selectionLayout->addStretch(1);
    m_layout->addWidget(m_pnlMultiplasSelecao);
    connect(m_selecionarTodos, &QToolButton::clicked, this, guarded([this] { selecionarTodos(); }));
    connect(m_desmarcarTodos, &QToolButton::clicked, this, guarded([this] { desmarcarTodos(); }));
    connect(m_inverterSelecao, &QToolButton::clicked, this, guarded([this] { inverterSelecao(); }));

    // Ticks are kept in memory only: the data set never writes them anywhere.
    m_query->setCachedUpdates(true);
    // The grid must accept edits for the SEL flag, yet no edit trigger opens an editor; in this
    // class, ticks are written by doubleClicked and markAll.
    m_grid->setReadOnly(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    QPalette palette = m_grid->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, selectedRowColour());
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    m_grid->setPalette(palette);
    m_flagDelegate = new FlagDelegate(this);
    // A row is drawn as inactive only while the flag panel is shown and the row's flag, read
    // through the result's own spelling of the column, is not the text "1".
    m_rowDelegate = new InactiveRowDelegate(
        [this](int row) {
            if (!activeFilterShown())
                return false;
            const QVariant flag = m_activeField.isEmpty() || !m_query->isActive()
                                      ? QVariant()
                                      : m_query->valueAt(row, m_query->fieldIndex(m_activeField));
            return flag.toString() != u"1"_s;
        },
        this);
    m_grid->setItemDelegate(m_rowDelegate);

    // A double click ticks the row before accepting it.
    disconnect(m_grid, &QAbstractItemView::doubleClicked, this, nullptr);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, guarded([this] { doubleClicked(); }));

    // Both panels stay hidden until prepareOpen decides from the parameters whether to show them.
    m_pnlAtivo->hide();
    m_pnlMultiplasSelecao->hide();
    retranslateUi();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report()
{
    if (F_PesquisaGlobal5Report == this)
        F_PesquisaGlobal5Report = nullptr;
}

void TF_PesquisaGlobal5Report::retranslateUi()
{
    TF_PesquisaGlobal5::retranslateUi();
    m_chkAtivos->setText(tr("Ativos"));
    m_chkInativos->setText(tr("Inativos"));
    const QList<QPair<QToolButton *, QString>> hints = {{m_selecionarTodos, tr("Selecionar Todos")},
                                                        {m_desmarcarTodos, tr("Desmarcar Todos")},
                                                        {m_inverterSelecao, tr("Inverter Seleção")}};
    for (const auto &[button, hint] : hints) {
        button->setText(hint);
        button->setToolTip(hint);
    }
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    try {
        prepareOpen();
        const int result = exec();
        // finishOpen resets the parameters itself, also on the path where it rethrows into the
        // catch below.
        return finishOpen(result);
    } catch (...) {
        // A statement that cannot be listed gives no result and leaves no trace for the next caller.
        parametrosPesquisa = TParametrosPesquisa();
        return std::nullopt;
    }
}

void TF_PesquisaGlobal5Report::prepareOpen()
{
    // Read on every open; bindColumns, the markAll functions and acceptedValues all rely on
    // m_multi matching the columns bound here.
    m_multi = parametrosPesquisa.utilizaMultiplasSelecao;
    m_pnlMultiplasSelecao->setVisible(m_multi);

    // When no name is given, the statement text decides: any occurrence of ATIVO in the
    // upper-cased SQL, for example "select codigo, ativo from ...", selects ATIVO as the flag
    // column.
    QString activeName = parametrosPesquisa.nomeCampoAtivo.trimmed().toUpper();
    if (activeName.isEmpty() && parametrosPesquisa.Sql.toUpper().contains(u"ATIVO"_s))
        activeName = u"ATIVO"_s;
    // Stored back in upper case so that bindColumns can compare it with upper-cased field names.
    parametrosPesquisa.nomeCampoAtivo = activeName;
    m_pnlAtivo->setVisible(!activeName.isEmpty());

    m_conditionLine.clear();
    m_orderField.clear();
    // Closing and cancelling updates discard the rows and ticks of the previous use before the
    // statement changes.
    m_query->close();
    m_query->cancelUpdates();
    m_query->setDatabase(TDataModule_Library::database());
    m_query->clearParams();
    // The whole list: the result's fields are not known yet, nor how it spells the flag.
    m_query->setSql(statement({}, false));
    m_query->open();
    // Throws when the result has too many fields or lacks SEL under multi-selection; Open's catch
    // then returns nullopt.
    bindColumns();

    // Converts the 1-based defaults into combo indexes: DefaultField 2 selects index 1, the second
    // listed column. A number beyond the list gives -1, which means no selection. The column list
    // excludes SEL and the flag field.
    m_columns->setCurrentIndex(parametrosPesquisa.DefaultField.toInt() - 1 < m_columns->count()
                                   ? parametrosPesquisa.DefaultField.toInt() - 1
                                   : -1);
    m_operators->setCurrentIndex(parametrosPesquisa.DefaultOperator.toInt() - 1 < m_operators->count()
                                     ? parametrosPesquisa.DefaultOperator.toInt() - 1
                                     : -1);
    // Always 1 here, so formShow focuses the search word and selects its text.
    m_tag = 1;
}

void TF_PesquisaGlobal5Report::bindColumns()
{
    const int fields = m_query->fieldCount();
    // The limit counts every field, including the hidden flag field. With multi-selection, one
    // extra field is allowed for SEL, so 11 fields pass and 12 throw.
    if (fields > displayColumns + (m_multi ? 1 : 0))
        throw Error(tr("A pesquisa mostra no máximo %1 colunas.").arg(displayColumns));

    m_activeField.clear();
    m_selField.clear();
    m_columns->clear();
    QList<DataSetModel::Column> columns;
    for (int i = 0; i < fields; ++i) {
        const QString name = m_query->fieldName(i);
        const QString upper = name.toUpper();
        // The flag field is remembered under the result's spelling, but it is neither shown in the
        // grid nor offered in the column list.
        if (!parametrosPesquisa.nomeCampoAtivo.isEmpty() && upper == parametrosPesquisa.nomeCampoAtivo) {
            m_activeField = name;
            continue;
        }
        // Only the first SEL field becomes the tick column, moved to grid column 0. Any later SEL
        // is shown as an ordinary column.
        if (m_multi && upper == u"SEL"_s && m_selField.isEmpty()) {
            m_selField = name;
            columns.prepend({name, QString(), false, {}, 0, false});
        } else {
            columns.append({name, name, false, {}, 0, true});
        }
        // No field named SEL is offered for searching, even when it is shown as an ordinary
        // column.
        if (upper != u"SEL"_s)
            m_columns->addItem(name);
    }
    if (m_multi && m_selField.isEmpty())
        throw Error(tr("A pesquisa com seleção múltipla precisa da coluna SEL."));
    m_grid->dataModel()->setColumns(columns);
    // Column 0 gets the flag delegate only when it is SEL; otherwise any flag delegate left there
    // from an earlier multi-selection use is removed.
    m_grid->setItemDelegateForColumn(0, m_multi ? m_flagDelegate : nullptr);
    queryOpened();
}

void TF_PesquisaGlobal5Report::queryOpened()
{
    if (!m_grid->dataModel())
        return;
    QHeaderView *header = m_grid->horizontalHeader();
    const int count = m_grid->model()->columnCount();
    // Up to three columns, SEL included, stretch to fill the grid; more columns are sized to their
    // contents and can be resized by hand. Example: SEL, CODIGO and NOME count 3 and stretch.
    const bool fewColumns = m_columns->count() + (m_selField.isEmpty() ? 0 : 1) <= 3;
    header->setSectionResizeMode(fewColumns ? QHeaderView::Stretch : QHeaderView::Interactive);
    if (!fewColumns)
        m_grid->resizeColumnsToContents();
    // With SEL at column 0, the first data column is 1, and that column gets the minimum width.
    const int firstDisplay = m_selField.isEmpty() ? 0 : 1;
    if (!m_selField.isEmpty() && count > 0) {
        header->setSectionResizeMode(0, QHeaderView::Fixed);
        m_grid->setColumnWidth(0, selColumnWidth);
    }
    if (firstDisplay < count && m_grid->columnWidth(firstDisplay) < firstColumnMinWidth)
        m_grid->setColumnWidth(firstDisplay, firstColumnMinWidth);
}

QString TF_PesquisaGlobal5Report::activeColumnReference() const
{
    // The result's own spelling, quoted, when it returns the flag; otherwise the caller's name,
    // which must then be a plain identifier.
    return m_activeField.isEmpty() ? SqlIdentifier::checked(parametrosPesquisa.nomeCampoAtivo)
                                   : SqlIdentifier::quoted(m_activeField);
}

bool TF_PesquisaGlobal5Report::activeFilterShown() const
{
    return !m_pnlAtivo->isHidden();
}

QString TF_PesquisaGlobal5Report::activeLine() const
{
    if (!activeFilterShown() || m_chkAtivos->isChecked() == m_chkInativos->isChecked())
        return {};
    // Example: with only Ativos ticked, the line is " AND <column> = 1 ". With both boxes ticked
    // it is empty; with neither ticked, search stops before any statement is built.
    return u" AND "_s + activeColumnReference() + (m_chkAtivos->isChecked() ? u" = 1 "_s : u" = 0 "_s);
}

QStringList TF_PesquisaGlobal5Report::statement(const QString &conditionLine, bool withActive) const
{
    // The caller's statement becomes derived table T, so conditions and the order refer to its
    // result columns.
    QStringList lines{u"SELECT T.*  FROM ("_s, parametrosPesquisa.Sql, u") T "_s, SqlMarkers::where()};
    const QString active = withActive ? activeLine() : QString();
    if (!conditionLine.isEmpty())
        lines.append(conditionLine);
    else if (!active.isEmpty())
        lines.append(u"WHERE 1 = 1"_s); // the active line continues a condition
    lines.append(SqlMarkers::orderBy());
    lines.append(active);
    if (!m_orderField.isEmpty())
        lines.append(u"ORDER BY "_s + SqlIdentifier::quoted(m_orderField));
    return lines;
}

void TF_PesquisaGlobal5Report::openKeepingRows(const QStringList &lines, const QVariant &value)
{
    // The statement, its parameters and its open state are saved first, so a rejected statement
    // can be undone.
    const QStringList previousLines = m_query->sql();
    const QVariantMap previousParams = m_query->params();
    const bool wasOpen = m_query->isActive();
    m_query->setSql(lines);
    m_query->clearParams();
    if (value.isValid())
        m_query->setParam(SearchStatement::parameterName(), value);
    try {
        m_query->open();
    } catch (...) {
        // Restores the previous statement and parameters and reopens it only if it was open; an
        // error from that reopen is dropped so that the first failure is rethrown.
        m_query->setSql(previousLines);
        m_query->clearParams();
        for (auto it = previousParams.begin(); it != previousParams.end(); ++it)
            m_query->setParam(it.key(), it.value());
        if (wasOpen) {
            try {
                m_query->open();
            } catch (...) {
                // The rejected statement's error is the one that matters.
            }
        }
        throw;
    }
}

void TF_PesquisaGlobal5Report::search()
{
    // With the flag panel shown and neither box ticked there is nothing to list, so no query runs.
    if (activeFilterShown() && !m_chkAtivos->isChecked() && !m_chkInativos->isChecked()) {
        Dialogs::information(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), this);
        return;
    }
    const QString column = chosenColumn();
    const std::optional<SearchOperator> op = chosenOperator();
    {
        WaitCursor wait;
        SearchStatement::Condition condition;
        // Without a chosen column or operator there is no condition, and the whole list opens,
        // narrowed only by the active boxes.
        if (!column.isEmpty() && op)
            condition = SearchStatement::condition(*m_query, column, caseMode(), *op, m_word->text());
        openKeepingRows(statement(condition.line),
                        condition.line.isEmpty() ? QVariant() : QVariant(condition.value));
        // Stored only after the open succeeded, so sortByTitle reuses the last condition that
        // actually ran.
        m_conditionLine = condition.line;
    }
    // Runs after the wait cursor is gone; with a single row the inherited searchOpened clicks OK.
    searchOpened();
}

void TF_PesquisaGlobal5Report::sortByTitle(const QString &field)
{
    // Clicks on an empty title or on the tick column do not sort.
    if (field.isEmpty() || field == m_selField)
        return;
    WaitCursor wait;
    const QString previous = m_orderField;
    m_orderField = field;
    try {
        // Reuses the stored condition together with the value already bound to the query's search
        // parameter.
        openKeepingRows(statement(m_conditionLine), m_query->param(SearchStatement::parameterName()));
    } catch (...) {
        // The previous order is put back so that the next search does not build on a rejected
        // sort.
        m_orderField = previous;
        throw;
    }
}

void TF_PesquisaGlobal5Report::formShow()
{
    if (m_tag == 1) {
        m_word->setFocus();
        m_word->selectAll();
    }
    // Reset on every show, so each use starts by listing active rows only.
    m_chkInativos->setChecked(false);
    m_chkAtivos->setChecked(true);
    // After the modal loop has started, so that a single row can end it.
    QTimer::singleShot(0, this, guarded([this] {
                           // Skips the search if the dialog has closed before the timer fires.
                           if (isVisible())
                               search();
                       }));
}

void TF_PesquisaGlobal5Report::doubleClicked()
{
    // An empty or closed list has nothing to tick or accept.
    if (!m_query->isActive() || m_query->isEmpty())
        return;
    if (m_multi) {
        // Ticks the double-clicked row before OK, so acceptedValues includes it even when no other
        // row was ticked.
        m_query->edit();
        m_query->setValue(m_selField, 1);
        m_query->post();
    }
    m_ok->click();
}

void TF_PesquisaGlobal5Report::selecionarTodos()
{
    markAll(Mark::Set);
}

void TF_PesquisaGlobal5Report::desmarcarTodos()
{
    markAll(Mark::Clear);
}

void TF_PesquisaGlobal5Report::inverterSelecao()
{
    markAll(Mark::Invert);
}

void TF_PesquisaGlobal5Report::markAll(Mark mark)
{
    if (!m_multi || m_selField.isEmpty())
        return;
    // A closed query is reopened with its current statement before marking.
    if (!m_query->isActive())
        m_query->open();
    if (m_query->isEmpty())
        return;
    m_query->checkBrowseMode();
    // The current row is remembered and restored after the loop, so the grid keeps its position.
    const int current = m_query->currentRow();
    for (int row = 0; row < m_query->recordCount(); ++row) {
        m_query->moveTo(row);
        int flag = 1;
        if (mark == Mark::Clear)
            flag = 0;
        else if (mark == Mark::Invert)
            flag = m_query->asInt(m_selField) == 0 ? 1 : 0;
        m_query->edit();
        m_query->setValue(m_selField, flag);
        m_query->post();
    }
    m_query->moveTo(current);
}

QStringList TF_PesquisaGlobal5Report::acceptedValues() const
{
    const int resultField = parametrosPesquisa.ResultField.toInt();
    // Without multi-selection the column counts from 1; with it, from 0, which skips SEL.
    const int column = m_multi ? resultField : resultField - 1;
    // An out-of-range column throws even before the query state is checked; for example,
    // ResultField 0 without multi-selection gives -1.
    if (column < 0 || column >= m_query->fieldCount())
        throw Error(tr("A coluna %1 não existe no resultado da pesquisa.").arg(resultField));
    QStringList values;
    if (!m_query->isActive() || m_query->isEmpty())
        return values;
    // Each value as the list shows it (dates dd/mm/yyyy, the desktop's decimal separator): the
    // caller puts it where a person reads or types it.
    const auto shown = [this, column](int row) { return m_query->displayText(row, column); };
    // A single-selection search returns the current row's value, or an empty list when there is no
    // current row.
    if (!m_multi) {
        if (m_query->hasCurrent())
            values.append(shown(m_query->currentRow()));
        return values;
    }
    // A single-row result is returned whether or not it was ticked.
    if (m_query->recordCount() == 1)
        return {shown(0)};
    const int sel = m_query->fieldIndex(m_selField);
    for (int row = 0; row < m_query->recordCount(); ++row) {
        // Ticks are compared as text with "1", so any other value counts as unticked.
        if (m_query->valueAt(row, sel).toString() == u"1"_s)
            values.append(shown(row));
    }
    return values;
}

std::optional<QStringList> TF_PesquisaGlobal5Report::finishOpen(int dialogResult)
{
    std::optional<QStringList> values;
    try {
        if (dialogResult == QDialog::Accepted) {
            // Settles any row still being edited before its values are read.
            m_query->checkBrowseMode();
            values = acceptedValues();
        }
    } catch (...) {
        // On failure the parameters and the query are reset before the error goes on, so the next
        // use starts clean.
        parametrosPesquisa = TParametrosPesquisa();
        m_query->close();
        throw;
    }
    // A cancelled dialog leaves values empty (nullopt); either way the parameters return to their
    // defaults and the ticks are dropped.
    parametrosPesquisa = TParametrosPesquisa();
    m_query->cancelUpdates();
    m_query->close();
    return values;
}

void TF_PesquisaGlobal5Report::done(int result)
{
    // Closing without OK ends the use as well: the next caller starts from the defaults.
    if (result != QDialog::Accepted)
        parametrosPesquisa = TParametrosPesquisa();
    else
        CellEditors::commit(this); // what is still being typed in the list is part of the choice
    TF_PesquisaGlobal5::done(result);
}

QColor TF_PesquisaGlobal5Report::rowTextColour(int row) const
{
    // The colour comes from the delegate, which applies the inactive-row rule set up in the
    // constructor.
    return m_rowDelegate->textColour(row);
}
