#include "protocol/messages/CFLQueryIscsiRunningRecord.h"

#include <cstring>
#include <string>

#include "protocol/XmlCursor.h"
#include "qbx/DPrintLog.h"

namespace {

template <size_t N>
void text(XmlCursor& c, const char* name, char (&field)[N])
{
    cuCopyText(field, N, c.getAttr(name).c_str());
}

// Numbers go out "%d"; "-1" reads back as 4294967295.
uint32_t number(XmlCursor& c, const char* name)
{
    std::string v = c.getAttr(name);
    size_t p = v.find_first_not_of(" \t\r\n\v\f");
    if (p != std::string::npos && v[p] == '-')
        return (uint32_t)c.getAttrInt(name);
    return c.getAttrUInt(name);
}

} // namespace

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

CFLQueryIscsiRunningRecordResponse::CFLQueryIscsiRunningRecordResponse()
{
    setOperation(OP_queryIscsiRunningRecord);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLQueryIscsiRunningRecordResponse::encode()
{
    std::string out;
    try {
        XmlCursor c;
        c.createDocument("1.0", "UTF-8", "");
        c.addNode("ISCSI");
        c.setAttrUInt("count", (uint32_t)count);
        for (const IscsiRunningRecordInfo& r : records) {
            c.addNode("ISCSIList");
            c.setAttr("devid", r.devid);
            c.setAttrInt("channelno", r.channelno);
            c.setAttrInt("streamtype", r.streamtype);
            c.setAttrInt("streamid", (int32_t)r.streamid);
            c.setAttrInt("begintime", (int32_t)r.begintime);
            c.setAttrInt("endtime", (int32_t)r.endtime);
            c.setAttr("diskuuid", r.diskuuid);
            c.setAttr("filename", r.filename);
            c.setAttrInt("totalsize", (int32_t)r.totalsize);
            c.outOfNode();
        }
        c.outOfNode();
        c.saveString(out);
    } catch (...) {
        return -1;
    }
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
        count = c.getAttrInt("count");
        if (c.hasNode("ISCSIList")) {
            c.intoNode("ISCSIList");
            do {
                IscsiRunningRecordInfo r;
                text(c, "devid", r.devid);
                r.channelno = (uint16_t)number(c, "channelno");
                r.streamtype = (uint16_t)number(c, "streamtype");
                r.streamid = number(c, "streamid");
                r.begintime = number(c, "begintime");
                r.endtime = number(c, "endtime");
                text(c, "diskuuid", r.diskuuid);
                text(c, "filename", r.filename);
                r.totalsize = number(c, "totalsize");
                records.push_back(r);
            } while (c.nextNode("ISCSIList"));
            c.outOfNode();
        }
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
