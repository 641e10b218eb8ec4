#include "sdk/toolkit/XMLArea.h"
#include "qbx/DBase64.h"
#include "qbx/DXml.h"
#include "sdk/toolkit/ToolkitXml.h"
#include <cstdio>
#include <string>

namespace PavoToolKit {

namespace pugi = qbx::pugi;

namespace {

bool Load(pugi::xml_document& doc, char* buffer, int32_t size)
{
    if (!buffer || size <= 0)
        return false;
    return bool(doc.load_buffer_inplace(buffer, size_t(size)));
}

// Each element below the root named rootName, unless the root's "count" is
// 0; the parse result.
template <class F>
int ForEachCounted(char* buffer, int32_t size, const char* rootName, F each)
{
    pugi::xml_document doc;
    if (!Load(doc, buffer, size))
        return XMLArea::RET_NOT_PARSED;
    pugi::xml_node root = doc.child(rootName);
    if (!root)
        return XMLArea::RET_NO_ROOT;
    if (root.attribute("count").as_int(0) == 0)
        return XMLArea::RET_OK;
    for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element)
            each(n);
    return XMLArea::RET_OK;
}

// Appends the points; false when "posCount" cannot be created.
bool AppendPosition(pugi::xml_document& doc, const std::vector<AreaPoint>& points)
{
    pugi::xml_node pos = doc.append_child("AreaPosition");
    pugi::xml_node count = pos.append_child("posCount");
    if (!count)
        return false;
    count.text().set(unsigned(points.size()));
    for (const AreaPoint& p : points) {
        char lon[256], lat[256];
        std::snprintf(lon, sizeof lon, "%lf", p.longitude);
        std::snprintf(lat, sizeof lat, "%lf", p.latitude);
        pugi::xml_node n = pos.append_child("pos");
        n.append_attribute("dwLongitude") = lon;
        n.append_attribute("dwLatidude") = lat;
    }
    return true;
}

} // namespace

int XMLArea::ParseAreaInfos(char* buffer, int32_t size)
{
    m_areas.clear();
    return ForEachCounted(buffer, size, "AreaInfos", [this](pugi::xml_node n) {
        const char* id = n.attribute("areaid").as_string("");
        AreaInfo& area = m_areas[qbx::DStr(id)];
        area.areaType = n.attribute("areatype").as_int(0);
        area.maxSpeed = n.attribute("maxspeed").as_int(0);
        area.carLimit = n.attribute("carlimit").as_int(0);
        qbx::DStr::strcpy_x(area.areaId, sizeof area.areaId, id);
        qbx::DStr::strcpy_x(area.areaAttr, sizeof area.areaAttr, n.attribute("areaattr").as_string(""));
        qbx::DStr::strcpy_x(area.areaName, sizeof area.areaName, n.attribute("areaname").as_string(""));
        const char* detail = n.attribute("area_xml").as_string("");
        std::string decoded;
        if (!qbx::DBase64::Decode(detail, std::string(detail).size(), decoded))
            decoded.clear();
        ParseAreaDetail(qbx::DStr(id), decoded.empty() ? nullptr : &decoded[0], int32_t(decoded.size()));
    });
}

int XMLArea::ParseAreaDetail(qbx::DStr areaId, char* buffer, int32_t size)
{
    AreaInfo& area = m_areas[areaId];
    area.points.clear();
    pugi::xml_document doc;
    if (!Load(doc, buffer, size))
        return RET_NOT_PARSED;
    pugi::xml_node pos = doc.child("AreaPosition");
    if (!pos)
        return RET_NO_ROOT;
    if (qbx::DStr::atoi(pos.child("posCount").text().as_string("")) == 0)
        return RET_OK;
    for (pugi::xml_node p = pos.child("pos"); p; p = p.next_sibling("pos")) {
        AreaPoint point;
        point.longitude = p.attribute("dwLongitude").as_double(0);
        point.latitude = p.attribute("dwLatidude").as_double(0);
        area.points.push_back(point);
    }
    pugi::xml_node time = doc.child("time");
    if (time) {
        AreaSchedule schedule;
        schedule.enable = time.attribute("enable").as_int(0);
        for (pugi::xml_node w = time.child("weekdays"); w; w = w.next_sibling("weekdays")) {
            int day = w.attribute("value").as_int(0);
            if (day < 0 || day > 6)
                continue;
            DaySchedule& d = schedule.days[day];
            d.weekday = day;
            d.periods.clear();
            for (pugi::xml_node per = w.child("period"); per; per = per.next_sibling("period")) {
                TimePeriod tp;
                tp.beginTime = per.attribute("beginTime").as_string("");
                tp.endTime = per.attribute("endTime").as_string("");
                d.periods.push_back(tp);
            }
            area.schedule = schedule;
        }
    }
    return RET_OK;
}

int XMLArea::ParseDeviceAreaRelations(char* buffer, int32_t size)
{
    m_relations.clear();
    return ForEachCounted(buffer, size, "DeviceAreaRelations", [this](pugi::xml_node n) {
        int32_t type = n.attribute("areatype").as_int(0);
        qbx::DStr device(n.attribute("deviceid").as_string(""));
        std::string ids = n.attribute("areaids").as_string("");
        size_t start = 0;
        for (size_t dollar = ids.find('$'); dollar != std::string::npos; dollar = ids.find('$', start)) {
            qbx::DStr area(ids.substr(start, dollar - start));
            if (m_areas.count(area))
                m_relations[device][area] = type;
            start = dollar + 1;
        }
    });
}

int XMLArea::ParseRightConfig(char* buffer, int32_t size)
{
    m_rights.clear();
    pugi::xml_document doc;
    if (!Load(doc, buffer, size))
        return RET_NOT_PARSED;
    pugi::xml_node root = doc.child("RightConfig");
    pugi::xml_node area = root.child("area");
    pugi::xml_node ocx = root.child("ConfigOCX");
    if (!root || !area || !ocx)
        return RET_NO_ROOT;
    struct Switch {
        pugi::xml_node parent;
        const char* name;
        int32_t key;
    };
    const Switch switches[] = {
        {area, "LocalLimitSpeed", 1},  {area, "AllowRunArea", 2},    {area, "ForbidRunArea", 4}, {area, "LeaveArea", 8},
        {area, "DestinationArea", 16}, {area, "CrossOverSpeed", 32}, {ocx, "Show", 64}};
    for (const Switch& s : switches) {
        pugi::xml_node n = s.parent.child(s.name);
        if (!n)
            return RET_NO_ROOT;
        pugi::xml_attribute enable = n.attribute("enable");
        if (!enable)
            return RET_NO_ELEMENT;
        m_rights[s.key] = enable.as_int(0);
    }
    return RET_OK;
}

bool XMLArea::IsRightEnabled(int32_t key)
{
    return m_rights[key] == 1;
}

AreaMap XMLArea::GetAreas()
{
    return m_areas;
}

int XMLArea::GetArea(qbx::DStr areaId, AreaInfo& out)
{
    auto it = m_areas.find(areaId);
    if (it == m_areas.end())
        return -1;
    out = it->second;
    return 0;
}

int XMLArea::AddArea(qbx::DStr areaId, const AreaInfo& info)
{
    m_areas[areaId] = info;
    return 0;
}

int XMLArea::DeleteArea(qbx::DStr areaId)
{
    m_areas.erase(areaId);
    return 0;
}

int XMLArea::ModifyArea(qbx::DStr areaId, const AreaInfo& info)
{
    return AddArea(areaId, info);
}

int XMLArea::CountAreasOfType(int32_t areaType)
{
    int n = 0;
    for (const auto& a : m_areas)
        n += a.second.areaType == areaType ? 1 : 0;
    return n;
}

bool XMLArea::HasAreaName(qbx::DStr name)
{
    for (const auto& a : m_areas)
        if (name.str() == a.second.areaName)
            return true;
    return false;
}

DeviceAreaMap XMLArea::GetDeviceAreaRelations()
{
    return m_relations;
}

int XMLArea::SetDeviceAreas(qbx::DStr deviceId, const AreaTypeMap& areas)
{
    m_relations[deviceId] = areas;
    return 0;
}

int XMLArea::DeleteDeviceAreas(qbx::DStr deviceId)
{
    m_relations.erase(deviceId);
    return 0;
}

int XMLArea::AddDeviceArea(qbx::DStr deviceId, qbx::DStr areaId, int32_t areaType)
{
    m_relations[deviceId][areaId] = areaType;
    m_changedDevices[deviceId] = areaType;
    return 0;
}

int XMLArea::DeleteDeviceArea(qbx::DStr deviceId, qbx::DStr areaId)
{
    AreaTypeMap& areas = m_relations[deviceId];
    auto it = areas.find(areaId);
    if (it != areas.end()) {
        m_changedDevices[deviceId] = it->second;
        areas.erase(it);
    }
    return 0;
}

int XMLArea::GetDeviceAreaCount(qbx::DStr deviceId)
{
    return int(m_relations[deviceId].size());
}

int XMLArea::GetChangedDeviceCount()
{
    return int(m_changedDevices.size());
}

int XMLArea::BuildDeviceAreaRelations(char* buffer, int32_t size, int32_t* length)
{
    if (m_changedDevices.empty())
        return -1;
    pugi::xml_document doc;
    AppendDeclaration(doc);
    pugi::xml_node root = doc.append_child("DeviceAreaRelations");
    root.append_attribute("count") = unsigned(m_changedDevices.size());
    for (const auto& changed : m_changedDevices) {
        std::string ids;
        for (const auto& rel : m_relations[changed.first])
            if (rel.second == changed.second)
                ids += rel.first.str() + "$";
        pugi::xml_node n = root.append_child("relation");
        n.append_attribute("deviceid") = changed.first.c_str();
        n.append_attribute("areatype") = changed.second;
        n.append_attribute("areaids") = ids.c_str();
    }
    PrintToBuffer(doc, buffer, size, length);
    m_changedDevices.clear();
    return 0;
}

int XMLArea::BuildAreaPosition(std::vector<AreaPoint> points, char* buffer, int32_t size, int32_t* length)
{
    if (points.empty())
        return -1;
    pugi::xml_document doc;
    AppendDeclaration(doc);
    if (!AppendPosition(doc, points))
        return RET_NO_ELEMENT;
    PrintToBuffer(doc, buffer, size, length);
    return 0;
}

int XMLArea::BuildAreaDetail(std::vector<AreaPoint> points, AreaSchedule schedule, char* buffer, int32_t size,
                             int32_t* length)
{
    if (points.empty())
        return -1;
    pugi::xml_document doc;
    AppendDeclaration(doc);
    if (!AppendPosition(doc, points))
        return RET_NO_ELEMENT;
    pugi::xml_node time = doc.append_child("time");
    time.append_attribute("enable") = schedule.enable;
    for (const DaySchedule& day : schedule.days) {
        if (day.weekday < 0 || day.weekday > 6)
            continue;
        pugi::xml_node w = time.append_child("weekdays");
        w.append_attribute("value") = day.weekday;
        for (const TimePeriod& p : day.periods) {
            pugi::xml_node per = w.append_child("period");
            per.append_attribute("beginTime") = p.beginTime.c_str();
            per.append_attribute("endTime") = p.endTime.c_str();
        }
    }
    PrintToBuffer(doc, buffer, size, length);
    return 0;
}

} // namespace PavoToolKit
