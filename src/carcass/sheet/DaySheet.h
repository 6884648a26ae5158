#pragma once

#include "carcass/sheet/LotSheet.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The day's production of a company: every lot slaughtered on a date or in a range of dates,
// each summed as its lot sheet sums it (payable weight, the dead and the unweighed apart), and
// the totals of the days by weight class and by destination.
class DaySheet
{
public:
    struct Lot
    {
        qint64 id = 0;
        QDate date;
        qint64 lotNumber = 0;
        qint64 sequence = 0;
        QString cattleOwner;
        int heads = 0;   // every weighing
        int weighed = 0; // with a weight
        int dead = 0;
        LotSheet::Group payable;
        bool closed = false;
    };

    // Reads the lots of `company` whose slaughter date lies in [from, to]. Throws DatabaseError
    // when a statement fails.
    void read(const QSqlDatabase &db, qint64 company, const QDate &from, const QDate &to);

    QString company() const { return m_company; }
    QDate from() const { return m_from; }
    QDate to() const { return m_to; }
    const QList<Lot> &lots() const { return m_lots; }
    const QList<LotSheet::Group> &byClass() const { return m_byClass; }
    const QList<LotSheet::Group> &byDestinationA() const { return m_byDestinationA; }
    const QList<LotSheet::Group> &byDestinationB() const { return m_byDestinationB; }
    LotSheet::Group payable() const { return LotSheet::sumOf(m_byClass); }
    int heads() const;
    int weighed() const;
    int dead() const;

private:
    QString m_company;
    QDate m_from;
    QDate m_to;
    QList<Lot> m_lots;
    QList<LotSheet::Group> m_byClass;
    QList<LotSheet::Group> m_byDestinationA;
    QList<LotSheet::Group> m_byDestinationB;
};
