#pragma once
// Rights and leaders of the logged-in user: "getMenuRightEx" (2207) the menu
// rights, "cuGetFunRight" (2219) one function right, "cuGetLeadIds" (2220)
// the leader flag and the members led, "GetUserAuthority" (2120) the video
// limits or the database type. The answers are XML under "body"; the
// authority answer is a named key-value document read by the receiver.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/CuMessage.h"

class CFLCUGetMenuRightExRequest : public CuKvRequest<CFLCUGetMenuRightExRequest> {
public:
    CFLCUGetMenuRightExRequest();
    void bind(CuFieldSet& fs);

    uint32_t userId = 0;
};

// One "type" element per menu right.
class CFLCUGetMenuRightExResponse : public CuXmlResponse<CFLCUGetMenuRightExResponse> {
public:
    CFLCUGetMenuRightExResponse();
    void bind(CuFieldSet&) {}
    void writeMore(CuXmlCodec::Writer& w);
    int readMore(const TiXmlElement* body);

    std::vector<std::string> types;
};

class CFLCUGetFunRightRequest : public CuKvRequest<CFLCUGetFunRightRequest> {
public:
    CFLCUGetFunRightRequest();
    void bind(CuFieldSet& fs);

    char userName[64] = {0};
    char password[64] = {0}; // never logged
    int32_t right = 0;
};

class CFLCUGetFunRightResponse : public CuXmlResponse<CFLCUGetFunRightResponse> {
public:
    CFLCUGetFunRightResponse();
    void bind(CuFieldSet& fs);

    int32_t right = 0;
    int32_t enable = 0;
};

class CFLCUGetLeaderIdsRequest : public CuKvRequest<CFLCUGetLeaderIdsRequest> {
public:
    CFLCUGetLeaderIdsRequest();
    void bind(CuFieldSet& fs);

    uint32_t userId = 0;
};

// "isLeader" and one "leader" element ("<id>:<name>") per member.
class CFLCUGetLeaderIdsResponse : public CuXmlResponse<CFLCUGetLeaderIdsResponse> {
public:
    CFLCUGetLeaderIdsResponse();
    void bind(CuFieldSet& fs);
    void writeMore(CuXmlCodec::Writer& w);
    int readMore(const TiXmlElement* body);

    int32_t isLeader = 0;
    std::vector<std::string> leaders;
};

class CFLCUGetAuthorityRequest : public CuKvRequest<CFLCUGetAuthorityRequest> {
public:
    CFLCUGetAuthorityRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    uint32_t type = 0; // 1 video limits, 2 database type
};

// Separate body: the named key-value document.
using CFLCUGetAuthorityResponse = CuMessageOf<CuSeparateResponse, OP_GetUserAuthority>;
