#pragma once
// Facade of the plate-monitor component: forwards to its engine.
#include "components/ANPRMonitor/IANPRMonitorComponent.h"
#include "qbx/DRefObj.h"

namespace Wyn {

class CANPRMonitor;

class CANPRMonitorOperation : public IANPRMonitorComponent {
public:
    CANPRMonitorOperation();
    ~CANPRMonitorOperation() override;

    int Init(Pavo::IPavoEntity* entity) override;
    int GetANPRMonitor(const char* channelId, const char* channelName) override;
    int CloseANPRMonitor(int sessionId) override;
    int UnInit() override;
    int Close() override;
    int AddListener(IANPRMonitorListener* listener, int filter) override;
    int DelListener(IANPRMonitorListener* listener, int filter) override;
    int SetFlushState(int state) override;
    int GetEmapIpAddress(char* address, int* port) override;
    int AddBayNoticeListener(IBayNoticeListener* listener) override;
    int DelBayNoticeListener(IBayNoticeListener* listener) override;
    // The hub ignores Init's result.
    int Attach(const HubComponents& hub) override;
    void Detach() override;
    CANPRMonitor* Engine() { return m_engine.get(); }

private:
    qbx::DRef<CANPRMonitor> m_engine;
};

} // namespace Wyn
