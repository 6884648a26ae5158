#pragma once

#include "platform/Errors.h"

#include <QSqlDatabase>
#include <QString>

#include <chrono>
#include <functional>

// How long a statement waits for a row that another station holds locked (a long close, a
// transaction left open there) before the action gives up: the windows run on the UI thread, and
// a wait without end would freeze them. Each connection has its bound (the module gives the
// host's the one of its settings when it adopts it); where none was given, defaultBound.
namespace LockWait {

constexpr std::chrono::seconds defaultBound{5};

std::chrono::milliseconds bound(const QSqlDatabase &db);
// At least a millisecond (none at all would mean no bound on some engines). Oracle counts its
// wait in whole seconds and waits the next whole second.
void setBound(const QSqlDatabase &db, std::chrono::milliseconds bound);

// Ends a SELECT that locks the rows it reads until the transaction ends, with the connection's
// bound where the engine spells it in the statement.
QString rowLockClause(const QSqlDatabase &db);

// Runs `lockingRead`, a SELECT of `table` that ends in rowLockClause(db), inside the caller's
// transaction, waiting at most the connection's bound for a lock held elsewhere. Past the bound
// it throws LockNotGranted: nothing more is locked or written, and the caller's transaction is to
// end with the error. Leaves the session's own settings as it found them.
void run(const QSqlDatabase &db, const QString &table, const std::function<void()> &lockingRead);

} // namespace LockWait

// Another station held a lock past the bound; the action changed nothing and can be tried again.
class LockNotGranted : public UserError
{
public:
    using UserError::UserError;

    // The standard text, in the active language.
    static QString text();
};
