/*
 * Keeps one process-wide error handler and passes the exception in flight to it. It logs a warning
 * instead when no handler is set, when the handler itself throws, or when the exception is not a
 * std::exception.
 */
#include "ErrorGuard.h"

#include "Errors.h"

#include <QDebug>

namespace {
ErrorGuard::Handler &handler()
{
    static ErrorGuard::Handler h;
    return h;
}
} // namespace

void ErrorGuard::setHandler(Handler h)
{
    handler() = std::move(h);
}

bool ErrorGuard::hasHandler()
{
    return static_cast<bool>(handler());
}

void ErrorGuard::handleCurrent() noexcept
{
    try {
        // Rethrows the exception in flight so the clauses below sort it by type; Abort is
        // swallowed without a word.
        throw;
    } catch (const Abort &) {
    } catch (const std::exception &e) {
        try {
            if (handler())
                handler()(e);
            else
                qWarning().noquote() << "Unhandled error:" << QString::fromUtf8(e.what());
        } catch (...) {
            qWarning("The error handler itself failed");
        }
    } catch (...) {
        qWarning("Unknown exception caught at the event loop boundary");
    }
}
