#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>

// Full validation of a storage address for a carcass of a species (F_ValidarEndereco): chamber
// type, block, storage mode, single and collective capacity, the species' product and product
// mixing, in that order. Every failure throws UserError with its message.
class AddressValidator
{
    Q_DECLARE_TR_FUNCTIONS(AddressValidator)
public:
    explicit AddressValidator(const QSqlDatabase &db);

    // True when the address may take the carcass; throws otherwise.
    bool F_ValidarEndereco(double P_id_endereco_almoxarifado, double P_Id_Especie_Gado) const;

    // The chamber type and block tests alone (VerificaCamaraEndereco).
    void VerificaCamaraEndereco(double idEnderecoAlmoxarifado) const;

private:
    QSqlDatabase m_db;
};
