/*
 * Describes the weighing grid's ten columns and exports a lot's weighings as CSV through the same
 * column set, so the file has the grid's fields and titles. Captions are marked with
 * QT_TRANSLATE_NOOP in the window's context and translated only when read, so they follow whatever
 * language is active at that moment.
 */
#include "WeighingGridCsv.h"

#include "CarcacaPesagemQueries.h"
#include "CsvExport.h"

#include "platform/db/DataSetModel.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"

#include <QCoreApplication>

namespace {

// The captions are the window's texts.
constexpr const char *captionTexts[] = {
    QT_TRANSLATE_NOOP("TF_CarcacaPesagem", "Gênero"),    QT_TRANSLATE_NOOP("TF_CarcacaPesagem", "Número"),
    QT_TRANSLATE_NOOP("TF_CarcacaPesagem", "Peso1"),     QT_TRANSLATE_NOOP("TF_CarcacaPesagem", "Número"),
    QT_TRANSLATE_NOOP("TF_CarcacaPesagem", "Peso2"),     QT_TRANSLATE_NOOP("TF_CarcacaPesagem", "Total"),
    QT_TRANSLATE_NOOP("TF_CarcacaPesagem", "Destino"),   QT_TRANSLATE_NOOP("TF_CarcacaPesagem", "Destino B"),
    QT_TRANSLATE_NOOP("TF_CarcacaPesagem", "Qualidade"), QT_TRANSLATE_NOOP("TF_CarcacaPesagem", "Classificação"),
};

} // namespace

QList<DataSetModel::Column> WeighingGridCsv::columns()
{
    // Only the weights are ever edited; they stand out, the total most.
    const QColor highlight(255, 250, 205);
    // PESO1, PESO2 and TOTAL carry the highlight colour; the other seven leave it empty.
    QList<DataSetModel::Column> columns{
        {QStringLiteral("DESCRICAO_ESPECIE"), {}, false, {}, 0, true},
        {QStringLiteral("CARCACA1"), {}, false, {}, 0, true},
        {QStringLiteral("PESO1"), {}, true, highlight, 0, false},
        {QStringLiteral("CARCACA2"), {}, false, {}, 0, true},
        {QStringLiteral("PESO2"), {}, true, highlight, 0, false},
        {QStringLiteral("TOTAL"), {}, true, highlight, 2, true},
        {QStringLiteral("DESCRICAO_TIPIFICACAO"), {}, false, {}, 0, true},
        {QStringLiteral("DESCRICAO_DESTINO_B"), {}, false, {}, 0, true},
        {QStringLiteral("DESCRICAO_QUALIDADE"), {}, false, {}, 0, true},
        {QStringLiteral("DESCRICAO_CLASSIFICACAO"), {}, false, {}, 0, true},
    };
    const QStringList titles = captions();
    // The titles are matched by index, so the order of the columns and of captionTexts must agree.
    for (int i = 0; i < columns.size(); ++i)
        columns[i].title = titles.at(i);
    return columns;
}

QStringList WeighingGridCsv::captions()
{
    QStringList out;
    // Translated on each call rather than once, so a language change takes effect on the next
    // export or grid build.
    for (const char *text : captionTexts)
        out.append(QCoreApplication::translate("TF_CarcacaPesagem", text));
    return out;
}

QByteArray WeighingGridCsv::lot(const QSqlDatabase &db, double idLoteAbate, const QLocale &locale)
{
    Query weighings(db);
    // The statement text comes from the dialect of db, and its only parameter is the lot id.
    weighings.setSql(CarcacaPesagemQueries::mainTable(SqlDialect::of(db)));
    weighings.setParam(QStringLiteral("ID_LOTE_ABATE"), idLoteAbate);
    weighings.open();
    // The model over the open query, with the grid's own columns, gives the export the same fields
    // and titles as the window.
    DataSetModel model(&weighings);
    model.setColumns(columns());
    return CsvExport::fromModel(model, locale);
}
