/*
 * Seeds the carcass-rule test database one table at a time: each helper sends a single INSERT
 * through TestDatabase::exec, with its values rendered by TestDatabase::literals into one VALUES
 * list, so the list order must follow the column list. Rows refer to earlier ids, so tests call
 * company and order before lot, lot before pens and weighings, and warehouse and chamber before
 * address. scalar and number read results back. Weighings is the weighing list of one lot,
 * reopened per lot. Environment installs the data module and scripted dialogs as globals for one
 * test and restores them when it is destroyed.
 */
#include "CarcassFixture.h"

#include "TestDatabase.h"

#include "carcass/window/WeighingStatements.h"
#include "platform/db/SqlStatement.h"
#include "session/DatabaseHelpers.h"

#include <QtTest>

namespace Fixture {

// Every config row is deleted before id 1 is inserted, so only one row exists and the latest call
// wins. Audit logging is written as 0. versaoControleEstoque comes before gerarEstoqueAbate to
// match the column order, and gerarEstoqueAbate is a QVariant so a test can leave it Null.
void config(const QVariant &gerarEstoqueAbate, int versaoControleEstoque)
{
    TestDatabase::exec(QStringLiteral("DELETE FROM VELOR.CONFIG_VELOR"));
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR.CONFIG_VELOR (ID_CONFIG_VELOR, ATIVA_LOG_AUDITORIA, "
                                      "VERSAO_CONTROLE_ESTOQUE, GERAR_ESTOQUE_ABATE) VALUES (1, 0, %1)")
                           .arg(TestDatabase::literals({versaoControleEstoque, gerarEstoqueAbate})));
}

// Both %1 markers take the same code, so company(2) writes the name 'Frigorífico 2'. Unlike
// config, nothing is deleted first.
void company(int codigoEmpresa)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, ATIVO) "
                                      "VALUES (%1, 'Frigorífico %1', 1)")
                           .arg(codigoEmpresa));
}

// UTILIZA_DESCLASSIFICACAO_BANDA is always written as 0. The two typification ids default to Null,
// and a Null id never equals a weighing's typification in the Weighings subqueries.
void parameters(const Parameters &p)
{
    TestDatabase::exec(
        QStringLiteral("INSERT INTO VELOR_PEC.PARAMETROS (CODIGO_EMPRESA, INFORMAR_ANIMAIS_MORTOS, "
                       "UTILIZA_DESCLASSIFICACAO_BANDA, UTILIZA_DESCONTO_DEFAULT_PRECO, PERC_DESCONTO_ACERTO_PRECO, "
                       "TIPIFICACAO_MORTOS, TIPIFICACAO_SEQUESTRO) VALUES (%1)")
            .arg(TestDatabase::literals({p.codigoEmpresa, p.informarAnimaisMortos, 0, p.utilizaDescontoDefaultPreco,
                         p.percDescontoAcertoPreco, p.tipificacaoMortos, p.tipificacaoSequestro})));
}

void product(int sequencial, const QString &codigo, const QString &descricao)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) "
                                      "VALUES (%1)")
                           .arg(TestDatabase::literals({sequencial, codigo, descricao})));
}

// The species is always active. Leaving sequencialProduto empty writes Null, which gives a species
// with no product.
void species(int id, const QString &descricao, const QVariant &sequencialProduto)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, ATIVO, "
                                      "SEQUENCIAL_PRODUTO) VALUES (%1)")
                           .arg(TestDatabase::literals({id, descricao, 1, sequencialProduto})));
}

void weightClass(int id, int empresa, int especie, const QString &descricao, double de, double ate, int ativo)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
                                      "CODIGO_EMPRESA, ID_ESPECIE_GADO, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO) "
                                      "VALUES (%1)")
                           .arg(TestDatabase::literals({id, empresa, especie, descricao, de, ate, ativo})));
}

// geraQuarteioVirtual feeds the GERA_QUARTEIO_VIRTUAL column that Weighings computes from the
// typification of either side.
void typification(int id, const QString &descricao, int geraQuarteioVirtual)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, "
                                      "GERA_QUARTEIO_VIRTUAL, ATIVO) VALUES (%1)")
                           .arg(TestDatabase::literals({id, descricao, geraQuarteioVirtual, 1})));
}

// The order and its one receipt get the same id, which is why receiptItem can use idOrdem as the
// receipt id.
void order(int idOrdem, int empresa)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA) "
                                      "VALUES (%1)")
                           .arg(TestDatabase::literals({idOrdem, empresa})));
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, "
                                      "ID_ORDEM_COMPRA_GADO) VALUES (%1)")
                           .arg(TestDatabase::literals({idOrdem, idOrdem})));
}

// NUMERO_LOTE repeats idLote and SEQUENCIA is fixed at 1, so lot(100, 1, date) is lot number 100
// under order 1. With the defaults, the closing and billing-release dates are both Null.
void lot(int idLote, int idOrdem, const QDate &data, const QVariant &encerramento, const QVariant &liberacaoFat,
         int pesagensImportadas)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, "
                                      "NUMERO_LOTE, SEQUENCIA, DATA, PESAGENS_IMPORTADAS, DATA_ENCERRAMENTO, "
                                      "DATA_LIBERACAO_FAT) VALUES (%1)")
                           .arg(TestDatabase::literals({idLote, idOrdem, idLote, 1, data, pesagensImportadas, encerramento,
                                        liberacaoFat})));
}

// The receipt id is idOrdem, which is only correct because order gives the receipt the order's id.
// The species is always 1.
void receiptItem(int idItem, int idOrdem, int quantidade)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
                                      "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (%1)")
                           .arg(TestDatabase::literals({idItem, idOrdem, 1, quantidade})));
}

// quantidadeMorto is the dead count of this pen; Weighings sums it over the lot into
// quantidade_morto.
void pen(int idPen, int idLote, int idItem, int quantidade, int quantidadeMorto)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, "
                                      "ID_ITEM_RECEBIMENTO_GADO, QUANTIDADE, QUANTIDADE_MORTO) VALUES (%1)")
                           .arg(TestDatabase::literals({idPen, idLote, idItem, quantidade, quantidadeMorto})));
}

// Carcass numbers come from the id, so each weighing gets its own pair: id 5 gives CARCACA1 9 and
// CARCACA2 10. Quality is always 1. endereco and enderecoB are the addresses of sides A and B.
void weighing(const Weighing &w)
{
    TestDatabase::exec(
        QStringLiteral("INSERT INTO VELOR_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, PESO1, "
                       "CARCACA2, PESO2, ID_ESPECIE_GADO, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, "
                       "ID_TIPIFICACAO_GADO, ID_TIPIFICACAO_GADO_B, ORIGEM, LIBERADO_ENTRADA, "
                       "ID_ENDERECO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO_B, DATA_BAIXA) VALUES (%1)")
            .arg(TestDatabase::literals({w.id, w.lote, w.id * 2 - 1, w.peso1, w.id * 2, w.peso2, w.especie, w.classe, 1,
                         w.tipificacao, w.tipificacaoB, w.origem, w.liberadoEntrada, w.endereco, w.enderecoB,
                         w.dataBaixa})));
}

void quartering(int idCarcacaPesagem)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_PCP.QUARTEIO_PESAGEM (ID_CARCACA_PESAGEM) VALUES (%1)")
                           .arg(idCarcacaPesagem));
}

void warehouse(int codigo, int empresa)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, "
                                      "DESCRICAO, ATIVO) VALUES (%1)")
                           .arg(TestDatabase::literals({codigo, empresa, QStringLiteral("Almoxarifado %1").arg(codigo), 1})));
}

// The description is 'Câmara ' followed by the id. sequencia fills SEQUENCIA_ARMAZENAGEM. In the
// values list ativo comes before capacidade to match the column order, even though the parameters
// run the other way.
void chamber(int id, const QString &tipo, int capacidade, int ativo, int sequencia)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_MAT.CAMARA (ID_CAMARA, DESCRICAO, TIPO_CAMARA, ATIVO, "
                                      "CAPACIDADE, SEQUENCIA_ARMAZENAGEM) VALUES (%1)")
                           .arg(TestDatabase::literals({id, QStringLiteral("Câmara %1").arg(id), tipo, ativo, capacidade, sequencia})));
}

void address(const Address &a)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, "
                                      "ID_CAMARA, CODIGO_ALMOXARIFADO, DESCRICAO, ALOCADO, TIPO_ENDERECO, "
                                      "NUMERO_POSICOES, MODO_ARMAZENAGEM, PERMITE_MISTURAR_PRODUTOS, SITUACAO, ATIVO) "
                                      "VALUES (%1)")
                           .arg(TestDatabase::literals({a.id, a.camara, a.almoxarifado, a.descricao, a.alocado, a.tipo, a.posicoes,
                                        a.modo, a.misturar, a.situacao, a.ativo})));
}

void chamberOpening(int id, int camara, const QDate &dataAbate, int liberada)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_PEC.HISTORICO_ABERTURA_CAMARA (ID_HISTORICO_ABERTURA_CAMARA, "
                                      "ID_CAMARA, DATA_ABATE, LIBERADA) VALUES (%1)")
                           .arg(TestDatabase::literals({id, camara, dataAbate, liberada})));
}

// TIPO is always 'B'. Each call adds one block entry for the address at the given moment, with
// reason motivo.
void block(int id, int endereco, const QDateTime &data, int motivo)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_MAT.HISTORICO_BLOQUEIO_ENDERECO "
                                      "(ID_HISTORICO_BLOQUEIO_ENDERECO, ID_ENDERECO_ALMOXARIFADO, TIPO, DATA, "
                                      "ID_MOTIVO_BLOQUEIO_ENDERECO) VALUES (%1)")
                           .arg(TestDatabase::literals({id, endereco, QStringLiteral("B"), data, motivo})));
}

void blockReason(int id, const QString &descricao)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO VELOR_MAT.MOTIVO_BLOQUEIO_ENDERECO (ID_MOTIVO_BLOQUEIO_ENDERECO, "
                                      "DESCRICAO) VALUES (%1)")
                           .arg(TestDatabase::literals({id, descricao})));
}

QVariant scalar(const QString &sql)
{
    return SqlStatement::scalar(QSqlDatabase::database(TestDatabase::connectionName()), sql);
}

// A Null result reads as 0, so a Null sum and a real zero cannot be told apart.
double number(const QString &sql)
{
    const QVariant v = scalar(sql);
    return v.isNull() ? 0 : v.toDouble();
}

Weighings::Weighings(const QSqlDatabase &db) : query(db)
{
    query.setObjectName(QStringLiteral("MainTable"));
    update.setObjectName(QStringLiteral("UPD_MainTable"));
    // Every row repeats figures for the whole lot: the pens' dead count, the count and weight of
    // weighings typified as sequestration, the weight typified as dead in transit, and
    // QTDE_PESADAS, a window count of the lot's rows (a lot with three weighings shows 3 on each
    // row). PARAMETROS is a LEFT JOIN, so a company without parameters yields zero counts and
    // COALESCEd zero sums. GERA_QUARTEIO_VIRTUAL is 1 when either side's typification sets it, and
    // 0 when both are missing.
    query.setSql(QStringList{
        QStringLiteral("SELECT C.ID_CARCACA_PESAGEM, C.CARCACA1, C.PESO1, C.CARCACA2, C.PESO2,"),
        QStringLiteral("       C.PESO1 + C.PESO2 TOTAL, CL.DESCRICAO DESCRICAO_CLASSIFICACAO,"),
        QStringLiteral("       C.ID_CLASSIFICACAO_PESAGEM, C.ID_QUALIDADE_CARCACA, C.ID_TIPIFICACAO_GADO,"),
        QStringLiteral("       C.ID_LOTE_ABATE, C.ID_ESPECIE_GADO, C.PERCENTUAL_DESCONTO_PESO, C.ORIGEM,"),
        QStringLiteral("       C.LIBERADO_ENTRADA,"),
        QStringLiteral("       CASE WHEN COALESCE(T.GERA_QUARTEIO_VIRTUAL, 0) = 1"),
        QStringLiteral("              OR COALESCE(TB.GERA_QUARTEIO_VIRTUAL, 0) = 1 THEN 1 ELSE 0 END GERA_QUARTEIO_VIRTUAL,"),
        QStringLiteral("       (SELECT COALESCE(SUM(LC.QUANTIDADE_MORTO), 0) FROM VELOR_PEC.LOTE_ABATE_CURRAL LC"),
        QStringLiteral("         WHERE LC.ID_LOTE_ABATE = C.ID_LOTE_ABATE) quantidade_morto,"),
        QStringLiteral("       (SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM X"),
        QStringLiteral("         WHERE X.ID_LOTE_ABATE = C.ID_LOTE_ABATE"),
        QStringLiteral("           AND X.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO) QUANTIDADE_MORTOS_SEQUESTRO,"),
        QStringLiteral("       (SELECT COALESCE(SUM(X.PESO1 + X.PESO2), 0) FROM VELOR_PEC.CARCACA_PESAGEM X"),
        QStringLiteral("         WHERE X.ID_LOTE_ABATE = C.ID_LOTE_ABATE"),
        QStringLiteral("           AND X.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_SEQUESTRO) PESO_MORTOS_SEQUESTRO,"),
        QStringLiteral("       (SELECT COALESCE(SUM(X.PESO1 + X.PESO2), 0) FROM VELOR_PEC.CARCACA_PESAGEM X"),
        QStringLiteral("         WHERE X.ID_LOTE_ABATE = C.ID_LOTE_ABATE"),
        QStringLiteral("           AND X.ID_TIPIFICACAO_GADO = P.TIPIFICACAO_MORTOS) PESO_MORTOS_VIAGEM,"),
        QStringLiteral("       COUNT(*) OVER () QTDE_PESADAS"),
        QStringLiteral("  FROM VELOR_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("  JOIN VELOR_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = C.ID_LOTE_ABATE"),
        QStringLiteral("  JOIN VELOR_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.CLASSIFICACAO_PESAGEM CL"),
        QStringLiteral("    ON CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.TIPIFICACAO_GADO TB ON TB.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO_B"),
        QStringLiteral(" WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE"),
        QStringLiteral(" ORDER BY C.ID_CARCACA_PESAGEM"),
    });
    // configure fills update with the weighing statements before the query is linked to it.
    WeighingStatements::configure(update);
    query.setUpdateObject(&update);
    query.setCachedUpdates(true);
}

// The query is closed before the parameter is set, so a call for another lot rebinds
// :ID_LOTE_ABATE and fetches that lot's rows.
void Weighings::open(double idLoteAbate)
{
    query.close();
    query.setParam(QStringLiteral("ID_LOTE_ABATE"), idLoteAbate);
    query.open();
}

// The order matters here. The fresh database is attached before the module is published as
// DataModule_Library. The raw dialogs pointer is taken before ownership moves into
// Dialogs::install, which returns the previous dialogs so the destructor can restore them.
Environment::Environment()
{
    db = TestDatabase::fresh();
    m_dm = std::make_unique<TDataModule_Library>();
    m_dm->Database1->attach(db);
    DataModule_Library = m_dm.get();
    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs = scripted.get();
    m_previous = Dialogs::install(std::move(scripted));
    setListWindowCreated(true);
}

// Undoes the constructor in reverse order. DataModule_Library is cleared only if it still points
// at this module, so a global set elsewhere is left alone. m_dm is destroyed after this body runs,
// once the global no longer refers to it.
Environment::~Environment()
{
    setListWindowCreated(false);
    Dialogs::install(std::move(m_previous));
    if (DataModule_Library == m_dm.get())
        DataModule_Library = nullptr;
}

} // namespace Fixture
