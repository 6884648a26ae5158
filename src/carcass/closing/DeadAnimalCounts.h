#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QStringList>

class DataSet;

// The dead-animal counts of a slaughter lot (what TF_LoteAbateQuantidadeMortos edits): its
// statements, how the closing step fills it from the carcass weighing window, and the checks
// of a save, in order, each refusing with its warning.
class DeadAnimalCounts
{
    Q_DECLARE_TR_FUNCTIONS(DeadAnimalCounts)
public:
    // The dialog's MainTable (parameter ID_LOTE_ABATE) and its update object's modify statement.
    static QStringList selectSql();
    static QStringList modifySql();
    // The fields the modify statement writes that the select reads through COALESCE: the
    // update object leaves them out of its check against the stored row.
    static QStringList countFields();
    // Q_ValidaDados (parameters ID_LOTE_ABATE, CODIGO_EMPRESA).
    static QStringList checkSql();

    // Fills the current row of `counts` (put into edit when it is not) from the current row of
    // the window's MainTable (`weighings`) and the selected company.
    static void fill(DataSet &counts, const DataSet &weighings, double codigoEmpresa);
    // DBEdit9Exit: TOTAL_MORTOS = QTDE_MORTOS_VIAGEM + QTDE_MORTOS_SEQUESTRO (record in edit).
    static void updateTotal(DataSet &counts);

    struct Values
    {
        double idLoteAbate = 0;
        double codigoEmpresa = 0;
        double qtdeMortosViagem = 0;
        double qtdeMortosSequestro = 0;
        double qtdePesadas = 0;
    };
    static Values valuesOf(const DataSet &counts);

    explicit DeadAnimalCounts(const QSqlDatabase &db);

    // MainTableBeforePost's checks (one statement). True when the counts may be saved; false
    // after showing the first failing check's warning. The dialog abandons the post (Abort)
    // when it is false, and confirms the counts only once they are written.
    bool validate(const Values &values) const;
    bool validate(const DataSet &counts) const { return validate(valuesOf(counts)); }

private:
    QSqlDatabase m_db;
};
