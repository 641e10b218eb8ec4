#include "protocol/CFLReportAlarm.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "protocol/CFLAlarmKv.h"
#include "protocol/CFLBase64.h"
#include "protocol/ProtocolText.h"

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

bool clean(const std::string& s)
{
    return s.find_first_of("&=\r\n") == std::string::npos;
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

CFLReportAlarmRequest::CFLReportAlarmRequest()
{
    setMethodCode(HTTP_METHOD_POST);
    setOperation(OP_ReportAlarm);
}

void CFLReportAlarmRequest::setData(const char* bytes, uint32_t length)
{
    keepBase64(bytes, length, m_data, m_count);
}

void CFLReportAlarmRequest::setPicData(const char* bytes, uint32_t length)
{
    keepBase64(bytes, length, m_picData, m_picDataLen);
}

int CFLReportAlarmRequest::encode()
{
    return HTTPCommon::encode() ? 0 : -1;
}

int CFLReportAlarmRequest::buildBody()
{
    if ((!m_data && m_count) || (!m_picData && m_picDataLen))
        return -1;
    for (const std::string* s : {&AlarmID, &DeviceID, &DeviceName, &ChannelName, &Coding, &Message, &msgExtra})
        if (!clean(*s))
            return -1;
    for (const ReportAlarmLinkVideo& v : linkVideos)
        if (!clean(v.cameraid))
            return -1;
    std::string b;
    char piece[1024];
    auto u = [&](const char* k, uint32_t v) {
        snprintf(piece, sizeof piece, "%s=%u&", k, v);
        b += piece;
    };
    auto t = [&](const char* k, const std::string& v) {
        b += k;
        b += '=';
        b += v;
        b += '&';
    };
    t("AlarmID", AlarmID);
    t("DeviceID", DeviceID);
    t("DeviceName", DeviceName);
    u("Channel", Channel);
    t("ChannelName", ChannelName);
    t("Coding", Coding);
    u("Type", Type);
    u("channelAlarmType", channelAlarmType);
    u("Status", Status);
    snprintf(piece, sizeof piece, "%s=%" PRId64 "&", "Time", Time);
    b += piece;
    u("DeviceType", DeviceType);
    u("AlarmLevel", AlarmLevel);
    t("Message", Message);
    t("msgExtra", msgExtra);
    u("count", m_count);
    t("data", m_data ? std::string(m_data.get(), m_count) : std::string());
    u("picDataLen", m_picDataLen);
    u("Intervention", m_intervention);
    t("picData", m_picData ? std::string(m_picData.get(), m_picDataLen) : std::string());
    u("linkVideoCount", static_cast<uint32_t>(linkVideos.size()));
    for (size_t i = 0; i < linkVideos.size(); ++i) {
        const ReportAlarmLinkVideo& v = linkVideos[i];
        t(("cameraid_" + std::to_string(i)).c_str(), v.cameraid);
        snprintf(piece, sizeof piece, "alarmTime_%zu=%" PRId64 "&", i, v.alarmTime);
        b += piece;
        snprintf(piece, sizeof piece, "lastTime_%zu=%u&", i, v.lastTime);
        b += piece;
    }
    m_body.reset(new char[b.size() + 1]);
    memcpy(m_body.get(), b.c_str(), b.size() + 1);
    m_bodyLength = static_cast<uint32_t>(b.size());
    return 0;
}

namespace {

struct ReportReader : CFLKvVisitor {
    CFLReportAlarmRequest& r;
    uint32_t intervention = 0;
    uint32_t dataLen = 0;
    uint32_t picLen = 0;
    long videos = 0;
    std::string dataText;
    std::string picText;
    ReportAlarmLinkVideo current;
    explicit ReportReader(CFLReportAlarmRequest& req) : r(req) {}

    void field(const std::string& key, const std::string& value) override
    {
        if (key == "AlarmID") r.AlarmID = value;
        else if (key == "DeviceID") r.DeviceID = value;
        else if (key == "DeviceName") r.DeviceName = value;
        else if (key == "ChannelName") r.ChannelName = value;
        else if (key == "Coding") r.Coding = value;
        else if (key == "Message") r.Message = value;
        else if (key == "msgExtra") r.msgExtra = value;
        else if (key == "Channel") CFLReadU32(value, r.Channel);
        else if (key == "Type") CFLReadU32(value, r.Type);
        else if (key == "channelAlarmType") CFLReadU32(value, r.channelAlarmType);
        else if (key == "Status") CFLReadU32(value, r.Status);
        else if (key == "DeviceType") CFLReadU32(value, r.DeviceType);
        else if (key == "AlarmLevel") CFLReadU32(value, r.AlarmLevel);
        else if (key == "Intervention") CFLReadU32(value, intervention);
        else if (key == "Time") CFLReadI64(value, r.Time);
        else if (key == "count") CFLReadU32(value, dataLen);
        else if (key == "data") dataText = value;
        else if (key == "picDataLen") CFLReadU32(value, picLen);
        else if (key == "picData") picText = value;
        else if (key == "linkVideoCount") {
            int32_t n = 0;
            videos = readInt32(value.data(), value.data() + value.size(), n) && n > 0 ? n : 0;
        } else if (videoIndex(key, "cameraid", videos) >= 0) {
            current.cameraid = value;
        } else if (videoIndex(key, "alarmTime", videos) >= 0) {
            CFLReadI64(value, current.alarmTime);
        } else if (videoIndex(key, "lastTime", videos) >= 0) {
            CFLReadU32(value, current.lastTime);
            r.linkVideos.push_back(current);
            current = ReportAlarmLinkVideo();
        }
    }
};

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

int CFLReportAlarmRequest::parseBody(const char* text, int length)
{
    if (!text || length < 0)
        return -1;
    size_t n = static_cast<size_t>(length);
    m_body.reset(new char[n + 1]);
    memcpy(m_body.get(), text, n);
    m_body[n] = '\0';
    m_bodyLength = static_cast<uint32_t>(n + 1);
    ReportReader reader(*this);
    reader.intervention = m_intervention;
    CFLWalkKvBody(m_body.get(), n, n + 1, reader, false);
    m_intervention = reader.intervention;
    decodeInto(reader.dataText, reader.dataLen, n, m_data, m_count);
    decodeInto(reader.picText, reader.picLen, n, m_picData, m_picDataLen);
    return 0;
}
