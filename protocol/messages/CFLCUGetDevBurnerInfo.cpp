#include "protocol/messages/CFLCUGetDevBurnerInfo.h"

CFLCUGetDevBurnerInfoRequest::CFLCUGetDevBurnerInfoRequest() : CuKvRequest(OP_CU_GetDevBurnerInfo, 256, 256) {}

void CFLCUGetDevBurnerInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("_deviceId", _deviceId);
}

CFLCUGetDevBurnerInfoResponse::CFLCUGetDevBurnerInfoResponse()
{
    setOperation(OP_CU_GetDevBurnerInfo);
    setMethodCode(HTTP_METHOD_POST);
}

void CFLCUGetDevBurnerInfoResponse::Entry::bind(CuFieldSet& fs, CuEntryKeys& key)
{
    fs.add(key("burnerId"), burnerId);
    fs.add(key("param1"), param1);
    fs.add(key("param2"), param2);
    fs.add(key("param3"), param3);
    fs.add(key("burnerName"), burnerName);
}

int CFLCUGetDevBurnerInfoResponse::encode()
{
    count = uint32_t(entries.size());
    CuFieldSet head;
    bind(head);
    std::string text;
    if (!CuKvEntries::append(head, entries, "_", text) || CuKvEntries::setBody(*this, text, HTTP_CT_OCTET_STREAM) < 0)
        return -1;
    return encodeResponse();
}

int CFLCUGetDevBurnerInfoResponse::decode(const char* text, int length)
{
    count = 0;
    entries.clear();
    bodyResult = 0;
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0 || CuFamily::isFailureAnswer(*this))
        return rc;
    // The answer stands whatever its body holds: a body that does not read
    // is told by bodyResult, so the request it answers is not left waiting.
    bodyResult = -1;
    CuFieldSet head;
    bind(head);
    const size_t n = size_t(bodyLength());
    if (!CuFamily::holdsRequired(body(), n, head))
        return rc;
    CuKvCodec::read(body(), n, 512, head);
    if (!CuKvEntries::read(body(), n, 512, count, kMaxBurners, "_", entries)) {
        count = 0;
        entries.clear();
        return rc;
    }
    bodyResult = int(entries.size());
    return rc;
}
