/*
 * Builds the shared harness of the carcass window tests. An Environment installs the data module,
 * the scripted dialogs, an error handler that collects messages, and the lot search dialog, and
 * its destructor undoes them in reverse order. Environment::reset must run before each test, so
 * that the module sits on a fresh database and the recorded dialogs, answers and errors start
 * empty. Free helpers insert fixture rows through TestDatabase::exec, open the window and drive
 * its widgets as a user would. whenModal arms a polling timer before the call that opens a modal,
 * and modalStepsRan reports afterwards whether the steps were reached.
 */
#include "WindowFixture.h"

#include "TestDatabase.h"

#include "forms/TNumEdit.h"
#include "session/DatabaseHelpers.h"
#include "platform/DataGrid.h"
#include "platform/ErrorGuard.h"
#include "platform/Errors.h"
#include "platform/db/SqlStatement.h"
#include "search/TF_PesquisaGlobal5.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace WindowFixture {

namespace {
// Set by whenModal's timer once the steps have run. It is cleared each time whenModal is armed, so
// it describes only the latest arming.
bool s_modalStepsRan = false;
}

// The values are spliced into the statement as SQL literals by TestDatabase::literals, not bound
// as parameters. columns and row must list the same fields in the same order.
void insert(const QString &table, const QString &columns, const QVariantList &row)
{
    TestDatabase::exec(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table, columns, TestDatabase::literals(row)));
}

Environment::Environment()
{
    // The global DataModule_Library points at the module this object owns, so it is valid only
    // while the Environment lives; the destructor clears it.
    m_dm = std::make_unique<TDataModule_Library>();
    DataModule_Library = m_dm.get();
    auto scripted = std::make_unique<ScriptedDialogs>();
    // A raw pointer is kept so tests can script answers, while ownership passes to
    // Dialogs::install.
    dialogs = scripted.get();
    Dialogs::install(std::move(scripted));
    // An Error contributes its message(); any other std::exception contributes its what() text,
    // decoded as UTF-8. The handler captures this, so it is removed in the destructor before the
    // Environment goes away.
    ErrorGuard::setHandler([this](const std::exception &e) {
        const auto *error = dynamic_cast<const Error *>(&e);
        errors.append(error ? error->message() : QString::fromUtf8(e.what()));
    });
    // The search dialog is created with this widget as its owner argument, so the owner's lifetime
    // bounds the dialog's use in tests.
    m_searchOwner = std::make_unique<QWidget>();
    createF_PesquisaGlobal5(m_searchOwner.get());
}

Environment::~Environment()
{
    // The owner goes first and the global search pointer is cleared next. Then the error handler
    // and the dialogs are uninstalled before the data module pointer is dropped, the reverse of
    // construction.
    m_searchOwner.reset();
    F_PesquisaGlobal5 = nullptr;
    ErrorGuard::setHandler({});
    Dialogs::install(nullptr);
    DataModule_Library = nullptr;
}

QSqlDatabase otherStation()
{
    const QSqlDatabase own = QSqlDatabase::database(TestDatabase::connectionName());
    if (!TestDatabase::isPostgres())
        return own;
    const QString name = QStringLiteral("other_station");
    // The clone is made once per process under a fixed name and reused after that. If it cannot be
    // opened, qFatal aborts the whole run, not only the current test.
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    // cloneDatabase copies the connection parameters, not the session, so statements sent here run
    // in a database session separate from the test's.
    QSqlDatabase other = QSqlDatabase::cloneDatabase(own, name);
    if (!other.open())
        qFatal("cannot open the other station's connection: %s", qPrintable(other.lastError().text()));
    return other;
}

void atOtherStation(const QString &sql)
{
    QSqlQuery q(otherStation());
    // A failed statement aborts the whole run through qFatal, not only the current test.
    if (!q.exec(sql))
        qFatal("the other station's statement failed: %s", qPrintable(q.lastError().text()));
}

void Environment::reset(int sessionCompany)
{
    db = TestDatabase::fresh();
    // Called for its side effect: on PostgreSQL the second connection is opened here once and then
    // reused by later tests.
    otherStation();
    // The hook, the recorded dialogs, the queued answers and the collected errors are all cleared,
    // so nothing a previous test scripted leaks into the next.
    dialogs->whileShown = {};
    // The module's database is detached before it is attached to the fresh one, and the session
    // company is then set on it.
    m_dm->Database1->detach();
    m_dm->Database1->attach(db);
    m_dm->SetEmpresa(sessionCompany);
    setListWindowCreated(true);
    // today is read from the server clock after the attach, so lots dated with it match the date
    // the window opens on.
    today = DataHoraServidor().date();
    dialogs->shown.clear();
    dialogs->answers.clear();
    errors.clear();
}

void reference(const Reference &r)
{
    // CONFIG_VELOR row 1 takes the stock control version and GERAR_ESTOQUE_ABATE straight from r;
    // the latter may be null.
    insert(u"VELOR.CONFIG_VELOR"_s, u"ID_CONFIG_VELOR, ATIVA_LOG_AUDITORIA, VERSAO_CONTROLE_ESTOQUE, GERAR_ESTOQUE_ABATE"_s,
           {1, 0, r.versaoControleEstoque, r.gerarEstoqueAbate}); // 0: the audit log is on
    for (int company : {1, 2}) {
        insert(u"VELOR_FIS.EMPRESA"_s, u"CODIGO_EMPRESA, RAZAO_SOCIAL, ATIVO"_s,
               {company, company == 1 ? u"FRIGORÍFICO UM"_s : u"FRIGORÍFICO DOIS"_s, 1});
    }
    // Company 1's flags come from r. Its TIPIFICACAO_MORTOS and TIPIFICACAO_SEQUESTRO point at
    // destinations 4 and 5, which are inserted below.
    insert(u"VELOR_PEC.PARAMETROS"_s,
           u"CODIGO_EMPRESA, INFORMAR_ANIMAIS_MORTOS, UTILIZA_DESCLASSIFICACAO_BANDA, UTILIZA_DESCONTO_DEFAULT_PRECO, "
           "PERC_DESCONTO_ACERTO_PRECO, TIPIFICACAO_MORTOS, TIPIFICACAO_SEQUESTRO"_s,
           {1, r.informarAnimaisMortos, r.utilizaDesclassificacaoBanda, r.utilizaDescontoDefaultPreco,
            r.percDescontoAcertoPreco, 4, 5});
    // Company 2 always shows side B: a company change must not pick this up.
    insert(u"VELOR_PEC.PARAMETROS"_s,
           u"CODIGO_EMPRESA, INFORMAR_ANIMAIS_MORTOS, UTILIZA_DESCLASSIFICACAO_BANDA, TIPIFICACAO_MORTOS, "
           "TIPIFICACAO_SEQUESTRO"_s,
           {2, 0, 1, 4, 5});
    insert(u"VELOR_PEC.ESPECIE_GADO"_s, u"ID_ESPECIE_GADO, DESCRICAO, ATIVO"_s, {1, u"BOI"_s, 1});
    insert(u"VELOR_PEC.ESPECIE_GADO"_s, u"ID_ESPECIE_GADO, DESCRICAO, ATIVO"_s, {2, u"BÚFALO"_s, 0});
    // Company 1's classes leave a 0.01 gap between each other and end at 500, so a total above 500
    // kg has no class for company 1; the tests use totals of 610 and 700 kg for that.
    const QString classColumns =
        u"ID_CLASSIFICACAO_PESAGEM, CODIGO_EMPRESA, ID_ESPECIE_GADO, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO"_s;
    insert(u"VELOR_PEC.CLASSIFICACAO_PESAGEM"_s, classColumns, {101, 1, 1, u"LEVE"_s, 0.01, 200.0, 1});
    insert(u"VELOR_PEC.CLASSIFICACAO_PESAGEM"_s, classColumns, {102, 1, 1, u"MÉDIO"_s, 200.01, 300.0, 1});
    insert(u"VELOR_PEC.CLASSIFICACAO_PESAGEM"_s, classColumns, {103, 1, 1, u"PESADO"_s, 300.01, 500.0, 1});
    insert(u"VELOR_PEC.CLASSIFICACAO_PESAGEM"_s, classColumns, {201, 2, 1, u"ÚNICA DOIS"_s, 0.01, 9999.0, 1});
    insert(u"VELOR_PEC.QUALIDADE_CARCACA"_s, u"ID_QUALIDADE_CARCACA, DESCRICAO, ATIVO"_s, {1, u"PRIMEIRA"_s, 1});
    const QString typColumns = u"ID_TIPIFICACAO_GADO, DESCRICAO, GERA_QUARTEIO_VIRTUAL, ATIVO"_s;
    insert(u"VELOR_PEC.TIPIFICACAO_GADO"_s, typColumns, {1, u"ABATE NORMAL"_s, 0, 1});
    insert(u"VELOR_PEC.TIPIFICACAO_GADO"_s, typColumns, {2, u"DESOSSA"_s, 1, 1});
    insert(u"VELOR_PEC.TIPIFICACAO_GADO"_s, typColumns, {4, u"MORTO EM VIAGEM"_s, 0, 1});
    insert(u"VELOR_PEC.TIPIFICACAO_GADO"_s, typColumns, {5, u"MORTO NO SEQUESTRO"_s, 0, 1});
    insert(u"VELOR_VEN.ENTIDADE"_s, u"ID_ENTIDADE, NOME"_s, {1, u"JOÃO PECUARISTA"_s});
    // Purchase order 1 of company 1 with 10 heads is the order every lot built by lot() refers to.
    purchaseOrder(1, 1);
}

void purchaseOrder(int id, int company, int heads)
{
    // The order, the receipt and the receipt item all take the same id. lot() always uses order 1
    // and item 1.
    insert(u"VELOR_PEC.ORDEM_COMPRA_GADO"_s, u"ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, ID_ENTIDADE_PROPRIETARIO"_s,
           {id, company, 1});
    insert(u"VELOR_PEC.RECEBIMENTO_GADO"_s, u"ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, ID_ENTIDADE_PROPRIETARIO"_s,
           {id, id, 1});
    insert(u"VELOR_PEC.ITEM_RECEBIMENTO_GADO"_s,
           u"ID_ITEM_RECEBIMENTO_GADO, ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE"_s, {id, id, 1, heads});
}

void lot(int id, const QDate &data, int pen, const QVariant &encerramento, int importadas, int quantidadeMorto)
{
    // The lot's number and sequence both take its id, and the lot always belongs to purchase order
    // 1. A null encerramento leaves the lot open.
    insert(u"VELOR_PEC.LOTE_ABATE"_s,
           u"ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, SEQUENCIA, DATA, PESAGENS_IMPORTADAS, DATA_ENCERRAMENTO"_s,
           {id, 1, id, id, data, importadas, encerramento});
    // With pen 0 no pen row is written, which is how the tests build a lot that has not been
    // scheduled.
    if (pen > 0) {
        insert(u"VELOR_PEC.LOTE_ABATE_CURRAL"_s,
               u"ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO, QUANTIDADE, QUANTIDADE_MORTO"_s,
               {id, id, 1, pen, quantidadeMorto});
    }
}

void weighing(const Weighing &w)
{
    // The two carcass numbers come from the id, 2·id−1 and 2·id, so weighing 3 has carcasses 5 and
    // 6. Quality is always 1 and LIBERADO_ENTRADA always 0.
    insert(u"VELOR_PEC.CARCACA_PESAGEM"_s,
           u"ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, PESO1, CARCACA2, PESO2, ID_ESPECIE_GADO, "
           "ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ID_TIPIFICACAO_GADO_B, ORIGEM, "
           "LIBERADO_ENTRADA"_s,
           {w.id, w.lote, w.id * 2 - 1, w.peso1, w.id * 2, w.peso2, w.especie, w.classe, 1, w.tipificacao,
            w.tipificacaoB, w.origem, 0});
}

void imported(int id)
{
    // The import row, its weighing and its slaughter sequence all share the id.
    insert(u"VELOR_PEC.CARCACA_PESAGEM_IMPORTACAO"_s, u"ID_CARCACA_PESAGEM_IMPORTACAO, ID_CARCACA_PESAGEM, SEQUENCIA_ABATE"_s,
           {id, id, id});
}

void settlement(int id, int lote, int encerrado, const QVariant &cancelado)
{
    // The settlement always belongs to company 1, and its link row takes the settlement's id.
    insert(u"VELOR_PEC.ACERTO"_s, u"ID_ACERTO, CODIGO_EMPRESA, ENCERRADO, CANCELADO"_s, {id, 1, encerrado, cancelado});
    insert(u"VELOR_PEC.ACERTO_LOTE"_s, u"ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE"_s, {id, id, lote});
}

QVariant scalar(const QString &sql)
{
    // Reads through the database that TDataModule_Library::database() returns, not through
    // TestDatabase.
    return SqlStatement::scalar(TDataModule_Library::database(), sql);
}

std::unique_ptr<TF_CarcacaPesagem> openWindow()
{
    auto window = std::make_unique<TF_CarcacaPesagem>();
    window->show();
    window->activateWindow();
    // A window that does not become active only produces a warning, so the test goes on and fails
    // later on what it checks.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the carcass weighing window did not become active");
    return window;
}

void typeLot(TF_CarcacaPesagem &window, int lot)
{
    window.NumEdit1->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(window.NumEdit1, QString::number(lot));
    // Moving the focus to the grid is the step that leaves the lot edit after the digits are
    // typed.
    window.DBGrid1->setFocus(Qt::OtherFocusReason);
}

QString cell(const DataGrid *grid, int row, const QString &field)
{
    // The column is found by field name in the data model, so the text follows the grid's column
    // order and display formatting rather than the raw value.
    const DataSetModel *model = grid->dataModel();
    return model->data(model->index(row, model->columnOfField(field)), Qt::DisplayRole).toString();
}

QLineEdit *lineEdit(QWidget *window, const QString &name)
{
    auto *e = window->findChild<QLineEdit *>(name);
    if (!e)
        qWarning("no edit %s", qPrintable(name));
    return e;
}

void retype(QWidget *window, const QString &name, const QString &text)
{
    QLineEdit *e = lineEdit(window, name);
    // Selecting all first makes the typed text replace the old one. An empty text deletes the
    // selection instead, and Tab then leaves the edit.
    e->setFocus(Qt::OtherFocusReason);
    e->selectAll();
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
}

void whenModal(const QString &objectName, std::function<void(QWidget *modal)> steps)
{
    // The flag is cleared at arming time, so a check of modalStepsRan after the call that opens
    // the modal sees only this arming.
    s_modalStepsRan = false;
    // The timer belongs to the application and deletes itself later, once it either finds the
    // modal or gives up after 15 s. Polling every 10 ms lets the steps run from inside the modal's
    // own event loop.
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    const QDeadlineTimer deadline(15000);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, deadline, objectName, steps] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        // No modal, a modal with another name, or a hidden one keeps the timer polling until the
        // deadline expires.
        if (!modal || modal->objectName() != objectName || !modal->isVisible()) {
            if (deadline.hasExpired()) {
                timer->stop();
                timer->deleteLater();
                qWarning("no modal window %s appeared", qPrintable(objectName));
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        // The offscreen platform does not activate a modal window by itself.
        modal->activateWindow();
        // modal is a QPointer, so the wait also ends if the window is destroyed meanwhile.
        if (!QTest::qWaitFor([modal] { return !modal || QApplication::activeWindow() == modal; }))
            qWarning("the modal window %s did not become active", qPrintable(objectName));
        steps(modal);
        s_modalStepsRan = true;
        if (modal && modal->isVisible()) {
            // Hidden, not closed: closing may ask questions of its own.
            modal->hide();
            // QFAIL returns from the lambda and records the failure on the test that is running.
            QFAIL(qPrintable(u"the modal window %1 was left open"_s.arg(objectName)));
        }
    });
    timer->start();
}

bool modalStepsRan()
{
    return s_modalStepsRan;
}

} // namespace WindowFixture
