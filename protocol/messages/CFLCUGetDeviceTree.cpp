#include "protocol/messages/CFLCUGetDeviceTree.h"

#include <cstring>
#include <vector>

#include "protocol/ProtocolText.h"
#include "qbx/DPrintLog.h"

namespace {

// Number of ids a count stands for.
size_t idsOf(uint32_t count)
{
    if (int32_t(count) <= 0)
        return 0;
    return count < uint32_t(CFLCUGetDeviceTreeRequest::kMaxIds) ? count : size_t(CFLCUGetDeviceTreeRequest::kMaxIds);
}

// Stands for a "devid" key absent from a body (no received value holds a NUL).
const char kAbsent[] = {'\0'};

} // namespace

CFLCUGetDeviceTreeRequest::CFLCUGetDeviceTreeRequest() : CuSeparateRequest(OP_cuGetDevTree) {}

int CFLCUGetDeviceTreeRequest::writePairs(std::string& out)
{
    std::string list;
    size_t n = idsOf(count);
    for (size_t i = 0; i < n; ++i) {
        const char* one = devid[i];
        size_t len = cuTextLen(one, sizeof devid[i]);
        if (memchr(one, '$', len)) {
            QBX_ERROR("messages", "cuGetDevTree body not written: device id %zu holds '$'", i);
            return -1;
        }
        if (i)
            list += '$';
        list.append(one, len);
    }
    CuFieldSet fs;
    fs.add("id", id);
    fs.add("compresstype", compresstype);
    fs.add("count", count);
    fs.add("devid", list);
    std::vector<char> text(list.size() + 128);
    int written = CuKvCodec::write(fs, text.size(), text.data(), text.size());
    if (written < 0)
        return -1;
    out.assign(text.data(), size_t(written));
    return 0;
}

int CFLCUGetDeviceTreeRequest::encode()
{
    if (m_body.held()) {
        memset(bodyBuffer(), 0, HTTPCommon::kBodySize);
        CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, 0);
        return encodeRequest();
    }
    std::string pairs;
    if (writePairs(pairs) != 0)
        return -1;
    if (pairs.size() >= size_t(HTTPCommon::kBodySize)) {
        QBX_ERROR("messages", "cuGetDevTree body of %zu bytes does not fit the message; build it apart", pairs.size());
        return -1;
    }
    memset(bodyBuffer(), 0, HTTPCommon::kBodySize);
    memcpy(bodyBuffer(), pairs.data(), pairs.size());
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, int(pairs.size()));
    return encodeRequest();
}

int CFLCUGetDeviceTreeRequest::decode(const char* text, int length)
{
    int rc = CuSeparateRequest::decode(text, length);
    if (rc < 0)
        return rc;
    if (contentLength() < kLargeBodyThreshold)
        readPairs(body(), size_t(bodyLength()));
    return rc;
}

int CFLCUGetDeviceTreeRequest::buildBody()
{
    std::string pairs;
    if (writePairs(pairs) != 0)
        return -1;
    m_body.set(pairs.data(), pairs.size());
    return 0;
}

int CFLCUGetDeviceTreeRequest::parseBody(const char* text, int length)
{
    if (!text || length < 0)
        return -1;
    readPairs(text, strnlen(text, size_t(length)));
    return 0;
}

void CFLCUGetDeviceTreeRequest::readPairs(const char* text, size_t len)
{
    std::string list(kAbsent, 1);
    CuFieldSet fs;
    fs.add("id", id);
    fs.add("compresstype", compresstype);
    fs.add("count", count);
    fs.add("devid", list);
    CuKvCodec::read(text, len, len + 1, fs);
    if (list == std::string(kAbsent, 1))
        return;
    size_t pos = 0;
    size_t n = idsOf(count);
    for (size_t i = 0; i < n; ++i) {
        size_t end = list.find('$', pos);
        // Each id reads as a value does: trimmed, and trimmed again where a
        // cut to 63 characters ends in blanks.
        const char* from = list.data() + pos;
        const char* to = end == std::string::npos ? list.data() + list.size() : list.data() + end;
        protocol_text::trimRange(from, to);
        const std::string one(from, to);
        cuCopyText(devid[i], sizeof devid[i], one.c_str());
        size_t kept = strlen(devid[i]);
        while (kept > 0 && protocol_text::isTrimChar(devid[i][kept - 1]))
            devid[i][--kept] = '\0';
        if (end == std::string::npos)
            break;
        pos = end + 1;
    }
}

int CFLCUGetDeviceTreeExRequest::encode()
{
    setContentTypeCode(HTTP_CT_OCTET_STREAM);
    return encodeRequest();
}
