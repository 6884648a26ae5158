/*
 * Builds the fixed plant the random operator works in on a fresh database, and keeps its weight
 * classes in memory so that tests can classify without asking the database. build() writes the
 * reference settings, what generation needs, five lots and seven weighings. It classifies each
 * weighing through classifiedWeight() and classOf(), the same path Invariants::classes() and the
 * second station use later. companyOf() and dateOf() fix each lot number's company and date, so
 * callers can reason about lots by number alone.
 */
#include "Plant.h"

#include "TestDatabase.h"
#include "tests/carcass/WindowFixture.h"
#include "tests/import/ImportFixture.h"

#include "session/DatabaseHelpers.h"

#include <QDateTime>

using namespace Qt::StringLiterals;
using WindowFixture::insert;

namespace Plant {

namespace {

// One class band for one company and species, from 'from' to 'to'. classOf treats both bounds as
// inclusive.
struct WeightClass
{
    int id;
    int company;
    int species;
    double from;
    double to;
};

// As WindowFixture::reference and ImportFixture::configuration write them.
const QList<WeightClass> &classes()
{
    // Company 1 with species 1 has three adjoining bands, 0.01–200, 200.01–300 and 300.01–500, so
    // 500.01 kg and above has no class there. Every other pair has a single band up to 9999.
    static const QList<WeightClass> all{
        {101, 1, 1, 0.01, 200.0},  {102, 1, 1, 200.01, 300.0}, {103, 1, 1, 300.01, 500.0},
        {201, 2, 1, 0.01, 9999.0}, {301, 1, 3, 0.01, 9999.0},  {401, 1, 4, 0.01, 9999.0},
    };
    return all;
}

// Builds weights at scale 3, the scale weightOf reads stored values at, so the plant's weights
// compare exactly with the database's.
Decimal d(double v)
{
    return Decimal::fromDouble(v, 3);
}

void generationNeeds()
{
    // Inserts a PRODUTO, a TIPIFICACAO_CARCACA, an ALMOXARIFADO of company 1 with a CAMARA and the
    // address Plant::address, and one PARAMETRO_BALANCA per company bound to this terminal's name.
    insert(u"VELOR_VEN.PRODUTO"_s, u"SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO"_s, {1, u"P001"_s, u"CARCAÇA"_s});
    // Points every ESPECIE_GADO row at the product inserted just above.
    TestDatabase::exec(u"UPDATE VELOR_PEC.ESPECIE_GADO SET SEQUENCIAL_PRODUTO = 1"_s);
    insert(u"VELOR_PEC.TIPIFICACAO_CARCACA"_s, u"ID_TIPIFICACAO_CARCACA, DESCRICAO"_s, {1, u"INTEIRA"_s});
    insert(u"VELOR_MAT.ALMOXARIFADO"_s, u"CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO, ATIVO"_s,
           {1, 1, u"CÂMARAS"_s, 1});
    insert(u"VELOR_MAT.CAMARA"_s, u"ID_CAMARA, DESCRICAO, TIPO_CAMARA, ATIVO, CAPACIDADE, SEQUENCIA_ARMAZENAGEM"_s,
           {1, u"CÂMARA 1"_s, u"C"_s, 1, 1000, 1});
    insert(u"VELOR_MAT.ENDERECO_ALMOXARIFADO"_s,
           u"ID_ENDERECO_ALMOXARIFADO, ID_CAMARA, CODIGO_ALMOXARIFADO, DESCRICAO, ALOCADO, TIPO_ENDERECO, "
           "NUMERO_POSICOES, ATIVO"_s,
           {address, 1, 1, u"TRILHO 1"_s, 0, u"C"_s, 1000, 1});
    // Company 1 and company 2 each get a parameter row, keyed by the company number.
    for (int company : {1, 2})
        insert(u"VELOR_PCP.PARAMETRO_BALANCA"_s, u"ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, ESTACAO"_s,
               {company, company, ObtemNomeTerminal()});
}

void lot(int id, const QDate &data, const QVariant &encerramento = {})
{
    // companyOf(id) also serves as the purchase order and the receiving item, so lots 1 to 4 use
    // order 1 and lot 5 uses order 2. The lot id is also its NUMERO_LOTE and SEQUENCIA.
    const int order = companyOf(id);
    insert(u"VELOR_PEC.LOTE_ABATE"_s,
           u"ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, SEQUENCIA, DATA, PESAGENS_IMPORTADAS, "
           "DATA_ENCERRAMENTO, USUARIO_ENCERRAMENTO"_s,
           {id, order, id, id, data, 0, encerramento, encerramento.isNull() ? QVariant() : QVariant(u"ESCRITORIO"_s)});
    insert(u"VELOR_PEC.LOTE_ABATE_CURRAL"_s,
           u"ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO, QUANTIDADE, QUANTIDADE_MORTO"_s,
           {id, id, order, 10, 0});
}

} // namespace

int companyOf(int lot)
{
    // Lot 5 is the only lot of company 2. Every other number, including the missing lot 9, maps to
    // company 1.
    return lot == 5 ? 2 : 1;
}

QDate dateOf(int lot, const QDate &today)
{
    // Lot 4 is dated the day after today, and every other lot is dated today.
    return lot == 4 ? today.addDays(1) : today;
}

// The first band in table order that holds the weight wins, with both bounds inclusive. For
// company 1 and species 1, 200 is class 101 and 200.01 is class 102, while 200.005 falls between
// the bands and has no class.
std::optional<int> classOf(int company, int species, const Decimal &peso)
{
    for (const WeightClass &c : classes()) {
        if (c.company == company && c.species == species && d(c.from) <= peso && peso <= d(c.to))
            return c.id;
    }
    return std::nullopt;
}

// Only company 1 with the discount setting gets a reduced weight: the total less 2 × total shifted
// two places right, which is 2 % of it, rounded to 3 decimals. For example, 201.5 gives 201.5 −
// 4.03 = 197.47. Any other company, or no discount, is classified at the total.
Decimal classifiedWeight(int company, const Decimal &total, const Settings &settings)
{
    if (company != 1 || !settings.discount)
        return total;
    return (total - (Decimal::fromUnits(2, 0) * total).shiftedRight(2)).rounded(3);
}

// Returns company 1's species-1 bounds in table order: 0.01, 200, 200.01, 300, 300.01 and 500.
QList<Decimal> classBounds()
{
    QList<Decimal> bounds;
    for (const WeightClass &c : classes()) {
        if (c.company == 1 && c.species == 1)
            bounds << d(c.from) << d(c.to);
    }
    return bounds;
}

QList<Weighing> build(const Settings &settings, const QDate &today)
{
    WindowFixture::Reference r;
    // The discount setting writes a figure of 2 into the reference, the same 2 % that
    // classifiedWeight applies and that PERCENTUAL_DESCONTO_PESO stores below.
    r.gerarEstoqueAbate = u"P"_s;
    r.informarAnimaisMortos = settings.deadAnimals ? 1 : 0;
    if (settings.discount) {
        r.utilizaDescontoDefaultPreco = 1;
        r.percDescontoAcertoPreco = 2;
    }
    WindowFixture::reference(r);
    ImportFixture::configuration(0);
    generationNeeds();
    WindowFixture::purchaseOrder(2, 2); // company 2 buys its own cattle
    // Lot 3 alone is closed, at 06:00 today, and its weighings get quartering rows stamped with
    // that same time. The plant therefore starts with quartering() satisfied.
    const QDateTime closedAt(today, QTime(6, 0));
    for (int id : {1, 2, 3, 4, 5})
        lot(id, dateOf(id, today), id == 3 ? QVariant(closedAt) : QVariant());

    const QList<Weighing> made{
        {9001, 1, d(100), d(101.5)}, {9002, 1, d(120.25), d(118)}, {9003, 1, d(95), d(96)},
        {9004, 3, d(110), d(111)},   {9005, 3, d(130), d(129)},    {9006, 5, d(140), d(141)},
        {9007, 5, d(150), d(149.5)},
    };
    // Counts weighings per lot, so each weighing of a lot takes the next pair of carcass numbers:
    // 1/2, then 3/4, then 5/6.
    QMap<int, int> numbers;
    for (const Weighing &w : made) {
        const int company = companyOf(w.lot);
        // classOf is dereferenced directly because every total here is at most 299.5 kg, and each
        // company has a band that holds it.
        const int classe = *classOf(company, 1, classifiedWeight(company, w.peso1 + w.peso2, settings));
        const int first = ++numbers[w.lot] * 2 - 1;
        // PERCENTUAL_DESCONTO_PESO is 2 only for company 1 under the discount setting, matching
        // the classification just computed. Every weighing is species 1 with ORIGEM 'M', so the
        // weighings of closed lot 3 qualify for quartering.
        insert(u"VELOR_PEC.CARCACA_PESAGEM"_s,
               u"ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, PESO1, CARCACA2, PESO2, ID_ESPECIE_GADO, "
               "ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ORIGEM, LIBERADO_ENTRADA, "
               "PERCENTUAL_DESCONTO_PESO"_s,
               {w.id, w.lot, first, w.peso1.toDouble(), first + 1, w.peso2.toDouble(), 1, classe, 1, 1, u"M"_s, 0,
                company == 1 && settings.discount ? 2 : 0});
        if (w.lot == 3)
            insert(u"VELOR_PCP.QUARTEIO_PESAGEM"_s, u"ID_CARCACA_PESAGEM, DATA, USUARIO"_s,
                   {w.id, closedAt, u"ESCRITORIO"_s});
    }
    return made;
}

} // namespace Plant
