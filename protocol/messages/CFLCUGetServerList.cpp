#include "protocol/messages/CFLCUGetServerList.h"

#include <cstring>
#include <string>

#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"

CFLCUGetServerListRequest::CFLCUGetServerListRequest() : CuKvRequest(156, 128, 128) {}

void CFLCUGetServerListRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
}

CFLCUGetServerListResponse::CFLCUGetServerListResponse() : CuSeparateResponse(156) {}

int CFLCUGetServerListResponse::parseBody(const char* data, int length, uint32_t serverType)
{
    if (!data || length < 0)
        return -1;
    const char* name = cuServerElementName(serverType);
    if (!name)
        return -1;
    TiXmlDocument doc;
    doc.Parse(std::string(data, strnlen(data, (size_t)length)).c_str());
    if (doc.Error()) {
        QBX_ERROR("messages", "server list is not XML: %s", doc.ErrorDesc());
        return -1;
    }
    std::string listName = std::string(name) + "List";
    const TiXmlElement* list = doc.FirstChildElement(listName.c_str());
    const TiXmlElement* e = list ? list->FirstChildElement(name) : nullptr;
    if (!e)
        return -2;
    for (; e; e = e->NextSiblingElement(name)) {
        const char* id = e->Attribute("Id");
        const char* info = e->Attribute("TcpListenInfo");
        if (!id || !info) {
            QBX_ERROR("messages", "server element without %s", id ? "TcpListenInfo" : "Id");
            return -1;
        }
        std::vector<CuListenAddr>& addrs = servers[id];
        cuAppendListenAddrs(info, addrs);
        if (const char* org = e->Attribute("OrgCode"))
            orgCodes[id] = org;
    }
    return 0;
}
