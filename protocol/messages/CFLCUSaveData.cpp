#include "protocol/messages/CFLCUSaveData.h"

#include <cstring>
#include <string>

#include "protocol/messages/CuPairWalk.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"

CFLCUSaveDataRequest::CFLCUSaveDataRequest() : CuDataRequest(OP_cuSaveData) {}

void CFLCUSaveDataRequest::setData(const char* bytes, uint32_t length)
{
    keepData(bytes, length);
}

int CFLCUSaveDataRequest::buildBody()
{
    if (!m_data.held() && count != 0)
        return -1;
    if (!CuPairWalk::plainValue(filename) || !CuPairWalk::plainValue(desc) || !CuPairWalk::plainValue(devId)) {
        QBX_ERROR("messages", "cuSaveData body not built: a text holds '&'");
        return -1;
    }
    m_body.reset((size_t)count + 1024);
    char pair[1024];
    auto num = [&](const char* k, uint32_t v, const char* sep) {
        qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%u%s", k, v, sep);
        m_body.append(pair);
    };
    auto text = [&](const char* k, const char* v) {
        qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%s&", k, v);
        m_body.append(pair);
    };
    num("clientid", clientid, "&");
    text("filename", filename);
    num("tvwallId", tvwallId, "&");
    num("taskId", taskId, "&");
    num("count", count, "&");
    text("desc", desc);
    num("type", type, "&");
    m_body.append("data");
    m_body.append("=");
    if (m_data.held())
        m_body.append(m_data.get());
    m_body.append("&");
    text("devId", devId);
    num("remaintime", remaintime, "");
    m_bodyLength = (uint32_t)m_body.textLength();
    return 0;
}

int CFLCUSaveDataRequest::parseBody(char* text, int length)
{
    if (!text)
        return -1;
    size_t n = length > 0 ? (size_t)length : 0;
    m_data.reset(n ? n : 1);
    // The data is taken by the count read before it: a saved file may hold '&'.
    bool counted = false;
    const auto sizeOfData = [&]() -> long long { return counted ? (long long)count : -1; };
    const auto visit = [&](const char* key, const char* value, size_t vlen) {
        std::string v(value, strnlen(value, vlen));
        if (strcmp(key, "clientid") == 0)
            clientid = cuToU32(v.c_str());
        else if (strcmp(key, "tvwallId") == 0)
            tvwallId = cuToU32(v.c_str());
        else if (strcmp(key, "taskId") == 0)
            taskId = cuToU32(v.c_str());
        else if (strcmp(key, "type") == 0)
            type = cuToU32(v.c_str());
        else if (strcmp(key, "count") == 0)
            counted = (count = cuToU32(v.c_str()), true);
        else if (strcmp(key, "remaintime") == 0)
            remaintime = cuToU32(v.c_str());
        else if (strcmp(key, "filename") == 0)
            cuCopyText(filename, sizeof filename, v.c_str());
        else if (strcmp(key, "desc") == 0)
            cuCopyText(desc, sizeof desc, v.c_str());
        else if (strcmp(key, "devId") == 0)
            cuCopyText(devId, sizeof devId, v.c_str());
        else if (strcmp(key, "data") == 0)
            m_data.appendBytes(v.data(), v.size());
    };
    CuPairWalk::walkSized(text, strnlen(text, n), 10, "data", sizeOfData, visit);
    return 0;
}
