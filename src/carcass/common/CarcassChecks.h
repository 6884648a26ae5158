#pragma once

#include "platform/Decimal.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// Weighings a person should look at before the lot is closed. They are warnings, never
// refusals: the halves differ by more than a share of their mean, one half is 0 and the other
// is not, the carcass weight lies outside every class of its species, or more than three
// standard deviations from the mean of the weighings checked together.
class CarcassChecks
{
public:
    enum Reason {
        HalvesDiffer = 1,
        OneHalfZero = 2,
        OutsideClasses = 4,
        FarFromMean = 8,
    };

    struct Weighing
    {
        qint64 id = 0;
        qint64 species = 0;
        Decimal weight1;
        Decimal weight2;
    };

    // A weight class's bounds, both inclusive, as the class look-up takes them.
    struct ClassRange
    {
        qint64 species = 0;
        Decimal lower;
        Decimal upper;
    };

    struct Finding
    {
        qint64 id = 0;
        int reasons = 0; // Reason flags
    };

    // The share of the halves' mean, in percent, beyond which their difference is worth a look.
    static constexpr int DefaultHalfShare = 10;

    CarcassChecks(QList<ClassRange> classes, const Decimal &halfSharePercent);

    // The findings of `weighings`, in their order; a weighing with none is not listed. A head
    // with both halves 0 is not weighed yet and is neither checked nor in the mean.
    QList<Finding> check(const QList<Weighing> &weighings) const;

    // Why, in the session's language: the reasons joined by "; ".
    static QString reasonText(int reasons, const Decimal &halfSharePercent);

    // The active classes of `company`.
    static QList<ClassRange> readClasses(const QSqlDatabase &db, qint64 company);
    // "Checks/HalfDifferencePercent" of the module's settings (organisation "Velor", application
    // "CarcacaPesagem"); absent, or not a number above 0: DefaultHalfShare.
    static Decimal halfShareSetting();
    static Decimal halfShareOf(const QString &value);

private:
    QList<ClassRange> m_classes;
    Decimal m_halfShare;
};
