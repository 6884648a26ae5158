/*
 * Refuses a closed lot and asks for confirmation. It then takes the lot's lock inside one
 * transaction, runs each undo-import statement with the lot id and commits.
 */
#include "carcass/window/ImportUndo.h"

#include "carcass/common/CarcacaPesagemQueries.h"
#include "carcass/common/LotLock.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/Transaction.h"

ImportUndo::ImportUndo(const QSqlDatabase &db) : m_db(db) {}

bool ImportUndo::run(double idLoteAbate, const QVariant &dataEncerramento) const
{
    const QString closed = tr("Atenção! Lote Encerrado, não é possível desfazer a importação do arquivo");
    // A null date, or one whose text is empty, counts as open. The same test is repeated under the
    // lock, because the row passed in may be out of date.
    if (!dataEncerramento.isNull() && !dataEncerramento.toString().isEmpty())
        throw UserError(closed);
    if (!Dialogs::confirm(tr("Confirma a exclusão das Carcaças Importadas? ")))
        return false;

    const QVariantMap params{{QStringLiteral("id_lote_abate"), idLoteAbate}};
    TransactionGuard transaction(m_db);
    // The office may have closed the lot since it was loaded, or while the question was open.
    if (LotLock::lock(m_db, idLoteAbate).encerrado)
        throw LotChangedElsewhere(closed);
    // Each statement runs in the order undoImport lists them, and all of them share the single
    // parameter map.
    for (const QString &statement : CarcacaPesagemQueries::undoImport())
        SqlStatement::exec(m_db, statement, params);
    transaction.commit();
    return true;
}
