/*
 * Loads a supplier's "de para" code mappings for five coded fields in one UNION ALL query and
 * answers look-ups from a hash. load builds the SQL from the tables array, binds the supplier code
 * and keeps one system code per field-and-origin key. translate and find look codes up.
 * Typification codes are turned into numeric text both when loaded and when looked up, so "07" and
 * "7" meet. translate turns a miss into a UserError carrying missingText.
 */
#include "carcass/importing/DeParaMappings.h"

#include "platform/Errors.h"
#include "platform/db/SqlStatement.h"

#include <QSqlQuery>

namespace {

using Coded = WeighingFileReader::Coded;

// One coded field's mapping table, with the columns holding the file's origin code and the system
// code.
struct MappingTable
{
    Coded field;
    const char *table;
    const char *origin;
    const char *code;
};

// Each entry becomes one SELECT branch, whose CAMPO column carries the field's enum number so load
// can tell rows of different fields apart.
constexpr MappingTable tables[] = {
    {Coded::Especie, "ESPECIE_GADO_INTEGRA", "ID_ESPECIE_GADO_ORIGEM", "ID_ESPECIE_GADO"},
    {Coded::Destino, "TIPIFICACAO_GADO_INTEGRA", "ID_TIPIFICACAO_GADO_ORIGEM", "ID_TIPIFICACAO_GADO"},
    {Coded::Tipificacao, "TIPIFICACAO_CARCACA_INTEGRA", "ID_TIPIFICACAO_CARCACA_ORIGEM", "ID_TIPIFICACAO_CARCACA"},
    {Coded::Qualidade, "QUALIDADE_CARCACA_INTEGRA", "ID_QUALIDADE_CARCACA_ORIGEM", "ID_QUALIDADE_CARCACA"},
    {Coded::Idade, "IDADE_INTEGRA", "ID_IDADE_ORIGEM", "ID_IDADE"},
};

QString selectSql()
{
    QStringList parts;
    for (const MappingTable &t : tables) {
        // The origin code travels as text: the typification's numeric one as its number's text.
        const QString origin = t.field == Coded::Tipificacao
            ? QStringLiteral("CAST(T.%1 AS VARCHAR(40))").arg(QLatin1String(t.origin))
            : QStringLiteral("T.%1").arg(QLatin1String(t.origin));
        // The EXISTS clause yields rows only for a supplier that appears in IMPORTACAO_CARCACA;
        // any other supplier gets an empty mapping set.
        parts << QStringLiteral("SELECT %1 CAMPO, %2 ORIGEM, T.%3 CODIGO\n"
                                "  FROM VELOR_PEC.%4 T\n"
                                "  JOIN VELOR_VEN.FORNECEDOR_INTEGRACAO FI ON FI.ID_FORNECEDOR_INTEGRACAO = T.ID_FORNECEDOR_INTEGRACAO\n"
                                "  JOIN VELOR_MAT.FORNECEDOR F ON F.CGC = FI.CNPJ\n"
                                " WHERE F.CODIGO_FORNECEDOR = :codigo_fornecedor\n"
                                "   AND EXISTS (SELECT 1 FROM VELOR_PEC.IMPORTACAO_CARCACA IC\n"
                                "                WHERE IC.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR)")
                     .arg(int(t.field))
                     .arg(origin, QLatin1String(t.code), QLatin1String(t.table));
    }
    return parts.join(QStringLiteral("\nUNION ALL\n"));
}

// Idade breaks to the final return, so every field, including a value outside the switch, gets
// some wording.
QString wording(Coded field)
{
    switch (field) {
    case Coded::Especie:
        return DeParaMappings::tr(" para o Gênero/Espécie ");
    case Coded::Destino:
        return DeParaMappings::tr(" para o Destino ");
    case Coded::Tipificacao:
        return DeParaMappings::tr(" para a Tipificação Carcaça ");
    case Coded::Qualidade:
        return DeParaMappings::tr(" para a Qualidade ");
    case Coded::Idade:
        break;
    }
    return DeParaMappings::tr(" para a Idade ");
}

// A numeric origin code as the database compares it: by value ("07" and "7,0" are 7).
QString numericKey(const QString &text)
{
    // Seventeen significant digits keep distinct doubles apart, and the format matches the one
    // load uses: "07" and "7,0" both become "7".
    return QString::number(WeighingFileReader::toNumber(text, 0), 'g', 17);
}

} // namespace

DeParaMappings DeParaMappings::load(const QSqlDatabase &db, double codigoFornecedor)
{
    DeParaMappings mappings;
    QSqlQuery q = SqlStatement::exec(db, selectSql(), {{QStringLiteral("codigo_fornecedor"), codigoFornecedor}});
    while (q.next()) {
        const auto field = Coded(q.value(0).toInt());
        QString origin = q.value(1).toString();
        // A typification row with a null origin is dropped, so it can never match a file code.
        if (field == Coded::Tipificacao) {
            if (q.value(1).isNull())
                continue;
            origin = QString::number(q.value(1).toDouble(), 'g', 17);
        }
        const QString k = key(field, origin);
        // On a duplicate key the first row read is kept and later ones are ignored.
        if (!mappings.m_codes.contains(k))
            mappings.m_codes.insert(k, q.value(2));
    }
    return mappings;
}

QVariant DeParaMappings::translate(WeighingFileReader::Coded field, const QString &fileCode) const
{
    if (const std::optional<QVariant> code = find(field, fileCode))
        return *code;
    throw UserError(missingText(field, fileCode));
}

std::optional<QVariant> DeParaMappings::find(WeighingFileReader::Coded field, const QString &fileCode) const
{
    // The typification code is normalised the same way as in load; without this, "07" in a file
    // would miss a stored "7".
    const auto it = m_codes.constFind(key(field, field == Coded::Tipificacao ? numericKey(fileCode) : fileCode));
    if (it == m_codes.constEnd())
        return std::nullopt;
    return *it;
}

QString DeParaMappings::missingText(WeighingFileReader::Coded field, const QString &fileCode)
{
    return tr("Atenção! É necessário Configurar o \"de para\"") + wording(field) + fileCode
        + tr(" em Fornecedor Integração ");
}

QString DeParaMappings::key(WeighingFileReader::Coded field, const QString &fileCode)
{
    // The bar separates the field number from the code, so the same code under two fields gives
    // two keys.
    return QString::number(int(field)) + QLatin1Char('|') + fileCode;
}
