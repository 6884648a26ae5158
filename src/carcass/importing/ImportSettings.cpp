/*
 * Reads a company's carcass import configuration in two statements. The company's
 * IMPORTACAO_CARCACA row gives the file format, the head-count flag, the supplier, the default
 * codes and the reclassification numbers. The configuration's field rows then give the reader's
 * layout, but only those marked for import. While the layout is built it also keeps the largest
 * CSV position and the largest final position among those rows. A company with no configuration
 * row stops the load with UserError before the second statement runs.
 */
#include "carcass/importing/ImportSettings.h"

#include "platform/Errors.h"
#include "platform/db/SqlStatement.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Reads by column name, not by index, because the first statement selects I.* and fixes no column
// order. A Null value or an empty text gives Null; anything else gives its value as a double. For
// example, "" gives Null and "12" gives 12.0.
QVariant column(const QSqlQuery &q, const char *name)
{
    const QVariant v = q.value(q.record().indexOf(QLatin1String(name)));
    // An empty code is Null, not 0 (both engines may hand either over).
    return v.isNull() || v.toString().isEmpty() ? QVariant() : QVariant(v.toDouble());
}

// Null reads 0.0 and becomes 0, which is how an empty reclassification setting reads as 0. The
// conversion to qint64 truncates toward zero: 18.7 gives 18.
qint64 whole(const QSqlQuery &q, const char *name)
{
    return qint64(column(q, name).toDouble());
}

} // namespace

ImportSettings ImportSettings::load(const QSqlDatabase &db, double codigoEmpresa)
{
    ImportSettings s;
    QSqlQuery config = SqlStatement::exec(db,
                                          QStringLiteral("SELECT I.* FROM VELOR_PEC.IMPORTACAO_CARCACA I "
                                                         "WHERE I.CODIGO_EMPRESA = :codigo_empresa"),
                                          {{QStringLiteral("codigo_empresa"), codigoEmpresa}});
    // Only the first row of the company is used; any further row is ignored.
    if (!config.next())
        throw UserError(tr("Atenção! A importação de carcaças não está configurada para a empresa selecionada."));
    s.idImportacaoCarcaca = column(config, "ID_IMPORTACAO_CARCACA").toDouble();
    // Read as raw text rather than through column(), which would turn a letter code such as "B" or
    // "C" into 0.
    s.layout.formatoArquivo = config.value(config.record().indexOf(QLatin1String("FORMATO_ARQUIVO"))).toString();
    // Any value other than exactly 1, Null included, leaves the head-count check off.
    s.validarQuantidadeCabecas = whole(config, "VALIDAR_QUANTIDADE_CABECAS") == 1;
    s.codigoFornecedor = column(config, "CODIGO_FORNECEDOR").toDouble();
    s.defaults.especie = column(config, "ID_ESPECIE_PADRAO");
    s.defaults.tipificacaoGado = column(config, "ID_TIPIFICACAO_GADO_PADRAO");
    s.defaults.tipificacaoCarcaca = column(config, "ID_TIPIFICACAO_CARCACA_PADRAO");
    s.defaults.qualidade = column(config, "ID_QUALIDADE_PADRAO");
    s.defaults.idade = column(config, "ID_IDADE_PADRAO");
    s.defaults.endereco = column(config, "ID_ENDERECO_PADRAO");
    s.idadeMesesAbaixo = whole(config, "IDADE_MESES_ABAIXO");
    s.idIdadeRebaixa = whole(config, "ID_IDADE");
    s.femeaMesesAcima = whole(config, "FEMEA_MESES_ACIMA");
    s.machoMesesAcima = whole(config, "MACHO_MESES_ACIMA");
    s.idEspecieFemeaOrigem = whole(config, "ID_ESPECIE_FEMEA_REC_IDADE");
    s.idEspecieMachoOrigem = whole(config, "ID_ESPECIE_MACHO_REC_IDADE");
    s.idEspecieFemea = whole(config, "ID_ESPECIE_FEMEA");
    s.idEspecieMacho = whole(config, "ID_ESPECIE_MACHO");
    // Releases the first result set before the second statement runs on the same connection.
    config.finish();

    // Empty positions sort last, as the production engine sorts them.
    QSqlQuery rows = SqlStatement::exec(
        db,
        QStringLiteral("SELECT C.IMPORTAR, C.NOME_CAMPO, C.POSICAO_CSV, C.POSICAO_INICIAL, C.POSICAO_FINAL\n"
                       "  FROM VELOR_PEC.IMPORTACAO_CARCACA_CAMPOS C\n"
                       "  JOIN VELOR_PEC.IMPORTACAO_CARCACA I ON I.ID_IMPORTACAO_CARCACA = C.ID_IMPORTACAO_CARCACA\n"
                       " WHERE C.ID_IMPORTACAO_CARCACA = :id_importacao_carcaca\n"
                       " ORDER BY CASE WHEN C.POSICAO_CSV IS NULL THEN 1 ELSE 0 END, C.POSICAO_CSV,\n"
                       "          CASE WHEN C.POSICAO_INICIAL IS NULL THEN 1 ELSE 0 END, C.POSICAO_INICIAL,\n"
                       "          C.ID_IMPORTACAO_CARCACA_CAMPOS"),
        {{QStringLiteral("id_importacao_carcaca"), s.idImportacaoCarcaca}});
    while (rows.next()) {
        // A row whose IMPORTAR is not 1 (Null reads 0) is skipped, so it neither enters the layout
        // nor raises the two maxima.
        if (int(rows.value(0).toDouble()) != 1)
            continue;
        WeighingFileReader::FieldSlot slot;
        slot.name = rows.value(1).toString();
        // Positions beyond any line's length behave alike; keeping them in int range is enough.
        const auto position = [&rows](int i) { return int(qBound(-1.0e9, rows.value(i).toDouble(), 1.0e9)); };
        slot.posicaoCsv = position(2);
        slot.posicaoInicial = position(3);
        slot.posicaoFinal = position(4);
        // Every imported row counts, also one whose name the reader does not know.
        s.layout.quantidadeMaximaCamposCsv = qMax(s.layout.quantidadeMaximaCamposCsv, slot.posicaoCsv);
        s.layout.tamanhoMaximoLinhaBloco = qMax(s.layout.tamanhoMaximoLinhaBloco, slot.posicaoFinal);
        s.layout.fields.append(slot);
    }
    return s;
}
