#pragma once

#include "carcass/window/TF_CarcacaPesagem.h"
#include "platform/Dialogs.h"
#include "session/DataModuleLibrary.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class DataGrid;
class QLineEdit;
class QWidget;

// What the carcass window tests share: the data module on a fresh database, scripted message
// boxes, the errors that reach the module's handler, the lot search dialog, and small rows
// built per test with TestDatabase::exec.
namespace WindowFixture {

void insert(const QString &table, const QString &columns, const QVariantList &row);

class Environment
{
public:
    Environment();
    ~Environment();

    // Empties the database (per test) and sets the session's company.
    void reset(int sessionCompany = 1);

    QSqlDatabase db;
    QDate today;             // the server's date
    ScriptedDialogs *dialogs = nullptr;
    QStringList errors;      // messages that reached the module's error handler

private:
    std::unique_ptr<TDataModule_Library> m_dm;
    std::unique_ptr<QWidget> m_searchOwner;
};

// Reference rows: stock control version, companies 1 and 2 with their parameters, species
// 1 BOI (active) and 2 BÚFALO (inactive), the weight classes of BOI for company 1 (101: up to
// 200, 102: 200.01 to 300, 103: above 300) and one for company 2, quality 1, destinations 1
// (normal), 2 (virtual quartering), 4 (dead in transport), 5 (dead in sequestration), the owner
// entity 1 and the purchase order 1 of company 1 with one receipt item of 10 heads.
struct Reference
{
    int versaoControleEstoque = 1;
    QVariant gerarEstoqueAbate{};
    int informarAnimaisMortos = 0;
    int utilizaDesclassificacaoBanda = 0;
    int utilizaDescontoDefaultPreco = 0;
    double percDescontoAcertoPreco = 0;
};
void reference(const Reference &r = Reference());

// A cattle purchase order of `company` (owner entity 1), with one receipt and one receipt item
// of `heads` heads of species 1; receipt and item take the order's number.
void purchaseOrder(int id, int company, int heads = 10);

// A lot of purchase order 1 dated `data`; with `pen` heads assigned to it from item 1.
void lot(int id, const QDate &data, int pen = 10, const QVariant &encerramento = {}, int importadas = 0,
         int quantidadeMorto = 0);

struct Weighing
{
    int id = 0;
    int lote = 1;
    QVariant peso1 = 100.0;
    QVariant peso2 = 100.0;
    int especie = 1;
    int classe = 101;
    int tipificacao = 1;
    QVariant tipificacaoB{};
    QString origem = QStringLiteral("M");
};
void weighing(const Weighing &w);

// The import row of weighing `id`: the weighing came from an imported file.
void imported(int id);

// A settlement of lot `lote`.
void settlement(int id, int lote, int encerrado, const QVariant &cancelado);

QVariant scalar(const QString &sql);

// Another station on the same database: a session of its own on PostgreSQL; on SQLite (one
// in-memory connection) the test's own connection stands in for it.
QSqlDatabase otherStation();
// Runs `sql` at the other station.
void atOtherStation(const QString &sql);

// A shown window (FormShow has run) with the lot edit empty.
std::unique_ptr<TF_CarcacaPesagem> openWindow();
// Types the lot number into the lot edit and leaves it, as a user does.
void typeLot(TF_CarcacaPesagem &window, int lot);
// The grid's display text of `row`, `field`.
QString cell(const DataGrid *grid, int row, const QString &field);

// The line edit `name` inside `window` (a warning and nullptr when there is none).
QLineEdit *lineEdit(QWidget *window, const QString &name);
// Replaces the text of `name` and leaves it with Tab, as a user does.
void retype(QWidget *window, const QString &name, const QString &text);

// Runs `steps` on the modal window named `objectName` as soon as it is up (from inside its
// modal loop); a window still open afterwards, or one that never appears, fails the test.
void whenModal(const QString &objectName, std::function<void(QWidget *modal)> steps);
// Whether whenModal's steps ran since the last call.
bool modalStepsRan();

} // namespace WindowFixture
