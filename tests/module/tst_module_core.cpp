// The data module and the shared database helper routines, on the engine of VELOR_TEST_ENGINE.
#include "TestDatabase.h"

#include "erp/ErpDatabase.h"
#include "session/DataModuleLibrary.h"
#include "session/DatabaseHelpers.h"
#include "session/SessionRole.h"
#include "platform/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/StatementCounter.h"
#include "platform/db/Transaction.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QImage>
#include <QSysInfo>
#include <QtTest>

#include <memory>

namespace {

QVariant scalar(const QString &sql, const QVariantMap &params = {})
{
    return SqlStatement::scalar(QSqlDatabase::database(TestDatabase::connectionName()), sql, params);
}

QString errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Error &e) {
        return e.message();
    }
    return {};
}

} // namespace

class TestModuleCore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TDataModule_Library> m_dm;
    QSqlDatabase m_db;

    qint64 statements() const { return StatementCounter::count(m_db); }

private Q_SLOTS:
    void initTestCase()
    {
        // The role a site's sessions enable, with every right; the stand-in leaves roles to the site.
        if (TestDatabase::isPostgres()) {
            QSqlDatabase db = TestDatabase::fresh();
            SqlStatement::exec(db, QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = "
                                                  "'velor_user') THEN CREATE ROLE velor_user; END IF; END $$"));
            SqlStatement::exec(db, QStringLiteral("ALTER ROLE velor_user SUPERUSER"));
            SqlStatement::exec(db, QStringLiteral("GRANT velor_user TO CURRENT_USER"));
        }
    }

    void init()
    {
        m_db = TestDatabase::fresh();
        m_dm = std::make_unique<TDataModule_Library>();
        DataModule_Library = m_dm.get();
        m_dm->Database1->attach(m_db);
        setListWindowCreated(false);
        qunsetenv("VELOR_ROLE_PASSWORD");
    }

    void cleanup()
    {
        // The connection is shared by every test: the next one starts as the login user.
        if (TestDatabase::isPostgres())
            SqlStatement::exec(m_db, QStringLiteral("RESET ROLE"));
        m_dm.reset();
        QCOMPARE(DataModule_Library, nullptr);
        qunsetenv("ClientName");
        qunsetenv("VELOR_ROLE_PASSWORD");
    }

    // --- data module --------------------------------------------------------------------

    void attachingRunsNoSessionStatement()
    {
        m_dm->SetEmpresa(5);
        TDataModule_Library other;
        other.Database1->params = {QStringLiteral("DEFAULT COMPANY=9")};
        qputenv("VELOR_ROLE_PASSWORD", "ABC123");
        const qint64 before = statements();
        other.Database1->attach(m_db);
        QCOMPARE(statements(), before);
        QCOMPARE(EmpresaAtual().toInt(), 5);
    }

    void afterConnectSetsTheDefaultCompany_data()
    {
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<int>("company");
        QTest::newRow("absent") << QStringList() << 1;
        QTest::newRow("absent among others") << QStringList{QStringLiteral("LANGUAGE=2")} << 1;
        QTest::newRow("7") << QStringList{QStringLiteral("LANGUAGE=2"), QStringLiteral("DEFAULT COMPANY=7")} << 7;
        QTest::newRow("blanks around") << QStringList{QStringLiteral("DEFAULT COMPANY= 3 ")} << 3;
        QTest::newRow("not a number") << QStringList{QStringLiteral("DEFAULT COMPANY=sete")} << 1;
        QTest::newRow("empty") << QStringList{QStringLiteral("DEFAULT COMPANY=")} << 1;
        QTest::newRow("key in lower case") << QStringList{QStringLiteral("default company=4")} << 4;
    }

    void afterConnectSetsTheDefaultCompany()
    {
        QFETCH(QStringList, params);
        QFETCH(int, company);
        qputenv("VELOR_ROLE_PASSWORD", "ROLEPASSWORD123");
        m_dm->SetEmpresa(99);
        m_dm->Database1->params = params;
        const qint64 before = statements();
        m_dm->Database1AfterConnect();
        // Role (where the engine has roles), NLS and company.
        QCOMPARE(statements() - before, TestDatabase::isPostgres() ? 3 : 2);
        QCOMPARE(EmpresaAtual().toInt(), company);
    }

    void afterConnectWithoutRolePassword()
    {
        m_dm->Database1->params = {QStringLiteral("DEFAULT COMPANY=7")};
        m_dm->SetEmpresa(2);
        const qint64 before = statements();
        const QString error = errorOf([this] { m_dm->Database1AfterConnect(); });
        if (TestDatabase::isPostgres()) {
            // Said at once, before a statement runs, instead of as a permission error later.
            QVERIFY2(error.contains(QLatin1String("VELOR_ROLE_PASSWORD")), qPrintable(error));
            QCOMPARE(statements() - before, 0);
            QCOMPARE(EmpresaAtual().toInt(), 2);
        } else {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(EmpresaAtual().toInt(), 7);
        }
    }

    void roleStatement_data()
    {
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("refused");
        const int oracle = int(SqlDialect::Engine::Oracle);
        const int postgres = int(SqlDialect::Engine::PostgreSQL);
        const int sqlite = int(SqlDialect::Engine::SQLite);
        QTest::newRow("oracle") << oracle << QStringLiteral("A1B2C3") << QStringLiteral("SET ROLE VELOR_USER IDENTIFIED BY \"A1B2C3\"") << false;
        QTest::newRow("oracle, none set") << oracle << QString() << QString() << true;
        QTest::newRow("oracle, statement in it") << oracle << QStringLiteral("X\"; DROP USER Y") << QString() << true;
        QTest::newRow("oracle, blank") << oracle << QStringLiteral("A B") << QString() << true;
        QTest::newRow("postgres") << postgres << QStringLiteral("A1B2C3") << QStringLiteral("SET ROLE velor_user") << false;
        QTest::newRow("postgres, none set") << postgres << QString() << QString() << true;
        QTest::newRow("sqlite") << sqlite << QStringLiteral("A1B2C3") << QString() << false;
        QTest::newRow("sqlite, none set") << sqlite << QString() << QString() << false;
    }

    void roleStatement()
    {
        QFETCH(int, engine);
        QFETCH(QString, password);
        QFETCH(QString, statement);
        QFETCH(bool, refused);
        const SqlDialect &dialect = SqlDialect::of(SqlDialect::Engine(engine));
        QString made;
        const QString error = errorOf([&] { made = SessionRole::statement(dialect, password); });
        QCOMPARE(!error.isEmpty(), refused);
        QCOMPARE(made, statement);
        if (password.isEmpty() && refused)
            QVERIFY2(error.contains(QLatin1String("VELOR_ROLE_PASSWORD")), qPrintable(error));
    }

    void rolePasswordFromTheEnvironment()
    {
        qputenv("VELOR_ROLE_PASSWORD", "FROMENV42");
        QCOMPARE(SessionRole::password(), QStringLiteral("FROMENV42"));
    }

    void openOwnConnectionRunsAfterConnect()
    {
        if (!TestDatabase::isPostgres())
            QSKIP("a SQLite stand-in connection is only made by the stand-in itself");
        qputenv("VELOR_ROLE_PASSWORD", "ROLEPASSWORD123");
        m_dm->Database1->params = {QStringLiteral("DEFAULT COMPANY=7")};
        m_dm->SetEmpresa(3);
        const QString name = QStringLiteral("module_own");
        m_dm->Database1->openOwn(m_db, name);
        QVERIFY(m_dm->Database1->isAttached());
        QCOMPARE(m_dm->Database1->connection().connectionName(), name);
        QCOMPARE(EmpresaAtual().toInt(), 7);
        m_dm->Database1->detach();
        QVERIFY(!QSqlDatabase::contains(name));
        // The host's session keeps its own company.
        const QString getEmpresa = SqlDialect::of(m_db).functionCall(QStringLiteral("VELOR.PKG_VELOR.GET_EMPRESA"));
        QCOMPARE(SqlStatement::scalar(m_db, QStringLiteral("SELECT %1 FROM DUAL").arg(getEmpresa)).toInt(), 3);
    }

    void openOwnConnectionFailingAfterConnectDetaches()
    {
        if (!TestDatabase::isPostgres())
            QSKIP("a SQLite stand-in connection is only made by the stand-in itself");
        // No role password is configured: the session statements refuse to run.
        m_dm->Database1->detach();
        const QString name = QStringLiteral("module_own_failing");
        QVERIFY(!errorOf([&] { m_dm->Database1->openOwn(m_db, name); }).isEmpty());
        QVERIFY(!m_dm->Database1->isAttached());
        QVERIFY(!QSqlDatabase::contains(name));
    }

    void setEmpresa()
    {
        m_dm->SetEmpresa(4);
        QCOMPARE(EmpresaAtual().toInt(), 4);
        m_dm->SetEmpresa(12);
        QCOMPARE(EmpresaAtual().toInt(), 12);
    }

    // The server ends the session (restarted, or the network cut it): the next use of the
    // connection opens it again, with the session's company, whether the host owns the handle
    // or the module opened its own.
    void lostConnectionIsRestored_data()
    {
        QTest::addColumn<bool>("own");
        QTest::newRow("the host's handle") << false;
        QTest::newRow("the module's own connection") << true;
    }

    void lostConnectionIsRestored()
    {
        QFETCH(bool, own);
        if (!TestDatabase::isPostgres())
            QSKIP("SQLite runs in the process: there is no server to lose");
        qputenv("VELOR_ROLE_PASSWORD", "ROLEPASSWORD123");
        const QString name = QStringLiteral("station_connection");
        {
            QSqlDatabase station = QSqlDatabase::cloneDatabase(m_db, name);
            QVERIFY(station.open());
            m_dm->Database1->detach();
            if (own)
                m_dm->Database1->openOwn(station, name + QStringLiteral("_own"));
            else
                m_dm->Database1->attach(station);
        }
        const auto cleanup = qScopeGuard([this, &name] {
            m_dm->Database1->detach();
            m_dm->Database1->attach(m_db);
            QSqlDatabase::removeDatabase(name);
        });
        QSqlDatabase module = m_dm->Database1->connection();
        m_dm->SetEmpresa(5);

        const QVariant pid = SqlStatement::scalar(module, QStringLiteral("SELECT pg_backend_pid()"));
        SqlStatement::exec(m_db, QStringLiteral("SELECT pg_terminate_backend(CAST(:pid AS integer), 5000)"),
                           {{QStringLiteral("pid"), pid}});
        // The first statement meets the loss.
        QVERIFY(!errorOf([&] { SqlStatement::scalar(module, QStringLiteral("SELECT 1")); }).isEmpty());

        const QSqlDatabase again = TDataModule_Library::database();
        QVERIFY(again.isOpen());
        QVERIFY(SqlStatement::scalar(again, QStringLiteral("SELECT pg_backend_pid()")) != pid);
        QCOMPARE(EmpresaAtual().toInt(), 5);
        if (own) // the module's own session takes its role again
            QCOMPARE(SqlStatement::scalar(again, QStringLiteral("SELECT CURRENT_USER")).toString(),
                     QStringLiteral("velor_user"));
    }

    void databaseNameIgnoresCase()
    {
        QCOMPARE(TDataModule_Library::database(QStringLiteral("data_base")).connectionName(), m_db.connectionName());
        QCOMPARE(TDataModule_Library::database(QStringLiteral("DATA_BASE")).connectionName(), m_db.connectionName());
        QVERIFY(!errorOf([] { TDataModule_Library::database(QStringLiteral("Other")); }).isEmpty());
    }

    // --- sequences ----------------------------------------------------------------------

    void proximoSequencial()
    {
        const QString name = QStringLiteral("VELOR_PEC.SQ_LOTE_ABATE");
        const double first = ProximoSequencial(name);
        QCOMPARE(ProximoSequencial(QStringLiteral("  VELOR_PEC.SQ_LOTE_ABATE \t")), first + 1);
        QCOMPARE(ProximoSequencial(QStringLiteral("velor_pec.sq_lote_abate")), first + 2);
        QCOMPARE(ProximosSequenciais(name, 3), (QList<double>{first + 3, first + 4, first + 5}));
        QCOMPARE(ProximoSequencial(name), first + 6);
        QVERIFY(ProximosSequenciais(name, 0).isEmpty());
    }

    void proximoSequencialUnknown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("misspelt") << QStringLiteral(" VELOR_PEC.SQ_LOTE_ABAT ")
                                  << QStringLiteral("Sequence VELOR_PEC.SQ_LOTE_ABAT não existe!");
        QTest::newRow("unknown schema") << QStringLiteral("NOPE.SQ_LOTE_ABATE")
                                        << QStringLiteral("Sequence NOPE.SQ_LOTE_ABATE não existe!");
        QTest::newRow("not a name") << QStringLiteral("SQ') FROM x; --")
                                    << QStringLiteral("Sequence SQ') FROM x; -- não existe!");
    }

    void proximoSequencialUnknown()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QCOMPARE(errorOf([&] { ProximoSequencial(name); }), message);
        QCOMPARE(errorOf([&] { ProximosSequenciais(name, 4); }), message);
        // The connection is still usable afterwards.
        QVERIFY(ProximoSequencial(QStringLiteral("VELOR_PEC.SQ_LOTE_ABATE")) > 0);
    }

    // A connection gone while keys are drawn is the connection's fault, said as such: a sequence
    // that exists must not read as one that does not (a service would set its file aside).
    void proximoSequencialLostConnection()
    {
        const QString name = QStringLiteral("velor_core_gone");
        {
            const QSqlDatabase gone = QSqlDatabase::cloneDatabase(m_db, name);
            bool lost = false;
            try {
                ProximosSequenciais(gone, QStringLiteral("VELOR_PEC.SQ_LOTE_ABATE"), 2);
            } catch (const DatabaseError &e) {
                lost = e.connectionLost();
            } catch (const Error &) {
            }
            QVERIFY(lost);
        }
        QSqlDatabase::removeDatabase(name);
    }

    // --- server questions ---------------------------------------------------------------

    void dataHoraServidor()
    {
        const QDateTime server = DataHoraServidor();
        QVERIFY(server.isValid());
        QVERIFY(qAbs(server.secsTo(QDateTime::currentDateTime())) < 60);
    }

    void usuarioBanco()
    {
        const QString user = UsuarioBanco();
        if (TestDatabase::isPostgres())
            QCOMPARE(user, QUrl(qEnvironmentVariable("VELOR_TEST_PG")).userName().toUpper());
        else
            QCOMPARE(user, QStringLiteral("OPERADOR"));
    }

    void nomeEmpresa_data()
    {
        QTest::addColumn<double>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("statementsSent");
        QTest::newRow("0") << 0.0 << QStringLiteral("<Todas>") << 0;
        QTest::newRow("negative") << -3.0 << QStringLiteral("<Todas>") << 0;
        QTest::newRow("existing") << 1.0 << QStringLiteral("FRIGORÍFICO AÇÚCAR LTDA") << 1;
        QTest::newRow("missing") << 77.0 << QString() << 1;
    }

    void nomeEmpresa()
    {
        QFETCH(double, code);
        QFETCH(QString, name);
        QFETCH(int, statementsSent);
        TestDatabase::exec(QStringLiteral(
            "INSERT INTO velor_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Açúcar Ltda')"));
        const qint64 before = statements();
        QCOMPARE(NomeEmpresa(code), name);
        QCOMPARE(statements() - before, statementsSent);
    }

    void logotipoEmpresa()
    {
        QImage logo(12, 7, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(logo.save(&buffer, "PNG"));
        TestDatabase::exec(QStringLiteral("INSERT INTO velor_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'A')"));
        TestDatabase::exec(QStringLiteral("INSERT INTO velor_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'B')"));
        TestDatabase::exec(QStringLiteral("INSERT INTO velor_fis.empresa (codigo_empresa, razao_social) VALUES (3, 'C')"));
        SqlStatement::exec(m_db, QStringLiteral("UPDATE velor_fis.empresa SET logotipo = :logo WHERE codigo_empresa = 1"),
                           {{QStringLiteral("logo"), png}});
        SqlStatement::exec(m_db, QStringLiteral("UPDATE velor_fis.empresa SET logotipo = :logo WHERE codigo_empresa = 3"),
                           {{QStringLiteral("logo"), QByteArray("not a picture")}});

        m_dm->SetEmpresa(1);
        const std::optional<QImage> image = LogotipoEmpresa();
        QVERIFY(image.has_value());
        QCOMPARE(image->size(), QSize(12, 7));
        m_dm->SetEmpresa(2); // null column
        QVERIFY(!LogotipoEmpresa().has_value());
        m_dm->SetEmpresa(3); // not a picture
        QVERIFY(!LogotipoEmpresa().has_value());
        m_dm->SetEmpresa(4); // no row
        QVERIFY(!LogotipoEmpresa().has_value());
    }

    // --- look-ups -----------------------------------------------------------------------

    void buscaValorStatement()
    {
        QCOMPARE(BuscaValorSql(QStringLiteral("VELOR_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                               QStringLiteral("CODIGO_EMPRESA")),
                 QStringList{QStringLiteral("SELECT RAZAO_SOCIAL FROM VELOR_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1")});
        QCOMPARE(BuscaValorSql(QStringLiteral("VELOR_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                               QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("ATIVO = 1")),
                 (QStringList{QStringLiteral("SELECT RAZAO_SOCIAL FROM VELOR_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1"),
                              QStringLiteral("AND (ATIVO = 1)")}));
    }

    void buscaValor_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("keyColumn");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QVariant>("expected");
        const QVariant null;
        QTest::newRow("number key") << "RAZAO_SOCIAL" << "CODIGO_EMPRESA" << QVariant(2.0) << QString()
                                    << QVariant(QStringLiteral("Beta"));
        QTest::newRow("text key") << "CODIGO_EMPRESA" << "UF" << QVariant(QStringLiteral("SC")) << QString()
                                  << QVariant(2.0);
        QTest::newRow("no row") << "RAZAO_SOCIAL" << "CODIGO_EMPRESA" << QVariant(5) << QString() << null;
        QTest::newRow("condition keeps") << "RAZAO_SOCIAL" << "CODIGO_EMPRESA" << QVariant(1) << "ATIVO = 1"
                                         << QVariant(QStringLiteral("Alfa"));
        QTest::newRow("condition drops") << "RAZAO_SOCIAL" << "CODIGO_EMPRESA" << QVariant(2) << "ATIVO = 1" << null;
        QTest::newRow("null column") << "NOME_FANTASIA" << "CODIGO_EMPRESA" << QVariant(1) << QString() << null;
        QTest::newRow("key cannot widen the statement")
            << "RAZAO_SOCIAL" << "UF" << QVariant(QStringLiteral("x' OR '1'='1")) << QString() << null;
    }

    void buscaValor()
    {
        QFETCH(QString, column);
        QFETCH(QString, keyColumn);
        QFETCH(QVariant, key);
        QFETCH(QString, condition);
        QFETCH(QVariant, expected);
        TestDatabase::exec(QStringLiteral(
            "INSERT INTO velor_fis.empresa (codigo_empresa, razao_social, uf, ativo) VALUES (1, 'Alfa', 'RS', 1)"));
        TestDatabase::exec(QStringLiteral(
            "INSERT INTO velor_fis.empresa (codigo_empresa, razao_social, uf, ativo) VALUES (2, 'Beta', 'SC', 0)"));
        const QVariant value = BuscaValor(QStringLiteral("VELOR_FIS.EMPRESA"), column, keyColumn, key, condition);
        QCOMPARE(value.isNull(), expected.isNull());
        if (!expected.isNull())
            QCOMPARE(value.toString(), expected.toString());
    }

    void buscaValorRefusesNames_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("keyColumn");
        QTest::newRow("table") << "VELOR_FIS.EMPRESA; DELETE FROM VELOR_FIS.EMPRESA" << "RAZAO_SOCIAL" << "CODIGO_EMPRESA";
        QTest::newRow("column") << "VELOR_FIS.EMPRESA" << "(SELECT 1)" << "CODIGO_EMPRESA";
        QTest::newRow("key column") << "VELOR_FIS.EMPRESA" << "RAZAO_SOCIAL" << "1=1 OR CODIGO_EMPRESA";
    }

    void buscaValorRefusesNames()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, keyColumn);
        const qint64 before = statements();
        QVERIFY(!errorOf([&] { BuscaValor(table, column, keyColumn, 1); }).isEmpty());
        QCOMPARE(statements(), before);
    }

    void configuracaoSistema()
    {
        QVERIFY(ConfiguracaoSistema(QStringLiteral("ativa_log_auditoria")).isNull());
        TestDatabase::exec(QStringLiteral("INSERT INTO velor.config_velor (id_config_velor, ativa_log_auditoria, "
                                          "gerar_estoque_abate) VALUES (1, 1, 'S')"));
        QCOMPARE(ConfiguracaoSistema(QStringLiteral("ATIVA_LOG_AUDITORIA")).toInt(), 1);
        QCOMPARE(ConfiguracaoSistema(QStringLiteral("gerar_estoque_abate")).toString(), QStringLiteral("S"));
        QVERIFY(ConfiguracaoSistema(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).isNull());
        QVERIFY(!errorOf([] { ConfiguracaoSistema(QStringLiteral("1 FROM DUAL --")); }).isEmpty());
    }

    // --- audit --------------------------------------------------------------------------

    void gravaLogAuditoria_data()
    {
        QTest::addColumn<QVariant>("switchValue");
        QTest::addColumn<bool>("listWindow");
        QTest::addColumn<bool>("written");
        // The switch is read first, then the user, and only then the list-window flag counts.
        QTest::addColumn<int>("sent");
        QTest::newRow("switch 0, list window") << QVariant(0) << true << true << 3;
        QTest::newRow("switch 1") << QVariant(1) << true << false << 1;
        QTest::newRow("switch null") << QVariant() << true << false << 1;
        QTest::newRow("before any list window") << QVariant(0) << false << false << 2;
    }

    void gravaLogAuditoria()
    {
        QFETCH(QVariant, switchValue);
        QFETCH(bool, listWindow);
        QFETCH(bool, written);
        QFETCH(int, sent);
        SqlStatement::exec(m_db, QStringLiteral("INSERT INTO velor.config_velor (id_config_velor, ativa_log_auditoria) VALUES (1, :v)"),
                           {{QStringLiteral("v"), switchValue}});
        setListWindowCreated(listWindow);
        const qint64 before = statements();
        GravaLogAuditoria(QStringLiteral("Lote 12 encerrado em 15/12/2026"), QStringLiteral("ENCERRAR"),
                          QStringLiteral("F_CarcacaPesagem"));
        QCOMPARE(statements() - before, qint64(sent));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM velor.log_velor")).toInt(), written ? 1 : 0);
        if (written) {
            QCOMPARE(scalar(QStringLiteral("SELECT usuario || '|' || form || '|' || action || '|' || observacao FROM velor.log_velor")).toString(),
                     UsuarioBanco() + QStringLiteral("|F_CarcacaPesagem|ENCERRAR|Lote 12 encerrado em 15/12/2026"));
            QVERIFY(!scalar(QStringLiteral("SELECT data FROM velor.log_velor")).isNull());
        }
    }

    void gravaLogAuditoriaSkipsTheUserVelor()
    {
        // A session whose database user is VELOR.
        QSqlDatabase velor;
        const QString name = QStringLiteral("module_user_velor");
        bool roleReset = false;
        const auto restore = qScopeGuard([&] {
            m_dm->Database1->detach();
            if (roleReset)
                TestDatabase::exec(QStringLiteral("RESET ROLE"));
            if (velor.isValid() && velor.connectionName() == name) {
                velor.close();
                velor = QSqlDatabase();
                QSqlDatabase::removeDatabase(name);
            }
        });
        if (TestDatabase::isPostgres()) {
            TestDatabase::exec(QStringLiteral("DO $$ BEGIN CREATE ROLE velor SUPERUSER NOLOGIN; "
                                              "EXCEPTION WHEN duplicate_object THEN NULL; END $$"));
            TestDatabase::exec(QStringLiteral("SET ROLE velor"));
            velor = m_db;
            roleReset = true;
        } else {
            // TestDatabase opens its database as OPERADOR; the user is fixed when a SQLite
            // stand-in connection is opened.
            velor = erp::openSqlite(name, QString(), QStringLiteral("velor"));
            erp::createSchema(velor);
        }
        m_dm->Database1->attach(velor);
        QCOMPARE(UsuarioBanco(), QStringLiteral("VELOR"));
        SqlStatement::exec(velor, QStringLiteral("INSERT INTO velor.config_velor (id_config_velor, ativa_log_auditoria) VALUES (1, 0)"));
        setListWindowCreated(true);
        GravaLogAuditoria(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
        QCOMPARE(SqlStatement::scalar(velor, QStringLiteral("SELECT COUNT(*) FROM velor.log_velor")).toInt(), 0);
    }

    void gravaLogAuditoriaInsideATransaction()
    {
        TestDatabase::exec(QStringLiteral("INSERT INTO velor.config_velor (id_config_velor, ativa_log_auditoria) VALUES (1, 0)"));
        setListWindowCreated(true);

        // A failing insert is swallowed and leaves the caller's transaction usable.
        bool away = false;
        const auto restore = qScopeGuard([&] {
            if (Transactions::inTransaction(m_db))
                Transactions::rollback(m_db);
            if (away)
                TestDatabase::exec(QStringLiteral("ALTER TABLE velor.log_velor_away RENAME TO log_velor"));
        });
        TestDatabase::exec(QStringLiteral("ALTER TABLE velor.log_velor RENAME TO log_velor_away"));
        away = true;
        Transactions::begin(m_db);
        SqlStatement::exec(m_db, QStringLiteral("INSERT INTO velor_fis.empresa (codigo_empresa, razao_social) VALUES (8, 'Oito')"));
        GravaLogAuditoria(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        SqlStatement::exec(m_db, QStringLiteral("INSERT INTO velor_fis.empresa (codigo_empresa, razao_social) VALUES (9, 'Nove')"));
        Transactions::commit(m_db);
        TestDatabase::exec(QStringLiteral("ALTER TABLE velor.log_velor_away RENAME TO log_velor"));
        away = false;
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM velor_fis.empresa")).toInt(), 2);

        // The row belongs to the caller's transaction: rolled back with it.
        Transactions::begin(m_db);
        GravaLogAuditoria(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        Transactions::rollback(m_db);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM velor.log_velor")).toInt(), 0);

        // Outside a transaction a failure is swallowed as well.
        TestDatabase::exec(QStringLiteral("ALTER TABLE velor.log_velor RENAME TO log_velor_away"));
        away = true;
        GravaLogAuditoria(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        TestDatabase::exec(QStringLiteral("ALTER TABLE velor.log_velor_away RENAME TO log_velor"));
        away = false;
        GravaLogAuditoria(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM velor.log_velor")).toInt(), 1);
    }

    // --- records ------------------------------------------------------------------------

    void registroAlterado()
    {
        QVERIFY(!RegistroAlterado(nullptr));
        DataSet set;
        set.addField(QStringLiteral("NOME"));
        set.addField(QStringLiteral("PESO"), QMetaType::Double);
        set.addField(QStringLiteral("FOTO"), QMetaType::QByteArray);
        QVERIFY(!RegistroAlterado(&set)); // closed
        set.open();
        QVERIFY(!RegistroAlterado(&set)); // no current record

        set.append();
        QVERIFY(!RegistroAlterado(&set)); // inserting, nothing filled
        set.setValue(QStringLiteral("PESO"), 0.0);
        QVERIFY(RegistroAlterado(&set)); // inserting, a field filled (even with 0)
        set.setValue(QStringLiteral("NOME"), QStringLiteral("Boi"));
        set.setValue(QStringLiteral("PESO"), 231.5);
        set.post();
        QVERIFY(!RegistroAlterado(&set)); // browsing

        set.edit();
        set.setValue(QStringLiteral("NOME"), QStringLiteral("Boi"));
        set.setValue(QStringLiteral("PESO"), 231.5);
        QVERIFY(!RegistroAlterado(&set)); // retyped identical values
        set.setValue(QStringLiteral("PESO"), 231.6);
        QVERIFY(RegistroAlterado(&set));
        set.setValue(QStringLiteral("PESO"), 231.5);
        QVERIFY(!RegistroAlterado(&set));
        set.setValue(QStringLiteral("NOME"), QVariant());
        QVERIFY(RegistroAlterado(&set)); // cleared
        set.cancel();

        set.edit();
        set.setBlobModified(true);
        QVERIFY(RegistroAlterado(&set));
        set.cancel();
        QVERIFY(!RegistroAlterado(&set));
    }

    // --- terminal -----------------------------------------------------------------------

    void obtemNomeTerminal_data()
    {
        QTest::addColumn<QString>("clientName");
        QTest::addColumn<bool>("computerName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("console session") << "Console" << true << QString();
        QTest::newRow("unset") << QString() << true << QString();
        QTest::newRow("blanks") << "   " << true << QString();
        QTest::newRow("font name") << "MS Sans Serif" << true << QString();
        QTest::newRow("3 characters") << "abc" << true << QString();
        QTest::newRow("3 characters with blanks") << "  abc " << true << QString();
        QTest::newRow("question mark") << "term?nal" << true << QString();
        QTest::newRow("y diaeresis") << QStringLiteral("termin\u00FFl") << true << QString();
        QTest::newRow("client") << "ws-caixa04" << false << "WS-CAIXA04";
        QTest::newRow("4 characters") << "abcd" << false << "ABCD";
        QTest::newRow("client untrimmed") << " ws-04 " << false << " WS-04 ";
    }

    void obtemNomeTerminal()
    {
        QFETCH(QString, clientName);
        QFETCH(bool, computerName);
        QFETCH(QString, expected);
        if (clientName.isNull())
            qunsetenv("ClientName");
        else
            qputenv("ClientName", clientName.toUtf8());
        if (computerName)
            expected = QSysInfo::machineHostName().left(15).toUpper();
        QCOMPARE(ObtemNomeTerminal(), expected);
        QVERIFY(ObtemNomeTerminal().size() <= 15 || !computerName);
    }

    // --- hand-over parameters -----------------------------------------------------------

    void parametrosSessaoBanco()
    {
        TestDatabase::exec(QStringLiteral("INSERT INTO velor.velor_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '3', 2)"));
        TestDatabase::exec(QStringLiteral("INSERT INTO velor.velor_session (name, c_value, n_value) VALUES ('*BDE*USER NAME', 'ANA', 1)"));
        TestDatabase::exec(QStringLiteral("INSERT INTO velor.velor_session (name, c_value, n_value) VALUES ('*BDE*DEFAULT*BDE* COMPANY', '7', 3)"));
        TestDatabase::exec(QStringLiteral("INSERT INTO velor.velor_session (name, c_value, n_value) VALUES ('*BDE*EMPTY', NULL, 4)"));
        SqlStatement::exec(m_db, QStringLiteral("INSERT INTO velor.velor_session (name, c_value, n_value) VALUES ('*BDE*NOTE', :v, 5)"),
                           {{QStringLiteral("v"), QStringLiteral("a\nLANGUAGE=2")}});
        TestDatabase::exec(QStringLiteral("INSERT INTO velor.velor_session (name, c_value, n_value) VALUES ('OTHER', 'kept', 0)"));
        TestDatabase::exec(QStringLiteral("INSERT INTO velor.velor_session (name, c_value, n_value) VALUES ('x*BDE*', 'kept', 6)"));

        QCOMPARE(ParametrosSessaoBanco(), QStringLiteral("USER NAME=ANA\nLANGUAGE=3\nDEFAULT COMPANY=7\nEMPTY=\nNOTE=a LANGUAGE=2"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM velor.velor_session")).toInt(), 2);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM velor.velor_session WHERE name LIKE '*BDE*%'")).toInt(), 0);
        QCOMPARE(ParametrosSessaoBanco(), QString());
    }

    void iif_data()
    {
        QTest::addColumn<QVariant>("condition");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("true") << QVariant(true) << QVariant(QStringLiteral("sim"));
        QTest::newRow("false") << QVariant(false) << QVariant(2);
        QTest::newRow("non-zero number") << QVariant(3.5) << QVariant(QStringLiteral("sim"));
        QTest::newRow("zero") << QVariant(0) << QVariant(2);
        QTest::newRow("null") << QVariant() << QVariant(2);
    }

    void iif()
    {
        QFETCH(QVariant, condition);
        QFETCH(QVariant, expected);
        QCOMPARE(IIf(condition, QStringLiteral("sim"), 2), expected);
    }
};

QTEST_MAIN(TestModuleCore)
#include "tst_module_core.moc"
