#pragma once

#include "forms/TF_DetailGrid5.h"

#include <QPointer>

#include <functional>

class QLabel;
class QLineEdit;
class DataSet;
class UpdateSql;

// The dead-animal counts of a lot, asked before the lot is closed when the company records
// dead animals. Saving is refused unless the counts agree with the lot's weighings and the
// weighed heads do not exceed the received ones; vConfirmado tells the caller whether the
// counts were saved: it turns true only once their write has been committed.
//
// The dialog owns its query (MainTable, one row of VELOR_PEC.LOTE_ABATE, parameter
// ID_LOTE_ABATE); the caller opens it, fills it and passes it to AlteraRegistro.
class TF_LoteAbateQuantidadeMortos : public TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TF_LoteAbateQuantidadeMortos(QWidget *parent = nullptr);

    bool vConfirmado = false;

    // The closing step's question: the counts of the lot of `weighings`' current weighing,
    // filled from the weighings, edited in this dialog (owned by `owner`); whether they were
    // confirmed. `closeLot` runs inside the counts' write, before its commit, so the counts and
    // the close stand or fall together; an Abort from it (the lot was closed elsewhere) rolls
    // the counts back and closes the dialog without a question.
    static bool ask(QWidget *owner, const DataSet &weighings, double codigoEmpresa,
                    const std::function<void()> &closeLot);
    UpdateSql *UPD_MainTable = nullptr;

    QLineEdit *DBEditMortosViagem = nullptr;    // QTDE_MORTOS_VIAGEM (read-only)
    QLineEdit *DBEditMortosSequestro = nullptr; // QTDE_MORTOS_SEQUESTRO
    QLineEdit *DBEditTotalMortos = nullptr;     // TOTAL_MORTOS
    QLineEdit *DBEditPesoViagem = nullptr;
    QLineEdit *DBEditPesoSequestro = nullptr;
    QLineEdit *DBEditPesoTotal = nullptr;

    // Exit handler of both count edits: the total follows them.
    void DBEdit9Exit(QObject *sender);

    // Closes the dialog once the event loop is back, without the save question: what it would
    // save can no longer be saved (the lot changed elsewhere). vConfirmado stays false.
    void abandon();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    QLineEdit *cell(const QString &name, const QString &field, bool editable);
    void MainTableBeforePost();
    void MainTableAfterOpen();

    QList<QLabel *> m_captions;
};

extern QPointer<TF_LoteAbateQuantidadeMortos> F_LoteAbateQuantidadeMortos;
