#include "protocol/messages/CFLTransferAlarm.h"

#include <climits>
#include <cstring>
#include <map>

#include "protocol/ProtocolText.h"
#include "protocol/messages/CuBase64Field.h"
#include "protocol/messages/CuFieldSet.h"
#include "protocol/messages/CuKvCodec.h"
#include "protocol/messages/CuPairWalk.h"

using namespace protocol_text;

namespace {

const char kRetransName[] = "retransName_";

} // namespace

struct CFLTransferAlarmRequest::Wire {
    uint32_t count = 0;
    std::string data;
    uint32_t picDataLen = 0;
    std::string picData;
    uint32_t retransCount = 0;
};

CFLTransferAlarmRequest::CFLTransferAlarmRequest() : CuSeparateRequest(OP_cuTransferAlarm) {}

void CFLTransferAlarmRequest::setData(const char* bytes, uint32_t length)
{
    m_dataText = CuBase64Field::textOf(bytes, length);
}

void CFLTransferAlarmRequest::setPicData(const char* bytes, uint32_t length)
{
    m_picText = CuBase64Field::textOf(bytes, length);
}

void CFLTransferAlarmRequest::bind(CuFieldSet& fs, Wire& w)
{
    fs.add("srcId", srcId);
    fs.add("username", username);
    fs.add("dstId", dstId);
    fs.add("handle", handle);
    fs.add("alarmChkMessage", alarmChkMessage);
    bindAlarm(fs);
    fs.add("count", w.count);
    fs.add("data", w.data);
    fs.add("picDataLen", w.picDataLen);
    fs.add("picData", w.picData);
    fs.add("retransCount", w.retransCount);
}

int CFLTransferAlarmRequest::buildBody()
{
    Wire w;
    w.count = uint32_t(m_dataText.size());
    w.data = m_dataText;
    w.picDataLen = uint32_t(m_picText.size());
    w.picData = m_picText;
    w.retransCount = uint32_t(retransNames.size());
    CuFieldSet fs;
    bind(fs, w);
    std::string b;
    if (!CuKvCodec::append(fs, b))
        return -1;
    for (size_t i = 0; i < retransNames.size(); ++i) {
        const std::string key = kRetransName + std::to_string(i);
        CuFieldSet one;
        one.add(key.c_str(), retransNames[i]);
        if (!CuKvCodec::append(one, b))
            return -1;
    }
    m_body = b;
    return 0;
}

// "retransName_<i>" keys carry an index: the pairs are walked one by one.
int CFLTransferAlarmRequest::parseBody(const char* text, int length)
{
    if (!text || length < 0)
        return -1;
    size_t n = size_t(length);
    Wire w;
    CuFieldSet fs;
    bind(fs, w);
    std::map<uint32_t, std::string> names;
    std::string walked(text, n);
    CuPairWalk::walk(&walked[0], n, INT_MAX, [&](const char* key, const char* value, size_t vlen) {
        const std::string v(value, vlen);
        const size_t pl = sizeof kRetransName - 1;
        if (strncmp(key, kRetransName, pl) == 0) {
            uint32_t i = 0;
            const char* b = key + pl;
            if (*b >= '0' && *b <= '9' && readUInt32(b, b + strlen(b), i))
                names[i] = v;
        } else if (const CuField* f = fs.find(key)) {
            CuFieldSet::assignWhole(*f, v.c_str());
        }
    });
    retransNames.clear();
    for (const auto& e : names)
        if (e.first < w.retransCount)
            retransNames.push_back(e.second);
    if (!CuBase64Field::bytesOf(w.data, w.count, m_data) || !CuBase64Field::bytesOf(w.picData, w.picDataLen, m_picData))
        return -1;
    m_dataText = w.count ? w.data : std::string();
    m_picText = w.picDataLen ? w.picData : std::string();
    return 0;
}
