#pragma once

#include "Errors.h"

#include <QCoreApplication>

// A record could not be written because its row no longer holds what this station read: another
// station changed or deleted it in the meantime. Nothing was written; the caller may re-read the
// record (Query::refreshCurrent) and let the user decide again.
class RecordChangedError : public UserError
{
public:
    enum class Reason { Changed, Deleted };

    RecordChangedError(QString message, Reason reason) : UserError(std::move(message)), m_reason(reason) {}
    Reason reason() const { return m_reason; }

    // The standard text, in the active language.
    static QString text()
    {
        return QCoreApplication::translate("RecordChangedError",
                                           "Atenção! Este registro foi alterado ou excluído em outra estação.");
    }

private:
    Reason m_reason;
};
