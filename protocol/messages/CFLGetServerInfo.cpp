#include "protocol/messages/CFLGetServerInfo.h"

#include "protocol/messages/CuXmlCodec.h"

#include <cstdio>
#include <cstdlib>

#include <tinyxml.h>

#include "protocol/messages/CFLEmptyXmlResponse.h"

namespace {

// Signed decimal as strtol reads it: digits up to the first other character,
// none gives 0, the low 32 bits kept.
int32_t signedDecimal(const char* text)
{
    return static_cast<int32_t>(strtol(text, nullptr, 10));
}

} // namespace

// Units nest their address lists and the body is read only once a large body
// is whole: TinyXML by hand, not the field-set codec.
int CFLGetServerInfoResponse::encode()
{
    TiXmlDocument doc;
    TiXmlElement* root = CuXmlCodec::startDocument(doc, "body");
    TiXmlElement* st = new TiXmlElement("ServerType");
    st->LinkEndChild(new TiXmlText(std::to_string(ServerType)));
    root->LinkEndChild(st);
    for (const auto& unit : ServerInfo) {
        TiXmlElement* info = new TiXmlElement("ServerInfo");
        info->SetAttribute("unitID", unit.first);
        for (const auto& addr : unit.second) {
            char text[64];
            snprintf(text, sizeof text, "%s:%d", addr.first.c_str(), addr.second);
            TiXmlElement* a = new TiXmlElement("Address");
            a->LinkEndChild(new TiXmlText(text));
            info->LinkEndChild(a);
        }
        root->LinkEndChild(info);
    }
    if (CFLWriteXmlBody(*this, doc) != 0)
        return -1;
    return encodeResponse();
}

int CFLGetServerInfoResponse::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_SHORT, -2);
    if (rc < 0)
        return rc;
    TiXmlDocument doc;
    int read = CFLReadXmlBody(*this, doc);
    if (read != 0)
        return read > 0 ? rc : -1;
    TiXmlElement* root = doc.FirstChildElement("body");
    if (!root)
        return -1;
    for (TiXmlElement* info = root->FirstChildElement("ServerInfo"); info;
         info = info->NextSiblingElement("ServerInfo")) {
        const char* id = info->Attribute("unitID");
        if (!id)
            return kMissingUnitId;
        int32_t unitId = signedDecimal(id);
        std::map<std::string, int32_t> addresses;
        for (TiXmlElement* a = info->FirstChildElement("Address"); a; a = a->NextSiblingElement("Address")) {
            const TiXmlNode* c = a->FirstChild();
            if (!c)
                continue;
            std::string v = c->Value();
            size_t colon = v.find(':');
            if (colon == std::string::npos)
                continue;
            addresses[v.substr(0, colon)] = signedDecimal(v.c_str() + colon + 1);
        }
        if (!addresses.empty())
            ServerInfo[unitId] = addresses;
    }
    if (TiXmlElement* st = root->FirstChildElement("ServerType")) {
        if (const TiXmlNode* c = st->FirstChild())
            ServerType = static_cast<uint32_t>(signedDecimal(c->Value()));
    }
    return rc;
}
