#pragma once

#include "session/DataModuleLibrary.h"
#include "platform/Dialogs.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>

// Small fixtures for the carcass rules, built per test with TestDatabase::exec. Numbers go in
// as numbers, dates as 'yyyy-MM-dd 00:00:00' text (both engines take it), Null as NULL.
namespace Fixture {

void config(const QVariant &gerarEstoqueAbate, int versaoControleEstoque = 1);
void company(int codigoEmpresa);
struct Parameters
{
    int codigoEmpresa = 1;
    QVariant informarAnimaisMortos = 0;
    QVariant utilizaDescontoDefaultPreco = 0;
    QVariant percDescontoAcertoPreco = 0;
    QVariant tipificacaoMortos{};
    QVariant tipificacaoSequestro{};
};
void parameters(const Parameters &p);
void product(int sequencial, const QString &codigo, const QString &descricao);
void species(int id, const QString &descricao, const QVariant &sequencialProduto = {});
void weightClass(int id, int empresa, int especie, const QString &descricao, double de, double ate, int ativo = 1);
void typification(int id, const QString &descricao, int geraQuarteioVirtual = 0);

// A purchase order of the company with one receipt; the lot, with no pens.
void order(int idOrdem, int empresa);
void lot(int idLote, int idOrdem, const QDate &data, const QVariant &encerramento = {},
         const QVariant &liberacaoFat = {}, int pesagensImportadas = 0);
// A receipt item of the order's receipt and a pen of the lot taking `quantidade` heads of it.
void receiptItem(int idItem, int idOrdem, int quantidade);
void pen(int idPen, int idLote, int idItem, int quantidade, int quantidadeMorto = 0);

struct Weighing
{
    int id = 0;
    int lote = 0;
    double peso1 = 100;
    double peso2 = 100;
    int especie = 1;
    QVariant classe{};
    QVariant tipificacao{};
    QVariant tipificacaoB{};
    QString origem = QStringLiteral("M");
    int liberadoEntrada = 0;
    QVariant endereco{};
    QVariant enderecoB{};
    QVariant dataBaixa{};
};
void weighing(const Weighing &w);
void quartering(int idCarcacaPesagem);

// Storage.
void warehouse(int codigo, int empresa);
void chamber(int id, const QString &tipo, int capacidade = 100, int ativo = 1, int sequencia = 1);
struct Address
{
    int id = 0;
    int camara = 1;
    int almoxarifado = 1;
    QString descricao{};
    QVariant alocado = 0;
    QString tipo = QStringLiteral("C");
    QVariant posicoes = 10;
    QVariant modo{};      // empty: pieces
    QVariant misturar{};  // empty: allowed
    QVariant situacao{};
    int ativo = 1;
};
void address(const Address &a);
void chamberOpening(int id, int camara, const QDate &dataAbate, int liberada);
void block(int id, int endereco, const QDateTime &data, int motivo);
void blockReason(int id, const QString &descricao);

// Values of the database as numbers / Null.
QVariant scalar(const QString &sql);
double number(const QString &sql);

// The listed weighings of a lot, as the window lists them (the columns the rules read), with
// cached updates through the weighing statements.
class Weighings
{
public:
    explicit Weighings(const QSqlDatabase &db);
    Query query;
    UpdateSql update;
    void open(double idLoteAbate);
};

// What every rules test needs: the data module on a fresh database, scripted dialogs, and
// audit writing allowed.
class Environment
{
public:
    Environment();
    ~Environment();
    QSqlDatabase db;
    ScriptedDialogs *dialogs = nullptr;

private:
    std::unique_ptr<TDataModule_Library> m_dm;
    std::unique_ptr<Dialogs> m_previous;
};

} // namespace Fixture
