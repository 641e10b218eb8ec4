#pragma once
// In-memory store of vehicle areas, device-area relations and right switches,
// with the XML codecs that fill it and the documents built from it
// (area positions and schedules, relations, on-screen-display configuration).
#include "qbx/DStr.h"
#include <cstdint>
#include <map>
#include <vector>

namespace PavoToolKit {

struct AreaPoint {
    double longitude = 0;
    double latitude = 0;
};

struct TimePeriod {
    qbx::DStr beginTime;
    qbx::DStr endTime;
};

struct DaySchedule {
    int32_t weekday = -1; // -1: day not in use
    std::vector<TimePeriod> periods;
};

struct AreaSchedule {
    int32_t enable = 1;
    DaySchedule days[7];
};

struct AreaInfo {
    char areaId[32] = {};
    int32_t areaType = 1;
    char areaAttr[32] = {};
    char areaName[64] = {};
    int32_t maxSpeed = 0;
    int32_t carLimit = 0;
    std::vector<AreaPoint> points;
    AreaSchedule schedule;
};

typedef std::map<qbx::DStr, AreaInfo> AreaMap;
typedef std::map<qbx::DStr, int32_t> AreaTypeMap;       // area id -> area type
typedef std::map<qbx::DStr, AreaTypeMap> DeviceAreaMap; // device id -> its areas

class XMLArea {
public:
    enum { RET_OK = 0, RET_NOT_PARSED = 1, RET_NO_ROOT = 2, RET_NO_ELEMENT = 4 };
    virtual ~XMLArea() = default;

    virtual int ParseAreaInfos(char* buffer, int32_t size);
    virtual int ParseAreaDetail(qbx::DStr areaId, char* buffer, int32_t size);
    virtual int ParseDeviceAreaRelations(char* buffer, int32_t size);
    virtual int ParseRightConfig(char* buffer, int32_t size);
    virtual bool IsRightEnabled(int32_t key);
    virtual AreaMap GetAreas();
    virtual int GetArea(qbx::DStr areaId, AreaInfo& out);
    virtual int AddArea(qbx::DStr areaId, const AreaInfo& info);
    virtual int DeleteArea(qbx::DStr areaId);
    virtual int ModifyArea(qbx::DStr areaId, const AreaInfo& info);
    virtual int CountAreasOfType(int32_t areaType);
    virtual bool HasAreaName(qbx::DStr name);
    virtual DeviceAreaMap GetDeviceAreaRelations();
    virtual int SetDeviceAreas(qbx::DStr deviceId, const AreaTypeMap& areas);
    virtual int DeleteDeviceAreas(qbx::DStr deviceId);
    virtual int AddDeviceArea(qbx::DStr deviceId, qbx::DStr areaId, int32_t areaType);
    virtual int DeleteDeviceArea(qbx::DStr deviceId, qbx::DStr areaId);
    virtual int GetDeviceAreaCount(qbx::DStr deviceId);
    virtual int GetChangedDeviceCount();
    virtual int BuildDeviceAreaRelations(char* buffer, int32_t size, int32_t* length);
    virtual int BuildAreaPosition(std::vector<AreaPoint> points, char* buffer, int32_t size, int32_t* length);
    virtual int BuildAreaDetail(std::vector<AreaPoint> points, AreaSchedule schedule, char* buffer, int32_t size,
                                int32_t* length);
    virtual int BuildDeviceOsdConfig(qbx::DStr deviceId, qbx::DStr text, char* buffer, int32_t size, int32_t* length);
    virtual int BuildChannelOsdConfig(qbx::DStr deviceId, int32_t channel, qbx::DStr text, char* buffer, int32_t size,
                                      int32_t* length);

private:
    int BuildOsdConfig(const qbx::DStr& deviceId, int32_t fixedChannel, const qbx::DStr& text, char* buffer,
                       int32_t size, int32_t* length);

    AreaMap m_areas;
    DeviceAreaMap m_relations;
    std::map<int32_t, int32_t> m_rights;
    AreaTypeMap m_changedDevices;
};

} // namespace PavoToolKit
