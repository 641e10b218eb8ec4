#pragma once
// "CUGetAllDomainInfo" (2066): every domain with its address and state. The
// request is an empty key=value body; the answer is read here.
#include <vector>

#include "protocol/messages/CuAttrCodec.h"

class CFLCUGetAllDomainInfoAnswer {
public:
    // The "DomainInfos" answer into entries with id, ip, port, name and
    // status. False when the body is not that document.
    template <class E>
    static bool readDomains(const char* body, int length, std::vector<E>& domains)
    {
        return CuAttrCodec::readAnswer(body, length, "DomainInfos", domains, &bindDomain<E>);
    }
    template <class E>
    static void bindDomain(CuFieldSet& fs, E& e)
    {
        fs.add("id", e.id);
        fs.add("ip", e.ip);
        fs.add("port", e.port);
        fs.add("name", e.name);
        fs.add("status", e.status);
    }
};
