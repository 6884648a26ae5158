#pragma once

#include "ModalSteps.h"
#include "TestDatabase.h"

#include "platform/Dialogs.h"
#include "platform/ErrorGuard.h"
#include "session/DataModuleLibrary.h"

#include <QApplication>
#include <QObject>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>

// What the search dialog tests share per test: the data module on a fresh database, scripted
// message boxes, the errors that reach the module's handler, and the dialogs' modal loops.
class SearchTestSession : public QObject
{
protected:
    // Call first in init(): the database is empty again.
    void startSession()
    {
        m_dm = std::make_unique<TDataModule_Library>();
        DataModule_Library = m_dm.get();
        m_dm->Database1->attach(TestDatabase::fresh());
        auto dialogs = std::make_unique<ScriptedDialogs>();
        m_dialogs = dialogs.get();
        Dialogs::install(std::move(dialogs));
        m_errors.clear();
        ErrorGuard::setHandler([this](const std::exception &e) { m_errors.append(QString::fromUtf8(e.what())); });
        m_leftOpen = false;
    }

    // Call in cleanup(); no wait cursor may be left behind.
    void endSession()
    {
        ErrorGuard::setHandler({});
        Dialogs::install(nullptr);
        m_dialogs = nullptr;
        DataModule_Library = nullptr;
        m_dm.reset();
        QVERIFY(!QApplication::overrideCursor());
    }

    // Runs `steps` once `dialog` is up in its modal loop; closes it if the steps left it open.
    void whenShown(QDialog *dialog, std::function<void()> steps)
    {
        ModalSteps::whenShown(dialog, std::move(steps), m_leftOpen);
    }

    std::unique_ptr<TDataModule_Library> m_dm;
    ScriptedDialogs *m_dialogs = nullptr;
    QStringList m_errors;
    bool m_leftOpen = false;
};
