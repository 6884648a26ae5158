/*
 * Turns a grid on the screen into a printed listing built on the default report frame. The
 * constructor adjusts the frame's bands. columnsOf reads the grid's columns in visual order with
 * their titles, widths and alignment, and CriaRelatorio has ReportLayout place them on a portrait
 * or landscape page, then adds a heading and a data text per column. imprime builds a listing on
 * the stack, titles it and previews it.
 */
#include "TF_Listagem5.h"

#include "platform/DataGrid.h"
#include "platform/db/DataSet.h"

#include <QHeaderView>

namespace {

// Numeric types are always right-aligned; strings and date/time values are right-aligned only for
// the two view kinds and never for the plain grid; every other type is left-aligned.
bool isNumeric(QMetaType::Type type, TF_Listagem5::GridKind kind)
{
    switch (type) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    case QMetaType::QString:
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
        return kind != TF_Listagem5::GridKind::Grid;
    default:
        return false;
    }
}

} // namespace

TF_Listagem5::TF_Listagem5(QObject *parent) : TF_Relatorio_Default5(parent)
{
    setObjectName(QStringLiteral("F_Listagem5"));
    pageHeader.setHeight(17.5);
    QRLabel1().rect.moveTop(10.6);
    QRImage1().rect.setHeight(16.1);
    QRShape2().enabled = false;

    pageFooter.setTopLine(true);
    footerItem(QStringLiteral("ShapeRodape")).enabled = false;
    // Every footer item gets the same top, replacing the vertical positions the base frame gave
    // them.
    for (const ReportItem &item : pageFooter.items())
        footerItem(item.name).rect.moveTop(1.1);
    footerItem(QStringLiteral("QRLabel5")).rect.moveLeft(104.0);
    footerItem(QStringLiteral("QRSysData1")).rect.moveLeft(119.3);

    columnHeader.setHeight(5.3);
    columnHeader.setBackground(Qt::lightGray);
    detail.setHeight(4.5);
    detail.setBackground(Qt::white);
}

TF_Listagem5::~TF_Listagem5() = default;

QList<ReportLayout::Column> TF_Listagem5::columnsOf(const DataGrid &grid, GridKind kind)
{
    QList<ReportLayout::Column> columns;
    const DataSet *data = grid.dataSet();
    const DataSetModel *model = grid.dataModel();
    if (!data || !model)
        return columns;
    const QHeaderView *header = grid.horizontalHeader();
    // Walking visual positions makes the printed order follow columns the user has moved; hidden
    // columns are dropped only for the banded view.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        const bool hidden = header->isSectionHidden(logical);
        if (hidden && kind == GridKind::BandedTableView)
            continue;
        ReportLayout::Column column;
        column.field = model->fieldOfColumn(logical);
        column.title = model->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        column.width = grid.columnWidthOf(logical);
        // A field the data set does not have (index below zero) prints left-aligned.
        const int field = data->fieldIndex(column.field);
        column.rightAligned = field >= 0 && isNumeric(data->field(field).type, kind);
        columns.append(column);
    }
    return columns;
}

void TF_Listagem5::CriaRelatorio(DataGrid *grid, GridKind kind)
{
    // A null grid, or a grid without a data set, leaves the report without columns.
    setDataSet(grid ? grid->dataSet() : nullptr);
    if (!dataSet())
        return;
    // Both printable widths are converted to pixels so they compare with the screen widths from
    // columnsOf; place then decides whether the columns need the landscape page.
    const int portrait = ReportLayout::pixels(printableWidth(QPageLayout::Portrait));
    const int landscape = ReportLayout::pixels(printableWidth(QPageLayout::Landscape));
    const ReportLayout::Result layout = ReportLayout::place(columnsOf(*grid, kind), portrait, landscape);
    // The turn happens only from portrait, so the footer shift in turnToLandscape is never applied
    // twice.
    if (layout.landscape && orientation() == QPageLayout::Portrait)
        turnToLandscape();

    for (const ReportLayout::PlacedColumn &p : layout.placed) {
        const double left = ReportLayout::millimetres(p.left);
        const double width = ReportLayout::millimetres(p.column.width);
        const Qt::Alignment alignment = p.column.rightAligned ? Qt::AlignRight : Qt::AlignLeft;
        // Each column gets a heading label and a data text with the same left edge, width and
        // alignment, both named after the field.
        ReportItem heading;
        heading.name = QStringLiteral("QRLabel_") + p.column.field;
        heading.rect = QRectF(left, 0.5, width, 0);
        heading.text = p.column.title;
        heading.font = reportFont(10, true);
        heading.alignment = alignment;
        columnHeader.add(heading);
        ReportItem text;
        text.name = QStringLiteral("QRDBText_") + p.column.field;
        text.kind = ReportItem::Kind::DataText;
        text.field = p.column.field;
        text.rect = QRectF(left, 0.3, width, 0);
        text.font = reportFont(10, false);
        text.alignment = alignment;
        detail.add(text);
    }
}

void TF_Listagem5::turnToLandscape()
{
    setOrientation(QPageLayout::Landscape);
    // Only the three right-hand footer items move by the shift on the wider page; the product line
    // and the page number are placed by their band alignment.
    const double shift = ReportLayout::millimetres(ReportLayout::LandscapeFooterShift);
    for (const char *name : {"QRLabel5", "QRSysData1", "QRLabel6"})
        footerItem(QLatin1String(name)).rect.translate(shift, 0);
}

void TF_Listagem5::imprime(DataGrid *grid, GridKind kind, const QString &title)
{
    // The listing lives only for this call and is destroyed once preview returns; the title is set
    // after CriaRelatorio has built the columns.
    TF_Listagem5 listing;
    listing.CriaRelatorio(grid, kind);
    listing.QRLabel1().text = title;
    listing.preview(grid ? grid->window() : nullptr);
}
