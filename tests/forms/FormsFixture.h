#pragma once

#include "session/DataModuleLibrary.h"
#include "platform/Dialogs.h"

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

// One test's world: a fresh ERP database attached as "Data_Base", scripted message boxes, and
// the errors that reached the module's handler.
class FormsFixture
{
public:
    FormsFixture();
    ~FormsFixture();

    QSqlDatabase db;
    std::unique_ptr<TDataModule_Library> dataModule;
    ScriptedDialogs *dialogs = nullptr;
    QStringList errors;

    // Species 1 BOI (M), 2 VACA (F), 3 NOVILHA (F).
    void seedSpecies();
    // The current database user's rights row.
    void setRights(bool noInsert, bool noUpdate, bool noDelete);
    void setRightsValues(const QVariant &noInsert, const QVariant &noUpdate, const QVariant &noDelete);
    QVariant scalar(const QString &sql) const;
    QString descricao(int id) const; // empty when the row does not exist
    int speciesCount() const;

    // Runs `action` once the next modal loop runs; a modal window still open 10 s later is
    // hidden (ending its loop) so that a failing test cannot hang.
    void whenModal(std::function<void(QWidget *modal)> action);

private:
    std::unique_ptr<QObject> m_timers;
};
