#include "protocol/messages/CFLCUAlarmTypeQuery.h"

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuCursorRead.h"

CFLCUAlarmTypeQueryResponse::CFLCUAlarmTypeQueryResponse()
{
    setOperation(OP_alarmTypeQuery);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCUAlarmTypeQueryResponse::writeParams(XmlCursor& c)
{
    c.addNode("ATList");
    for (const CuAlarmTypeRecord& r : alarmTypes) {
        c.addNode("AlarmType");
        c.setInt("ATId", r.ATId);
        c.setString("ATName", r.ATName);
        c.setString("DeviceType", r.DeviceType);
        c.setInt("ATCategory", r.ATCategory);
        c.setString("BaseTypes", r.BaseTypes);
        c.setString("RemarkInfo", r.RemarkInfo);
        c.setInt("ATSys", r.ATSys);
        c.outOfNode();
    }
    c.outOfNode();
    return 0;
}

int CFLCUAlarmTypeQueryResponse::readParams(XmlCursor& c)
{
    c.intoNode("ATList");
    {
        c.intoNode("AlarmType");
        do {
            CuAlarmTypeRecord rec;
            rec.ATId = c.getInt("ATId");
            CuCursorRead::itemText(c, "ATName", rec.ATName);
            CuCursorRead::itemText(c, "DeviceType", rec.DeviceType);
            rec.ATCategory = c.getInt("ATCategory");
            CuCursorRead::itemText(c, "BaseTypes", rec.BaseTypes);
            CuCursorRead::itemText(c, "RemarkInfo", rec.RemarkInfo);
            rec.ATSys = c.getInt("ATSys");
            alarmTypes.push_back(rec);
        } while (c.nextNode("AlarmType"));
        c.outOfNode();
    }
    c.outOfNode();
    return 0;
}
