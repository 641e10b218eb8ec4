#include "protocol/messages/CFLIvsAlarmWithPic.h"

#include "protocol/messages/CheckpointFields.h"

#include "protocol/CFLBase64.h"
#include "protocol/messages/CuTailPairs.h"

namespace {

void keepBase64(CuOwnedText& text, uint32_t& length, const char* bytes, uint32_t n)
{
    text.clear();
    length = 0;
    if (!bytes || n == 0)
        return;
    std::string b = base64Encode(bytes, n);
    length = text.keep(b.c_str(), b.size());
}

// Decodes a received Base64 block into out; a block that does not decode
// leaves no bytes.
void keepDecoded(CuOwnedText& out, uint32_t& length, uint32_t announced, const std::string& text, size_t room)
{
    out.reset(room + 1);
    length = 0;
    if (announced == 0 || text.empty())
        return;
    int n = base64DecodeTo(text.data(), text.size(), out.data(), room);
    length = n > 0 ? uint32_t(n) : 0;
}

} // namespace

CFLIvsAlarmWithPicRequest::CFLIvsAlarmWithPicRequest() : CuSeparateRequest(OP_cuIVSAlarmWithPic) {}

void CFLIvsAlarmWithPicRequest::setData(const char* bytes, uint32_t length)
{
    keepBase64(m_data, m_dataLength, bytes, length);
}

void CFLIvsAlarmWithPicRequest::setPicData(const char* bytes, uint32_t length)
{
    keepBase64(m_pic, m_picLength, bytes, length);
}

void CFLIvsAlarmWithPicRequest::bind(CuFieldSet& fs)
{
    cuBindAlarmHead(fs, *this);
    fs.add("ip", ip);
    fs.add("alarmSeq", alarmSeq);
}

int CFLIvsAlarmWithPicRequest::buildBody()
{
    if ((m_dataLength != 0 && !m_data.held()) || (m_picLength != 0 && !m_pic.held()))
        return -1;
    CuFieldSet fs;
    bind(fs);
    uint32_t count = m_dataLength;
    uint32_t picDataLen = m_picLength;
    fs.add("count", count);
    std::string body(fs.size() * 1024 + 1, '\0');
    int n = CuKvCodec::write(fs, 1024, &body[0], body.size());
    if (n < 0)
        return -1;
    body.resize((size_t)n);
    body += "&data=";
    if (m_data.held())
        body += m_data.get();
    body += "&picDataLen=" + std::to_string(picDataLen) + "&picData=";
    if (m_pic.held())
        body += m_pic.get();
    m_bodyLength = m_body.keep(body.c_str(), body.size());
    return 0;
}

int CFLIvsAlarmWithPicRequest::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    m_body.set(text, length);
    m_bodyLength = length;
    CuFieldSet fs;
    bind(fs);
    uint32_t count = 0;
    uint32_t picDataLen = 0;
    std::string data;
    std::string pic;
    fs.add("count", count);
    fs.add("picDataLen", picDataLen);
    fs.add("data", data);
    CuTailPairs::read(text, length, 13, "picData", fs, pic);
    keepDecoded(m_data, m_dataLength, count, data, length);
    keepDecoded(m_pic, m_picLength, picDataLen, pic, length);
    return 0;
}
