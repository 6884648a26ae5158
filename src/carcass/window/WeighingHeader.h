#pragma once

#include <QDateTime>
#include <QWidget>

class DataSet;
class FlatSpeedButton;
class LotViewState;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class TNumEdit;

// The weighing window's header: company, slaughter date, lot with its search, start and end of
// the weighing, the lot's totals and, on a line of its own, when the lot shown was closed.
// It shows what the window hands it and reports what the operator did; the window decides.
class WeighingHeader : public QWidget
{
    Q_OBJECT
public:
    explicit WeighingHeader(QWidget *parent = nullptr);

    QComboBox *DBLookupComboBox1 = nullptr;
    QDateEdit *edtDataAbate = nullptr;
    TNumEdit *NumEdit1 = nullptr;
    FlatSpeedButton *SpeedButton1 = nullptr;
    QDateTimeEdit *edtHorarioInicio = nullptr;
    QDateTimeEdit *edtHorarioTermino = nullptr;
    QLabel *lblTotalCabecas = nullptr;
    QLabel *lblPesoTotal = nullptr;
    QLabel *lblMediaPeso = nullptr;
    QLabel *lblSituacaoLote = nullptr;

    double lot() const; // 0: none
    QDate slaughterDate() const;
    QDateTime start() const;
    QDateTime end() const;

    // Back to the lot edit once the focus, on its way elsewhere, has arrived: the operator
    // types the lot again where it was refused.
    void refocusLot();

    void retranslateUi();
    // The companies of `empresa` (CODIGO_EMPRESA, RAZAO_SOCIAL), none chosen.
    void fillCompanies(const DataSet &empresa);
    // The totals row of `total` (TOTAL_CABECAS, PESO_TOTAL, MEDIA_PESO); blank without one.
    void showTotals(const DataSet &total);
    // "Lote encerrado em ..." for a closed lot; nothing for an open one.
    void showSituation(const LotViewState &state);

Q_SIGNALS:
    void companyActivated(int index);
    void dateLeft();
    void lotLeft();
    void lotSearchClicked();

protected:
    // F3 in the lot edit opens the lot search.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *caption(const char *name, QWidget *buddy);
    void writeSituation();

    // The closed lot's line, kept for a change of language.
    bool m_closed = false;
    QDateTime m_closedAt;
    QString m_closedBy;
};
