#include "protocol/messages/CFLCUGetEncodePlan.h"

CFLCUGetEncodePlanRequest::CFLCUGetEncodePlanRequest() : CuKvRequest(OP_CU_GetEncodePlan, 256, 256) {}

void CFLCUGetEncodePlanRequest::bind(CuFieldSet& fs)
{
    fs.add("_devId", _devId);
    fs.add("_channel", _channel);
    fs.add("_expectTime", _expectTime);
    fs.add("_capacity", _capacity);
}

CFLCUGetEncodePlanResponse::CFLCUGetEncodePlanResponse() : CuXmlResponse(OP_CU_GetEncodePlan) {}

void CFLCUGetEncodePlanResponse::bind(CuFieldSet& fs)
{
    fs.add("_encodeType", _encodeType, CuRequired);
    fs.add("_bitRate", _bitRate, CuRequired);
}

void CFLCUGetEncodePlanResponse::writeMore(CuXmlCodec::Writer& w)
{
    TiXmlElement* list = w.body()->InsertEndChild(TiXmlElement("EncodeTypes"))->ToElement();
    for (const std::string& t : encodeTypes)
        CuXmlCodec::Writer::addText(list, "encodeType", t.c_str());
}

int CFLCUGetEncodePlanResponse::readMore(const TiXmlElement* body)
{
    encodeTypes.clear();
    const TiXmlElement* list = body->FirstChildElement("EncodeTypes");
    if (!list)
        return -1;
    for (const TiXmlElement* e = list->FirstChildElement("encodeType"); e; e = e->NextSiblingElement("encodeType")) {
        const char* v = CuXmlCodec::valueOf(e);
        encodeTypes.push_back(v ? v : "");
    }
    return 0;
}
