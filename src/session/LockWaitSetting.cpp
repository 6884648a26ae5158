/*
 * Reads the lock-wait bound from the application's settings and turns the stored value into
 * seconds.
 */
#include "LockWaitSetting.h"

#include "platform/db/LockWait.h"

#include <QSettings>

std::chrono::seconds LockWaitSetting::bound()
{
    const QSettings settings(QStringLiteral("Velor"), QStringLiteral("CarcacaPesagem"));
    return boundOf(settings.value(QStringLiteral("Database/LockWaitSeconds")));
}

std::chrono::seconds LockWaitSetting::boundOf(const QVariant &value)
{
    bool ok = false;
    const int seconds = value.toString().trimmed().toInt(&ok);
    // The text is trimmed first, so " 5 " gives 5 s; "0", "-2" or "2.5" give the default.
    return ok && seconds >= 1 ? std::chrono::seconds(seconds) : LockWait::defaultBound;
}
