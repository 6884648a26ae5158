#pragma once

#include "carcass/common/WeighingWeight.h"

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// What the lot sheet prints, read from the database and summed without widgets: the lot's
// header, its carcasses, the totals by weight class and by species and the weight histogram.
// Weights are summed as decimals at the columns' scale, so the totals equal the database's.
class LotSheet
{
public:
    static constexpr int WeightScale = WeighingWeight::scale;

    struct Header
    {
        QString company;
        QDate date;
        qint64 idLoteAbate = 0; // the number typed in the window's "Lote"
        qint64 lotNumber = 0;
        qint64 sequence = 0;
        QString cattleOwner;
        int received = 0;
        int weighed = 0;
        int dead = 0;
    };

    struct Carcass
    {
        qint64 carcass1 = 0;
        Decimal weight1;
        qint64 carcass2 = 0;
        Decimal weight2;
        Decimal total;
        QString species;
        QString weightClass;
        QString typification;
    };

    // One line of a totals table. A weight class carries its bounds.
    struct Group
    {
        QString name;
        int count = 0;
        Decimal weight;
        Decimal lower;
        Decimal upper;
    };

    // Carcasses whose total weight lies in [lower, upper).
    struct Bin
    {
        Decimal lower;
        Decimal upper;
        int count = 0;
    };

    // Reads the lot `idLoteAbate`. Throws UserError when it does not exist, DatabaseError when a
    // statement fails.
    void read(const QSqlDatabase &db, qint64 idLoteAbate);

    const Header &header() const { return m_header; }
    const QList<Carcass> &carcasses() const { return m_carcasses; }
    const QList<Group> &byClass() const { return m_byClass; }
    const QList<Group> &bySpecies() const { return m_bySpecies; }
    Decimal totalWeight() const;
    // `total` over `count` carcasses at `scale` (at most the weight scale), rounded as the
    // database rounds; 0 without carcasses.
    static Decimal mean(const Decimal &total, qint64 count, int scale = WeightScale);

    // Equal bins over the carcass weights, their width a round number (1, 2 or 5 times a power of
    // ten) near the range over the square root of the count, at most `maxBins` of them.
    QList<Bin> histogram(int maxBins = 20) const;
    // One bin per weight-class range of the lot's carcasses (classes of the same range are one
    // bin), ordered by weight, so that the chart shows the class distribution; the equal bins
    // when no carcass has a class with bounds.
    QList<Bin> classHistogram() const;

private:
    void readHeader(const QSqlDatabase &db, qint64 idLoteAbate);
    void readCarcasses(const QSqlDatabase &db, qint64 idLoteAbate);
    void sum();

    Header m_header;
    QList<Carcass> m_carcasses;
    QList<Group> m_byClass;
    QList<Group> m_bySpecies;
};
