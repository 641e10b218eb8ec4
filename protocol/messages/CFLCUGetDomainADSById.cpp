#include "protocol/messages/CFLCUGetDomainADSById.h"

#include <cstring>
#include <string>

#include "qbx/DXml.h"

CFLCUGetDomainADSByIdRequest::CFLCUGetDomainADSByIdRequest() : CuKvRequest(OP_cuGetDomainADSAddress, 192, 1024) {}

void CFLCUGetDomainADSByIdRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("type", type);
}

CFLCUGetDomainADSByIdResponse::CFLCUGetDomainADSByIdResponse() : CuSeparateResponse(OP_cuGetDomainADSAddress) {}

int CFLCUGetDomainADSByIdResponse::parseBody(const char* data, int length, uint32_t serverType)
{
    if (!data || length < 0)
        return -1;
    if (serverType != 4 && serverType != 15 && serverType != 16)
        return -1;
    const char* name = cuServerElementName(serverType);
    qbx::pugi::xml_document doc;
    if (!doc.load_buffer(data, strnlen(data, (size_t)length), qbx::pugi::parse_default))
        return -2;
    std::string listName = std::string(name) + "List";
    qbx::pugi::xml_node e = doc.child(listName.c_str()).child(name);
    if (!e)
        return -2;
    for (; e; e = e.next_sibling(name)) {
        std::vector<CuListenAddr>& addrs = servers[e.attribute("Id").value()];
        cuAppendListenAddrs(e.attribute("TcpListenInfo").value(), addrs);
    }
    return 0;
}
