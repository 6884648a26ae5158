/*
 * Holds the module's database component and the data module that owns it. DatabaseComponent keeps
 * either a connection attached from outside or one it opened itself under its own connection name,
 * and only the latter is closed and removed on detach. The data module wires its after-connect
 * step into the component and clears the global DataModule_Library on destruction if that pointer
 * refers to it. The static database() reaches the connection through that pointer.
 */
#include "DataModuleLibrary.h"

#include "platform/Errors.h"
#include "platform/LanguageDispatcher.h"

#include <QSqlError>

TDataModule_Library *DataModule_Library = nullptr;

DatabaseComponent::DatabaseComponent(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Database1"));
}

QString DatabaseComponent::param(const QString &key) const
{
    // Keys match case-insensitively and the value is everything after "key=": with the line
    // LANGUAGE=2, param("language") returns 2. A missing key gives an empty string.
    const QString prefix = key + QLatin1Char('=');
    for (const QString &line : params) {
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    }
    return {};
}

void DatabaseComponent::attach(const QSqlDatabase &handle)
{
    m_connection = handle;
}

void DatabaseComponent::detach()
{
    // The attached handle is dropped first, then an owned connection is closed and removed. A
    // connection attached from outside is never closed here.
    m_connection = QSqlDatabase();
    if (!m_ownConnection.isEmpty()) {
        QSqlDatabase::database(m_ownConnection, false).close();
        QSqlDatabase::removeDatabase(m_ownConnection);
        m_ownConnection.clear();
    }
}

void DatabaseComponent::openOwn(const QSqlDatabase &settings, const QString &connectionName)
{
    detach();
    QSqlDatabase db = QSqlDatabase::cloneDatabase(settings, connectionName);
    if (!db.open()) {
        const QString text = db.lastError().text();
        // The local handle is cleared before removeDatabase, so no copy of the connection is still
        // in use when it is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw DatabaseError(text, QString());
    }
    m_connection = db;
    m_ownConnection = connectionName;
    // If the after-connect step throws, the component detaches again, so an exception never leaves
    // it connected.
    try {
        if (afterConnect)
            afterConnect();
    } catch (...) {
        detach();
        throw;
    }
}

QSqlDatabase DatabaseComponent::connection() const
{
    // Throws instead of returning an invalid handle when nothing is attached.
    if (!m_connection.isValid())
        throw Error(QStringLiteral("Database %1 is not connected").arg(databaseName()));
    return m_connection;
}

TDataModule_Library::TDataModule_Library(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1 = new DatabaseComponent(this);
    siLangDispatcher_Main = new LanguageDispatcher(this);
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    Database1->afterConnect = [this] { Database1AfterConnect(); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    // Clears the global pointer only if it still points here, so a pointer to another module is
    // left alone.
    if (DataModule_Library == this)
        DataModule_Library = nullptr;
}

void TDataModule_Library::DataModuleCreate()
{
    // The localizer file is loaded here (left to the module core work).
}

void TDataModule_Library::Database1AfterConnect()
{
    // Role, NLS and company statements (left to the module core work).
}

void TDataModule_Library::SetEmpresa(double)
{
    // Left to the module core work.
}

QSqlDatabase TDataModule_Library::database(const QString &name)
{
    // Only the component's own database name is accepted, compared case-insensitively.
    if (name.compare(DatabaseComponent::databaseName(), Qt::CaseInsensitive) != 0)
        throw Error(QStringLiteral("Unknown database: %1").arg(name));
    if (!DataModule_Library)
        throw Error(QStringLiteral("Database %1 is not connected").arg(name));
    return DataModule_Library->Database1->connection();
}
