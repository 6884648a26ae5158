/*
 * Backs the generation dialog's checks on the connection it is given. Only the station check
 * reaches the database, with one bound statement. The other methods build translated messages or
 * search text, or decide from the entered values alone whether OK may be pressed.
 */
#include "carcass/generation/GenerationLookups.h"

#include "platform/db/SqlStatement.h"

#include <QSqlQuery>

GenerationLookups::GenerationLookups(const QSqlDatabase &db) : m_db(db) {}

bool GenerationLookups::workStationRegistered(double codigoEmpresa, const QString &estacao) const
{
    QSqlQuery q = SqlStatement::exec(m_db,
                                     QStringLiteral("select p.*\n"
                                                    "  from velor_pcp.parametro_balanca p\n"
                                                    " where p.codigo_empresa = :codigo_empresa\n"
                                                    "   and p.estacao = :estacao"),
                                     {{QStringLiteral("codigo_empresa"), codigoEmpresa},
                                      {QStringLiteral("estacao"), estacao}});
    // A station counts as registered when any row matches the company and station; none of the
    // row's columns are read.
    return q.next();
}

QString GenerationLookups::workStationMissingText()
{
    // The translated parts are joined with a '\r' and a "\n\r" break.
    return tr("Atenção!") + QLatin1Char('\r') + tr("Estação de Trabalho não cadastrada. ") + QLatin1String("\n\r")
        + tr("Realize o cadastro da Estação antes de prosseguir!");
}

QString GenerationLookups::workStationMissingCaption()
{
    return tr("Atenção");
}

QString GenerationLookups::inactiveSpeciesMessage(const QString &description)
{
    return tr("Atenção! Este gênero %1 está inativado no sistema!").arg(description);
}

QString GenerationLookups::occurrenceSearch()
{
    // Lists every occurrence, with no filter, ordered by description.
    return QStringLiteral("SELECT ID_OCORRENCIA_ABATE \"ID\", DESCRICAO \"Descrição\"\n"
                          "  FROM VELOR_PEC.OCORRENCIA_ABATE\n"
                          " ORDER BY DESCRICAO");
}

bool GenerationLookups::canGenerate(const Entries &e)
{
    // An entry counts as filled when its value is not 0; the quantity's range and the addresses
    // are judged only when OK is pressed.
    return e.lote != 0 && e.especie != 0 && e.quantidade != 0 && e.tipificacao != 0 && e.qualidade != 0
        && e.tipificacaoCarcaca != 0;
}
