#include "protocol/messages/CFLCUMatrixStart.h"

#include <cstring>
#include <string>

CFLCUMatrixStartRequest::CFLCUMatrixStartRequest() : CuTaskRequest(90) {}

void CFLCUMatrixStartRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("matrixId", matrixId);
    fs.flags32("output", output);
}

int CFLCUMatrixStartRequest::buildBody()
{
    CuFieldSet fs;
    bind(fs);
    return startBody(fs);
}

int CFLCUMatrixStartRequest::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    size_t len = strnlen(text, length);
    m_task.reset(length ? length : 1);
    CuFieldSet fs;
    bind(fs);
    size_t pos = 0;
    for (int n = 0; n < 4; ++n) {
        const char* rest = text + pos;
        size_t restLen = len - pos;
        const char* amp = n < 3 ? (const char*)memchr(rest, '&', restLen) : nullptr;
        bool last = !amp || amp == rest;
        size_t pairLen = last ? restLen : (size_t)(amp - rest);
        std::string p(rest, pairLen);
        size_t eq = p.find('=');
        if (eq != std::string::npos) {
            std::string key = p.substr(0, eq);
            CuKvCodec::trim(&key[0]);
            key.resize(strlen(key.c_str()));
            const char* value = p.c_str() + eq + 1;
            if (key == "task")
                m_task.appendBytes(value, strnlen(value, length ? length - 1 : 0));
            else if (const CuField* f = fs.find(key.c_str()))
                CuFieldSet::assign(*f, value);
        }
        if (last)
            break;
        pos += pairLen + 1;
    }
    m_taskLength = (uint32_t)m_task.textLength();
    return 0;
}

CFLCUMatrixStartResponse::CFLCUMatrixStartResponse() : CuXmlResponse(90) {}

void CFLCUMatrixStartResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
}
