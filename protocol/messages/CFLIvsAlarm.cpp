#include "protocol/messages/CFLIvsAlarm.h"

#include <cstring>
#include <string>

#include "protocol/CFLBase64.h"
#include "protocol/messages/CuCountedData.h"
#include "protocol/messages/CuPairWalk.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"

CFLIvsAlarmRequest::CFLIvsAlarmRequest() : CuDataRequest(OP_cuIVSAlarm) {}

void CFLIvsAlarmRequest::setData(const char* bytes, uint32_t length)
{
    std::string text = bytes && length ? base64Encode(bytes, length) : std::string();
    keepData(text.data(), text.size());
}

int CFLIvsAlarmRequest::buildBody()
{
    if (!m_data.held() && count != 0)
        return -1;
    if (!CuPairWalk::plainValue(id) || !CuPairWalk::plainValue(url)) {
        QBX_ERROR("messages", "cuIVSAlarm body not built: a value holds '&'");
        return -1;
    }
    m_body.reset((size_t)count + 1024 + sizeof url);
    char pair[1024 + 16];
    const struct {
        const char* key;
        uint32_t value;
    } numbers[] = {{"type", type},           {"status", status},  {"channelno", channelno}, {"alarmLevel", alarmLevel},
                   {"alarmTime", alarmTime}, {"devtype", devtype}};
    for (const auto& n : numbers) {
        qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%u&", n.key, n.value);
        m_body.append(pair);
    }
    qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%s&", "id", id);
    m_body.append(pair);
    qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%u&", "alarmSeq", alarmSeq);
    m_body.append(pair);
    qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%s&", "url", url);
    m_body.append(pair);
    CuCountedData::appendCounted(m_body, count, m_data);
    m_bodyLength = (uint32_t)m_body.textLength();
    return 0;
}

int CFLIvsAlarmRequest::parseBody(const char* text, int length)
{
    if (!text)
        return -1;
    size_t n = length > 0 ? (size_t)length : 0;
    m_body.reset(n + 1);
    m_body.appendBytes(text, n);
    m_bodyLength = (uint32_t)n + 1;
    m_data.clear();
    count = 0;
    uint32_t sentCount = 0;
    std::string scratch;
    CuPairWalk::walk(m_body.data(), strnlen(m_body.get(), n), 11, [&](const char* key, const char* value, size_t vlen) {
        std::string v(value, strnlen(value, vlen));
        if (strcmp(key, "url") == 0)
            cuCopyText(url, sizeof url, v.c_str());
        else if (strcmp(key, "id") == 0)
            cuCopyText(id, sizeof id, v.c_str());
        else if (strcmp(key, "type") == 0)
            type = cuToU32(v.c_str());
        else if (strcmp(key, "status") == 0)
            status = cuToU32(v.c_str());
        else if (strcmp(key, "channelno") == 0)
            channelno = cuToU32(v.c_str());
        else if (strcmp(key, "alarmLevel") == 0)
            alarmLevel = cuToU32(v.c_str());
        else if (strcmp(key, "devtype") == 0)
            devtype = cuToU32(v.c_str());
        else if (strcmp(key, "alarmTime") == 0)
            alarmTime = cuToU32(v.c_str());
        else if (strcmp(key, "alarmSeq") == 0)
            alarmSeq = cuToU32(v.c_str());
        else if (strcmp(key, "count") == 0)
            sentCount = cuToU32(v.c_str());
        else if (strcmp(key, "data") == 0)
            scratch = v;
    });
    if (sentCount != 0 && !scratch.empty()) {
        m_data.reset(scratch.size() + 1);
        int got = base64DecodeTo(scratch.data(), scratch.size(), m_data.data(), scratch.size());
        if (got > 0) {
            count = (uint32_t)got;
        } else {
            m_data.clear();
            if (got < 0)
                QBX_ERROR("messages", "cuIVSAlarm data is not Base64");
        }
    }
    return 0;
}

CFLIvsAlarmResponse::CFLIvsAlarmResponse() : CuNoBodyResponse(OP_cuIVSAlarm) {}
