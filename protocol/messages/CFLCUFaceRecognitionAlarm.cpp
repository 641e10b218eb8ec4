#include "protocol/messages/CFLCUFaceRecognitionAlarm.h"

#include <cstring>

#include "protocol/messages/CuKvCodec.h"
#include "qbx/DPrintLog.h"

namespace {

const char kJsonKey[] = "jsonData";

} // namespace

CFLCUFaceRecognitionAlarmRequest::CFLCUFaceRecognitionAlarmRequest() : CuKvRequest(OP_CU_FaceRecognitionAlarm, 256, 256)
{
}

void CFLCUFaceRecognitionAlarmRequest::bindHead(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("ptsIp", ptsIp);
    fs.add("ptsIpy", ptsIpy);
    fs.add("picPort", picPort);
    fs.add("picPorty", picPorty);
    fs.add("jsonLen", jsonLen);
}

void CFLCUFaceRecognitionAlarmRequest::bind(CuFieldSet& fs)
{
    bindHead(fs);
    fs.add(kJsonKey, jsonData, CuTailText);
}

std::string CFLCUFaceRecognitionAlarmRequest::builtBody()
{
    jsonLen = int32_t(jsonData.size());
    CuFieldSet head;
    bindHead(head);
    char pairs[1024];
    int n = CuKvCodec::write(head, 256, pairs, sizeof pairs);
    if (n < 0)
        return std::string();
    // The JSON text runs to the body's end as it is ('&' included), which the
    // pair writer would refuse.
    std::string out(pairs, size_t(n));
    out.append("&").append(kJsonKey).append("=").append(jsonData);
    return out;
}

int CFLCUFaceRecognitionAlarmRequest::encode()
{
    std::string b = builtBody();
    if (b.empty()) {
        QBX_ERROR("messages", "face recognition alarm body not built");
        return -1;
    }
    if (b.size() <= size_t(HTTPCommon::kBodySize)) {
        memcpy(bodyBuffer(), b.data(), b.size());
        CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, int(b.size()));
    } else {
        CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, 0);
    }
    return encodeRequest();
}

int CFLCUFaceRecognitionAlarmRequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_SHORT, -2);
    if (rc < 0)
        return rc;
    if (bodyLength() < contentLength())
        return rc; // the body travels apart
    return readPairs(body(), size_t(bodyLength())) < 0 ? -1 : rc;
}

int CFLCUFaceRecognitionAlarmRequest::parseBody(const char* text, int length)
{
    if (!text || length < 0)
        return -1;
    return readPairs(text, size_t(length));
}

int CFLCUFaceRecognitionAlarmRequest::readPairs(const char* text, size_t length)
{
    CuFieldSet fs;
    bind(fs);
    CuKvCodec::read(text, length, length + 2, fs);
    if (jsonLen < 0 || size_t(jsonLen) > jsonData.size()) {
        QBX_ERROR("messages", "face recognition alarm: jsonLen %d for %u bytes of JSON", jsonLen,
                  unsigned(jsonData.size()));
        return -1;
    }
    jsonData.resize(size_t(jsonLen));
    return 0;
}
