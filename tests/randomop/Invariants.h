#pragma once

#include "ExpectedWeighings.h"
#include "Plant.h"

#include <QMap>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>

class TF_CarcacaPesagem;

// The lot's invariants, read with the test's own statements (never the window's), each check
// returning one text per violation.
class Invariants
{
public:
    Invariants(const QSqlDatabase &db, const Plant::Settings &settings);

    // Carcass numbers unique within a lot; every weighing holds the weights expected of it,
    // none is missing or unexpected, none is below 0.
    QStringList weighings(const ExpectedWeighings &expected) const;
    // A weighing's class fits its stored weights under its lot's company's classes and
    // discount; its class, addresses and slaughter record agree with its lot.
    QStringList classes() const;
    // A closed lot holds the quartering of exactly its qualifying weighings, an open lot none,
    // and no quartering outlives its weighing.
    QStringList quartering() const;
    // The header's totals are the sums of the lot in the lot edit.
    QStringList totals(const TF_CarcacaPesagem &window) const;

    // Everything an action may write, row by row (key: table and row), for "a refused action
    // changes nothing".
    using Snapshot = QMap<QString, QString>;
    Snapshot snapshot() const;
    // The rows that differ, at most a few, as texts.
    static QStringList differences(const Snapshot &before, const Snapshot &after);

    // One row of `sql` per entry.
    QList<QVariantList> rows(const QString &sql) const;
    // The stored weights of a weighing (none when it is gone).
    std::optional<std::pair<Decimal, Decimal>> weights(qint64 id) const;
    bool lotClosed(int lot) const;
    int importedFlag(int lot) const;

private:
    QSqlDatabase m_db;
    Plant::Settings m_settings;
};

Decimal weightOf(const QVariant &value);
bool isSet(const QVariant &date);
