#include "protocol/CFLJsonBody.h"

#include <memory>
#include <vector>

#include <zlib.h>

#include "protocol/CFLBase64.h"
#include "qbx/DPrintLog.h"

namespace {

int parseJson(qbx::Json::Value& value, const char* text, size_t length)
{
    qbx::Json::CharReaderBuilder builder;
    std::unique_ptr<qbx::Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    qbx::Json::Value v;
    if (!reader->parse(text, text + length, &v, &errors))
        return -1;
    value.swap(v);
    return 0;
}

} // namespace

int CFLPackJsonBody(std::string& text, int& compressType, int& beforeCompress, int& beforeBase64)
{
    size_t n = text.size();
    if (n <= kCFLJsonPlainMax)
        return 0;
    if (n > static_cast<size_t>(kCFLJsonMaxSize))
        return -6;
    uLongf packed = compressBound(static_cast<uLong>(n));
    std::vector<unsigned char> buf(packed);
    if (compress(buf.data(), &packed, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(n)) != Z_OK)
        return -6;
    text = base64Encode(buf.data(), packed);
    compressType = 1;
    beforeCompress = static_cast<int>(n);
    beforeBase64 = static_cast<int>(packed);
    return 0;
}

int CFLUnpackJsonBody(qbx::Json::Value& value, const char* text, size_t length, int compressType, int beforeCompress,
                      int beforeBase64)
{
    if (!text)
        return -1;
    if (compressType < 1)
        return parseJson(value, text, length);
    if (compressType != 1 || beforeCompress < 0 || beforeCompress > kCFLJsonMaxSize || beforeBase64 < 0 ||
        beforeBase64 > kCFLJsonMaxSize) {
        QBX_ERROR("protocol", "packed JSON body refused: type %d, sizes %d/%d", compressType, beforeCompress,
                  beforeBase64);
        return -2;
    }
    std::vector<char> packed(static_cast<size_t>(beforeBase64) + 2, '\0');
    int n = base64DecodeTo(text, length, packed.data(), packed.size());
    if (n < 0)
        return -5;
    std::vector<char> plain(static_cast<size_t>(beforeCompress) + 1, '\0');
    uLongf plainLen = static_cast<uLongf>(beforeCompress) + 1;
    int rc = uncompress(reinterpret_cast<Bytef*>(plain.data()), &plainLen,
                        reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(n));
    if (rc == Z_MEM_ERROR)
        return -3;
    if (rc == Z_BUF_ERROR)
        return -4;
    if (rc != Z_OK)
        return -5;
    return parseJson(value, plain.data(), plainLen);
}
