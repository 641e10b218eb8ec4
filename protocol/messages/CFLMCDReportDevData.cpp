#include "protocol/messages/CFLMCDReportDevData.h"

CFLMCDReportDevDataRequest::CFLMCDReportDevDataRequest()
{
    setOperation(OP_mcdReportDevData);
    setMethodCode(HTTP_METHOD_POST);
}

void CFLMCDReportDevDataRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id, CuRequired);
    fs.add("count", count, CuRequired);
}

void CFLMCDReportDevDataRequest::Item::bind(CuFieldSet& fs, CuEntryKeys& key)
{
    fs.add(key("text1"), text1);
    fs.add(key("text2"), text2);
    fs.add(key("value"), value);
    fs.add(key("number1"), number1);
    fs.add(key("number2"), number2);
    fs.add(key("data"), data);
    fs.add(key("text3"), text3);
}

int CFLMCDReportDevDataRequest::encode()
{
    count = uint32_t(items.size());
    CuFieldSet head;
    bind(head);
    std::string text;
    if (!CuKvEntries::append(head, items, "_", text) || CuKvEntries::setBody(*this, text, HTTP_CT_OCTET_STREAM) < 0)
        return -1;
    return encodeRequest();
}

int CFLMCDReportDevDataRequest::decode(const char* text, int length)
{
    id[0] = 0;
    count = 0;
    items.clear();
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    CuFieldSet head;
    bind(head);
    const size_t n = size_t(bodyLength());
    if (!CuFamily::holdsRequired(body(), n, head))
        return -1;
    CuKvCodec::read(body(), n, 1280, head);
    if (!CuKvEntries::read(body(), n, 1280, count, kMaxItems, "_", items))
        return -1;
    return rc;
}
