#pragma once
// "cuGetUserGroups" (48): the groups of a user, at most 32 identifiers.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetUsergroupRequest : public CuKvRequest<CFLCUGetUsergroupRequest> {
public:
    CFLCUGetUsergroupRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
};

// "body" holding "groups" with one "groupid" per group; a short body under
// 8192 bytes gives -2.
class CFLCUGetUsergroupResponse : public CuXmlResponse<CFLCUGetUsergroupResponse> {
public:
    static const uint32_t kMaxGroups = 32;

    CFLCUGetUsergroupResponse();
    void bind(CuFieldSet&) {}
    void writeMore(CuXmlCodec::Writer& w);
    int readMore(const TiXmlElement* body);

    uint32_t groupid[kMaxGroups] = {0};
    uint32_t count = 0;
};
