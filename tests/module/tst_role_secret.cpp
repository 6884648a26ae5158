// The role's password reaches the driver and nothing else: the statement recording, what the
// data layer reports sending, an error's message and statement, the error form's technical text
// and the log all carry the mask. The statements are recorded on both engines here (a file of
// the program's own when the run sets none).
#include "TestDatabase.h"

#include "errors/TF_Erro.h"
#include "platform/ErrorGuard.h"
#include "platform/Errors.h"
#include "platform/db/OracleRendering.h"
#include "platform/db/SentStatements.h"
#include "platform/db/SqlStatement.h"
#include "session/DataModuleLibrary.h"
#include "session/SessionRole.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Shaped as the shipped one: 29 upper-case letters and digits.
const QString password = u"K7Q2M9X4R1T8W3Z6B5N0P7L2D4F9H"_s;

QString recording()
{
    QFile file(qEnvironmentVariable("VELOR_ORACLE_STATEMENTS"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The error form as the module installs it, its modal step copying the technical information.
class CopyingErro : public TF_Erro
{
protected:
    void showModal() override { findChild<QAction *>(u"Copiarinformaestcnicas1"_s)->trigger(); }
};

QStringList *s_log = nullptr;

void keepLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (s_log)
        s_log->append(message);
}

} // namespace

class TestRoleSecret : public QObject
{
    Q_OBJECT

    QSqlDatabase m_db;
    std::unique_ptr<TDataModule_Library> m_dm;
    QStringList m_sent;
    std::unique_ptr<SentStatements::Listening> m_listening;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(OracleRendering::recording());
        m_db = TestDatabase::fresh();
        if (TestDatabase::isPostgres()) {
            SqlStatement::exec(m_db, u"DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = "
                                     "'velor_user') THEN CREATE ROLE velor_user; END IF; END $$"_s);
            SqlStatement::exec(m_db, u"GRANT velor_user TO CURRENT_USER"_s);
        }
        m_dm = std::make_unique<TDataModule_Library>();
        DataModule_Library = m_dm.get();
        m_dm->Database1->attach(m_db);
        m_listening = std::make_unique<SentStatements::Listening>(
            [this](const QSqlDatabase &, const SentStatements::Statement &statement) { m_sent << statement.sql; });
    }

    void cleanupTestCase()
    {
        m_listening.reset();
        m_dm.reset();
    }

    // The session's role enabled: Oracle's statement is written down, masked, on every engine.
    void enablingTheRole()
    {
        SessionRole::enable(m_db, password);
        if (TestDatabase::isPostgres()) {
            QCOMPARE(SqlStatement::scalar(m_db, u"SELECT current_user"_s).toString(), u"velor_user"_s);
            SqlStatement::exec(m_db, u"RESET ROLE"_s);
        }
        const QString written = recording();
        QVERIFY2(written.contains(u"SET ROLE VELOR_USER IDENTIFIED BY \"%1\""_s.arg(SessionRole::mask())),
                 qPrintable(written));
        QVERIFY(!written.contains(password));
        QVERIFY(!m_sent.join(u'\n').contains(password));
    }

    // A statement holding the password that the database refuses, naming the password in its
    // answer: the error, the error form, the log and the recording show the mask.
    void refusedStatementNamingThePassword()
    {
        const QString sql = u"SELECT * FROM \"%1\""_s.arg(password);
        DatabaseError refused{QString(), QString()};
        try {
            SessionRole::exec(m_db, sql, password);
            QFAIL("the database read a table that does not exist");
        } catch (const DatabaseError &e) {
            refused = e;
        }
        QVERIFY2(refused.message().contains(SessionRole::mask()), qPrintable(refused.message()));
        QVERIFY(!refused.message().contains(password));
        QCOMPARE(refused.statement(), u"SELECT * FROM \"%1\""_s.arg(SessionRole::mask()));

        CopyingErro form;
        QApplication::clipboard()->clear();
        form.Translate(refused);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.contains(u"Mensagem Técnica"_s) && copied.contains(SessionRole::mask()), qPrintable(copied));
        QVERIFY(!copied.contains(password));
        QVERIFY(!form.memoText().contains(password));

        // Reaching the event loop's boundary with no handler installed, it is logged.
        QStringList log;
        s_log = &log;
        const QtMessageHandler previous = qInstallMessageHandler(keepLog);
        ErrorGuard::Handler none;
        ErrorGuard::setHandler(none);
        ErrorGuard::run([&] { SessionRole::exec(m_db, sql, password); });
        qInstallMessageHandler(previous);
        s_log = nullptr;
        QVERIFY2(log.join(u'\n').contains(SessionRole::mask()), qPrintable(log.join(u'\n')));
        QVERIFY(!log.join(u'\n').contains(password));

        const QString written = recording();
        QVERIFY2(written.contains(u"SELECT * FROM \"%1\""_s.arg(SessionRole::mask())), qPrintable(written));
        QVERIFY(!written.contains(password));
        QVERIFY(!m_sent.join(u'\n').contains(password));
    }
};

int main(int argc, char *argv[])
{
    // Read once, at the first statement: set before anything runs.
    QTemporaryDir own;
    if (qEnvironmentVariableIsEmpty("VELOR_ORACLE_STATEMENTS"))
        qputenv("VELOR_ORACLE_STATEMENTS", own.filePath(u"statements.sql"_s).toLocal8Bit());
    QApplication app(argc, argv);
    TestRoleSecret test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_role_secret.moc"
