#pragma once

#include "platform/report/BandedReport.h"

// "Relação Inconsistências Contabilização": the recorded accounting inconsistencies, one
// block per row, the error's whole description wrapped under its column.
class InconsistencyReport : public BandedReport
{
    Q_OBJECT
public:
    explicit InconsistencyReport(QObject *parent = nullptr);
    ~InconsistencyReport() override;

    ReportItem &pplbEmpresa() { return *pageHeader.item(QStringLiteral("pplbEmpresa")); }
    ReportItem &pplbPeriodo() { return *pageHeader.item(QStringLiteral("pplbPeriodo")); }

    void retranslateUi();
};
