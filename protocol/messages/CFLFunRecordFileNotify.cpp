#include "protocol/messages/CFLFunRecordFileNotify.h"

#include <cstdio>
#include <cstring>

#include "protocol/ProtocolText.h"
#include "protocol/messages/CuPairWalk.h"
#include "qbx/DStr.h"

namespace {

const size_t kPairWidth = 128;

} // namespace

CFLFunRecordFileNotifyRequest::CFLFunRecordFileNotifyRequest()
{
    setOperation(OP_funRecordFileNotify);
    setMethodCode(HTTP_METHOD_POST);
}

void CFLFunRecordFileNotifyRequest::bind(CuFieldSet& fs)
{
    fs.add("isPreSSRecord", isPreSSRecord);
    fs.add("recordDBID", recordDBID);
    fs.add("planId", planId);
    fs.add("cameraid", cameraid);
    fs.add("rectype", rectype);
    fs.add("recmode", recmode);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
    fs.add("handle", handle);
    fs.add("filename", filename);
    fs.add("ssId", ssId);
    fs.add("diskid", diskid);
    fs.add("fileLength", fileLength);
}

// Hand-written around the codec: "AlarmID" is a repeated key, one pair per
// list entry, which a field set does not hold.
int CFLFunRecordFileNotifyRequest::encode()
{
    CuFieldSet fs;
    bind(fs);
    for (const std::string& a : AlarmID)
        if (!CuPairWalk::plainValue(a.c_str()))
            return -1;
    char* b = bodyBuffer();
    int n = CuKvCodec::write(fs, kPairWidth, b, HTTPCommon::kBodySize);
    if (n < 0)
        return -1;
    std::string tail = "&";
    char pair[kPairWidth];
    for (const std::string& a : AlarmID) {
        qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%.63s&", "AlarmID", a.c_str());
        tail += pair;
    }
    qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%u", "alarmTime", alarmTime);
    tail += pair;
    size_t room = HTTPCommon::kBodySize - 1 - (size_t)n;
    size_t k = tail.size() < room ? tail.size() : room;
    memcpy(b + n, tail.data(), k);
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, n + (int)k);
    return encodeRequest();
}

int CFLFunRecordFileNotifyRequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    AlarmID.clear();
    recordDBID = 0;
    CuFieldSet fs;
    bind(fs);
    fs.add("alarmTime", alarmTime);
    CuKvCodec::read(body(), (size_t)bodyLength(), kPairWidth, fs);
    // The repeated key: every non-empty value in order of arrival.
    std::string one;
    CuFieldSet alarm;
    alarm.add("AlarmID", one);
    const char* p = body();
    size_t len = p ? strnlen(p, (size_t)bodyLength()) : 0;
    size_t pos = 0;
    while (pos <= len && p) {
        const char* rest = p + pos;
        const char* amp = (const char*)memchr(rest, '&', len - pos);
        bool last = !amp || amp == rest;
        size_t pairLen = last ? len - pos : (size_t)(amp - rest);
        one.clear();
        CuKvCodec::read(rest, pairLen, kPairWidth, alarm);
        if (!one.empty()) {
            // Cut to 63 characters, it ends as a trimmed value does.
            std::string id = one.substr(0, 63);
            while (protocol_text::isTrimChar(id.back()))
                id.pop_back();
            AlarmID.push_back(id);
        }
        if (last)
            break;
        pos += pairLen + 1;
    }
    return rc;
}

CFLFunRecordFileNotifyResponse::CFLFunRecordFileNotifyResponse() : CuXmlResponse(OP_funRecordFileNotify) {}

void CFLFunRecordFileNotifyResponse::bind(CuFieldSet& fs)
{
    fs.add("isPreSSRecord", isPreSSRecord);
    fs.add("dbId", dbId);
    fs.add("recordDBID", recordDBID);
    bindUseless(fs, CuRequired);
}

void CFLFunRecordFileNotifyResponse::bindRead(CuFieldSet& fs)
{
    snprintf(m_recordDBIDText, sizeof m_recordDBIDText, "%lld", (long long)recordDBID);
    fs.add("isPreSSRecord", isPreSSRecord, CuRequired);
    fs.add("dbId", dbId);
    fs.add("recordDBID", m_recordDBIDText, CuRequired);
    bindUseless(fs, CuRequired);
}

int CFLFunRecordFileNotifyResponse::readMore(const TiXmlElement*)
{
    CuFieldSet fs;
    fs.add("recordDBID", recordDBID);
    CuFieldSet::assign(fs[0], m_recordDBIDText);
    return 0;
}
