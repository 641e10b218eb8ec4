#pragma once
// "CUGetAllDomainInfo" (2066): every domain with its address and state. The
// request is an empty key=value body; the answer is read here.
#include <vector>

#include "protocol/messages/CuAttrCodec.h"

class CFLCUGetAllDomainInfoAnswer {
public:
    // The answer read by CuAttrCodec::readAnswerOf: id, ip, port, name and
    // status of every domain.
    static constexpr const char* kAnswerRoot = "DomainInfos";
    template <class E>
    static void bindEntry(CuFieldSet& fs, E& e)
    {
        fs.add("id", e.id);
        fs.add("ip", e.ip);
        fs.add("port", e.port);
        fs.add("name", e.name);
        fs.add("status", e.status);
    }
};
