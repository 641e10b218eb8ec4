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

int CFLCuGetSchemeListResponse::buildBody()
{
    return buildDocument("scheme list", [this](XmlCursor& xml) {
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
    });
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
