#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class DataSet;

// Closing and releasing a slaughter lot (the work of the window's SpeedButton3Click): the
// audit entry first, then the questions, the invoicing check, the ERP package call (committing
// on its own) and the quartering of the listed weighings. The window supplies what needs its
// widgets through hooks.
class LotClosing
{
    Q_DECLARE_TR_FUNCTIONS(LotClosing)
public:
    enum class Action { Close, Release };

    enum class Outcome {
        Closed,               // encerrar_pesagem ran, quartering generated, lot reloaded
        Released,             // liberar_pesagem ran, quartering reversed, lot reloaded
        Declined,             // the user answered No
        CountsNotSaved,       // the dead-animal counts were not saved: the lot stays open
        ReleasedForInvoicing, // release refused; the totals are not reopened
    };

    struct Hooks
    {
        // Receives the audit text before it is written (the window's Log_Velor).
        std::function<void(const QString &)> auditText;
        // Reopens the window's weighings for the lot edit's value, before the dead-animal counts.
        std::function<void()> reopenWeighings;
        // Creates, fills and shows TF_LoteAbateQuantidadeMortos, releases it, and returns its
        // vConfirmado. Required when the company records dead animals. `closeLot` runs inside
        // the write of the counts, before it is committed: the counts and the close stand or fall
        // together, and a lot closed elsewhere meanwhile gets neither (it throws Abort, and the
        // dialog is then left without a question).
        std::function<bool(const std::function<void()> &closeLot)> deadAnimalCounts;
        // Clicks B_Localiza (reloads the lot) after a close or release.
        std::function<void()> reloadLot;
        // Reopens Q_Total.
        std::function<void()> reopenTotals;
    };

    struct Context
    {
        double idLoteEdit = 0;        // the lot edit (NumEdit1)
        double codigoEmpresa = 0;     // the selected company (Q_Empresa.CODIGO_EMPRESA)
        int informarAnimaisMortos = 0; // Q_Parametro.informar_animais_mortos, empty as 0
    };

    // `weighings` is the window's MainTable: its current row gives the lot key, its rows the
    // weighings to quarter.
    LotClosing(const QSqlDatabase &db, DataSet &weighings, Hooks hooks);

    static QString closeCaption() { return QStringLiteral("&Encerrar"); }
    static QString releaseCaption() { return QStringLiteral("Li&berar"); }

    // SpeedButton3Click: the caption "&Encerrar" closes, any other releases. The caption, with
    // its "&", goes into the audit text. Abort is thrown when the close stops for a missing lot.
    Outcome SpeedButton3Click(const QString &caption, const Context &context);
    // The same with the action chosen by the caller (a translated caption still audits as shown).
    Outcome run(Action action, const QString &caption, const Context &context);

    // "(<caption>) - Lote: <lot> - Usuário: <user> - Data: dd/MM/yyyy HH:mm:ss".
    static QString auditText(const QString &caption, const QString &lote, const QString &usuario,
                             const QDateTime &data);

private:
    Outcome close(const Context &context);
    // In the caller's transaction: locks the lot; closed already, false and nothing done; open,
    // the ERP closes it and its weighings are quartered.
    bool closeUnderLock(const Context &context);
    // Reloads the lot and throws UserError(text): its state changed at another station.
    [[noreturn]] void refuse(const QString &text);
    static void warnReleasedForInvoicing();
    Outcome release(const Context &context);
    double currentLot(const Context &context) const;
    QString composeAuditText(const QString &caption) const;

    QSqlDatabase m_db;
    DataSet &m_weighings;
    Hooks m_hooks;
};
