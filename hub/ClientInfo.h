#pragma once
// The logged-in client as the login fills it, and where components that need
// it (the tree's history file) read it.

namespace Wyn {

// The logged-in client, filled once the login is complete.
struct ClientInfo {
    int nUserId = 0;
    char szUserName[64] = {};
    char szPassword[64] = {};
    char szUserType[16] = {};
    char szServerIp[46] = {};
    char szLocalIp[46] = {};
    char szPlatformVersion[64] = {};
    int nLevel = 0;
    int nHideRecord = 0;
    int nWebPort = 80;
    int stLoginTime[6] = {}; // year, month, day, hour, minute, second
    int userKind = 0;        // 1 suppresses the camera-lock notices

    // Zero-fills every field, port 80.
    void Clear() { *this = ClientInfo(); }
};

class IClientInfoSource {
public:
    virtual ~IClientInfoSource() = default;
    // 0 with out filled once the login is complete.
    virtual int GetClientInfo(ClientInfo* out) = 0;
    // The name the TV-wall lock uses for it.
    int GetLoginInfo(ClientInfo* out) { return GetClientInfo(out); }
};

} // namespace Wyn
