#pragma once

#include "platform/Errors.h"
#include "platform/db/LockWait.h"

#include <QCoreApplication>
#include <QSqlDatabase>

// The lot row locked for the rest of the caller's transaction, and its state as it is now.
// Several stations work on one lot (weighing, the office closing it, invoicing): a write that
// depends on the lot being open or closed checks it here, never in what the window read when it
// loaded the lot. On SQLite the transaction's write lock serves instead of a row lock.
class LotLock
{
    Q_DECLARE_TR_FUNCTIONS(LotLock)
public:
    struct State
    {
        bool found = false;
        bool encerrado = false;            // DATA_ENCERRAMENTO set
        bool liberadoFaturamento = false;  // DATA_LIBERACAO_FAT set
    };

    // Call inside a transaction. Waits at most the connection's lock bound (LockWait) for a lock
    // another station holds on the lot, then throws LotLockedElsewhere.
    static State lock(const QSqlDatabase &db, double idLoteAbate);
    // Whether a state's date column is set (an empty text, as some engines leave it, is not).
    static bool isSet(const QVariant &date);

    // Said when another station changed the lot's state since the window loaded it, where the
    // window has no message of its own for the new state.
    static QString changedElsewhereText();
    // Said when another station kept the lot locked past the bound.
    static QString lockedElsewhereText();
};

// A write refused because the lot's state changed at another station since it was loaded: the
// window shows the message and reloads the lot.
class LotChangedElsewhere : public UserError
{
public:
    using UserError::UserError;
};

// Another station kept the lot locked (changing it) past the bound: the action ends having written
// nothing, and the operator can try it again.
class LotLockedElsewhere : public LockNotGranted
{
public:
    using LockNotGranted::LockNotGranted;
};
