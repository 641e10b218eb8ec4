#pragma once
// The hub's holder of the tree message worker: one worker per login, made and
// started when the hub attaches the holder, stopped and released at logout.
#include "hub/IComponentSwitches.h"

namespace Wyn {

class CTreeMsgTransfer;

class TreeMsgTransferComponent : public ITreeMsgTransfer {
public:
    TreeMsgTransferComponent() = default;
    ~TreeMsgTransferComponent() override;

    int Attach(const HubComponents& hub) override;
    void Detach() override;
    int SetShowDepWithoutDev(bool show) override;

    CTreeMsgTransfer* Worker() const { return m_pWorker; }
    // The worker of the hub's holder, or null.
    static CTreeMsgTransfer* WorkerOf(const HubComponents& hub);

private:
    CTreeMsgTransfer* m_pWorker = nullptr;
};

// Registers the holder at the hub's component registration point.
void RegisterTreeMsgTransferComponent();

} // namespace Wyn
