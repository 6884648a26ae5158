#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>

// The lot typed in the carcass weighing window must be scheduled for slaughter (have pen
// assignments) on the slaughter date shown, for the company chosen: another company's lot is
// judged by that company's classes, discount and addresses, so it is not found here.
class LotEntry
{
    Q_DECLARE_TR_FUNCTIONS(LotEntry)
public:
    explicit LotEntry(const QSqlDatabase &db);

    enum class Result { Scheduled, NotScheduled, OtherDate, OtherCompany };

    // One statement; no messages.
    Result check(double idLoteAbate, const QDate &dataAbate, double codigoEmpresa) const;
    // The check with its warning: true when the lot may be loaded.
    bool verify(double idLoteAbate, const QDate &dataAbate, double codigoEmpresa) const;

private:
    QSqlDatabase m_db;
};
