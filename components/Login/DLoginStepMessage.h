#pragma once
// One step for the login engine's queue thread.
#include "qbx/DMessage.h"

namespace Wyn {

// Step command that means an SDK answer waits in the pending list.
const int LOGIN_STEP_CMD_PAVO = 100;

class DLoginStepMessage : public qbx::DMessage {
public:
    explicit DLoginStepMessage(int step) : nStepCmd(step) {}
    int nStepCmd;

protected:
    ~DLoginStepMessage() override = default;
};

} // namespace Wyn
