#include "protocol/messages/CFLCUGetMenuRight.h"

#include <cstdlib>
#include <string>

CFLCUGetMenuRightRequest::CFLCUGetMenuRightRequest() : CuKvRequest(OP_getMenuRight, 256, 256) {}

void CFLCUGetMenuRightRequest::bind(CuFieldSet& fs)
{
    fs.add("userId", userId);
}

CFLCUGetMenuRightResponse::CFLCUGetMenuRightResponse() : CuXmlResponse(OP_getMenuRight) {}

void CFLCUGetMenuRightResponse::writeMore(CuXmlCodec::Writer& w)
{
    for (int32_t t : types)
        CuXmlCodec::Writer::addText(w.body(), "type", std::to_string(t).c_str());
}

int CFLCUGetMenuRightResponse::readMore(const TiXmlElement* body)
{
    types.clear();
    for (const TiXmlElement* e = body->FirstChildElement("type"); e; e = e->NextSiblingElement("type")) {
        const char* v = CuXmlCodec::valueOf(e);
        types.push_back(v ? (int32_t)strtol(v, nullptr, 10) : 0);
    }
    return 0;
}
