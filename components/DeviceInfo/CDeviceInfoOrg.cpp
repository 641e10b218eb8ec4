// Organisation lookups and rights of the device-information engine, answered
// from the organisation store and copied into the client's records.
#include <memory>
#include <strings.h>

#include "components/DeviceInfo/CDeviceInfo.h"
#include "components/DeviceInfo/DeviceInfoConvert.h"
#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "model/DepInfo.h"
#include "model/DeviceInfo.h"
#include "model/ZqoDep.h"
#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {

const char* kLog = "CDeviceInfo";
const int kDeviceOnline = 1;
const int kDeviceTypeDecoderWall = 101;

// Copies a department found by `lookup` into `out`.
template <typename Lookup>
int DepQuery(Zqo::DGroupParser* parser, DepInfo* out, Lookup lookup)
{
    Zqo::DepInfo rec;
    if (!parser || !out)
        return -1;
    const int ret = lookup(rec);
    if (ret == 0)
        CopyDep(rec, out);
    return ret;
}

int IdQuery(Zqo::DGroupParser* parser, std::string* out, int (Zqo::ZqoImp::*get)(const char*, int, int, qbx::DStr&),
            const char* code, int index, int kind)
{
    if (!parser || !code || !out)
        return -1;
    qbx::DStr id;
    const int ret = (parser->*get)(code, index, kind, id);
    if (ret == 0)
        *out = id.c_str();
    return ret;
}

bool SharesRight(int right, uint64_t rights)
{
    return (uint64_t(int64_t(right)) & rights) != 0;
}

} // namespace

int CDeviceInfo::GetRootDepInfo(DepInfo* out)
{
    Zqo::DGroupParser* p = Parser();
    return DepQuery(p, out, [&](Zqo::DepInfo& rec) { return p->GetRootDepInfo(rec); });
}

int CDeviceInfo::GetDepInfo(const char* code, DepInfo* out)
{
    Zqo::DGroupParser* p = Parser();
    return DepQuery(p, out, [&](Zqo::DepInfo& rec) { return code ? p->GetDepInfo(code, rec) : -1; });
}

int CDeviceInfo::GetDepInfo2(const char* code, DepInfo* out)
{
    Zqo::DGroupParser* p = Parser();
    return DepQuery(p, out, [&](Zqo::DepInfo& rec) { return code ? p->GetDepInfo2(code, rec) : -1; });
}

int CDeviceInfo::GetSubDepInfo(const char* code, int index, DepInfo* out)
{
    Zqo::DGroupParser* p = Parser();
    return DepQuery(p, out, [&](Zqo::DepInfo& rec) { return code ? p->GetSubDepInfo(code, index, rec) : -1; });
}

int CDeviceInfo::GetParentDepCode(const char* code, std::string* out)
{
    Zqo::DGroupParser* parser = Parser();
    qbx::DStr parent;
    if (!parser || !code || !out || parser->GetParentDepCode(code, parent) != 0)
        return -1;
    *out = parent.c_str();
    return 0;
}

int CDeviceInfo::GetDepChildCount(const char* code, int kind)
{
    Zqo::DGroupParser* parser = Parser();
    return parser && code ? parser->GetDepChildCount(code, kind) : -1;
}

int CDeviceInfo::GetDepChildCount2(const char* code, int kind)
{
    Zqo::DGroupParser* parser = Parser();
    return parser && code ? parser->GetDepChildCount2(code, kind) : -1;
}

int CDeviceInfo::GetDepChildId(const char* code, int index, int kind, std::string* out)
{
    return IdQuery(Parser(), out, &Zqo::ZqoImp::GetDepChildId, code, index, kind);
}

int CDeviceInfo::GetDepChildId2(const char* code, int index, int kind, std::string* out)
{
    return IdQuery(Parser(), out, &Zqo::ZqoImp::GetDepChildId2, code, index, kind);
}

int CDeviceInfo::GetDepMark(const char* code, char* out)
{
    Zqo::DGroupParser* parser = Parser();
    bool mark = false;
    if (!parser || !code || !out || parser->IsPlatformDep(code, mark) != 0)
        return -1;
    *out = mark ? 1 : 0;
    return 0;
}

int CDeviceInfo::GetDepChildPos(const char* code, const char* memberId, int* out)
{
    Zqo::DGroupParser* parser = Parser();
    int pos = -1;
    if (!parser || !code || !memberId || !out || parser->GetChnlPrePoint(code, memberId, pos) != 0)
        return -1;
    *out = pos;
    return 0;
}

namespace {

// A second-tree department or one of its channel members equals the id
// (ignoring case), here or further down.
bool DepHolds(Zqo::DGroupParser* parser, const char* code, const char* id)
{
    if (strcasecmp(code, id) == 0)
        return true;
    const int channels = parser->GetDepChildCount2(code, 2);
    for (int i = 0; i < channels; ++i) {
        qbx::DStr member;
        if (parser->GetDepChildId2(code, i, 1, member) == 0 && strcasecmp(member.c_str(), id) == 0)
            return true;
    }
    const int subs = parser->GetDepChildCount2(code, 0);
    for (int i = 0; i < subs; ++i) {
        Zqo::DepInfo sub;
        if (parser->GetSubDepInfo2(code, i, sub) == 0 && DepHolds(parser, sub.strCoding.c_str(), id))
            return true;
    }
    return false;
}

} // namespace

bool CDeviceInfo::HasSecondDepartmentTree()
{
    Zqo::DGroupParser* p = Parser();
    return p && p->IsSecondTreeLoaded();
}

bool CDeviceInfo::IsIdInDep(const char* depCode, const char* id, bool deep)
{
    Zqo::DGroupParser* parser = Parser();
    if (!parser || !id)
        return false;
    if (!deep) {
        Zqo::DepInfo dep;
        // Flag 1 looks the id up as a device, flag 0 as a channel.
        return parser->GetDepInfo(id, dep) == 0 || parser->IsExist(id, 1) || parser->IsExist(id, 0);
    }
    Zqo::DepInfo start;
    const int found = depCode ? parser->GetDepInfo2(depCode, start) : parser->GetRootDepInfo2(start);
    return found == 0 && DepHolds(parser, start.strCoding.c_str(), id);
}

int CDeviceInfo::GetDeviceRecord(const char* devId, Zqo::DeviceInfo* out)
{
    Zqo::DGroupParser* parser = Parser();
    if (!parser || !devId || !out)
        return -1;
    return parser->GetDeviceInfo(out, devId);
}

int CDeviceInfo::GetDeviceInfo(const char* devId, DeviceInfo* out)
{
    Zqo::DeviceInfo rec;
    if (!out || GetDeviceRecord(devId, &rec) != 0)
        return -1;
    CopyDevice(rec, out);
    return 0;
}

int CDeviceInfo::GetChnlDeviceInfo(const char* channelId, DeviceInfo* out)
{
    std::string devId;
    if (!channelId || !out || GetDevIdOfChnl(channelId, &devId) != 0 || devId.empty())
        return -1;
    return GetDeviceInfo(devId.c_str(), out);
}

int CDeviceInfo::GetEncUnitParam(const char* devId, int unitIndex, int* out)
{
    Zqo::DGroupParser* parser = Parser();
    int value = 0;
    if (!parser || !devId || !out || parser->GetEncUnitSubType(devId, unitIndex, value) != 0)
        return -1;
    *out = value;
    return 0;
}

int CDeviceInfo::GetDecUnitParam(const char* devId, int unitIndex, int* out)
{
    Zqo::DGroupParser* parser = Parser();
    Zqo::DeviceInfo dev;
    int value = 0;
    if (!parser || !devId || !out || parser->GetDeviceInfo(&dev, devId) != 0)
        return -1;
    const int unitType = dev.nType == kDeviceTypeDecoderWall ? 6 : 2;
    if (parser->GetUnitSubType(devId, unitIndex, value, unitType) != 0)
        return -1;
    *out = value;
    return 0;
}

int CDeviceInfo::GetDoorUnitParam(const char* devId, int unitIndex, int* out)
{
    Zqo::DGroupParser* parser = Parser();
    int value = 0;
    if (!parser || !devId || !out || parser->GetDoorController(devId, unitIndex, value) != 0)
        return -1;
    *out = value;
    return 0;
}

int CDeviceInfo::GetUnitAttr(const char* devId, int unitType, int unitIndex)
{
    Zqo::DGroupParser* parser = Parser();
    return parser && devId ? parser->GetUnitStreamType(devId, unitType, unitIndex) : -1;
}

int CDeviceInfo::GetBayUnitInfo(const char* devId, int unitIndex, std::string* text1, int* value1, int* value2,
                                std::string* text2)
{
    Zqo::DGroupParser* parser = Parser();
    qbx::DStr ip, clientIp;
    int port = 0, statusPort = 0;
    if (!parser || !devId || parser->GetVoiceUnitInfo(devId, unitIndex, ip, port, statusPort, clientIp) != 0)
        return -1;
    if (text1)
        *text1 = ip.c_str();
    if (value1)
        *value1 = port;
    if (value2)
        *value2 = statusPort;
    if (text2)
        *text2 = clientIp.c_str();
    return 0;
}

int CDeviceInfo::GetDeviceStatus(const char* devId, int* status)
{
    Zqo::DGroupParser* parser = Parser();
    if (!parser || !devId || !status)
        return -1;
    int ret = parser->GetDeviceStatus(devId, status);
    qbx::DMutexGuard guard(m_devStateLock);
    auto it = m_devStates.find(devId);
    if (*status == kDeviceOnline && it != m_devStates.end()) {
        *status = it->second;
        return 0;
    }
    return ret;
}

int CDeviceInfo::GetChnlStatus(const char* channelId, int* flags)
{
    if (!channelId || !flags)
        return -1;
    qbx::DMutexGuard guard(m_useLock);
    auto it = m_chnlStates.find(channelId);
    if (it == m_chnlStates.end())
        return -1;
    *flags = it->second.flags;
    return 0;
}

int CDeviceInfo::GetUnitCount(const char* devId, int unitType, int* count)
{
    Zqo::DGroupParser* parser = Parser();
    int n = 0;
    if (!parser || !devId || !count || parser->GetUnitCount(devId, unitType, n) != 0)
        return -1;
    *count = n;
    return 0;
}

int CDeviceInfo::GetChnlCount(const char* devId, int unitType, int unitIndex)
{
    Zqo::DGroupParser* parser = Parser();
    return parser && devId ? parser->GetChnlCount(devId, unitType, unitIndex) : -1;
}

int CDeviceInfo::GetDevChnlTotal(const char* devId, int unitType)
{
    int units = 0, total = 0;
    if (GetUnitCount(devId, unitType, &units) != 0)
        return 0;
    for (int u = 0; u < units; ++u)
        total += std::max(0, GetChnlCount(devId, unitType, u));
    return total;
}

int CDeviceInfo::GetDevChnlNumTotal(const char* devId, int unitType)
{
    Zqo::DGroupParser* parser = Parser();
    int units = 0, total = 0;
    if (GetUnitCount(devId, unitType, &units) != 0)
        return 0;
    for (int u = 0; u < units; ++u)
        total += std::max(0, parser->GetUnitChnlNum(devId, unitType, u));
    return total;
}

int CDeviceInfo::GetSecondChnlCount(const char* devId, int unitType)
{
    Zqo::DGroupParser* parser = Parser();
    return parser && devId ? parser->GetSecondChnlCount(devId, unitType) : -1;
}

int CDeviceInfo::GetUnitTypeOfChnl(const std::string& channelId)
{
    Zqo::DGroupParser* parser = Parser();
    if (!parser)
        return 0;
    return std::max(0, parser->GetChnlUnitType(channelId.c_str()));
}

bool CDeviceInfo::IsExist(const char* id, int flag)
{
    Zqo::DGroupParser* parser = Parser();
    return parser && id && parser->IsExist(id, flag);
}

bool CDeviceInfo::IsExistInSecondList(const char* id, int flag)
{
    Zqo::DGroupParser* parser = Parser();
    return parser && id && parser->IsExistInSecondList(id, flag);
}

int CDeviceInfo::GetDevIdOfChnl(const std::string& channelId, std::string* devId)
{
    Zqo::DGroupParser* parser = Parser();
    if (!parser || !devId)
        return -1;
    qbx::DStr out;
    int ret = parser->GetDevIdOfChnl(channelId.c_str(), out);
    *devId = out.c_str();
    return ret;
}

int CDeviceInfo::GetChnlRecord(const char* channelId, Zqo::ChannelInfo* out)
{
    Zqo::DGroupParser* parser = Parser();
    if (!parser || !channelId || !out)
        return -1;
    return parser->GetChnlInfo(out, channelId);
}

int CDeviceInfo::GetChnlInfo(const char* channelId, ChannelInfo* out, int recordUnitType)
{
    Zqo::DGroupParser* parser = Parser();
    if (!parser || !channelId || !out)
        return -1;
    // The store refuses a record of another kind than the channel.
    std::unique_ptr<Zqo::ChannelInfo> rec(Zqo::NewChannelInfo(recordUnitType));
    if (!rec || parser->GetChnlInfo(rec.get(), channelId) != 0)
        return -1;
    CopyChannel(*rec, out);
    return 0;
}

int CDeviceInfo::GetChnlBaseInfo(const char* channelId, ChannelInfo* out)
{
    Zqo::DGroupParser* parser = Parser();
    if (!parser || !channelId || !out)
        return -1;
    std::unique_ptr<Zqo::ChannelInfo> rec(Zqo::NewChannelInfo(parser->GetChnlUnitType(channelId)));
    if (!rec || parser->GetChnlInfo(rec.get(), channelId) != 0)
        return -1;
    CopyChannelBase(*rec, out);
    return 0;
}

int CDeviceInfo::GetChnlAndDevName(const char* channelId, std::string* channelName, std::string* deviceName)
{
    ChannelInfo chnl;
    DeviceInfo dev;
    const int ret = GetChnlBaseInfo(channelId, &chnl);
    if (ret != 0)
        return ret;
    if (channelName)
        *channelName = chnl.strName;
    if (deviceName && GetChnlDeviceInfo(channelId, &dev) == 0)
        *deviceName = dev.strName;
    return 0;
}

int CDeviceInfo::GetChnlInfoByIndex(const char* devId, int unitType, int unitIndex, int pos, ChannelInfo* out,
                                    int recordUnitType, bool byPosition)
{
    Zqo::DGroupParser* parser = Parser();
    if (!parser || !devId || !out || unitType != recordUnitType)
        return -1;
    std::unique_ptr<Zqo::ChannelInfo> rec(Zqo::NewChannelInfo(unitType));
    if (!rec)
        return -1;
    const int ret = byPosition ? parser->GetChnlInfoByPos(devId, unitType, unitIndex, pos, rec.get())
                               : parser->GetChnlInfoByIndex(devId, unitType, unitIndex, pos, rec.get());
    if (ret != 0)
        return -1;
    CopyChannel(*rec, out);
    return 0;
}

int CDeviceInfo::GetBayChnlInfo(const char* channelId, BayChannelInfo* out)
{
    Zqo::DGroupParser* parser = Parser();
    Zqo::BayChannelInfo rec;
    if (!parser || !channelId || !out || parser->GetChnlUnitType(channelId) != 1)
        return -1;
    if (parser->GetChnlInfo(&rec, channelId) != 0 &&
        parser->GetSecondChnlInfoById(channelId, &rec, int(sizeof rec)) != 0)
        return -1;
    CopyChannel(rec, out, true);
    return 0;
}

int CDeviceInfo::GetBayChnlInfoByIndex(const char* devId, int unitType, int pos, BayChannelInfo* out)
{
    Zqo::DGroupParser* parser = Parser();
    Zqo::BayChannelInfo rec;
    if (!parser || !devId || !out || unitType != 1 ||
        parser->GetSecondChnlInfo(devId, unitType, pos, &rec, int(sizeof rec)) != 0)
        return -1;
    CopyChannel(rec, out, true);
    return 0;
}

int CDeviceInfo::GetCameraType(const char* channelId, int* out)
{
    EncChannelInfo rec;
    if (!out || GetChnlInfo(channelId, &rec, 1) != 0)
        return -1;
    *out = rec.nCameraType;
    return 0;
}

int CDeviceInfo::GetDynUnitInfo(const char* devId, int unitIndex, DynUnitInfo* out)
{
    Zqo::DGroupParser* parser = Parser();
    Zqo::DynUnitInfo rec;
    if (!parser || !devId || !out || parser->GetDynUnitInfo(devId, unitIndex, rec) != 0)
        return -1;
    CopyDynUnit(rec, out);
    return 0;
}

int CDeviceInfo::GetDynUnitInfoOfChnl(const char* channelId, DynUnitInfo* out)
{
    std::string devId;
    int units = 0;
    if (!channelId || !out || GetDevIdOfChnl(channelId, &devId) != 0 || GetUnitCount(devId.c_str(), 10, &units) != 0)
        return -1;
    Zqo::DGroupParser* parser = Parser();
    for (int u = 0; u < units; ++u) {
        const int channels = parser->GetChnlCount(devId.c_str(), 10, u);
        for (int pos = 0; pos < channels; ++pos) {
            Zqo::DynChannelInfo rec;
            if (parser->GetChnlInfoByPos(devId.c_str(), 10, u, pos, &rec) == 0 && rec.strChannelId == channelId)
                return GetDynUnitInfo(devId.c_str(), u, out);
        }
    }
    return -1;
}

int CDeviceInfo::LockGroup()
{
    Zqo::DGroupParser* parser = Parser();
    return parser ? (parser->Lock(), 0) : -1;
}

int CDeviceInfo::UnlockGroup()
{
    Zqo::DGroupParser* parser = Parser();
    return parser ? (parser->Unlock(), 0) : -1;
}

bool CDeviceInfo::IsRight(const char* channelId, int right, int unitType)
{
    Zqo::DGroupParser* parser = Parser();
    std::unique_ptr<Zqo::ChannelInfo> rec(Zqo::NewChannelInfo(unitType));
    if (!parser || !channelId || !rec || parser->GetChnlInfo(rec.get(), channelId) != 0)
        return false;
    if (unitType == 1) {
        const int cameraType = static_cast<Zqo::EncChannelInfo*>(rec.get())->nCameraType;
        QBX_TRACE(kLog, "CCDeviceInfo::IsRight CameraId is %s, Right is %d, CameraType is %d", channelId,
                  int(uint32_t(rec->nRights)), cameraType);
        if (right == 8 && cameraType != 1)
            return false;
    }
    return SharesRight(right, rec->nRights);
}

bool CDeviceInfo::IsDeviceRight(const char* devId, int right, int kind)
{
    Zqo::DeviceInfo info;
    if (kind != 8 || GetDeviceRecord(devId, &info) != 0)
        return false;
    return SharesRight(right, info.nRights);
}

} // namespace Wyn
