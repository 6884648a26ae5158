/*
 * Runs the test's own SQL and turns each broken rule into one line of text. Every query goes
 * through rows(), which ends the process on a failed statement, so a check never mistakes an error
 * for an empty answer. weighings() compares stored rows with the ExpectedWeighings the operator
 * has built up. classes() and quartering() work out from Plant's class table and the lot's state
 * what each row should hold. totals() compares the window's header labels with sums taken from the
 * database. snapshot() and differences() turn the writable tables into text so that two moments
 * can be compared.
 */
#include "Invariants.h"

#include "carcass/window/TF_CarcacaPesagem.h"

#include <QLabel>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

// Every stored weight is read at scale 3, the scale Plant's weights are built at, so all weight
// comparisons in the checks use one precision.
Decimal weightOf(const QVariant &value)
{
    return Decimal::fromVariant(value, 3);
}

// A NULL value and a value that reads as an empty string both count as not set.
bool isSet(const QVariant &date)
{
    return !date.isNull() && !date.toString().isEmpty();
}

Invariants::Invariants(const QSqlDatabase &db, const Plant::Settings &settings) : m_db(db), m_settings(settings) {}

// Each row becomes a list of column values in SELECT order, and callers index it by position. A
// failing statement ends the process through qFatal with the error and the SQL, so callers index
// an aggregate's single row at [0] without checking.
QList<QVariantList> Invariants::rows(const QString &sql) const
{
    QSqlQuery q(m_db);
    if (!q.exec(sql))
        qFatal("the check's statement failed: %s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
    QList<QVariantList> out;
    while (q.next()) {
        QVariantList row;
        // Indexes follow the SELECT list, so changing a statement's column order changes what
        // every caller reads.
        for (int i = 0; i < q.record().count(); ++i)
            row << q.value(i);
        out << row;
    }
    return out;
}

std::optional<std::pair<Decimal, Decimal>> Invariants::weights(qint64 id) const
{
    // An empty result means the weighing row is gone. Otherwise the first row's two columns are
    // its PESO1 and PESO2.
    const auto found = rows(u"SELECT PESO1, PESO2 FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = %1"_s.arg(id));
    if (found.isEmpty())
        return std::nullopt;
    return std::pair{weightOf(found[0][0]), weightOf(found[0][1])};
}

bool Invariants::lotClosed(int lot) const
{
    const auto found = rows(u"SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = %1"_s.arg(lot));
    // A lot that does not exist reads as open, because found is empty.
    return !found.isEmpty() && isSet(found[0][0]);
}

int Invariants::importedFlag(int lot) const
{
    const auto found = rows(u"SELECT PESAGENS_IMPORTADAS FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = %1"_s.arg(lot));
    // A missing lot reads as 0, the same as a stored flag of 0.
    return found.isEmpty() ? 0 : found[0][0].toInt();
}

QStringList Invariants::weighings(const ExpectedWeighings &expected) const
{
    QStringList found;
    // CARCACA1 and CARCACA2 are stacked with UNION ALL before grouping. A number is therefore
    // counted across both halves of every weighing in the lot: reused in two weighings, or in both
    // halves of one, it shows a count above 1.
    for (const QVariantList &r : rows(u"SELECT ID_LOTE_ABATE, N, COUNT(*) FROM (SELECT ID_LOTE_ABATE, CARCACA1 AS N "
                                      "FROM VELOR_PEC.CARCACA_PESAGEM UNION ALL SELECT ID_LOTE_ABATE, CARCACA2 FROM "
                                      "VELOR_PEC.CARCACA_PESAGEM) T GROUP BY ID_LOTE_ABATE, N HAVING COUNT(*) > 1"_s))
        found << u"lot %1 holds carcass number %2 %3 times"_s.arg(r[0].toString(), r[1].toString(), r[2].toString());

    // Every stored id is collected so that the last loop can report expected ids that are no
    // longer in the table.
    QList<qint64> stored;
    for (const QVariantList &r : rows(u"SELECT ID_CARCACA_PESAGEM, ID_LOTE_ABATE, PESO1, PESO2 FROM "
                                      "VELOR_PEC.CARCACA_PESAGEM ORDER BY ID_CARCACA_PESAGEM"_s)) {
        const qint64 id = r[0].toLongLong();
        const Decimal p1 = weightOf(r[2]), p2 = weightOf(r[3]);
        stored << id;
        // The default Decimal serves as zero here. A negative weight is reported even when it is
        // also the expected one.
        if (p1 < Decimal() || p2 < Decimal())
            found << u"weighing %1 holds a weight below 0: %2 / %3"_s.arg(id).arg(p1.toString(), p2.toString());
        // A row nobody expects gets a single message, and the lot and weight comparisons are
        // skipped because they need an expected entry.
        if (!expected.contains(id)) {
            found << u"weighing %1 of lot %2 is not one the operator, a file or the other station made"_s.arg(id).arg(
                r[1].toInt());
            continue;
        }
        const ExpectedWeighings::Weighing &w = expected.at(id);
        if (w.lot != r[1].toInt())
            found << u"weighing %1 moved from lot %2 to lot %3"_s.arg(id).arg(w.lot).arg(r[1].toInt());
        // Weights are compared exactly at scale 3, so any difference is reported together with the
        // expected pair.
        if (w.peso1 != p1 || w.peso2 != p2)
            found << u"weighing %1 holds %2 / %3 where %4 / %5 was typed or read"_s.arg(id).arg(
                p1.toString(), p2.toString(), w.peso1.toString(), w.peso2.toString());
    }
    // Each expected id that was not seen among the stored rows is reported as gone, with the lot
    // the test expected it in.
    for (qint64 id : expected.ids()) {
        if (!stored.contains(id))
            found << u"weighing %1 of lot %2 is gone"_s.arg(id).arg(expected.at(id).lot);
    }
    return found;
}

QStringList Invariants::classes() const
{
    QStringList found;
    // A scalar subquery template: %1 takes an address column, and the subquery yields the
    // CODIGO_EMPRESA of the ALMOXARIFADO that owns that address, or NULL when no address row
    // matches.
    const QString address = u"(SELECT A.CODIGO_EMPRESA FROM VELOR_MAT.ENDERECO_ALMOXARIFADO E JOIN VELOR_MAT.ALMOXARIFADO A "
                            "ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO WHERE E.ID_ENDERECO_ALMOXARIFADO = %1)"_s;
    // Column positions used below: 0 id, 1 lot, 2 and 3 weights, 4 species, 5 stored class, 6
    // company of the lot's purchase order, 7 and 8 the first address and its company, 9 and 10 the
    // second address and its company, 11 the count of this weighing's slaughter records that name
    // another lot. The LEFT JOINs keep weighings whose lot or order is missing, so that case is
    // reported rather than dropped.
    const QString sql =
        u"SELECT C.ID_CARCACA_PESAGEM, C.ID_LOTE_ABATE, C.PESO1, C.PESO2, C.ID_ESPECIE_GADO, C.ID_CLASSIFICACAO_PESAGEM, "
        "O.CODIGO_EMPRESA, C.ID_ENDERECO_ALMOXARIFADO, %1, C.ID_ENDERECO_ALMOXARIFADO_B, %2, "
        "(SELECT COUNT(*) FROM VELOR_PEC.REGISTRO_ABATE R WHERE R.ID_CARCACA_PESAGEM = C.ID_CARCACA_PESAGEM "
        "AND R.ID_LOTE_ABATE <> C.ID_LOTE_ABATE) "
        "FROM VELOR_PEC.CARCACA_PESAGEM C LEFT JOIN VELOR_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = C.ID_LOTE_ABATE "
        "LEFT JOIN VELOR_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"_s.arg(
            address.arg(u"C.ID_ENDERECO_ALMOXARIFADO"_s), address.arg(u"C.ID_ENDERECO_ALMOXARIFADO_B"_s));
    for (const QVariantList &r : rows(sql)) {
        const qint64 id = r[0].toLongLong();
        // A NULL company means the joins found no lot or no order. Without a company neither the
        // class nor the addresses can be judged.
        if (r[6].isNull()) {
            found << u"weighing %1's lot %2 belongs to no company"_s.arg(id).arg(r[1].toInt());
            continue;
        }
        const int company = r[6].toInt();
        // The total is PESO1 + PESO2. For example, 100 + 101.5 = 201.5 is class 102 for company 1
        // without the discount, but 197.47 with it, which is class 101.
        const Decimal total = weightOf(r[2]) + weightOf(r[3]);
        // Heads generated without weights are classified at the lowest weight.
        const Decimal peso = total.isZero() ? Decimal::fromUnits(1, 2) : Plant::classifiedWeight(company, total, m_settings);
        // When no band holds the weight, classOf gives nothing, and the message names class
        // "none".
        const std::optional<int> fits = Plant::classOf(company, r[4].toInt(), peso);
        if (!fits || *fits != r[5].toInt())
            found << u"weighing %1 of lot %2 is in class %3, but %4 kg of company %5 is in class %6"_s.arg(id)
                         .arg(r[1].toInt())
                         .arg(r[5].toString(), peso.toString())
                         .arg(company)
                         .arg(fits ? QString::number(*fits) : u"none"_s);
        // Indexes 7 and 9 are the two address columns, and 8 and 10 are their owners' companies,
        // so side + 1 is always the owner of side. An address that reads as 0 is not checked.
        for (int side : {7, 9}) {
            if (r[side].toLongLong() != 0 && r[side + 1].toInt() != company)
                found << u"weighing %1 of company %2 is stored at address %3 of company %4"_s.arg(id).arg(company).arg(
                    r[side].toString(), r[side + 1].toString());
        }
        // Any slaughter record of this weighing filed under a different lot counts.
        if (r[11].toInt() != 0)
            found << u"weighing %1's slaughter record names another lot than %2"_s.arg(id).arg(r[1].toInt());
    }
    return found;
}

QStringList Invariants::quartering() const
{
    QStringList found;
    // Only weighings with ORIGEM 'M' qualify. A closed lot must hold a QUARTEIO_PESAGEM row for
    // each of them, and no row may exist for a weighing in an open lot or for a non-qualifying
    // one. The inner JOIN leaves out weighings whose lot is missing; classes() reports those.
    const QString sql =
        u"SELECT C.ID_CARCACA_PESAGEM, C.ID_LOTE_ABATE, C.ORIGEM, L.DATA_ENCERRAMENTO, "
        "(SELECT COUNT(*) FROM VELOR_PCP.QUARTEIO_PESAGEM Q WHERE Q.ID_CARCACA_PESAGEM = C.ID_CARCACA_PESAGEM) "
        "FROM VELOR_PEC.CARCACA_PESAGEM C JOIN VELOR_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = C.ID_LOTE_ABATE"_s;
    for (const QVariantList &r : rows(sql)) {
        const bool closed = isSet(r[3]);
        const bool qualifies = r[2].toString() == u"M"_s;
        const bool quartered = r[4].toInt() > 0;
        if (closed && qualifies && !quartered)
            found << u"closed lot %1 lacks the quartering of weighing %2"_s.arg(r[1].toInt()).arg(r[0].toLongLong());
        // The text says "closed" or "open" from the lot state alone, so a non-qualifying weighing
        // in a closed lot reads "closed lot … holds the quartering".
        if ((!closed || !qualifies) && quartered)
            found << u"%1 lot %2 holds the quartering of weighing %3"_s.arg(closed ? u"closed"_s : u"open"_s)
                         .arg(r[1].toInt())
                         .arg(r[0].toLongLong());
    }
    // The first query starts from the weighings, so quartering rows whose weighing was deleted are
    // found here with NOT EXISTS.
    for (const QVariantList &r : rows(u"SELECT Q.ID_CARCACA_PESAGEM FROM VELOR_PCP.QUARTEIO_PESAGEM Q WHERE NOT EXISTS "
                                      "(SELECT 1 FROM VELOR_PEC.CARCACA_PESAGEM C WHERE C.ID_CARCACA_PESAGEM = "
                                      "Q.ID_CARCACA_PESAGEM)"_s))
        found << u"the quartering of deleted weighing %1 is left"_s.arg(r[0].toLongLong());
    return found;
}

QStringList Invariants::totals(const TF_CarcacaPesagem &window) const
{
    // The lot typed into the window is summed. A lot of 0 is treated as no lot.
    const qint64 lot = qint64(window.idLoteAbate());
    const auto sums = rows(u"SELECT COUNT(*), SUM(PESO1 + PESO2) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = %1"_s.arg(lot));
    const int count = sums[0][0].toInt();
    const Decimal sum = weightOf(sums[0][1]);
    const QString heads = window.lblTotalCabecas->text();
    const QString weight = window.lblPesoTotal->text();
    const QString mean = window.lblMediaPeso->text();
    const QString shown = u"lot %1's header shows %2 heads, %3 kg, mean %4"_s.arg(lot).arg(heads, weight, mean);
    // With no lot, or a lot without weighings, all three labels must be empty. Any text in them is
    // one violation.
    if (lot == 0 || count == 0) {
        if (!heads.isEmpty() || !weight.isEmpty() || !mean.isEmpty())
            return {shown + u" for a lot without weighings"_s};
        return {};
    }
    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    // The expected weight is the sum rounded to 2 decimals and written in Brazilian Portuguese
    // format, so 1234.5 kg must read 1.234,50. It is compared as text.
    const QString expectedWeight = pt.toString(sum.rounded(2).toDouble(), 'f', 2);
    // The mean passes if it parses in that locale, is a whole number and lies within half a
    // kilogram of the exact mean, with 1e-9 of slack for double error. For example, 402.75 kg over
    // 2 heads has an exact mean of 201.375, so only 201 passes.
    bool meanOk = false;
    const double meanValue = pt.toDouble(mean, &meanOk);
    const double exactMean = sum.toDouble() / count;
    const bool meanFits = meanOk && meanValue == std::round(meanValue) && std::abs(meanValue - exactMean) <= 0.5 + 1e-9;
    // The head count must equal the database count exactly. A mismatch in any of the three labels
    // gives one message carrying the database's count and weight.
    if (heads != QString::number(count) || weight != expectedWeight || !meanFits)
        return {shown + u"; the lot holds %1 heads, %2 kg"_s.arg(count).arg(expectedWeight)};
    return {};
}

Invariants::Snapshot Invariants::snapshot() const
{
    Snapshot s;
    // Each row becomes the key "table firstcolumn", and its value is the remaining columns joined
    // by '|'. Double columns go through weightOf, so weights appear as scale-3 text.
    const auto add = [&](const QString &table, const QString &sql) {
        for (const QVariantList &r : rows(sql)) {
            QStringList values;
            for (int i = 1; i < r.size(); ++i)
                values << (r[i].typeId() == QMetaType::Double ? weightOf(r[i]).toString() : r[i].toString());
            s.insert(table + u' ' + r[0].toString(), values.join(u'|'));
        }
    };
    // Other code relies on this column order. After the id, a weighing's value starts with lot,
    // CARCACA1, CARCACA2, PESO1 and PESO2, and a lot's value starts with DATA_ENCERRAMENTO.
    add(u"weighing"_s, u"SELECT ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, CARCACA2, PESO1, PESO2, "
                       "ID_CLASSIFICACAO_PESAGEM, ID_ESPECIE_GADO, ORIGEM, LIBERADO_ENTRADA, ID_ENDERECO_ALMOXARIFADO, "
                       "ID_ENDERECO_ALMOXARIFADO_B, PERCENTUAL_DESCONTO_PESO FROM VELOR_PEC.CARCACA_PESAGEM"_s);
    add(u"lot"_s, u"SELECT ID_LOTE_ABATE, DATA_ENCERRAMENTO, PESAGENS_IMPORTADAS, DATA_INICIO, DATA_FIM, "
                  "QTDE_MORTOS_VIAGEM, QTDE_MORTOS_SEQUESTRO, DATA_LIBERACAO_FAT FROM VELOR_PEC.LOTE_ABATE"_s);
    // Quartering rows carry only the constant 1, so they record existence. Import rows collapse
    // into the single key "import rows all" holding the table's count, and lot files are kept as
    // their length.
    add(u"quartering"_s, u"SELECT ID_CARCACA_PESAGEM, 1 FROM VELOR_PCP.QUARTEIO_PESAGEM"_s);
    add(u"slaughter record"_s, u"SELECT ID_CARCACA_PESAGEM, ID_LOTE_ABATE FROM VELOR_PEC.REGISTRO_ABATE"_s);
    add(u"import rows"_s, u"SELECT 'all', COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM_IMPORTACAO"_s);
    add(u"lot file"_s, u"SELECT ID_LOTE_ABATE, LENGTH(ARQUIVO) FROM VELOR_PEC.LOTE_ABATE_ARQUIVO"_s);
    return s;
}

// Walks before's keys and then after's new ones. A key on one side only prints "(none)" for the
// other side. The walk stops at five texts, so the result is a sample; an empty list means both
// snapshots hold the same keys and values.
QStringList Invariants::differences(const Snapshot &before, const Snapshot &after)
{
    QStringList out;
    QStringList keys = before.keys() + after.keys();
    keys.removeDuplicates();
    for (const QString &key : keys) {
        const auto a = before.find(key), b = after.find(key);
        if (a != before.end() && b != after.end() && *a == *b)
            continue;
        out << u"%1: %2 -> %3"_s.arg(key, a != before.end() ? *a : u"(none)"_s, b != after.end() ? *b : u"(none)"_s);
        if (out.size() == 5)
            break;
    }
    return out;
}
