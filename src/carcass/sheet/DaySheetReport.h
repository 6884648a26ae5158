#pragma once

#include "carcass/sheet/DaySheet.h"

#include "platform/report/BandedReport.h"

#include <memory>

class DataSet;

// "Produção do Dia": a line per lot of the company on the dates (heads, weighed, dead, payable
// kilograms and arrobas, mean, state), the total of the days, then the totals by weight class and
// by destination of each side.
class DaySheetReport : public BandedReport
{
    Q_OBJECT
public:
    explicit DaySheetReport(const DaySheet &sheet, QObject *parent = nullptr);
    ~DaySheetReport() override;

    // The dates the sheet covers: one date, or "from – to".
    static QString periodText(const DaySheet &sheet);

private:
    void buildHeader(const DaySheet &sheet);
    void buildTable(const DaySheet &sheet);
    void buildSummary(const DaySheet &sheet);

    std::unique_ptr<DataSet> m_rows;
};
