/*
 * Scans every expected weighing and returns the ids of those in the lot, in ascending id order.
 */
#include "ExpectedWeighings.h"

QList<qint64> ExpectedWeighings::idsOf(int lot) const
{
    QList<qint64> ids;
    for (auto it = m_weighings.cbegin(); it != m_weighings.cend(); ++it) {
        if (it->lot == lot)
            ids << it.key();
    }
    return ids;
}
