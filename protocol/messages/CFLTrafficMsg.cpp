#include "protocol/messages/CFLTrafficMsg.h"

#include <cstring>

#include "protocol/UrlHelper.h"

CFLTrafficMsgRequest::CFLTrafficMsgRequest()
{
    setOperation(OP_TrafficMsg);
    setMethodCode(HTTP_METHOD_POST);
}

void CFLTrafficMsgRequest::setData(const char* bytes, size_t length)
{
    m_data.assign(bytes ? bytes : "", bytes ? strnlen(bytes, length) : 0);
    count = uint32_t(m_data.size());
}

std::string CFLTrafficMsgRequest::buildBody() const
{
    return "type=" + std::to_string(type) + "&count=" + std::to_string(count) + "&data=" + m_data;
}

int CFLTrafficMsgRequest::parseBody(const char* text, int length)
{
    if (!text || length < 0)
        return -1;
    std::string body(text, size_t(length));
    size_t at = body.compare(0, 5, "data=") == 0 ? 0 : body.find("&data=");
    std::string head = at == std::string::npos ? body : body.substr(0, at);
    m_data = at == std::string::npos ? std::string() : body.substr(at + (at == 0 ? 5 : 6));
    UrlHelper keys;
    keys.parse(head.c_str(), head.size());
    type = keys.getUInt("type");
    count = keys.getUInt("count");
    return 0;
}

CFLCUTrafficMessageRequest::CFLCUTrafficMessageRequest() : CuKvRequest(OP_CFL_CU_TRAFFICMSG, 3200, 3200) {}

void CFLCUTrafficMessageRequest::bind(CuFieldSet& fs)
{
    bindHead(fs);
    fs.add("param3", param3);
    fs.add("msg1", msg1);
    fs.add("msg2", msg2);
}
