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

const char *const fields[] = {"DESCRICAO_ESPECIE", "CARCACA1", "PESO1", "CARCACA2", "PESO2", "TOTAL",
                              "DESCRICAO_TIPIFICACAO", "DESCRICAO_DESTINO_B", "DESCRICAO_QUALIDADE",
                              "DESCRICAO_CLASSIFICACAO"};

} // namespace

QStringList WeighingGridCsv::captions()
{
    QStringList out;
    for (const char *text : captionTexts)
        out.append(QCoreApplication::translate("TF_CarcacaPesagem", text));
    return out;
}

QByteArray WeighingGridCsv::lot(const QSqlDatabase &db, double idLoteAbate, const QLocale &locale)
{
    Query weighings(db);
    weighings.setSql(CarcacaPesagemQueries::mainTable(SqlDialect::of(db)));
    weighings.setParam(QStringLiteral("ID_LOTE_ABATE"), idLoteAbate);
    weighings.open();
    const QStringList titles = captions();
    QList<DataSetModel::Column> columns;
    for (int i = 0; i < titles.size(); ++i) {
        DataSetModel::Column column;
        column.field = QLatin1String(fields[i]);
        column.title = titles.at(i);
        columns.append(column);
    }
    DataSetModel model(&weighings);
    model.setColumns(columns);
    return CsvExport::fromModel(model, locale);
}
