#pragma once

#include "platform/Decimal.h"

#include <QList>
#include <QMap>
#include <QString>

// What the test knows every weighing must hold: the weights the operator typed, the file held
// or the second station wrote, and where the weighing came from. The database is compared with
// it after every step.
class ExpectedWeighings
{
public:
    enum class Origin { Plant, Generated, Imported };

    struct Weighing
    {
        int lot = 0;
        Decimal peso1;
        Decimal peso2;
        Origin origin = Origin::Plant;
    };

    void add(qint64 id, const Weighing &w) { m_weighings.insert(id, w); }
    void remove(qint64 id) { m_weighings.remove(id); }
    bool contains(qint64 id) const { return m_weighings.contains(id); }
    const Weighing &at(qint64 id) const { return m_weighings.find(id).value(); }
    Weighing &at(qint64 id) { return m_weighings.find(id).value(); }
    QList<qint64> ids() const { return m_weighings.keys(); }
    QList<qint64> idsOf(int lot) const;
    void clear() { m_weighings.clear(); }

private:
    QMap<qint64, Weighing> m_weighings;
};
