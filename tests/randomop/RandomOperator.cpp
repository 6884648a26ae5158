/*
 * Drives the carcass weighing window like a seeded random operator and checks the database after
 * every action. run() builds the plant; then, for each step, chooseStep() picks an action by
 * weight and performs it through real keys and clicks. Violations come from the step's own verify
 * callback on added or removed weighings, the Invariants checks, a diff of snapshots for refused
 * actions, and the header totals. A value typed into a grid row becomes a pending correction in
 * notePending(), and resolvePending() judges it once the row leaves edit mode. A second station
 * writes through its own connection, either as a step or while a question is open, and m_expected
 * follows every accepted write.
 */
#include "RandomOperator.h"

#include "SecondStation.h"
#include "WriteLog.h"

#include "Keyboard.h"
#include "TestDatabase.h"
#include "tests/carcass/WindowFixture.h"

#include "carcass/generation/TF_CarcacaPesagemGerar.h"
#include "carcass/importing/TF_CarcacaPesagemImportarArquivo.h"
#include "carcass/window/TF_CarcacaPesagem.h"
#include "forms/FlatSpeedButton.h"
#include "forms/TNumEdit.h"
#include "platform/DataGrid.h"
#include "platform/Dialogs.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Query returns the id column as a double, so every read of it casts back to qint64.
const QString weighingKey = u"ID_CARCACA_PESAGEM"_s;

// Reads a grid cell through weightOf, so it compares exactly with the checks' scale-3 weights.
Decimal weightAt(const DataSet &ds, int row, const QString &field)
{
    return weightOf(ds.valueAt(row, ds.fieldIndex(field)));
}

// Digits as a person writes them: no trailing zeros.
QString plain(const Decimal &w)
{
    // Trailing zeros after a point go, then a bare point: 101.500 becomes 101.5 and 120.000
    // becomes 120. Text without a point is left as it is.
    QString s = w.toString();
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s;
}

int decimalsOf(const Decimal &w)
{
    // Counts the digits left after the point once trailing zeros are gone: 101.500 has 1, and
    // 120.000 has 0.
    const QString s = plain(w);
    const int dot = s.indexOf(u'.');
    return dot < 0 ? 0 : int(s.size()) - dot - 1;
}

bool isSuccess(const ScriptedDialogs::Shown &shown)
{
    static const QRegularExpression generated(u"^\\d+ cabeças? geradas?:"_s);
    // Only these two information messages count as success. run() keeps every other
    // non-confirmation text as a sign that the action was refused.
    return shown.kind == Dialogs::Kind::Information
           && (shown.text.startsWith(u"Importação do arquivo concluída."_s) || generated.match(shown.text).hasMatch());
}

void settle()
{
    // Three passes of the event loop let events queued by a click or a key be handled before
    // widgets are read.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A click into an edit, which takes the focus (the offscreen platform does not always pass it on).
void clickInto(QWidget *edit)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    if (QApplication::focusWidget() != edit)
        edit->setFocus(Qt::MouseFocusReason);
    settle();
}

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

// Types `value` into the entry and leaves it with Tab, as the operator does.
void enter(QWidget *dialog, const QString &name, const QString &value)
{
    // A missing entry ends the run, so keys are never typed into nothing.
    auto *edit = dialog->findChild<TNumEdit *>(name);
    if (!edit)
        qFatal("no entry %s", qPrintable(name));
    edit->setFocus(Qt::TabFocusReason);
    // Selecting all first makes the typed value replace whatever the entry held.
    edit->selectAll();
    QTest::keyClicks(edit, value);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Clicks `button` and, should the dialog `name` open, runs `steps` in it from inside its modal
// loop; whether it opened. (The window may refuse first, for instance a correction it cannot write.)
bool clickIntoDialog(QAbstractButton *button, const QString &name, const std::function<void(QWidget *)> &steps)
{
    bool ran = false;
    // click() does not return while the dialog's modal loop runs, so a 5 ms timer looks for the
    // modal and runs the steps from inside that loop. Once found, the timer stops, so only one
    // dialog per click is handled.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        // Any other modal, such as a message box shown before the dialog, is ignored, and polling
        // goes on.
        if (!modal || modal->objectName() != name || !modal->isVisible())
            return;
        poll.stop();
        modal->activateWindow();
        // Waits until the modal is the active window, or gone, so the steps' keys reach it.
        QTest::qWaitFor([modal] { return !modal || QApplication::activeWindow() == modal; });
        steps(modal);
        ran = true;
        // Closed as the operator leaves it (which may ask); one that stays, say a save refused
        // and then asked for again, is hidden, which ends its modal loop.
        if (modal && modal->isVisible())
            modal->close();
        if (modal && modal->isVisible())
            modal->hide();
    });
    poll.start();
    // ran stays false when the named dialog never appears during this click, for instance after a
    // refusal.
    click(button);
    return ran;
}

// The lot's highest half-carcass number in a snapshot.
int highestIn(const Invariants::Snapshot &s, int lot)
{
    // Snapshot values of "weighing" keys start with lot|CARCACA1|CARCACA2. The highest number over
    // both halves of the lot's rows is returned, or 0 when the lot has none.
    int highest = 0;
    for (auto it = s.cbegin(); it != s.cend(); ++it) {
        if (!it.key().startsWith(u"weighing "_s))
            continue;
        const QStringList v = it->split(u'|');
        if (v.value(0).toInt() == lot)
            highest = std::max({highest, int(v.value(1).toDouble()), int(v.value(2).toDouble())});
    }
    return highest;
}

bool lotOpenIn(const Invariants::Snapshot &s, int lot)
{
    const auto it = s.find(u"lot %1"_s.arg(lot));
    // A lot counts as open when its first column, DATA_ENCERRAMENTO, is empty in the snapshot. A
    // lot missing from the snapshot counts as not open.
    return it != s.end() && it->section(u'|', 0, 0).isEmpty();
}

} // namespace

QSet<RandomOperator::Fault> RandomOperator::awaitingMend()
{
    // The awaiting set used when the options give none. may() avoids these values unless the
    // options ask to meet them.
    return {Fault::ImportIgnoresDiscount};
}

RandomOperator::RandomOperator(WindowFixture::Environment &env, const Options &options)
    : m_env(env), m_options(options), m_rng(options.seed)
{
}

RandomOperator::~RandomOperator()
{
    // The dialog hook captures this, so it is cleared before anything else. An edit left open is
    // cancelled before the window is released.
    m_env.dialogs->whileShown = {};
    m_env.dialogs->answers.clear();
    if (m_window && m_window->MainTable->isEditing())
        m_window->MainTable->cancel();
    m_window.reset();
}

bool RandomOperator::may(Fault f) const
{
    // A Fault value may be met when all known ones are asked for, when it is named in meet, or
    // when it is not in the awaiting set. That set is the options' own when given, and
    // awaitingMend() otherwise.
    const QSet<Fault> awaiting = m_options.awaiting ? *m_options.awaiting : awaitingMend();
    return m_options.meetKnownFaults || m_options.meet.contains(f) || !awaiting.contains(f);
}

void RandomOperator::setUp()
{
    m_env.reset();
    m_today = m_env.today;
    // The seed picks the settings. Odd seeds use the discount, and seeds of the form 3k+2 ask for
    // dead-animal counts: seed 5 gets both, seed 4 neither.
    m_settings.discount = m_options.seed % 2 == 1;
    m_settings.deadAnimals = m_options.seed % 3 == 2;
    const QList<Plant::Weighing> made = Plant::build(m_settings, m_today);
    const QSqlDatabase here = QSqlDatabase::database(TestDatabase::connectionName());
    const QSqlDatabase other = WindowFixture::otherStation();
    m_writes = std::make_unique<WriteLog>(here, other);
    // Cleared after the plant is built, so writes are reported only from here on.
    m_writes->clear();
    m_station = std::make_unique<SecondStation>(other, *m_writes);
    // On PostgreSQL the checks read what is committed, from the other session.
    m_check = std::make_unique<Invariants>(TestDatabase::isPostgres() ? other : here, m_settings);
    // Each plant weighing starts out expected with the weights it was built with.
    for (const Plant::Weighing &w : made)
        m_expected.add(w.id, {w.lot, w.peso1, w.peso2, ExpectedWeighings::Origin::Plant});
    TF_CarcacaPesagem::setDialogRunner(TF_CarcacaPesagem::DialogKind::Gerar, &TF_CarcacaPesagemGerar::run);
    TF_CarcacaPesagem::setDialogRunner(TF_CarcacaPesagem::DialogKind::Importar, &TF_CarcacaPesagemImportarArquivo::open);
    // Runs whenever a scripted dialog shows. A non-confirmation is only logged. For a
    // confirmation, the other station may act, at most once per step and with 30 % chance, with
    // snapshots taken before and after. The answer is Yes 70 % of the time, and any No marks the
    // step as declined.
    m_env.dialogs->whileShown = [this](const ScriptedDialogs::Shown &shown) {
        if (shown.kind != Dialogs::Kind::Confirmation) {
            m_log << u"   told: \"%1\""_s.arg(shown.text);
            return;
        }
        if (!m_otherActed && m_otherAllowedDuringQuestion && chance(30)) {
            m_beforeOther = m_check->snapshot();
            const QString did = otherStationActs(true, shown.text);
            if (!did.isEmpty()) {
                m_otherActed = true;
                m_afterOther = m_check->snapshot();
                m_log << u"   while \"%1\" was open, the other station %2"_s.arg(shown.text, did);
            }
        }
        const bool yes = chance(70);
        m_answeredNo = m_answeredNo || !yes;
        // Prepended so this answer goes ahead of any answers already queued.
        m_env.dialogs->answers.prepend(yes ? Dialogs::Yes : Dialogs::No);
        m_log << u"   answered %1 to \"%2\""_s.arg(yes ? u"Yes"_s : u"No"_s, shown.text);
    };
    m_window = WindowFixture::openWindow();
}

QStringList RandomOperator::run()
{
    setUp();
    // Set once another station has written and the header has not yet been shown to match. While
    // it is set, totals are checked only after a refresh.
    bool headerStale = false;
    for (m_done = 0; m_done < m_options.steps; ++m_done) {
        // Each step starts from a snapshot and from the current dialog and error counts, so only
        // what this step showed is judged.
        const Invariants::Snapshot before = m_check->snapshot();
        const qsizetype shownBefore = m_env.dialogs->shown.size();
        const qsizetype errorsBefore = m_env.errors.size();
        m_answeredNo = false;
        m_otherActed = false;
        m_otherAllowedDuringQuestion = true;
        m_otherClosedLots.clear();
        m_stepViolations.clear();
        m_typed.clear();

        // The operator works in the window; a message box or dialog closed by script leaves
        // the offscreen platform without an active window.
        if (QApplication::activeWindow() != m_window.get()) {
            m_window->activateWindow();
            QTest::qWaitForWindowActive(m_window.get());
        }
        const Step step = chooseStep();
        settle();
        if (qEnvironmentVariableIntValue("VELOR_RANDOMOP_VERBOSE") == 2)
            m_log.last() += u" [focus: %1]"_s.arg(Keyboard::focusedName());

        // The refusal texts are this step's non-confirmation dialogs, other than the two success
        // messages, plus any new errors.
        QStringList texts;
        for (qsizetype i = shownBefore; i < m_env.dialogs->shown.size(); ++i) {
            const ScriptedDialogs::Shown &s = m_env.dialogs->shown.at(i);
            if (s.kind != Dialogs::Kind::Confirmation && !isSuccess(s))
                texts << s.text;
        }
        for (qsizetype i = errorsBefore; i < m_env.errors.size(); ++i) {
            texts << m_env.errors.at(i);
            m_log << u"   error: \"%1\""_s.arg(m_env.errors.at(i));
        }
        if (m_otherActed)
            headerStale = true;

        // Violations collect in order: those raised while acting, writes into closed lots, the
        // pending correction's outcome, then notePending's typing checks.
        QStringList violations = m_stepViolations;
        violations += m_writes->writesIntoClosedLots();
        // Reset before resolvePending, which sets it to the id of a correction found written. That
        // row is then left out of the diffs below.
        m_written = 0;
        if (m_pending)
            violations += resolvePending(step, texts, before);
        const qint64 written = m_written;
        // Runs after resolvePending, so a row that left edit mode is judged before an edit still
        // open is recorded.
        notePending(violations);

        // added and removed compare the ids stored with the ids expected. verify sees them only
        // when either list is non-empty, and it updates m_expected for the changes it accepts.
        QList<qint64> added, removed;
        QList<qint64> stored;
        for (const QVariantList &r : m_check->rows(u"SELECT ID_CARCACA_PESAGEM FROM VELOR_PEC.CARCACA_PESAGEM ORDER BY ID_CARCACA_PESAGEM"_s))
            stored << r[0].toLongLong();
        for (qint64 id : stored) {
            if (!m_expected.contains(id))
                added << id;
        }
        for (qint64 id : m_expected.ids()) {
            if (!stored.contains(id))
                removed << id;
        }
        if (step.verify && (!added.isEmpty() || !removed.isEmpty()))
            violations += step.verify(added, removed);

        // These checks run after verify, so they see m_expected already updated.
        violations += m_check->weighings(m_expected);
        violations += m_check->classes();
        violations += m_check->quartering();

        const Invariants::Snapshot after = m_check->snapshot();
        // When the other station acted, the first diff starts after its write, so its changes are
        // not charged to the window. The second diff covers the step's start up to the moment
        // before it acted. Without it, both diffs are the same and the duplicates are removed.
        Invariants::Snapshot start = m_otherActed ? m_afterOther : before;
        Invariants::Snapshot end = after;
        Invariants::Snapshot beforeQuestion = m_otherActed ? m_beforeOther : after;
        // A correction that was written is an expected change, so its row is dropped from every
        // snapshot. For example, with 9002 written, "weighing 9002" drops out, and any other
        // changed row still counts.
        if (written) {
            for (Invariants::Snapshot *s : {&start, &end, &beforeQuestion})
                s->remove(u"weighing %1"_s.arg(written));
        }
        Invariants::Snapshot origin = before;
        if (written)
            origin.remove(u"weighing %1"_s.arg(written));
        QStringList ownChanges = Invariants::differences(start, end) + Invariants::differences(origin, beforeQuestion);
        ownChanges.removeDuplicates();
        // A step counts as refused when any refusal text appeared or a question was answered No.
        // It must then leave every snapshot row as it was.
        const bool refused = !texts.isEmpty() || m_answeredNo;
        if (refused && !ownChanges.isEmpty())
            violations << u"a refused or declined action changed: "_s + ownChanges.join(u"; "_s);
        // An action expected to work that changed no row, wrote no correction and showed no text
        // is reported.
        if (step.expectsEffect && !refused && ownChanges.isEmpty() && !written)
            violations << u"the action did nothing and said nothing"_s;

        // A refused load leaves the header as it was, another station's writes included; so does
        // a question declined after the other station wrote while it was open.
        const bool refreshed =
            ((step.refreshes && !refused) || written || !ownChanges.isEmpty()) && !(m_otherActed && refused);
        // Totals are not checked after steps that only touch the pending row, nor while the header
        // is stale without a refresh, nor while a correction stays pending without a refresh.
        if (!step.pendingOnly && (refreshed || !headerStale) && !(m_pending && !refreshed)) {
            const QStringList totals = m_check->totals(*m_window);
            violations += totals;
            // Only a header that matches clears the stale mark.
            if (totals.isEmpty())
                headerStale = false;
        }
        if (!violations.isEmpty()) {
            // Counted before returning, so m_done includes the failing step.
            ++m_done;
            return violations;
        }
    }
    return {};
}

RandomOperator::Step RandomOperator::chooseStep()
{
    // How often the operator does each thing, in percent.
    using Act = Step (RandomOperator::*)();
    // The percentages add up to 100 and are walked cumulatively. A roll of 30 passes typeWeight's
    // 28, leaving 2, which is below pressKey's 14.
    static const QList<std::pair<int, Act>> acts{
        {28, &RandomOperator::typeWeight},     {14, &RandomOperator::pressKey},     {10, &RandomOperator::typeLot},
        {3, &RandomOperator::changeCompany},   {3, &RandomOperator::changeDate},    {6, &RandomOperator::deleteWeighing},
        {7, &RandomOperator::closeOrRelease},  {6, &RandomOperator::generate},      {7, &RandomOperator::importFile},
        {4, &RandomOperator::undoImport},      {3, &RandomOperator::reload},        {9, &RandomOperator::otherStationStep},
    };
    int roll = pick(100);
    for (const auto &[percent, act] : acts) {
        if (roll < percent)
            return (this->*act)();
        roll -= percent;
    }
    return otherStationStep();
}

void RandomOperator::note(const Step &step)
{
    m_log << u"%1. %2"_s.arg(m_done + 1).arg(step.what);
}

int RandomOperator::shownLot() const
{
    // The lot the window has loaded, which may differ from the lot typed into the edit,
    // idLoteAbate().
    return int(m_window->lotState().lotKey());
}

bool RandomOperator::lotImported(int lot) const
{
    return m_check->importedFlag(lot) == 1;
}

int RandomOperator::highestNumber(int lot) const
{
    // The highest carcass number over both halves of the lot. MAX over no rows is NULL, which
    // toInt reads as 0.
    const auto r = m_check->rows(u"SELECT MAX(CARCACA2), MAX(CARCACA1) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = %1"_s.arg(lot));
    return std::max(r[0][0].toInt(), r[0][1].toInt());
}

Decimal RandomOperator::randomWeight()
{
    // 8000 + pick(8000) hundredths, so from 80 kg up, rounded to pick(3) decimals. For example,
    // 12347 hundredths at 1 decimal is 123.5.
    const int hundredths = 8000 + pick(8000);
    const int decimals = pick(3);
    return Decimal::fromUnits(hundredths, 2).rounded(decimals);
}

QString RandomOperator::weightText(const Decimal &w)
{
    // With one or two decimals, the point is kept 30 % of the time; otherwise a comma is typed.
    // For example, 123.45 may go in as 123.45 or 123,45, while 123.456 always goes in as 123,456.
    const QString digits = plain(w);
    const int decimals = decimalsOf(w);
    // The point reads as the decimal separator only where it cannot be a thousands separator.
    if (decimals > 0 && decimals < 3 && chance(30))
        return digits;
    QString text = digits;
    return text.replace(u'.', u',');
}

// ------------------------------------------------------------------------ a correction

void RandomOperator::notePending(QStringList &violations)
{
    // Tracks a grid row in edit mode as m_pending: its id, its lot and the weights it should be
    // written with. It starts from the row's values and overlays what was typed into it.
    Query &table = *m_window->MainTable;
    if (!table.isEditing() || !table.hasCurrent())
        return;
    const qint64 id = qint64(table.asDouble(weighingKey));
    if (m_pending && m_pending->id != id)
        return; // the refused row keeps the cursor; resolved once it lets go
    // Holds, per field, the value typeWeight entered into this row.
    const auto typed = m_typed.value(id);
    if (!m_expected.contains(id))
        return; // the other station deleted it: the window finds out when it writes
    if (!m_pending) {
        // A row that entered edit mode though nothing was typed into it is a violation in itself.
        if (typed.isEmpty()) {
            violations << u"weighing %1 is being edited though nothing was typed into it"_s.arg(id);
            return;
        }
        Pending p;
        p.id = id;
        p.lot = m_expected.at(id).lot;
        const int row = table.currentRow();
        p.peso1 = weightAt(table, row, u"PESO1"_s);
        p.peso2 = weightAt(table, row, u"PESO2"_s);
        // A row on screen older than the database cannot be written: another station changed it.
        const ExpectedWeighings::Weighing &w = m_expected.at(id);
        if ((!typed.contains(u"PESO1"_s) && p.peso1 != w.peso1) || (!typed.contains(u"PESO2"_s) && p.peso2 != w.peso2)
            || m_staleOnScreen.contains(id))
            p.conflicted = true;
        m_pending = p;
    }
    const int row = table.currentRow();
    // Each typed value must still be in the row. The typed value, not the row's, becomes the
    // pending weight.
    for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
        const Decimal held = weightAt(table, row, it.key());
        if (held != it.value())
            violations << u"%1 was typed into %2 of weighing %3, the row holds %4"_s.arg(plain(it.value()), it.key())
                              .arg(id)
                              .arg(plain(held));
        (it.key() == u"PESO1"_s ? m_pending->peso1 : m_pending->peso2) = it.value();
    }
}

QStringList RandomOperator::resolvePending(const Step &step, const QStringList &texts, const Invariants::Snapshot &before)
{
    Query &table = *m_window->MainTable;
    const Pending p = *m_pending;
    // While the same row is still in edit there is nothing to judge yet, and m_pending is kept.
    if (table.isEditing() && table.hasCurrent() && qint64(table.asDouble(weighingKey)) == p.id)
        return {};
    m_pending.reset();
    QStringList found;
    // The weighing's weights as stored now, or none when it is gone.
    const auto stored = m_check->weights(p.id);
    // Written before a question, then changed or deleted by the other station while it was open.
    const QStringList held = m_beforeOther.value(u"weighing %1"_s.arg(p.id)).split(u'|');
    // held's columns 3 and 4 are PESO1 and PESO2 as they stood just before the other station
    // acted. When they equal the pending weights, the window had already written the correction.
    const bool writtenBeforeOther = m_otherActed && held.size() > 4 && Decimal::fromString(held[3], 3) == p.peso1
                                    && Decimal::fromString(held[4], 3) == p.peso2;
    if (writtenBeforeOther)
        m_written = p.id;
    const bool holdsTyped = stored && stored->first == p.peso1 && stored->second == p.peso2;
    if (!stored || !m_expected.contains(p.id) || (writtenBeforeOther && !holdsTyped))
        return found; // the weighings' check tells whether what is there now is right
    ExpectedWeighings::Weighing &w = m_expected.at(p.id);
    const int company = Plant::companyOf(p.lot);
    const Decimal total = p.peso1 + p.peso2;
    // A correction is valid with both weights at least 0, a total above zero, and a class for the
    // classified total. For example, 300 / 250 for company 1 totals 550, past the last band, so it
    // is invalid.
    const bool valid = p.peso1 >= Decimal() && p.peso2 >= Decimal() && !total.isZero()
                       && Plant::classOf(company, 1, Plant::classifiedWeight(company, total, m_settings)).has_value();
    const QString correction = u"the correction %1 / %2 of weighing %3"_s.arg(plain(p.peso1), plain(p.peso2)).arg(p.id);
    // Stored as typed: the expected weights follow it, and an invalid value that got stored is
    // reported.
    if (holdsTyped) {
        m_written = p.id;
        if (!valid)
            found << correction + u" is stored, though it has no class or is below 0"_s;
        w.peso1 = p.peso1;
        w.peso2 = p.peso2;
        return found;
    }
    // Stored weights that are neither the typed nor the expected ones are reported on their own.
    if (stored->first != w.peso1 || stored->second != w.peso2) {
        found << u"weighing %1 holds %2 / %3: neither %4 nor what it held"_s.arg(p.id).arg(
            plain(stored->first), plain(stored->second), correction);
        return found;
    }
    // Esc cancels the edit, so keeping the old weights is the expected outcome.
    if (step.cancels)
        return found;
    // A dropped correction needs a text. A valid, unconflicted one in a lot that was open before
    // the step, is still open and was not closed by the other station should not have been
    // dropped, even with a text.
    if (texts.isEmpty())
        found << correction + u" was dropped without a word"_s;
    else if (valid && !p.conflicted && lotOpenIn(before, p.lot) && !m_check->lotClosed(p.lot)
             && !m_otherClosedLots.contains(p.lot))
        found << correction + u" in open lot %1 was dropped, told: "_s.arg(p.lot) + texts.join(u" / "_s);
    return found;
}

// ------------------------------------------------------------------------ the operator's steps

RandomOperator::Step RandomOperator::typeLot()
{
    const double company = m_window->codigoEmpresa();
    QList<int> lots;
    // The candidates are the window company's lots and lot 9. Other companies' lots join only when
    // may() allows.
    for (int lot : Plant::lotNumbers) {
        if (lot == 9 || Plant::companyOf(lot) == company || may(Fault::OtherCompanyLot))
            lots << lot;
    }
    // Mostly a lot to work in; now and then one the window refuses, or none.
    QList<int> workable;
    // Workable lots exclude lot 9, lot 4 and other companies' lots.
    for (int lot : lots) {
        if (lot != 9 && lot != 4 && Plant::companyOf(lot) == company)
            workable << lot;
    }
    // An empty edit 8 % of the time. Otherwise, 60 % of the time a workable lot when there is one,
    // and else any candidate.
    int lot = chance(8) ? 0 : chance(60) && !workable.isEmpty() ? workable.at(pick(int(workable.size())))
                                                                 : lots.at(pick(int(lots.size())));
    // A correction pending is checked against the lot in the edit, not its own.
    if (m_pending && !may(Fault::LotFieldChecked))
        lot = m_pending->lot;
    const QString leave = chance(70) ? u"\n"_s : u"\t"_s;
    Step step;
    step.what = lot ? u"type lot %1 and %2"_s.arg(lot).arg(leave == u"\n"_s ? u"Enter"_s : u"Tab"_s)
                    : u"empty the lot edit and leave it"_s;
    step.refreshes = true;
    note(step);
    // Home then Shift+End selects the edit's text, so the typed lot replaces it and <Del> empties
    // it.
    clickInto(m_window->NumEdit1);
    QTest::keyClick(m_window->NumEdit1, Qt::Key_Home);
    QTest::keyClick(m_window->NumEdit1, Qt::Key_End, Qt::ShiftModifier);
    if (lot)
        Keyboard::type(QString::number(lot) + leave);
    else
        Keyboard::type(u"<Del>"_s + leave);
    return step;
}

RandomOperator::Step RandomOperator::typeWeight()
{
    Query &table = *m_window->MainTable;
    // With no row to click, the step becomes a lot change.
    if (!table.isActive() || table.recordCount() == 0)
        return typeLot();
    DataGrid *grid = m_window->DBGrid1;
    const int row = pick(table.recordCount());
    const QString field = chance(50) ? u"PESO1"_s : u"PESO2"_s;
    // The weight of the field not typed, used to aim the total at a class bound.
    const Decimal other = weightAt(table, row, field == u"PESO1"_s ? u"PESO2"_s : u"PESO1"_s);
    Decimal value = randomWeight();
    QString kind;
    const int roll = pick(100);
    // roll picks the value. Below 20 it is a bound minus other, kept only when at least 0: with
    // other 101.5 and bound 300 it is 198.5. From 20 to 27 it is a whole value from 600 kg. From
    // 28 to 32 it is negative when allowed, and otherwise zero like 33 to 35. Higher rolls keep
    // the random weight.
    if (roll < 20) {
        // The total on a class bound, or just past the last one.
        QList<Decimal> bounds = Plant::classBounds();
        bounds << Decimal::fromUnits(50001, 2);
        const Decimal candidate = bounds.at(pick(int(bounds.size()))) - other;
        if (candidate >= Decimal()) {
            value = candidate;
            kind = u" (total on a class bound)"_s;
        }
    } else if (roll < 28) {
        value = Decimal::fromUnits(600 + pick(100), 0);
        kind = u" (no class)"_s;
    } else if (roll < 33 && may(Fault::NegativeWeight)) {
        value = -Decimal::fromUnits(1 + pick(20), 0);
        kind = u" (below 0)"_s;
    } else if (roll < 36) {
        value = Decimal();
    }
    const QString text = weightText(value);
    Step step;
    step.pendingOnly = true;
    step.what = u"click row %1's %2 and type \"%3\"%4, Tab"_s.arg(row + 1).arg(field, text, kind);
    note(step);

    // The click goes to the cell's center through the viewport, as a mouse would. Ctrl+A then
    // selects the text of any editor that took focus.
    const QModelIndex index = grid->model()->index(row, grid->dataModel()->columnOfField(field));
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    settle();
    if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    const QString at = grid->currentField();
    const int current = grid->currentIndex().row();
    // A row the window shows as it was before the other station changed it.
    m_staleOnScreen.clear();
    // m_staleOnScreen holds at most the row just clicked. That row is listed when it is not yet in
    // edit and the weights it shows differ from the expected ones.
    if (current >= 0 && current < table.recordCount() && !table.isEditing()) {
        const qint64 shown = qint64(table.valueAt(current, table.fieldIndex(weighingKey)).toDouble());
        if (m_expected.contains(shown)
            && (weightAt(table, current, u"PESO1"_s) != m_expected.at(shown).peso1
                || weightAt(table, current, u"PESO2"_s) != m_expected.at(shown).peso2))
            m_staleOnScreen.insert(shown);
    }
    // The value is recorded only when the click landed on a weight cell of a row and the grid kept
    // focus, so m_typed reflects typing that reached a weight cell.
    if ((at == u"PESO1"_s || at == u"PESO2"_s) && current >= 0 && current < table.recordCount()
        && QApplication::focusWidget() && (QApplication::focusWidget() == grid || grid->isAncestorOf(QApplication::focusWidget())))
        m_typed[qint64(table.valueAt(current, table.fieldIndex(weighingKey)).toDouble())][at] = value;
    // Tab leaves the cell, which may post or refuse the row. notePending and resolvePending judge
    // the outcome after the step.
    Keyboard::type(text + u"\t"_s);
    return step;
}

RandomOperator::Step RandomOperator::pressKey()
{
    static const QStringList keys{u"\n"_s, u"\t"_s, u"<Down>"_s, u"<Up>"_s, u"<Esc>"_s, u"<Home>"_s, u"<End>"_s};
    QString key = keys.at(pick(int(keys.size())));
    DataGrid *grid = m_window->DBGrid1;
    // Posting the last row without moving off it leaves the totals as they were.
    const bool lastRow = grid->currentIndex().row() == m_window->MainTable->recordCount() - 1;
    // With a correction pending on the last row, Enter and Tab become Up unless StaleTotals may be
    // met.
    if (m_pending && lastRow && (key == u"\n"_s || key == u"\t"_s) && !may(Fault::StaleTotals))
        key = u"<Up>"_s;
    Step step;
    step.what = u"press %1 in %2"_s.arg(key == u"\n"_s ? u"Enter"_s : key == u"\t"_s ? u"Tab"_s : key,
                                        Keyboard::focusedName());
    // Esc marks the step as cancelling, so a dropped correction is not reported. Home and End
    // count as pending-only, so totals are not checked after them.
    step.cancels = key == u"<Esc>"_s;
    step.pendingOnly = key == u"<Home>"_s || key == u"<End>"_s;
    note(step);
    Keyboard::type(key);
    return step;
}

RandomOperator::Step RandomOperator::changeCompany()
{
    QComboBox *combo = m_window->DBLookupComboBox1;
    Step step;
    // Down while there is a next entry, otherwise Up, so every press changes the company.
    const bool down = combo->currentIndex() < combo->count() - 1;
    step.what = u"tab to \"Empresa\" and press %1"_s.arg(down ? u"Down"_s : u"Up"_s);
    step.refreshes = true;
    note(step);
    combo->setFocus(Qt::TabFocusReason);
    settle();
    QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
    return step;
}

RandomOperator::Step RandomOperator::changeDate()
{
    // A date change with a correction pending writes it with no lot to check.
    if (m_pending && !may(Fault::LotFieldChecked))
        return reload();
    QDateEdit *edit = m_window->edtDataAbate;
    // Alternates between today and tomorrow. Tomorrow is the date Plant::dateOf gives lot 4.
    const QDate target = edit->date() == m_today ? m_today.addDays(1) : m_today;
    Step step;
    step.what = u"\"Data do Abate\": Home, %1 (to %2), Tab out"_s.arg(target > edit->date() ? u"Up"_s : u"Down"_s,
                                                                target.toString(u"dd/MM/yyyy"_s));
    note(step);
    const QDate was = edit->date();
    edit->setFocus(Qt::TabFocusReason);
    // The day, a day on or back.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, target > was ? Qt::Key_Up : Qt::Key_Down);
    // Tab walks the month and the year first.
    for (int i = 0; i < 4 && QApplication::focusWidget() == edit; ++i)
        QTest::keyClick(edit, Qt::Key_Tab);
    settle();
    // A date back to the one of the lot loaded needs no reload: the header is not due here.
    if (edit->date() != target)
        m_log.last() += u" (the edit reads %1)"_s.arg(edit->date().toString(u"dd/MM/yyyy"_s));
    return step;
}

RandomOperator::Step RandomOperator::deleteWeighing()
{
    Query &table = *m_window->MainTable;
    // Id 0 when no row is current, and then no effect is expected.
    const qint64 id = table.isActive() && table.hasCurrent() ? qint64(table.asDouble(weighingKey)) : 0;
    Step step;
    step.what = u"click \"E&xclui\" on weighing %1"_s.arg(id);
    // With another lot typed in the lot edit the button only takes the edit as left.
    const bool lotShown = int(m_window->idLoteAbate()) == shownLot();
    step.expectsEffect = id != 0 && lotShown;
    step.refreshes = true;
    // A delete that reverses the quartering before the lot lock refuses it.
    m_otherAllowedDuringQuestion = may(Fault::ReversedBeforeRefusal);
    // Exactly this weighing must go and none be added. Only then is it dropped from m_expected.
    step.verify = [this, id](const QList<qint64> &added, const QList<qint64> &removed) {
        QStringList found;
        if (!added.isEmpty() || removed != QList<qint64>{id})
            return QStringList{u"deleting weighing %1 added %2 and removed %3"_s.arg(id).arg(added.size()).arg(removed.size())};
        m_expected.remove(id);
        return found;
    };
    note(step);
    click(m_window->B_Exclui);
    return step;
}

RandomOperator::Step RandomOperator::closeOrRelease()
{
    FlatSpeedButton *button = m_window->SpeedButton3;
    Step step;
    step.what = u"click \"%1\" on lot %2"_s.arg(button->text()).arg(shownLot());
    // An effect is expected only when the button is enabled and the edit holds the loaded lot.
    step.expectsEffect = button->isEnabled() && int(m_window->idLoteAbate()) == shownLot();
    step.refreshes = button->isEnabled();
    // The counts are saved before the lot lock can refuse the close.
    if (m_settings.deadAnimals && !may(Fault::ReversedBeforeRefusal))
        m_otherAllowedDuringQuestion = false;
    // Where closing asks for the dead-animal counts: save them, or leave (which asks whether to
    // save what the closing filled in).
    const bool leave = may(Fault::DeadAnimalQuestion) && chance(40);
    note(step);
    // The steps run only when the dead-animal dialog opens: Esc on the focused widget leaves it,
    // and B_Grava saves it. The log line records which happened only in that case.
    if (clickIntoDialog(button, u"F_LoteAbateQuantidadeMortos"_s, [&](QWidget *dialog) {
            if (leave) {
                QWidget *focused = QApplication::focusWidget();
                QTest::keyClick(focused ? focused : dialog, Qt::Key_Escape);
            }
            else {
                QTest::mouseClick(dialog->findChild<FlatSpeedButton *>(u"B_Grava"_s), Qt::LeftButton);
            }
            settle();
        }))
        m_log.last() += leave ? u"; Esc in the dead-animal counts"_s : u"; \"&Grava\" in the dead-animal counts"_s;
    return step;
}

RandomOperator::Step RandomOperator::generate()
{
    const int lot = int(m_window->idLoteAbate());
    // Generated heads in an imported lot would go with the undo.
    if (lot && lotImported(lot) && !may(Fault::ImportNumbering))
        return reload();
    // A correction the button writes first, with no reload after a refusal, leaves the totals.
    // (Any row in edit: one the other station deleted has no pending correction of ours.)
    const bool editing = m_window->MainTable->isEditing();
    if (editing && !may(Fault::StaleTotals))
        return reload();
    // The dialog should open when a lot is typed, it is the one loaded, and the button is enabled.
    const bool opens = lot != 0 && shownLot() == lot && m_window->bGerarCarcacas->isEnabled();
    // "1" is listed twice, so a single head is twice as likely as each other count.
    QStringList quantities{u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"11"_s};
    if (may(Fault::QuantityOverflow))
        quantities << u"3000000000"_s;
    const QString quantity = quantities.at(pick(int(quantities.size())));
    Step step;
    step.what = u"\"&Gerar Carcaças\" on lot %1: %2 heads, OK"_s.arg(lot).arg(quantity);
    step.refreshes = opens;
    // Read before the click, so the new heads' numbers can be predicted. With base 6, the first
    // head must be 7/8 and the next 9/10.
    const int base = lot ? highestNumber(lot) : 0;
    step.verify = [this, lot, base, quantity](const QList<qint64> &added, const QList<qint64> &removed) {
        QStringList found;
        if (!removed.isEmpty() || added.size() != quantity.toLongLong())
            return QStringList{u"generating %1 heads in lot %2 added %3 and removed %4 weighings"_s.arg(quantity).arg(lot).arg(
                added.size()).arg(removed.size())};
        int next = base;
        for (qint64 id : added) {
            const auto r = m_check->rows(u"SELECT ID_LOTE_ABATE, CARCACA1, CARCACA2, PESO1, PESO2, ID_ENDERECO_ALMOXARIFADO "
                                         "FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = %1"_s.arg(id));
            const QVariantList &w = r.first();
            // Each added head must be in the lot, numbered in pairs after base in id order, weigh
            // 0 / 0, and be stored at Plant::address.
            if (w[0].toInt() != lot || w[1].toInt() != next + 1 || w[2].toInt() != next + 2 || !weightOf(w[3]).isZero()
                || !weightOf(w[4]).isZero() || w[5].toInt() != Plant::address)
                found << u"generated weighing %1 is lot %2, carcasses %3/%4, %5 / %6 kg at %7; expected lot %8, %9/%10"_s.arg(id)
                             .arg(w[0].toInt()).arg(w[1].toInt()).arg(w[2].toInt())
                             .arg(plain(weightOf(w[3])), plain(weightOf(w[4])), w[5].toString())
                             .arg(lot).arg(next + 1).arg(next + 2);
            next += 2;
            // Added to expected with zero weights whether or not its row matched, so later checks
            // compare against it.
            m_expected.add(id, {lot, Decimal(), Decimal(), ExpectedWeighings::Origin::Generated});
        }
        return found;
    };
    note(step);
    // Every entry gets 1 except the quantity and the address. Whether SpeedButton6 is enabled
    // decides whether an effect is expected.
    const bool opened = clickIntoDialog(m_window->bGerarCarcacas, u"F_CarcacaPesagemGerar"_s, [&](QWidget *dialog) {
        enter(dialog, u"NumEdit2"_s, u"1"_s);
        enter(dialog, u"NumEdit3"_s, quantity);
        enter(dialog, u"NumEdit4"_s, u"1"_s);
        enter(dialog, u"NumEdit6"_s, u"1"_s);
        enter(dialog, u"NumEdit5"_s, u"1"_s);
        enter(dialog, u"NumEdit7"_s, QString::number(Plant::address));
        auto *ok = dialog->findChild<FlatSpeedButton *>(u"SpeedButton6"_s);
        step.expectsEffect = ok->isEnabled();
        QTest::mouseClick(ok, Qt::LeftButton);
        settle();
    });
    // A dialog that should have opened but did not is a violation, unless a row in edit may have
    // made the window refuse first.
    if (opens && !opened && !editing)
        m_stepViolations << u"the generation dialog did not open"_s;
    return step;
}

RandomOperator::Step RandomOperator::importFile()
{
    const int lot = int(m_window->idLoteAbate());
    // The caption tells import from undo. With the undo caption showing, the step becomes
    // undoImport.
    const bool importCaption = m_window->bImportarCarcaca->text() == u"&Importar Carcaças"_s;
    if (!importCaption)
        return undoImport();
    // The import classifies without the discount that the window's corrections apply.
    if (m_settings.discount && !may(Fault::ImportIgnoresDiscount))
        return generate();
    // An import into a lot that holds weighings numbers from 1 again.
    if (lot && !m_expected.idsOf(lot).isEmpty() && !may(Fault::ImportNumbering))
        return generate();
    // (Any row in edit: one the other station deleted has no pending correction of ours.)
    const bool editing = m_window->MainTable->isEditing();
    if (editing && !may(Fault::StaleTotals))
        return reload();
    const bool opens = lot != 0 && shownLot() == lot && m_window->bImportarCarcaca->isEnabled();

    struct Animal
    {
        int sequence;
        QList<Decimal> weights;
    };
    QList<Animal> animals;
    QList<int> sequences;
    // 1 + pick(4) animals, each with a sequence number not yet used in the file.
    const int count = 1 + pick(4);
    bool refusable = false;
    for (int i = 0; i < count; ++i) {
        int sequence = 1 + pick(99);
        while (sequences.contains(sequence))
            sequence = 1 + pick(99);
        sequences << sequence;
        Animal a{sequence, {randomWeight()}};
        const int roll = pick(100);
        // 75 % of animals get two halves. Rolls from 75 to 84 give a third line when allowed. All
        // others keep one line.
        if (roll < 75)
            a.weights << randomWeight(); // both halves
        else if (roll < 85 && may(Fault::RepeatedSequence))
            a.weights << randomWeight() << randomWeight(); // a third line for the animal
        if (chance(4)) {
            a.weights[0] = Decimal::fromUnits(350 + pick(50), 0); // with its other half: no class
            refusable = true;
        }
        if (chance(4) && may(Fault::NegativeWeight)) {
            a.weights[0] = -a.weights[0];
            refusable = true;
        }
        animals << a;
    }
    // Each animal's first line goes into firsts in animal order, and later lines are inserted at
    // random places in rest. The file therefore lists every animal once before any further line.
    QStringList firsts, rest;
    for (const Animal &a : animals) {
        const auto line = [&a, this](const Decimal &w) {
            QString text = plain(w);
            if (chance(20))
                text.replace(u'.', u',');
            // A line is sequence;1;A;weight; and its point becomes a comma 20 % of the time.
            return u"%1;1;A;%2;"_s.arg(a.sequence).arg(text);
        };
        firsts << line(a.weights[0]);
        for (int i = 1; i < a.weights.size(); ++i)
            rest.insert(pick(int(rest.size()) + 1), line(a.weights[i]));
    }
    // CRLF ends every line, the last one included, and the file is written as Latin-1.
    const QString text = (firsts + rest).join(u"\r\n"_s) + u"\r\n"_s;

    Step step;
    step.what = u"\"&Importar Carcaças\" on lot %1, the file: %2"_s.arg(lot).arg(QString(text).replace(u"\r\n"_s, u" | "_s));
    step.refreshes = false;
    const int base = lot ? highestNumber(lot) : 0;
    // Carcass numbers follow an animal's index among the file's first lines: the animal at index i
    // takes base + 2i + 1 and base + 2i + 2. With base 6, the second animal gets 9/10.
    step.verify = [this, lot, animals, before = base](const QList<qint64> &added, const QList<qint64> &removed) {
        // The import numbers on under the lot's lock: after what the other station did meanwhile.
        const int base = m_otherActed ? highestIn(m_afterOther, lot) : before;
        QStringList found;
        if (!removed.isEmpty() || added.size() != animals.size())
            return QStringList{u"importing %1 animals into lot %2 added %3 and removed %4 weighings"_s.arg(animals.size())
                                   .arg(lot).arg(added.size()).arg(removed.size())};
        for (qint64 id : added) {
            const auto r = m_check->rows(
                u"SELECT C.ID_LOTE_ABATE, C.CARCACA1, C.CARCACA2, C.PESO1, C.PESO2, I.SEQUENCIA_ABATE FROM "
                "VELOR_PEC.CARCACA_PESAGEM C JOIN VELOR_PEC.CARCACA_PESAGEM_IMPORTACAO I ON I.ID_CARCACA_PESAGEM = "
                "C.ID_CARCACA_PESAGEM WHERE C.ID_CARCACA_PESAGEM = %1"_s.arg(id));
            if (r.isEmpty()) {
                found << u"imported weighing %1 has no import row"_s.arg(id);
                continue;
            }
            const QVariantList &w = r.first();
            int index = -1;
            for (int i = 0; i < animals.size(); ++i) {
                if (animals[i].sequence == w[5].toInt())
                    index = i;
            }
            if (index < 0) {
                found << u"imported weighing %1 names sequence %2, not in the file"_s.arg(id).arg(w[5].toInt());
                continue;
            }
            const Animal &a = animals[index];
            // An animal with a single line expects a PESO2 of 0.
            const Decimal p2 = a.weights.size() > 1 ? a.weights[1] : Decimal();
            if (a.weights.size() > 2)
                found << u"animal %1 with %2 lines was imported"_s.arg(a.sequence).arg(a.weights.size());
            if (w[0].toInt() != lot || weightOf(w[3]) != a.weights[0] || weightOf(w[4]) != p2
                || w[1].toInt() != base + 2 * index + 1 || w[2].toInt() != base + 2 * index + 2)
                found << u"animal %1 was imported as lot %2, %3/%4, %5 / %6 kg; the file says lot %7, %8/%9, %10 / %11 kg"_s
                             .arg(a.sequence).arg(w[0].toInt()).arg(w[1].toInt()).arg(w[2].toInt())
                             .arg(plain(weightOf(w[3])), plain(weightOf(w[4])))
                             .arg(lot).arg(base + 2 * index + 1).arg(base + 2 * index + 2)
                             .arg(plain(a.weights[0]), plain(p2));
            // The stored weights, not the file's, go into expected, so a mismatch is reported once
            // here and not again by weighings().
            m_expected.add(id, {lot, weightOf(w[3]), weightOf(w[4]), ExpectedWeighings::Origin::Imported});
        }
        // On any mismatch, the lot's full numbering is appended, so the message shows it next to
        // base.
        if (!found.isEmpty()) {
            QStringList numbers;
            for (const QVariantList &r : m_check->rows(u"SELECT ID_CARCACA_PESAGEM, CARCACA1, CARCACA2 FROM "
                                                       "VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = %1 "
                                                       "ORDER BY CARCACA1"_s.arg(lot)))
                numbers << u"%1: %2/%3"_s.arg(r[0].toString(), r[1].toString(), r[2].toString());
            found << u"lot %1 now holds %2 (it held up to %3 before)"_s.arg(lot).arg(numbers.join(u", "_s)).arg(base);
        }
        return found;
    };
    Q_UNUSED(refusable);
    note(step);
    // The folder and the file exist until the step returns, beyond the dialog's use of the path.
    QTemporaryDir folder;
    const QString path = folder.filePath(u"pesagens.txt"_s);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write the weighing file");
        f.write(text.toLatin1());
    }
    const bool opened =
        clickIntoDialog(m_window->bImportarCarcaca, u"F_CarcacaPesagemImportarArquivo"_s, [&](QWidget *modal) {
            auto *dialog = static_cast<TF_CarcacaPesagemImportarArquivo *>(modal);
            dialog->ed_Arquivo->setFocus(Qt::TabFocusReason);
            dialog->ed_Arquivo->selectAll();
            QTest::keyClicks(dialog->ed_Arquivo, path);
            // An effect is expected whenever the dialog opened. A file the import refuses shows a
            // text, which marks the step as refused.
            step.expectsEffect = true;
            QTest::mouseClick(dialog->bImportar, Qt::LeftButton);
            settle();
        });
    if (opens && !opened && !editing)
        m_stepViolations << u"the import dialog did not open"_s;
    return step;
}

RandomOperator::Step RandomOperator::undoImport()
{
    const int lot = int(m_window->idLoteAbate());
    // Without the undo caption, the step becomes a reload.
    if (m_window->bImportarCarcaca->text() != u"&Desfazer Importação"_s)
        return reload();
    Step step;
    step.what = u"click \"&Desfazer Importação\" on lot %1"_s.arg(lot);
    step.expectsEffect = m_window->bImportarCarcaca->isEnabled();
    step.refreshes = false;
    // Exactly the lot's imported weighings, in id order, must go, and nothing may be added. Only
    // then are they dropped from expected.
    step.verify = [this, lot](const QList<qint64> &added, const QList<qint64> &removed) {
        QList<qint64> imported;
        for (qint64 id : m_expected.idsOf(lot)) {
            if (m_expected.at(id).origin == ExpectedWeighings::Origin::Imported)
                imported << id;
        }
        if (!added.isEmpty() || removed != imported)
            return QStringList{u"undoing the import of lot %1 removed %2 weighings, not its %3 imported ones"_s.arg(lot)
                                   .arg(removed.size()).arg(imported.size())};
        for (qint64 id : removed)
            m_expected.remove(id);
        return QStringList();
    };
    note(step);
    click(m_window->bImportarCarcaca);
    return step;
}

RandomOperator::Step RandomOperator::reload()
{
    Step step;
    step.what = u"click \"&Localiza\""_s;
    // After Localiza the header must match the database.
    step.refreshes = true;
    note(step);
    click(m_window->B_Localiza);
    return step;
}

RandomOperator::Step RandomOperator::otherStationStep()
{
    Step step;
    step.what = u"the other station acts"_s;
    // Pending-only, so totals are not checked this step. The station's write also marks the header
    // stale in run().
    step.pendingOnly = true;
    note(step);
    const QString did = otherStationActs(false, {});
    m_log.last() += did.isEmpty() ? u": nothing to do"_s : u": it "_s + did;
    m_otherActed = !did.isEmpty();
    if (m_otherActed) {
        // Its write is not the window's: it is the starting point of the next checks.
        m_afterOther = m_check->snapshot();
        m_beforeOther = m_afterOther;
    }
    return step;
}

// ------------------------------------------------------------------------ the second station

QString RandomOperator::otherStationActs(bool duringQuestion, const QString &question)
{
    const QSqlDatabase here = QSqlDatabase::database(TestDatabase::connectionName());
    // Except on PostgreSQL, a transaction left open on the window's connection while it waits for
    // the operator is recorded as a violation, and the other station does nothing.
    if (!TestDatabase::isPostgres() && Transactions::inTransaction(here)) {
        m_stepViolations << u"the window keeps a transaction open while it waits for the operator: \"%1\""_s.arg(question);
        return {};
    }
    // A random expected weighing whose lot is neither closed nor imported, or 0 when there is
    // none.
    const auto openLotWeighing = [this]() -> qint64 {
        QList<qint64> candidates;
        for (qint64 id : m_expected.ids()) {
            const int lot = m_expected.at(id).lot;
            if (!m_check->lotClosed(lot) && !lotImported(lot))
                candidates << id;
        }
        return candidates.isEmpty() ? 0 : candidates.at(pick(int(candidates.size())));
    };
    const auto someLot = [this] {
        const int shown = shownLot();
        // Usually the loaded lot when it belongs to company 1, otherwise lot 1 + pick(3).
        return shown && Plant::companyOf(shown) == 1 && chance(70) ? shown : 1 + pick(3);
    };
    // A weighing the station changes or deletes while it is the pending row marks that correction
    // conflicted, so its being dropped is excused.
    const auto touch = [this](qint64 id) {
        if (m_pending && m_pending->id == id)
            m_pending->conflicted = true;
    };
    QString did;
    const int roll = pick(100);
    // Close 30 %, release 20 %, change weights 25 %, delete 15 %, release a stock entry 10 %. Each
    // reports nothing when the station declines.
    if (roll < 30) {
        const int lot = someLot();
        if (m_station->close(lot)) {
            m_otherClosedLots << lot;
            did = u"closed lot %1"_s.arg(lot);
        }
    } else if (roll < 50) {
        const int lot = someLot();
        if (m_station->release(lot))
            did = u"released lot %1"_s.arg(lot);
    } else if (roll < 75) {
        if (const qint64 id = openLotWeighing()) {
            const int company = Plant::companyOf(m_expected.at(id).lot);
            const Decimal p1 = randomWeight(), p2 = randomWeight();
            // Classified the way Plant classifies, so the station's row agrees with classes().
            const int classe = *Plant::classOf(company, 1, Plant::classifiedWeight(company, p1 + p2, m_settings));
            if (m_station->changeWeights(id, p1, p2, classe)) {
                // Expected weights change only when the station's write succeeded.
                m_expected.at(id).peso1 = p1;
                m_expected.at(id).peso2 = p2;
                touch(id);
                did = u"changed weighing %1 to %2 / %3"_s.arg(id).arg(plain(p1), plain(p2));
            }
        }
    } else if (roll < 90) {
        if (const qint64 id = openLotWeighing()) {
            if (m_station->remove(id)) {
                m_expected.remove(id);
                touch(id);
                did = u"deleted weighing %1"_s.arg(id);
            }
        }
    } else {
        const QList<qint64> ids = m_expected.ids();
        if (!ids.isEmpty()) {
            const qint64 id = ids.at(pick(int(ids.size())));
            if (m_station->releaseEntry(id))
                did = u"released the stock entry of weighing %1"_s.arg(id);
        }
    }
    Q_UNUSED(duringQuestion);
    // A failure the station recorded becomes a violation of this step and is cleared for the next
    // one.
    if (!m_station->failure.isEmpty()) {
        m_stepViolations << m_station->failure;
        m_station->failure.clear();
    }
    return did;
}
