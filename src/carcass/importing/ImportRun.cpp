#include "carcass/importing/ImportRun.h"

#include "carcass/common/LastHalfCarcass.h"
#include "carcass/common/LotLock.h"
#include "carcass/common/NegativeWeight.h"
#include "carcass/common/NumberText.h"
#include "carcass/importing/DeParaMappings.h"
#include "carcass/importing/FileProblem.h"
#include "carcass/importing/ImportedFile.h"
#include "carcass/importing/ImportReclassification.h"
#include "carcass/importing/ImportSettings.h"
#include "carcass/importing/TCarcacaPesagem.h"
#include "carcass/importing/WeighingFileReader.h"
#include "carcass/importing/WeightClassTable.h"
#include "carcass/window/LotExhaustionCheck.h"

#include "session/DatabaseHelpers.h"
#include "platform/Errors.h"
#include "platform/SessionLocale.h"
#include "platform/db/BulkInsert.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/Transaction.h"

#include <QScopeGuard>

namespace {

// A value the carcass needs that neither the line nor the configuration gave.
[[noreturn]] void missing(const QString &field, int lineNumber)
{
    throw FileProblem({lineNumber}, WeighingFileReader::fieldCaption(field),
                      ImportRun::tr("o valor não foi importado do arquivo nem configurado como padrão."));
}

double required(const QVariant &value, const QString &field, int lineNumber)
{
    if (value.isNull())
        missing(field, lineNumber);
    return WeighingFileReader::toNumber(value, lineNumber, field);
}

// A weight of the file: never below 0, as in every other way a weight comes in.
Decimal weight(const QVariant &value, const QString &field, int lineNumber)
{
    const Decimal peso = WeighingFileReader::toWeight(value, lineNumber, field);
    if (NegativeWeight::is(peso)) {
        // The text names the field already: the import's refusal needs no tag.
        const QString caption = WeighingFileReader::fieldCaption(field);
        const QString text = NegativeWeight::text(caption);
        throw FileProblem({lineNumber}, caption, text, ImportRun::tr("Linha %1: %2").arg(lineNumber).arg(text));
    }
    return peso;
}

Decimal requiredWeight(const QVariant &value, const QString &field, int lineNumber)
{
    if (value.isNull())
        missing(field, lineNumber);
    return weight(value, field, lineNumber);
}

Decimal optionalWeight(const QVariant &value, const QString &field, int lineNumber)
{
    return value.isNull() ? Decimal() : weight(value, field, lineNumber);
}

const QString sequenciaAbate = QStringLiteral("Sequência Abate");

// Every value but the terminal name and the occurrence is bound as a number, so an empty one
// (the default address when none is configured) is written as 0.
QVariant number(const QVariant &value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

QList<BulkInsert::Column> carcassColumns()
{
    const QMetaType number = QMetaType::fromType<double>();
    const QMetaType text = QMetaType::fromType<QString>();
    QList<BulkInsert::Column> columns;
    for (const char *name : {"ID_CARCACA_PESAGEM", "ID_CLASSIFICACAO_PESAGEM", "CARCACA1", "CARCACA2", "PESO1", "PESO2",
                             "ID_QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA_B", "ID_TIPIFICACAO_GADO", "ID_LOTE_ABATE",
                             "ID_ESPECIE_GADO", "ID_TIPIFICACAO_CARCACA", "ID_ENDERECO_ALMOXARIFADO"})
        columns.append({QLatin1String(name), number});
    columns.append({QStringLiteral("ORIGEM"), text, QStringLiteral("M")});
    for (const char *name : {"MODIFICADO", "TARA", "ID_OCORRENCIA_ABATE"})
        columns.append({QLatin1String(name), number});
    columns.append({QStringLiteral("NOME_TERMINAL"), text});
    for (const char *name : {"ID_IDADE", "ID_ENDERECO_ALMOXARIFADO_B", "ID_TIPIFICACAO_GADO_B"})
        columns.append({QLatin1String(name), number});
    return columns;
}

QList<BulkInsert::Column> importColumns()
{
    const QMetaType number = QMetaType::fromType<double>();
    return {{QStringLiteral("ID_CARCACA_PESAGEM_IMPORTACAO"), number},
            {QStringLiteral("ID_CARCACA_PESAGEM"), number},
            {QStringLiteral("DATA_ABATE"), QMetaType::fromType<QDate>()},
            {QStringLiteral("SEQUENCIA_ABATE"), number},
            {QStringLiteral("ID_ESPECIE"), number},
            {QStringLiteral("ID_IDADE"), number},
            {QStringLiteral("SELECIONADO"), QMetaType::fromType<QString>()}};
}

} // namespace

ImportRun::ImportRun(const QSqlDatabase &db, Lot lot) : m_db(db), m_lot(std::move(lot)) {}

ImportRun::~ImportRun() = default;

QString ImportRun::fileText(const QStringList &lines)
{
    QString text;
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString &line : lines)
        text += line + QLatin1String("\r\n");
    return text;
}

int ImportRun::run(const QStringList &lines)
{
    m_pending.clear();
    m_animals.clear();
    m_problem = nullptr;
    m_writing = false;
    firstPhase(lines);
    m_writing = true;
    writePhase(lines);
    return int(m_pending.size());
}

int ImportRun::check(const QStringList &lines, const std::function<void(const Problem &)> &problem)
{
    m_pending.clear();
    m_animals.clear();
    m_writing = false;
    m_saldoReported = false;
    m_problem = problem;
    const auto reset = qScopeGuard([this] { m_problem = nullptr; });
    firstPhase(lines);
    return int(m_pending.size());
}

void ImportRun::checked(int lineNumber, const std::function<void()> &step)
{
    if (!m_problem)
        return step();
    try {
        step();
    } catch (const FileProblem &e) {
        for (const int line : e.lines())
            m_problem({line, e.field(), e.detail()});
    } catch (const UserError &e) {
        m_problem({lineNumber, QString(), e.message()});
    }
}

void ImportRun::firstPhase(const QStringList &lines)
{
    m_settings = std::make_unique<ImportSettings>(ImportSettings::load(m_db, m_lot.codigoEmpresa));
    const DeParaMappings mappings = DeParaMappings::load(m_db, m_settings->codigoFornecedor);
    m_reclassification = std::make_unique<ImportReclassification>(m_db, *m_settings);
    m_classes = std::make_unique<WeightClassTable>(m_db, m_lot.codigoEmpresa);
    m_heads = LotExhaustionCheck(m_db, 0).heads(m_lot.idLoteAbate);

    // In a check, an unmapped code is a problem of its field and the line reads on, so that
    // every unmapped code of every field is found.
    int currentLine = 0;
    const WeighingFileReader reader(
        m_settings->layout, m_settings->defaults, {m_lot.data, m_lot.lote},
        [this, &mappings, &currentLine](WeighingFileReader::Coded field, const QString &code) {
            if (!m_problem)
                return mappings.translate(field, code);
            if (const std::optional<QVariant> mapped = mappings.find(field, code))
                return *mapped;
            m_problem({currentLine, WeighingFileReader::fieldName(field), DeParaMappings::missingText(field, code)});
            m_lineRefused = true;
            return QVariant();
        });
    // A layout that reads both weights from a line has one line per animal; one that reads
    // "Peso 1" alone takes the second half's weight from the animal's second line.
    m_linesPerAnimal = m_settings->layout.imports(QStringLiteral("Peso 2")) ? 1 : 2;
    const int count = int(lines.size());
    if (progress)
        progress(0, count);
    int weighingLines = 0;
    for (int i = 0; i < count; ++i) {
        if (cancelled && cancelled())
            throw ImportStopped();
        const QString &line = lines.at(i);
        currentLine = i + 1;
        if (!WeighingFileReader::isBlank(line)) {
            ++weighingLines;
            checked(currentLine, [&] { readLine(reader, line, currentLine); });
        }
        if (progress)
            progress(currentLine, count);
    }
    if (m_problem && m_linesPerAnimal == 2)
        warnSingleLines();
    checked(0, [this, weighingLines] {
        // Nothing to import is no import: no flag, and no file stored under a lot it does not fill.
        if (weighingLines == 0)
            throw UserError(tr("Atenção! O arquivo não contém nenhuma linha de pesagem. Nada foi importado."));
        // The animals the file names, also those a check found a problem in.
        if (m_settings->validarQuantidadeCabecas)
            VerificaQuantidadeLote(double(m_animals.size()));
    });
}

void ImportRun::warnSingleLines()
{
    for (auto it = m_animals.cbegin(); it != m_animals.cend(); ++it) {
        if (it->lines == 1 && it->pending >= 0)
            m_problem({it->firstLine, WeighingFileReader::fieldCaption(sequenciaAbate),
                       tr("Aviso: a Sequência Abate %1 tem uma linha só; a segunda meia carcaça fica com peso 0.")
                           .arg(NumberText::plain(it.key())),
                       true});
    }
}

QList<int> ImportRun::Animal::first(int n) const
{
    return n == 1 ? QList<int>{firstLine} : QList<int>{firstLine, secondLine};
}

void ImportRun::readLine(const WeighingFileReader &reader, const QString &line, int lineNumber)
{
    TCarcacaPesagem record;
    m_lineRefused = false;
    reader.read(line, lineNumber, record);
    const double sequencia = required(record.sequencia_abate, sequenciaAbate, lineNumber);
    Animal &animal = m_animals[sequencia];
    if (++animal.lines > m_linesPerAnimal)
        tooManyLines(sequencia, animal, lineNumber);
    (animal.lines == 1 ? animal.firstLine : animal.secondLine) = lineNumber;
    // Its unmapped codes were told; the values they left empty are no further problem.
    if (m_lineRefused)
        return;
    if (animal.lines == 1) {
        newAnimal(record, sequencia, lineNumber);
        animal.pending = m_pending.size() - 1;
        return;
    }
    // The animal's first line was refused: what it would have been is not known.
    if (animal.pending < 0)
        return;
    // The animal's second line: its "Peso 1" is the carcass's second weight.
    PendingCarcass &carcass = m_pending[animal.pending];
    carcass.peso2 = requiredWeight(record.peso1, QStringLiteral("Peso 1"), lineNumber);
    classify(carcass, animal.first(2));
}

void ImportRun::tooManyLines(double sequencia, const Animal &animal, int lineNumber) const
{
    // Told with every line of the animal when it first has one too many, then line by line.
    QList<int> told{lineNumber};
    if (animal.lines == m_linesPerAnimal + 1)
        told = animal.first(m_linesPerAnimal) + told;
    const QString detail = m_linesPerAnimal == 1
        ? tr("Atenção! A Sequência Abate %1 está em mais de uma linha, e o layout lê os dois pesos de cada linha: "
             "uma linha por animal.")
        : tr("Atenção! A Sequência Abate %1 está em mais de duas linhas, e o layout lê um peso de cada linha: "
             "duas linhas por animal.");
    throw FileProblem(told, WeighingFileReader::fieldCaption(sequenciaAbate), detail.arg(NumberText::plain(sequencia)));
}

void ImportRun::newAnimal(const TCarcacaPesagem &record, double sequencia, int lineNumber)
{
    // A check tells the excess once, at the first animal beyond the lot's heads.
    if (!m_saldoReported) {
        m_saldoReported = bool(m_problem);
        VerificaSaldoLote(double(m_pending.size()) + 1);
        m_saldoReported = false;
    }
    const ImportSettings &s = *m_settings;
    PendingCarcass c;
    c.sequenciaAbate = sequencia;
    const auto idade = qint64(required(record.id_idade, QStringLiteral("Idade"), lineNumber));
    const bool selecionado = record.registro_selecionado_reclassificacao_idade == QLatin1String("X");
    c.idIdade = m_reclassification->ReclassificaIdade(idade, s.idIdadeRebaixa, selecionado, s.idadeMesesAbaixo);
    c.idIdadeOriginal = idade;
    const auto especie = qint64(required(record.id_especie_gado, QStringLiteral("Gênero"), lineNumber));
    c.idEspecieGado = double(m_reclassification->ReclassificaEspecie(especie, c.idIdade, s.femeaMesesAcima,
                                                                     s.machoMesesAcima, s.idEspecieFemea,
                                                                     s.idEspecieMacho));
    c.idEspecieGadoOriginal = especie;
    c.selecionadoReclassificacao = record.registro_selecionado_reclassificacao_idade;
    c.idTipificacaoGado = required(record.id_tipificacao_gado, QStringLiteral("Destino"), lineNumber);
    c.peso1 = optionalWeight(record.peso1, QStringLiteral("Peso 1"), lineNumber);
    c.peso2 = optionalWeight(record.peso2, QStringLiteral("Peso 2"), lineNumber);
    classify(c, {lineNumber});
    c.idQualidadeCarcaca = required(record.id_qualidade_carcaca, QStringLiteral("Qualidade"), lineNumber);
    c.idTipificacaoCarcaca = required(record.id_tipificacao_carcaca, QStringLiteral("Tipificação"), lineNumber);
    c.idEnderecoAlmoxarifado = record.id_endereco_almoxarifado;
    m_pending.append(c);
}

void ImportRun::classify(PendingCarcass &carcass, const QList<int> &lines) const
{
    const Decimal peso = carcass.peso1 + carcass.peso2;
    const std::optional<double> id = m_classes->find(carcass.idEspecieGado, peso);
    // The lines and the weight tell a weight the scale cannot have from a class not set up.
    if (!id)
        throw FileProblem(lines, QString(),
                          tr("Classificação Pesagem não cadastrada para a empresa selecionada: Peso 1 + Peso 2 = %1 kg.")
                              .arg(SessionLocale::number(peso.rounded(2).toDouble(), 2)));
    carcass.idClassificacaoPesagem = *id;
}

void ImportRun::VerificaSaldoLote(double quantidade) const
{
    const QString refusal = LotExhaustionCheck::refusal(m_heads, quantidade);
    if (!refusal.isEmpty())
        throw UserError(refusal);
}

void ImportRun::VerificaQuantidadeLote(double quantidade) const
{
    if (quantidade != m_heads.cabecas)
        throw UserError(tr("Operação não permitida! Quantidade de animais Importada(%1) é diferente da quantidade do "
                           "Lote (%2)")
                            .arg(NumberText::plain(quantidade), NumberText::plain(m_heads.cabecas)));
}

void ImportRun::writePhase(const QStringList &lines)
{
    const int count = int(m_pending.size());
    if (progress)
        progress(0, count);
    // From the run's own connection, whatever connection the module's data module holds.
    const QList<double> keys = ProximosSequenciais(m_db, QStringLiteral("velor_pec.sq_carcaca_pesagem"), count);
    const QList<double> importKeys =
        ProximosSequenciais(m_db, QStringLiteral("velor_pec.sq_carcaca_pesagem_importacao"), count);
    const double fileKey = ProximosSequenciais(m_db, QStringLiteral("velor_pec.sq_lote_abate_arquivo"), 1).constFirst();

    int statement = 0;
    const auto step = [this, &statement] {
        ++statement;
        if (beforeWrite)
            beforeWrite(statement);
    };
    const QVariantMap lotParam{{QStringLiteral("id_lote_abate"), m_lot.idLoteAbate}};

    TransactionGuard transaction(m_db);
    // The lot may have been closed, or weighed at another station, since the file was read.
    step();
    const LotLock::State state = LotLock::lock(m_db, m_lot.idLoteAbate);
    if (!state.found || state.encerrado)
        throw LotChangedElsewhere(LotLock::changedElsewhereText());
    // Under the lot's lock: of two imports of one file, wherever they run, the second finds the first.
    const QString text = fileText(lines);
    if (const std::optional<ImportedFile::Earlier> earlier = ImportedFile::find(m_db, m_lot.idLoteAbate, text))
        throw DuplicateImport(*earlier);
    step();
    m_heads = LotExhaustionCheck(m_db, 0).heads(m_lot.idLoteAbate);
    // The file was read with room for its animals: another station weighed heads meanwhile.
    const QString refusal = LotExhaustionCheck::refusal(m_heads, count);
    if (!refusal.isEmpty())
        throw LotChangedElsewhere(refusal);

    // The heads go on from the lot's last number, read under its lock: hand-weighed or generated
    // heads keep theirs, and no two heads of the lot share one.
    step();
    qint64 last = LastHalfCarcass::of(m_db, m_lot.idLoteAbate);
    for (PendingCarcass &c : m_pending) {
        c.carcaca1 = double(last + 1);
        c.carcaca2 = double(last + 2);
        last += 2;
    }

    const double tara = number(m_lot.tara).toDouble();
    BulkInsert carcasses(m_db, QStringLiteral("VELOR_PEC.CARCACA_PESAGEM"), carcassColumns());
    BulkInsert imports(m_db, QStringLiteral("VELOR_PEC.CARCACA_PESAGEM_IMPORTACAO"), importColumns());
    carcasses.beforeStatement = step;
    imports.beforeStatement = step;
    // The bar moves as the rows go out, a statement's worth at a time: the carcasses, then their
    // import rows, each half of the work.
    qsizetype carcassRows = 0;
    qsizetype importRows = 0;
    const auto tell = [&] {
        if (progress)
            progress(int((carcassRows + importRows) / 2), count);
    };
    carcasses.progress = [&](qsizetype written) {
        carcassRows = written;
        tell();
    };
    imports.progress = [&](qsizetype written) {
        importRows = written;
        tell();
    };
    for (int i = 0; i < count; ++i) {
        PendingCarcass &c = m_pending[i];
        c.idCarcacaPesagem = keys.at(i);
        const QVariant endereco = number(c.idEnderecoAlmoxarifado);
        carcasses.add({c.idCarcacaPesagem, c.idClassificacaoPesagem, c.carcaca1, c.carcaca2, c.peso1.toVariant(),
                       c.peso2.toVariant(), c.idQualidadeCarcaca, c.idQualidadeCarcaca, c.idTipificacaoGado,
                       m_lot.idLoteAbate, c.idEspecieGado, c.idTipificacaoCarcaca, endereco, 0.0, tara, QVariant(),
                       m_lot.nomeTerminal, double(c.idIdade), endereco, c.idTipificacaoGado});
        // An empty mark is Null, as the production engine stores an empty text.
        imports.add({importKeys.at(i), c.idCarcacaPesagem, m_lot.data, c.sequenciaAbate, double(c.idEspecieGadoOriginal),
                     double(c.idIdadeOriginal),
                     c.selecionadoReclassificacao.isEmpty() ? QVariant() : QVariant(c.selecionadoReclassificacao)});
    }
    carcasses.flush();
    imports.flush();

    step();
    SqlStatement::exec(m_db,
                       QStringLiteral("UPDATE VELOR_PEC.LOTE_ABATE SET PESAGENS_IMPORTADAS = 1 "
                                      "WHERE ID_LOTE_ABATE = :id_lote_abate"),
                       lotParam);
    // The file row goes with the carcasses: a failed import keeps the lot's previous file, and a
    // committed one always has its file.
    step();
    SqlStatement::exec(m_db, QStringLiteral("DELETE FROM VELOR_PEC.LOTE_ABATE_ARQUIVO WHERE ID_LOTE_ABATE = :id_lote_abate"),
                       lotParam);
    step();
    ImportedFile::insert(m_db, fileKey, m_lot.idLoteAbate, text, fileName);
    step();
    transaction.commit();
    if (progress)
        progress(count, count);
}
