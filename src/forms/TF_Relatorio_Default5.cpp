/*
 * Builds the common page frame of the reports: a header with a logo image, a right-aligned title
 * and a rule, and a footer with a rule, a left-aligned product line, the issue date and time and a
 * right-aligned page number. The logo starts as a picture drawn in memory. It is replaced once,
 * when printing begins or before a page header, by the image from the logo source or, when no
 * source is set, from LogotipoEmpresa.
 */
#include "TF_Relatorio_Default5.h"

#include "platform/FontFamily.h"
#include "session/DatabaseHelpers.h"

#include <QPainter>

namespace {

TF_Relatorio_Default5::LogoSource &logoSource()
{
    // A single source for the whole process, shared by every report; while it is empty,
    // LogotipoEmpresa is used.
    static TF_Relatorio_Default5::LogoSource source;
    return source;
}

// The frame's texts are filled in later (title, product line, captions).
ReportItem label(const QString &name, const QRectF &rect, double points = 10)
{
    return ReportItem::label(name, QString(), rect, points);
}

} // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject *parent) : BandedReport(parent)
{
    setObjectName(QStringLiteral("QuickRep1"));
    setMargins(QMarginsF(10, 10, 10, 10));

    pageHeader.setHeight(14.8);
    ReportItem logo;
    logo.name = QStringLiteral("QRImage1");
    logo.kind = ReportItem::Kind::Image;
    logo.rect = QRectF(1.1, 0.5, 38.4, 12.4);
    logo.image = defaultLogo();
    pageHeader.add(logo);
    ReportItem title = label(QStringLiteral("QRLabel1"), QRectF(0, 6.9, 0, 0), 14);
    title.bandAlign = ReportItem::BandAlign::Right;
    pageHeader.add(title);
    pageHeader.add(ReportItem::rule(QStringLiteral("QRShape2"), 13));

    pageFooter.setHeight(8.7);
    pageFooter.add(ReportItem::rule(QStringLiteral("ShapeRodape"), 1.1));
    ReportItem product = label(QStringLiteral("QRLabel4"), QRectF(0, 2.1, 0, 0));
    product.bandAlign = ReportItem::BandAlign::Left;
    pageFooter.add(product);
    pageFooter.add(label(QStringLiteral("QRLabel5"), QRectF(102.7, 2.1, 15, 0)));
    ReportItem issued = label(QStringLiteral("QRSysData1"), QRectF(118.0, 2.1, 40, 0));
    issued.kind = ReportItem::Kind::DateTime;
    pageFooter.add(issued);
    pageFooter.add(label(QStringLiteral("QRLabel6"), QRectF(165.1, 2.1, 13, 0)));
    ReportItem page = label(QStringLiteral("QRSysData2"), QRectF(0, 2.1, 0, 0));
    page.kind = ReportItem::Kind::PageNumber;
    page.bandAlign = ReportItem::BandAlign::Right;
    pageFooter.add(page);

    // Both hooks load the logo; the tag check in carregaLogo makes only the first call do the
    // work.
    connect(this, &BandedReport::beforePrint, this, &TF_Relatorio_Default5::QuickRepBeforePrint);
    connect(this, &BandedReport::beforePageHeader, this, &TF_Relatorio_Default5::QRBand2BeforePrint);
    retranslateUi();
}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

void TF_Relatorio_Default5::retranslateUi()
{
    QRLabel1().text = tr("Título do Relatório");
    footerItem(QStringLiteral("QRLabel4")).text = tr(" VELOR - Sistemas Corporativos");
    footerItem(QStringLiteral("QRLabel5")).text = tr("Emissão:");
    footerItem(QStringLiteral("QRLabel6")).text = tr("Página:");
}

QImage TF_Relatorio_Default5::defaultLogo()
{
    // Drawn in memory so that a report has a picture even before the company logo is loaded or
    // when loading fails.
    QImage image(153, 74, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 3));
    painter.drawRect(image.rect().adjusted(2, 2, -3, -3));
    QFont font(FontFamily::named("Arial"));
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("VELOR"));
    return image;
}

void TF_Relatorio_Default5::setLogoSource(LogoSource source)
{
    logoSource() = std::move(source);
}

void TF_Relatorio_Default5::preview(QWidget *parent)
{
    BandedReport::preview(parent, tr("Visualização"), tr("Salvar em PDF"));
}

void TF_Relatorio_Default5::QuickRepBeforePrint()
{
    carregaLogo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint()
{
    carregaLogo();
}

void TF_Relatorio_Default5::carregaLogo()
{
    ReportItem &logo = QRImage1();
    // The tag marks the load as tried, so it runs at most once per report even when it fails; a
    // disabled logo is never loaded.
    if (!logo.enabled || logo.tag != 0)
        return;
    logo.tag = 1;
    // Whatever goes wrong, the default picture stays: a report is never refused for its logo.
    try {
        // An empty optional or a null image counts as no logo and keeps the current picture.
        const std::optional<QImage> image = logoSource() ? logoSource()() : LogotipoEmpresa();
        if (image && !image->isNull())
            logo.image = *image;
    } catch (...) {
    }
}
