#include "protocol/messages/CFLIvsAlarm.h"

#include <cstring>
#include <string>

#include "protocol/CFLBase64.h"
#include "protocol/messages/CheckpointFields.h"
#include "protocol/messages/CuCountedData.h"
#include "protocol/messages/CuPairWalk.h"
#include "qbx/DPrintLog.h"

CFLIvsAlarmRequest::CFLIvsAlarmRequest() : CuDataRequest(OP_cuIVSAlarm) {}

void CFLIvsAlarmRequest::setData(const char* bytes, uint32_t length)
{
    std::string text = bytes && length ? base64Encode(bytes, length) : std::string();
    keepData(text.data(), text.size());
}

void CFLIvsAlarmRequest::bind(CuFieldSet& fs)
{
    cuBindAlarmHead(fs, *this);
    fs.add("alarmSeq", alarmSeq);
    fs.add("url", url);
}

int CFLIvsAlarmRequest::buildBody()
{
    if (!m_data.held() && count != 0)
        return -1;
    CuFieldSet fs;
    bind(fs);
    std::string pairs;
    if (!CuKvCodec::append(fs, pairs)) {
        QBX_ERROR("messages", "cuIVSAlarm body not built: a value holds '&'");
        return -1;
    }
    m_body.reset((size_t)count + 1024 + sizeof url);
    m_body.append(pairs.c_str());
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
    CuFieldSet fs;
    bind(fs);
    CuPairWalk::walk(m_body.data(), strnlen(m_body.get(), n), 11, [&](const char* key, const char* value, size_t vlen) {
        std::string v(value, strnlen(value, vlen));
        if (const CuField* f = fs.find(key))
            CuFieldSet::assign(*f, v.c_str());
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
