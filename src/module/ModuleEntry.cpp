#include "ModuleEntry.h"

#include "session/DataModuleLibrary.h"
#include "session/DatabaseHelpers.h"
#include "ModuleApplication.h"
#include "ModuleObjects.h"

#include "carcass/generation/TF_CarcacaPesagemGerar.h"
#include "carcass/importing/TF_CarcacaPesagemConfigurar.h"
#include "carcass/window/TF_CarcacaPesagem.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ErrorGuard.h"
#include "platform/Errors.h"
#include "platform/LanguageDispatcher.h"

#include <QApplication>
#include <QPointer>

namespace {

QPointer<ModuleApplication> s_application;

QList<QObject *> roots()
{
    QList<QObject *> found;
    for (QObject *root : {static_cast<QObject *>(s_application.data()), static_cast<QObject *>(DataModule_Library)}) {
        if (root)
            found << root;
    }
    return found;
}

// Closes every data set of the module that reads from the connection.
void closeDataSetsOn(const QSqlDatabase &connection)
{
    const QString name = connection.connectionName();
    for (QObject *root : roots()) {
        for (Query *query : root->findChildren<Query *>()) {
            if (query->database().connectionName() == name)
                query->close();
        }
    }
}

// Every data set and update object of the module closes and lets go of the statements it keeps
// prepared: the windows stay until the library goes, but keep nothing on the host's session.
void releaseStatements()
{
    for (QObject *root : roots()) {
        for (Query *query : root->findChildren<Query *>())
            query->releaseStatement();
        for (UpdateSql *update : root->findChildren<UpdateSql *>())
            update->releaseStatements();
    }
}

} // namespace

void ModuleEntry::load()
{
    if (s_application)
        return;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        throw Error(QCoreApplication::translate("ModuleEntry", "O módulo de pesagem de carcaças precisa de uma QApplication."));
    s_application = new ModuleApplication;
    ModuleObjects::createAll(s_application);
    TF_CarcacaPesagem::setDialogRunner(TF_CarcacaPesagem::DialogKind::Configurar, &TF_CarcacaPesagemConfigurar::run);
    TF_CarcacaPesagem::setDialogRunner(TF_CarcacaPesagem::DialogKind::Gerar, &TF_CarcacaPesagemGerar::run);
    // Dates become text through ShortDateFormat ("dd/mm/yyyy"), whatever the host's locale.
}

bool ModuleEntry::isLoaded()
{
    return !s_application.isNull();
}

ModuleApplication *ModuleEntry::application()
{
    return s_application;
}

int ModuleEntry::languageFromParameter(const QString &value)
{
    bool ok = false;
    const int language = value.trimmed().toInt(&ok);
    return ok && language >= 1 && language <= 3 ? language : 1;
}

void ModuleEntry::DBSync(const QSqlDatabase *handle)
{
    load();
    ErrorGuard::setHandler(ModuleObjects::errorHandler());
    if (!DataModule_Library)
        throw Error(QCoreApplication::translate("ModuleEntry", "DBSync: o módulo já foi finalizado (LibExit)."));
    if (!handle || !handle->isValid() || !handle->isOpen())
        throw Error(QCoreApplication::translate(
            "ModuleEntry", "DBSync: o programa principal não entregou uma conexão aberta com o banco de dados."));

    DatabaseComponent *database = DataModule_Library->Database1;
    if (database->isAttached())
        closeDataSetsOn(database->connection());
    database->detach();
    database->attach(*handle);

    const QString params = ParametrosSessaoBanco();

    database->detach();
    database->params = params.isEmpty() ? QStringList() : params.split(QLatin1Char('\n'));
    database->attach(*handle);

    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(
        languageFromParameter(database->param(QStringLiteral("LANGUAGE"))));
}

void ModuleEntry::Ex_F_CarcacaPesagem(bool modal)
{
    load();
    auto *window = new TF_CarcacaPesagem(s_application);
    F_CarcacaPesagem = window;
    window->ExibirJanela(modal);
}

void ModuleEntry::LibExit()
{
    // The data module then hands the connection back as the host handed it over.
    releaseStatements();
    ModuleObjects::destroyAll();
    // The handler belonged to the error form, which is gone.
    ErrorGuard::setHandler({});
}

void ModuleEntry::unload()
{
    // Without the QApplication, widgets can no longer be destroyed safely; the process is ending.
    if (s_application && QCoreApplication::instance())
        delete s_application.data();
}
