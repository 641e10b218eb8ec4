#pragma once
#include <map>
#include <string>

#include "protocol/CFLMessageResponse.h"
#include "protocol/messages/CFLAlarmKvRequest.h"

// "GetServerInfo" 320.
class CFLGetServerInfoRequest : public CFLAlarmKvRequest<CFLGetServerInfoRequest> {
public:
    CFLGetServerInfoRequest() : CFLAlarmKvRequest(OP_GetServerInfo, 384) {}
    void bind(CuFieldSet& fs) { fs.add("Type", Type); }

    uint32_t Type = 0;
};

// XML body: "ServerType", then one "ServerInfo" (attribute "unitID") per unit
// holding its "Address" elements "address:port".
class CFLGetServerInfoResponse : public CFLMessageResponse {
public:
    static const int kMissingUnitId = -202;

    CFLGetServerInfoResponse() { setOperation(OP_GetServerInfo); }
    uint32_t ServerType = 0;
    std::map<int32_t, std::map<std::string, int32_t>> ServerInfo;

    // -1 when the document does not fit the body.
    int encode() override;
    // -1 unreadable XML or no "body"; -202 a "ServerInfo" without "unitID".
    int decode(const char* text, int length) override;
};
