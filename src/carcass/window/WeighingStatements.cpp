/*
 * Supplies the SQL that writes cached changes to VELOR_PEC.CARCACA_PESAGEM: a modify statement and
 * a delete statement. Both are lists of lines and find the row by the :OLD_ID_CARCACA_PESAGEM
 * parameter. configure installs both into an UpdateSql and empties its insert statement.
 */
#include "carcass/window/WeighingStatements.h"

#include "platform/db/UpdateSql.h"

QStringList WeighingStatements::modifySql()
{
    // ID_CARCACA_PESAGEM is not among the columns set, so a modify never changes which row the
    // weighing is.
    return {
        QStringLiteral("update VELOR_PEC.CARCACA_PESAGEM"),
        QStringLiteral("set"),
        QStringLiteral("  CARCACA1 = :CARCACA1,"),
        QStringLiteral("  PESO1 = :PESO1,"),
        QStringLiteral("  CARCACA2 = :CARCACA2,"),
        QStringLiteral("  PESO2 = :PESO2,"),
        QStringLiteral("  ID_CLASSIFICACAO_PESAGEM = :ID_CLASSIFICACAO_PESAGEM,"),
        QStringLiteral("  ID_QUALIDADE_CARCACA = :ID_QUALIDADE_CARCACA,"),
        QStringLiteral("  ID_TIPIFICACAO_GADO = :ID_TIPIFICACAO_GADO,"),
        QStringLiteral("  ID_LOTE_ABATE = :ID_LOTE_ABATE,"),
        QStringLiteral("  ID_ESPECIE_GADO = :ID_ESPECIE_GADO,"),
        QStringLiteral("  PERCENTUAL_DESCONTO_PESO = :PERCENTUAL_DESCONTO_PESO"),
        QStringLiteral("where"),
        QStringLiteral("  ID_CARCACA_PESAGEM = :OLD_ID_CARCACA_PESAGEM"),
    };
}

QStringList WeighingStatements::deleteSql()
{
    return {
        QStringLiteral("delete from VELOR_PEC.CARCACA_PESAGEM"),
        QStringLiteral("where"),
        QStringLiteral("  ID_CARCACA_PESAGEM = :OLD_ID_CARCACA_PESAGEM"),
    };
}

void WeighingStatements::configure(UpdateSql &update)
{
    update.modifySql = modifySql();
    update.deleteSql = deleteSql();
    // With the insert statement empty, the update object has nothing to run for a new row.
    update.insertSql.clear();
}
