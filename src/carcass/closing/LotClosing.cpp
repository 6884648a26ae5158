/*
 * Carries out the weighing window's close/release button for the current lot. Every click first
 * writes an audit entry. It then either closes the lot, through the dead-animal count dialog when
 * counts must be entered, or releases it. Both run in a transaction that locks the lot row and
 * checks its state again before calling the ERP procedure and the quartering step. The window's
 * hooks reload data and show the dialog; each is called only when set, except deadAnimalCounts,
 * which must be set when counts are required. Refusals reload the lot and throw UserError.
 */
#include "carcass/closing/LotClosing.h"

#include "carcass/closing/LotQuartering.h"
#include "carcass/common/ErpProcedure.h"
#include "carcass/common/LotLock.h"

#include "session/DatabaseHelpers.h"
#include "session/ErpRoutines.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/Transaction.h"

#include <QSqlQuery>

LotClosing::LotClosing(const QSqlDatabase &db, DataSet &weighings, Hooks hooks)
    : m_db(db), m_weighings(weighings), m_hooks(std::move(hooks))
{
}

QString LotClosing::auditText(const QString &caption, const QString &lote, const QString &usuario,
                              const QDateTime &data)
{
    // The text has the form "(caption) - Lote: id - Usuário: user - Data: dd/MM/yyyy HH:mm:ss".
    return QStringLiteral("(") + caption + QStringLiteral(") - Lote: ") + lote + QStringLiteral(" - Usuário: ") + usuario
           + QStringLiteral(" - Data: ") + data.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString LotClosing::composeAuditText(const QString &caption) const
{
    // Without a current row or the field, the lot part is empty.
    const QString lote = m_weighings.hasField(QStringLiteral("ID_LOTE_ABATE")) && m_weighings.hasCurrent()
                             ? m_weighings.asString(QStringLiteral("ID_LOTE_ABATE"))
                             : QString();
    // The user and the server clock in one round trip.
    const SqlDialect &dialect = SqlDialect::of(m_db);
    QSqlQuery q = SqlStatement::exec(m_db, QStringLiteral("SELECT %1 USUARIO, %2 DATA FROM %3")
                                               .arg(dialect.databaseUser(), dialect.serverNow(), dialect.dual()));
    QString usuario;
    QDateTime data;
    // When no row comes back, the user is empty and the date is invalid, so its text is empty too.
    if (q.next()) {
        usuario = q.value(0).toString();
        data = DisplayFormat::toDateTime(q.value(1));
    }
    return auditText(caption, lote, usuario, data);
}

LotClosing::Outcome LotClosing::SpeedButton3Click(const QString &caption, const Context &context)
{
    // Any caption other than closeCaption() is treated as a release.
    return run(caption == closeCaption() ? Action::Close : Action::Release, caption, context);
}

LotClosing::Outcome LotClosing::run(Action action, const QString &caption, const Context &context)
{
    const QString text = composeAuditText(caption);
    if (m_hooks.auditText)
        m_hooks.auditText(text);
    // Written on every click, before any question: the attempt is what is audited.
    GravaLogAuditoria(text, QStringLiteral("update"), QStringLiteral("F_CarcacaPesagem"));

    const Outcome outcome = action == Action::Close ? close(context) : release(context);
    // Skipped for ReleasedForInvoicing, and also when a refusal or Abort is thrown.
    if (outcome != Outcome::ReleasedForInvoicing && m_hooks.reopenTotals)
        m_hooks.reopenTotals();
    return outcome;
}

double LotClosing::currentLot(const Context &context) const
{
    // The current weighing row's lot is preferred; the lot edit is used only when there is no such
    // row.
    if (m_weighings.hasCurrent() && m_weighings.hasField(QStringLiteral("ID_LOTE_ABATE")))
        return m_weighings.asDouble(QStringLiteral("ID_LOTE_ABATE"));
    return context.idLoteEdit;
}

LotClosing::Outcome LotClosing::close(const Context &context)
{
    if (!Dialogs::confirm(tr("Deseja Encerrar o Lote?")))
        return Outcome::Declined;

    if (context.informarAnimaisMortos == 1) {
        // Counts need a lot: with the edit at 0 the step is abandoned after the warning.
        if (context.idLoteEdit == 0) {
            Dialogs::warning(tr("É Necessário Informar o Lote!"));
            throw Abort();
        }
        if (m_hooks.reopenWeighings)
            m_hooks.reopenWeighings();
        if (!m_hooks.deadAnimalCounts)
            throw Error(QStringLiteral("LotClosing: no dead-animal count dialog supplied"));
        bool closedElsewhere = false;
        // This closure is the dialog's save action. If the lot was closed elsewhere, the closure
        // records it and throws Abort, so the counts are not saved.
        const bool saved = m_hooks.deadAnimalCounts([this, &context, &closedElsewhere] {
            if (!closeUnderLock(context)) {
                closedElsewhere = true;
                throw Abort();
            }
        });
        // Told once the counts' transaction is rolled back and the lot's lock let go.
        if (closedElsewhere)
            refuse(LotLock::changedElsewhereText());
        // A lot closed elsewhere is reported before this line is reached, since refuse throws.
        if (!saved)
            return Outcome::CountsNotSaved;
    } else {
        // The transaction commits only when the close succeeds; a refusal rolls it back before
        // throwing.
        TransactionGuard transaction(m_db);
        if (!closeUnderLock(context)) {
            transaction.rollback();
            refuse(LotLock::changedElsewhereText());
        }
        transaction.commit();
    }
    if (m_hooks.reloadLot)
        m_hooks.reloadLot();
    return Outcome::Closed;
}

// Called inside a transaction, either the dialog's save or the guard in close, so the lock holds
// until that transaction ends.
bool LotClosing::closeUnderLock(const Context &context)
{
    // Another station may have closed the lot since it was loaded.
    if (LotLock::lock(m_db, currentLot(context)).encerrado)
        return false;
    // Weighings another station added since the lot was loaded are quartered too.
    if (m_hooks.reopenWeighings)
        m_hooks.reopenWeighings();
    // The procedure runs first, then the quartering over the weighings as reloaded above.
    ErpProcedure::call(m_db, ErpRoutines::encerrarPesagem(),
                       {{QStringLiteral("p_id_lote_abate"), currentLot(context)},
                        {QStringLiteral("p_codigo_empresa"), context.codigoEmpresa}});
    LotQuartering(m_db).GerarQuarteio(m_weighings);
    return true;
}

void LotClosing::refuse(const QString &text)
{
    // The lot is reloaded before throwing, so the window shows the state that caused the refusal.
    if (m_hooks.reloadLot)
        m_hooks.reloadLot();
    throw UserError(text);
}

void LotClosing::warnReleasedForInvoicing()
{
    Dialogs::warning(tr("Atenção!") + QLatin1Char('\n')
                     + tr("Este Lote já foi liberado para o Faturamento, portanto não pode ser alterado.")
                     + QLatin1Char('\n')
                     + tr("Para alterá-lo, é preciso Desfazer a Liberação da Ordem de Compra para o Faturamento."),
                     nullptr, tr("Atenção"));
}

LotClosing::Outcome LotClosing::release(const Context &context)
{
    // This first check uses the lot edit's id, not currentLot.
    const QVariant liberacaoFat = SqlStatement::scalar(
        m_db,
        QStringLiteral("SELECT DATA_LIBERACAO_FAT FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :id_lote_abate"),
        {{QStringLiteral("id_lote_abate"), context.idLoteEdit}});
    // A null or empty date means the lot has not been released for invoicing.
    if (!liberacaoFat.isNull() && !liberacaoFat.toString().isEmpty()) {
        warnReleasedForInvoicing();
        return Outcome::ReleasedForInvoicing;
    }
    if (!Dialogs::confirm(tr("Este processo irá remover os Preços do Lote! Deseja continuar?")))
        return Outcome::Declined;

    TransactionGuard transaction(m_db);
    // Invoicing may have taken the lot while the question was open, or another station
    // released it already.
    const LotLock::State state = LotLock::lock(m_db, currentLot(context));
    // The state is read again under the lock, since the earlier read happened outside the
    // transaction.
    if (state.liberadoFaturamento) {
        transaction.rollback();
        warnReleasedForInvoicing();
        if (m_hooks.reloadLot)
            m_hooks.reloadLot();
        return Outcome::ReleasedForInvoicing;
    }
    // A lot that is open now is refused; a lot row the lock does not find passes this check.
    if (state.found && !state.encerrado) {
        transaction.rollback();
        refuse(LotLock::changedElsewhereText());
    }
    if (m_hooks.reopenWeighings)
        m_hooks.reopenWeighings();
    ErpProcedure::call(m_db, ErpRoutines::liberarPesagem(),
                       {{QStringLiteral("p_id_lote_abate"), currentLot(context)},
                        {QStringLiteral("p_codigo_empresa"), context.codigoEmpresa}});
    // The quartering is reversed inside the same transaction as the procedure, and the lot is
    // reloaded only after the commit.
    LotQuartering(m_db).EstornarQuarteio(m_weighings);
    transaction.commit();
    if (m_hooks.reloadLot)
        m_hooks.reloadLot();
    return Outcome::Released;
}
