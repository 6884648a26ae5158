/*
 * Flags weighings for a person to review, in two passes over the same list. The first pass sums
 * the rounded totals of the weighed heads to get their mean and sample deviation. The second tests
 * each weighed head for a zero half, halves too far apart, a total outside its species' classes,
 * and a distance of more than three deviations from that mean, and collects the flags it raises.
 * readClasses and halfShareSetting or halfShareOf supply what the constructor keeps, and
 * reasonText turns a finding's flags into the message shown.
 */
#include "carcass/common/CarcassChecks.h"

#include "carcass/common/WeighingWeight.h"

#include "platform/SessionLocale.h"
#include "platform/db/SqlStatement.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

CarcassChecks::CarcassChecks(QList<ClassRange> classes, const Decimal &halfSharePercent)
    : m_classes(std::move(classes)), m_halfShare(halfSharePercent)
{
}

QList<CarcassChecks::Finding> CarcassChecks::check(const QList<Weighing> &weighings) const
{
    const int scale = WeighingWeight::scale;
    // The mean and the sample deviation of the weighed carcasses, in weight units.
    long double sum = 0;
    long double squares = 0;
    int weighed = 0;
    for (const Weighing &w : weighings) {
        if (w.weight1.isZero() && w.weight2.isZero())
            continue;
        // Each total is rounded to the weight scale before its units are taken. The second pass
        // does the same, so the mean and each head's distance from it are in the same units.
        const long double units = (w.weight1 + w.weight2).rounded(scale).units();
        sum += units;
        squares += units * units;
        ++weighed;
    }
    const long double mean = weighed > 0 ? sum / weighed : 0;
    // The sample deviation comes from the running sums as (Σx² − (Σx)²/n) / (n − 1), clamped at 0
    // so rounding cannot put a negative under the root. Example: totals of 100 and 300 units give
    // (100000 − 80000) / 1 = 20000, a deviation of about 141.4. With fewer than two weighed heads
    // it is 0.
    const long double deviation =
        weighed >= 2 ? std::sqrt(std::max<long double>(0, (squares - sum * sum / weighed) / (weighed - 1))) : 0;

    const Decimal twoHundred = Decimal::fromUnits(200, 0);
    QList<Finding> findings;
    for (const Weighing &w : weighings) {
        const bool zero1 = w.weight1.isZero();
        const bool zero2 = w.weight2.isZero();
        if (zero1 && zero2)
            continue;
        const Decimal total = w.weight1 + w.weight2;
        int reasons = 0;
        // A head with one half at 0 is flagged only here; the difference test below needs both
        // halves weighed.
        if (zero1 != zero2)
            reasons |= OneHalfZero;
        // |A - B| > share% of (A + B) / 2, exactly: |A - B| * 200 > share * (A + B).
        const Decimal difference = w.weight1 > w.weight2 ? w.weight1 - w.weight2 : w.weight2 - w.weight1;
        // Example with a share of 10: halves of 110 and 90 give 20 × 200 = 4000 against 10 × 200 =
        // 2000, so they are flagged; their mean is 100, and 20 is 20% of it.
        if (!zero1 && !zero2 && difference * twoHundred > m_halfShare * total)
            reasons |= HalvesDiffer;
        // The species must match and both bounds count as inside. When no class exists for a
        // species, every weighed head of that species is flagged.
        const bool classed = std::any_of(m_classes.cbegin(), m_classes.cend(), [&](const ClassRange &c) {
            return c.species == w.species && c.lower <= total && total <= c.upper;
        });
        if (!classed)
            reasons |= OutsideClasses;
        const long double units = total.rounded(scale).units();
        // A deviation of 0, from equal totals or from a single weighed head, never flags a head as
        // far from the mean.
        if (deviation > 0 && std::abs(units - mean) > 3 * deviation)
            reasons |= FarFromMean;
        if (reasons != 0)
            findings.append({w.id, reasons});
    }
    return findings;
}

QString CarcassChecks::reasonText(int reasons, const Decimal &halfSharePercent)
{
    // The texts always come in the order below. Bits outside the four flags add nothing, and 0
    // gives an empty text.
    QStringList texts;
    if (reasons & OneHalfZero)
        texts << QCoreApplication::translate("CarcassChecks", "uma meia carcaça está com peso 0");
    if (reasons & HalvesDiffer)
        texts << QCoreApplication::translate("CarcassChecks", "as meias carcaças diferem mais de %1% da sua média")
                     .arg(SessionLocale::number(halfSharePercent.toDouble(), halfSharePercent.scale() > 0 ? 1 : 0));
    if (reasons & OutsideClasses)
        texts << QCoreApplication::translate("CarcassChecks", "o peso está fora de todas as classes da espécie");
    if (reasons & FarFromMean)
        texts << QCoreApplication::translate("CarcassChecks", "o peso está a mais de três desvios padrão da média do lote");
    return texts.join(QStringLiteral("; "));
}

QList<CarcassChecks::ClassRange> CarcassChecks::readClasses(const QSqlDatabase &db, qint64 company)
{
    QList<ClassRange> classes;
    QSqlQuery query = SqlStatement::exec(
        db,
        QStringLiteral("SELECT ID_ESPECIE_GADO, PESO_INICIAL, PESO_FINAL FROM VELOR_PEC.CLASSIFICACAO_PESAGEM\n"
                       " WHERE CODIGO_EMPRESA = :empresa AND ATIVO = 1"),
        {{QStringLiteral("empresa"), company}});
    while (query.next()) {
        // Bounds are read at the weight scale, so check compares them with the totals as decimals
        // of one scale.
        classes.append({query.value(0).toLongLong(), Decimal::fromVariant(query.value(1), WeighingWeight::scale),
                        Decimal::fromVariant(query.value(2), WeighingWeight::scale)});
    }
    return classes;
}

Decimal CarcassChecks::halfShareSetting()
{
    const QSettings settings(QStringLiteral("Velor"), QStringLiteral("CarcacaPesagem"));
    return halfShareOf(settings.value(QStringLiteral("Checks/HalfDifferencePercent")).toString());
}

Decimal CarcassChecks::halfShareOf(const QString &value)
{
    // The value is parsed at one decimal place. Text that does not parse, or that gives 0 or less,
    // falls back to DefaultHalfShare.
    const std::optional<Decimal> share = Decimal::fromString(value.trimmed(), 1);
    return share && share->units() > 0 ? *share : Decimal::fromUnits(DefaultHalfShare, 0);
}
