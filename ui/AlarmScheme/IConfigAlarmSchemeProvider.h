#pragma once
// The wizard's working scheme as its pages reach it. The lock may be taken
// again by the thread that holds it.
#include "ui/AlarmScheme/AlarmScheme_t.h"

namespace Wyn {

class IConfigAlarmSchemeProvider {
public:
    virtual void LockConfigAlarmScheme() = 0;
    // Valid for the wizard's lifetime; read and write it under the lock only.
    virtual AlarmScheme_t* GetConfigAlarmScheme() = 0;
    virtual void UnLockConfigAlarmScheme() = 0;

protected:
    ~IConfigAlarmSchemeProvider() = default;
};

} // namespace Wyn
