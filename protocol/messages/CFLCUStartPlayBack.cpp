#include "protocol/messages/CFLCUStartPlayBack.h"

#include <string>

#include "protocol/UrlHelper.h"
#include "qbx/DPrintLog.h"

using CuFamily::textOf;

CFLCUStartPlayBackRequest::CFLCUStartPlayBackRequest()
{
    setOperation(OP_cuStartPlayBack);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCUStartPlayBackRequest::encode()
{
    UrlHelper u;
    int bad = 0;
    bad |= u.setUInt("id", id);
    bad |= u.setInt("source", source);
    bad |= u.setUInt("ssId", ssId);
    bad |= u.setUInt("handle", handle);
    bad |= u.setString("diskid", textOf(diskid, sizeof diskid));
    bad |= u.setString("cameraid", textOf(cameraid, sizeof cameraid));
    bad |= u.setString("filename", textOf(filename, sizeof filename));
    bad |= u.setString("nvrId", textOf(nvrId, sizeof nvrId));
    bad |= u.setUInt("playbackMode", playbackMode);
    if (bad) {
        QBX_ERROR("messages", "playback request not written: a value holds a reserved character");
        return -1;
    }
    CuFamily::setUrlBody(*this, u);
    return encodeRequest();
}

int CFLCUStartPlayBackRequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    UrlHelper u;
    u.parse(body(), (size_t)bodyLength());
    u.getStringTo("filename", filename, sizeof filename);
    u.getStringTo("cameraid", cameraid, sizeof cameraid);
    u.getStringTo("diskid", diskid, sizeof diskid);
    u.getStringTo("nvrId", nvrId, sizeof nvrId);
    id = u.getUInt("id");
    source = (uint8_t)u.getUInt("source");
    ssId = u.getUInt("ssId");
    handle = u.getUInt("handle");
    playbackMode = u.getUInt("playbackMode");
    return rc;
}

CFLCUStartPlayBackResponse::CFLCUStartPlayBackResponse() : CuMediaAnswer(OP_cuStartPlayBack) {}
