/*
 * Implements the shared helper routines over the module's database connection, each fetching it
 * afresh through TDataModule_Library::database, so a dropped connection gets its throttled re-open
 * before the statement. Statements are built through SqlDialect so that engine-specific pieces
 * (server time, current user, routine calls, sequences, autonomous writes, savepoints) take each
 * engine's spelling. Small private helpers run single-value queries and SELECT ... FROM DUAL
 * expressions. A file-level flag records whether a list window exists, which gates the audit log
 * together with a system setting and the database user.
 */
#include "DatabaseHelpers.h"

#include "DataModuleLibrary.h"
#include "ErpRoutines.h"

#include "platform/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlIdentifier.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace {

// Set through setListWindowCreated; GravaLogAuditoria writes nothing while it is false.
bool s_listWindowCreated = false;

QSqlDatabase db()
{
    // Each call looks the connection up anew rather than keeping one.
    return TDataModule_Library::database();
}

// The first column of the first row, Null when there is no row.
QVariant firstValue(const QString &sql, const QVariantMap &params = {})
{
    Query q(db());
    q.setSql(sql);
    // Every map entry is bound under its key as the parameter name.
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    // Only row 0, column 0 is read; further rows or columns are ignored.
    return q.isEmpty() ? QVariant() : q.valueAt(0, 0);
}

QString selectFromDual(const QString &expression, const QString &alias)
{
    // The expression enters as text; every caller here passes dialect output. E.g. expression X
    // and alias DATA give "SELECT X AS DATA FROM DUAL".
    return QStringLiteral("SELECT %1 AS %2 FROM DUAL").arg(expression, alias);
}

QString oneLine(QString text)
{
    // Carriage returns and line feeds each become one space, so "a\r\nb" becomes "a  b" with two
    // spaces.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

QList<double> ProximosSequenciais(const QString &sequence, int count)
{
    return ProximosSequenciais(db(), sequence, count);
}

QList<double> ProximosSequenciais(const QSqlDatabase &database, const QString &sequence, int count)
{
    const QString name = sequence.trimmed();
    // Zero or a negative count returns an empty list without touching the database, so it never
    // throws.
    if (count <= 0)
        return {};
    QList<double> values;
    try {
        const SqlDialect &dialect = SqlDialect::of(database);
        QSqlQuery q = SqlStatement::exec(database, dialect.nextValuesSql(name, count),
                                         dialect.nextValuesParams(name, count));
        while (q.next())
            values.append(q.value(0).toDouble());
        // An engine that returns only the last reserved value gives one row; the run is rebuilt
        // upwards to it, e.g. count 3 and last 107 give 105, 106, 107.
        if (dialect.sequenceGivesLastOnly() && values.size() == 1) {
            const double last = values.first();
            values.clear();
            for (int i = count - 1; i >= 0; --i)
                values.append(last - i);
        }
    } catch (const DatabaseError &e) {
        // A lost connection or a busy database says nothing of the sequence.
        if (e.connectionLost() || e.passing())
            throw;
        // Any other database fault, and any other std::exception, ends as the missing-sequence
        // error below.
        values.clear();
    } catch (const std::exception &) {
        values.clear();
    }
    // An unknown sequence fails on some engines and gives no row on others.
    if (values.size() != count)
        throw Error(QCoreApplication::translate("DatabaseHelpers", "Sequence %1 não existe!").arg(name));
    return values;
}

double ProximoSequencial(const QString &sequence)
{
    // A count of 1 either yields one value or throws, so first() always has an element.
    return ProximosSequenciais(sequence, 1).first();
}

QDateTime DataHoraServidor()
{
    const QSqlDatabase database = db();
    Query q(database);
    q.setSql(selectFromDual(SqlDialect::of(database).serverNow(), QStringLiteral("DATA")));
    q.open();
    return q.asDateTime(QStringLiteral("DATA"));
}

QVariant EmpresaAtual()
{
    const QVariant v = firstValue(
        selectFromDual(SqlDialect::of(db()).functionCall(ErpRoutines::getEmpresa()), QStringLiteral("EMPRESA")));
    // The value is truncated toward zero; a Null result reads as 0 and gives 0.
    return int(v.toDouble());
}

QString NomeEmpresa(double codigoEmpresa)
{
    // Zero or a negative code stands for all companies and queries nothing.
    if (codigoEmpresa <= 0)
        return QCoreApplication::translate("DatabaseHelpers", "<Todas>");
    const QVariant v = firstValue(
        QStringLiteral("SELECT RAZAO_SOCIAL AS NOME FROM VELOR_FIS.EMPRESA WHERE CODIGO_EMPRESA = :empresa"),
        {{QStringLiteral("empresa"), codigoEmpresa}});
    // No row gives an empty name; a found name is upper-cased.
    return v.toString().toUpper();
}

std::optional<QImage> LogotipoEmpresa()
{
    // Any exception derived from std::exception gives no logo instead of passing on.
    try {
        // In parentheses: the Oracle grammar the tests check statements with reads no
        // schema.package.function after a comparison operator otherwise.
        const QVariant v = firstValue(QStringLiteral("SELECT LOGOTIPO FROM VELOR_FIS.EMPRESA WHERE CODIGO_EMPRESA = (%1)")
                                          .arg(SqlDialect::of(db()).functionCall(ErpRoutines::getEmpresa())));
        if (v.isNull())
            return std::nullopt;
        // Bytes that do not decode as an image also give no logo.
        QImage image = QImage::fromData(v.toByteArray());
        if (image.isNull())
            return std::nullopt;
        return image;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QString UsuarioBanco()
{
    return firstValue(selectFromDual(SqlDialect::of(db()).databaseUser(), QStringLiteral("USUARIO"))).toString();
}

QStringList BuscaValorSql(const QString &table, const QString &column, const QString &keyColumn,
                          const QString &extraCondition)
{
    // E.g. table T, column C, key column K and condition "X = 1" give "SELECT C FROM T WHERE K =
    // :1" followed by "AND (X = 1)".
    QStringList lines{QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :1")
                          .arg(SqlIdentifier::checked(column), SqlIdentifier::checked(table),
                               SqlIdentifier::checked(keyColumn))};
    // A blank or whitespace-only condition adds no second line.
    if (!extraCondition.trimmed().isEmpty())
        lines.append(QStringLiteral("AND (%1)").arg(extraCondition));
    return lines;
}

QVariant BuscaValor(const QString &table, const QString &column, const QString &keyColumn, const QVariant &key,
                    const QString &extraCondition)
{
    Query q(db());
    q.setSql(BuscaValorSql(table, column, keyColumn, extraCondition));
    // The key goes as text, as every engine compares it with the key column's own type; dates
    // keep their type so that each engine receives them in its own form.
    QVariant bound = key;
    // A Null key stays Null; e.g. the integer 42 is bound as "42", while a QDate is bound as a
    // date.
    if (!key.isNull() && key.typeId() != QMetaType::QDate && key.typeId() != QMetaType::QDateTime)
        bound = key.toString();
    // The parameter is named "1" to match the placeholder :1.
    q.setParam(QStringLiteral("1"), bound);
    q.open();
    return q.isEmpty() ? QVariant() : q.valueAt(0, 0);
}

QVariant ConfiguracaoSistema(const QString &column)
{
    // Only the first row of the configuration table is read, after the column name is checked.
    return firstValue(QStringLiteral("SELECT %1 FROM VELOR.CONFIG_VELOR").arg(SqlIdentifier::checked(column)));
}

void setListWindowCreated(bool created)
{
    s_listWindowCreated = created;
}

bool listWindowCreated()
{
    return s_listWindowCreated;
}

void GravaLogAuditoria(const QString &log, const QString &action, const QString &formName)
{
    bool ok = false;
    const QVariant switchValue = ConfiguracaoSistema(QStringLiteral("ativa_log_auditoria"));
    if (switchValue.isNull() || switchValue.toDouble(&ok) != 0 || !ok)
        return;
    // Sessions of the database user named by this literal are never audited.
    if (UsuarioBanco() == QLatin1String("VELOR"))
        return;
    if (!listWindowCreated())
        return;

    const QSqlDatabase database = db();
    const SqlDialect &dialect = SqlDialect::of(database);
    const QVariantMap params{{QStringLiteral("form"), formName},
                             {QStringLiteral("action"), action},
                             {QStringLiteral("log"), log}};
    // User and time come from the database's own expressions, not from the client.
    const QString insert = QStringLiteral("INSERT INTO VELOR.LOG_VELOR (USUARIO, DATA, FORM, ACTION, OBSERVACAO) "
                                          "VALUES (%1, %2, :form, :action, :log)")
                               .arg(dialect.databaseUser(), dialect.serverNow());
    // Where the engine can, the row is written and committed on its own, whatever becomes of
    // the caller's transaction.
    const QString autonomous = dialect.autonomousStatement(insert);
    // An empty text means the engine has no autonomous form of the insert.
    if (!autonomous.isEmpty()) {
        // Errors of the autonomous write are not caught here and reach the caller.
        SqlStatement::exec(database, autonomous, params);
        return;
    }
    // Elsewhere the row joins an open transaction of the caller (it commits with it) inside a
    // savepoint, so that a failing insert neither surfaces nor spoils that transaction.
    const QString savepoint = QStringLiteral("velor_audit");
    const QString release = dialect.releaseSavepoint(savepoint);
    // Read once, so the savepoint steps below all follow the state at entry.
    const bool inTransaction = Transactions::inTransaction(database);
    try {
        if (inTransaction)
            SqlStatement::exec(database, QStringLiteral("SAVEPOINT ") + savepoint);
        // Outside a transaction the insert runs alone, and a failure of it is swallowed below.
        SqlStatement::exec(database, insert, params);
        if (inTransaction)
            SqlStatement::exec(database, release);
    } catch (const DatabaseError &) {
        if (inTransaction) {
            try {
                // Undoes only the audit insert's work, then releases the savepoint; a failure of
                // either is dropped as well.
                SqlStatement::exec(database, QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint);
                SqlStatement::exec(database, release);
            } catch (const DatabaseError &) {
            }
        }
    }
}

bool RegistroAlterado(const DataSet *query)
{
    // A null data set, an inactive one or one on no record counts as unchanged.
    if (!query || !query->isActive() || !query->hasCurrent())
        return false;
    const DataSetState state = query->state();
    for (int i = 0; i < query->fieldCount(); ++i) {
        const DataSet::Field &f = query->field(i);
        // Any binary field with the blob marked modified counts, whatever the state.
        if (f.type == QMetaType::QByteArray && query->isBlobModified())
            return true;
        // In Edit, values are compared as text against the old values.
        if (state == DataSetState::Edit && query->value(f.name).toString() != query->oldValue(f.name).toString())
            return true;
        // In Insert, any field that is not Null counts as a change.
        if (state == DataSetState::Insert && !query->value(f.name).isNull())
            return true;
    }
    return false;
}

QString ObtemNomeTerminal()
{
    const QString client = qEnvironmentVariable("ClientName");
    const QString trimmed = client.trimmed();
    // The computer name is used when the name is blank, one of two fixed words, 3 characters or
    // fewer after trimming, or holds "?" or U+00FF; e.g. "PC1" gives the host name, while
    // "caixa01" gives "CAIXA01".
    const bool useComputerName = trimmed.isEmpty() || trimmed == QLatin1String("Console")
                                 || trimmed == QLatin1String("MS Sans Serif") || trimmed.size() <= 3
                                 || client.contains(QLatin1Char('?')) || client.contains(QChar(0x00FF));
    if (!useComputerName)
        return client.toUpper();
    // A 16-character buffer holds 15 characters and the terminator.
    return QSysInfo::machineHostName().left(15).toUpper();
}

QString ParametrosSessaoBanco()
{
    const QSqlDatabase database = db();
    Query q(database);
    // Rows whose name starts with the literal text *BDE* are read in n_value order.
    q.setSql(QStringLiteral("SELECT * FROM velor.velor_session WHERE name LIKE '*BDE*%' ORDER BY n_value"));
    q.open();
    const int nameColumn = q.fieldIndex(QStringLiteral("name"));
    const int valueColumn = q.fieldIndex(QStringLiteral("c_value"));
    QStringList lines;
    for (int row = 0; row < q.recordCount(); ++row) {
        QString name = q.valueAt(row, nameColumn).toString();
        // Every occurrence of the marker is removed, not only the leading one.
        name.remove(QStringLiteral("*BDE*"));
        // One parameter per line: a line break inside a value cannot add a parameter.
        lines.append(oneLine(name) + QLatin1Char('=') + oneLine(q.valueAt(row, valueColumn).toString()));
    }
    // The rows are deleted once read, so a later call does not return them again.
    SqlStatement::exec(database, QStringLiteral("DELETE FROM velor.velor_session WHERE name LIKE '*BDE*%'"));
    // E.g. rows named *BDE*A and *BDE*B with values x and y give "A=x\nB=y".
    return lines.join(QLatin1Char('\n'));
}

QVariant IIf(const QVariant &condition, const QVariant &ifTrue, const QVariant &ifFalse)
{
    // Both values arrive already evaluated; only the choice is made here, by QVariant::toBool.
    return condition.toBool() ? ifTrue : ifFalse;
}
