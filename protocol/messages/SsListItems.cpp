#include "protocol/messages/SsListItems.h"

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuFieldSet.h"

namespace SsListXml {

namespace {

template <size_t N>
void text(XmlCursor& c, const char* name, char (&field)[N])
{
    cuCopyText(field, N, c.getAttrValue(name).c_str());
}

} // namespace

void write(XmlCursor& c, int32_t count, const std::vector<MdsCfgItem>& items)
{
    c.addNode("MDS");
    c.setAttrInt("count", count);
    for (const MdsCfgItem& i : items) {
        c.addNode("MDSList");
        c.setAttrUInt("dbid", i.dbid);
        c.setAttrValue("devid", i.devid);
        c.setAttrValue("mdsip", i.mdsip);
        c.setAttrUInt("mdsport", i.mdsport);
        c.setAttrValue("username", i.username);
        c.setAttrValue("password", i.password);
        c.outOfNode();
    }
    c.outOfNode();
}

void write(XmlCursor& c, int32_t count, const std::vector<StorePlanItem>& items)
{
    c.addNode("STORE");
    c.setAttrInt("count", count);
    for (const StorePlanItem& i : items) {
        c.addNode("StoreList");
        c.setAttrUInt("dbid", i.dbid);
        c.setAttrValue("devid", i.devid);
        c.setAttrValue("channelid", i.channelid);
        c.setAttrUInt("enable", i.enable);
        c.setAttrUInt("startHour", i.startHour);
        c.setAttrUInt("startMins", i.startMins);
        c.setAttrUInt("startSec", i.startSec);
        c.setAttrUInt("endHour", i.endHour);
        c.setAttrUInt("endMins", i.endMins);
        c.setAttrUInt("endSec", i.endSec);
        c.setAttrValue("week", i.week);
        c.setAttrUInt("assiststream", i.assiststream);
        c.setAttrUInt("prerectime", i.prerectime);
        c.setAttrUInt("redundancy", i.redundancy);
        c.outOfNode();
    }
    c.outOfNode();
}

void read(XmlCursor& c, std::vector<MdsCfgItem>& items)
{
    if (!c.hasNode("MDSList"))
        return;
    c.intoNode("MDSList");
    do {
        MdsCfgItem i;
        i.dbid = c.getAttrUInt("dbid");
        text(c, "devid", i.devid);
        text(c, "mdsip", i.mdsip);
        i.mdsport = c.getAttrUInt("mdsport");
        text(c, "username", i.username);
        text(c, "password", i.password);
        items.push_back(i);
    } while (c.nextNode("MDSList"));
    c.outOfNode();
}

void read(XmlCursor& c, std::vector<StorePlanItem>& items)
{
    if (!c.hasNode("StoreList"))
        return;
    c.intoNode("StoreList");
    do {
        StorePlanItem i;
        i.dbid = c.getAttrUInt("dbid");
        text(c, "devid", i.devid);
        text(c, "channelid", i.channelid);
        i.enable = c.getAttrUInt("enable");
        i.startHour = c.getAttrUInt("startHour");
        i.startMins = c.getAttrUInt("startMins");
        i.startSec = c.getAttrUInt("startSec");
        i.endHour = c.getAttrUInt("endHour");
        i.endMins = c.getAttrUInt("endMins");
        i.endSec = c.getAttrUInt("endSec");
        text(c, "week", i.week);
        i.assiststream = c.getAttrUInt("assiststream");
        i.prerectime = c.getAttrUInt("prerectime");
        i.redundancy = c.getAttrUInt("redundancy");
        items.push_back(i);
    } while (c.nextNode("StoreList"));
    c.outOfNode();
}

void keep(XmlCursor& c, std::string& text, int32_t& length)
{
    std::string out;
    c.saveString(out);
    text = out;
    length = (int32_t)out.size();
}

} // namespace SsListXml
