/*
 * Holds the module's database connection and the session preparation run on it. DatabaseComponent
 * either adopts a host connection (attach) or opens a clone it owns (openOwn); detach rolls back
 * any open transaction, releases cached statements and removes a connection only when it is owned.
 * TDataModule_Library wires Database1's afterConnect and afterRestore callbacks to its own session
 * setup, which enables the role, runs the NLS procedure and sets the company, remembering the last
 * company for a later restore. The static database() goes through the global DataModule_Library
 * instance and tries a throttled re-open before returning the connection.
 */
#include "DataModuleLibrary.h"

#include "ErpRoutines.h"
#include "LockWaitSetting.h"
#include "SessionRole.h"

#include "platform/Errors.h"
#include "platform/LanguageDispatcher.h"
#include "platform/db/LockWait.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/StatementCache.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSqlError>

// Global instance read by the static database(); the destructor clears it only while it still
// points at the object being destroyed.
TDataModule_Library *DataModule_Library = nullptr;

DatabaseComponent::DatabaseComponent(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Database1"));
}

// Matches the key prefix without regard to case and returns the rest of the first matching line;
// e.g. key "DEFAULT COMPANY" and line "default company=3" give "3". Empty when no line matches.
QString DatabaseComponent::param(const QString &key) const
{
    const QString prefix = key + QLatin1Char('=');
    for (const QString &line : params) {
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    }
    return {};
}

DatabaseComponent::~DatabaseComponent()
{
    detach();
}

void DatabaseComponent::attach(const QSqlDatabase &handle)
{
    m_connection = handle;
    LockWait::setBound(m_connection, LockWaitSetting::bound());
}

void DatabaseComponent::detach()
{
    // Only a valid connection is handed back; an owned one is then also closed and removed by its
    // name.
    if (m_connection.isValid())
        handBack(m_connection);
    // Reset before removal, so this member holds no copy of the named connection.
    m_connection = QSqlDatabase();
    if (!m_ownConnection.isEmpty()) {
        QSqlDatabase::database(m_ownConnection, false).close();
        QSqlDatabase::removeDatabase(m_ownConnection);
        m_ownConnection.clear();
    }
}

void DatabaseComponent::handBack(const QSqlDatabase &connection)
{
    // A transaction the module began and never ended would hold the host's locks and writes.
    if (Transactions::inTransaction(connection))
        Transactions::rollback(connection);
    StatementCache::release(connection);
}

void DatabaseComponent::openOwn(const QSqlDatabase &settings, const QString &connectionName)
{
    detach();
    // No local copy of the connection may outlive a failure: removing it needs the last one.
    m_connection = QSqlDatabase::cloneDatabase(settings, connectionName);
    // Recorded before opening, so a detach on failure removes the clone as well.
    m_ownConnection = connectionName;
    LockWait::setBound(m_connection, LockWaitSetting::bound());
    if (!m_connection.open()) {
        // The driver's text is taken before detach, which discards the connection it belongs to.
        const QString text = m_connection.lastError().text();
        detach();
        throw DatabaseError(text, QString());
    }
    try {
        if (afterConnect)
            afterConnect();
    } catch (...) {
        // A throwing afterConnect leaves no connection behind either; the exception passes on
        // unchanged.
        detach();
        throw;
    }
}

bool DatabaseComponent::restore()
{
    if (!m_connection.isValid())
        return false;
    if (m_connection.isOpen())
        return true;
    constexpr qint64 retryAfterMs = 3000;
    // A second attempt within 3000 ms of the last one returns false without touching the
    // connection; e.g. attempts at 0 s and 2 s: the second is refused, one at 3.5 s goes ahead.
    if (m_lastRestore.isValid() && m_lastRestore.elapsed() < retryAfterMs)
        return false;
    // The timer restarts at each attempt, whether it then succeeds or not.
    m_lastRestore.start();
    // Closing through this copy closes the shared connection, so the host's handle opens again
    // with it.
    m_connection.close();
    if (!m_connection.open())
        return false;
    try {
        // The flag decides whether the role is enabled again: only an owned session gets it.
        if (afterRestore)
            afterRestore(!m_ownConnection.isEmpty());
    } catch (const std::exception &e) {
        // Only std::exception failures are logged and swallowed; the result still says whether the
        // connection is open.
        qWarning("Database1: the re-opened session could not be prepared: %s", e.what());
    }
    return m_connection.isOpen();
}

QSqlDatabase DatabaseComponent::connection() const
{
    if (!m_connection.isValid())
        throw Error(QStringLiteral("Database %1 is not connected").arg(databaseName()));
    return m_connection;
}

TDataModule_Library::TDataModule_Library(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    // Database1 and the dispatcher are children of this object and end with it.
    Database1 = new DatabaseComponent(this);
    siLangDispatcher_Main = new LanguageDispatcher(this);
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    Database1->afterConnect = [this] { Database1AfterConnect(); };
    Database1->afterRestore = [this](bool ownConnection) { Database1AfterRestore(ownConnection); };
    // Localisation is loaded last, once the components exist.
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    if (DataModule_Library == this)
        DataModule_Library = nullptr;
}

QString TDataModule_Library::localizerPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
}

void TDataModule_Library::DataModuleCreate()
{
    const QString path = localizerPath();
    // Without the file the localizer stays inactive and nothing is reported.
    if (!QFileInfo(path).isFile())
        return;
    // The second language the file defines is the one this module's sites use.
    if (cxLocalizer.loadFromFile(path) && cxLocalizer.selectLanguage(1))
        cxLocalizer.activate();
}

double TDataModule_Library::defaultCompany() const
{
    const QString text = Database1->param(QStringLiteral("DEFAULT COMPANY")).trimmed();
    bool ok = false;
    // Falls back to the C locale when the current locale cannot read the text; when neither can
    // (absent or not a number) the company is 1.
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    return ok ? value : 1.0;
}

void TDataModule_Library::Database1AfterConnect()
{
    // A connection the module opened itself always enables the role.
    runSessionStatements(true, defaultCompany());
}

void TDataModule_Library::Database1AfterRestore(bool ownConnection)
{
    // The host prepared its own session's rights; the module only puts back its own settings.
    runSessionStatements(ownConnection, m_empresa.value_or(defaultCompany()));
}

void TDataModule_Library::runSessionStatements(bool withRole, double empresa)
{
    // connection() throws when nothing is attached, so then no statement runs.
    Query q(Database1->connection());
    const SqlDialect &dialect = SqlDialect::of(q.database());
    if (withRole)
        SessionRole::enable(q.database(), SessionRole::password());
    q.setSql(dialect.procedureCall(ErpRoutines::setNlsParameters()));
    q.execSql();
    // SetEmpresa also records the company for later restores.
    SetEmpresa(empresa);
}

void TDataModule_Library::SetEmpresa(double codigoEmpresa)
{
    Query q(Database1->connection());
    q.setSql(SqlDialect::of(q.database())
                 .procedureCall(ErpRoutines::setEmpresa(), {QStringLiteral(":empresa")}));
    q.setParam(QStringLiteral("empresa"), codigoEmpresa);
    q.execSql();
    // Recorded only after the call has run; a throwing execSql leaves the previous company in
    // place.
    m_empresa = codigoEmpresa;
}

QSqlDatabase TDataModule_Library::database(const QString &name)
{
    // Any name but "Data_Base" (in any case) is refused before the global instance is looked at.
    if (name.compare(DatabaseComponent::databaseName(), Qt::CaseInsensitive) != 0)
        throw Error(QStringLiteral("Unknown database: %1").arg(name));
    if (!DataModule_Library)
        throw Error(QStringLiteral("Database %1 is not connected").arg(name));
    // Taken before restore, but it shares the connection, so a successful re-open reaches this
    // copy too.
    QSqlDatabase db = DataModule_Library->Database1->connection();
    // A failed re-open leaves the connection closed: the next statement reports it as lost.
    DataModule_Library->Database1->restore();
    return db;
}
