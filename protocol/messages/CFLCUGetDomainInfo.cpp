#include "protocol/messages/CFLCUGetDomainInfo.h"

#include <cstring>
#include <string>

#include "qbx/DXml.h"

CFLCUGetDomainInfoResponse::CFLCUGetDomainInfoResponse() : CuSeparateResponse(OP_cuGetDomainADSInfos) {}

int CFLCUGetDomainInfoResponse::parseBody(const char* data, int length)
{
    if (!data || length < 0)
        return -1;
    qbx::pugi::xml_document doc;
    if (!doc.load_buffer(data, strnlen(data, (size_t)length), qbx::pugi::parse_default))
        return -2;
    qbx::pugi::xml_node e = doc.child("CMSList").child("CMS");
    if (!e)
        return -2;
    for (; e; e = e.next_sibling("CMS"))
        domains.push_back(cuToU32(e.attribute("Id").value()));
    return 0;
}
