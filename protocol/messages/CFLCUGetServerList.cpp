#include "protocol/messages/CFLCUGetServerList.h"

#include <cstring>
#include <string>

#include "qbx/DPrintLog.h"
#include "protocol/XmlCursor.h"

CFLCUGetServerListRequest::CFLCUGetServerListRequest() : CuKvRequest(OP_cuGetServerList, 128, 128) {}

void CFLCUGetServerListRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
}

CFLCUGetServerListResponse::CFLCUGetServerListResponse() : CuSeparateResponse(OP_cuGetServerList) {}

int CFLCUGetServerListResponse::parseBody(const char* data, int length, uint32_t serverType)
{
    if (!data || length < 0)
        return -1;
    const char* name = cuServerElementName(serverType);
    if (!name)
        return -1;
    std::string listName = std::string(name) + "List";
    try {
        XmlCursor xml;
        xml.loadString(std::string(data, strnlen(data, (size_t)length)));
        if (!xml.hasNode(listName.c_str()))
            return -2;
        xml.intoNode(listName.c_str());
        // A list without servers: none of that type.
        if (!xml.hasNode(name))
            return 0;
        xml.intoNode(name);
        do {
            std::string id = xml.getAttr("Id");
            std::string info = xml.getAttr("TcpListenInfo");
            std::vector<CuListenAddr>& addrs = servers[id];
            cuAppendListenAddrs(info.c_str(), addrs);
            if (xml.hasAttr("OrgCode"))
                orgCodes[id] = xml.getAttr("OrgCode");
        } while (xml.nextNode(name));
        xml.outOfNode();
        xml.outOfNode();
    } catch (const std::string& e) {
        QBX_ERROR("messages", "server list not read: %s", e.c_str());
        return -1;
    }
    return 0;
}
