#pragma once

#include "platform/ComponentLocalizer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>
#include <optional>

class LanguageDispatcher;

// The database component "Data_Base": adopts the host's connection (a copy of its
// QSqlDatabase; Qt shares the underlying connection) and never closes it. Every statement of
// the module reaches the database through it. Letting go of the connection (detach, and the
// component's end with the data module at LibExit) hands it back as the host handed it over:
// no transaction of the module's left open and nothing the module prepared on the session.
class DatabaseComponent : public QObject
{
    Q_OBJECT
public:
    explicit DatabaseComponent(QObject *parent = nullptr);
    ~DatabaseComponent() override;

    static QString databaseName() { return QStringLiteral("Data_Base"); }

    // KEY=value lines.
    QStringList params;
    QString param(const QString &key) const;

    // Runs when the component opens a connection of its own (openOwn), never on attach.
    std::function<void()> afterConnect;

    // The connection's lock waits take the bound of the module's settings (LockWaitSetting).
    void attach(const QSqlDatabase &handle);
    void detach();
    bool isAttached() const { return m_connection.isValid(); }
    // Opens a connection of its own (a clone of `settings`) and runs afterConnect; a failure
    // closes it again and passes on.
    void openOwn(const QSqlDatabase &settings, const QString &connectionName);

    // The connection; throws Error when none is attached.
    QSqlDatabase connection() const;

    // Opens the connection again after the server or the network dropped it, and has the new
    // session prepared as the lost one was (afterRestore, told whether the connection is the
    // module's own). A connection the host handed over is re-opened through its handle, which
    // the host shares. Tries at most once every few seconds, so that an action meeting a server
    // still down does not wait for a connect timeout at every statement. Never throws: true
    // when the connection is open afterwards.
    bool restore();
    std::function<void(bool ownConnection)> afterRestore;

private:
    static void handBack(const QSqlDatabase &connection);

    QSqlDatabase m_connection;
    QString m_ownConnection;
    QElapsedTimer m_lastRestore;
};

// The module's one non-visual container: the database component and the language dispatcher.
class TDataModule_Library : public QObject
{
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject *parent = nullptr);
    ~TDataModule_Library() override;

    DatabaseComponent *Database1 = nullptr;
    LanguageDispatcher *siLangDispatcher_Main = nullptr;
    // Active only when the localisation file was found.
    ComponentLocalizer cxLocalizer;

    // The grid and editor localisation file: "traducaodevexpress.ini" beside the executable.
    static QString localizerPath();

    // Loads the optional localizer file next to the host executable.
    void DataModuleCreate();
    // Prepares a session that Database1 opened itself (role, NLS, company).
    void Database1AfterConnect();
    // Prepares the session of a re-opened connection: the role where the connection is the
    // module's own, NLS, and the company the lost session had.
    void Database1AfterRestore(bool ownConnection);
    // Makes the company the session's current company.
    void SetEmpresa(double codigoEmpresa);

    // "DEFAULT COMPANY" of Database1's parameters as a number; 1 when absent or not a number.
    double defaultCompany() const;

    // The database of that name ("Data_Base", matched without regard to case); throws Error
    // for another name or when nothing is attached.
    // A connection found closed (lost) is re-opened first.
    static QSqlDatabase database(const QString &name = DatabaseComponent::databaseName());

private:
    void runSessionStatements(bool withRole, double empresa);

    // The company last made the session's own, for a session that has to be prepared again.
    std::optional<double> m_empresa;
};

extern TDataModule_Library *DataModule_Library;
