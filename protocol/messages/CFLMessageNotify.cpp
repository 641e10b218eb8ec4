#include "protocol/messages/CFLMessageNotify.h"

#include <cstring>

namespace {

const size_t kPairWidth = 1152;

} // namespace

CFLMessageNotifyRequest::CFLMessageNotifyRequest()
{
    setOperation(OP_msgNotify);
    setMethodCode(HTTP_METHOD_POST);
}

void CFLMessageNotifyRequest::bind(CuFieldSet& fs)
{
    fs.add("msgtype", msgtype);
    fs.add("size", size);
}

// Hand-written: the raw data bytes after "data=" are counted by "size", not
// by a separator, which the key=value codec cannot express.
int CFLMessageNotifyRequest::encode()
{
    CuFieldSet fs;
    bind(fs);
    char* b = bodyBuffer();
    int n = CuKvCodec::write(fs, kPairWidth, b, HTTPCommon::kBodySize);
    if (n < 0)
        return -1;
    uint32_t count = size < kDataSize ? size : kDataSize;
    static const char kKey[] = "&data=";
    memcpy(b + n, kKey, sizeof kKey - 1);
    n += (int)(sizeof kKey - 1);
    memcpy(b + n, data, count);
    n += (int)count;
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, n);
    return encodeRequest();
}

int CFLMessageNotifyRequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    CuFieldSet fs;
    bind(fs);
    const char* p = body();
    size_t len = (size_t)bodyLength();
    if (!p)
        return rc;
    for (;;) {
        const char* amp = (const char*)memchr(p, '&', len);
        if (!amp || amp == p) {
            // The last pair carries the data when it begins with "data";
            // the copy stops at the bytes that arrived and at the field.
            if (len >= 4 && memcmp(p, "data", 4) == 0) {
                const char* eq = (const char*)memchr(p, '=', len);
                if (eq) {
                    size_t avail = len - (size_t)(eq + 1 - p);
                    size_t n = size < kDataSize ? size : kDataSize;
                    if (n > avail)
                        n = avail;
                    memcpy(data, eq + 1, n);
                }
            }
            break;
        }
        size_t pairLen = (size_t)(amp - p);
        CuKvCodec::read(p, pairLen, kPairWidth, fs);
        p = amp + 1;
        len -= pairLen + 1;
    }
    return rc;
}
