#include "protocol/messages/CFLCUQueryTVWallTaskList.h"

#include <cstring>

#include "protocol/XmlCursor.h"
#include "qbx/DPrintLog.h"

CFLCUQueryTVWallTaskListRequest::CFLCUQueryTVWallTaskListRequest() : CuKvRequest(OP_querytvwalltasklist, 128, 128) {}

void CFLCUQueryTVWallTaskListRequest::bind(CuFieldSet& fs)
{
    fs.add("tvwallId", tvwallId);
}

int CFLCUQueryTVWallTaskListResponse::buildBody()
{
    return buildDocument("task list", [this](XmlCursor& xml) {
        for (const TVWallTaskItem_t& t : tasks) {
            xml.addNode("Task");
            xml.setAttrInt("id", t.id);
            xml.setAttr("name", t.name.c_str());
            xml.setAttr("des", t.description.c_str());
            xml.outOfNode();
        }
    });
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
