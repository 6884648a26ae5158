/*
 * Keeps the process-wide list of statement listeners and hands each sent statement to them.
 * Listening registers under a mutex with a fresh id and removes that id on destruction. An atomic
 * count lets sent return at once when nobody listens. Listeners are copied out under the lock and
 * called after it is released, so a listener may start or end a Listening without deadlock.
 */
#include "SentStatements.h"

#include "Transaction.h"

#include <QAtomicInt>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <utility>

namespace {

struct Registered
{
    int id;
    SentStatements::Listener listener;
};

QMutex mutex;
// Counted apart from the list so isListened can check it without taking the mutex.
QAtomicInt listening;

QList<Registered> &listeners()
{
    static QList<Registered> l;
    return l;
}

} // namespace

SentStatements::Listening::Listening(Listener listener)
{
    static int next = 0;
    const QMutexLocker lock(&mutex);
    m_id = ++next;
    listeners().append({m_id, std::move(listener)});
    listening.ref();
}

SentStatements::Listening::~Listening()
{
    const QMutexLocker lock(&mutex);
    listeners().removeIf([this](const Registered &r) { return r.id == m_id; });
    listening.deref();
}

bool SentStatements::isListened()
{
    return listening.loadRelaxed() > 0;
}

void SentStatements::sent(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    if (isListened())
        sent(db, sql, values, Transactions::inTransaction(db));
}

void SentStatements::sent(const QSqlDatabase &db, const QString &sql, const QVariantList &values,
                          bool preparedInTransaction)
{
    if (!isListened())
        return;
    const Statement statement{sql, values, preparedInTransaction, Transactions::inTransaction(db)};
    QList<Listener> current;
    {
        const QMutexLocker lock(&mutex);
        for (const Registered &r : std::as_const(listeners()))
            current.append(r.listener);
    }
    for (const Listener &l : std::as_const(current))
        l(db, statement);
}

bool SentStatements::isUntypedNull(const QVariant &value)
{
    return !value.metaType().isValid();
}

// Searches depth-first in order. Example: for [1, [untyped, 2], untyped] the result is "1[0]", not
// "2".
QString SentStatements::untypedNullAt(const QVariantList &values)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        if (isUntypedNull(v))
            return QString::number(i);
        if (v.typeId() == QMetaType::QVariantList) {
            const QString inner = untypedNullAt(v.toList());
            if (!inner.isEmpty())
                return QStringLiteral("%1[%2]").arg(i).arg(inner);
        }
    }
    return {};
}
