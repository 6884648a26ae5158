#pragma once

#include <QString>

#include <exception>

// The module's error types. Every entry from the event loop runs inside ErrorGuard, which stays
// silent on Abort and hands every other exception to the installed error handler.

// Base of the module's own errors: a message meant for the user.
class Error : public std::exception
{
public:
    explicit Error(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A check that failed deeper in an operation ("Atenção! ...").
class UserError : public Error
{
public:
    using Error::Error;
};

// A statement that the database refused; the message is the driver's text. connectionLost()
// tells that the connection itself is gone (server down, session killed, network cut), so the
// user can be told that instead of a driver text that may say little or nothing.
class DatabaseError : public Error
{
public:
    DatabaseError(QString driverText, QString statement, QString nativeCode = {}, bool connectionLost = false,
                  bool passing = false)
        : Error(std::move(driverText)), m_statement(std::move(statement)), m_nativeCode(std::move(nativeCode)),
          m_connectionLost(connectionLost), m_passing(passing)
    {
    }
    const QString &statement() const { return m_statement; }
    const QString &nativeCode() const { return m_nativeCode; }
    bool connectionLost() const { return m_connectionLost; }
    // A lock waited for too long, a busy database, a timeout: the statement may pass later.
    bool passing() const { return m_passing; }

private:
    QString m_statement;
    QString m_nativeCode;
    bool m_connectionLost = false;
    bool m_passing = false;
};

// Ends an operation silently: the user has already been told, or nothing needs saying.
class Abort : public std::exception
{
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};
