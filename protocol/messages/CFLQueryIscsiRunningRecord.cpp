#include "protocol/messages/CFLQueryIscsiRunningRecord.h"

#include <cstring>
#include <string>

#include "protocol/ProtocolText.h"
#include "protocol/XmlCursor.h"
#include "protocol/messages/CuCursorFields.h"
#include "qbx/DPrintLog.h"

void IscsiRunningRecordInfo::bind(CuFieldSet& fs)
{
    fs.add("devid", devid);
    fs.add("channelno", channelno);
    fs.add("streamtype", streamtype);
    fs.add("streamid", streamid);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
    fs.add("diskuuid", diskuuid);
    fs.add("filename", filename);
    fs.add("totalsize", totalsize);
}

CFLQueryIscsiRunningRecordRequest::CFLQueryIscsiRunningRecordRequest()
    : CuKvRequest(OP_queryIscsiRunningRecord, 256, 256)
{
}

void CFLQueryIscsiRunningRecordRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("streamtype", streamtype);
}

namespace {

// The count as the answer writes it ("%u"), so a count beyond the signed
// range reads back as the same 32 bits; a signed text reads as before.
int32_t ReadCount(const std::string& text)
{
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    protocol_text::trimRange(begin, end);
    if (begin == end)
        return 0;
    uint32_t u = 0;
    int32_t s = 0;
    if (protocol_text::readUInt32(begin, end, u))
        return static_cast<int32_t>(u);
    if (protocol_text::readInt32(begin, end, s))
        return s;
    throw std::string("not a number,item=count");
}

} // namespace

CFLQueryIscsiRunningRecordResponse::CFLQueryIscsiRunningRecordResponse()
{
    setOperation(OP_queryIscsiRunningRecord);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLQueryIscsiRunningRecordResponse::encode()
{
    std::string out;
    int built = CuCursorFields::buildDocument(out, [&](XmlCursor& c) {
        c.addNode("ISCSI");
        c.setAttrUInt("count", (uint32_t)count);
        CuCursorFields::writeItems(c, "ISCSIList", records, CuCursorFields::Numbers::Signed);
        c.outOfNode();
    });
    if (built != 0)
        return -1;
    // A list beyond the fixed body goes out cut.
    size_t n = out.size() < HTTPCommon::kBodySize - 1 ? out.size() : HTTPCommon::kBodySize - 1;
    memcpy(bodyBuffer(), out.data(), n);
    bodyBuffer()[n] = 0;
    CuFamily::setBody(*this, HTTP_CT_TEXT_XML, (int)n);
    return encodeResponse();
}

int CFLQueryIscsiRunningRecordResponse::decode(const char* text_, int length)
{
    int rc = decodeChecked(text_, length, CFL_CHECK_FULL, -1);
    if (rc < 0 || CuFamily::isFailureAnswer(*this))
        return rc;
    try {
        XmlCursor c;
        c.loadString(std::string(body() ? body() : "", body() ? (size_t)bodyLength() : 0));
        c.intoNode("ISCSI");
        count = ReadCount(c.getAttrValue("count"));
        CuCursorFields::readItems(c, "ISCSIList", records, CuCursorFields::Numbers::Signed);
        c.outOfNode();
    } catch (const std::string& e) {
        QBX_ERROR("messages", "[PXK] CFLQueryIscsiRunningRecordResponse::decode: %s", e.c_str());
        return -1;
    } catch (...) {
        QBX_ERROR("messages", "[PXK] CFLQueryIscsiRunningRecordResponse::decode: list unreadable");
        return -1;
    }
    return rc;
}
