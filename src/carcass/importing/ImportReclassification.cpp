/*
 * Reads every age class's month end and every species' sex once, in one UNION statement, into two
 * hashes. The reclassification calls then answer from those hashes and from the settings. The
 * object keeps only a reference to the settings, so they must outlive it.
 */
#include "carcass/importing/ImportReclassification.h"

#include "platform/db/SqlStatement.h"

#include <QSqlQuery>

ImportReclassification::ImportReclassification(const QSqlDatabase &db, const ImportSettings &settings)
    : m_settings(settings)
{
    // Each row is tagged 'I' for an age class or 'E' for a species; the column the other kind
    // lacks is NULL.
    QSqlQuery q = SqlStatement::exec(db, QStringLiteral("SELECT 'I' TIPO, I.ID_IDADE ID, I.MESES_FIM MESES, NULL SEXO\n"
                                                        "  FROM VELOR_PEC.IDADE I\n"
                                                        "UNION ALL\n"
                                                        "SELECT 'E', E.ID_ESPECIE_GADO, NULL, E.SEXO\n"
                                                        "  FROM VELOR_PEC.ESPECIE_GADO E"));
    while (q.next()) {
        const auto id = qint64(q.value(1).toDouble());
        if (q.value(0).toString() == QLatin1String("I")) {
            const QVariant meses = q.value(2);
            // Only the first row of an id is kept; later rows with that id are ignored.
            if (!m_mesesFim.contains(id))
                m_mesesFim.insert(id, meses.isNull() ? std::nullopt : std::optional<qint64>(qint64(meses.toDouble())));
        } else if (!m_sexo.contains(id)) {
            m_sexo.insert(id, q.value(3).toString());
        }
    }
}

std::optional<qint64> ImportReclassification::mesesFim(qint64 idade) const
{
    // An unknown class also gives nullopt, just as a Null MESES_FIM does.
    return m_mesesFim.value(idade, std::nullopt);
}

qint64 ImportReclassification::ReclassificaIdade(qint64 idade, qint64 idadeRebaixa, bool selecionado, qint64 meses) const
{
    if (!selecionado)
        return idade;
    const std::optional<qint64> fim = mesesFim(idade);
    // A selected class ending at 24 months with a limit of 30 gets the downgrade age. A class with
    // no end keeps its own.
    return fim && *fim <= meses ? idadeRebaixa : idade;
}

qint64 ImportReclassification::ReclassificaEspecie(qint64 especie, qint64 idade, qint64 femeaMeses, qint64 machoMeses,
                                                   qint64 especieFemea, qint64 especieMacho) const
{
    if (especie != m_settings.idEspecieFemeaOrigem && especie != m_settings.idEspecieMachoOrigem)
        return especie;
    const auto sexo = m_sexo.constFind(especie);
    // A species with no row of its own is left unchanged.
    if (sexo == m_sexo.constEnd())
        return especie;
    // The species' own sex chooses the limit and the destination, whichever origin it matched.
    const bool femea = *sexo == QLatin1String("F");
    const std::optional<qint64> fim = mesesFim(idade);
    // A female whose class ends at 36 keeps its species with femeaMeses 36, and becomes
    // especieFemea with femeaMeses 35.
    if (!fim || *fim <= (femea ? femeaMeses : machoMeses))
        return especie;
    return femea ? especieFemea : especieMacho;
}
