#include "protocol/messages/CFLCUSaveAreaInfo.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "protocol/messages/CuPairWalk.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"

CFLCUSaveAreaInfoResponse::CFLCUSaveAreaInfoResponse() : CuXmlResponse(OP_cuSaveAreaInfo) {}

void CFLCUSaveAreaInfoResponse::bind(CuFieldSet& fs)
{
    fs.add("id", id, CuRequired);
}

CFLCUSaveAreaInfoRequest::CFLCUSaveAreaInfoRequest() : CuDataRequest(OP_cuSaveAreaInfo) {}

void CFLCUSaveAreaInfoRequest::setData(const char* bytes, uint32_t length)
{
    keepData(bytes, length);
}

int CFLCUSaveAreaInfoRequest::buildBody()
{
    if (!m_data.held() && count != 0)
        return -1;
    for (const char* t :
         {(const char*)id, (const char*)attribute, (const char*)name, (const char*)startTime, (const char*)endtime}) {
        if (!CuPairWalk::plainValue(t)) {
            QBX_ERROR("messages", "cuSaveAreaInfo body not built: a text holds '&'");
            return -1;
        }
    }
    m_body.reset((size_t)count + 1024);
    char pair[1024];
    auto num = [&](const char* k, uint32_t v) {
        qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%u&", k, v);
        m_body.append(pair);
    };
    auto text = [&](const char* k, const char* v) {
        qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%s&", k, v);
        m_body.append(pair);
    };
    num("type", type);
    text("id", id);
    text("attribute", attribute);
    text("name", name);
    num("speed", speed);
    num("carLimit", carLimit);
    num("count", count);
    qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%f&", "Radius", Radius);
    m_body.append(pair);
    text("startTime", startTime);
    text("endtime", endtime);
    num("OverSpeedTime", OverSpeedTime);
    num("AreaAttr", AreaAttr);
    m_body.append("data");
    m_body.append("=");
    if (m_data.held())
        m_body.append(m_data.get());
    m_bodyLength = (uint32_t)m_body.textLength();
    return 0;
}

int CFLCUSaveAreaInfoRequest::parseBody(char* text, int length)
{
    if (!text)
        return -1;
    size_t n = length > 0 ? (size_t)length : 0;
    m_data.reset(n ? n : 1);
    CuPairWalk::walk(text, strnlen(text, n), 13, [&](const char* key, const char* value, size_t vlen) {
        std::string v(value, strnlen(value, vlen));
        const struct {
            const char* key;
            uint32_t* field;
        } numbers[] = {{"type", &type},
                       {"speed", &speed},
                       {"carLimit", &carLimit},
                       {"count", &count},
                       {"OverSpeedTime", &OverSpeedTime},
                       {"AreaAttr", &AreaAttr}};
        for (const auto& f : numbers) {
            if (strcmp(key, f.key) == 0) {
                *f.field = cuToU32(v.c_str());
                return;
            }
        }
        if (strcmp(key, "Radius") == 0)
            Radius = strtod(v.c_str(), nullptr);
        else if (strcmp(key, "id") == 0)
            cuCopyText(id, sizeof id, v.c_str());
        else if (strcmp(key, "name") == 0)
            cuCopyText(name, sizeof name, v.c_str());
        else if (strcmp(key, "attribute") == 0)
            cuCopyText(attribute, sizeof attribute, v.c_str());
        else if (strcmp(key, "startTime") == 0)
            cuCopyText(startTime, sizeof startTime, v.c_str());
        else if (strcmp(key, "endtime") == 0)
            cuCopyText(endtime, sizeof endtime, v.c_str());
        else if (strcmp(key, "data") == 0)
            m_data.appendBytes(v.data(), v.size());
    });
    return 0;
}
