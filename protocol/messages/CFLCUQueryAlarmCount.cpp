#include "protocol/messages/CFLCUQueryAlarmCount.h"

#include <cstdlib>
#include <cstring>

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuAlarmQuery.h"
#include "qbx/DPrintLog.h"

CFLCUQueryAlarmCountRequest::CFLCUQueryAlarmCountRequest()
    : CuKvRequest(OP_cuQueryAlarmCount, 1088, 1024, CuExactKeys, CuTrailingSeparator)
{
}

void CFLCUQueryAlarmCountRequest::bind(CuFieldSet& fs)
{
    fs.add("userId", userId);
    fs.add("devid", devid);
    cuBindAlarmSpan(fs, *this);
    fs.add("alarmtype", alarmtype);
    fs.add("type", type);
    fs.add("planname", planname);
}

CFLCUQueryAlarmCountResponse::CFLCUQueryAlarmCountResponse()
{
    setOperation(OP_cuQueryAlarmCount);
    setMethodCode(HTTP_METHOD_POST);
}

// "result" with a count attribute and repeated "plan" elements, written and
// read with the XML cursor whose layout the answer keeps.
int CFLCUQueryAlarmCountResponse::encode()
{
    std::string text;
    try {
        XmlCursor c;
        c.createDocument("1.0", "UTF-8", "");
        c.addNode("result");
        c.setAttrUInt("count", (uint32_t)count);
        for (const std::string& n : planNames) {
            c.addNode("plan");
            c.setAttr("name", n.c_str());
            c.outOfNode();
        }
        c.outOfNode();
        c.saveString(text);
    } catch (...) {
        QBX_ERROR("messages", "cuQueryAlarmCount answer: document not written");
        return -1;
    }
    char* b = bodyBuffer();
    memset(b, 0, HTTPCommon::kBodySize);
    size_t n = text.size() < HTTPCommon::kBodySize - 1 ? text.size() : HTTPCommon::kBodySize - 1;
    memcpy(b, text.data(), n);
    CuFamily::setBody(*this, HTTP_CT_TEXT_XML, (int)n);
    return encodeResponse();
}

int CFLCUQueryAlarmCountResponse::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0 || CuFamily::isFailureAnswer(*this))
        return rc;
    try {
        XmlCursor c;
        c.loadString(std::string(body(), (size_t)bodyLength()));
        c.intoNode("result");
        if (!c.hasAttr("count"))
            throw std::string("no count");
        count = (int32_t)strtol(c.getAttr("count").c_str(), nullptr, 10);
        if (c.hasNode("plan")) {
            c.intoNode("plan");
            do {
                planNames.push_back(c.getAttr("name"));
            } while (c.nextNode("plan"));
            c.outOfNode();
        }
        c.outOfNode();
    } catch (...) {
        QBX_ERROR("messages", "cuQueryAlarmCount answer: body not readable");
        return -1;
    }
    return rc;
}
