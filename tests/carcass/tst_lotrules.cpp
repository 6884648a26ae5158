// Where two features of the carcass weighing window meet: a write reads the lot of the record it
// writes, checks before it acts, and leaves nothing where it does not belong. Driven as the
// operator does (keys into whatever has the focus, the real dialogs), checked with the test's
// own statements, on both engines.
#include "WindowFixture.h"

#include "Keyboard.h"
#include "TestDatabase.h"

#include "carcass/detail/TF_CarcacaPesagemDetalhe.h"
#include "carcass/window/TF_CarcacaPesagem.h"
#include "forms/FlatSpeedButton.h"
#include "forms/TNumEdit.h"
#include "platform/DataGrid.h"
#include "platform/db/Query.h"
#include "platform/db/SqlDialect.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace WindowFixture;

namespace {

const QString closedLotWarning = u"Atenção!\nEste Lote já está encerrado. Portanto não pode ser alterado.\n"
                                 "Para alterá-lo, clique no botão \"Liberar\"."_s;
const QString changedElsewhere = u"Atenção! O lote foi alterado em outra estação. Os dados do lote foram recarregados."_s;

double stored(int id, const QString &column)
{
    return scalar(u"SELECT %1 FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = %2"_s.arg(column).arg(id))
        .toDouble();
}

int count(const QString &sql)
{
    return scalar(sql).toInt();
}

bool lotClosed(int id)
{
    return !scalar(u"SELECT DATA_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = %1"_s.arg(id)).isNull();
}

QString closeAtOtherStation(int lot)
{
    return u"UPDATE VELOR_PEC.LOTE_ABATE SET DATA_ENCERRAMENTO = %1, USUARIO_ENCERRAMENTO = 'ESCRITORIO' "
           "WHERE ID_LOTE_ABATE = %2"_s.arg(TestDatabase::literal(QDateTime::currentDateTime().addSecs(-60)))
        .arg(lot);
}

// The quartering the other station's close wrote for `ids`.
void quarteredAtOtherStation(const QList<int> &ids)
{
    for (int id : ids)
        atOtherStation(u"INSERT INTO VELOR_PCP.QUARTEIO_PESAGEM (ID_CARCACA_PESAGEM, USUARIO) VALUES (%1, 'ESCRITORIO')"_s
                           .arg(id));
}

} // namespace

class TestLotRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void correctionIsJudgedByItsOwnLot_data();
    void correctionIsJudgedByItsOwnLot();
    void refusedDeleteReversesNothing_data();
    void refusedDeleteReversesNothing();
    void deadAnimalCountsOfALotClosedMeanwhile();
    void negativeWeightsRefused_data();
    void negativeWeightsRefused();
    void lotOnlyOfTheChosenCompany_data();
    void lotOnlyOfTheChosenCompany();
    void deniedCompanyIsNeverSeen();
    void totalsFollowEveryWrite_data();
    void totalsFollowEveryWrite();

private:
    std::unique_ptr<Environment> m_env;
};

void TestLotRules::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    m_env = std::make_unique<Environment>();
}

void TestLotRules::init()
{
    m_env->reset();
}

void TestLotRules::cleanupTestCase()
{
    m_env.reset();
}

// A correction typed into lot 1 is still being edited when the operator changes the header.
void TestLotRules::correctionIsJudgedByItsOwnLot_data()
{
    QTest::addColumn<bool>("ownLotClosedMeanwhile");
    QTest::addColumn<QString>("headerKeys"); // from the grid: out of it (Ctrl+Tab) to the company, then on
    QTest::addColumn<double>("peso1After");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<int>("lotShown");
    // Lot 3 is closed; the correction belongs to lot 1, which is open.
    QTest::newRow("another lot, closed") << false << u"<C-Tab>\n\n3\n"_s << 131.4 << QStringList{} << 3;
    QTest::newRow("own lot closed elsewhere, another lot")
        << true << u"<C-Tab>\n\n2\n"_s << 100.0 << QStringList{closedLotWarning} << 1;
    // Straight to the date, one day off (%1), without leaving "Lote".
    QTest::newRow("own lot closed elsewhere, another date")
        << true << u"<C-Tab>\n%1\n"_s << 100.0 << QStringList{closedLotWarning} << 1;
}

void TestLotRules::correctionIsJudgedByItsOwnLot()
{
    QFETCH(bool, ownLotClosedMeanwhile);
    QFETCH(QString, headerKeys);
    QFETCH(double, peso1After);
    QFETCH(QStringList, told);
    QFETCH(int, lotShown);
    reference();
    lot(1, m_env->today);
    lot(2, m_env->today);
    lot(3, m_env->today, 10, QDateTime(m_env->today, QTime(6, 0)));
    weighing({1, 1});
    weighing({2, 1});
    weighing({3, 3});
    auto w = openWindow();
    Keyboard::type(u"1\n131,4\n"_s);
    QVERIFY(w->MainTable->isEditing());
    if (ownLotClosedMeanwhile)
        atOtherStation(closeAtOtherStation(1));
    const QString dayStep = m_env->today.day() > 1 ? u"<Down>"_s : u"<Up>"_s;
    Keyboard::type(headerKeys.contains(u"%1"_s) ? headerKeys.arg(dayStep) : headerKeys);

    QTRY_COMPARE(w->lotState().lotKey(), double(lotShown));
    QTRY_COMPARE(m_env->dialogs->texts(), told);
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QCOMPARE(stored(1, u"PESO1"_s), peso1After);
    QVERIFY(!w->MainTable->isEditing());
    // The closed lot keeps what it held; the date shown is the lot's.
    QCOMPARE(lotClosed(1), ownLotClosedMeanwhile);
    QCOMPARE(w->edtDataAbate->date(), m_env->today);
    QCOMPARE(w->NumEdit1->value(), double(lotShown));
}

// "GERAR_ESTOQUE_ABATE" = "P" and a released stock entry: deleting reverses the lot's
// quartering, but only once the lot is known to be open, under its lock.
void TestLotRules::refusedDeleteReversesNothing_data()
{
    QTest::addColumn<bool>("closedWhileAsked");
    QTest::addColumn<int>("quarteredAfter");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("open lot: reversed and deleted") << false << 0 << true;
    QTest::newRow("closed while asked: nothing") << true << 2 << false;
}

void TestLotRules::refusedDeleteReversesNothing()
{
    QFETCH(bool, closedWhileAsked);
    QFETCH(int, quarteredAfter);
    QFETCH(bool, deleted);
    Reference r;
    r.gerarEstoqueAbate = u"P"_s;
    reference(r);
    lot(1, m_env->today);
    weighing({1, 1});
    weighing({2, 1});
    TestDatabase::exec(u"UPDATE VELOR_PEC.CARCACA_PESAGEM SET LIBERADO_ENTRADA = 1 WHERE ID_CARCACA_PESAGEM = 2"_s);
    if (!closedWhileAsked)
        quarteredAtOtherStation({1, 2}); // left from an earlier close: the release kept it
    auto w = openWindow();
    Keyboard::type(u"1\n<Down>"_s);
    QCOMPARE(w->MainTable->asDouble(u"ID_CARCACA_PESAGEM"_s), 2.0);
    m_env->dialogs->whileShown = [&](const ScriptedDialogs::Shown &shown) {
        if (closedWhileAsked && shown.kind == Dialogs::Kind::Confirmation) {
            atOtherStation(closeAtOtherStation(1));
            quarteredAtOtherStation({1, 2});
        }
    };
    m_env->dialogs->answers = {Dialogs::Yes};
    w->B_Exclui->click();

    const QStringList told = closedWhileAsked ? QStringList{u"Deseja excluir registro?"_s, closedLotWarning}
                                              : QStringList{u"Deseja excluir registro?"_s};
    QTRY_COMPARE(m_env->dialogs->texts(), told);
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QCOMPARE(count(u"SELECT COUNT(*) FROM VELOR_PCP.QUARTEIO_PESAGEM"_s), quarteredAfter);
    QCOMPARE(count(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = 2"_s), deleted ? 0 : 1);
    QTRY_COMPARE(w->DBGrid1->model()->rowCount(), deleted ? 1 : 2);
}

// The counts are typed while the office closes the lot: saving them closes nothing and writes
// nothing, and the operator sees the lot as the office left it.
void TestLotRules::deadAnimalCountsOfALotClosedMeanwhile()
{
    Reference r;
    r.informarAnimaisMortos = 1;
    r.gerarEstoqueAbate = u"P"_s;
    reference(r);
    lot(1, m_env->today, 10, {}, 0, 1);
    weighing({1, 1, 80.0, 81.0, 1, 101, 4}); // dead in transport
    weighing({2, 1});
    auto w = openWindow();
    Keyboard::type(u"1\n"_s);
    whenModal(u"F_LoteAbateQuantidadeMortos"_s, [&](QWidget *modal) {
        atOtherStation(closeAtOtherStation(1));
        quarteredAtOtherStation({1, 2});
        modal->findChild<FlatSpeedButton *>(u"B_Grava"_s)->click();
        QTRY_VERIFY(!modal->isVisible());
    });
    m_env->dialogs->answers = {Dialogs::Yes};
    w->SpeedButton3->click();
    QVERIFY(modalStepsRan());
    QCOMPARE(m_env->dialogs->texts(), QStringList{u"Deseja Encerrar o Lote?"_s});
    QCOMPARE(m_env->errors, QStringList{changedElsewhere});
    QVERIFY(scalar(u"SELECT QTDE_MORTOS_VIAGEM FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).isNull());
    QCOMPARE(scalar(u"SELECT USUARIO_ENCERRAMENTO FROM VELOR_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 1"_s).toString(),
             u"ESCRITORIO"_s);
    QCOMPARE(count(u"SELECT COUNT(*) FROM VELOR_PCP.QUARTEIO_PESAGEM"_s), 2);
    QCOMPARE(w->SpeedButton3->text(), u"Li&berar"_s);
}

void TestLotRules::negativeWeightsRefused_data()
{
    QTest::addColumn<QString>("editorEdit"); // empty: the grid
    QTest::addColumn<QString>("keys");       // into the grid from the first "Peso1", or into the editor's edit
    QTest::addColumn<QString>("message");
    const QString peso1 = u"Atenção! O campo \"Peso1\" não aceita peso negativo."_s;
    const QString peso2 = u"Atenção! O campo \"Peso2\" não aceita peso negativo."_s;
    QTest::newRow("grid, Peso1") << QString() << u"-5\n<Down>"_s << peso1;
    QTest::newRow("grid, Peso2") << QString() << u"\n-0,5\n"_s << peso2;
    QTest::newRow("detail editor, Peso1") << u"DBEdit5"_s << u"-5\t"_s << peso1;
    QTest::newRow("detail editor, Peso2") << u"DBEdit7"_s << u"-5\t"_s << peso2;
}

void TestLotRules::negativeWeightsRefused()
{
    QFETCH(QString, editorEdit);
    QFETCH(QString, keys);
    const bool detailEditor = !editorEdit.isEmpty();
    QFETCH(QString, message);
    reference();
    lot(1, m_env->today);
    weighing({1, 1});
    weighing({2, 1});
    auto w = openWindow();
    Keyboard::type(u"1\n"_s);
    if (detailEditor) {
        TF_CarcacaPesagemDetalhe editor(w.get());
        whenModal(u"F_CarcacaPesagemDetalhe"_s, [&](QWidget *modal) {
            lineEdit(modal, editorEdit)->setFocus(Qt::OtherFocusReason);
            lineEdit(modal, editorEdit)->selectAll();
            Keyboard::type(keys);
            modal->findChild<FlatSpeedButton *>(u"B_Grava"_s)->click();
            QVERIFY(modal->isVisible()); // refused: the editor stays on the weighing
            m_env->dialogs->answers = {Dialogs::No};
            modal->findChild<FlatSpeedButton *>(u"B_Sair"_s)->click();
        });
        editor.AlteraRegistro(w->MainTable);
        QVERIFY(modalStepsRan());
    } else {
        Keyboard::type(keys);
    }
    QCOMPARE(m_env->dialogs->texts().value(0), message);
    QCOMPARE(m_env->dialogs->shown.value(0).kind, Dialogs::Kind::Error);
    QCOMPARE(stored(1, u"PESO1"_s), 100.0);
    QCOMPARE(stored(1, u"PESO2"_s), 100.0);
    QCOMPARE(stored(1, u"ID_CLASSIFICACAO_PESAGEM"_s), 101.0);
    if (!detailEditor) {
        // The refused row keeps the cursor and its edit, to be corrected.
        QVERIFY(w->MainTable->isEditing());
        QCOMPARE(w->MainTable->currentRow(), 0);
    }
}

// Company 2's purchase order 2 and its lot 5: a lot is found only for the company chosen.
void TestLotRules::lotOnlyOfTheChosenCompany_data()
{
    QTest::addColumn<int>("companyIndex"); // in the combo box: 0 is "01", 1 is "02"
    QTest::addColumn<int>("typed");
    QTest::addColumn<bool>("found");
    QTest::newRow("company 1, its lot") << 0 << 1 << true;
    QTest::newRow("company 2, company 1's lot") << 1 << 1 << false;
    QTest::newRow("company 2, its lot") << 1 << 5 << true;
    QTest::newRow("company 1, company 2's lot") << 0 << 5 << false;
}

void TestLotRules::lotOnlyOfTheChosenCompany()
{
    QFETCH(int, companyIndex);
    QFETCH(int, typed);
    QFETCH(bool, found);
    reference();
    lot(1, m_env->today);
    weighing({1, 1});
    insert(u"VELOR_PEC.ORDEM_COMPRA_GADO"_s, u"ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, ID_ENTIDADE_PROPRIETARIO"_s,
           {2, 2, 1});
    lot(5, m_env->today);
    TestDatabase::exec(u"UPDATE VELOR_PEC.LOTE_ABATE SET ID_ORDEM_COMPRA_GADO = 2 WHERE ID_LOTE_ABATE = 5"_s);
    weighing({5, 5, 100.0, 100.0, 1, 201});
    auto w = openWindow();
    // The company as the operator chooses it: from the lot edit back to the combo box, arrows.
    // Shift+Tab walks back through the sections of the date first.
    for (int i = 0; i < 5 && Keyboard::focusedName() != u"DBLookupComboBox1"_s; ++i)
        Keyboard::type(u"<S-Tab>"_s);
    QCOMPARE(Keyboard::focusedName(), u"DBLookupComboBox1"_s);
    Keyboard::type(companyIndex == 0 ? u"<Up>"_s : u"<Down>"_s);
    QCOMPARE(w->codigoEmpresa(), double(companyIndex + 1));
    Keyboard::type(u"\n\n"_s + QString::number(typed) + u"\n"_s);

    QCOMPARE(m_env->dialogs->texts(),
             found ? QStringList{} : QStringList{u"Lote não encontrado, para a data de abate informada!"_s});
    QCOMPARE(w->lotState().lotKey(), found ? double(typed) : 0.0);
    QCOMPARE(w->MainTable->recordCount(), found ? 1 : 0);
    QCOMPARE(w->NumEdit1->value(), found ? double(typed) : 0.0);
}

// A user without the right to company 2 (VELOR.PERMISSAO_EMPRESA answers 0) has no way to it:
// not in the company list, so none of its lots can be searched or loaded.
void TestLotRules::deniedCompanyIsNeverSeen()
{
    // Even as the session's company.
    m_env->reset(2);
    reference();
    insert(u"VELOR_PEC.ORDEM_COMPRA_GADO"_s, u"ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, ID_ENTIDADE_PROPRIETARIO"_s,
           {2, 2, 1});
    lot(5, m_env->today);
    TestDatabase::exec(u"UPDATE VELOR_PEC.LOTE_ABATE SET ID_ORDEM_COMPRA_GADO = 2 WHERE ID_LOTE_ABATE = 5"_s);
    weighing({5, 5, 100.0, 100.0, 1, 201});
    const SqlDialect &dialect = SqlDialect::of(m_env->db);
    const QString user = scalar(u"SELECT %1 FROM %2"_s.arg(dialect.databaseUser(), dialect.dual())).toString().toUpper();
    insert(u"VELOR.USUARIO_EMPRESA_NEGADA"_s, u"USUARIO, CODIGO_EMPRESA"_s, {user, 2});

    auto w = openWindow();
    QStringList listed;
    for (int i = 0; i < w->DBLookupComboBox1->count(); ++i)
        listed.append(w->DBLookupComboBox1->itemText(i));
    QCOMPARE(listed, QStringList{u"01 - FRIGORÍFICO UM"_s});
    QCOMPARE(w->DBLookupComboBox1->currentIndex(), -1);
    QCOMPARE(w->codigoEmpresa(), 1.0);
    Keyboard::type(u"5\n"_s);
    QCOMPARE(m_env->dialogs->texts(), QStringList{u"Lote não encontrado, para a data de abate informada!"_s});
    QCOMPARE(w->MainTable->recordCount(), 0);
}

// The header's totals are the lot's sums after every write, with no scroll to refresh them.
void TestLotRules::totalsFollowEveryWrite_data()
{
    QTest::addColumn<QString>("keys"); // from the first "Peso1"
    QTest::addColumn<bool>("deleteLast");
    QTest::addColumn<QStringList>("totals"); // heads, weight, average
    // The last carcass: Enter leaves the cursor where it is, the correction posted.
    QTest::newRow("last row corrected") << u"<Down>\n150\n"_s << false
                                        << QStringList{u"2"_s, u"450,00"_s, u"225,00"_s};
    QTest::newRow("last row deleted") << u"<Down>"_s << true << QStringList{u"1"_s, u"200,00"_s, u"200,00"_s};
}

void TestLotRules::totalsFollowEveryWrite()
{
    QFETCH(QString, keys);
    QFETCH(bool, deleteLast);
    QFETCH(QStringList, totals);
    reference();
    lot(1, m_env->today);
    weighing({1, 1});
    weighing({2, 1});
    auto w = openWindow();
    Keyboard::type(u"1\n"_s + keys);
    if (deleteLast) {
        m_env->dialogs->answers = {Dialogs::Yes};
        w->B_Exclui->click();
    }
    QVERIFY2(m_env->errors.isEmpty(), qPrintable(m_env->errors.join(u'\n')));
    QCOMPARE(w->MainTable->isEditing(), false);
    const QString sums = scalar(u"SELECT COUNT(*) FROM VELOR_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 1"_s).toString();
    QCOMPARE(sums, totals.at(0));
    QCOMPARE((QStringList{w->lblTotalCabecas->text(), w->lblPesoTotal->text(), w->lblMediaPeso->text()}), totals);
}

QTEST_MAIN(TestLotRules)
#include "tst_lotrules.moc"
