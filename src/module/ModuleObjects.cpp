#include "ModuleObjects.h"

#include "DataModuleLibrary.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"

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
}

void ModuleObjects::destroyAll()
{
    destroyPesquisaGlobal();
    destroyPesquisaGlobal2();
    destroyPesquisaGlobal5();
    destroyErro();
    destroyDataModule();
}

// NOT BUILT YET: the search dialog TF_PesquisaGlobal (src/search).
void ModuleObjects::createPesquisaGlobal(QWidget *)
{
}

// NOT BUILT YET: the search dialog TF_PesquisaGlobal2 (src/search).
void ModuleObjects::createPesquisaGlobal2(QWidget *)
{
}

// NOT BUILT YET: the search dialog TF_PesquisaGlobal5 (src/search).
void ModuleObjects::createPesquisaGlobal5(QWidget *)
{
}

// NOT BUILT YET: the multi-selection search dialog TF_PesquisaGlobal5Report (src/search).
// LibExit leaves it alone: it goes with its owner when the library is unloaded.
void ModuleObjects::createPesquisaGlobal5Report(QWidget *)
{
}

// NOT BUILT YET: the error form TF_Erro (src/errors).
void ModuleObjects::createErro(QWidget *)
{
}

void ModuleObjects::createDataModule(QWidget *owner)
{
    DataModule_Library = new TDataModule_Library(owner);
}

// NOT BUILT YET: see createPesquisaGlobal.
void ModuleObjects::destroyPesquisaGlobal()
{
}

// NOT BUILT YET: see createPesquisaGlobal2.
void ModuleObjects::destroyPesquisaGlobal2()
{
}

// NOT BUILT YET: see createPesquisaGlobal5.
void ModuleObjects::destroyPesquisaGlobal5()
{
}

// NOT BUILT YET: see createErro.
void ModuleObjects::destroyErro()
{
}

void ModuleObjects::destroyDataModule()
{
    release(DataModule_Library);
}

// NOT BUILT YET: F_Erro's Translate. Until the error form exists, errors are shown as they are.
ErrorGuard::Handler ModuleObjects::errorHandler()
{
    return [](const std::exception &e) {
        const auto *error = dynamic_cast<const Error *>(&e);
        Dialogs::error(error ? error->message() : QString::fromUtf8(e.what()));
    };
}
