/*
 * Reads the SQL scripts and the sequence list compiled in as Qt resources and prepares their text
 * for execution. resource() is the single way to the files, and sequences() parses sequences.txt
 * through it. statements() cuts a script into separately executable statements, tableNames() lists
 * the schema-qualified tables a script creates, and toSqlite() rewrites PostgreSQL table DDL so
 * the same script also runs on SQLite. Every member is static; the only state kept is the compiled
 * regular expressions and the one-time resource registration.
 */
#include "SqlScript.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

// Q_INIT_RESOURCE may not be expanded inside a namespace, so the registration sits in this free
// function outside erp.
static void initErpResources()
{
    Q_INIT_RESOURCE(erp_sql);
}

namespace erp {

QString SqlScript::resource(const QString &fileName)
{
    // The function-local static runs the registration once, on the first lookup; C++ makes that
    // first run thread-safe, and later calls skip it.
    static const bool initialised = (initErpResources(), true);
    Q_UNUSED(initialised);
    // fileName is relative to :/erp/sql, so "sequences.txt" opens ":/erp/sql/sequences.txt"; a
    // file that cannot be opened throws rather than yielding an empty script.
    QFile file(QStringLiteral(":/erp/sql/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("ERP stand-in resource missing: " + fileName.toStdString());
    return QString::fromUtf8(file.readAll());
}

QStringList SqlScript::statements(const QString &script)
{
    QStringList result;
    QString current;
    // inDollarBody flips on each line holding an odd number of $$, so "AS $$" opens a body, "$$
    // LANGUAGE plpgsql;" closes it, and a line with two $$ leaves the state as it was;
    // inTriggerBody lasts from a lone BEGIN to a lone END;.
    bool inDollarBody = false;
    bool inTriggerBody = false;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (const QString &rawLine : lines) {
        QString line = rawLine;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        // Blank and comment lines are dropped only outside a $$ body and are kept verbatim inside
        // one. Only whole-line comments go, so a ';' followed by "-- note" on the same line does
        // not end the statement.
        if (!inDollarBody && (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--"))))
            continue;
        current += line;
        current += QLatin1Char('\n');
        if (line.count(QLatin1String("$$")) % 2 == 1)
            inDollarBody = !inDollarBody;
        if (inDollarBody)
            continue;
        // Without this state, the first ';' inside a trigger body would cut the CREATE TRIGGER in
        // two; BEGIN must stand alone on its line, and the collected text must start with CREATE
        // TRIGGER.
        if (!inTriggerBody && trimmed.compare(QLatin1String("BEGIN"), Qt::CaseInsensitive) == 0
            && current.trimmed().startsWith(QLatin1String("CREATE TRIGGER"), Qt::CaseInsensitive)) {
            inTriggerBody = true;
            continue;
        }
        if (inTriggerBody) {
            if (trimmed.compare(QLatin1String("END;"), Qt::CaseInsensitive) == 0) {
                inTriggerBody = false;
                // A trigger keeps its closing ';' because END; belongs to its syntax; ordinary
                // statements lose theirs below.
                result << current.trimmed();
                current.clear();
            }
            continue;
        }
        if (trimmed.endsWith(QLatin1Char(';'))) {
            QString statement = current.trimmed();
            // The trimmed text ends with the ';' of this line, so chopping one character removes
            // exactly it: "SELECT 1;" becomes "SELECT 1".
            statement.chop(1);
            result << statement;
            current.clear();
        }
    }
    // Text after the last ';' still counts as a statement, so a final statement without its
    // semicolon is not lost.
    if (!current.trimmed().isEmpty())
        result << current.trimmed();
    return result;
}

QStringList SqlScript::tableNames(const QString &script)
{
    // The pattern is anchored at line starts and needs a schema-qualified name, so "create table
    // velor_pec.lote (" yields "VELOR_PEC.LOTE", while an unqualified table or CREATE TABLE IF NOT
    // EXISTS is not listed.
    static const QRegularExpression re(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+([A-Za-z0-9_]+\\.[A-Za-z0-9_]+)"),
                                       QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::MultilineOption);
    QStringList names;
    for (auto it = re.globalMatch(script); it.hasNext();)
        names << it.next().captured(1).toUpper();
    return names;
}

QList<SequenceEntry> SqlScript::sequences()
{
    QList<SequenceEntry> result;
    const QStringList lines = resource(QStringLiteral("sequences.txt")).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = trimmed.split(QRegularExpression(QStringLiteral("\\s+")));
        // Each remaining line needs exactly three whitespace-separated fields, taken in order as
        // sequence, table and key column and upper-cased; any other count throws and names the
        // line.
        if (parts.size() != 3)
            throw std::runtime_error("bad line in sequences.txt: " + trimmed.toStdString());
        result.append({parts[0].toUpper(), parts[1].toUpper(), parts[2].toUpper()});
    }
    return result;
}

QString SqlScript::toSqlite(const QString &ddl)
{
    QString out = ddl;
    static const QRegularExpression bigint(QStringLiteral("\\bbigint\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression timestamp(QStringLiteral("\\btimestamp\\(0\\)"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bytea(QStringLiteral("\\bbytea\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression index(
        QStringLiteral("CREATE\\s+INDEX\\s+([A-Za-z0-9_]+)\\s+ON\\s+([A-Za-z0-9_]+)\\.([A-Za-z0-9_]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // bigint PRIMARY KEY becomes INTEGER PRIMARY KEY, which SQLite makes an alias of the rowid, so
    // inserts without a key get one assigned.
    out.replace(bigint, QStringLiteral("INTEGER"));
    // Stored as ISO text either way; the declared name tells a reader the column holds dates
    // also when a result has no row to show it.
    out.replace(timestamp, QStringLiteral("DATETIME"));
    out.replace(bytea, QStringLiteral("BLOB"));
    // Moves the schema from the table to the index, as SQLite requires: "CREATE INDEX ix_a ON
    // velor.t" becomes "CREATE INDEX velor.ix_a ON t". CREATE UNIQUE INDEX and unqualified tables
    // do not match and stay as they are.
    out.replace(index, QStringLiteral("CREATE INDEX \\2.\\1 ON \\3"));
    return out;
}

} // namespace erp
