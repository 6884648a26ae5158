#include "carcass/generation/CarcassGeneration.h"

#include "carcass/common/LastHalfCarcass.h"
#include "carcass/common/LotLock.h"
#include "carcass/common/NumberText.h"
#include "carcass/common/WeighingWeight.h"
#include "carcass/window/AddressValidator.h"
#include "carcass/window/LotExhaustionCheck.h"
#include "carcass/window/WeightClassLookup.h"

#include "session/DatabaseHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/db/BulkInsert.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/Transaction.h"

#include <QSqlQuery>

#include <optional>

namespace {

const QString sequence = QStringLiteral("VELOR_PEC.SQ_CARCACA_PESAGEM");

// The lot has no heads left for a chunk; carries the refusal out of the chunk's transaction.
struct HeadsRefused
{
    QString text;
};

// Generated carcasses are classified with this nominal weight: the lowest class.
const Decimal nominalWeight = Decimal::fromUnits(1, 2);

// A code entry of 0 is "not filled" and is written as Null. The value stays a number either
// way, so the engines see a numeric parameter.
QVariant codeOrNull(double code)
{
    return code != 0 ? QVariant(code) : QVariant(QMetaType::fromType<double>());
}

// The generated heads' columns: weights, origin and change mark are the same for every head.
QList<BulkInsert::Column> headColumns()
{
    const QMetaType number = QMetaType::fromType<double>();
    QList<BulkInsert::Column> columns;
    for (const char *name : {"ID_CARCACA_PESAGEM", "ID_CLASSIFICACAO_PESAGEM", "CARCACA1", "CARCACA2",
                             "ID_QUALIDADE_CARCACA", "ID_TIPIFICACAO_GADO", "ID_LOTE_ABATE", "ID_ESPECIE_GADO",
                             "ID_TIPIFICACAO_CARCACA", "ID_ENDERECO_ALMOXARIFADO", "TARA", "ID_OCORRENCIA_ABATE"})
        columns.append({QLatin1String(name), number});
    columns.append({QStringLiteral("NOME_TERMINAL"), QMetaType::fromType<QString>()});
    columns.append({QStringLiteral("ID_ENDERECO_ALMOXARIFADO_B"), number});
    columns.append({QStringLiteral("ID_TIPIFICACAO_GADO_B"), number});
    columns.append({QStringLiteral("PESO1"), number, 0.0});
    columns.append({QStringLiteral("PESO2"), number, 0.0});
    columns.append({QStringLiteral("ORIGEM"), QMetaType::fromType<QString>(), QStringLiteral("M")});
    columns.append({QStringLiteral("MODIFICADO"), number, 0.0});
    return columns;
}

// The slaughter records of the heads just numbered (the lot is locked: the numbers are ours).
QString registroAbateSql(const SqlDialect &dialect)
{
    return QStringLiteral("UPDATE VELOR_PEC.REGISTRO_ABATE\n"
                          "   SET ID_QUALIDADE = :ID_QUALIDADE, ID_TIPIFICACAO = :ID_TIPIFICACAO,\n"
                          "       ID_TIPIFICACAO_B = :ID_TIPIFICACAO_B,\n"
                          "       ID_ENDERECO_ALMOXARIFADO = :ID_ENDERECO_ALMOXARIFADO,\n"
                          "       ID_ENDERECO_ALMOXARIFADO_B = :ID_ENDERECO_ALMOXARIFADO_B,\n"
                          "       ID_ESPECIE = :ID_ESPECIE, DATA_PESAGEM_BANDA_A = %1, DATA_PESAGEM_BANDA_B = %1\n"
                          " WHERE ID_CARCACA_PESAGEM IN (SELECT CP.ID_CARCACA_PESAGEM\n"
                          "                                FROM VELOR_PEC.CARCACA_PESAGEM CP\n"
                          "                               WHERE CP.ID_LOTE_ABATE = :ID_LOTE_ABATE\n"
                          "                                 AND CP.CARCACA1 BETWEEN :PRIMEIRA AND :ULTIMA)")
        .arg(dialect.serverNow());
}

} // namespace

CarcassGeneration::CarcassGeneration(const QSqlDatabase &db, Query &classification)
    : m_db(db), m_classification(classification)
{
}

QString CarcassGeneration::missingClassificationText()
{
    return tr("Classificação Pesagem não cadastrada para a empresa selecionada.");
}

void CarcassGeneration::lockOpenLot(double idLoteAbate) const
{
    const LotLock::State state = LotLock::lock(m_db, idLoteAbate);
    if (!state.found || state.encerrado)
        throw LotChangedElsewhere(LotLock::changedElsewhereText());
}

void CarcassGeneration::updateLotTimes(const Request &request) const
{
    SqlStatement::exec(m_db,
                       QStringLiteral(" update velor_pec.lote_abate "
                                      "set data_inicio = :data_inicio, data_fim = :data_fim "
                                      "where id_lote_abate = :id_lote_abate"),
                       {{QStringLiteral("data_inicio"), request.dataInicio},
                        {QStringLiteral("data_fim"), request.dataFim},
                        {QStringLiteral("id_lote_abate"), request.idLoteAbate}});
}

int CarcassGeneration::headsAccepted(const Request &request, QString &refusal) const
{
    if (request.quantidade < 1)
        return 0;
    const AddressValidator validator(m_db);
    // The first head: the full validation of each address, exactly as for one weighing.
    std::optional<AddressValidator::Occupancy> a;
    std::optional<AddressValidator::Occupancy> b;
    if (request.idEnderecoAlmoxarifado > 0)
        a = validator.validate(request.idEnderecoAlmoxarifado, request.idEspecieGado);
    if (request.idEnderecoAlmoxarifadoB > 0)
        b = validator.validate(request.idEnderecoAlmoxarifadoB, request.idEspecieGado);
    // Every head stored before head `n` occupies one more place at each of its addresses (a
    // head with the same address on both sides counts once, as the address reading counts it).
    // Nothing else the validation reads changes from head to head.
    for (int n = 1; n < request.quantidade; ++n) {
        try {
            if (a)
                AddressValidator::checkCapacity(*a, n);
            if (b)
                AddressValidator::checkCapacity(*b, n);
        } catch (const UserError &e) {
            refusal = e.message();
            return n;
        }
    }
    return request.quantidade;
}

double CarcassGeneration::classificationId(const Request &request) const
{
    const std::optional<WeightClass> found =
        WeightClassLookup::find(m_classification, request.idEspecieGado, nominalWeight, request.codigoEmpresa);
    if (!found) {
        Dialogs::error(missingClassificationText());
        m_classification.close();
        throw Abort();
    }
    return found->id;
}

void CarcassGeneration::writeHeads(const Request &request, double classification, const QList<double> &ids)
{
    const QVariant enderecoA = codeOrNull(request.idEnderecoAlmoxarifado > 0 ? request.idEnderecoAlmoxarifado : 0);
    const QVariant enderecoB = codeOrNull(request.idEnderecoAlmoxarifadoB);
    const QVariant tipificacaoB = codeOrNull(request.idTipificacaoGadoB);
    const QVariant tara = WeighingWeight::of(request.taraPesagemCarcaca).toVariant();
    const QVariant ocorrencia = codeOrNull(request.idOcorrenciaAbate);
    const QVariantMap registro{
        {QStringLiteral("ID_QUALIDADE"), request.idQualidadeCarcaca},
        {QStringLiteral("ID_TIPIFICACAO"), request.idTipificacaoGado},
        {QStringLiteral("ID_TIPIFICACAO_B"), tipificacaoB},
        {QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), enderecoA},
        {QStringLiteral("ID_ENDERECO_ALMOXARIFADO_B"), enderecoB},
        {QStringLiteral("ID_ESPECIE"), request.idEspecieGado},
        {QStringLiteral("ID_LOTE_ABATE"), request.idLoteAbate},
    };
    BulkInsert heads(m_db, QStringLiteral("VELOR_PEC.CARCACA_PESAGEM"), headColumns());
    PreparedStatement complete(m_db, registroAbateSql(SqlDialect::of(m_db)));

    for (qsizetype from = 0; from < ids.size(); from += chunkSize) {
        const qsizetype to = qMin(ids.size(), from + chunkSize);
        TransactionGuard transaction(m_db);
        // Under the lot's lock the last number cannot move until this chunk is committed.
        lockOpenLot(request.idLoteAbate);
        if (request.checkHeadsLeft) {
            const QString refusal = LotExhaustionCheck::refusal(
                LotExhaustionCheck(m_db, 0).heads(request.idLoteAbate), double(to - from));
            if (!refusal.isEmpty())
                throw HeadsRefused{refusal};
        }
        // The lot's start and end go with its first heads, once nothing can refuse them.
        if (from == 0)
            updateLotTimes(request);
        qint64 last = LastHalfCarcass::of(m_db, request.idLoteAbate);
        const qint64 first = last + 1;
        for (qsizetype i = from; i < to; ++i) {
            heads.add({ids.at(i), classification, double(last + 1), double(last + 2), request.idQualidadeCarcaca,
                       request.idTipificacaoGado, request.idLoteAbate, request.idEspecieGado,
                       request.idTipificacaoCarcaca, enderecoA, tara, ocorrencia, request.nomeTerminal, enderecoB,
                       tipificacaoB});
            last += 2;
        }
        heads.flush();
        QVariantMap range = registro;
        range.insert(QStringLiteral("PRIMEIRA"), double(first));
        range.insert(QStringLiteral("ULTIMA"), double(last));
        complete.exec(range);
        transaction.commit();
        if (!m_numbered.isEmpty() && m_numbered.last().last + 1 == first)
            m_numbered.last().last = last;
        else
            m_numbered.append({first, last});
    }
}

int CarcassGeneration::generate(const Request &request)
{
    m_numbered.clear();
    QString refusal;
    const int accepted = headsAccepted(request, refusal);
    if (accepted > 0) {
        const double classification = classificationId(request);
        try {
            writeHeads(request, classification, ProximosSequenciais(m_db, sequence, accepted));
        } catch (const HeadsRefused &refused) {
            // Told once the chunk's transaction is rolled back and the lot's lock let go.
            Dialogs::warning(refused.text);
            throw Abort();
        }
    }
    if (!refusal.isEmpty())
        throw UserError(refusal);
    return accepted;
}
