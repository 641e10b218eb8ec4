#include "protocol/messages/CFLAllDeviceStatus.h"

CFLAllDeviceStatusRequest::CFLAllDeviceStatusRequest()
{
    setOperation(OP_AllDeviceStatus);
    setMethodCode(HTTP_METHOD_POST);
}

void CFLAllDeviceStatusRequest::Entry::bind(CuFieldSet& fs, CuEntryKeys& key)
{
    fs.add(key("devId"), devId);
    fs.add(key("status"), status);
}

int CFLAllDeviceStatusRequest::encode()
{
    CuFieldSet head;
    bind(head);
    std::string text;
    if (!CuKvEntries::append(head, entries, "", text) || CuKvEntries::setBody(*this, text, HTTP_CT_OCTET_STREAM) < 0)
        return -1;
    return encodeRequest();
}

int CFLAllDeviceStatusRequest::decode(const char* text, int length)
{
    entries.clear();
    count = 0;
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    CuFieldSet head;
    bind(head);
    const size_t n = size_t(bodyLength());
    CuKvCodec::read(body(), n, 128, head);
    CuKvEntries::read(body(), n, 128, count, kMaxDevices, "", entries);
    return rc;
}
