#pragma once

#include "ReportBand.h"

#include <QMarginsF>
#include <QObject>
#include <QPageLayout>

#include <functional>

class DataSet;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

// A report of bands on A4 paper: a page header and a page footer on every page (the first and
// the last included), a column header under the page header, and one detail band per row of
// the data set, then the summary bands once each. It prints also without rows, and without a
// data set.
class BandedReport : public QObject
{
    Q_OBJECT
public:
    explicit BandedReport(QObject *parent = nullptr);
    ~BandedReport() override;

    ReportBand pageHeader;
    ReportBand columnHeader;
    ReportBand detail;
    ReportBand pageFooter;
    // Printed once each after the last detail, in order; one that does not fit in what is left
    // of the page starts the next, which has no column header.
    QList<ReportBand> summary;

    DataSet *dataSet() const { return m_dataSet; }
    void setDataSet(DataSet *dataSet) { m_dataSet = dataSet; }

    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    void setMargins(const QMarginsF &millimetres) { m_margins = millimetres; }
    QPageLayout pageLayout() const;
    // Printable width and height in millimetres for the orientation given.
    double printableWidth(QPageLayout::Orientation orientation) const;
    double printableWidth() const { return printableWidth(m_orientation); }

    // What a saved PDF tells of itself: its title and its author (the company).
    void setDocumentInfo(const QString &title, const QString &author)
    {
        m_title = title;
        m_author = author;
    }

    // Paints every page on `device`; returns the number of pages.
    int render(QPagedPaintDevice &device);
    // False, with the reason in `error`, when the file cannot be written.
    bool savePdf(const QString &fileName, QString *error = nullptr);
    // The preview window, maximised and zoomed to fit the page; `saveText` names its action
    // that saves the report as PDF.
    void preview(QWidget *parent, const QString &title, const QString &saveText);
    // Asks for the printer and prints; false when the user cancels.
    bool print(QWidget *parent);

    // How the printer is chosen (the print dialog unless replaced, as tests do).
    using PrinterChooser = std::function<bool(QPrinter &printer, QWidget *parent)>;
    static void setPrinterChooser(PrinterChooser chooser);

Q_SIGNALS:
    void beforePrint();
    void beforePageHeader();

private:
    QString m_title;
    QString m_author;
    DataSet *m_dataSet = nullptr;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QMarginsF m_margins{10, 10, 10, 10};
};
