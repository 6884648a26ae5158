#pragma once

#include "carcass/common/CarcassChecks.h"
#include "carcass/common/WeighingWeight.h"

#include "platform/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What the lot sheet prints, read from the database and summed without widgets: the lot's
// header and state, its carcasses, the payable totals by weight class, species, destination,
// quality, carcass typification and age, the dead animals and the heads not yet weighed apart,
// the spread of the weighed carcasses and the weight histogram. Weights are summed as decimals
// at the columns' scale, so the totals equal the database's.
class LotSheet
{
public:
    static constexpr int WeightScale = WeighingWeight::scale;
    // Kilograms in one arroba, the unit cattle is priced by.
    static constexpr int KilogramsPerArroba = 15;
    static constexpr int ArrobaScale = 2;

    struct Header
    {
        QString company;
        qint64 companyCode = 0;
        QDate date;
        qint64 idLoteAbate = 0; // the number typed in the window's "Lote"
        qint64 lotNumber = 0;
        qint64 sequence = 0;
        QString cattleOwner;
        int received = 0;
        int weighed = 0;
        int dead = 0;
        qint64 purchaseOrder = 0; // 0: none
        QStringList pens;
        QDateTime weighingStart; // invalid: not written
        QDateTime weighingEnd;
        QDateTime closedAt;      // invalid: the lot is open
        QString closedBy;
        bool isClosed() const { return closedAt.isValid(); }
    };

    // Dead in transport or in sequestration: the destination is the company's typification of it.
    enum class Dead { No, InTransport, InSequestration };

    struct Carcass
    {
        qint64 id = 0;
        qint64 carcass1 = 0;
        Decimal weight1;
        qint64 carcass2 = 0;
        Decimal weight2;
        Decimal total;
        QString species;
        qint64 speciesId = 0;
        QString weightClass;
        QString typification; // the carcass typification
        QString destination;  // side A
        QString destinationB; // side B; empty: as side A
        QString quality;
        QString age;
        Dead dead = Dead::No;
        // Both halves 0: the head is still to be weighed.
        bool isWeighed() const { return !weight1.isZero() || !weight2.isZero(); }
        bool isPayable() const { return dead == Dead::No && isWeighed(); }
        QString destinationOfB() const { return destinationB.isEmpty() ? destination : destinationB; }
    };

    // One line of a totals table: heads (or halves), their weight and how many of them were
    // weighed, which is what means divide by. A weight class carries its bounds.
    struct Group
    {
        QString name;
        int count = 0;
        Decimal weight;
        Decimal lower;
        Decimal upper;
        int weighed = 0;
        Decimal arrobas() const { return LotSheet::arrobas(weight); }
        Decimal meanWeight(int scale = 2) const { return LotSheet::mean(weight, weighed, scale); }
    };

    // Carcasses whose total weight lies in [lower, upper).
    struct Bin
    {
        Decimal lower;
        Decimal upper;
        int count = 0;
    };

    // The spread of the payable weighed carcasses; the differences between the halves only of
    // the heads with both halves weighed.
    struct Spread
    {
        int weighed = 0;
        Decimal minimum;
        Decimal maximum;
        Decimal mean;
        Decimal deviation; // sample standard deviation, 2 decimals; 0 below two carcasses
        int paired = 0;
        Decimal meanDifference;
        Decimal largestDifference;
    };

    // Reads the lot `idLoteAbate`. Throws UserError when it does not exist, DatabaseError when a
    // statement fails.
    void read(const QSqlDatabase &db, qint64 idLoteAbate);

    const Header &header() const { return m_header; }
    const QList<Carcass> &carcasses() const { return m_carcasses; }
    // The payable carcasses only: weighed and not dead.
    const QList<Group> &byClass() const { return m_byClass; }
    const QList<Group> &bySpecies() const { return m_bySpecies; }
    // Halves: side A's weight under its destination, side B's under its own (or side A's).
    const QList<Group> &byDestinationA() const { return m_byDestinationA; }
    const QList<Group> &byDestinationB() const { return m_byDestinationB; }
    const QList<Group> &byQuality() const { return m_byQuality; }
    const QList<Group> &byTypification() const { return m_byTypification; }
    const QList<Group> &byAge() const { return m_byAge; }
    // Dead in transport, then dead in sequestration (the lines with heads only).
    const QList<Group> &dead() const { return m_dead; }
    Group payable() const;
    // The sum of `groups`, under "Total".
    static Group sumOf(const QList<Group> &groups);
    // `groups` gathered into `into` by name, counts and weights summed (a class keeps its
    // bounds), in the order `into` has them, new names after.
    static void merge(QList<Group> &into, const QList<Group> &groups);
    // Classes in the order of their weights; other groups by name; the unnamed last.
    static void sortClasses(QList<Group> &classes);
    static void sortByName(QList<Group> &groups);
    int unweighed() const { return m_unweighed; }
    const Spread &spread() const { return m_spread; }
    // The carcasses to look at before the lot is closed (CarcassChecks over every carcass of
    // the lot, with the company's classes and the share of the settings), in the lot's order.
    struct ToLookAt
    {
        int carcass = 0; // in carcasses()
        int reasons = 0; // CarcassChecks::Reason flags
    };
    const QList<ToLookAt> &toLookAt() const { return m_toLookAt; }
    const Decimal &halfShare() const { return m_halfShare; }
    // Every carcass of the lot, payable or not.
    Decimal totalWeight() const;

    // `total` over `count` carcasses at `scale` (at most the weight scale), rounded as the
    // database rounds; 0 without carcasses.
    static Decimal mean(const Decimal &total, qint64 count, int scale = WeightScale);
    static Decimal arrobas(const Decimal &kilograms) { return mean(kilograms, KilogramsPerArroba, ArrobaScale); }

    // Equal bins over the payable carcass weights, their width a round number (1, 2 or 5 times a
    // power of ten) near the range over the square root of the count, at most `maxBins` of them.
    QList<Bin> histogram(int maxBins = 20) const;
    // One bin per weight-class range of the lot's carcasses (classes of the same range are one
    // bin), ordered by weight, so that the chart shows the class distribution; the equal bins
    // when no carcass has a class with bounds.
    QList<Bin> classHistogram() const;

private:
    void readHeader(const QSqlDatabase &db, qint64 idLoteAbate);
    void readPens(const QSqlDatabase &db, qint64 idLoteAbate);
    void readCarcasses(const QSqlDatabase &db, qint64 idLoteAbate);
    void sum();
    void measureSpread();
    void lookAt(const QSqlDatabase &db);

    Header m_header;
    QList<Carcass> m_carcasses;
    QList<Group> m_byClass;
    QList<Group> m_bySpecies;
    QList<Group> m_byDestinationA;
    QList<Group> m_byDestinationB;
    QList<Group> m_byQuality;
    QList<Group> m_byTypification;
    QList<Group> m_byAge;
    QList<Group> m_dead;
    int m_unweighed = 0;
    Spread m_spread;
    QList<ToLookAt> m_toLookAt;
    Decimal m_halfShare;
};
