/*
 * Checks, with no window or database, how LotViewState turns a lot's figures into what the carcass
 * weighing window offers. Most cases fill a LotViewState::Input by hand, build the state from it
 * and compare the close and import actions, the enabled flags and the read-only flags it reports.
 * The last two cases build the Input through inputFrom from DataSet rows instead: one from filled
 * sets, one from sets never opened. They then check the same answers on the result.
 */
#include "carcass/window/LotViewState.h"

#include "platform/db/DataSet.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// QTest::addColumn and QFETCH need a registered metatype for each column type, so the tables with
// an action column depend on these two declarations.
Q_DECLARE_METATYPE(LotViewState::CloseAction)
Q_DECLARE_METATYPE(LotViewState::ImportAction)

// What the carcass weighing window enables for a lot, from the lot's rows alone.
class TestLotViewState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closeButton_data();
    void closeButton();
    void importButton_data();
    void importButton();
    void weightsFollowTheImportFlag_data();
    void weightsFollowTheImportFlag();
    void closedLotRefusesAdding_data();
    void closedLotRefusesAdding();
    void inputFromDataSets();
    void inputFromClosedDataSets();
};

void TestLotViewState::closeButton_data()
{
    QTest::addColumn<int>("listed");
    QTest::addColumn<QVariant>("encerramento");
    QTest::addColumn<double>("acertoEncerrado");
    QTest::addColumn<double>("acertosCancelados");
    QTest::addColumn<LotViewState::CloseAction>("action");
    QTest::addColumn<bool>("enabled");
    // gridReadOnly is expected to be true exactly in the rows whose action is Release.
    QTest::addColumn<bool>("gridReadOnly");

    const QVariant closed = QDateTime(QDate(2026, 3, 14), QTime(10, 15));
    using A = LotViewState::CloseAction;
    QTest::newRow("open lot") << 3 << QVariant() << 0.0 << 0.0 << A::Close << true << false;
    QTest::newRow("open lot, closed settlement") << 3 << QVariant() << 1.0 << 0.0 << A::Close << true << false;
    // With nothing listed, the button still reads Close but stays disabled, and the next row shows
    // that a closing date changes neither.
    QTest::newRow("no weighings") << 0 << QVariant() << 0.0 << 0.0 << A::Close << false << false;
    QTest::newRow("no weighings, date ignored") << 0 << closed << 0.0 << 0.0 << A::Close << false << false;
    // On a closed lot, these rows expect Release to be enabled only where the two settlement
    // figures are equal, as in (0, 0) and (1, 1); (1, 0), (1, 0.5) and (2, 1) keep it disabled.
    QTest::newRow("closed, no settlement") << 2 << closed << 0.0 << 0.0 << A::Release << true << true;
    QTest::newRow("closed, closed settlement") << 2 << closed << 1.0 << 0.0 << A::Release << false << true;
    QTest::newRow("closed, one of two cancelled") << 2 << closed << 1.0 << 0.5 << A::Release << false << true;
    QTest::newRow("closed, all cancelled") << 2 << closed << 1.0 << 1.0 << A::Release << true << true;
    QTest::newRow("closed, odd settlement flag") << 2 << closed << 2.0 << 1.0 << A::Release << false << true;
    // An empty string in the date is expected to count as no date at all, so the lot stays open.
    QTest::newRow("empty text is no date") << 1 << QVariant(QString()) << 0.0 << 0.0 << A::Close << true << false;
}

void TestLotViewState::closeButton()
{
    QFETCH(int, listed);
    QFETCH(QVariant, encerramento);
    QFETCH(double, acertoEncerrado);
    QFETCH(double, acertosCancelados);
    QFETCH(LotViewState::CloseAction, action);
    QFETCH(bool, enabled);
    QFETCH(bool, gridReadOnly);

    LotViewState::Input in;
    in.lotKey = 7;
    in.listedWeighings = listed;
    in.dataEncerramento = encerramento;
    in.acertoEncerrado = acertoEncerrado;
    in.acertosCancelados = acertosCancelados;
    const LotViewState state(in);
    QCOMPARE(state.closeAction(), action);
    QCOMPARE(state.closeEnabled(), enabled);
    QCOMPARE(state.gridReadOnly(), gridReadOnly);
    // Every row also checks that isClosed agrees with the action: closed exactly when it offers
    // Release.
    QCOMPARE(state.isClosed(), action == LotViewState::CloseAction::Release);
}

void TestLotViewState::importButton_data()
{
    QTest::addColumn<double>("importadas");
    QTest::addColumn<int>("listed");
    QTest::addColumn<LotViewState::ImportAction>("action");
    using A = LotViewState::ImportAction;
    // The expected actions: a flag of 1 gives Undo only while weighings are listed and Import with
    // none, while a flag of 2 gives Undo even with none listed.
    QTest::newRow("not imported, listed") << 0.0 << 4 << A::Import;
    QTest::newRow("not imported, none") << 0.0 << 0 << A::Import;
    QTest::newRow("imported, listed") << 1.0 << 4 << A::Undo;
    QTest::newRow("imported, none listed") << 1.0 << 0 << A::Import;
    QTest::newRow("other flag, none listed") << 2.0 << 0 << A::Undo;
}

void TestLotViewState::importButton()
{
    QFETCH(double, importadas);
    QFETCH(int, listed);
    QFETCH(LotViewState::ImportAction, action);
    LotViewState::Input in;
    in.lotKey = 1;
    in.listedWeighings = listed;
    in.pesagensImportadas = importadas;
    QCOMPARE(LotViewState(in).importAction(), action);
}

void TestLotViewState::weightsFollowTheImportFlag_data()
{
    QTest::addColumn<double>("importadas");
    QTest::addColumn<bool>("readOnly");
    // Only a flag of exactly 1 makes the weights read-only; 2 leaves them editable.
    QTest::newRow("typed in") << 0.0 << false;
    QTest::newRow("imported") << 1.0 << true;
    QTest::newRow("other flag") << 2.0 << false;
}

void TestLotViewState::weightsFollowTheImportFlag()
{
    QFETCH(double, importadas);
    QFETCH(bool, readOnly);
    LotViewState::Input in;
    in.lotKey = 1;
    in.listedWeighings = 2;
    in.pesagensImportadas = importadas;
    QCOMPARE(LotViewState(in).weightsReadOnly(), readOnly);
}

void TestLotViewState::closedLotRefusesAdding_data()
{
    QTest::addColumn<int>("listed");
    QTest::addColumn<QVariant>("listedClosed"); // DATA_ENCERRAMENTO of the listed weighings
    QTest::addColumn<QVariant>("lotClosed");    // DATA_ENCERRAMENTO of the lot row
    QTest::addColumn<double>("importadas");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("generate");
    QTest::addColumn<bool>("import");
    const QVariant at = QDateTime(QDate(2026, 3, 14), QTime(6, 55));
    QTest::newRow("open") << 2 << QVariant() << QVariant() << 0.0 << false << true << true;
    // Once closed, both generating and importing are refused; the next row keeps importing only
    // where the lot was imported, because that button then undoes.
    QTest::newRow("closed") << 2 << at << at << 0.0 << true << false << false;
    // Undoing an import stays: its own refusal names the closed lot.
    QTest::newRow("closed, imported") << 2 << at << at << 1.0 << true << false << true;
    // Nothing listed (another origin, say): the lot row still tells.
    QTest::newRow("closed, none listed") << 0 << QVariant() << at << 0.0 << true << false << false;
    // A closing date held as text is expected to be parsed into the same date and time that
    // closedAt returns for a real QDateTime.
    QTest::newRow("closed as text") << 2 << QVariant(u"2026-03-14 06:55:00"_s) << QVariant(u"2026-03-14 06:55:00"_s)
                                    << 0.0 << true << false << false;
}

void TestLotViewState::closedLotRefusesAdding()
{
    QFETCH(int, listed);
    QFETCH(QVariant, listedClosed);
    QFETCH(QVariant, lotClosed);
    QFETCH(double, importadas);
    QFETCH(bool, closed);
    QFETCH(bool, generate);
    QFETCH(bool, import);
    LotViewState::Input in;
    in.lotKey = 3;
    in.listedWeighings = listed;
    in.dataEncerramento = listedClosed;
    in.lotDataEncerramento = lotClosed;
    // The padding lets closedBy show whether the name is trimmed: the check below expects no
    // surrounding spaces.
    in.lotUsuarioEncerramento = u" ESCRITORIO "_s;
    in.pesagensImportadas = importadas;
    const LotViewState state(in);
    QCOMPARE(state.lotKey(), 3.0);
    QCOMPARE(state.lotClosed(), closed);
    QCOMPARE(state.generateEnabled(), generate);
    QCOMPARE(state.importEnabled(), import);
    // An open lot reports a null closedAt and an empty closedBy, whatever the lot row's user field
    // holds.
    QCOMPARE(state.closedAt(), closed ? QDateTime(QDate(2026, 3, 14), QTime(6, 55)) : QDateTime());
    QCOMPARE(state.closedBy(), closed ? u"ESCRITORIO"_s : QString());
}

void TestLotViewState::inputFromDataSets()
{
    DataSet weighings;
    for (const QString &f : {u"ID_CARCACA_PESAGEM"_s, u"DATA_ENCERRAMENTO"_s, u"ACERTO_ENCERRADO"_s,
                             u"ACERTOS_CANCELADOS"_s})
        weighings.addField(f, f == u"DATA_ENCERRAMENTO"_s ? QMetaType::QDateTime : QMetaType::Double);
    // Two rows are appended with the same values, so the checks below hold whichever row inputFrom
    // reads the closing figures from.
    weighings.open();
    const QDateTime closed(QDate(2026, 1, 2), QTime(8, 0));
    for (int i = 1; i <= 2; ++i) {
        weighings.append();
        weighings.setValue(u"ID_CARCACA_PESAGEM"_s, double(i));
        weighings.setValue(u"DATA_ENCERRAMENTO"_s, closed);
        weighings.setValue(u"ACERTO_ENCERRADO"_s, 1.0);
        weighings.setValue(u"ACERTOS_CANCELADOS"_s, 0.5);
        weighings.post();
    }
    DataSet lot;
    // Declared in lower case but set in upper case below, so the value lands only if DataSet field
    // names match regardless of case.
    lot.addField(u"pesagens_importadas"_s, QMetaType::Double);
    lot.open();
    lot.append();
    lot.setValue(u"PESAGENS_IMPORTADAS"_s, 1.0);
    lot.post();

    const LotViewState::Input in = LotViewState::inputFrom(9, weighings, lot);
    QCOMPARE(in.lotKey, 9.0);
    // listedWeighings is expected to be the number of rows in the weighing set, here 2.
    QCOMPARE(in.listedWeighings, 2);
    QCOMPARE(in.dataEncerramento.toDateTime(), closed);
    QCOMPARE(in.acertoEncerrado, 1.0);
    QCOMPARE(in.acertosCancelados, 0.5);
    QCOMPARE(in.pesagensImportadas, 1.0);
    const LotViewState state(in);
    // Closed, with settlement 1 against 0.5 cancelled, so Release is disabled; the imported flag
    // of 1 with two rows listed gives Undo.
    QCOMPARE(state.closeAction(), LotViewState::CloseAction::Release);
    QVERIFY(!state.closeEnabled());
    QCOMPARE(state.importAction(), LotViewState::ImportAction::Undo);
}

void TestLotViewState::inputFromClosedDataSets()
{
    DataSet weighings;
    DataSet lot;
    // Neither set was opened: inputFrom is expected to return zero, a null date and zero rather
    // than fail, and key 0 means no lot.
    const LotViewState::Input in = LotViewState::inputFrom(0, weighings, lot);
    QCOMPARE(in.listedWeighings, 0);
    QVERIFY(in.dataEncerramento.isNull());
    QCOMPARE(in.pesagensImportadas, 0.0);
    const LotViewState state(in);
    QVERIFY(!state.hasLot());
    QCOMPARE(state.closeAction(), LotViewState::CloseAction::Close);
    QVERIFY(!state.closeEnabled());
    QCOMPARE(state.importAction(), LotViewState::ImportAction::Import);
}

// Only value types are built here, so no QApplication is needed.
QTEST_GUILESS_MAIN(TestLotViewState)
#include "tst_lotviewstate.moc"
