#pragma once
// The operation-log component: uploads operator actions to the platform's
// operation log and reports each upload's answer with its user value.
#include <cstdint>

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

enum OprLogType {
    OPRLOG_LIVE = 1,
    OPRLOG_PLAYBACK = 2,
    OPRLOG_SNAPSHOT = 3,
    OPRLOG_PTZ = 4,
    OPRLOG_CHANNEL = 5,
    OPRLOG_DOWNLOAD = 6,
    OPRLOG_TALK = 7,
    OPRLOG_QUERY = 8,
    OPRLOG_LAST = OPRLOG_QUERY
};

class IOprLogHandleListener {
public:
    virtual ~IOprLogHandleListener() = default;
    virtual int OnUploadOprLogResult(int nResult, int nSequence, int nUserValue) = 0;
};

class IOprLogHandleComponent {
public:
    virtual ~IOprLogHandleComponent() = default;
    virtual int Init(Pavo::IPavoEntity* entity) = 0;
    virtual void DetachComponent() = 0;
    virtual int AddListen(IOprLogHandleListener* listener) = 0;
    virtual int DeleteListen(IOprLogHandleListener* listener) = 0;
    // The request's sequence number (0 or more); COMP_NOT_INITIALISED (-7700) before Init,
    // -7001 without channel id or description, -7004 an unknown type.
    virtual int UploadOprLog(int type, int64_t timeMs, const char* channelId, const char* description,
                             int userValue) = 0;
    virtual int UploadLog(int type, int64_t timeMs, const char* channelId, const char* description, int userValue) = 0;
};

} // namespace Wyn
