#pragma once

#include "platform/ErrorGuard.h"

class QWidget;

// The module-wide objects, each held in its global reference: created once at load, in a fixed
// order, owned by the module application object; destroyed by LibExit in a fixed order.
//
// Created:   F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobal5Report,
//            F_Erro, DataModule_Library.
// Destroyed: F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_Erro,
//            DataModule_Library (F_PesquisaGlobal5Report stays with its owner).
class ModuleObjects
{
public:
    static void createAll(QWidget *owner);
    // Clears each global reference, then destroys the object it held.
    static void destroyAll();

    // The handler of every error that reaches the module: F_Erro's Translate.
    static ErrorGuard::Handler errorHandler();

private:
    static void createPesquisaGlobal(QWidget *owner);
    static void createPesquisaGlobal2(QWidget *owner);
    static void createPesquisaGlobal5(QWidget *owner);
    static void createPesquisaGlobal5Report(QWidget *owner);
    static void createErro(QWidget *owner);
    static void createDataModule(QWidget *owner);

    static void destroyPesquisaGlobal();
    static void destroyPesquisaGlobal2();
    static void destroyPesquisaGlobal5();
    static void destroyErro();
    static void destroyDataModule();
};
