#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

class DataSet;

// Generates or reverses the quartering of a lot's listed weighings (GerarQuarteio,
// EstornarQuarteio). The system configuration "gerar_estoque_abate" decides which weighings
// qualify: "P" those of origin "M", "E" those whose destination (side A or B) generates a
// virtual quartering, anything else none. Each weighing's call commits on its own; a failure
// stops the walk with the weighings already treated left treated.
class LotQuartering
{
public:
    enum class Mode { None, ManualOrigin, VirtualQuartering };

    explicit LotQuartering(const QSqlDatabase &db);

    // The configuration value compared as text.
    static Mode modeOf(const QVariant &gerarEstoqueAbate);
    // Reads "gerar_estoque_abate" (one statement).
    Mode readMode() const;
    static bool qualifies(Mode mode, const QString &origem, double geraQuarteioVirtual);

    // Walk the rows of `weighings` (fields ID_CARCACA_PESAGEM, ORIGEM, GERA_QUARTEIO_VIRTUAL)
    // in their order, without moving its current record. Return the number of calls made.
    int GerarQuarteio(const DataSet &weighings) const;
    int EstornarQuarteio(const DataSet &weighings) const;
    // The same with a mode already read.
    int generate(const DataSet &weighings, Mode mode) const;
    int reverse(const DataSet &weighings, Mode mode) const;

private:
    int walk(const DataSet &weighings, Mode mode, const QString &routine) const;


    QSqlDatabase m_db;
};
