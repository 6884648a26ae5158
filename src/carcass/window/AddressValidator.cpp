/*
 * Checks whether a carcass may be addressed to a warehouse storage address, throwing `UserError`
 * with the message shown to the user at the first rule broken. `validate` runs the chamber and
 * block check first, then reads the active address and its occupancy, and then checks storage
 * mode, capacity, the species' product and product mixing. `checkCapacity` is static and works
 * only on the read values plus a number of pieces to add. `F_ValidarEndereco` returns true or
 * throws.
 */
#include "carcass/window/AddressValidator.h"

#include "carcass/common/NumberText.h"

#include "platform/Errors.h"
#include "platform/db/SqlStatement.h"

#include <QSqlQuery>

namespace {

QString text(const QVariant &v)
{
    // Null columns become an empty string, so comparisons against "C", "S" or "B" fail on null
    // rather than matching.
    return v.isNull() ? QString() : v.toString();
}

} // namespace

AddressValidator::AddressValidator(const QSqlDatabase &db) : m_db(db) {}

void AddressValidator::VerificaCamaraEndereco(double idEnderecoAlmoxarifado) const
{
    const QVariantMap id{{QStringLiteral("id_endereco"), idEnderecoAlmoxarifado}};
    QSqlQuery address = SqlStatement::exec(
        m_db,
        QStringLiteral("SELECT C.ID_CAMARA, C.TIPO_CAMARA, E.SITUACAO\n"
                       "  FROM VELOR_MAT.ENDERECO_ALMOXARIFADO E\n"
                       "  LEFT JOIN VELOR_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA\n"
                       " WHERE E.ID_ENDERECO_ALMOXARIFADO = :id_endereco"),
        id);
    // With no address row this check passes silently and leaves the refusal to `validate`'s own
    // read.
    if (!address.next())
        return; // an unknown address is refused by the address read that follows
    // The left join gives a null chamber id when the address has no chamber; such an address skips
    // the type check.
    const bool chamberExists = !address.value(0).isNull();
    const QString tipoCamara = text(address.value(1));
    if (chamberExists && tipoCamara != QLatin1String("C") && tipoCamara != QLatin1String("S"))
        throw UserError(tr("O Endereçamento só pode ser Tipo de Câmara \"Carcaça\" ou \"Carcaça Sequestro\"! "
                           "Por favor, verifique!"));
    // Only an address whose SITUACAO is "B" goes on to the block history.
    if (text(address.value(2)) != QLatin1String("B"))
        return;

    QSqlQuery block = SqlStatement::exec(
        m_db,
        QStringLiteral("SELECT M.DESCRICAO\n"
                       "  FROM VELOR_MAT.HISTORICO_BLOQUEIO_ENDERECO H\n"
                       "  LEFT JOIN VELOR_MAT.MOTIVO_BLOQUEIO_ENDERECO M\n"
                       "    ON M.ID_MOTIVO_BLOQUEIO_ENDERECO = H.ID_MOTIVO_BLOQUEIO_ENDERECO\n"
                       " WHERE H.ID_ENDERECO_ALMOXARIFADO = :id_endereco\n"
                       "   AND H.TIPO = 'B'\n"
                       " ORDER BY H.DATA DESC"),
        id);
    // Any block entry of type 'B' refuses the address; the newest one's reason is quoted, or empty
    // quotes when it has no reason.
    if (block.next())
        throw UserError(tr("Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: \"%1\" !")
                            .arg(text(block.value(0))));
}

bool AddressValidator::F_ValidarEndereco(double P_id_endereco_almoxarifado, double P_Id_Especie_Gado) const
{
    validate(P_id_endereco_almoxarifado, P_Id_Especie_Gado);
    // Every failure comes as an exception from `validate`, so false is never returned.
    return true;
}

void AddressValidator::checkCapacity(const Occupancy &read, qint64 added)
{
    const double quantidadeEnderecada = read.quantidadeEnderecada + double(added);
    // Converting to qint64 truncates: 4 positions with 3.5 pieces gives 0 free, and 4 with 3 gives
    // 1.
    const qint64 posicoesDisponiveis = qint64(read.numeroPosicoes - quantidadeEnderecada);
    // A single ("U") address is refused as soon as it holds one piece, before the allocated flag
    // is looked at.
    if (read.tipoEndereco == QLatin1String("U") && quantidadeEnderecada >= 1)
        throw UserError(tr("Operação não permitida! O Endereço %1 é do tipo Único e já existe uma Carcaça endereçada!")
                            .arg(read.endereco));
    if (read.alocado == 1 && read.tipoEndereco == QLatin1String("U"))
        throw UserError(tr("Operação não permitida! Endereço informado já alocado!"));
    // Only collective ("C") addresses are checked against their position count; other types pass
    // this test.
    if (read.tipoEndereco == QLatin1String("C") && posicoesDisponiveis < 1)
        throw UserError(tr("Operação não permitida! O Endereço %1 é do tipo Coletivo com Capacidade para %2 Peças, "
                           "e já existem %3 Peças endereçadas!")
                            .arg(read.endereco, NumberText::plain(read.numeroPosicoes),
                                 NumberText::plain(quantidadeEnderecada)));
}

AddressValidator::Occupancy AddressValidator::validate(double P_id_endereco_almoxarifado, double P_Id_Especie_Gado) const
{
    VerificaCamaraEndereco(P_id_endereco_almoxarifado);

    const QVariantMap id{{QStringLiteral("id_endereco"), P_id_endereco_almoxarifado}};
    QSqlQuery address = SqlStatement::exec(
        m_db,
        QStringLiteral(
            "SELECT E.ID_CAMARA, E.DESCRICAO, '(' || E.DESCRICAO || ')' ENDERECO, E.ALOCADO, E.TIPO_ENDERECO,\n"
            "       E.CODIGO_ALMOXARIFADO, E.NUMERO_POSICOES,\n"
            "       (SELECT COUNT(*)\n"
            "          FROM VELOR_PEC.CARCACA_PESAGEM CP\n"
            "          LEFT JOIN VELOR_PEC.REGISTRO_ABATE RA ON RA.ID_CARCACA_PESAGEM = CP.ID_CARCACA_PESAGEM\n"
            "         WHERE CP.ID_ENDERECO_ALMOXARIFADO = E.ID_ENDERECO_ALMOXARIFADO\n"
            "            OR CP.ID_ENDERECO_ALMOXARIFADO_B = E.ID_ENDERECO_ALMOXARIFADO) QUANTIDADE_ENDERECADA,\n"
            "       COALESCE(E.MODO_ARMAZENAGEM, 'C') MODO_ARMAZENAGEM,\n"
            "       COALESCE(E.PERMITE_MISTURAR_PRODUTOS, 1) PERMITE_MISTURAR_PRODUTOS\n"
            "  FROM VELOR_MAT.ENDERECO_ALMOXARIFADO E\n"
            " WHERE E.ID_ENDERECO_ALMOXARIFADO = :id_endereco\n"
            "   AND E.ATIVO = 1"),
        id);
    // Inactive addresses fall here too, because the query keeps only ATIVO = 1.
    if (!address.next())
        throw UserError(tr("Operação não permitida! Endereço não encontrado ou não disponível!"));

    Occupancy occupancy;
    // Only columns 2, 3, 4 and 6 through 9 are read from this row.
    occupancy.endereco = text(address.value(2));
    occupancy.alocado = NumberText::toDouble(address.value(3));
    occupancy.tipoEndereco = text(address.value(4));
    occupancy.numeroPosicoes = NumberText::toDouble(address.value(6));
    occupancy.quantidadeEnderecada = NumberText::toDouble(address.value(7));
    const QString modoArmazenagem = text(address.value(8));
    const double permiteMisturar = NumberText::toDouble(address.value(9));

    // A null storage mode was turned into 'C' by the query, so only an explicit other mode is
    // refused.
    if (modoArmazenagem != QLatin1String("C"))
        throw UserError(tr("Não é permitido endereçar Peças em Endereços configurados para Armazenar Pallets! "
                           "Por favor, verifique!"));
    // Capacity is checked against what is already stored, with no piece added.
    checkCapacity(occupancy, 0);

    QSqlQuery species = SqlStatement::exec(
        m_db,
        QStringLiteral("SELECT EG.ID_ESPECIE_GADO, COALESCE(P.SEQUENCIAL_PRODUTO, 0) SEQUENCIAL_PRODUTO, EG.DESCRICAO\n"
                       "  FROM VELOR_PEC.ESPECIE_GADO EG\n"
                       "  LEFT JOIN VELOR_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = EG.SEQUENCIAL_PRODUTO\n"
                       " WHERE EG.ID_ESPECIE_GADO = :id_especie"),
        {{QStringLiteral("id_especie"), P_Id_Especie_Gado}});
    double produto = 0;
    // An unknown species leaves `produto` at 0 with no error; a known species whose product is 0
    // or missing is refused.
    if (species.next()) {
        produto = NumberText::toDouble(species.value(1));
        const QString descricaoEspecie =
            NumberText::plain(NumberText::toDouble(species.value(0))) + QStringLiteral(" - ") + text(species.value(2));
        if (produto == 0)
            throw UserError(
                tr("Produto não parametrizado na Espécie de Gado %1! Por favor, verifique!").arg(descricaoEspecie));
    }

    // Mixing is checked only when the address explicitly forbids it; a null flag counts as 1.
    if (permiteMisturar == 0) {
        QSqlQuery stored = SqlStatement::exec(
            m_db,
            QStringLiteral(
                "SELECT COALESCE(P.SEQUENCIAL_PRODUTO, 0) SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,\n"
                "       COUNT(RA.ID_REGISTRO_ABATE) QUANTIDADE_ENDERECADA\n"
                "  FROM VELOR_PEC.CARCACA_PESAGEM CP\n"
                "  LEFT JOIN VELOR_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO\n"
                "  LEFT JOIN VELOR_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = EG.SEQUENCIAL_PRODUTO\n"
                "  LEFT JOIN VELOR_PEC.REGISTRO_ABATE RA\n"
                "    ON RA.ID_CARCACA_PESAGEM = CP.ID_CARCACA_PESAGEM\n"
                "   AND (RA.ID_ENDERECO_ALMOXARIFADO = :id_endereco OR RA.ID_ENDERECO_ALMOXARIFADO_B = :id_endereco)\n"
                " WHERE (CP.ID_ENDERECO_ALMOXARIFADO = :id_endereco OR CP.ID_ENDERECO_ALMOXARIFADO_B = :id_endereco)\n"
                "   AND CP.DATA_BAIXA IS NULL\n"
                " GROUP BY COALESCE(P.SEQUENCIAL_PRODUTO, 0), P.CODIGO_PRODUTO, P.DESCRICAO\n"
                " ORDER BY 1"),
            id);
        // Rows group the carcasses still in stock (no DATA_BAIXA) at this address by product. Any
        // group of another product refuses the address and reports that group's count of slaughter
        // records. A carcass without a product falls in group 0.
        while (stored.next()) {
            if (NumberText::toDouble(stored.value(0)) == produto)
                continue;
            throw UserError(tr("Já existem %1 Peças do Produto %2 - %3  endereçadas neste endereço, e não é "
                               "permitido misturar Produtos! Por favor, verifique!")
                                .arg(NumberText::plain(NumberText::toDouble(stored.value(3))), text(stored.value(1)),
                                     text(stored.value(2))));
        }
    }
    // The occupancy is returned as read, with no piece added.
    return occupancy;
}
