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
    fs.add("stum", stum);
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
    fs.add("stum", stum, CuRequired);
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
