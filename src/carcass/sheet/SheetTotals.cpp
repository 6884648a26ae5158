/*
 * Builds the totals tables shared by the lot sheet and the day's production, and the column
 * headings and detail cells of a sheet's line table. `band` lays one table out top to bottom in a
 * single band: title, column captions, a rule, one line per group, then a bold total from
 * `LotSheet::sumOf`. `addColumns` registers each column's field on the data set as it adds that
 * column's heading and its data cell.
 */
#include "carcass/sheet/SheetTotals.h"

#include "platform/SessionLocale.h"
#include "platform/db/DataSet.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Vertical step between table lines, in the report's layout units.
constexpr double LineHeight = 4;

QString tr(const char *text)
{
    return QCoreApplication::translate("SheetTotals", text);
}

// The cells of a totals line: name, range, heads, kilograms, arrobas, mean.
const QRectF cells[] = {{2, 0, 60, 0}, {64, 0, 34, 0}, {100, 0, 16, 0}, {118, 0, 26, 0}, {146, 0, 20, 0}, {168, 0, 22, 0}};

} // namespace

namespace SheetTotals {

QString weightText(const Decimal &value)
{
    // Rounds the decimal to 2 places before converting to double, so the printed value comes from
    // the decimal's own rounding.
    return SessionLocale::number(value.rounded(2).toDouble(), 2);
}

ReportBand band(const QString &title, const QString &caption, const QList<LotSheet::Group> &groups, Kind kind)
{
    ReportBand band;
    double top = 3;
    int cell = 0;
    // Every label gets a distinct name ("t0", "t1", ...) from the running `cell` counter.
    const auto add = [&](const QString &text, const QRectF &rect, bool bold, Qt::Alignment alignment) {
        band.add(ReportItem::label(QStringLiteral("t%1").arg(cell++), text, rect, 8, bold, alignment));
    };
    add(title, {0, top, 150, 0}, true, Qt::AlignLeft);
    top += 5;
    // Only a table of classes prints the range column; the other kinds skip cell 1 and leave a
    // gap.
    const bool bounds = kind == Kind::Classes;
    const QString names[] = {caption, tr("Faixa (kg)"), kind == Kind::Halves ? tr("Meias") : tr("Cabeças"),
                             tr("Peso (kg)"), tr("@"), tr("Média (kg)")};
    const auto row = [&](const QStringList &texts, bool bold) {
        for (int i = 0; i < texts.size(); ++i) {
            if (!bounds && i == 1)
                continue;
            QRectF r = cells[i];
            r.moveTop(top);
            add(texts.at(i), r, bold, i < 2 ? Qt::AlignLeft : Qt::AlignRight);
        }
        // Example with three groups: title at 3, captions at 8, groups at 12, 16 and 20, total at
        // 24; `top` ends at 28 and the band is 29 high.
        top += LineHeight;
    };
    row(QStringList(std::begin(names), std::end(names)), true);
    // Drawn just above the first group line, under the captions.
    band.add(ReportItem::rule(QStringLiteral("rl"), top - 0.3));
    const auto line = [&](const LotSheet::Group &g, const QString &name, const QString &range, bool bold) {
        // The mean is left blank when no head was weighed.
        row({name, range, QString::number(g.count), weightText(g.weight), weightText(g.arrobas()),
             g.weighed == 0 ? QString() : weightText(g.meanWeight())},
            bold);
    };
    for (const LotSheet::Group &g : groups) {
        const QString range =
            !bounds || g.name.isEmpty() ? QString() : weightText(g.lower) + QStringLiteral(" – ") + weightText(g.upper);
        line(g, g.name.isEmpty() ? tr("(não informado)") : g.name, range, false);
    }
    const LotSheet::Group sum = LotSheet::sumOf(groups);
    line(sum, sum.name, QString(), true);
    band.setHeight(top + 1);
    return band;
}

void addColumns(std::span<const Column> columns, const char *context, ReportBand &columnHeader, ReportBand &detail,
                DataSet &rows)
{
    // The heading band is 6 high, with its labels at y 1 and a closing rule at 5.5.
    columnHeader.setHeight(6);
    detail.setHeight(LineHeight);
    // Each column's field is registered on `rows` and also names its detail item.
    for (const Column &c : columns) {
        const QString field = QLatin1String(c.field);
        rows.addField(field);
        const Qt::Alignment alignment = c.right ? Qt::AlignRight : Qt::AlignLeft;
        columnHeader.add(ReportItem::label(QStringLiteral("h") + field, QCoreApplication::translate(context, c.title),
                                           {c.left, 1, c.width, 0}, 7.5, true, alignment));
        ReportItem item;
        item.name = field;
        item.kind = ReportItem::Kind::DataText;
        item.field = field;
        item.rect = QRectF(c.left, 0.2, c.width, 0);
        item.font = reportFont(7.5);
        item.alignment = alignment;
        detail.add(item);
    }
    columnHeader.add(ReportItem::rule(QStringLiteral("rlColunas"), 5.5));
}

} // namespace SheetTotals
