#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>

// A window on what the data layer hands to the driver: every statement it sends, with the values
// bound to it as they go (a column of an array-bound write as one list per column), and whether a
// transaction was open when the driver's statement was made and when it runs. Tests listen to
// check what would reach an engine they cannot run; nothing listens in the product.
namespace SentStatements {

struct Statement
{
    QString sql;
    QVariantList values;
    // Qt's Oracle driver fixes a statement's commit mode when it is made: one made outside a
    // transaction commits each time it runs (SELECTs included), so run inside a transaction it
    // ends that transaction early; one made inside and run outside never commits at all.
    bool preparedInTransaction = false;
    bool runInTransaction = false;

    bool runsInAnotherTransactionState() const { return preparedInTransaction != runInTransaction; }
};

using Listener = std::function<void(const QSqlDatabase &db, const Statement &statement)>;

// Listens from construction to destruction, on every connection and thread.
class Listening
{
public:
    explicit Listening(Listener listener);
    ~Listening();
    Listening(const Listening &) = delete;
    Listening &operator=(const Listening &) = delete;

private:
    int m_id;
};

// Whether anyone listens (callers skip building the values when nobody does).
bool isListened();
// Called by the data layer for each statement, just before the driver gets it: one made just now,
// or one made earlier, when a transaction was open or not (`preparedInTransaction`).
void sent(const QSqlDatabase &db, const QString &sql, const QVariantList &values);
void sent(const QSqlDatabase &db, const QString &sql, const QVariantList &values, bool preparedInTransaction);

// An empty value that carries no type: a driver has to guess the column's type from it.
bool isUntypedNull(const QVariant &value);
// The first untyped null among `values`, looking into lists: its position ("3", "2[0]"), or "".
QString untypedNullAt(const QVariantList &values);

} // namespace SentStatements
