#include "protocol/messages/CFLCUSaveInterrogationInfo.h"

#include <string>

#include "protocol/messages/CuTailPairs.h"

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
    return CuTailPairs::write(m_body, fs, "_data", m_dataLength, m_data);
}

int CFLCUSaveInterrogationInfoRequest::parseBody(const char* text, int length)
{
    if (!text || length < 0)
        return -1;
    CuFieldSet fs;
    bind(fs);
    std::string data;
    CuTailPairs::read(text, size_t(length), 18, "_data", fs, data);
    CuTailPairs::keep(m_data, data, size_t(length));
    return 0;
}
