/*
 * Edits a list of filter criteria in a grid and applies them to a query. Filtro calls prepare,
 * which loads the query's field names into the delegate and opens the criteria data set; it then
 * runs the dialog modally and, on acceptance, calls applyTo, which hands the rows to QueryFilter
 * and sets OK only when the filter was applied. The grid shows the criteria through DS_Criterio. A
 * per-row copy of the operators (m_operators) is rebuilt on every reset, insert and removal, so
 * that a dataChanged signal can be traced to an operator change, which then clears the value cells
 * the new operator does not take. The delegate and the hover cursor use the same
 * takesValue1/takesValue2 rules.
 */
#include "forms/TF_FiltroGlobal2.h"

#include "forms/CriteriaRowDelegate.h"
#include "forms/CriteriaTable.h"
#include "forms/FilterStatement.h"
#include "forms/FormLook.h"
#include "forms/QueryFilter.h"
#include "forms/ToolBarFrame.h"

#include "platform/CellEditors.h"
#include "platform/Dialogs.h"
#include "platform/ErrorGuard.h"
#include "platform/db/DataSetModel.h"
#include "session/ShortDateFormat.h"
#include "platform/db/Query.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Number of criteria rows the grid shows without scrolling; the grid's fixed height is computed
// from it.
constexpr int VisibleRows = 8;

// at() expects a column inside the criteria table's field list; the CriteriaRowDelegate column
// constants index that same list.
QString fieldOf(int column)
{
    return CriteriaTable::fieldNames().at(column);
}

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    FormLook::applyWindowLook(this);

    // CriteriaTable creates both the criteria data set and its update object with this dialog as
    // parent; each new record then receives its defaults from newRecord.
    Q_Criterio = CriteriaTable::create(this, QStringLiteral("Q_Criterio"), &Upd_Criterio,
                                       QStringLiteral("Upd_Criterio"));
    Q_Criterio->onNewRecord = [this](DataSet &) { newRecord(); };
    DS_Criterio = new DataSetModel(Q_Criterio, this);
    DS_Criterio->setObjectName(QStringLiteral("DS_Criterio"));
    // Columns of their own, so that their titles outlive the criteria table's openings.
    QList<DataSetModel::Column> columns;
    for (const QString &field : CriteriaTable::fieldNames()) {
        DataSetModel::Column column;
        column.field = field;
        columns.append(column);
    }
    DS_Criterio->setColumns(columns);

    // OK and Cancel end the modal loop through accept and reject, and both pass through done,
    // which commits a cell still being edited.
    const auto frame = ToolBarFrame::install(this);
    B_OK = frame.toolBar->addButton(QStringLiteral("B_OK"), FlatSpeedButton::Glyph::Save);
    B_Cancela = frame.toolBar->addButton(QStringLiteral("B_Cancela"), FlatSpeedButton::Glyph::Close);
    connect(B_OK, &FlatSpeedButton::clicked, this, &QDialog::accept);
    connect(B_Cancela, &FlatSpeedButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(frame.client);
    auto *top = new QHBoxLayout;
    m_heading = new QLabel(frame.client);
    m_heading->setObjectName(QStringLiteral("Label1"));
    top->addWidget(m_heading, 1);
    B_Insere = new FlatSpeedButton(FlatSpeedButton::Glyph::New, frame.client);
    B_Insere->setObjectName(QStringLiteral("DBNavigator1_Insert"));
    B_Exclui = new FlatSpeedButton(FlatSpeedButton::Glyph::Delete, frame.client);
    B_Exclui->setObjectName(QStringLiteral("DBNavigator1_Delete"));
    top->addWidget(B_Insere);
    top->addWidget(B_Exclui);
    layout->addLayout(top);
    // Deleting a criterion does not ask: it is only a line of the dialog.
    connect(B_Insere, &FlatSpeedButton::clicked, this, ErrorGuard::wrap([this](bool) {
                // A pending edit is posted first; the new row, filled in by newRecord, is then
                // posted at once so it becomes a stored line.
                Q_Criterio->checkBrowseMode();
                Q_Criterio->insert();
                Q_Criterio->post();
            }));
    connect(B_Exclui, &FlatSpeedButton::clicked, this, ErrorGuard::wrap([this](bool) {
                // On an empty table the button does nothing.
                if (Q_Criterio->hasCurrent())
                    Q_Criterio->remove();
            }));

    DBCtrlGrid1 = new QTableView(frame.client);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->setModel(DS_Criterio);
    // The delegate asks, cell by cell, whether that row's operator takes a value there: Valor2 is
    // answered by takesValue2, and any other column by takesValue1.
    auto *delegate = new CriteriaRowDelegate(
        [this](int row, int column) {
            const QString op = operatorAt(row);
            return column == CriteriaRowDelegate::Valor2 ? FilterStatement::takesValue2(op)
                                                         : FilterStatement::takesValue1(op);
        },
        DBCtrlGrid1);
    DBCtrlGrid1->setItemDelegate(delegate);
    DBCtrlGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    DBCtrlGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBCtrlGrid1->verticalHeader()->hide();
    DBCtrlGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int widths[] = {50, 170, 120, 140, 140};
    for (int c = 0; c < 5; ++c)
        DBCtrlGrid1->setColumnWidth(c, widths[c]);
    const int rowHeight = DBCtrlGrid1->verticalHeader()->defaultSectionSize();
    // The height is the header, VisibleRows default rows and 4 pixels of frame; for example, a
    // 25-pixel header and 30-pixel rows give 25 + 240 + 4 = 269.
    DBCtrlGrid1->setFixedSize(560, DBCtrlGrid1->horizontalHeader()->sizeHint().height() + VisibleRows * rowHeight + 4);
    layout->addWidget(DBCtrlGrid1);
    connect(DS_Criterio, &QAbstractItemModel::dataChanged, this,
            ErrorGuard::wrap([this](const QModelIndex &from, const QModelIndex &to, const QList<int> &) {
                // Only a row whose operator differs from the remembered one triggers
                // operatorChanged, and rows not yet in m_operators are skipped. The copy is
                // updated before the call, so the setData calls inside operatorChanged, which emit
                // dataChanged again, find no difference and do not recurse.
                for (int row = from.row(); row <= to.row(); ++row) {
                    const QString op = operatorAt(row);
                    if (row < m_operators.size() && m_operators.at(row) != op) {
                        m_operators[row] = op;
                        operatorChanged(row);
                    }
                }
            }));
    // The model tells a whole row changed when any of its values did: the operators shown are
    // remembered to see which change was the operator's.
    const auto remember = [this] {
        m_operators.clear();
        for (int row = 0; row < DS_Criterio->rowCount(); ++row)
            m_operators.append(operatorAt(row));
    };
    // Rebuilding the copy on each reset, insert and removal keeps m_operators aligned row for row
    // with the model.
    connect(DS_Criterio, &QAbstractItemModel::modelReset, this, remember);
    connect(DS_Criterio, &QAbstractItemModel::rowsInserted, this, remember);
    connect(DS_Criterio, &QAbstractItemModel::rowsRemoved, this, remember);
    // A value that cannot be typed on this row shows the no-entry cursor.
    connect(DBCtrlGrid1, &QTableView::entered, this, ErrorGuard::wrap([this](const QModelIndex &index) {
                // The row under the mouse, not the current one.
                const QString op = operatorAt(index.row());
                // Only the two value columns can be blocked; every other cell shows the text
                // cursor.
                const bool blocked =
                    (index.column() == CriteriaRowDelegate::Valor1 && !FilterStatement::takesValue1(op))
                    || (index.column() == CriteriaRowDelegate::Valor2 && !FilterStatement::takesValue2(op));
                DBCtrlGrid1->viewport()->setCursor(blocked ? Qt::ForbiddenCursor : Qt::IBeamCursor);
            }));
    // The view emits entered only while mouse tracking is on.
    DBCtrlGrid1->setMouseTracking(true);
    // Sets the texts once here; changeEvent repeats the call on each language change.
    retranslateUi();
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() = default;

void TF_FiltroGlobal2::retranslateUi()
{
    setWindowTitle(tr("Filtro"));
    m_heading->setText(tr("Critério de Seleção"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Insere->setToolTip(tr("Insere um critério"));
    B_Exclui->setToolTip(tr("Exclui o critério"));
    DS_Criterio->setColumnTitle(CriteriaRowDelegate::Conector, QString());
    DS_Criterio->setColumnTitle(CriteriaRowDelegate::Campo, tr("Campo"));
    DS_Criterio->setColumnTitle(CriteriaRowDelegate::Operador, tr("Operador"));
    DS_Criterio->setColumnTitle(CriteriaRowDelegate::Valor1, tr("Valor"));
    DS_Criterio->setColumnTitle(CriteriaRowDelegate::Valor2, QString());
}

void TF_FiltroGlobal2::done(int result)
{
    // The criterion being typed is one of the criteria OK applies.
    CellEditors::commit(this);
    // This runs for reject as well as accept, so a cell being typed is committed even when the
    // dialog is cancelled.
    QDialog::done(result);
}

void TF_FiltroGlobal2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_FiltroGlobal2::newRecord()
{
    // Defaults of a new criterion; the field is the filtered query's first field, which is empty
    // if prepare has not run or the query has no fields.
    Q_Criterio->setValue(fieldOf(CriteriaRowDelegate::Conector), QStringLiteral("E"));
    Q_Criterio->setValue(fieldOf(CriteriaRowDelegate::Operador), QStringLiteral("IGUAL"));
    Q_Criterio->setValue(fieldOf(CriteriaRowDelegate::Campo), CampoDefault);
}

QString TF_FiltroGlobal2::operatorAt(int row) const
{
    // Read through the model, so it is the value as displayed; trimming keeps padded values from
    // changing the takesValue tests or the comparison in the dataChanged handler.
    return DS_Criterio->index(row, CriteriaRowDelegate::Operador).data().toString().trimmed();
}

void TF_FiltroGlobal2::operatorChanged(int row)
{
    const QString op = operatorAt(row);
    // Only non-empty cells are cleared, which avoids a setData call and its dataChanged signal
    // when nothing would change.
    const auto clear = [this, row](int column) {
        const QModelIndex index = DS_Criterio->index(row, column);
        if (!index.data().toString().isEmpty())
            DS_Criterio->setData(index, QString(), Qt::EditRole);
    };
    if (!FilterStatement::takesValue1(op))
        clear(CriteriaRowDelegate::Valor1);
    if (!FilterStatement::takesValue2(op))
        clear(CriteriaRowDelegate::Valor2);
}

QString TF_FiltroGlobal2::currentOperator() const
{
    // Without a current record the operator is empty, and the two editable tests are asked about
    // an empty operator.
    return Q_Criterio->hasCurrent() ? Q_Criterio->asString(fieldOf(CriteriaRowDelegate::Operador)).trimmed()
                                    : QString();
}

bool TF_FiltroGlobal2::value1Editable() const
{
    return FilterStatement::takesValue1(currentOperator());
}

bool TF_FiltroGlobal2::value2Editable() const
{
    return FilterStatement::takesValue2(currentOperator());
}

QList<FilterCriterion> TF_FiltroGlobal2::criterionRows() const
{
    QList<FilterCriterion> rows;
    // The five values are read by field position 0 to 4 and passed to FilterCriterion in that
    // order, for every record from first to last.
    for (int row = 0; row < Q_Criterio->recordCount(); ++row) {
        rows.append({Q_Criterio->valueAt(row, 0).toString(), Q_Criterio->valueAt(row, 1).toString(),
                     Q_Criterio->valueAt(row, 2).toString(), Q_Criterio->valueAt(row, 3).toString(),
                     Q_Criterio->valueAt(row, 4).toString()});
    }
    return rows;
}

void TF_FiltroGlobal2::prepare(const Query &MTable)
{
    m_fieldNames.clear();
    for (int i = 0; i < MTable.fieldCount(); ++i)
        m_fieldNames.append(MTable.fieldName(i));
    CampoDefault = m_fieldNames.value(0);
    // The cast relies on the constructor having installed a CriteriaRowDelegate as the grid's
    // delegate.
    static_cast<CriteriaRowDelegate *>(DBCtrlGrid1->itemDelegate())->setFieldNames(m_fieldNames);
    // A table that is already open keeps the rows typed in earlier calls; it is only positioned on
    // its first row.
    if (!Q_Criterio->isActive())
        Q_Criterio->open();
    Q_Criterio->first();
    // Resetting OK on each use makes isOk describe only this run: it stays false on Cancel or when
    // applyTo refuses the criteria.
    OK = false;
}

void TF_FiltroGlobal2::applyTo(Query &MTable)
{
    // Posts a row still in edit so that criterionRows reads it.
    Q_Criterio->checkBrowseMode();
    // Only Applied sets OK; the two refusals show their message and leave OK false.
    switch (QueryFilter::apply(MTable, criterionRows())) {
    case QueryFilter::Outcome::Applied:
        OK = true;
        break;
    case QueryFilter::Outcome::InvalidDate:
        Dialogs::error(tr("Data Inválida!") + QStringLiteral("\n\r") + tr("Formato válido : DD/MM/AAAA"), this);
        break;
    case QueryFilter::Outcome::Rejected:
        Dialogs::error(tr("Erro no Critério de Seleção!"), this);
        break;
    }
}

void TF_FiltroGlobal2::Filtro(Query *MTable)
{
    // A null query opens nothing and leaves OK as it was.
    if (!MTable)
        return;
    prepare(*MTable);
    FormLook::centerOnScreen(this);
    if (exec() == QDialog::Accepted)
        applyTo(*MTable);
}
