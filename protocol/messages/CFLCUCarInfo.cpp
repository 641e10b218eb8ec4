#include "protocol/messages/CFLCUCarInfo.h"

CFLCUCarInfoRequest::CFLCUCarInfoRequest() : CuKvRequest(OP_cuStartCarInfo, 192, 128) {}

void CFLCUCarInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
    fs.add("type", type);
    fs.add("streamtype", streamtype);
    fs.add("msg1", msg1, CuOmitEmpty);
}

CFLCUCarInfoResponse::CFLCUCarInfoResponse() : CuXmlResponse(OP_cuStartCarInfo) {}

void CFLCUCarInfoResponse::bind(CuFieldSet& fs)
{
    fs.add("ip", ip);
    fs.add("port", port);
    fs.add("rate", rate);
    fs.add("type", type);
    fs.add("stum", m_stumWire);
    fs.add("protocol", protocol);
    fs.add("stumport", stumport);
    fs.add("model", model);
    fs.add("manufacturer", manufacturer);
    fs.add("session", session);
    fs.add("token", token);
    fs.add("url", url);
    fs.add("username", username);
    fs.add("password", password);
}

void CFLCUCarInfoResponse::bindRead(CuFieldSet& fs)
{
    fs.add("port", port, CuRequired);
    fs.add("type", type, CuRequired);
    fs.add("rate", rate, CuRequired);
    fs.add("stum", m_stumWire, CuRequired);
    fs.add("protocol", protocol, CuRequired);
    fs.add("stumport", stumport, CuRequired);
    fs.add("model", model, CuRequired);
    fs.add("manufacturer", manufacturer, CuRequired);
    fs.add("session", session, CuRequired);
    fs.add("token", token, CuRequired);
    fs.add("ip", ip, CuRequired);
    fs.add("url", url, CuRequired);
    fs.add("username", username, CuRequired);
    fs.add("password", password, CuRequired);
}

int CFLCUCarInfoResponse::encode()
{
    m_stumWire = stum;
    return CuXmlResponse::encode();
}

int CFLCUCarInfoResponse::decode(const char* text, int length)
{
    m_stumWire = stum;
    int rc = CuXmlResponse::decode(text, length);
    stum = int8_t(uint8_t(uint16_t(m_stumWire) & 0xff));
    return rc;
}
