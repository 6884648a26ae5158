/*
 * Builds the page layout of the printed inconsistency list from static tables: header texts and
 * rules, one detail line bound to the data set's fields, and a footer with fixed texts, the issue
 * date and the page number. The constructor adds the items, and retranslateUi later finds them
 * again by the names in the same tables, so a name must not repeat within a band.
 */
#include "InconsistencyReport.h"

namespace {

// One fixed text of a band: the item name used for later lookup, the untranslated source text, its
// rectangle and its font size in points.
struct Text
{
    const char *name;
    const char *text;
    QRectF rect;
    double points;
    bool bold = false;
    bool italic = false;
};

// Page header: title, company and period, column headings, each group between rules.
const Text headerTexts[] = {
    {"ppLabel1", QT_TRANSLATE_NOOP("InconsistencyReport", "Relação Inconsistências Contabilização"), {0, 3, 0, 0}, 14, true},
    {"ppLabel2", QT_TRANSLATE_NOOP("InconsistencyReport", "Empresa:"), {0.8, 13.5, 16, 0}, 9, false, true},
    {"pplbEmpresa", "-", {17.5, 13.5, 170, 0}, 9, false, true},
    {"ppLabel3", QT_TRANSLATE_NOOP("InconsistencyReport", "Período:"), {0.8, 19, 16, 0}, 9, false, true},
    {"pplbPeriodo", "-", {17.5, 19, 170, 0}, 9, false, true},
    {"ppLabel4", QT_TRANSLATE_NOOP("InconsistencyReport", "Empresa"), {0.8, 31.5, 12, 0}, 8},
    {"ppLabel5", QT_TRANSLATE_NOOP("InconsistencyReport", "Data"), {13.2, 31.5, 17, 0}, 8},
    {"ppLabel6", QT_TRANSLATE_NOOP("InconsistencyReport", "Chave"), {40.2, 31.5, 9, 0}, 8},
    {"ppLabel7", QT_TRANSLATE_NOOP("InconsistencyReport", "Espécie"), {49.5, 31.5, 36, 0}, 8},
    {"ppLabel8", QT_TRANSLATE_NOOP("InconsistencyReport", "Documento"), {86.5, 31.5, 21, 0}, 8},
    {"ppLabel9", QT_TRANSLATE_NOOP("InconsistencyReport", "Descrição"), {108, 31.5, 85.5, 0}, 8},
};
// Top positions of the rules that separate the title, the company and period lines and the column
// headings.
const double headerRules[] = {11, 26, 36.5};

const Text footerTexts[] = {
    {"ppLabel10", QT_TRANSLATE_NOOP("InconsistencyReport", "Velor - Sistemas Corporativos - RB"), {0, 1, 70, 0}, 9},
    {"ppLabel11", QT_TRANSLATE_NOOP("InconsistencyReport", "Emissão:"), {100, 1, 15, 0}, 9},
    {"ppLabel12", QT_TRANSLATE_NOOP("InconsistencyReport", "Pág.:"), {168, 1, 10, 0}, 9},
};

// One detail item: the field it shows and is named after, its rectangle and alignment; the
// description is a memo so its text can wrap.
struct Column
{
    const char *field;
    QRectF rect;
    Qt::Alignment alignment;
    ReportItem::Kind kind = ReportItem::Kind::DataText;
};

const Column detailColumns[] = {
    {"CODIGO_EMPRESA", {0.5, 0.2, 11.1, 0}, Qt::AlignRight},
    {"DATA", {13.2, 0.2, 17, 0}, Qt::AlignLeft},
    {"CHAVE", {31.0, 0.2, 17.4, 0}, Qt::AlignRight},
    {"ESPECIE", {49.2, 0.2, 36, 0}, Qt::AlignLeft},
    {"DOCUMENTO", {86.5, 0.2, 20.6, 0}, Qt::AlignLeft},
    {"DESCRICAO_ERRO", {108, 0.2, 85.5, 0}, Qt::AlignLeft, ReportItem::Kind::Memo},
};

// Turns a table entry into a label item and adds the italic flag, which ReportItem::label does not
// take.
ReportItem textItem(const Text &t)
{
    ReportItem item = ReportItem::label(QLatin1String(t.name), QString::fromUtf8(t.text), t.rect, t.points, t.bold);
    item.font.setItalic(t.italic);
    return item;
}

} // namespace

InconsistencyReport::InconsistencyReport(QObject *parent) : BandedReport(parent)
{
    setObjectName(QStringLiteral("Relatorio"));
    setMargins(QMarginsF(6.35, 6.35, 6.35, 19.05));

    pageHeader.setHeight(38.1);
    for (const Text &t : headerTexts)
        pageHeader.add(textItem(t));
    pageHeader.item(QStringLiteral("ppLabel1"))->bandAlign = ReportItem::BandAlign::Right;
    for (double top : headerRules)
        pageHeader.add(ReportItem::rule(QString(), top));

    detail.setHeight(3.7);
    for (const Column &c : detailColumns) {
        ReportItem item;
        item.name = QLatin1String(c.field);
        item.kind = c.kind;
        item.field = item.name;
        item.rect = c.rect;
        item.alignment = c.alignment;
        item.font = reportFont(8);
        detail.add(item);
    }

    pageFooter.setHeight(5);
    pageFooter.add(ReportItem::rule(QString(), 0.3));
    for (const Text &t : footerTexts)
        pageFooter.add(textItem(t));
    // The issue date and the page number have an empty text: their kind decides what is printed.
    ReportItem issued = textItem({"ppSystemVariable1", "", {114, 1, 40, 0}, 9});
    issued.kind = ReportItem::Kind::Date;
    pageFooter.add(issued);
    ReportItem page = textItem({"ppSystemVariable2", "", {0, 1, 0, 0}, 9});
    page.kind = ReportItem::Kind::PageNumber;
    page.bandAlign = ReportItem::BandAlign::Right;
    pageFooter.add(page);

    retranslateUi();
}

InconsistencyReport::~InconsistencyReport() = default;

void InconsistencyReport::retranslateUi()
{
    for (const Text &t : headerTexts) {
        // Entries whose text is "-" are placeholders for the company and period, which the list
        // form copies in before each print; translating them would overwrite those values.
        if (t.text[0] != '-')
            pageHeader.item(QLatin1String(t.name))->text = tr(t.text);
    }
    for (const Text &t : footerTexts)
        pageFooter.item(QLatin1String(t.name))->text = tr(t.text);
}
