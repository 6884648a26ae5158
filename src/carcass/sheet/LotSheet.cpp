/*
 * Reads one slaughter lot and derives its sheet. read clears the previous state, then runs
 * readHeader, readPens and readCarcasses against the database, after which sum groups the
 * carcasses, measureSpread computes weight statistics and lookAt runs the carcass checks. The
 * order matters: sum accumulates into the class groups readCarcasses seeds with their bounds, and
 * lookAt needs the company code readHeader sets. Weights are Decimals at WeightScale, and the
 * statistics work in integer units of that scale. The static sumOf, merge, sortClasses and
 * sortByName let DaySheet combine several lots the same way.
 */
#include "carcass/sheet/LotSheet.h"

#include "platform/Errors.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"

#include <QCoreApplication>
#include <QMap>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

// One kilogram in weight units.
qint64 unitsPerWhole()
{
    // At a scale of 3 this would be 1000 units.
    return Decimal::fromUnits(1, 0).rounded(LotSheet::WeightScale).units();
}

// 1, 2 or 5 times a power of ten (in weight units), the nearest such to `raw` on a log scale.
qint64 roundWidth(double raw)
{
    // Candidates are 1, 2 and 5 times each power of ten up to ten times raw, and the one with the
    // smallest |log(step / raw)| wins. For raw 3500, 2000 scores 0.56 and 5000 scores 0.36, so the
    // result is 5000; a tie keeps the smaller step.
    qint64 best = 1;
    for (qint64 power = 1; power <= raw * 10; power *= 10) {
        for (const qint64 step : {power, power * 2, power * 5}) {
            if (std::abs(std::log(double(step) / raw)) < std::abs(std::log(double(best) / raw)))
                best = step;
        }
    }
    return best;
}

// The round width after `width` (1 → 2 → 5 → 10 times the same power of ten).
qint64 nextRoundWidth(qint64 width)
{
    qint64 power = 1;
    while (power * 10 <= width)
        power *= 10;
    // For 1000 the result is 2000, for 2000 it is 5000, and for 5000 it is 10000; any width not of
    // these forms goes to the next power of ten.
    return width == power ? power * 2 : width == power * 2 ? power * 5 : power * 10;
}

} // namespace

void LotSheet::read(const QSqlDatabase &db, qint64 idLoteAbate)
{
    // Only the header and carcasses are reset here; the group lists are reset by readCarcasses and
    // sum.
    m_header = {};
    m_carcasses.clear();
    readHeader(db, idLoteAbate);
    readPens(db, idLoteAbate);
    readCarcasses(db, idLoteAbate);
    sum();
    measureSpread();
    lookAt(db);
}

void LotSheet::lookAt(const QSqlDatabase &db)
{
    // The half-share setting is read again on every read.
    m_halfShare = CarcassChecks::halfShareSetting();
    QList<CarcassChecks::Weighing> weighings;
    weighings.reserve(m_carcasses.size());
    for (int i = 0; i < m_carcasses.size(); ++i) {
        const Carcass &c = m_carcasses.at(i);
        // The carcass's position is passed as the weighing id, so each finding's id indexes back
        // into m_carcasses.
        weighings.append({i, c.speciesId, c.weight1, c.weight2});
    }
    // The classes are those of the company found by readHeader, which must run first.
    const CarcassChecks checks(CarcassChecks::readClasses(db, m_header.companyCode), m_halfShare);
    m_toLookAt.clear();
    for (const CarcassChecks::Finding &f : checks.check(weighings))
        m_toLookAt.append({int(f.id), f.reasons});
}

void LotSheet::readHeader(const QSqlDatabase &db, qint64 idLoteAbate)
{
    // The dialect builds the call text, which becomes the sixth selected column, the received head
    // count.
    const QString received = SqlDialect::of(db).functionCall(
        QStringLiteral("velor_pec.pkg_especie_gado.soma_especie_gado"),
        {QStringLiteral("L.ID_ORDEM_COMPRA_GADO"), QStringLiteral("NULL"), QStringLiteral("L.ID_LOTE_ABATE")});
    const QString sql = QStringList{
        QStringLiteral("SELECT E.RAZAO_SOCIAL, L.DATA, L.NUMERO_LOTE, L.SEQUENCIA, P.NOME,"),
        QStringLiteral("       %1,").arg(received),
        QStringLiteral("       (SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM C WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE),"),
        QStringLiteral("       (SELECT SUM(LC.QUANTIDADE_MORTO) FROM VELOR_PEC.LOTE_ABATE_CURRAL LC"),
        QStringLiteral("         WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE),"),
        QStringLiteral("       O.CODIGO_EMPRESA, L.ID_ORDEM_COMPRA_GADO, L.DATA_INICIO, L.DATA_FIM,"),
        QStringLiteral("       L.DATA_ENCERRAMENTO, L.USUARIO_ENCERRAMENTO, E.CODIGO_EMPRESA"),
        QStringLiteral("  FROM VELOR_PEC.LOTE_ABATE L"),
        QStringLiteral("  JOIN VELOR_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN VELOR_FIS.EMPRESA E ON E.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN VELOR_VEN.ENTIDADE P ON P.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral(" WHERE L.ID_LOTE_ABATE = :id_lote_abate"),
    }.join(QLatin1Char('\n'));
    QSqlQuery query = SqlStatement::exec(db, sql, {{QStringLiteral("id_lote_abate"), idLoteAbate}});
    // An unknown lot id throws UserError naming the id.
    if (!query.next())
        throw UserError(QCoreApplication::translate("LotSheet", "Lote %1 não encontrado.").arg(idLoteAbate));
    // The label comes from the joined company row (column 14), so it stays empty when the left
    // join finds none; companyCode comes from the purchase order (column 8) and is set even then.
    m_header.company = query.value(14).isNull()
        ? QString()
        : QStringLiteral("%1 - %2").arg(query.value(14).toLongLong(), 2, 10, QLatin1Char('0')).arg(query.value(0).toString());
    m_header.companyCode = query.value(8).toLongLong();
    m_header.date = DisplayFormat::toDateTime(query.value(1)).date();
    m_header.idLoteAbate = idLoteAbate;
    m_header.lotNumber = query.value(2).toLongLong();
    m_header.sequence = query.value(3).toLongLong();
    m_header.cattleOwner = query.value(4).toString();
    // The function result and the sum arrive as numbers and are truncated to int; a lot with no
    // pen rows sums to NULL, which reads as 0.
    m_header.received = int(query.value(5).toDouble());
    m_header.weighed = query.value(6).toInt();
    m_header.dead = int(query.value(7).toDouble());
    m_header.purchaseOrder = query.value(9).toLongLong();
    m_header.weighingStart = DisplayFormat::toDateTime(query.value(10));
    m_header.weighingEnd = DisplayFormat::toDateTime(query.value(11));
    m_header.closedAt = DisplayFormat::toDateTime(query.value(12));
    m_header.closedBy = query.value(13).toString();
}

void LotSheet::readPens(const QSqlDatabase &db, qint64 idLoteAbate)
{
    QSqlQuery query = SqlStatement::exec(db,
                                         QStringLiteral("SELECT CURRAL FROM VELOR_PEC.LOTE_ABATE_CURRAL\n"
                                                        " WHERE ID_LOTE_ABATE = :id_lote_abate AND CURRAL IS NOT NULL\n"
                                                        " ORDER BY ID_LOTE_ABATE_CURRAL"),
                                         {{QStringLiteral("id_lote_abate"), idLoteAbate}});
    while (query.next()) {
        // Pens are trimmed; blank ones are dropped, and each name is kept once, in the order of
        // the pen rows.
        const QString pen = query.value(0).toString().trimmed();
        if (!pen.isEmpty() && !m_header.pens.contains(pen))
            m_header.pens.append(pen);
    }
}

void LotSheet::readCarcasses(const QSqlDatabase &db, qint64 idLoteAbate)
{
    // Dead animals are those whose destination is the company's typification of them, the
    // company being the lot's purchase order's, as the dead-animal counts take it.
    const QString sql = QStringList{
        QStringLiteral("SELECT C.CARCACA1, C.PESO1, C.CARCACA2, C.PESO2, E.DESCRICAO, CL.DESCRICAO, T.DESCRICAO,"),
        QStringLiteral("       CL.PESO_INICIAL, CL.PESO_FINAL, C.ID_CARCACA_PESAGEM, C.ID_ESPECIE_GADO,"),
        QStringLiteral("       D.DESCRICAO, DB.DESCRICAO, Q.DESCRICAO, I.DESCRICAO,"),
        QStringLiteral("       CASE WHEN C.ID_TIPIFICACAO_GADO = PA.TIPIFICACAO_MORTOS THEN 1"),
        QStringLiteral("            WHEN C.ID_TIPIFICACAO_GADO = PA.TIPIFICACAO_SEQUESTRO THEN 2 ELSE 0 END"),
        QStringLiteral("  FROM VELOR_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("  JOIN VELOR_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = C.ID_LOTE_ABATE"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM"),
        // The carcass typification, not the destination (TIPIFICACAO_GADO, the grid's "Destino").
        QStringLiteral("  LEFT JOIN VELOR_PEC.TIPIFICACAO_CARCACA T ON T.ID_TIPIFICACAO_CARCACA = C.ID_TIPIFICACAO_CARCACA"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.TIPIFICACAO_GADO D ON D.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.TIPIFICACAO_GADO DB ON DB.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO_B"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = C.ID_QUALIDADE_CARCACA"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.IDADE I ON I.ID_IDADE = C.ID_IDADE"),
        QStringLiteral(" WHERE C.ID_LOTE_ABATE = :id_lote_abate"),
        QStringLiteral(" ORDER BY C.CARCACA1, C.ID_CARCACA_PESAGEM"),
    }.join(QLatin1Char('\n'));
    QSqlQuery query = SqlStatement::exec(db, sql, {{QStringLiteral("id_lote_abate"), idLoteAbate}});
    // Keyed by class description: a later row with the same name overwrites its bounds, and QMap's
    // key order makes m_byClass start out in name order.
    QMap<QString, std::pair<Decimal, Decimal>> bounds;
    while (query.next()) {
        Carcass c;
        c.carcass1 = query.value(0).toLongLong();
        c.weight1 = Decimal::fromVariant(query.value(1), WeightScale);
        c.carcass2 = query.value(2).toLongLong();
        c.weight2 = Decimal::fromVariant(query.value(3), WeightScale);
        c.total = c.weight1 + c.weight2;
        c.species = query.value(4).toString();
        c.weightClass = query.value(5).toString();
        c.typification = query.value(6).toString();
        c.id = query.value(9).toLongLong();
        c.speciesId = query.value(10).toLongLong();
        c.destination = query.value(11).toString();
        c.destinationB = query.value(12).toString();
        c.quality = query.value(13).toString();
        c.age = query.value(14).toString();
        const int dead = query.value(15).toInt();
        // Column 15 is 1 for the company's dead-in-transport typification, 2 for sequestration,
        // and 0 otherwise.
        c.dead = dead == 1 ? Dead::InTransport : dead == 2 ? Dead::InSequestration : Dead::No;
        m_carcasses.append(c);
        // Only carcasses with a class description seed a class group.
        if (!query.value(5).isNull())
            bounds.insert(c.weightClass, {Decimal::fromVariant(query.value(7), WeightScale),
                                          Decimal::fromVariant(query.value(8), WeightScale)});
    }
    // Each class starts with zero counts and its bounds; sum adds the heads into these groups and
    // drops those left empty.
    m_byClass.clear();
    for (auto it = bounds.cbegin(); it != bounds.cend(); ++it)
        m_byClass.append(Group{it.key(), 0, {}, it.value().first, it.value().second, 0});
}

void LotSheet::sum()
{
    // m_byClass is left out because it holds the groups seeded by readCarcasses, with their
    // bounds.
    for (QList<Group> *groups : {&m_bySpecies, &m_byDestinationA, &m_byDestinationB, &m_byQuality, &m_byTypification,
                                 &m_byAge, &m_dead})
        groups->clear();
    m_unweighed = 0;
    const auto add = [](QList<Group> &groups, const QString &name, const Decimal &weight, bool weighed) {
        // The group is found by name and, if absent, appended with zero bounds; a head without a
        // class lands in a group with an empty name.
        auto it = std::find_if(groups.begin(), groups.end(), [&](const Group &g) { return g.name == name; });
        if (it == groups.end()) {
            groups.append(Group{name, 0, {}, {}, {}, 0});
            it = groups.end() - 1;
        }
        ++it->count;
        it->weight += weight;
        // The flag adds as 0 or 1.
        it->weighed += weighed;
    };
    Group inTransport{QCoreApplication::translate("LotSheet", "Mortos em viagem"), 0, {}, {}, {}, 0};
    Group inSequestration{QCoreApplication::translate("LotSheet", "Mortos em sequestro"), 0, {}, {}, {}, 0};
    for (const Carcass &c : std::as_const(m_carcasses)) {
        // Dead heads are totalled by cause and kept out of the unweighed count and every payable
        // group, even when weighed.
        if (c.dead != Dead::No) {
            Group &g = c.dead == Dead::InTransport ? inTransport : inSequestration;
            ++g.count;
            g.weight += c.total;
            g.weighed += c.isWeighed();
            continue;
        }
        // An unweighed live head is only counted, in no group at all.
        if (!c.isWeighed()) {
            ++m_unweighed;
            continue;
        }
        add(m_byClass, c.weightClass, c.total, true);
        add(m_bySpecies, c.species, c.total, true);
        // Each side counts as a half in its own destination, even at zero weight, but only a
        // nonzero side counts as weighed: a head with 120 on side A and 0 on side B adds count 1,
        // weighed 0 to its side-B destination.
        add(m_byDestinationA, c.destination, c.weight1, !c.weight1.isZero());
        add(m_byDestinationB, c.destinationOfB(), c.weight2, !c.weight2.isZero());
        add(m_byQuality, c.quality, c.total, true);
        add(m_byTypification, c.typification, c.total, true);
        add(m_byAge, c.age, c.total, true);
    }
    // A dead group is listed only when it has heads, transport first.
    for (const Group &g : {inTransport, inSequestration}) {
        if (g.count > 0)
            m_dead.append(g);
    }
    // A class only a dead or an unweighed head had is no line of the payable totals.
    m_byClass.erase(std::remove_if(m_byClass.begin(), m_byClass.end(), [](const Group &g) { return g.count == 0; }),
                    m_byClass.end());
    sortClasses(m_byClass);
    for (QList<Group> *groups : {&m_bySpecies, &m_byDestinationA, &m_byDestinationB, &m_byQuality, &m_byTypification,
                                 &m_byAge})
        sortByName(*groups);
}

void LotSheet::sortClasses(QList<Group> &classes)
{
    // Carcasses without a class come last.
    std::stable_sort(classes.begin(), classes.end(), [](const Group &a, const Group &b) {
        // Unnamed classes go last; the rest go by lower bound, and the stable sort keeps equal
        // bounds in their previous order.
        if (a.name.isEmpty() != b.name.isEmpty())
            return b.name.isEmpty();
        return a.lower < b.lower;
    });
}

void LotSheet::sortByName(QList<Group> &groups)
{
    // An empty name (no such column filled) comes last.
    std::sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) {
        if (a.name.isEmpty() != b.name.isEmpty())
            return b.name.isEmpty();
        return a.name < b.name;
    });
}

void LotSheet::measureSpread()
{
    m_spread = {};
    Decimal sum = Decimal::fromUnits(0, WeightScale);
    Decimal differences = Decimal::fromUnits(0, WeightScale);
    // Squares of weights in grams reach 10^13 per head: a long double holds their sum exactly
    // far beyond any lot.
    long double squares = 0;
    for (const Carcass &c : std::as_const(m_carcasses)) {
        if (!c.isPayable())
            continue;
        // The first payable head sets both the minimum and the maximum.
        if (m_spread.weighed == 0 || c.total < m_spread.minimum)
            m_spread.minimum = c.total;
        if (m_spread.weighed == 0 || c.total > m_spread.maximum)
            m_spread.maximum = c.total;
        ++m_spread.weighed;
        sum += c.total;
        const long double units = c.total.rounded(WeightScale).units();
        squares += units * units;
        // A difference is taken only when both sides weigh something, as an absolute value.
        if (!c.weight1.isZero() && !c.weight2.isZero()) {
            const Decimal difference = c.weight1 > c.weight2 ? c.weight1 - c.weight2 : c.weight2 - c.weight1;
            differences += difference;
            if (m_spread.paired == 0 || difference > m_spread.largestDifference)
                m_spread.largestDifference = difference;
            ++m_spread.paired;
        }
    }
    const int n = m_spread.weighed;
    // Both means go through mean(), rounded half away from zero to two decimals.
    m_spread.mean = mean(sum, n, 2);
    m_spread.meanDifference = mean(differences, m_spread.paired, 2);
    if (n >= 2) {
        const long double total = sum.rounded(WeightScale).units();
        // Sample variance in squared units, (Σx² − (Σx)²/n)/(n − 1). With heads of 200 and 202 kg
        // at scale 3 this is (80804·10⁶ − 80802·10⁶)/1 = 2·10⁶, whose root is 1414.2 units, or
        // 1.41 kg.
        const long double variance = (squares - total * total / n) / (n - 1);
        const double unitsPerKg = double(unitsPerWhole());
        // The max with 0 keeps a slightly negative rounding result out of the square root.
        m_spread.deviation = Decimal::fromDouble(double(std::sqrt(std::max<long double>(0, variance))) / unitsPerKg, 2);
    } else {
        // With fewer than two payable heads the deviation is 0.
        m_spread.deviation = Decimal::fromUnits(0, 2);
    }
}

LotSheet::Group LotSheet::payable() const
{
    // The class groups hold only live, weighed heads, so their sum is the payable total.
    return sumOf(m_byClass);
}

LotSheet::Group LotSheet::sumOf(const QList<Group> &groups)
{
    // Bounds stay empty in a total.
    Group sum{QCoreApplication::translate("LotSheet", "Total"), 0, Decimal::fromUnits(0, WeightScale), {}, {}, 0};
    for (const Group &g : groups) {
        sum.count += g.count;
        sum.weighed += g.weighed;
        sum.weight += g.weight;
    }
    return sum;
}

void LotSheet::merge(QList<Group> &into, const QList<Group> &groups)
{
    for (const Group &g : groups) {
        // Groups are matched by name; a matched group keeps the bounds of the one seen first, and
        // an unseen group is appended at the end.
        auto it = std::find_if(into.begin(), into.end(), [&](const Group &o) { return o.name == g.name; });
        if (it == into.end()) {
            into.append(g);
            continue;
        }
        it->count += g.count;
        it->weighed += g.weighed;
        it->weight += g.weight;
    }
}

Decimal LotSheet::totalWeight() const
{
    Decimal total = Decimal::fromUnits(0, WeightScale);
    // All carcasses count here, the dead and the unweighed included.
    for (const Carcass &c : m_carcasses)
        total += c.total;
    return total;
}

Decimal LotSheet::mean(const Decimal &total, qint64 count, int scale)
{
    if (count <= 0)
        return Decimal::fromUnits(0, scale);
    // The divisor takes count to the weight scale: averaging to 2 decimals from a scale of 3
    // multiplies it by 10.
    qint64 divisor = count;
    for (int s = scale; s < WeightScale; ++s)
        divisor *= 10;
    const qint64 units = total.rounded(WeightScale).units();
    // Half away from zero, as the database rounds.
    const qint64 q = units >= 0 ? (2 * units + divisor) / (2 * divisor) : -((-2 * units + divisor) / (2 * divisor));
    return Decimal::fromUnits(q, scale);
}

QList<LotSheet::Bin> LotSheet::classHistogram() const
{
    QList<Bin> bins;
    for (const Group &g : m_byClass) {
        // Unnamed classes are skipped, as are classes whose upper bound is not above the lower,
        // such as those add() created with zero bounds.
        if (g.name.isEmpty() || g.upper <= g.lower)
            continue;
        // Classes with identical bounds share one bin.
        const auto same = std::find_if(bins.begin(), bins.end(),
                                       [&g](const Bin &b) { return b.lower == g.lower && b.upper == g.upper; });
        if (same != bins.end())
            same->count += g.count;
        else
            bins.append(Bin{g.lower, g.upper, g.count});
    }
    // With no usable class the bins come from the weights themselves, with histogram's default bin
    // limit.
    if (bins.isEmpty())
        return histogram();
    std::sort(bins.begin(), bins.end(), [](const Bin &a, const Bin &b) { return a.lower < b.lower; });
    return bins;
}

QList<LotSheet::Bin> LotSheet::histogram(int maxBins) const
{
    QList<Bin> bins;
    QList<qint64> weights;
    for (const Carcass &c : m_carcasses) {
        // Only payable heads count, as integer units.
        if (c.isPayable())
            weights.append(c.total.rounded(WeightScale).units());
    }
    if (weights.isEmpty() || maxBins < 1)
        return bins;
    qint64 low = weights.first();
    qint64 high = low;
    for (const qint64 u : std::as_const(weights)) {
        low = std::min(low, u);
        high = std::max(high, u);
    }
    const double spread = double(high - low);
    // About √n bins are aimed for: 50 heads gives 8.
    const double wanted = std::max(1.0, std::ceil(std::sqrt(double(weights.size()))));
    // The width is at least one kilogram and rounded to 1, 2 or 5 times a power of ten; a 35 kg
    // spread over 8 bins gives 4.375 kg, rounded to 5 kg.
    qint64 width = roundWidth(std::max(spread / wanted, double(unitsPerWhole())));
    // Rounds down to a multiple of w for negative values as well.
    const auto floorTo = [](qint64 v, qint64 w) { return (v >= 0 ? v : v - w + 1) / w * w; };
    qint64 start = floorTo(low, width);
    // The width grows 1 → 2 → 5 → 10 until the bins from start to the heaviest head fit in
    // maxBins.
    while ((high - start) / width + 1 > maxBins) {
        width = nextRoundWidth(width);
        start = floorTo(low, width);
    }
    // Bin i covers [start + i·w, start + (i + 1)·w); the heaviest weight lands in the last bin
    // because the count uses the same division as the index below.
    const int count = int((high - start) / width + 1);
    for (int i = 0; i < count; ++i)
        bins.append(Bin{Decimal::fromUnits(start + i * width, WeightScale),
                        Decimal::fromUnits(start + (i + 1) * width, WeightScale), 0});
    for (const qint64 u : std::as_const(weights))
        ++bins[int((u - start) / width)].count;
    return bins;
}
