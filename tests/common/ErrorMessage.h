#pragma once

#include "platform/Errors.h"

#include <QString>

#include <functional>

// The message of the Error `action` throws; "<no error>" when it throws none, so that a comparison
// with the expected message also fails when nothing was refused.
inline QString failure(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Error &e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}
