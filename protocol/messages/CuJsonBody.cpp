#include "protocol/messages/CuJsonBody.h"

#include <string>

#include "protocol/CFLJsonBody.h"
#include "qbx/DPrintLog.h"

namespace CuJsonBody {

int write(HTTPCommon& h, const qbx::Json::Value& value)
{
    std::string text = qbx::Json::StyledWriter().write(value);
    int compressType = 0, beforeCompress = 0, beforeBase64 = 0;
    if (CFLPackJsonBody(text, compressType, beforeCompress, beforeBase64) != 0)
        return -1;
    if (text.size() > size_t(HTTPCommon::kBodySize)) {
        QBX_ERROR("messages", "JSON body of %zu bytes does not fit the message", text.size());
        return -1;
    }
    h.setHeaderNumber(HTTP_HDR_CONTENT_COMPRESS_TYPE, compressType);
    h.setHeaderNumber(HTTP_HDR_CONTENT_BEFORE_COMPRESS_LENGTH, beforeCompress);
    h.setHeaderNumber(HTTP_HDR_CONTENT_BEFORE_BASE64_LENGTH, beforeBase64);
    return h.setBody(text.data(), int(text.size())) < 0 ? -1 : 0;
}

int read(const HTTPCommon& h, const char* body, int length, qbx::Json::Value& value)
{
    if (!body || length < 0)
        return -1;
    return CFLUnpackJsonBody(value, body, size_t(length), h.headerNumber(HTTP_HDR_CONTENT_COMPRESS_TYPE),
                             h.headerNumber(HTTP_HDR_CONTENT_BEFORE_COMPRESS_LENGTH),
                             h.headerNumber(HTTP_HDR_CONTENT_BEFORE_BASE64_LENGTH));
}

} // namespace CuJsonBody
