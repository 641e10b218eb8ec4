#pragma once
// Listener of the plate-monitor component.
namespace Wyn {

class ICCarPicInfo;

class IANPRMonitorListener {
public:
    virtual ~IANPRMonitorListener() = default;
    // Engine thread.
    virtual int OnGetANPRMonitorResult(int result, long sessionId, long filter) = 0;
    virtual int OnCloseANPRMonitorResult(int result, long sessionId, long filter) = 0;
    virtual int OnANPRMonitorRtpState(int result, long sessionId, long filter) = 0;
    // Pool thread: one completed picture set. A listener that keeps the
    // record (and later calls Release) returns 1; one that ignores it, 0. A
    // record that no listener keeps goes back to the pool.
    virtual int OnPushANPRData(int sessionId, const char* channelId, ICCarPicInfo* record) = 0;
    virtual int OnPCSClose(int result) = 0;
    virtual int OnPCSLogin(int result) = 0;
    virtual int OnDpalarmNotify(void* alarm) = 0;
    virtual int OnWantedNotify(void* wanted) = 0;
    virtual int OnGetEmapIpAddress(char* address, int port) = 0;
};

} // namespace Wyn
