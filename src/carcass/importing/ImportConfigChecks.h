#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

class DataSet;

// The exit checks of the import configuration's code edits, on the configuration record being
// edited: each looks its code up, fills the description column (and, for an age, the stored
// id) and says whether the dialog must refuse the code, only warn, or accept it. A code that is
// Null or 0 is empty: no look-up, the description is emptied.
class ImportConfigChecks
{
    Q_DECLARE_TR_FUNCTIONS(ImportConfigChecks)
public:
    struct Outcome
    {
        enum class Kind {
            Accepted,
            Rejected, // message, focus back, the action that moved the focus is abandoned
            Warned,   // message, focus back, the action goes on
        };
        Kind kind = Kind::Accepted;
        QString message;
    };

    ImportConfigChecks(const QSqlDatabase &db, DataSet &record);

    // A species code: unknown and inactive species are refused.
    Outcome species(const QString &codeField, const QString &descriptionField);
    // An age class typed by its code: the class's id goes into `idField`; an unknown code
    // empties that id too, so that no stale class stays stored behind it.
    Outcome age(const QString &codeField, const QString &idField, const QString &descriptionField);
    // The default storage address: one the configuration's own company (CODIGO_EMPRESA of the
    // record) cannot use is dropped (id Null, description "-") with a warning.
    Outcome address();
    // The default carcass typification: an unknown code is kept (its description emptied), with
    // a warning.
    Outcome typification();
    // Destination, quality and supplier: an unknown code is kept without a word.
    void destination();
    void quality();
    void supplier();

    static bool isEmptyCode(const QVariant &code);

private:
    void describe(const QString &table, const QString &column, const QString &keyColumn, const QString &codeField,
                  const QString &descriptionField);

    QSqlDatabase m_db;
    DataSet &m_record;
};
