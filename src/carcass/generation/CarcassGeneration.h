#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

class Query;

// Creates one weighing per head in a slaughter lot: consecutive half-carcass numbers after the
// lot's last, zero weights, the lowest weight class, origin 'M', and the slaughter record the
// database made for it completed. The heads are numbered under the lot's row lock, so two
// stations generating into one lot never take the same numbers. What was written before a
// refusal stays: the next generation numbers on from it.
class CarcassGeneration
{
    Q_DECLARE_TR_FUNCTIONS(CarcassGeneration)
public:
    // What the dialog's entries and the weighing window hold. Codes of 0 are "not filled".
    struct Request
    {
        double idLoteAbate = 0;
        double idEspecieGado = 0;
        int quantidade = 0;
        double idTipificacaoGado = 0;
        double idTipificacaoGadoB = 0;
        double idTipificacaoCarcaca = 0;
        double idQualidadeCarcaca = 0;
        double idOcorrenciaAbate = 0;
        double idEnderecoAlmoxarifado = 0;   // 0 when the entry is hidden
        double idEnderecoAlmoxarifadoB = 0;
        QVariant taraPesagemCarcaca;         // Null: no tare
        // The company counts the heads left in a lot (informar_animais_mortos 0): checked again
        // under the lot's lock, as another station may have weighed heads since the dialog did.
        bool checkHeadsLeft = false;
        double codigoEmpresa = 0;
        QString nomeTerminal;
        QDateTime dataInicio;
        QDateTime dataFim;
    };

    // `classification` is the weight class query the heads are classified with (the weighing
    // window's); it runs on its own connection, which should be `db`.
    CarcassGeneration(const QSqlDatabase &db, Query &classification);

    // Writes the request's heads; returns how many it wrote. A generation refused before its
    // first head writes nothing; the lot's start and end times go with the first heads. Head by head, the addresses are checked as for a single weighing: the
    // first head reads them, each further one is judged against that reading plus the heads
    // this generation has stored there. A refused address ends the generation with its
    // UserError after the heads before it are written; a missing weight class, or too few heads
    // left, shows its message and ends it with Abort; a lot closed at another station
    // meanwhile ends it with LotChangedElsewhere.
    int generate(const Request &request);

    // The half-carcass numbers the last generate() gave, first to last, one range per run of
    // consecutive numbers (another station generating into the lot meanwhile splits them).
    struct NumberRange
    {
        qint64 first = 0;
        qint64 last = 0;
    };
    const QList<NumberRange> &numbered() const { return m_numbered; }

    static QString missingClassificationText();

    // The most heads one generation writes (a quantity beyond it is refused before anything).
    static constexpr int maxHeads = 100000;

    // Heads written per transaction: each is short, and a failure loses only its own heads.
    static constexpr int chunkSize = 100;

private:
    // Inside the first chunk's transaction, under the lot's lock.
    void updateLotTimes(const Request &request) const;
    // How many heads pass the address checks; throws when the first one does not. A later
    // refusal is kept in `refusal`.
    int headsAccepted(const Request &request, QString &refusal) const;
    double classificationId(const Request &request) const;
    void writeHeads(const Request &request, double classification, const QList<double> &ids);
    void lockOpenLot(double idLoteAbate) const;

    QSqlDatabase m_db;
    Query &m_classification;
    QList<NumberRange> m_numbered;
};
