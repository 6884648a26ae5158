/*
 * Builds the test world described in FormsFixture.h in its constructor and undoes it in its
 * destructor. It also offers helpers that seed species, set the current user's rights and query
 * single values. whenModal queues actions for a modal window, with timers parented to m_timers, so
 * that destroying the fixture cancels any not yet run.
 */
#include "FormsFixture.h"

#include "TestDatabase.h"

#include "platform/ErrorGuard.h"
#include "platform/Errors.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlStatement.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

FormsFixture::FormsFixture() : m_timers(std::make_unique<QObject>())
{
    db = TestDatabase::fresh();
    dataModule = std::make_unique<TDataModule_Library>();
    // The global DataModule_Library points at the fixture's module until the destructor clears it.
    DataModule_Library = dataModule.get();
    dataModule->Database1->attach(db);
    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs = scripted.get();
    Dialogs::install(std::move(scripted));
    // Error exceptions give their own message(); any other std::exception gives what(), read as
    // UTF-8.
    ErrorGuard::setHandler([this](const std::exception &e) {
        const auto *error = dynamic_cast<const Error *>(&e);
        errors.append(error ? error->message() : QString::fromUtf8(e.what()));
    });
}

FormsFixture::~FormsFixture()
{
    // The timers go first, so no queued whenModal action runs after the handler and dialogs are
    // gone.
    m_timers.reset();
    ErrorGuard::setHandler({});
    Dialogs::install(nullptr);
    DataModule_Library = nullptr;
}

void FormsFixture::seedSpecies()
{
    TestDatabase::exec(u"INSERT INTO VELOR_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SEXO, ATIVO) VALUES "
                       "(1, 'BOI', 'M', 1), (2, 'VACA', 'F', 1), (3, 'NOVILHA', 'F', 1)"_s);
}

void FormsFixture::setRights(bool noInsert, bool noUpdate, bool noDelete)
{
    setRightsValues(int(noInsert), int(noUpdate), int(noDelete));
}

void FormsFixture::setRightsValues(const QVariant &noInsert, const QVariant &noUpdate, const QVariant &noDelete)
{
    // The user name comes from the dialect's databaseUser expression, selected from DUAL.
    const QString user =
        SqlStatement::scalar(db, u"SELECT %1 FROM DUAL"_s.arg(SqlDialect::of(db).databaseUser())).toString();
    // Deleting first keeps a single rights row for the user however often this is called.
    SqlStatement::exec(db, u"DELETE FROM VELOR.USUARIO_DIREITO WHERE USUARIO = :u"_s, {{u"u"_s, user}});
    SqlStatement::exec(db,
                       u"INSERT INTO VELOR.USUARIO_DIREITO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                       "VALUES (:u, :i, :p, :d)"_s,
                       {{u"u"_s, user}, {u"i"_s, noInsert}, {u"p"_s, noUpdate}, {u"d"_s, noDelete}});
}

QVariant FormsFixture::scalar(const QString &sql) const
{
    return SqlStatement::scalar(db, sql);
}

QString FormsFixture::descricao(int id) const
{
    return SqlStatement::scalar(db, u"SELECT DESCRICAO FROM VELOR_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :id"_s,
                                {{u"id"_s, id}})
        .toString();
}

int FormsFixture::speciesCount() const
{
    return SqlStatement::scalar(db, u"SELECT COUNT(*) FROM VELOR_PEC.ESPECIE_GADO"_s).toInt();
}

void FormsFixture::whenModal(std::function<void(QWidget *modal)> action)
{
    // A zero-delay timer fires once an event loop runs, which is inside the modal window's own
    // loop when one opens next.
    QTimer::singleShot(0, m_timers.get(), [action] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY2(modal, "no modal window is open");
        // The offscreen platform does not hand activation to a modal window by itself.
        modal->activateWindow();
        QVERIFY(QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; }));
        action(modal);
    });
    QTimer::singleShot(10000, m_timers.get(), [] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            qWarning("a modal window was left open; hiding it");
            modal->hide();
        }
    });
}
