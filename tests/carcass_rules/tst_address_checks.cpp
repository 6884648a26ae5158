// The storage address search (validaEndereco) and the full address validation
// (F_ValidarEndereco) of the carcass weighing window.
#include "CarcassFixture.h"
#include "TestDatabase.h"

#include "carcass/window/AddressSearch.h"
#include "carcass/window/AddressValidator.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"
#include "platform/Errors.h"

#include <QSqlQuery>
#include <QtTest>

using namespace Fixture;

namespace {

// Every search and validation case is measured from this slaughter day; lots and chamber openings
// are placed relative to it.
const QDate kDay(2025, 3, 14);

// For company 1 on kDay, chambers 1, 2, 7 and 8 are offered. Chamber 3 has the wrong type, 4 is
// inactive, 5 holds its one carcass today, and 6's latest opening on another day is not released.
// Address 105 is inactive, and 106 is in company 2's warehouse.
void searchFixture()
{
    company(1);
    company(2);
    species(1, QStringLiteral("Boi"));
    warehouse(1, 1);
    warehouse(2, 2);
    order(1, 1);
    lot(100, 1, kDay);
    lot(90, 1, kDay.addDays(-1));

    // The arguments are id, type, capacity, active and storage sequence; the sequences give the
    // expected order 2, 1, 7, 8.
    chamber(1, QStringLiteral("C"), 100, 1, 2);
    chamber(2, QStringLiteral("S"), 1, 1, 1);   // full on another day only
    chamber(3, QStringLiteral("F"), 100, 1, 6); // not a carcass chamber
    chamber(4, QStringLiteral("C"), 100, 0, 7); // inactive
    chamber(5, QStringLiteral("C"), 1, 1, 8);   // full today
    chamber(6, QStringLiteral("C"), 100, 1, 9); // its last other slaughter is not released
    chamber(7, QStringLiteral("C"), 100, 1, 3); // its last other slaughter is released
    chamber(8, QStringLiteral("C"), 100, 1, 4); // opened only for today

    address({.id = 101, .camara = 1, .descricao = QStringLiteral("A-01")});
    address({.id = 102, .camara = 2, .descricao = QStringLiteral("S-01")});
    address({.id = 103, .camara = 3, .descricao = QStringLiteral("F-01")});
    address({.id = 104, .camara = 4, .descricao = QStringLiteral("Câmara inativa")});
    address({.id = 105, .camara = 1, .descricao = QStringLiteral("Inativo"), .ativo = 0});
    address({.id = 106, .camara = 1, .almoxarifado = 2, .descricao = QStringLiteral("Outra empresa")});
    address({.id = 107, .camara = 5, .descricao = QStringLiteral("Cheia")});
    address({.id = 108, .camara = 6, .descricao = QStringLiteral("Não liberada")});
    address({.id = 109, .camara = 7, .descricao = QStringLiteral("Liberada")});
    address({.id = 110, .camara = 8, .descricao = QStringLiteral("Só hoje")});

    // Weighing 1 fills chamber 5 (capacity 1) on kDay through lot 100. Weighing 2 fills chamber 2
    // only on the day before, through lot 90.
    weighing({.id = 1, .lote = 100, .endereco = 107});
    weighing({.id = 2, .lote = 90, .endereco = 102});

    // Seen from kDay, chamber 6's other opening (the day before) is unreleased, chamber 7's is
    // released, and chamber 8 has only today's. Seen from the day before, chamber 6's other
    // opening two days back is released, while chamber 7's (two days back) and chamber 8's (kDay)
    // are not.
    chamberOpening(1, 6, kDay.addDays(-2), 1);
    chamberOpening(2, 6, kDay.addDays(-1), 0);
    chamberOpening(3, 7, kDay.addDays(-2), 0);
    chamberOpening(4, 7, kDay.addDays(-1), 1);
    chamberOpening(5, 8, kDay, 0);
}

// Each address is set up to reach one branch of F_ValidarEndereco. Species 3 has no product, and
// species 4 points at product 99, which is never inserted.
void validationFixture()
{
    company(1);
    product(1, QStringLiteral("P001"), QStringLiteral("Carcaça bovina"));
    product(2, QStringLiteral("P002"), QStringLiteral("Carcaça suína"));
    species(1, QStringLiteral("Boi"), 1);
    species(2, QStringLiteral("Porco"), 2);
    species(3, QStringLiteral("Sem produto"));
    species(4, QStringLiteral("Produto inexistente"), 99);
    warehouse(1, 1);
    order(1, 1);
    lot(100, 1, kDay);
    chamber(1, QStringLiteral("C"));
    chamber(2, QStringLiteral("S"));
    chamber(3, QStringLiteral("F"));
    blockReason(1, QStringLiteral("Manutenção"));
    blockReason(2, QStringLiteral("Limpeza"));

    // Address 201 is in a type F chamber and is also blocked, which shows which check runs first.
    // Address 202 has two blocks, and the later one, with reason 2, is the newest.
    address({.id = 201, .camara = 3, .descricao = QStringLiteral("F-201"), .situacao = QStringLiteral("B")});
    block(1, 201, QDateTime(kDay, QTime(8, 0)), 1);
    address({.id = 202, .camara = 1, .descricao = QStringLiteral("B-202"), .situacao = QStringLiteral("B")});
    block(2, 202, QDateTime(kDay.addDays(-3), QTime(8, 0)), 1);
    block(3, 202, QDateTime(kDay.addDays(-1), QTime(8, 0)), 2);
    // Address 203 is marked B with no block history, and 204 has a block but no B situation; the
    // validation rows expect both to be accepted.
    address({.id = 203, .camara = 2, .descricao = QStringLiteral("B-203"), .situacao = QStringLiteral("B")});
    address({.id = 204, .camara = 1, .descricao = QStringLiteral("L-204")});
    block(4, 204, QDateTime(kDay.addDays(-1), QTime(8, 0)), 1);
    address({.id = 205, .camara = 1, .descricao = QStringLiteral("I-205"), .ativo = 0});
    // Mode 'P' makes 206 a pallet address. Addresses 207 to 209 are single ('U', one position):
    // 207 holds a side-B carcass without being allocated, 208 is allocated with no carcass, and
    // 209 is both.
    address({.id = 206, .camara = 1, .descricao = QStringLiteral("P-206"), .modo = QStringLiteral("P")});
    address({.id = 207, .camara = 1, .descricao = QStringLiteral("U-207"), .tipo = QStringLiteral("U"), .posicoes = 1});
    address({.id = 208,
             .camara = 1,
             .descricao = QStringLiteral("U-208"),
             .alocado = 1,
             .tipo = QStringLiteral("U"),
             .posicoes = 1});
    address({.id = 209,
             .camara = 1,
             .descricao = QStringLiteral("U-209"),
             .alocado = 1,
             .tipo = QStringLiteral("U"),
             .posicoes = 1});
    // These are collective addresses with 10 positions: 210 receives ten carcasses below and is
    // full, and 211 receives nine. Address 212 forbids mixing (misturar 0), and 213 keeps the
    // default.
    address({.id = 210, .camara = 1, .descricao = QStringLiteral("C-210"), .posicoes = 10});
    address({.id = 211, .camara = 1, .descricao = QStringLiteral("C-211"), .posicoes = 10});
    address({.id = 212, .camara = 1, .descricao = QStringLiteral("M-212"), .posicoes = 10, .misturar = 0});
    address({.id = 213, .camara = 1, .descricao = QStringLiteral("M-213"), .posicoes = 10});

    // Weighing ids run upward from 1 across every call, which keeps carcass numbers distinct
    // because weighing derives them from the id.
    int id = 1;
    weighing({.id = id++, .lote = 100, .enderecoB = 207}); // side B counts for a single address
    weighing({.id = id++, .lote = 100, .endereco = 209});
    for (int i = 0; i < 10; ++i)
        weighing({.id = id++, .lote = 100, .endereco = 210});
    for (int i = 0; i < 9; ++i)
        weighing({.id = id++, .lote = 100, .endereco = 211});
    // Address 212 holds two species-1 pieces, one per side, so an incoming species-2 carcass meets
    // 2 pieces of product P001.
    weighing({.id = id++, .lote = 100, .especie = 1, .endereco = 212});
    weighing({.id = id++, .lote = 100, .especie = 1, .enderecoB = 212});
    // Written off: no longer stored there.
    weighing({.id = id++, .lote = 100, .especie = 2, .endereco = 212, .dataBaixa = QDateTime(kDay, QTime(12, 0))});
    weighing({.id = id++, .lote = 100, .especie = 1, .endereco = 213});
}

// Collects the first column of every row as doubles, in the order the statement returns them, so
// tests can compare both the address ids and their order.
QList<double> column0(const QSqlDatabase &db, const QString &sql)
{
    QList<double> out;
    QSqlQuery q = SqlStatement::exec(db, sql);
    while (q.next())
        out.append(q.value(0).toDouble());
    return out;
}

} // namespace

class TestAddressChecks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { TestDatabase::refuseStatementsOutsideTheirTransaction(); }
    void searchStatement();
    void describeOfferedAddress_data();
    void describeOfferedAddress();
    void searchNeedsLotAndDate_data();
    void searchNeedsLotAndDate();
    void validation_data();
    void validation();
};

// With valida false, validaEndereco returns the search statement itself rather than checking an
// address, and shows no dialog when both lot and date are given.
void TestAddressChecks::searchStatement()
{
    Environment env;
    searchFixture();
    const AddressSearch search(env.db);
    const QString sql = search.validaEndereco(false, 0, 100, kDay, 1);
    QVERIFY(env.dialogs->shown.isEmpty());
    // The slaughter date is embedded as the engine's own date literal, so the statement needs no
    // bound parameters.
    QVERIFY2(sql.contains(SqlDialect::of(env.db).dateLiteral(kDay)), qPrintable(sql));
    QVERIFY(SqlStatement::parameterNames(sql).isEmpty()); // the search dialog takes it without parameters
    QCOMPARE(sql, search.searchSql(1, kDay));
    // In the order of the chambers' storage sequence.
    QCOMPARE(column0(env.db, sql), (QList<double>{102, 101, 109, 110}));
    // The search dialog wraps it as an inline view and filters on the display names.
    QCOMPARE(column0(env.db, QStringLiteral("SELECT * FROM (\n%1\n) X WHERE X.\"Código\" > 105").arg(sql)),
             (QList<double>{109, 110}));
    // The day before: chamber 5 has room, chamber 2 is full; seen from that day, chamber 6's
    // other slaughter is released, chamber 7's and chamber 8's are not.
    QCOMPARE(column0(env.db, search.searchSql(1, kDay.addDays(-1))), (QList<double>{101, 107, 108}));
    // Company 2 is offered only address 106 in its own warehouse, even though 106 sits in chamber
    // 1 alongside company 1's address 101.
    QCOMPARE(column0(env.db, search.searchSql(2, kDay)), QList<double>{106});
}

// With valida true the search works as a check: an offered address returns its description and
// anything else returns an empty string. Address 102, in the sequestration chamber, is still
// offered.
void TestAddressChecks::describeOfferedAddress_data()
{
    QTest::addColumn<double>("endereco");
    QTest::addColumn<QString>("descricao");
    QTest::newRow("offered") << 101.0 << QStringLiteral("A-01");
    QTest::newRow("sequestration chamber") << 102.0 << QStringLiteral("S-01");
    QTest::newRow("wrong chamber type") << 103.0 << QString();
    QTest::newRow("inactive address") << 105.0 << QString();
    QTest::newRow("another company") << 106.0 << QString();
    QTest::newRow("chamber full today") << 107.0 << QString();
    QTest::newRow("unknown") << 999.0 << QString();
}

// A rejected address returns an empty string without any dialog; only a missing lot or date shows
// one.
void TestAddressChecks::describeOfferedAddress()
{
    QFETCH(double, endereco);
    QFETCH(QString, descricao);
    Environment env;
    searchFixture();
    QCOMPARE(AddressSearch(env.db).validaEndereco(true, endereco, 100, kDay, 1), descricao);
    QVERIFY(env.dialogs->shown.isEmpty());
}

// A lot of 0 or below counts as missing. When both lot and date are missing, only the lot message
// is shown.
void TestAddressChecks::searchNeedsLotAndDate_data()
{
    QTest::addColumn<double>("lote");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<QString>("message");
    QTest::newRow("no lot") << 0.0 << kDay << QStringLiteral("É necessário informar o Lote!");
    QTest::newRow("negative lot") << -5.0 << kDay << QStringLiteral("É necessário informar o Lote!");
    QTest::newRow("no date") << 100.0 << QDate() << QStringLiteral("É necessário informar a Data de Abate!");
    QTest::newRow("neither: the lot first") << 0.0 << QDate() << QStringLiteral("É necessário informar o Lote!");
}

// Both modes run on the same fixture. shown is cleared on each pass, so texts() holds only that
// pass's dialog, which must be a single error alongside an empty result.
void TestAddressChecks::searchNeedsLotAndDate()
{
    QFETCH(double, lote);
    QFETCH(QDate, data);
    QFETCH(QString, message);
    Environment env;
    searchFixture();
    for (bool valida : {false, true}) {
        env.dialogs->shown.clear();
        QCOMPARE(AddressSearch(env.db).validaEndereco(valida, 101, lote, data, 1), QString());
        QCOMPARE(env.dialogs->texts(), QStringList{message});
        QCOMPARE(env.dialogs->shown.at(0).kind, Dialogs::Kind::Error);
    }
}

// Messages are compared exactly with UserError::message(), spacing included. Some rows fix the
// order of checks: 201 reports its chamber type even though it is blocked, and 209 reports the
// stored carcass before its allocation.
void TestAddressChecks::validation_data()
{
    QTest::addColumn<double>("endereco");
    QTest::addColumn<double>("especie");
    QTest::addColumn<QString>("message"); // empty: valid

    const QString chamberType = QStringLiteral("O Endereçamento só pode ser Tipo de Câmara \"Carcaça\" ou \"Carcaça "
                                               "Sequestro\"! Por favor, verifique!");
    const QString notFound = QStringLiteral("Operação não permitida! Endereço não encontrado ou não disponível!");

    QTest::newRow("wrong chamber type, before its block") << 201.0 << 1.0 << chamberType;
    QTest::newRow("blocked: the newest reason")
        << 202.0 << 1.0 << QStringLiteral("Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: "
                                          "\"Limpeza\" !");
    QTest::newRow("situation B without block history") << 203.0 << 1.0 << QString();
    QTest::newRow("block history but not blocked") << 204.0 << 1.0 << QString();
    QTest::newRow("inactive address") << 205.0 << 1.0 << notFound;
    QTest::newRow("unknown address") << 999.0 << 1.0 << notFound;
    QTest::newRow("pallets") << 206.0 << 1.0
                             << QStringLiteral("Não é permitido endereçar Peças em Endereços configurados para "
                                               "Armazenar Pallets! Por favor, verifique!");
    QTest::newRow("single address taken, not marked allocated")
        << 207.0 << 1.0
        << QStringLiteral("Operação não permitida! O Endereço (U-207) é do tipo Único e já existe uma Carcaça "
                          "endereçada!");
    QTest::newRow("single address allocated")
        << 208.0 << 1.0 << QStringLiteral("Operação não permitida! Endereço informado já alocado!");
    QTest::newRow("single address taken and allocated: taken first")
        << 209.0 << 1.0
        << QStringLiteral("Operação não permitida! O Endereço (U-209) é do tipo Único e já existe uma Carcaça "
                          "endereçada!");
    QTest::newRow("collective address full")
        << 210.0 << 1.0
        << QStringLiteral("Operação não permitida! O Endereço (C-210) é do tipo Coletivo com Capacidade para 10 "
                          "Peças, e já existem 10 Peças endereçadas!");
    // Address 211 holds nine of its ten pieces, so one more fits. It is reused for the species
    // rows, so those reach the product lookup rather than stopping at capacity.
    QTest::newRow("collective address with one place left") << 211.0 << 1.0 << QString();
    QTest::newRow("species without product")
        << 211.0 << 3.0
        << QStringLiteral("Produto não parametrizado na Espécie de Gado 3 - Sem produto! Por favor, verifique!");
    QTest::newRow("species whose product does not exist")
        << 211.0 << 4.0
        << QStringLiteral("Produto não parametrizado na Espécie de Gado 4 - Produto inexistente! Por favor, "
                          "verifique!");
    // Species 77 does not exist and is accepted, unlike species 3 and 4, whose product is missing
    // or unknown.
    QTest::newRow("unknown species") << 211.0 << 77.0 << QString();
    // Only the two species-1 pieces at 212 are counted; the written-off species-2 carcass is not.
    // That gives '2 Peças' of P001 against a species-2 carcass.
    QTest::newRow("mixing forbidden, another product")
        << 212.0 << 2.0
        << QStringLiteral("Já existem 2 Peças do Produto P001 - Carcaça bovina  endereçadas neste endereço, e não é "
                          "permitido misturar Produtos! Por favor, verifique!");
    QTest::newRow("mixing forbidden, same product") << 212.0 << 1.0 << QString();
    QTest::newRow("mixing allowed") << 213.0 << 2.0 << QString();
}

// Valid rows need a true result. Invalid rows must throw UserError with the exact message, and an
// address that is accepted instead fails the row.
void TestAddressChecks::validation()
{
    QFETCH(double, endereco);
    QFETCH(double, especie);
    QFETCH(QString, message);
    Environment env;
    validationFixture();
    const AddressValidator validator(env.db);
    if (message.isEmpty()) {
        QVERIFY(validator.F_ValidarEndereco(endereco, especie));
        return;
    }
    try {
        validator.F_ValidarEndereco(endereco, especie);
        QFAIL("the address was accepted");
    } catch (const UserError &e) {
        QCOMPARE(e.message(), message);
    }
    QVERIFY(env.dialogs->shown.isEmpty()); // raised, shown by the error handler
}

QTEST_MAIN(TestAddressChecks)
#include "tst_address_checks.moc"
