/*
 * Walks a lot's listed weighings and calls one stored routine for each weighing that qualifies
 * under the configured mode, either to generate or to reverse its quartering. modeOf turns the
 * configuration text into a Mode, and qualifies tests one row against it. walk reads every row by
 * index and passes the weighing id and option 0 to ErpProcedure::call. GerarQuarteio and
 * EstornarQuarteio read the mode on every call, while generate and reverse take a mode that has
 * already been read.
 */
#include "carcass/closing/LotQuartering.h"

#include "carcass/common/ErpProcedure.h"
#include "carcass/common/NumberText.h"

#include "session/DatabaseHelpers.h"
#include "session/ErpRoutines.h"
#include "platform/Errors.h"
#include "platform/db/DataSet.h"

LotQuartering::LotQuartering(const QSqlDatabase &db) : m_db(db) {}

LotQuartering::Mode LotQuartering::modeOf(const QVariant &gerarEstoqueAbate)
{
    // A null value becomes empty text and falls to Mode::None, like any value other than exactly
    // "P" or "E"; the comparison is case-sensitive, so "p" is also None.
    const QString text = gerarEstoqueAbate.isNull() ? QString() : gerarEstoqueAbate.toString();
    if (text == QLatin1String("P"))
        return Mode::ManualOrigin;
    if (text == QLatin1String("E"))
        return Mode::VirtualQuartering;
    return Mode::None;
}

LotQuartering::Mode LotQuartering::readMode() const
{
    return modeOf(ConfiguracaoSistema(QStringLiteral("gerar_estoque_abate")));
}

bool LotQuartering::qualifies(Mode mode, const QString &origem, double geraQuarteioVirtual)
{
    switch (mode) {
    case Mode::ManualOrigin:
        return origem == QLatin1String("M");
    case Mode::VirtualQuartering:
        return geraQuarteioVirtual == 1;
    case Mode::None:
        break;
    }
    return false;
}

int LotQuartering::GerarQuarteio(const DataSet &weighings) const
{
    return generate(weighings, readMode());
}

int LotQuartering::EstornarQuarteio(const DataSet &weighings) const
{
    return reverse(weighings, readMode());
}

int LotQuartering::generate(const DataSet &weighings, Mode mode) const
{
    return walk(weighings, mode, ErpRoutines::geraQuarteioPesagemCarcaca());
}

int LotQuartering::reverse(const DataSet &weighings, Mode mode) const
{
    return walk(weighings, mode, ErpRoutines::estornaQuartPesagemCarcaca());
}

int LotQuartering::walk(const DataSet &weighings, Mode mode, const QString &routine) const
{
    // This check comes before any field lookup, so mode None or an inactive data set returns 0
    // even when the id field is absent.
    if (mode == Mode::None || !weighings.isActive())
        return 0;
    const int idColumn = weighings.fieldIndex(QStringLiteral("ID_CARCACA_PESAGEM"));
    // Only the id is required: without ORIGEM or GERA_QUARTEIO_VIRTUAL, a row reads as a null
    // origin and flag 0 and qualifies under neither mode.
    if (idColumn < 0)
        throw Error(QStringLiteral("%1: Field 'ID_CARCACA_PESAGEM' not found").arg(weighings.objectName()));
    const int origemColumn = weighings.fieldIndex(QStringLiteral("ORIGEM"));
    const int virtualColumn = weighings.fieldIndex(QStringLiteral("GERA_QUARTEIO_VIRTUAL"));
    // Reading the rows in place keeps the caller's current record (the delete rule needs it)
    // and sends no scroll events.
    int calls = 0;
    for (int row = 0; row < weighings.recordCount(); ++row) {
        const QVariant origem = origemColumn >= 0 ? weighings.valueAt(row, origemColumn) : QVariant();
        const double virtualFlag =
            virtualColumn >= 0 ? NumberText::toDouble(weighings.valueAt(row, virtualColumn)) : 0;
        if (!qualifies(mode, origem.isNull() ? QString() : origem.toString(), virtualFlag))
            continue;
        ErpProcedure::call(m_db, routine,
                           {{QStringLiteral("p_id_carcaca_pesagem"),
                             NumberText::toDouble(weighings.valueAt(row, idColumn))},
                            {QStringLiteral("p_opcao"), 0.0}});
        // Example: ManualOrigin over rows with ORIGEM "M", null and "M" makes two calls and
        // returns 2.
        ++calls;
    }
    return calls;
}
