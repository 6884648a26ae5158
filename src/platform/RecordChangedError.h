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

    // The same conflict, once the record has been read again: the user sees what is there now.
    RecordChangedError reloaded() const
    {
        return RecordChangedError(message() + QLatin1Char('\n')
                                      + QCoreApplication::translate("RecordChangedError",
                                                                    "Os dados atuais do registro foram recarregados."),
                                  m_reason);
    }

private:
    Reason m_reason;
};
