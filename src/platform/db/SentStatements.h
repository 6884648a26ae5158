#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>

// A window on what the data layer hands to the driver: every statement it sends, with the values
// bound to it as they go (a column of an array-bound write as one list per column). Tests listen
// to check what would reach an engine they cannot run; nothing listens in the product.
namespace SentStatements {

using Listener = std::function<void(const QSqlDatabase &db, const QString &sql, const QVariantList &values)>;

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
// Called by the data layer for each statement, just before the driver gets it.
void sent(const QSqlDatabase &db, const QString &sql, const QVariantList &values);

// An empty value that carries no type: a driver has to guess the column's type from it.
bool isUntypedNull(const QVariant &value);
// The first untyped null among `values`, looking into lists: its position ("3", "2[0]"), or "".
QString untypedNullAt(const QVariantList &values);

} // namespace SentStatements
