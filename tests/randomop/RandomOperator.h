#pragma once

#include "ExpectedWeighings.h"
#include "Invariants.h"
#include "Plant.h"

#include "platform/Decimal.h"

#include <QDate>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <random>

class SecondStation;
class TF_CarcacaPesagem;
class WriteLog;
namespace WindowFixture {
class Environment;
}

// An operator at the carcass weighing window who, from a seed, loads lots, types weights, moves
// rows, changes lot, company and date, deletes, closes and releases, generates, imports and
// undoes imports and answers every question one way or the other, by keys and clicks into
// whatever has the focus, while a second station closes, releases, corrects and deletes. After
// every step the lot's invariants are checked; the first step that breaks one ends the episode.
class RandomOperator
{
public:
    // Faults of the window whose mend has not landed yet: steps that meet them are left out
    // unless `meetKnownFaults` is set (the number is the fault's in the issue).
    enum class Fault {
        LotFieldChecked = 1,      // a correction checked against the "Lote" field
        ReversedBeforeRefusal = 2, // a delete that reverses the quartering before it is refused
        ImportNumbering = 3,      // an import into a lot with weighings numbers from 1
        RepeatedSequence = 4,     // a file line repeating a sequence overwrites a weight
        NegativeWeight = 5,       // a weight below 0 is taken
        OtherCompanyLot = 6,      // another company's lot loads
        DeadAnimalQuestion = 8,   // leaving the dead-animal counts asks nothing
        StaleTotals = 9,          // the totals stay stale after the last row is corrected
        QuantityOverflow = 10,    // a quantity beyond an integer skips the head count
        // Found here: an import classifies by the weight without the company's discount.
        ImportIgnoresDiscount = 100,
    };
    static QSet<Fault> awaitingMend();

    struct Options
    {
        quint64 seed = 1;
        int steps = 100;
        bool meetKnownFaults = false;
        QSet<Fault> meet; // these of the known faults only
        // The faults left out, when not those awaiting their mend today: an episode replays as it
        // was found only with the steps it was found with.
        std::optional<QSet<Fault>> awaiting;
    };

    RandomOperator(WindowFixture::Environment &env, const Options &options);
    ~RandomOperator();

    // Runs the episode. Returns the violations of the step that broke an invariant (none: the
    // episode went through).
    QStringList run();
    // What the operator did so far, one line per step (with the questions and the other
    // station's writes), to replay it.
    const QStringList &steps() const { return m_log; }
    int stepsDone() const { return m_done; }

private:
    struct Pending
    {
        qint64 id = 0;
        int lot = 0;
        Decimal peso1, peso2; // as typed
        bool conflicted = false; // the second station wrote the weighing meanwhile
    };
    struct Step
    {
        QString what;
        bool cancels = false;        // Esc: a pending correction may go silently
        bool pendingOnly = false;    // typing: the totals are not yet due
        bool expectsEffect = false;  // all questions answered Yes: something changes, or a text says why not
        bool refreshes = false;      // the window reads the lot again: its totals are due
        int lot = 0;                 // the lot the action works on
        // What the step may add or remove, checked and taken into the expected weighings.
        std::function<QStringList(const QList<qint64> &added, const QList<qint64> &removed)> verify;
    };

    void setUp();
    Step chooseStep();
    QStringList perform(Step step);
    QStringList resolvePending(const Step &step, const QStringList &texts, const Invariants::Snapshot &before);
    void notePending(QStringList &violations);

    // The operator's steps.
    Step typeLot();
    Step typeWeight();
    Step pressKey();
    Step changeCompany();
    Step changeDate();
    Step deleteWeighing();
    Step closeOrRelease();
    Step generate();
    Step importFile();
    Step undoImport();
    Step reload();
    Step otherStationStep();

    // The second station's writes, between steps or while a question is open.
    QString otherStationActs(bool duringQuestion, const QString &question);

    // Writes the step into the steps so far, before it is done.
    void note(const Step &step);
    bool may(Fault f) const;
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(int percent) { return pick(100) < percent; }
    int shownLot() const;
    Decimal randomWeight();
    QString weightText(const Decimal &w);
    bool lotImported(int lot) const;
    int highestNumber(int lot) const;

    WindowFixture::Environment &m_env;
    Options m_options;
    std::mt19937_64 m_rng;
    Plant::Settings m_settings;
    std::unique_ptr<WriteLog> m_writes;
    std::unique_ptr<SecondStation> m_station;
    std::unique_ptr<Invariants> m_check;
    std::unique_ptr<TF_CarcacaPesagem> m_window;
    ExpectedWeighings m_expected;
    std::optional<Pending> m_pending;
    // What was typed in this step into the weighing's cells, by field.
    QMap<qint64, QMap<QString, Decimal>> m_typed;
    // The row clicked in this step, when the window shows it older than the database holds it.
    QSet<qint64> m_staleOnScreen;
    QStringList m_log;
    int m_done = 0;
    QDate m_today;

    // While a step runs.
    bool m_answeredNo = false;
    bool m_otherActed = false;
    bool m_otherAllowedDuringQuestion = true;
    QSet<int> m_otherClosedLots;
    Invariants::Snapshot m_beforeOther, m_afterOther;
    QStringList m_stepViolations;
    qint64 m_written = 0; // the weighing whose correction this step wrote
};
