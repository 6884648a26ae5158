#include "carcass/sheet/LotSheet.h"

#include "platform/Errors.h"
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
    return Decimal::fromUnits(1, 0).rounded(LotSheet::WeightScale).units();
}

// 1, 2 or 5 times a power of ten (in weight units), the nearest such to `raw` on a log scale.
qint64 roundWidth(double raw)
{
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
    return width == power ? power * 2 : width == power * 2 ? power * 5 : power * 10;
}

} // namespace

void LotSheet::read(const QSqlDatabase &db, qint64 idLoteAbate)
{
    m_header = {};
    m_carcasses.clear();
    readHeader(db, idLoteAbate);
    readCarcasses(db, idLoteAbate);
    sum();
}

void LotSheet::readHeader(const QSqlDatabase &db, qint64 idLoteAbate)
{
    const QString received = SqlDialect::of(db).functionCall(
        QStringLiteral("velor_pec.pkg_especie_gado.soma_especie_gado"),
        {QStringLiteral("L.ID_ORDEM_COMPRA_GADO"), QStringLiteral("NULL"), QStringLiteral("L.ID_LOTE_ABATE")});
    const QString sql = QStringList{
        QStringLiteral("SELECT E.RAZAO_SOCIAL, L.DATA, L.NUMERO_LOTE, L.SEQUENCIA, P.NOME,"),
        QStringLiteral("       %1,").arg(received),
        QStringLiteral("       (SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM C WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE),"),
        QStringLiteral("       (SELECT SUM(LC.QUANTIDADE_MORTO) FROM VELOR_PEC.LOTE_ABATE_CURRAL LC"),
        QStringLiteral("         WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE),"),
        QStringLiteral("       E.CODIGO_EMPRESA"),
        QStringLiteral("  FROM VELOR_PEC.LOTE_ABATE L"),
        QStringLiteral("  JOIN VELOR_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  LEFT JOIN VELOR_FIS.EMPRESA E ON E.CODIGO_EMPRESA = O.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN VELOR_VEN.ENTIDADE P ON P.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral(" WHERE L.ID_LOTE_ABATE = :id_lote_abate"),
    }.join(QLatin1Char('\n'));
    QSqlQuery query = SqlStatement::exec(db, sql, {{QStringLiteral("id_lote_abate"), idLoteAbate}});
    if (!query.next())
        throw UserError(QCoreApplication::translate("LotSheet", "Lote %1 não encontrado.").arg(idLoteAbate));
    m_header.company = query.value(8).isNull()
        ? QString()
        : QStringLiteral("%1 - %2").arg(query.value(8).toLongLong(), 2, 10, QLatin1Char('0')).arg(query.value(0).toString());
    m_header.date = query.value(1).toDate();
    if (!m_header.date.isValid())
        m_header.date = QDate::fromString(query.value(1).toString().left(10), Qt::ISODate);
    m_header.idLoteAbate = idLoteAbate;
    m_header.lotNumber = query.value(2).toLongLong();
    m_header.sequence = query.value(3).toLongLong();
    m_header.cattleOwner = query.value(4).toString();
    m_header.received = int(query.value(5).toDouble());
    m_header.weighed = query.value(6).toInt();
    m_header.dead = int(query.value(7).toDouble());
}

void LotSheet::readCarcasses(const QSqlDatabase &db, qint64 idLoteAbate)
{
    const QString sql = QStringList{
        QStringLiteral("SELECT C.CARCACA1, C.PESO1, C.CARCACA2, C.PESO2, E.DESCRICAO, CL.DESCRICAO, T.DESCRICAO,"),
        QStringLiteral("       CL.PESO_INICIAL, CL.PESO_FINAL"),
        QStringLiteral("  FROM VELOR_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO"),
        QStringLiteral("  LEFT JOIN VELOR_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM"),
        // The carcass typification, not the destination (TIPIFICACAO_GADO, the grid's "Destino").
        QStringLiteral("  LEFT JOIN VELOR_PEC.TIPIFICACAO_CARCACA T ON T.ID_TIPIFICACAO_CARCACA = C.ID_TIPIFICACAO_CARCACA"),
        QStringLiteral(" WHERE C.ID_LOTE_ABATE = :id_lote_abate"),
        QStringLiteral(" ORDER BY C.CARCACA1, C.ID_CARCACA_PESAGEM"),
    }.join(QLatin1Char('\n'));
    QSqlQuery query = SqlStatement::exec(db, sql, {{QStringLiteral("id_lote_abate"), idLoteAbate}});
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
        m_carcasses.append(c);
        if (!query.value(5).isNull())
            bounds.insert(c.weightClass, {Decimal::fromVariant(query.value(7), WeightScale),
                                          Decimal::fromVariant(query.value(8), WeightScale)});
    }
    m_byClass.clear();
    for (auto it = bounds.cbegin(); it != bounds.cend(); ++it)
        m_byClass.append(Group{it.key(), 0, {}, it.value().first, it.value().second});
}

void LotSheet::sum()
{
    m_bySpecies.clear();
    const auto add = [](QList<Group> &groups, const QString &name, const Decimal &weight) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const Group &g) { return g.name == name; });
        if (it == groups.end()) {
            groups.append(Group{name, 0, {}, {}, {}});
            it = groups.end() - 1;
        }
        ++it->count;
        it->weight += weight;
    };
    for (const Carcass &c : std::as_const(m_carcasses)) {
        add(m_byClass, c.weightClass, c.total);
        add(m_bySpecies, c.species, c.total);
    }
    // Classes in the order of their weights; carcasses without a class come last.
    std::stable_sort(m_byClass.begin(), m_byClass.end(), [](const Group &a, const Group &b) {
        if (a.name.isEmpty() != b.name.isEmpty())
            return b.name.isEmpty();
        return a.lower < b.lower;
    });
    std::sort(m_bySpecies.begin(), m_bySpecies.end(), [](const Group &a, const Group &b) { return a.name < b.name; });
}

Decimal LotSheet::totalWeight() const
{
    Decimal total = Decimal::fromUnits(0, WeightScale);
    for (const Carcass &c : m_carcasses)
        total += c.total;
    return total;
}

Decimal LotSheet::mean(const Decimal &total, qint64 count, int scale)
{
    if (count <= 0)
        return Decimal::fromUnits(0, scale);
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
        if (g.name.isEmpty() || g.upper <= g.lower)
            continue;
        const auto same = std::find_if(bins.begin(), bins.end(),
                                       [&g](const Bin &b) { return b.lower == g.lower && b.upper == g.upper; });
        if (same != bins.end())
            same->count += g.count;
        else
            bins.append(Bin{g.lower, g.upper, g.count});
    }
    if (bins.isEmpty())
        return histogram();
    std::sort(bins.begin(), bins.end(), [](const Bin &a, const Bin &b) { return a.lower < b.lower; });
    return bins;
}

QList<LotSheet::Bin> LotSheet::histogram(int maxBins) const
{
    QList<Bin> bins;
    if (m_carcasses.isEmpty() || maxBins < 1)
        return bins;
    qint64 low = m_carcasses.first().total.rounded(WeightScale).units();
    qint64 high = low;
    for (const Carcass &c : m_carcasses) {
        const qint64 u = c.total.rounded(WeightScale).units();
        low = std::min(low, u);
        high = std::max(high, u);
    }
    const double spread = double(high - low);
    const double wanted = std::max(1.0, std::ceil(std::sqrt(double(m_carcasses.size()))));
    qint64 width = roundWidth(std::max(spread / wanted, double(unitsPerWhole())));
    const auto floorTo = [](qint64 v, qint64 w) { return (v >= 0 ? v : v - w + 1) / w * w; };
    qint64 start = floorTo(low, width);
    while ((high - start) / width + 1 > maxBins) {
        width = nextRoundWidth(width);
        start = floorTo(low, width);
    }
    const int count = int((high - start) / width + 1);
    for (int i = 0; i < count; ++i)
        bins.append(Bin{Decimal::fromUnits(start + i * width, WeightScale),
                        Decimal::fromUnits(start + (i + 1) * width, WeightScale), 0});
    for (const Carcass &c : m_carcasses)
        ++bins[int((c.total.rounded(WeightScale).units() - start) / width)].count;
    return bins;
}
