/*
 * Lays out a data set as A4 pages of bands: page header, an optional column header, one detail
 * band per record, summary bands and a page footer. The result goes to a PDF file, a print preview
 * or a printer. render runs the same layout twice on the device: the first pass only advances the
 * vertical position to count pages, and the second paints with that total known. savePdf renders
 * into memory, completes the document info and then writes the file atomically. preview adds a
 * save action and shortcuts to Qt's preview dialog, and print asks for a printer through a chooser
 * that can be replaced.
 */
#include "BandedReport.h"

#include "PdfDocumentInfo.h"

#include "ReportUnits.h"

#include "platform/Dialogs.h"
#include "platform/SessionLocale.h"
#include "platform/SavedFile.h"
#include "platform/db/DataSet.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSaveFile>
#include <QToolBar>
#include <QToolButton>

namespace {

// Dots per inch of the PDF output.
constexpr int PdfResolution = 300;

BandedReport::PrinterChooser &printerChooser()
{
    // Empty until setPrinterChooser runs; while empty, Qt's print dialog asks.
    static BandedReport::PrinterChooser chooser;
    return chooser;
}

bool choosePrinter(QPrinter &printer, QWidget *parent)
{
    if (const auto &chooser = printerChooser())
        return chooser(printer, parent);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

BandedReport::BandedReport(QObject *parent) : QObject(parent) {}

BandedReport::~BandedReport() = default;

void BandedReport::setPrinterChooser(PrinterChooser chooser)
{
    printerChooser() = std::move(chooser);
}

QPageLayout BandedReport::pageLayout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), m_orientation, m_margins, QPageLayout::Millimeter);
}

double BandedReport::printableWidth(QPageLayout::Orientation orientation) const
{
    const QSizeF paper = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // Landscape runs the page's long side across: with 10 mm side margins, A4 gives 190 mm in
    // portrait and 277 mm in landscape.
    const double across = orientation == QPageLayout::Portrait ? paper.width() : paper.height();
    return across - m_margins.left() - m_margins.right();
}

int BandedReport::render(QPagedPaintDevice &device)
{
    device.setPageLayout(pageLayout());
    QPainter painter(&device);
    const QRectF area = pageLayout().paintRect(QPageLayout::Millimeter);
    const double width = area.width();

    ReportBand::Context context;
    context.width = width;
    context.dataSet = m_dataSet;
    context.issued = QDateTime::currentDateTime();
    context.locale = SessionLocale::locale();
    // For example, a printable height of 277 mm and a 10 mm footer put the footer at 267 mm.
    const double footerTop = area.height() - pageFooter.height();

    // Two passes: the first only measures, so that every page can name the number of pages.
    bool painting = false;
    double y = 0;
    // y advances whether or not painting is on, so both passes break pages at the same rows.
    const auto paintBand = [&](const ReportBand &band, double height) {
        context.top = y;
        context.height = height;
        if (painting)
            band.paint(painter, context);
        y += height;
    };
    const auto startPage = [&](bool columns) {
        y = 0;
        // The signal fires in both passes, once per page each time.
        Q_EMIT beforePageHeader();
        context.row = -1;
        paintBand(pageHeader, pageHeader.height());
        if (columns && !columnHeader.isEmpty())
            paintBand(columnHeader, columnHeader.height());
    };
    const auto endPage = [&] {
        context.row = -1;
        y = footerTop;
        paintBand(pageFooter, pageFooter.height());
    };

    // With no data set, an inactive one or an empty detail band there are no rows, and only the
    // headers, summaries and footer appear.
    const int rows = m_dataSet && m_dataSet->isActive() && !detail.isEmpty() ? m_dataSet->recordCount() : 0;
    for (const bool pass : {false, true}) {
        painting = pass;
        context.page = 1;
        Q_EMIT beforePrint();
        startPage(true);
        for (int row = 0; row < rows; ++row) {
            const double height = detail.heightFor(painter, width, m_dataSet, row);
            // A band taller than a whole page is cut at the footer rather than paged forever.
            if (y + height > footerTop && y > pageHeader.height() + columnHeader.height()) {
                endPage();
                if (painting)
                    device.newPage();
                ++context.page;
                startPage(true);
            }
            context.row = row;
            paintBand(detail, height);
        }
        for (const ReportBand &band : std::as_const(summary)) {
            // Summaries are measured against the page header alone, and a page started for them
            // gets no column header.
            if (y + band.height() > footerTop && y > pageHeader.height()) {
                endPage();
                if (painting)
                    device.newPage();
                ++context.page;
                startPage(false);
            }
            context.row = -1;
            paintBand(band, band.height());
        }
        endPage();
        // The total is only known after the first pass, so only the second pass's bands can print
        // it.
        context.pages = context.page;
    }
    // Both passes break at the same rows, so this count matches the first pass.
    return context.page;
}

bool BandedReport::savePdf(const QString &fileName, QString *error)
{
    // Written beside and renamed into place: a report that fails half-way leaves the file that
    // was there, never a truncated PDF.
    QBuffer painted;
    painted.open(QIODevice::WriteOnly);
    {
        // Scoped so the writer has finished with the buffer before its bytes are read.
        QPdfWriter writer(&painted);
        writer.setResolution(PdfResolution);
        writer.setTitle(m_title);
        writer.setCreator(QCoreApplication::applicationName());
        render(writer);
    }
    const QByteArray pdf =
        PdfDocumentInfo::complete(painted.data(), m_title, m_author, QCoreApplication::applicationName());
    // Unbuffered, so that a write the disk refuses is seen before the commit.
    QSaveFile file(fileName);
    // commit runs only when open succeeded and the whole array was written; otherwise the
    // QSaveFile destructor discards the temporary file.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(pdf) == pdf.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

void BandedReport::preview(QWidget *parent, const QString &title, const QString &saveText)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pageLayout());
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    // Each paint request renders both passes again on the preview's printer.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) { render(*p); });
    if (auto *view = dialog.findChild<QPrintPreviewWidget *>())
        view->setZoomMode(QPrintPreviewWidget::FitInView);
    if (auto *bar = dialog.findChild<QToolBar *>()) {
        // At the keyboard too: Ctrl+S saves, Ctrl+P prints, Tab reaches every button.
        const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (QAction *action : bar->actions()) {
            if (action->text() == printText)
                action->setShortcut(QKeySequence::Print);
        }
        QAction *save = bar->addAction(saveText);
        save->setShortcut(QKeySequence::Save);
        // Saving renders the report again into a PDF rather than copying the preview's pages.
        connect(save, &QAction::triggered, &dialog, [this, &dialog] {
            const QString name = SavedFile::ask({}, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"), &dialog);
            // An empty name writes nothing.
            if (name.isEmpty())
                return;
            QString error;
            if (!savePdf(name, &error)) {
                Dialogs::warning(
                    QCoreApplication::translate("Dialogs", "Não foi possível gravar o arquivo %1: %2").arg(name, error),
                    &dialog);
                return;
            }
            SavedFile::tell(name, &dialog);
        });
        for (QToolButton *button : bar->findChildren<QToolButton *>())
            button->setFocusPolicy(Qt::TabFocus);
    }
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

bool BandedReport::print(QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pageLayout());
    // When no printer is chosen, nothing is rendered and false is returned.
    if (!choosePrinter(printer, parent))
        return false;
    render(printer);
    return true;
}
