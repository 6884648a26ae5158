#pragma once

#include "BulkInsert.h"

// How one engine writes the rows of a BulkInsert.
class BulkInsertWriter
{
public:
    using Written = std::function<void(qsizetype rows)>;

    virtual ~BulkInsertWriter() = default;
    // Writes `rows` (full rows, every value typed) inside the transaction the caller holds;
    // `written` is told the rows written so far by this call.
    virtual void write(const QList<QVariantList> &rows, const Written &written) = 0;

    static std::unique_ptr<BulkInsertWriter> create(const QSqlDatabase &db, const BulkInsert &insert,
                                                    BulkInsert::Method method);
};

std::unique_ptr<BulkInsertWriter> sqliteBulkWriter(const QSqlDatabase &db, const BulkInsert &insert);
std::unique_ptr<BulkInsertWriter> copyBulkWriter(const QSqlDatabase &db, const BulkInsert &insert);
std::unique_ptr<BulkInsertWriter> arrayBulkWriter(const QSqlDatabase &db, const BulkInsert &insert);
