#pragma once

#include "SqlDialect.h"

#include <QString>
#include <QVariantMap>

// The statements of a run as the Oracle dialect renders them, written down beside the run on
// another engine (VELOR_ORACLE_STATEMENTS=FILE). Production runs on Oracle; the tests run on
// SQLite and PostgreSQL. With a file set, SqlDialect::of() hands out a dialect that returns the
// real engine's text with Oracle's own rendering of each fragment carried beside it in a
// comment, and the statement runner writes every statement it sends, the fragments swapped for
// Oracle's, to the file (an Oracle grammar reads it in the tests). Without a file nothing changes.
namespace OracleRendering {

// Whether this process writes its statements down.
bool recording();

// The dialect to use for `real`'s connections while recording.
const SqlDialect &beside(const SqlDialect &real);

// `sql` with every marked fragment replaced by Oracle's rendering; empty when `sql` renders to
// nothing on Oracle.
QString resolve(const QString &sql);

// Writes down a statement the runner sends (marked as `beside` renders it) with the values
// bound to it, once per text; a parameter bound as an empty text is named with it (Oracle
// receives that as NULL).
void sent(const QString &sql, const QVariantMap &params);

// Writes down a statement Oracle would be sent where the engine of this run sends none.
void renderedOnly(const QString &oracleSql);

} // namespace OracleRendering
