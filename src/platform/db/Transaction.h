#pragma once

#include <QSqlDatabase>

// Explicit transactions on a connection, with the "is one open?" question the record cycle
// asks. Outside a transaction every statement commits at once (auto-commit).
namespace Transactions {
bool inTransaction(const QSqlDatabase &db);
// Tells the open transaction of the connection from every other one, before or after it (0: none
// is open), for what needs doing once per transaction.
quint64 current(const QSqlDatabase &db);
void begin(const QSqlDatabase &db);    // throws DatabaseError
void commit(const QSqlDatabase &db);   // throws DatabaseError
void rollback(const QSqlDatabase &db); // never throws
} // namespace Transactions

// Begins on construction (unless one is open already: then it joins it and leaves the end to
// its owner), rolls back on destruction unless commit() ran.
class TransactionGuard
{
public:
    explicit TransactionGuard(const QSqlDatabase &db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    void commit();
    // Ends the transaction now (what it locked is let go), before the operator is told why.
    void rollback();

private:
    QSqlDatabase m_db;
    bool m_owner = false;
    bool m_done = false;
};
