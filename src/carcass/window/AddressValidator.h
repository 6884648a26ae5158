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

    // What the capacity tests read of an address. Only they depend on the carcasses already
    // stored there, so a caller storing several carcasses at once validates the first fully and
    // judges each further one against this reading plus what it has added itself.
    struct Occupancy
    {
        QString endereco;  // the description in parentheses
        QString tipoEndereco;
        double alocado = 0;
        double numeroPosicoes = 0;
        double quantidadeEnderecada = 0;
    };
    // F_ValidarEndereco, answering the reading it judged.
    Occupancy validate(double idEnderecoAlmoxarifado, double idEspecieGado) const;
    // The single-address, allocated and collective capacity tests with `added` more carcasses
    // than `read` counted; throws the first one's message.
    static void checkCapacity(const Occupancy &read, qint64 added);

    // The chamber type and block tests alone (VerificaCamaraEndereco).
    void VerificaCamaraEndereco(double idEnderecoAlmoxarifado) const;

private:
    QSqlDatabase m_db;
};
