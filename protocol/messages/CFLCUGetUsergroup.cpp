#include "protocol/messages/CFLCUGetUsergroup.h"

#include <cstdio>

CFLCUGetUsergroupRequest::CFLCUGetUsergroupRequest() : CuKvRequest(OP_cuGetUserGroups, 128, 128) {}

void CFLCUGetUsergroupRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUGetUsergroupResponse::CFLCUGetUsergroupResponse() : CuXmlResponse(OP_cuGetUserGroups, CuShortWait) {}

void CFLCUGetUsergroupResponse::writeMore(CuXmlCodec::Writer& w)
{
    TiXmlElement* groups = new TiXmlElement("groups");
    w.body()->LinkEndChild(groups);
    char num[64];
    for (uint32_t i = 0; i < count && i < kMaxGroups; ++i) {
        snprintf(num, sizeof num, "%u", groupid[i]);
        CuXmlCodec::Writer::addText(groups, "groupid", num);
    }
}

int CFLCUGetUsergroupResponse::readMore(const TiXmlElement* body)
{
    count = 0;
    const TiXmlElement* groups = body->FirstChildElement("groups");
    if (!groups)
        return 0;
    for (const TiXmlElement* g = groups->FirstChildElement("groupid"); g && count < kMaxGroups;
         g = g->NextSiblingElement("groupid"))
        groupid[count++] = cuToU32(CuXmlCodec::valueOf(g));
    return 0;
}
