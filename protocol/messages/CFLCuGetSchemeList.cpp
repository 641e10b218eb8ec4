#include "protocol/messages/CFLCuGetSchemeList.h"

#include <cstring>
#include <string>

#include "protocol/XmlCursor.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"

CFLCuGetSchemeListRequest::CFLCuGetSchemeListRequest() : CuKvRequest(OP_cuGetSchemeList, 4224, 4224) {}

void CFLCuGetSchemeListRequest::bind(CuFieldSet& fs)
{
    fs.add("Param", Param);
}

CFLCuGetSchemeListResponse::CFLCuGetSchemeListResponse() : CuSeparateResponse(OP_cuGetSchemeList) {}

int CFLCuGetSchemeListResponse::encode()
{
    http().setContentTypeCode(HTTP_CT_TEXT_XML);
    return CuSeparateResponse::encode();
}

int CFLCuGetSchemeListResponse::buildBody()
{
    try {
        XmlCursor xml;
        xml.createDocument("1.0", "UTF-8", nullptr);
        xml.addNode("Scheme");
        for (const SchemeListItem& s : items) {
            xml.addNode("SchemeList");
            xml.setAttrInt("dbid", int32_t(s.dbid));
            xml.setAttr("schemename", s.schemename);
            xml.setAttrInt("templateid", int32_t(s.templateid));
            xml.setAttr("desc", s.desc);
            xml.setAttrInt("status", s.status);
            xml.outOfNode();
        }
        xml.outOfNode();
        std::string text;
        xml.saveString(text);
        m_body.set(text.data(), text.size());
    } catch (const std::string& e) {
        QBX_ERROR("messages", "scheme list not written: %s", e.c_str());
        return -1;
    }
    return 0;
}

int CFLCuGetSchemeListResponse::parseBody(const char* text, int length)
{
    if (!text || length < 0)
        return -1;
    try {
        XmlCursor xml;
        xml.loadString(std::string(text, strnlen(text, size_t(length))));
        xml.intoNode("Scheme");
        if (xml.hasNode("SchemeList")) {
            xml.intoNode("SchemeList");
            do {
                SchemeListItem s;
                s.dbid = xml.getAttrUInt("dbid");
                s.templateid = xml.getAttrUInt("templateid");
                qbx::DStr::strcpy_x(s.schemename, sizeof s.schemename, xml.getAttr("schemename").c_str());
                qbx::DStr::strcpy_x(s.desc, sizeof s.desc, xml.getAttr("desc").c_str());
                s.status = qbx::DStr::atoi(xml.getAttr("status").c_str());
                items.push_back(s);
            } while (xml.nextNode("SchemeList"));
            xml.outOfNode();
        }
        xml.outOfNode();
    } catch (const std::string& e) {
        QBX_ERROR("messages", "scheme list not read: %s", e.c_str());
        return -1;
    }
    return 0;
}
