#include "protocol/messages/CFLCuGetTVWallList.h"

#include <cstring>
#include <string>

#include "protocol/ProtocolText.h"
#include "protocol/XmlCursor.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "protocol/XmlText.h"

CFLCuGetTVWallListRequest::CFLCuGetTVWallListRequest()
{
    setOperation(OP_getTVWallConfigList);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCuGetTVWallListRequest::encode()
{
    if (CuFamily::writeUselessXml(*this, useless()) != 0)
        return -1;
    return encodeRequest();
}

int CFLCuGetTVWallListRequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    TiXmlDocument doc;
    const TiXmlElement* b = CuXmlCodec::parseBody(doc, body(), size_t(bodyLength()));
    if (!b)
        return -1;
    char useless[CFLMessage::kUselessSize] = {0};
    CuFieldSet fs;
    fs.text("useless", useless, sizeof useless, CuRequired);
    if (CuXmlCodec::readFields(b, fs) < 0)
        return -1;
    setUseless(useless);
    return rc;
}

int CFLCuGetTVWallListResponse::buildBody()
{
    return buildDocument("TV-wall list", [this](XmlCursor& xml) {
        xml.addNode("TVWallList");
        for (const CuTVWallInfo& w : walls) {
            xml.addNode("TVWallInfo");
            xml.setAttrInt("dbid", int32_t(w.dbid));
            xml.setAttr("name", w.name);
            xml.setAttr("orgCode", w.orgCode);
            xml.setAttrUInt("stat", uint32_t(w.stat));
            xml.setAttrUInt("right", uint32_t(w.right));
            xml.setAttrUInt("version", uint32_t(w.version));
            xml.outOfNode();
        }
        xml.outOfNode();
    });
}

int CFLCuGetTVWallListResponse::parseBody(const char* text, int length)
{
    if (!text || length <= 0)
        return -1;
    walls.clear();
    TiXmlDocument doc;
    if (!ParseXmlText(doc, text, size_t(length), TIXML_ENCODING_UNKNOWN))
        return 0;
    const TiXmlElement* root = doc.FirstChildElement("TVWallList");
    if (!root)
        return 0;
    for (const TiXmlElement* e = root->FirstChildElement("TVWallInfo"); e; e = e->NextSiblingElement("TVWallInfo")) {
        CuTVWallInfo w;
        const char* v;
        w.dbid = (v = e->Attribute("dbid")) ? protocol_text::strtoul32(v) : 0;
        qbx::DStr::strcpy_x(w.name, sizeof w.name, (v = e->Attribute("name")) ? v : "");
        qbx::DStr::strcpy_x(w.orgCode, sizeof w.orgCode, (v = e->Attribute("orgCode")) ? v : "");
        w.stat = (v = e->Attribute("stat")) ? int32_t(strtol(v, nullptr, 10)) : 0;
        w.right = (v = e->Attribute("right")) ? int32_t(strtol(v, nullptr, 10)) : 0;
        w.version = (v = e->Attribute("version")) ? int32_t(strtol(v, nullptr, 10)) : 0;
        walls.push_back(w);
    }
    return 0;
}
