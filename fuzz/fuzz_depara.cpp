// libFuzzer target of one weighing line taken as an import takes it: read with a supplier's
// "de para" mappings, then the age and species reclassification. The configuration is small and
// lives in an in-memory SQLite database made once. Any line gives codes of that configuration or
// is refused with a message; never a crash, undefined behaviour or a code of another field.
#include "carcass/importing/DeParaMappings.h"
#include "carcass/importing/ImportReclassification.h"
#include "carcass/importing/ImportSettings.h"
#include "carcass/importing/WeighingFileReader.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Coded = WeighingFileReader::Coded;

// Supplier 900's CGC matches integration row 1, so rows with ID_FORNECEDOR_INTEGRACAO 1 are its
// mappings and rows with 2 belong to supplier 901.
constexpr double codigoFornecedor = 900;
constexpr double loteAbate = 7;

// Aborting makes libFuzzer record the input as a crash, with the reason printed to stderr first.
[[noreturn]] void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(detail));
    std::abort();
}

// Each field's system codes lie in their own tens, so a code crossing fields shows.
const char *const configurationSql[] = {
    "ATTACH DATABASE ':memory:' AS VELOR_PEC",
    "ATTACH DATABASE ':memory:' AS VELOR_VEN",
    "ATTACH DATABASE ':memory:' AS VELOR_MAT",
    "CREATE TABLE VELOR_MAT.FORNECEDOR (CODIGO_FORNECEDOR bigint PRIMARY KEY, CGC varchar(20))",
    "CREATE TABLE VELOR_VEN.FORNECEDOR_INTEGRACAO (ID_FORNECEDOR_INTEGRACAO bigint PRIMARY KEY, CNPJ varchar(20))",
    "CREATE TABLE VELOR_PEC.IMPORTACAO_CARCACA (ID_IMPORTACAO_CARCACA bigint PRIMARY KEY, CODIGO_FORNECEDOR bigint)",
    "CREATE TABLE VELOR_PEC.ESPECIE_GADO_INTEGRA (ID_ESPECIE_GADO_INTEGRA bigint PRIMARY KEY,"
    " ID_FORNECEDOR_INTEGRACAO bigint, ID_ESPECIE_GADO_ORIGEM varchar(20), ID_ESPECIE_GADO bigint)",
    "CREATE TABLE VELOR_PEC.TIPIFICACAO_GADO_INTEGRA (ID_TIPIFICACAO_GADO_INTEGRA bigint PRIMARY KEY,"
    " ID_FORNECEDOR_INTEGRACAO bigint, ID_TIPIFICACAO_GADO_ORIGEM varchar(20), ID_TIPIFICACAO_GADO bigint)",
    "CREATE TABLE VELOR_PEC.TIPIFICACAO_CARCACA_INTEGRA (ID_TIPIFICACAO_CARCACA_INTEGRA bigint PRIMARY KEY,"
    " ID_FORNECEDOR_INTEGRACAO bigint, ID_TIPIFICACAO_CARCACA_ORIGEM numeric(10), ID_TIPIFICACAO_CARCACA bigint)",
    "CREATE TABLE VELOR_PEC.QUALIDADE_CARCACA_INTEGRA (ID_QUALIDADE_CARCACA_INTEGRA bigint PRIMARY KEY,"
    " ID_FORNECEDOR_INTEGRACAO bigint, ID_QUALIDADE_CARCACA_ORIGEM varchar(20), ID_QUALIDADE_CARCACA bigint)",
    "CREATE TABLE VELOR_PEC.IDADE_INTEGRA (ID_IDADE_INTEGRA bigint PRIMARY KEY,"
    " ID_FORNECEDOR_INTEGRACAO bigint, ID_IDADE_ORIGEM varchar(20), ID_IDADE bigint)",
    "CREATE TABLE VELOR_PEC.IDADE (ID_IDADE bigint PRIMARY KEY, MESES_FIM integer)",
    "CREATE TABLE VELOR_PEC.ESPECIE_GADO (ID_ESPECIE_GADO bigint PRIMARY KEY, SEXO varchar(1))",

    "INSERT INTO VELOR_MAT.FORNECEDOR VALUES (900, '12345678000190'), (901, '99999999000199')",
    "INSERT INTO VELOR_VEN.FORNECEDOR_INTEGRACAO VALUES (1, '12345678000190'), (2, '99999999000199')",
    "INSERT INTO VELOR_PEC.IMPORTACAO_CARCACA VALUES (1, 900)",
    // Another supplier's mappings must never be found; a repeated code keeps its first row.
    "INSERT INTO VELOR_PEC.ESPECIE_GADO_INTEGRA VALUES (1, 1, '1', 10), (2, 1, '2', 11), (3, 1, '2', 12),"
    " (4, 1, '01', 13), (5, 1, 'F', 14), (6, 2, '3', 90)",
    "INSERT INTO VELOR_PEC.TIPIFICACAO_GADO_INTEGRA VALUES (1, 1, '1', 20), (2, 1, 'A', 21), (3, 2, '2', 90)",
    // The typification is compared as a number; a Null origin maps nothing.
    "INSERT INTO VELOR_PEC.TIPIFICACAO_CARCACA_INTEGRA VALUES (1, 1, 1, 30), (2, 1, 7, 31), (3, 1, NULL, 32),"
    " (4, 1, 1234567890, 33), (5, 2, 2, 90)",
    "INSERT INTO VELOR_PEC.QUALIDADE_CARCACA_INTEGRA VALUES (1, 1, '1', 40), (2, 1, ' 1', 41), (3, 1, '', 42)",
    "INSERT INTO VELOR_PEC.IDADE_INTEGRA VALUES (1, 1, '1', 50), (2, 1, '2', 51), (3, 1, '3', 52), (4, 1, '4', 54)",
    // 52 has no month end; 54 is no age class at all.
    "INSERT INTO VELOR_PEC.IDADE VALUES (50, 12), (51, 30), (52, NULL), (53, 6)",
    "INSERT INTO VELOR_PEC.ESPECIE_GADO VALUES (10, 'F'), (11, 'M'), (12, NULL), (13, 'F'), (14, 'F'), (15, 'M')",
};

// Position and column advance for every slot, whether it is left out or not, so the fixed columns
// never move: Sequência 1–4, Gênero 5, Destino 6, Tipificação 7–16, Qualidade 17, Idade 18, and on
// to Animal Selecionado at 46. That gives a 46-character block and 11 CSV fields. With defaults,
// the layout has no Qualidade or Idade field.
WeighingFileReader::Layout layout(bool csv, bool withDefaults)
{
    struct Slot
    {
        const char *name;
        int width;
    };
    // Wide enough for a date, so that a fixed line can reach the reclassification too; the
    // longer codes of the mappings are reached through ";" fields.
    const Slot slots[] = {{"Sequência Abate", 4}, {"Gênero", 1}, {"Destino", 1}, {"Tipificação", 10},
                          {"Qualidade", 1}, {"Idade", 1}, {"Peso 1", 7}, {"Peso 2", 7},
                          {"Data Abate", 10}, {"Lote Abate", 3}, {"Animal Selecionado", 1}};
    WeighingFileReader::Layout l;
    l.formatoArquivo = csv ? QStringLiteral("C") : QStringLiteral("B");
    int position = 0;
    int column = 1;
    for (const Slot &s : slots) {
        ++position;
        const QString name = QString::fromUtf8(s.name);
        if (!withDefaults || (name != QStringLiteral("Qualidade") && name != QStringLiteral("Idade")))
            l.fields.append({name, position, column, column + s.width - 1});
        column += s.width;
    }
    l.quantidadeMaximaCamposCsv = position;
    l.tamanhoMaximoLinhaBloco = column - 1;
    return l;
}

// The configuration a run reads once, as an import does.
struct Configuration
{
    // The configuration is built once, on the first input, in a named in-memory connection; any
    // failure aborts, because every later input would otherwise be checked against a broken
    // configuration.
    Configuration()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (!db.open())
            fail("cannot open SQLite in memory", db.lastError().text());
        QSqlQuery q(db);
        for (const char *sql : configurationSql) {
            if (!q.exec(QString::fromUtf8(sql)))
                fail(sql, q.lastError().text());
        }
        settings.codigoFornecedor = codigoFornecedor;
        // The settings point into the seeded data: downgrade class 53 has MESES_FIM 6, and origins
        // 10 (F) and 11 (M) and destinations 14 and 15 are ESPECIE_GADO rows. No code maps to 15,
        // so it can only come from reclassification.
        settings.idadeMesesAbaixo = 12;
        settings.idIdadeRebaixa = 53;
        settings.femeaMesesAcima = 24;
        settings.machoMesesAcima = 24;
        settings.idEspecieFemeaOrigem = 10;
        settings.idEspecieMachoOrigem = 11;
        settings.idEspecieFemea = 14;
        settings.idEspecieMacho = 15;
        // The defaults are codes of their own fields, so a line read with defaults still passes
        // expectCode.
        defaults.qualidade = 40;
        defaults.idade = 51;
        try {
            mappings = DeParaMappings::load(db, codigoFornecedor);
            reclassification = std::make_unique<ImportReclassification>(db, settings);
        } catch (const Error &e) {
            fail("cannot read the configuration", e.message());
        }
    }

    ImportSettings settings;
    WeighingFileReader::Defaults defaults;
    DeParaMappings mappings;
    std::unique_ptr<ImportReclassification> reclassification;
};

void refusedWithText(const Error &e)
{
    // A refusal is an acceptable outcome only when it carries a message; an empty message aborts.
    if (e.message().isEmpty())
        fail("refused without a message", QString());
}

// A line read whole holds, in each coded field, one of that field's own system codes.
void expectCode(const QVariant &value, const QSet<qint64> &codes, const char *field)
{
    // A Null or any code outside the field's set aborts: 90 belongs to the other supplier, 32 to a
    // Null origin, and 15 to no mapping at all.
    if (value.isNull() || !codes.contains(qint64(WeighingFileReader::toNumber(value, 0))))
        fail(field, value.toString());
}

} // namespace

// QCoreApplication keeps a reference to argc, so the application is a static built from
// libFuzzer's own argc. It lives for the whole process and exists before any input arrives.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Qt finds the SQLite driver through its plugin loader, which wants an application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // First use comes after LLVMFuzzerInitialize has created the application that the SQLite
    // driver needs.
    static const Configuration configuration;
    if (size == 0)
        return 0;
    // The first byte chooses the mode and the rest is the file: 0x01 means CSV, 0x02 means
    // defaults, and 0x03 means both. An input of that byte alone decodes empty bytes.
    const bool csv = data[0] & 1;
    const bool withDefaults = data[0] & 2;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QStringList lines;
    try {
        lines = WeighingFileReader::decode(bytes);
    } catch (const Error &e) {
        refusedWithText(e);
        return 0;
    }
    // Only the first line is read; if it is missing or blank, there is nothing to check.
    if (lines.isEmpty() || WeighingFileReader::isBlank(lines.first()))
        return 0;

    const DeParaMappings &mappings = configuration.mappings;
    // The translator captures mappings by reference, which stays valid because configuration is
    // static; without defaults, the reader gets an empty Defaults.
    const WeighingFileReader reader(layout(csv, withDefaults), withDefaults ? configuration.defaults : WeighingFileReader::Defaults{},
                                    {QDate(2026, 3, 15), loteAbate},
                                    [&mappings](Coded field, const QString &code) { return mappings.translate(field, code); });
    TCarcacaPesagem record;
    try {
        // Errors from reading or reclassification land in the catch below; any other exception
        // escapes, terminates the process, and libFuzzer reports it.
        reader.read(lines.first(), 1, record);
        expectCode(record.id_especie_gado, {10, 11, 12, 13, 14}, "Gênero");
        expectCode(record.id_tipificacao_gado, {20, 21}, "Destino");
        expectCode(record.id_tipificacao_carcaca, {30, 31, 33}, "Tipificação");
        expectCode(record.id_qualidade_carcaca, {40, 41, 42}, "Qualidade");
        expectCode(record.id_idade, {50, 51, 52, 54}, "Idade");

        const ImportSettings &s = configuration.settings;
        const auto idade = qint64(WeighingFileReader::toNumber(record.id_idade, 1));
        const bool selecionado = record.registro_selecionado_reclassificacao_idade == QLatin1String("X");
        const qint64 novaIdade = configuration.reclassification->ReclassificaIdade(idade, s.idIdadeRebaixa, selecionado,
                                                                                  s.idadeMesesAbaixo);
        // An age may only stay as it is or drop to the downgrade class 53.
        if (novaIdade != idade && novaIdade != s.idIdadeRebaixa)
            fail("age reclassified to a class that is neither its own nor the downgrade", QString::number(novaIdade));
        const auto especie = qint64(WeighingFileReader::toNumber(record.id_especie_gado, 1));
        const qint64 novaEspecie = configuration.reclassification->ReclassificaEspecie(
            especie, novaIdade, s.femeaMesesAcima, s.machoMesesAcima, s.idEspecieFemea, s.idEspecieMacho);
        // A species may only stay as it is or become 14 or 15, and only the origins 10 and 11 may
        // change at all.
        if (novaEspecie != especie && novaEspecie != s.idEspecieFemea && novaEspecie != s.idEspecieMacho)
            fail("species reclassified to neither its own nor a destination", QString::number(novaEspecie));
        if (novaEspecie != especie && especie != s.idEspecieFemeaOrigem && especie != s.idEspecieMachoOrigem)
            fail("a species that is no origin was reclassified", QString::number(especie));
    } catch (const Error &e) {
        refusedWithText(e);
    }
    return 0;
}
