/*
 * Writes the search statements for the shared code fields. One helper selects a key column aliased
 * "Código" and DESCRICAO aliased "Descrição" from a table, with an optional filter. Each function
 * fills in its table and key column, and the species searches add an active filter.
 */
#include "carcass/common/CodeSearches.h"

namespace {

QString codeAndDescription(const QString &code, const QString &table, const QString &where = {})
{
    QString sql = QStringLiteral("SELECT %1 \"Código\", DESCRICAO \"Descrição\"\n  FROM %2").arg(code, table);
    // The filter is appended exactly as written and no value is bound, so it must be fixed text
    // from this file.
    if (!where.isEmpty())
        sql += QStringLiteral("\n WHERE ") + where;
    return sql;
}

} // namespace

namespace CodeSearches {

QString activeSpecies()
{
    return codeAndDescription(QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("VELOR_PEC.ESPECIE_GADO"),
                              QStringLiteral("ATIVO = 1"));
}

QString activeSpeciesOfSex(QChar sexo)
{
    // Only the two sexes enter the text, never anything else.
    const QString sex = sexo == QLatin1Char('F') ? QStringLiteral("F") : QStringLiteral("M");
    return codeAndDescription(QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("VELOR_PEC.ESPECIE_GADO"),
                              QStringLiteral("ATIVO = 1 AND SEXO = '%1'").arg(sex));
}

QString destinations()
{
    return codeAndDescription(QStringLiteral("ID_TIPIFICACAO_GADO"), QStringLiteral("VELOR_PEC.TIPIFICACAO_GADO"));
}

QString carcassTypifications()
{
    return codeAndDescription(QStringLiteral("ID_TIPIFICACAO_CARCACA"), QStringLiteral("VELOR_PEC.TIPIFICACAO_CARCACA"));
}

QString qualities()
{
    return codeAndDescription(QStringLiteral("ID_QUALIDADE_CARCACA"), QStringLiteral("VELOR_PEC.QUALIDADE_CARCACA"));
}

QString ages()
{
    return codeAndDescription(QStringLiteral("CODIGO_IDADE"), QStringLiteral("VELOR_PEC.IDADE"));
}

} // namespace CodeSearches
