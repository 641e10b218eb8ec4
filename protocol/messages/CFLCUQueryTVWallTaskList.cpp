#include "protocol/messages/CFLCUQueryTVWallTaskList.h"

#include <cstring>

#include "protocol/XmlCursor.h"
#include "qbx/DPrintLog.h"

CFLCUQueryTVWallTaskListRequest::CFLCUQueryTVWallTaskListRequest() : CuKvRequest(OP_querytvwalltasklist, 128, 128) {}

void CFLCUQueryTVWallTaskListRequest::bind(CuFieldSet& fs)
{
    fs.add("tvwallId", tvwallId);
}

CFLCUQueryTVWallTaskListResponse::CFLCUQueryTVWallTaskListResponse() : CuSeparateResponse(OP_querytvwalltasklist) {}

int CFLCUQueryTVWallTaskListResponse::encode()
{
    http().setContentTypeCode(HTTP_CT_TEXT_XML);
    return CuSeparateResponse::encode();
}

int CFLCUQueryTVWallTaskListResponse::buildBody()
{
    try {
        XmlCursor xml;
        xml.createDocument("1.0", "UTF-8", nullptr);
        for (const TVWallTaskItem_t& t : tasks) {
            xml.addNode("Task");
            xml.setAttrInt("id", t.id);
            xml.setAttr("name", t.name.c_str());
            xml.setAttr("des", t.description.c_str());
            xml.outOfNode();
        }
        std::string text;
        xml.saveString(text);
        m_body.set(text.data(), text.size());
    } catch (const std::string& e) {
        QBX_ERROR("messages", "task list not written: %s", e.c_str());
        return -1;
    }
    return 0;
}

int CFLCUQueryTVWallTaskListResponse::parseBody(const char* text, int length)
{
    if (!text || length < 0)
        return -1;
    tasks.clear();
    try {
        XmlCursor xml;
        xml.loadString(std::string(text, strnlen(text, size_t(length))));
        if (!xml.hasNode("Task"))
            return 0;
        xml.intoNode("Task");
        do {
            TVWallTaskItem_t t;
            t.id = int32_t(xml.getAttrUInt("id"));
            t.name = xml.getAttr("name");
            t.description = xml.getAttr("des");
            tasks.push_back(t);
        } while (xml.nextNode("Task"));
        xml.outOfNode();
    } catch (const std::string& e) {
        QBX_ERROR("messages", "task list not read: %s", e.c_str());
        tasks.clear();
        return -1;
    }
    return 0;
}
