#pragma once

#include "forms/CriteriaFilterDialog.h"
#include "forms/FilterCriterion.h"

#include <QDialog>
#include <QList>
#include <QString>

class DataSetModel;
class FlatSpeedButton;
class QLabel;
class QTableView;
class UpdateSql;

// The filter dialog of the list windows: a grid of criteria (connector, field, operator, two
// values) applied to the window's query on OK. The statement is built and checked by
// QueryFilter; this dialog only edits the criteria and tells the user what went wrong.
class TF_FiltroGlobal2 : public QDialog, public CriteriaFilterDialog
{
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget *parent = nullptr);
    ~TF_FiltroGlobal2() override;

    DataSet *criteria() override { return Q_Criterio; }
    void Filtro(Query *MTable) override;
    bool isOk() const override { return OK; }

    // The criteria rows in order, as typed.
    QList<FilterCriterion> criterionRows() const;
    // Applies the criteria to `MTable` (the step after OK); shows the error box when refused.
    void applyTo(Query &MTable);
    // Prepares the field list from `MTable` (the step before the modal loop).
    void prepare(const Query &MTable);

    // Whether the value columns accept typing on the current row.
    bool value1Editable() const;
    bool value2Editable() const;

    DataSet *Q_Criterio = nullptr;
    UpdateSql *Upd_Criterio = nullptr;
    DataSetModel *DS_Criterio = nullptr;
    QTableView *DBCtrlGrid1 = nullptr;
    FlatSpeedButton *B_OK = nullptr;
    FlatSpeedButton *B_Cancela = nullptr;
    FlatSpeedButton *B_Insere = nullptr;
    FlatSpeedButton *B_Exclui = nullptr;
    bool OK = false;

protected:
    void changeEvent(QEvent *event) override;
    void done(int result) override;

private:
    void retranslateUi();
    void newRecord();
    void operatorChanged(int row);
    QString currentOperator() const;
    QString operatorAt(int row) const;

    QLabel *m_heading = nullptr;
    QString CampoDefault;
    QStringList m_fieldNames;
    QStringList m_operators; // per row, as last seen
};
