#include "ModuleObjects.h"

#include "session/DataModuleLibrary.h"

#include "carcass/importing/TF_CarcacaPesagemImportarArquivo.h"
#include "carcass/window/TF_CarcacaPesagem.h"

#include "errors/TF_Erro.h"
#include "forms/TF_Listagem5.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "search/TF_PesquisaGlobal.h"
#include "search/TF_PesquisaGlobal2.h"
#include "search/TF_PesquisaGlobal5.h"
#include "search/TF_PesquisaGlobal5Report.h"

#include <QWidget>

namespace {
// Clears the global before the object goes, so nothing reaches a half-destroyed object.
template<typename T>
void release(T *&global)
{
    T *object = global;
    global = nullptr;
    delete object;
}
} // namespace

void ModuleObjects::createAll(QWidget *owner)
{
    createPesquisaGlobal(owner);
    createPesquisaGlobal2(owner);
    createPesquisaGlobal5(owner);
    createPesquisaGlobal5Report(owner);
    createErro(owner);
    createDataModule(owner);
    TF_CarcacaPesagem::setDialogRunner(TF_CarcacaPesagem::DialogKind::Importar, &TF_CarcacaPesagemImportarArquivo::open);
    TF_EntryGrid5::setListingPrinter(&TF_Listagem5::imprime);
}

void ModuleObjects::destroyAll()
{
    destroyPesquisaGlobal();
    destroyPesquisaGlobal2();
    destroyPesquisaGlobal5();
    destroyErro();
    destroyDataModule();
}

void ModuleObjects::createPesquisaGlobal(QWidget *owner)
{
    createF_PesquisaGlobal(owner);
}

void ModuleObjects::createPesquisaGlobal2(QWidget *owner)
{
    createF_PesquisaGlobal2(owner);
}

void ModuleObjects::createPesquisaGlobal5(QWidget *owner)
{
    createF_PesquisaGlobal5(owner);
}

// LibExit leaves it alone: it goes with its owner when the library is unloaded.
void ModuleObjects::createPesquisaGlobal5Report(QWidget *owner)
{
    createF_PesquisaGlobal5Report(owner);
}

void ModuleObjects::createErro(QWidget *owner)
{
    F_Erro = new TF_Erro(owner);
}

void ModuleObjects::createDataModule(QWidget *owner)
{
    DataModule_Library = new TDataModule_Library(owner);
}

void ModuleObjects::destroyPesquisaGlobal()
{
    release(F_PesquisaGlobal);
}

void ModuleObjects::destroyPesquisaGlobal2()
{
    release(F_PesquisaGlobal2);
}

void ModuleObjects::destroyPesquisaGlobal5()
{
    release(F_PesquisaGlobal5);
}

void ModuleObjects::destroyErro()
{
    release(F_Erro);
}

void ModuleObjects::destroyDataModule()
{
    release(DataModule_Library);
}

ErrorGuard::Handler ModuleObjects::errorHandler()
{
    return [](const std::exception &e) {
        // The connection is re-opened at once where the server is back, so that the action the
        // user repeats after reading the message works.
        const auto *lost = dynamic_cast<const DatabaseError *>(&e);
        if (lost && lost->connectionLost() && DataModule_Library)
            DataModule_Library->Database1->restore();
        if (F_Erro) {
            F_Erro->Translate(e);
            return;
        }
        // After LibExit the error form is gone; the error is still shown.
        const auto *error = dynamic_cast<const Error *>(&e);
        Dialogs::error(error ? error->message() : QString::fromUtf8(e.what()));
    };
}
