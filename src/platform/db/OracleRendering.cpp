/*
 * Carries Oracle's rendering of each dialect fragment inside statements that run on SQLite or
 * PostgreSQL, and writes the Oracle form of each sent statement to the file named in
 * VELOR_ORACLE_STATEMENTS. BesideOracle wraps a real dialect. For each call that yields SQL text
 * it returns the real text between two comment markers, and the opening marker holds the Oracle
 * text in base64 with a checksum. Error checks and bindings pass straight through. resolve later
 * swaps each marked span for its decoded Oracle text. sent and renderedOnly write through one
 * StatementFile per process, which exists only while the variable is set.
 */
#include "OracleRendering.h"

#include "SqlStatement.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

#include <memory>

namespace {

// No colon: the drivers look for parameters in comments too.
const QLatin1String fragmentStart("/*ora{");
// resolve finds markers without regard to case but then compares them with these exact spellings,
// so a marker whose case was changed makes the whole statement unresolved.
const QLatin1String fragmentEnd("/*}ora*/");

// A sum of the encoded text in digits, which no change of case alters.
QString checksum(QByteArrayView encoded)
{
    // qChecksum is a CRC-16 over the base64 bytes, and those bytes differ by case. A payload
    // folded to upper or lower case after marking therefore no longer matches the number written
    // beside it.
    return QString::number(qChecksum(encoded));
}

// The real engine's text, with Oracle's rendering of the same fragment before it in a comment
// (base64, so that nothing in it can end the comment or look like a parameter, and a checksum,
// so that a text whose case was changed afterwards is not taken for Oracle's).
QString marked(const QString &real, const QString &oracle)
{
    const QByteArray encoded = oracle.toUtf8().toBase64(QByteArray::Base64UrlEncoding);
    return fragmentStart + QString::fromLatin1(encoded) + QLatin1Char('.') + checksum(encoded) + QLatin1String("*/")
           + real + fragmentEnd;
}

// Every fragment whose spelling differs between the engines is marked; the rest is the real
// engine's. The engine stays the real one: the run takes that engine's paths.
class BesideOracle : public SqlDialect
{
public:
    // m_oracle is used only to render the text carried beside the real one; nothing runs on it.
    explicit BesideOracle(const SqlDialect &real) : m_real(real), m_oracle(SqlDialect::of(Engine::Oracle)) {}

    // Reporting the real engine keeps every engine check on that engine's paths. Passing a wrapper
    // to beside therefore returns the static wrapper for that engine.
    Engine engine() const override { return m_real.engine(); }
    QString nextValuesSql(const QString &sequence, int count) const override
    {
        return marked(m_real.nextValuesSql(sequence, count), m_oracle.nextValuesSql(sequence, count));
    }
    bool sequenceGivesLastOnly() const override { return m_real.sequenceGivesLastOnly(); }
    QVariantMap nextValuesParams(const QString &sequence, int count) const override
    {
        return m_real.nextValuesParams(sequence, count);
    }
    QString serverNow() const override { return marked(m_real.serverNow(), m_oracle.serverNow()); }
    QString databaseUser() const override { return marked(m_real.databaseUser(), m_oracle.databaseUser()); }
    QString dateLiteral(const QDate &date) const override
    {
        return marked(m_real.dateLiteral(date), m_oracle.dateLiteral(date));
    }
    QString functionCall(const QString &oracleName, const QStringList &args) const override
    {
        return marked(m_real.functionCall(oracleName, args), m_oracle.functionCall(oracleName, args));
    }
    QString procedureCall(const QString &oracleName, const QStringList &args) const override
    {
        return marked(m_real.procedureCall(oracleName, args), m_oracle.procedureCall(oracleName, args));
    }
    // Bindings, error checks and driver settings never become SQL text, so they go to the real
    // dialect unmarked.
    QVariant toBind(const QVariant &value) const override { return m_real.toBind(value); }
    bool isConnectionLost(const QSqlError &error) const override { return m_real.isConnectionLost(error); }
    bool isPassingFault(const QSqlError &error) const override { return m_real.isPassingFault(error); }
    QStringList waitLimits(qint64 statementMs, qint64 lockMs) const override
    {
        return m_real.waitLimits(statementMs, lockMs);
    }
    bool declaredAsDate(const QSqlQuery &query, int column) const override
    {
        return m_real.declaredAsDate(query, column);
    }
    QString rowLockClause(std::chrono::milliseconds wait) const override
    {
        return marked(m_real.rowLockClause(wait), m_oracle.rowLockClause(wait));
    }
    QString lockWaitStatement(std::chrono::milliseconds wait) const override
    {
        return marked(m_real.lockWaitStatement(wait), m_oracle.lockWaitStatement(wait));
    }
    std::optional<std::chrono::milliseconds> driverLockWait(const QSqlDatabase &db) const override
    {
        return m_real.driverLockWait(db);
    }
    void setDriverLockWait(const QSqlDatabase &db, std::chrono::milliseconds wait) const override
    {
        m_real.setDriverLockWait(db, wait);
    }
    QString writeLockStatement(const QString &table) const override
    {
        return marked(m_real.writeLockStatement(table), m_oracle.writeLockStatement(table));
    }
    bool isLockTimeout(const QString &nativeCode) const override { return m_real.isLockTimeout(nativeCode); }
    QString patternText(const QString &expression, QMetaType::Type type) const override
    {
        return marked(m_real.patternText(expression, type), m_oracle.patternText(expression, type));
    }
    QString decimalParameter(const QString &parameter, int scale) const override
    {
        return marked(m_real.decimalParameter(parameter, scale), m_oracle.decimalParameter(parameter, scale));
    }
    QString autonomousStatement(const QString &statement) const override
    {
        // Oracle runs it in a block; this engine guards the same statement with a savepoint.
        const QString real = m_real.autonomousStatement(statement);
        // An empty real text means this engine sends nothing, so Oracle's block would never reach
        // sent. It is resolved and written down here instead, and the caller still gets the empty
        // text.
        if (real.isEmpty())
            OracleRendering::renderedOnly(OracleRendering::resolve(m_oracle.autonomousStatement(statement)));
        return real;
    }
    QString releaseSavepoint(const QString &name) const override
    {
        // OracleDialect renders this as empty, so resolve removes the real release from the
        // written statement. A statement made of it alone resolves to empty, and sent skips it.
        return marked(m_real.releaseSavepoint(name), m_oracle.releaseSavepoint(name));
    }
    QList<int> columnScales(const QSqlDatabase &db, const QString &table, const QStringList &columns,
                            const QSqlRecord &fields) const override
    {
        return m_real.columnScales(db, table, columns, fields);
    }

private:
    // Non-owning references: both dialects must outlive the wrapper.
    const SqlDialect &m_real;
    const SqlDialect &m_oracle;
};

// The file the statements go to: appended to by every process of a run (a test program and the
// commands it starts), one write per statement.
class StatementFile
{
public:
    explicit StatementFile(const QString &path) : m_file(path)
    {
        // Unbuffered append: each statement goes out in the write call that builds it, after
        // whatever other processes of the run have appended.
        m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    }

    void write(const QString &sql)
    {
        // One lock covers the check on m_seen, the insert and the file write, so two threads
        // sending the same text write it once.
        const QMutexLocker lock(&m_mutex);
        // Duplicates are detected by exact text within this process only. Each process keeps its
        // own set, so one text can appear once per process.
        if (m_seen.contains(sql))
            return;
        m_seen.insert(sql);
        // The "--- statement" line separates entries, because a statement's text may itself span
        // several lines.
        m_file.write((QStringLiteral("--- statement\n") + sql + QLatin1Char('\n')).toUtf8());
    }

private:
    QMutex m_mutex;
    QFile m_file;
    QSet<QString> m_seen;
};

StatementFile *statementFile()
{
    // A function-local static, built once and safely on the first call from any thread. The
    // variable is read only then, and an empty or unset value gives nullptr, which turns recording
    // off for the whole process.
    static const std::unique_ptr<StatementFile> file = []() -> std::unique_ptr<StatementFile> {
        const QString path = qEnvironmentVariable("VELOR_ORACLE_STATEMENTS");
        return path.isEmpty() ? nullptr : std::make_unique<StatementFile>(path);
    }();
    return file.get();
}

} // namespace

bool OracleRendering::recording()
{
    return statementFile() != nullptr;
}

const SqlDialect &OracleRendering::beside(const SqlDialect &real)
{
    // One wrapper per non-Oracle engine, built on first use. Each wraps the dialect SqlDialect::of
    // gives for that engine, not the `real` object passed in.
    static const BesideOracle postgres(SqlDialect::of(SqlDialect::Engine::PostgreSQL));
    static const BesideOracle sqlite(SqlDialect::of(SqlDialect::Engine::SQLite));
    switch (real.engine()) {
    case SqlDialect::Engine::PostgreSQL:
        return postgres;
    case SqlDialect::Engine::SQLite:
        return sqlite;
    case SqlDialect::Engine::Oracle:
        break;
    }
    // Oracle's own text is already what the file holds, so an Oracle dialect is returned
    // unwrapped.
    return real;
}

QString OracleRendering::resolve(const QString &sql)
{
    // Matches either an opening marker, capturing the base64 payload and the checksum digits, or
    // the closing marker. Matching ignores case so that a case-changed marker is still caught and
    // rejected below, not passed along as an ordinary comment.
    static const QRegularExpression mark(QStringLiteral(R"(/\*ora\{([A-Za-z0-9_=-]*)\.([0-9]+)\*/|/\*\}ora\*/)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // A fragment's start and the Oracle text that replaces it, for each fragment still open.
    struct Open
    {
        qsizetype start;
        QString oracle;
    };
    // A stack, because fragments nest when marked text is an argument of another marked call. Each
    // closing marker ends the innermost fragment still open.
    QList<Open> open;
    QString out;
    qsizetype from = 0;
    auto matches = mark.globalMatch(sql);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        // Copies the text since the previous marker. Inside an open fragment this is real-engine
        // text, which is cut away again when that fragment closes.
        out += sql.mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString text = m.captured(0);
        if (!text.startsWith(fragmentStart) && text != fragmentEnd)
            return QStringLiteral("UNRESOLVED ORACLE RENDERING ") + sql;
        if (text.startsWith(fragmentStart)) {
            const QByteArray encoded = m.captured(1).toLatin1();
            const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::Base64UrlEncoding
                                                                             | QByteArray::AbortOnBase64DecodingErrors);
            // Fails on a payload that is not valid base64 or whose CRC differs, for example a
            // statement upper-cased after marking.
            if (!decoded || m.captured(2) != checksum(encoded))
                return QStringLiteral("UNRESOLVED ORACLE RENDERING ") + sql;
            // start records where out stood at the opening marker; everything appended after it is
            // the real rendering.
            open.append({out.size(), QString::fromUtf8(*decoded)});
        } else {
            if (open.isEmpty())
                return QStringLiteral("UNRESOLVED ORACLE RENDERING ") + sql;
            const Open fragment = open.takeLast();
            // Trace: for "SELECT " followed by a marked fragment, start is 7. On the closing
            // marker out is cut back to "SELECT " and the resolved Oracle text is appended.
            out.truncate(fragment.start);
            // Resolved again, because the Oracle text was built from arguments that may carry
            // markers of their own.
            out += resolve(fragment.oracle);
        }
    }
    // An unclosed marker yields the whole input with the prefix, not a half-replaced statement.
    if (!open.isEmpty())
        return QStringLiteral("UNRESOLVED ORACLE RENDERING ") + sql;
    out += sql.mid(from);
    return out;
}

void OracleRendering::sent(const QString &sql, const QVariantMap &params)
{
    StatementFile *file = statementFile();
    if (!file)
        return;
    // Empty after trimming means Oracle would be sent nothing for this statement, so nothing is
    // written.
    const QString oracle = resolve(sql);
    if (oracle.trimmed().isEmpty())
        return;
    QStringList emptyText;
    // Names are taken from the Oracle text and matched to the params map without regard to case. A
    // parameter that appears only in the real rendering is never reported.
    for (const QString &name : SqlStatement::parameterNames(oracle)) {
        for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0 && it->typeId() == QMetaType::QString
                && it->toString().isEmpty())
                emptyText.append(name);
        }
    }
    // Example: with :name bound to an empty QString, the line "-- bound as '': name" follows the
    // statement. write removes duplicates by the whole text, so the same SQL with and without an
    // empty binding is written twice.
    file->write(emptyText.isEmpty() ? oracle
                                    : oracle + QStringLiteral("\n-- bound as '': ") + emptyText.join(QLatin1Char(' ')));
}

void OracleRendering::renderedOnly(const QString &oracleSql)
{
    // Written as given, without resolve: the caller passes text that is already Oracle's.
    if (StatementFile *file = statementFile())
        file->write(oracleSql);
}
