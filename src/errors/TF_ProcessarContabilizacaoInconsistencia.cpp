/*
 * Lists the rows of the accounting inconsistency table in a read-only grid with a row-count
 * footer, and prints them through InconsistencyReport. The constructor builds the query, the grid
 * over it, the footer and the report, translates the texts and opens the query; the data set's
 * reset and row signals keep the total current. Before each print, the company and period set by
 * FormCreate are copied into the report's header labels.
 */
#include "TF_ProcessarContabilizacaoInconsistencia.h"

#include "GridFooter.h"
#include "InconsistencyReport.h"

#include "session/DataModuleLibrary.h"
#include "session/DatabaseHelpers.h"
#include "platform/DataGrid.h"
#include "platform/ErrorGuard.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/Query.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {
// A zero width is not applied to the column: the stretched last section takes the remaining space
// instead.
struct GridColumn
{
    const char *field;
    const char *caption;
    int width; // 0: the rest
};

const GridColumn gridColumns[] = {
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Empresa"), 76},
    {"DATA", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Data"), 74},
    {"CHAVE", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Chave"), 69},
    {"ESPECIE", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Espécie"), 126},
    {"DOCUMENTO", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Documento"), 146},
    {"DESCRICAO", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Descrição"), 0},
};
} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(885, 560);

    Q_Inconsistencia = new Query(TDataModule_Library::database(), this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    // The grid shows DESCRICAO, the first 250 characters of the error description, while the
    // report prints the whole DESCRICAO_ERRO as a memo.
    Q_Inconsistencia->setSql(QStringList{
        QStringLiteral("SELECT i.*,"),
        QStringLiteral("       SUBSTR(i.DESCRICAO_ERRO, 1, 250) DESCRICAO"),
        QStringLiteral("  FROM VELOR_FIS.INCONSISTENCIA_CONTABILIZACAO i"),
        QStringLiteral(" ORDER BY i.DATA, i.ESPECIE"),
    });
    Q_Inconsistencia->setDateFields({QStringLiteral("DATA")});

    Panel_ToolBar->addDivider(QStringLiteral("ToolButton1"));
    B_Imprime = Panel_ToolBar->addButton(QStringLiteral("B_Imprime"), FlatSpeedButton::Glyph::Print);
    connect(B_Imprime, &QAbstractButton::clicked, this, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);

    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_grid = new DataGrid(clientArea());
    m_grid->setObjectName(QStringLiteral("cxGrid1"));
    QList<DataSetModel::Column> columns;
    for (const GridColumn &c : gridColumns) {
        DataSetModel::Column column;
        column.field = QLatin1String(c.field);
        column.title = tr(c.caption);
        columns.append(column);
    }
    // Grid columns follow gridColumns by position, which the width loop and retranslateUi rely on.
    m_grid->setDataSet(Q_Inconsistencia, columns);
    m_grid->setReadOnly(true);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    for (int i = 0; i < int(std::size(gridColumns)); ++i) {
        if (gridColumns[i].width > 0)
            m_grid->setColumnWidth(i, gridColumns[i].width);
    }
    m_grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_grid, 1);

    m_footer = new GridFooter(m_grid, clientArea());
    m_footer->setObjectName(QStringLiteral("cxGrid1Footer"));
    // Creating cell 0 here names the label before any text is set; the total is shown under the
    // first column.
    m_footer->cell(0)->setObjectName(QStringLiteral("FooterTotal"));
    layout->addWidget(m_footer);
    // These connections come before the query is opened below, so the first open already fills in
    // the total.
    connect(Q_Inconsistencia, &DataSet::reset, this, &TF_ProcessarContabilizacaoInconsistencia::updateFooter);
    connect(Q_Inconsistencia, &DataSet::rowInserted, this, &TF_ProcessarContabilizacaoInconsistencia::updateFooter);
    connect(Q_Inconsistencia, &DataSet::rowRemoved, this, &TF_ProcessarContabilizacaoInconsistencia::updateFooter);

    Relatorio = new InconsistencyReport(this);
    Relatorio->setDataSet(Q_Inconsistencia);
    connect(Relatorio, &BandedReport::beforePrint, this, &TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint);

    // retranslateUi uses the button, the grid's model and the report, so it has to come after they
    // are created.
    retranslateUi();
    Q_Inconsistencia->open();
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    if (F_ProcessarContabilizacaoInconsistencia == this)
        F_ProcessarContabilizacaoInconsistencia = nullptr;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    // The company name is looked up from the current company code converted to a number.
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    // Both ends of the period text come from the server's date in dd/MM/yyyy form, joined by " a
    // ".
    const auto today = [] { return DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")); };
    const QString from = today();
    sPeriodoContabil = from + QStringLiteral(" a ") + today();
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // Printing runs inside ErrorGuard::run rather than directly in the slot.
    ErrorGuard::run([this] { Relatorio->print(this); });
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    Relatorio->pplbEmpresa().text = sEmpresaContabil;
    Relatorio->pplbPeriodo().text = sPeriodoContabil;
}

QString TF_ProcessarContabilizacaoInconsistencia::footerText(int rowCount)
{
    // The count is grouped in thousands after "Total:" with no space between them; for example,
    // 1234 gives "Total:" followed by 1234 with a separator after its first digit.
    return QStringLiteral("Total:") + DisplayFormat::formatNumber(rowCount, QStringLiteral("#,##0"));
}

void TF_ProcessarContabilizacaoInconsistencia::updateFooter()
{
    // A closed query clears the total instead of showing zero.
    m_footer->setText(0, Q_Inconsistencia->isActive() ? footerText(Q_Inconsistencia->recordCount()) : QString());
}

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi()
{
    // The base form's texts come first, then the title, the button, the column titles and the
    // report.
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    for (int i = 0; i < int(std::size(gridColumns)); ++i)
        m_grid->dataModel()->setColumnTitle(i, tr(gridColumns[i].caption));
    Relatorio->retranslateUi();
}
