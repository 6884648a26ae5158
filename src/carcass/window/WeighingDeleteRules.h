#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>

class DataSet;

// The checks of the carcass weighing window's record buttons and the rule that runs before a
// weighing is deleted (reversing the lot's quartering when its stock entry was released).
class WeighingDeleteRules
{
    Q_DECLARE_TR_FUNCTIONS(WeighingDeleteRules)
public:
    explicit WeighingDeleteRules(const QSqlDatabase &db);

    // Record buttons, before any editor is created: no lot (information message) or a closed
    // lot (warning) stops the operation: the message is shown and Abort thrown.
    void checkLotOpen(double idLoteAbate) const;
    // The closed-lot warning, then Abort.
    [[noreturn]] static void refuseClosedLot();

    // "E&xclui" on a lot whose weighings were imported: throws UserError.
    static void checkNotImported(double pesagensImportadas);

    // MainTableBeforeDelete. With "GERAR_ESTOQUE_ABATE" = "P" and the current weighing's
    // LIBERADO_ENTRADA = 1, reverses the quartering of every listed weighing of origin "M",
    // each call committing on its own. A failing reversal is shown and the deletion goes on.
    // The current record is left where it was. Returns the number of reversal calls made.
    int beforeDelete(DataSet &mainTable) const;

private:
    QSqlDatabase m_db;
};
