#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QVariant>

// Undoing the import of a lot's weighing file: the weighings the import wrote (those with an
// import row) and their slaughter records go, and the lot is no longer marked as imported, all
// in one transaction. Heads weighed by hand or generated before the import stay.
class ImportUndo
{
    Q_DECLARE_TR_FUNCTIONS(ImportUndo)
public:
    explicit ImportUndo(const QSqlDatabase &db);

    // A closed lot (`dataEncerramento` set) throws UserError and nothing changes. Otherwise the
    // user confirms; returns true when the weighings were removed, false when declined. A lot
    // that another station closed in the meantime throws LotChangedElsewhere.
    bool run(double idLoteAbate, const QVariant &dataEncerramento) const;

private:
    QSqlDatabase m_db;
};
