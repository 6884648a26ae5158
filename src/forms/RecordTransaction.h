#pragma once

#include <functional>

class DataSet;
class Query;

// The save and delete transactions of a record editor on the caller's query (cached updates
// written through its update object). A failure rolls back and passes on: a failed save
// leaves the record in edit with the user's values, a failed delete discards the cached
// changes. When another station changed or deleted the record meanwhile, the cached changes
// are dropped and the record is read again (RecordChangedError passes on).
class RecordTransaction
{
public:
    // Runs inside the transaction; true for a delete, false for a save.
    using CommitHook = std::function<void(bool deleting)>;

    static void save(Query &table, const CommitHook &onCommit);
    static void removeCurrent(Query &table, const CommitHook &onCommit);
};
