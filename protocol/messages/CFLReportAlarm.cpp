#include "protocol/messages/CFLReportAlarm.h"

#include <climits>
#include <cstring>

#include "protocol/CFLBase64.h"
#include "protocol/ProtocolText.h"
#include "protocol/messages/CuKvCodec.h"
#include "protocol/messages/CuPairWalk.h"

using namespace protocol_text;

namespace {

void keepBase64(const char* bytes, uint32_t length, std::unique_ptr<char[]>& buf, uint32_t& count)
{
    buf.reset();
    count = 0;
    if (!bytes || length == 0)
        return;
    std::string text = base64Encode(bytes, length);
    buf.reset(new char[text.size() + 1]);
    memcpy(buf.get(), text.c_str(), text.size() + 1);
    count = static_cast<uint32_t>(text.size());
}

// Index of a per-video key "<base>_<i>" with i below n, or -1.
long videoIndex(const std::string& key, const char* base, long n)
{
    size_t bl = strlen(base);
    if (key.size() <= bl + 1 || key.compare(0, bl, base) != 0 || key[bl] != '_')
        return -1;
    uint32_t i = 0;
    const char* b = key.data() + bl + 1;
    if (*b < '0' || *b > '9' || !readUInt32(b, key.data() + key.size(), i) || static_cast<long>(i) >= n)
        return -1;
    return static_cast<long>(i);
}

} // namespace

CFLReportAlarmRequest::CFLReportAlarmRequest() : CuSeparateRequest(OP_ReportAlarm) {}

void CFLReportAlarmRequest::setData(const char* bytes, uint32_t length)
{
    keepBase64(bytes, length, m_data, m_count);
}

void CFLReportAlarmRequest::setPicData(const char* bytes, uint32_t length)
{
    keepBase64(bytes, length, m_picData, m_picDataLen);
}

// The fields of the body before the linked videos, in wire order; the data
// and picture travel as Base64 texts of their announced lengths.
struct CFLReportAlarmRequest::Wire {
    uint32_t count = 0;
    std::string data;
    uint32_t picDataLen = 0;
    uint32_t intervention = 0;
    std::string picData;
    int32_t videos = 0;
};

void CFLReportAlarmRequest::bind(CuFieldSet& fs, Wire& w)
{
    bindAlarm(fs);
    fs.add("msgExtra", msgExtra);
    fs.add("count", w.count);
    fs.add("data", w.data);
    fs.add("picDataLen", w.picDataLen);
    fs.add("Intervention", w.intervention);
    fs.add("picData", w.picData);
    fs.add("linkVideoCount", w.videos);
}

int CFLReportAlarmRequest::buildBody()
{
    if ((!m_data && m_count) || (!m_picData && m_picDataLen))
        return -1;
    Wire w;
    w.count = m_count;
    w.data = m_data ? std::string(m_data.get(), m_count) : std::string();
    w.picDataLen = m_picDataLen;
    w.intervention = m_intervention;
    w.picData = m_picData ? std::string(m_picData.get(), m_picDataLen) : std::string();
    w.videos = static_cast<int32_t>(linkVideos.size());
    CuFieldSet fs;
    bind(fs, w);
    std::string b;
    if (!CuKvCodec::append(fs, b))
        return -1;
    for (size_t i = 0; i < linkVideos.size(); ++i) {
        ReportAlarmLinkVideo v = linkVideos[i];
        const std::string n = std::to_string(i);
        const std::string keys[] = {"cameraid_" + n, "alarmTime_" + n, "lastTime_" + n};
        CuFieldSet one;
        one.add(keys[0].c_str(), v.cameraid);
        one.add(keys[1].c_str(), v.alarmTime);
        one.add(keys[2].c_str(), v.lastTime);
        if (!CuKvCodec::append(one, b))
            return -1;
    }
    m_body.reset(new char[b.size() + 1]);
    memcpy(m_body.get(), b.c_str(), b.size() + 1);
    m_bodyLength = static_cast<uint32_t>(b.size());
    return 0;
}

namespace {

void decodeInto(const std::string& text, uint32_t announced, size_t n, std::unique_ptr<char[]>& buf, uint32_t& count)
{
    buf.reset(new char[n + 1]());
    count = 0;
    if (announced == 0 || text.empty())
        return;
    int got = base64DecodeTo(text.data(), text.size(), buf.get(), n);
    count = got > 0 ? static_cast<uint32_t>(got) : 0;
}

} // namespace

// The per-video keys carry an index, and a video is complete at its
// "lastTime": the pairs are walked one by one, not looked up in a set.
int CFLReportAlarmRequest::parseBody(const char* text, int length)
{
    if (!text || length < 0)
        return -1;
    size_t n = static_cast<size_t>(length);
    m_body.reset(new char[n + 1]);
    memcpy(m_body.get(), text, n);
    m_body[n] = '\0';
    m_bodyLength = static_cast<uint32_t>(n + 1);
    Wire w;
    w.intervention = m_intervention;
    CuFieldSet fs;
    bind(fs, w);
    long videos = 0;
    ReportAlarmLinkVideo current;
    std::string walked(text, n);
    auto whole = [](auto& field, const std::string& v) {
        CuFieldSet one;
        one.add("", field);
        CuFieldSet::assignWhole(one[0], v.c_str());
    };
    CuPairWalk::walk(&walked[0], n, INT_MAX, [&](const char* key, const char* value, size_t vlen) {
        const std::string k(key);
        const std::string v(value, vlen);
        if (videoIndex(k, "cameraid", videos) >= 0) {
            current.cameraid = v;
        } else if (videoIndex(k, "alarmTime", videos) >= 0) {
            whole(current.alarmTime, v);
        } else if (videoIndex(k, "lastTime", videos) >= 0) {
            whole(current.lastTime, v);
            linkVideos.push_back(current);
            current = ReportAlarmLinkVideo();
        } else if (k == "linkVideoCount") {
            w.videos = 0;
            whole(w.videos, v);
            videos = w.videos > 0 ? w.videos : 0;
        } else if (const CuField* f = fs.find(k.c_str())) {
            CuFieldSet::assignWhole(*f, v.c_str());
        }
    });
    m_intervention = w.intervention;
    decodeInto(w.data, w.count, n, m_data, m_count);
    decodeInto(w.picData, w.picDataLen, n, m_picData, m_picDataLen);
    return 0;
}
