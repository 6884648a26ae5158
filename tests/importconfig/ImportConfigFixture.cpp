/*
 * Seeds the import configuration rows that the dialog and check tests read, through
 * WindowFixture::insert, and reads stored columns back with scalar queries. The shown tests call
 * configuration() after reset() and reference(), and it calls addresses() itself, so a test needs
 * only the one call. stored() and storedLayout() read the database rather than any window state,
 * so they show what a save or a posted grid row really wrote.
 */
#include "ImportConfigFixture.h"

using namespace Qt::StringLiterals;
using WindowFixture::insert;

namespace ImportConfigFixture {

void addresses()
{
    // Each warehouse has the same number as its company, so warehouse 2 ties address 11 to company
    // 2.
    for (int almoxarifado : {1, 2})
        insert(u"VELOR_MAT.ALMOXARIFADO"_s, u"CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO, ATIVO"_s,
               {almoxarifado, almoxarifado, u"ALMOXARIFADO %1"_s.arg(almoxarifado), 1});
    const QString chamberColumns = u"ID_CAMARA, DESCRICAO, TIPO_CAMARA, ATIVO, CAPACIDADE, SEQUENCIA_ARMAZENAGEM"_s;
    // SEQUENCIA_ARMAZENAGEM orders the address listings: chamber 2 (sequence 1) comes before
    // chamber 1 (sequence 2), so company 1 lists address 15 before address 10.
    insert(u"VELOR_MAT.CAMARA"_s, chamberColumns, {1, u"CÂMARA 1"_s, u"C"_s, 1, 100, 2});
    insert(u"VELOR_MAT.CAMARA"_s, chamberColumns, {2, u"SEQUESTRO"_s, u"S"_s, 1, 100, 1});
    insert(u"VELOR_MAT.CAMARA"_s, chamberColumns, {3, u"ESTOCAGEM"_s, u"X"_s, 1, 100, 3});
    // Chamber 4 is stored with ATIVO 0, which makes address 13 unusable even though the address
    // row itself is active.
    insert(u"VELOR_MAT.CAMARA"_s, chamberColumns, {4, u"DESATIVADA"_s, u"C"_s, 0, 100, 4});
    const QString addressColumns = u"ID_ENDERECO_ALMOXARIFADO, ID_CAMARA, CODIGO_ALMOXARIFADO, DESCRICAO, BUSCA, ATIVO"_s;
    insert(u"VELOR_MAT.ENDERECO_ALMOXARIFADO"_s, addressColumns, {10, 1, 1, u"C1-A"_s, u"C1A"_s, 1});
    insert(u"VELOR_MAT.ENDERECO_ALMOXARIFADO"_s, addressColumns, {11, 1, 2, u"OUTRA EMPRESA"_s, u"OE"_s, 1});
    insert(u"VELOR_MAT.ENDERECO_ALMOXARIFADO"_s, addressColumns, {12, 1, 1, u"INATIVO"_s, u"IN"_s, 0});
    insert(u"VELOR_MAT.ENDERECO_ALMOXARIFADO"_s, addressColumns, {13, 4, 1, u"CÂMARA INATIVA"_s, u"CI"_s, 1});
    insert(u"VELOR_MAT.ENDERECO_ALMOXARIFADO"_s, addressColumns, {14, 3, 1, u"ESTOCAGEM"_s, u"ES"_s, 1});
    insert(u"VELOR_MAT.ENDERECO_ALMOXARIFADO"_s, addressColumns, {15, 2, 1, u"SEQ-A"_s, u"SA"_s, 1});
}

void configuration(const QVariant &formato)
{
    const QString species = u"ID_ESPECIE_GADO, DESCRICAO, SEXO, ATIVO"_s;
    insert(u"VELOR_PEC.ESPECIE_GADO"_s, species, {3, u"VACA"_s, u"F"_s, 1});
    insert(u"VELOR_PEC.ESPECIE_GADO"_s, species, {4, u"TOURO"_s, u"M"_s, 1});
    insert(u"VELOR_PEC.ESPECIE_GADO"_s, species, {5, u"NOVILHA"_s, u"F"_s, 0});
    const QString ages = u"ID_IDADE, CODIGO_IDADE, DESCRICAO, MESES_INICIO, MESES_FIM, ATIVO"_s;
    // The id is not the code users type: code 1 is id 11 and code 2 is id 12, so typing 11 finds
    // no code.
    insert(u"VELOR_PEC.IDADE"_s, ages, {11, 1, u"ATÉ 12 MESES"_s, 0, 12, 1});
    insert(u"VELOR_PEC.IDADE"_s, ages, {12, 2, u"ATÉ 24 MESES"_s, 13, 24, 1});
    insert(u"VELOR_PEC.TIPIFICACAO_CARCACA"_s, u"ID_TIPIFICACAO_CARCACA, DESCRICAO, ATIVO"_s, {1, u"INTEIRA"_s, 1});
    insert(u"VELOR_MAT.FORNECEDOR"_s, u"CODIGO_FORNECEDOR, RAZAO_SOCIAL, ATIVO"_s, {5, u"BALANÇAS SUL LTDA"_s, 1});
    addresses();
    // The values line up with the columns: supplier 5, species 1, typifications 1, quality 1,
    // default age id 11 (shown as code 1), address 10, 30 months with age id 12 (shown as code 2),
    // females over 36 months from species 3 to 3, and males over 36 months from 4 to 4.
    insert(u"VELOR_PEC.IMPORTACAO_CARCACA"_s,
           u"ID_IMPORTACAO_CARCACA, CODIGO_EMPRESA, FORMATO_ARQUIVO, VALIDAR_QUANTIDADE_CABECAS, CODIGO_FORNECEDOR, "
           "ID_ESPECIE_PADRAO, ID_TIPIFICACAO_GADO_PADRAO, ID_TIPIFICACAO_CARCACA_PADRAO, ID_QUALIDADE_PADRAO, "
           "ID_IDADE_PADRAO, ID_ENDERECO_PADRAO, IDADE_MESES_ABAIXO, ID_IDADE, FEMEA_MESES_ACIMA, "
           "ID_ESPECIE_FEMEA_REC_IDADE, ID_ESPECIE_FEMEA, MACHO_MESES_ACIMA, ID_ESPECIE_MACHO_REC_IDADE, "
           "ID_ESPECIE_MACHO"_s,
           {1, 1, formato, 1, 5, 1, 1, 1, 1, 11, 10, 30, 12, 36, 3, 3, 36, 4, 4});
    const QString layout =
        u"ID_IMPORTACAO_CARCACA_CAMPOS, ID_IMPORTACAO_CARCACA, IMPORTAR, NOME_CAMPO, POSICAO_CSV, POSICAO_INICIAL, "
        "POSICAO_FINAL"_s;
    // Layout rows 1 to 3 hold CSV fields 1 to 3 and fixed columns 1-4, 5-10 and 11-12; row 2 is
    // not imported (IMPORTAR 0), so ticking it shows as a change.
    insert(u"VELOR_PEC.IMPORTACAO_CARCACA_CAMPOS"_s, layout, {1, 1, 1, u"Sequência Abate"_s, 1, 1, 4});
    insert(u"VELOR_PEC.IMPORTACAO_CARCACA_CAMPOS"_s, layout, {2, 1, 0, u"Peso 1"_s, 2, 5, 10});
    insert(u"VELOR_PEC.IMPORTACAO_CARCACA_CAMPOS"_s, layout, {3, 1, 1, u"Gênero"_s, 3, 11, 12});
}

// The column name is put into the SQL as given, so it must be a real column of the table.
QVariant stored(const QString &column)
{
    return WindowFixture::scalar(
        u"SELECT %1 FROM VELOR_PEC.IMPORTACAO_CARCACA WHERE ID_IMPORTACAO_CARCACA = 1"_s.arg(column));
}

// Rows are found by their own id: grid row index 1 is layout id 2.
QVariant storedLayout(int id, const QString &column)
{
    return WindowFixture::scalar(
        u"SELECT %1 FROM VELOR_PEC.IMPORTACAO_CARCACA_CAMPOS WHERE ID_IMPORTACAO_CARCACA_CAMPOS = %2"_s.arg(column).arg(id));
}

} // namespace ImportConfigFixture
