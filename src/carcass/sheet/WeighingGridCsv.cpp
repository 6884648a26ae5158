/*
 * Lists a lot's carcass weighings as a spreadsheet file with the same columns and captions as the
 * weighing window's grid. `columns` pairs each field with a caption taken by position from
 * `captions`, so the two lists must stay the same length and order. `lot` opens the grid's main
 * statement for one lot, drops the "Destino B" column when the company does not use it, and passes
 * every model column to `file`. `file` reads the values straight from the data set, not from the
 * model's display, and marks the three weight fields with the weighing scale.
 */
#include "carcass/sheet/WeighingGridCsv.h"

#include "carcass/common/CarcacaPesagemQueries.h"
#include "carcass/common/WeighingWeight.h"
#include "carcass/sheet/CsvExport.h"

#include "platform/db/DataSetModel.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"

#include <QCoreApplication>
#include <QSqlQuery>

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
    // Weights and total carry the highlight; the total shows 2 decimals and stays read-only.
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
    // `titles.at(i)` needs a caption for every column, so adding a column here means adding its
    // caption too.
    for (int i = 0; i < columns.size(); ++i)
        columns[i].title = titles.at(i);
    return columns;
}

QStringList WeighingGridCsv::captions()
{
    QStringList out;
    for (const char *text : captionTexts)
        out.append(QCoreApplication::translate("TF_CarcacaPesagem", text));
    return out;
}

QString WeighingGridCsv::weightFormat()
{
    return QStringLiteral("##,###,##0.00");
}

void WeighingGridCsv::applyFormats(DataSet &weighings)
{
    const QString carcassFormat = QStringLiteral("000");
    const QList<QPair<QString, QString>> formats{
        {QStringLiteral("PESO1"), weightFormat()},    {QStringLiteral("PESO2"), weightFormat()},
        {QStringLiteral("TOTAL"), weightFormat()},    {QStringLiteral("CARCACA1"), carcassFormat},
        {QStringLiteral("CARCACA2"), carcassFormat},
    };
    for (const auto &[field, format] : formats) {
        const int i = weighings.fieldIndex(field);
        // Leaves a field alone when it already has the wanted format; otherwise, including when
        // the field is not found, it calls `setDisplayFormat`.
        if (i < 0 || weighings.field(i).displayFormat != format)
            weighings.setDisplayFormat(field, format);
    }
}

void WeighingGridCsv::setFieldsReadOnly(DataSet &weighings, bool weightsReadOnly)
{
    // Only fields present in the data set are touched; columns the statement does not return are
    // skipped.
    for (const DataSetModel::Column &column : columns()) {
        if (column.readOnly && weighings.hasField(column.field))
            weighings.setFieldReadOnly(column.field, true);
    }
    // These two are reset on every call, so passing false makes them editable again after an
    // earlier true.
    for (const QString &field : {QStringLiteral("PESO1"), QStringLiteral("PESO2")}) {
        if (weighings.hasField(field))
            weighings.setFieldReadOnly(field, weightsReadOnly);
    }
}

QByteArray WeighingGridCsv::lot(const QSqlDatabase &db, double idLoteAbate, const QLocale &locale)
{
    Query weighings(db);
    weighings.setSql(CarcacaPesagemQueries::mainTable(SqlDialect::of(db)));
    weighings.setParam(QStringLiteral("ID_LOTE_ABATE"), idLoteAbate);
    weighings.open();
    QList<DataSetModel::Column> shown = columns();
    // With the column removed, the file has no "Destino B" column at all, matching the grid.
    if (!showsDestinoB(db, idLoteAbate))
        shown.removeIf([](const DataSetModel::Column &c) { return c.field == QLatin1String("DESCRICAO_DESTINO_B"); });
    DataSetModel model(&weighings);
    model.setColumns(shown);
    QList<int> all;
    for (int c = 0; c < model.columnCount(); ++c)
        all.append(c);
    return file(model, all, locale);
}

QByteArray WeighingGridCsv::file(const DataSetModel &grid, const QList<int> &columns, const QLocale &locale)
{
    const DataSet &weighings = *grid.dataSet();
    const QStringList weights{QStringLiteral("PESO1"), QStringLiteral("PESO2"), QStringLiteral("TOTAL")};
    QStringList header;
    QList<int> fields;
    QList<int> scales;
    for (int c : columns) {
        const QString field = grid.fieldOfColumn(c);
        header.append(grid.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        fields.append(weighings.fieldIndex(field));
        // The three weight fields get `WeighingWeight::scale`, compared without case; every other
        // column gets -1.
        scales.append(weights.contains(field, Qt::CaseInsensitive) ? WeighingWeight::scale : -1);
    }
    QList<QVariantList> rows;
    rows.reserve(weighings.recordCount());
    for (int r = 0; r < weighings.recordCount(); ++r) {
        QVariantList row;
        // A column whose field is missing from the data set (index -1) yields a null value in each
        // row.
        for (int f : std::as_const(fields))
            row.append(f >= 0 ? weighings.valueAt(r, f) : QVariant());
        rows.append(row);
    }
    return CsvExport::write(header, rows, locale, scales);
}

bool WeighingGridCsv::showsDestinoB(const QSqlDatabase &db, double idLoteAbate)
{
    QSqlQuery q = SqlStatement::exec(db,
                                     QStringLiteral("SELECT P.UTILIZA_DESCLASSIFICACAO_BANDA FROM VELOR_PEC.LOTE_ABATE L"
                                                    " JOIN VELOR_PEC.ORDEM_COMPRA_GADO O"
                                                    "   ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
                                                    " JOIN VELOR_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA"
                                                    " WHERE L.ID_LOTE_ABATE = :id_lote_abate"),
                                     {{QStringLiteral("id_lote_abate"), idLoteAbate}});
    // No row, a null flag or 0 all mean the column is hidden.
    return q.next() && q.value(0).toDouble() != 0;
}
