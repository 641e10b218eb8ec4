#pragma once
// The plate-monitor component: subscriptions to checkpoint channels' car
// pictures at the picture server, and the entrances' car notices. The hub
// attaches it with the SDK entity (Init) and detaches it at logout (Close).
#include "hub/IHubComponent.h"

namespace Wyn {

class IANPRMonitorListener;
class IBayNoticeListener;

class IANPRMonitorComponent : public IHubComponent {
public:
    // 0; -1 bay module missing; -2 general module missing.
    virtual int Init(Pavo::IPavoEntity* entity) = 0;
    // The session id (positive); -1 bay module missing or the SDK's refusal;
    // -2 no channel id; -3 no channel name.
    virtual int GetANPRMonitor(const char* channelId, const char* channelName) = 0;
    // The stop request's sequence number; -1 bay module missing; -2 negative id.
    virtual int CloseANPRMonitor(int sessionId) = 0;
    virtual int UnInit() = 0;
    virtual int Close() = 0;
    virtual int AddListener(IANPRMonitorListener* listener, int filter) = 0;
    virtual int DelListener(IANPRMonitorListener* listener, int filter) = 0;
    // Non-zero stops the pictures until the next GetANPRMonitor.
    virtual int SetFlushState(int state) = 0;
    // address: at least 100 bytes.
    virtual int GetEmapIpAddress(char* address, int* port) = 0;
    // 0; -1 for null. Entrance car notices reach the listener on the SDK's thread.
    virtual int AddBayNoticeListener(IBayNoticeListener* listener) = 0;
    // 0 once a delivery under way has finished; -1 when it was not added.
    virtual int DelBayNoticeListener(IBayNoticeListener* listener) = 0;
};

} // namespace Wyn
