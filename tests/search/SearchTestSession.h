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
        m_stepsExpected = 0;
        m_stepsRan = 0;
    }

    // Call in cleanup(); no wait cursor may be left behind.
    void endSession()
    {
        // Steps of a dialog that never showed would have skipped their checks unseen.
        QCOMPARE(m_stepsRan, m_stepsExpected);
        ErrorGuard::setHandler({});
        Dialogs::install(nullptr);
        m_dialogs = nullptr;
        DataModule_Library = nullptr;
        m_dm.reset();
        QVERIFY(!QApplication::overrideCursor());
    }

    // Runs `steps` once `dialog` is up in its modal loop; closes it if the steps left it open.
    // The test fails at its end when a dialog that `mustShow` never showed.
    void whenShown(QDialog *dialog, std::function<void()> steps, bool mustShow = true)
    {
        if (mustShow)
            ++m_stepsExpected;
        ModalSteps::whenShown(
            dialog,
            [this, steps = std::move(steps)] {
                ++m_stepsRan;
                steps();
            },
            m_leftOpen);
    }

    std::unique_ptr<TDataModule_Library> m_dm;
    ScriptedDialogs *m_dialogs = nullptr;
    QStringList m_errors;
    bool m_leftOpen = false;
    int m_stepsExpected = 0;
    int m_stepsRan = 0;
};
