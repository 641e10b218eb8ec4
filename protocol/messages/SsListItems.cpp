#include "protocol/messages/SsListItems.h"

void MdsCfgItem::bind(CuFieldSet& fs)
{
    fs.add("dbid", dbid);
    fs.add("devid", devid);
    fs.add("mdsip", mdsip);
    fs.add("mdsport", mdsport);
    fs.add("username", username);
    fs.add("password", password);
}

void StorePlanItem::bind(CuFieldSet& fs)
{
    fs.add("dbid", dbid);
    fs.add("devid", devid);
    fs.add("channelid", channelid);
    fs.add("enable", enable);
    fs.add("startHour", startHour);
    fs.add("startMins", startMins);
    fs.add("startSec", startSec);
    fs.add("endHour", endHour);
    fs.add("endMins", endMins);
    fs.add("endSec", endSec);
    fs.add("week", week);
    fs.add("assiststream", assiststream);
    fs.add("prerectime", prerectime);
    fs.add("redundancy", redundancy);
}

namespace SsListXml {

void keep(XmlCursor& c, std::string& text, int32_t& length)
{
    std::string out;
    c.saveString(out);
    text = out;
    length = (int32_t)out.size();
}

} // namespace SsListXml
