/*
 * Reads a lot's scheduled date and company in one statement and classifies the lot. verify turns
 * every result except Scheduled into a warning and false.
 */
#include "carcass/window/LotEntry.h"

#include "carcass/common/CarcacaPesagemQueries.h"
#include "carcass/common/NumberText.h"

#include "platform/Dialogs.h"
#include "platform/db/DisplayFormat.h"
#include "platform/db/SqlStatement.h"

#include <QSqlQuery>

LotEntry::LotEntry(const QSqlDatabase &db) : m_db(db) {}

LotEntry::Result LotEntry::check(double idLoteAbate, const QDate &dataAbate, double codigoEmpresa) const
{
    QSqlQuery q = SqlStatement::exec(m_db, CarcacaPesagemQueries::lotSchedule(),
                                     {{QStringLiteral("id_lote_abate"), idLoteAbate}});
    // No row means the lot has no schedule at all, whatever date or company was asked for.
    if (!q.next())
        return Result::NotScheduled;
    // The company is compared before the date, so another company's lot on another date reads as
    // OtherCompany. The comparison is exact, on doubles.
    if (NumberText::toDouble(q.value(1)) != codigoEmpresa)
        return Result::OtherCompany;
    const QDate scheduled = DisplayFormat::toDateTime(q.value(0)).date();
    // Only the date part is compared, so a schedule stored with a time of day still matches the
    // edit's date.
    return scheduled == dataAbate ? Result::Scheduled : Result::OtherDate;
}

bool LotEntry::verify(double idLoteAbate, const QDate &dataAbate, double codigoEmpresa) const
{
    switch (check(idLoteAbate, dataAbate, codigoEmpresa)) {
    case Result::Scheduled:
        return true;
    case Result::NotScheduled:
        Dialogs::warning(tr("Operação não permitida!") + QLatin1Char('\n')
                         + tr("É necessário fazer a escala de abate antes da pesagem."));
        return false;
    case Result::OtherDate:
    case Result::OtherCompany:
        // A wrong date and a wrong company get the same message.
        Dialogs::warning(tr("Lote não encontrado, para a data de abate informada!"));
        return false;
    }
    // Reached only by a value outside the four enumerators.
    return false;
}
