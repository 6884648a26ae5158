#pragma once

#include "carcass/window/LotExhaustionCheck.h"

#include "platform/Decimal.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

// A run or a check ended between two lines because the process was asked to stop.
class ImportStopped : public Abort
{
};

struct ImportSettings;
struct TCarcacaPesagem;
class ImportReclassification;
class WeightClassTable;

// Imports a weighing file into the selected lot. First every line is read and checked and the
// lot's carcasses are built in memory (defaults, "de para" mappings, age and species
// reclassification, the lot's remaining heads before each new animal, the weight class);
// nothing is written then. Then one transaction writes all carcasses, their import rows, the
// lot's "imported" flag and the file's text, or nothing at all; it refuses a file the lot
// already holds (DuplicateImport).
//
// What the run reads (configuration, layout, mappings, classes, ages and species, the lot's
// heads, keys) is read once per run, not once per line: the statements of a run are a fixed
// number whatever the file's size.
class ImportRun
{
    Q_DECLARE_TR_FUNCTIONS(ImportRun)
public:
    // The lot selected on the window and what the window knows of its company.
    struct Lot
    {
        double idLoteAbate = 0;
        QDate data;
        double lote = 0; // LOTE: the lot's sequence, as a file names it
        double codigoEmpresa = 0;
        QVariant tara;   // the company's carcass tare (Null: 0)
        QString nomeTerminal;
    };

    // A carcass collected in the first phase.
    struct PendingCarcass
    {
        double sequenciaAbate = 0;
        double idCarcacaPesagem = 0;
        double idClassificacaoPesagem = 0;
        double carcaca1 = 0;
        double carcaca2 = 0;
        Decimal peso1;
        Decimal peso2;
        double idQualidadeCarcaca = 0;
        double idTipificacaoGado = 0;
        double idEspecieGado = 0;
        double idTipificacaoCarcaca = 0;
        QVariant idEnderecoAlmoxarifado; // the default address, possibly Null
        qint64 idIdade = 0;
        qint64 idEspecieGadoOriginal = 0;
        qint64 idIdadeOriginal = 0;
        QString selecionadoReclassificacao;
    };

    ImportRun(const QSqlDatabase &db, Lot lot);
    ~ImportRun();

    // Position and maximum of the progress: lines in the first phase, carcasses in the second
    // (told as each statement's rows are written).
    std::function<void(int position, int maximum)> progress;
    // The file's name as the lot keeps it with its text (empty: not known).
    QString fileName;
    // Runs before each statement of the write phase, numbered from 1 (tests make one fail).
    std::function<void(int statement)> beforeWrite;

    // A problem the check found: the line (from 1; 0 for the file as a whole), the field where
    // one is known, and what the import would have stopped with, without the where. A warning
    // would not stop it.
    struct Problem
    {
        int line = 0;
        QString field;
        QString message;
        bool warning = false;
    };

    // Asked before each line; true ends the run or the check there with ImportStopped.
    std::function<bool()> cancelled;

    // Both phases; returns the carcasses written. Any failure throws and leaves the database
    // as it was (apart from sequence values drawn).
    int run(const QStringList &lines);

    // The first phase only, going on past every problem: each one goes to `problem` instead of
    // stopping the run. Writes nothing. Returns the carcasses the file would give.
    int check(const QStringList &lines, const std::function<void(const Problem &)> &problem);

    // Whether the last run got as far as writing (a failure then is a failed write, not a
    // refused file).
    bool reachedWritePhase() const { return m_writing; }

    // The carcasses the first phase collected (also after a failure of the second).
    const QList<PendingCarcass> &pending() const { return m_pending; }

    // The text stored with the lot: every line followed by CR LF.
    static QString fileText(const QStringList &lines);

private:
    // How many lines an animal has had so far, the first two of them (all it may have), and its
    // carcass once its first line made one.
    struct Animal
    {
        int lines = 0;
        int firstLine = 0;
        int secondLine = 0;
        qsizetype pending = -1;
        QList<int> first(int n) const; // its first n lines, n 1 or 2
    };

    void firstPhase(const QStringList &lines);
    void readLine(const class WeighingFileReader &reader, const QString &line, int lineNumber);
    [[noreturn]] void tooManyLines(double sequencia, const Animal &animal, int lineNumber) const;
    void warnSingleLines();
    // Runs `step`; in a check, a refusal becomes a problem of `lineNumber` and the run goes on.
    void checked(int lineNumber, const std::function<void()> &step);
    void newAnimal(const TCarcacaPesagem &record, double sequencia, int lineNumber);
    void classify(PendingCarcass &carcass, const QList<int> &lines) const;
    void writePhase(const QStringList &lines);
    void VerificaSaldoLote(double quantidade) const;
    void VerificaQuantidadeLote(double quantidade) const;

    QSqlDatabase m_db;
    Lot m_lot;
    std::unique_ptr<ImportSettings> m_settings;
    std::unique_ptr<ImportReclassification> m_reclassification;
    std::unique_ptr<WeightClassTable> m_classes;
    LotExhaustionCheck::Heads m_heads;
    QList<PendingCarcass> m_pending;
    QHash<double, Animal> m_animals;
    int m_linesPerAnimal = 2;
    std::function<void(const Problem &)> m_problem;
    bool m_writing = false;
    bool m_saldoReported = false;
    bool m_lineRefused = false;
};
