#include "protocol/messages/CFLCUPeopleCount.h"

#include "protocol/messages/CuXmlItems.h"

CFLCUReportPeopleCountRequest::CFLCUReportPeopleCountRequest() : CuKvRequest(OP_cuReportPeopleCount, 640, 640) {}

void CFLCUReportPeopleCountRequest::bind(CuFieldSet& fs)
{
    fs.add("_begin_time", _begin_time);
    fs.add("_end_time", _end_time);
    fs.add("_count_in_ship", _count_in_ship);
    fs.add("_count_out_ship", _count_out_ship);
    fs.add("_memo", _memo);
    fs.add("_department_code", _department_code);
}

CFLCUGetPeopleCountRequest::CFLCUGetPeopleCountRequest() : CuKvRequest(OP_cuGetPeopleCount, 64, 64) {}

void CFLCUGetPeopleCountRequest::bind(CuFieldSet& fs)
{
    fs.add("_begin_time", _begin_time);
    fs.add("_end_time", _end_time);
}

CFLCUGetPeopleCountResponse::CFLCUGetPeopleCountResponse() : CuSeparateResponse(OP_cuGetPeopleCount) {}

int CFLCUGetPeopleCountResponse::parseBody(const char* data, int length)
{
    items.clear();
    TiXmlDocument doc;
    const TiXmlElement* root = CuXmlItems::parse(doc, data, length);
    if (!root)
        return -1;
    for (const TiXmlElement* e = root->FirstChildElement("Data"); e; e = e->NextSiblingElement()) {
        CuPeopleCountItem i;
        i.beginTime = CuXmlItems::textOf(e, "beginTime");
        i.endTime = CuXmlItems::textOf(e, "endTime");
        i.countIn = CuXmlItems::int32Of(e, "count_in_ship");
        i.countOut = CuXmlItems::int32Of(e, "count_out_ship");
        i.memo = CuXmlItems::textOf(e, "memo");
        i.departmentCode = CuXmlItems::textOf(e, "department_code");
        items.push_back(i);
    }
    return 0;
}
