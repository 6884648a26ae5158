#pragma once

#include "LotSheet.h"

#include "platform/report/BandedReport.h"

#include <QImage>
#include <memory>

class DataSet;

// "Ficha do Lote": the lot's header, its totals by weight class and by species and the
// histogram of carcass weights on the first page, then one line per carcass.
class LotSheetReport : public BandedReport
{
    Q_OBJECT
public:
    explicit LotSheetReport(const LotSheet &sheet, QObject *parent = nullptr);
    ~LotSheetReport() override;

    // The histogram as painted on the sheet, `width` x `height` millimetres at `dotsPerMm`.
    static QImage histogramImage(const LotSheet &sheet, double width, double height, double dotsPerMm = 12);

private:
    void buildFirstPage(const LotSheet &sheet);
    void buildTable(const LotSheet &sheet);
    void buildFooter();
    double addTotals(double top, const QString &title, const QList<LotSheet::Group> &groups, bool bounds);

    std::unique_ptr<DataSet> m_rows;
    QList<QString> m_firstPageOnly;
    double m_firstPageHeight = 0;
    double m_laterPageHeight = 0;
};
