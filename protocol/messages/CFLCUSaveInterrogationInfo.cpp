#include "protocol/messages/CFLCUSaveInterrogationInfo.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "protocol/ProtocolText.h"

void CFLCUSaveInterrogationInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("m_Id", m_Id);
    fs.add("m_InterrogateSeq", m_InterrogateSeq);
    fs.add("m_InterrogateStarttime", m_InterrogateStarttime);
    fs.add("m_InterrogateEndtime", m_InterrogateEndtime);
    fs.add("_len", m_dataLength);
    fs.add("m_InterrogateRoomId", m_InterrogateRoomId);
    fs.add("m_InterroagionStatus", m_InterroagionStatus);
    fs.add("m_dbOperator", m_dbOperator);
    fs.add("m_CaseID", m_CaseID);
    fs.add("m_InterrogateType", m_InterrogateType);
    fs.add("m_InterrogateAddress", m_InterrogateAddress);
    fs.add("m_InterrogateName", m_InterrogateName);
    fs.add("m_InterrogateDep", m_InterrogateDep);
    fs.add("m_InterrogatePerson", m_InterrogatePerson);
    fs.add("m_NotePerson", m_NotePerson);
    fs.add("m_RecordPerson", m_RecordPerson);
    fs.add("m_CDID", m_CDID);
}

void CFLCUSaveInterrogationInfoRequest::setData(uint32_t length, const char* data)
{
    m_dataLength = m_data.keep(data, length);
}

int CFLCUSaveInterrogationInfoRequest::buildBody()
{
    CuFieldSet fs;
    bind(fs);
    std::vector<char> pairs(fs.size() * 1024 + 1);
    if (CuKvCodec::write(fs, 1024, pairs.data(), pairs.size()) < 0)
        return -1;
    m_body.reset(size_t(m_dataLength) + pairs.size() + 1024);
    m_body.append(pairs.data());
    m_body.append("&");
    m_body.append("_data");
    m_body.append("=");
    if (m_data.held())
        m_body.append(m_data.get());
    return 0;
}

int CFLCUSaveInterrogationInfoRequest::parseBody(const char* text, int length)
{
    if (!text || length < 0)
        return -1;
    CuFieldSet fs;
    bind(fs);
    std::string data;
    const char* p = text;
    const char* end = text + strnlen(text, size_t(length));
    for (int piece = 0; piece < 18 && p < end; ++piece) {
        const char* amp = piece < 17 ? protocol_text::findByte(p, end, '&') : nullptr;
        const char* stop = amp ? amp : end;
        const char* eq = protocol_text::findByte(p, stop, '=');
        if (eq) {
            const char* kb = p;
            const char* ke = eq;
            protocol_text::trimRange(kb, ke);
            std::string key(kb, size_t(ke - kb));
            std::string value(eq + 1, size_t(stop - eq - 1));
            if (key == "_data")
                data = value;
            else if (const CuField* f = fs.find(key.c_str()))
                CuFieldSet::assign(*f, value.c_str());
        }
        if (!amp || amp + 1 >= end || amp[1] == '&')
            break;
        p = amp + 1;
    }
    m_data.reset(size_t(length) + 1);
    if (length > 0)
        m_data.appendBytes(data.data(), std::min(data.size(), size_t(length) - 1));
    return 0;
}
