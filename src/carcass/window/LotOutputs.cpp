/*
 * Each sheet is read from the database and shown in a preview that offers saving as PDF. The
 * grid's shown columns are written as CSV to a file the operator picks.
 */
#include "carcass/window/LotOutputs.h"

#include "carcass/sheet/DaySheet.h"
#include "carcass/sheet/DaySheetReport.h"
#include "carcass/sheet/LotSheet.h"
#include "carcass/sheet/LotSheetReport.h"
#include "carcass/sheet/WeighingGridCsv.h"
#include "carcass/window/TF_CarcacaPesagem.h"
#include "platform/DataGrid.h"
#include "platform/Dialogs.h"
#include "platform/SavedFile.h"
#include "platform/SessionLocale.h"

#include <QSaveFile>

namespace LotOutputs {

void showSheet(const QSqlDatabase &db, qint64 idLoteAbate, QWidget *parent)
{
    LotSheet sheet;
    sheet.read(db, idLoteAbate);
    LotSheetReport report(sheet);
    report.preview(parent, TF_CarcacaPesagem::tr("Ficha do Lote"), TF_CarcacaPesagem::tr("Salvar em PDF"));
}

void showDaySheet(const QSqlDatabase &db, qint64 company, const QDate &date, QWidget *parent)
{
    DaySheet sheet;
    // The same date is passed as both start and end, so the sheet covers that single day.
    sheet.read(db, company, date, date);
    DaySheetReport report(sheet);
    report.preview(parent, TF_CarcacaPesagem::tr("Produção do Dia"), TF_CarcacaPesagem::tr("Salvar em PDF"));
}

void exportGrid(const DataGrid &grid, QWidget *parent)
{
    const QString path = SavedFile::ask(TF_CarcacaPesagem::tr("Exportar Pesagens"), TF_CarcacaPesagem::tr("Planilha CSV (*.csv)"), QStringLiteral("csv"), parent);
    // An empty path writes nothing and shows nothing.
    if (path.isEmpty())
        return;
    // What the grid shows: "Destino B" only where the company uses band B.
    const QByteArray csv = WeighingGridCsv::file(*grid.dataModel(), grid.shownColumns(), SessionLocale::locale());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file at the path untouched.
    QSaveFile file(path);
    // The test stops at the first step that fails, and errorString then describes that step.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) < 0 || !file.commit()) {
        Dialogs::warning(TF_CarcacaPesagem::tr("Não foi possível gravar o arquivo %1: %2").arg(path, file.errorString()), parent);
        return;
    }
    SavedFile::tell(path, parent);
}

} // namespace LotOutputs
