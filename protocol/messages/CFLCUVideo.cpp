#include "protocol/messages/CFLCUVideo.h"

#include "protocol/messages/CuMediaAnswer.h"

CFLCUVideoRequest::CFLCUVideoRequest() : CuKvRequest(OP_cuRequestVideo, 192, 128) {}

void CFLCUVideoRequest::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
    fs.add("type", type);
    fs.add("mobile", mobile);
    fs.add("planId", planId);
    fs.add("_trackID", _trackID);
    fs.add("streamtype", streamtype);
    fs.add("msg1", msg1, CuOmitEmpty);
}

CFLCUVideoResponse::CFLCUVideoResponse() : CuXmlResponse(OP_cuRequestVideo) {}

void CFLCUVideoResponse::bind(CuFieldSet& fs)
{
    fs.add("ip", ip, CuRequired);
    fs.add("port", port, CuRequired);
    fs.add("rate", rate, CuRequired);
    fs.add("type", type, CuRequired);
    fs.add("stum", stum, CuRequired);
    fs.add("protocol", protocol, CuRequired);
    fs.add("stumport", stumport, CuRequired);
    fs.add("session", session, CuRequired);
    fs.add("token", token, CuRequired);
    bindSource(fs);
}

void CFLCUVideoResponse::bindRead(CuFieldSet& fs)
{
    cuBindStreamRead(fs, *this);
    fs.add("session", session, CuRequired);
    fs.add("token", token, CuRequired);
    fs.add("ip", ip, CuRequired);
    bindSource(fs);
}

void CFLCUVideoResponse::bindSource(CuFieldSet& fs)
{
    fs.add("url", url, CuRequired);
    fs.add("model", model, CuRequired);
    fs.add("manufacturer", manufacturer, CuRequired);
    fs.add("username", username, CuRequired);
    fs.add("password", password, CuRequired);
    fs.add("trackID", trackID);
}
