#pragma once

#include "platform/report/BandedReport.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

// The page frame of the module's printed reports: the company's logo and a title at the top, a
// footer with the product line, the date and time of issue and the page number, on A4 with
// 10 mm margins.
class TF_Relatorio_Default5 : public BandedReport
{
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject *parent = nullptr);
    ~TF_Relatorio_Default5() override;

    // Items by their names (QRImage1, QRLabel1, QRShape2, ShapeRodape, QRLabel4, QRLabel5,
    // QRSysData1, QRLabel6, QRSysData2).
    ReportItem &QRImage1() { return *pageHeader.item(QStringLiteral("QRImage1")); }
    ReportItem &QRLabel1() { return *pageHeader.item(QStringLiteral("QRLabel1")); }
    ReportItem &QRShape2() { return *pageHeader.item(QStringLiteral("QRShape2")); }
    ReportItem &footerItem(const QString &name) { return *pageFooter.item(name); }

    // The picture the logo shows until the company's own is loaded.
    static QImage defaultLogo();

    // Where the company logo comes from (the database's unless replaced, as tests do).
    using LogoSource = std::function<std::optional<QImage>()>;
    static void setLogoSource(LogoSource source);

    void preview(QWidget *parent);

protected:
    void QuickRepBeforePrint();
    void QRBand2BeforePrint();

private:
    void retranslateUi();
    void carregaLogo();
};
