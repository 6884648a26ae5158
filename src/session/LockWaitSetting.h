#pragma once

#include <QVariant>

#include <chrono>

// The longest an action waits for a lock another station holds, from the key
// "Database/LockWaitSeconds" of the module's settings (organisation "Velor", application
// "CarcacaPesagem"), in whole seconds. Absent, or anything but a whole number of at least 1:
// LockWait::defaultBound.
namespace LockWaitSetting {

std::chrono::seconds bound();
// The bound that a value of the key gives.
std::chrono::seconds boundOf(const QVariant &value);

} // namespace LockWaitSetting
