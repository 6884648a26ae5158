#pragma once

#include "carcass/sheet/LotSheet.h"

#include "platform/report/BandedReport.h"

#include <QFontMetricsF>
#include <QImage>

#include <functional>
#include <memory>

class DataSet;

// "Ficha do Lote": the lot's header and state, the spread of its carcass weights and their
// histogram on the first page, then one line per carcass, then the totals tables, the dead
// animals and the heads not weighed, and the signature lines.
class LotSheetReport : public BandedReport
{
    Q_OBJECT
public:
    explicit LotSheetReport(const LotSheet &sheet, QObject *parent = nullptr);
    ~LotSheetReport() override;

    // The histogram as painted on the sheet, `width` x `height` millimetres at `dotsPerMm`.
    static QImage histogramImage(const LotSheet &sheet, double width, double height, double dotsPerMm = 12);

    // A label over the histogram naming the classes of one weight range, from `left` to `right`
    // (in the chart's units) in lane `lane` (0 nearest the bars).
    struct ClassLabel
    {
        QString text;
        double left = 0;
        double right = 0;
        int lane = 0;
    };
    // The labels of `classes` whose range meets [low, high]: one per range, kept between `minX`
    // and `maxX`, stacked in lanes where they would overlap (`gap` apart at least).
    static QList<ClassLabel> classLabels(const QList<LotSheet::Group> &classes, double low, double high,
                                         const QFontMetricsF &metrics, const std::function<double(double)> &xOf,
                                         double minX, double maxX, double gap);

    // "Aberto", or when and by whom the lot was closed.
    static QString stateText(const LotSheet::Header &header);
    // The issue date and time and the page number.
    static void buildFooter(ReportBand &pageFooter);

private:
    void buildFirstPage(const LotSheet &sheet);
    void buildTable(const LotSheet &sheet);
    void buildSummary(const LotSheet &sheet);
    void addDeadBands(const LotSheet &sheet);
    void addLookAtBands(const LotSheet &sheet);
    static ReportBand signatureBand();

    std::unique_ptr<DataSet> m_rows;
    QList<QString> m_firstPageOnly;
    QList<QString> m_laterPageOnly;
    double m_firstPageHeight = 0;
    double m_laterPageHeight = 0;
};
