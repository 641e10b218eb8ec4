#include "protocol/messages/CFLCURights.h"

namespace {

void writeTexts(CuXmlCodec::Writer& w, const char* name, const std::vector<std::string>& texts)
{
    for (const std::string& t : texts)
        CuXmlCodec::Writer::addText(w.body(), name, t.c_str());
}

void readTexts(const TiXmlElement* body, const char* name, std::vector<std::string>& texts)
{
    texts.clear();
    for (const TiXmlElement* e = body->FirstChildElement(name); e; e = e->NextSiblingElement(name)) {
        const char* v = CuXmlCodec::valueOf(e);
        texts.push_back(v ? v : "");
    }
}

} // namespace

CFLCUGetMenuRightExRequest::CFLCUGetMenuRightExRequest() : CuKvRequest(OP_getMenuRightEx, 128, 128) {}

void CFLCUGetMenuRightExRequest::bind(CuFieldSet& fs)
{
    fs.add("userId", userId);
}

CFLCUGetMenuRightExResponse::CFLCUGetMenuRightExResponse() : CuXmlResponse(OP_getMenuRightEx) {}

void CFLCUGetMenuRightExResponse::writeMore(CuXmlCodec::Writer& w)
{
    writeTexts(w, "type", types);
}

int CFLCUGetMenuRightExResponse::readMore(const TiXmlElement* body)
{
    readTexts(body, "type", types);
    return 0;
}

CFLCUGetFunRightRequest::CFLCUGetFunRightRequest() : CuKvRequest(OP_cuGetFunRight, 256, 256) {}

void CFLCUGetFunRightRequest::bind(CuFieldSet& fs)
{
    fs.add("userName", userName);
    fs.add("password", password);
    fs.add("right", right);
}

CFLCUGetFunRightResponse::CFLCUGetFunRightResponse() : CuXmlResponse(OP_cuGetFunRight) {}

void CFLCUGetFunRightResponse::bind(CuFieldSet& fs)
{
    fs.add("right", right);
    fs.add("enable", enable);
}

CFLCUGetLeaderIdsRequest::CFLCUGetLeaderIdsRequest() : CuKvRequest(OP_cuGetLeadIds, 128, 128) {}

void CFLCUGetLeaderIdsRequest::bind(CuFieldSet& fs)
{
    fs.add("userId", userId);
}

CFLCUGetLeaderIdsResponse::CFLCUGetLeaderIdsResponse() : CuXmlResponse(OP_cuGetLeadIds) {}

void CFLCUGetLeaderIdsResponse::bind(CuFieldSet& fs)
{
    fs.add("isLeader", isLeader);
}

void CFLCUGetLeaderIdsResponse::writeMore(CuXmlCodec::Writer& w)
{
    writeTexts(w, "leader", leaders);
}

int CFLCUGetLeaderIdsResponse::readMore(const TiXmlElement* body)
{
    readTexts(body, "leader", leaders);
    return 0;
}

CFLCUGetAuthorityRequest::CFLCUGetAuthorityRequest() : CuKvRequest(OP_GetUserAuthority, 128, 128) {}

void CFLCUGetAuthorityRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("type", type);
}
