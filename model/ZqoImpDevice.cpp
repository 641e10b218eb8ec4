// Device, unit and channel operations of the organisation store.
#include "model/ZqoImp.h"

#include "model/ZqoDevUnitKinds.h"
#include "model/ZqoId.h"

namespace Zqo {

namespace {

template <class Unit>
Unit* As(ZqoDevUnit* u)
{
    return dynamic_cast<Unit*>(u);
}

// Calls fn on u when it is a Unit: 0, or -1 when it is not.
template <class Unit, class Fn>
int WithUnit(ZqoDevUnit* u, Fn&& fn)
{
    Unit* unit = As<Unit>(u);
    if (!unit)
        return -1;
    fn(*unit);
    return 0;
}

} // namespace

// Devices.

int ZqoImp::GetDeviceInfo(DeviceInfo* out, const char* devId)
{
    qbx::DMutexGuard guard(m_mutex);
    if (!out || !devId)
        return -1;
    ZqoDevice* d = m_devMgr.FindDevice(devId);
    if (!d)
        return -1;
    d->GetDeviceInfo(*out);
    return 0;
}

int ZqoImp::GetDeviceStatus(const char* devId, int* out)
{
    qbx::DMutexGuard guard(m_mutex);
    if (!out || !devId)
        return -1;
    ZqoDevice* d = m_devMgr.FindDevice(devId);
    if (!d)
        return -1;
    *out = d->Status();
    return 0;
}

int ZqoImp::SetDeviceStatus(const char* devId, int status)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevice* d = devId ? m_devMgr.FindDevice(devId) : nullptr;
    if (!d)
        return -1;
    d->SetStatus(status);
    return 0;
}

int ZqoImp::AddDevice(const DeviceInfo& info, qbx::DStr& outId)
{
    qbx::DMutexGuard guard(m_mutex);
    std::string id;
    m_devMgr.AddDevice(&info, id);
    outId = id;
    return 0;
}

int ZqoImp::RemoveDevice(const char* devId)
{
    qbx::DMutexGuard guard(m_mutex);
    if (!devId)
        return -1;
    return m_devMgr.RemoveDevice(devId);
}

int ZqoImp::GetDevIdByIpPort(const char* ip, int port, qbx::DStr& out)
{
    qbx::DMutexGuard guard(m_mutex);
    if (!ip)
        return -1;
    std::string id = m_devMgr.FindDevIdByIpPort(ip, port);
    if (id.empty())
        return -1;
    out = id;
    return 0;
}

// Units.

ZqoDevUnit* ZqoImp::FindUnit(const char* devId, int unitType, int unitIndex)
{
    ZqoDevice* d = devId ? m_devMgr.FindDevice(devId) : nullptr;
    return d ? d->FindDevUnit(unitType, unitIndex) : nullptr;
}

int ZqoImp::GetUnitCount(const char* devId, int unitType, int& out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevice* d = devId ? m_devMgr.FindDevice(devId) : nullptr;
    if (!d)
        return -1;
    out = d->GetUnitCount(unitType);
    return 0;
}

int ZqoImp::GetChnlCount(const char* devId, int unitType, int unitIndex)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevUnit* u = FindUnit(devId, unitType, unitIndex);
    return u ? u->GetChnlCount() : -1;
}

int ZqoImp::GetUnitChnlNum(const char* devId, int unitType, int unitIndex)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevUnit* u = FindUnit(devId, unitType, unitIndex);
    return u ? u->ChannelNum() : -1;
}

int ZqoImp::GetUnitStreamType(const char* devId, int unitType, int unitIndex)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevUnit* u = FindUnit(devId, unitType, unitIndex);
    return u ? u->StreamType() : -1;
}

int ZqoImp::GetEncUnitSubType(const char* devId, int unitIndex, int& out)
{
    qbx::DMutexGuard guard(m_mutex);
    return WithUnit<ZqoEncDevUnit>(FindUnit(devId, 1, unitIndex), [&](ZqoEncDevUnit& u) { out = u.SubType(); });
}

int ZqoImp::SetEncUnitSubType(const char* devId, int unitIndex, int value)
{
    qbx::DMutexGuard guard(m_mutex);
    return WithUnit<ZqoEncDevUnit>(FindUnit(devId, 1, unitIndex), [&](ZqoEncDevUnit& u) { u.SetSubType(value); });
}

int ZqoImp::GetUnitSubType(const char* devId, int unitIndex, int& out, int unitType)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevUnit* u = FindUnit(devId, unitType, unitIndex);
    if (!u)
        return -1;
    if (ZqoEncDevUnit* e = As<ZqoEncDevUnit>(u))
        out = e->SubType();
    else if (ZqoDecDevUnit* d = As<ZqoDecDevUnit>(u))
        out = d->SubType();
    else if (ZqoTvWallOutDevUnit* t = As<ZqoTvWallOutDevUnit>(u))
        out = t->SubType();
    else
        out = 0; // kinds without a sub-type
    return 0;
}

int ZqoImp::GetZeroChnEncode(const char* devId, int unitIndex, int& out)
{
    qbx::DMutexGuard guard(m_mutex);
    return WithUnit<ZqoEncDevUnit>(FindUnit(devId, 1, unitIndex),
                                   [&](ZqoEncDevUnit& u) { out = u.ZeroChnEncode() ? 1 : 0; });
}

int ZqoImp::GetAssociatedDevCode(const char* devId, int unitIndex, qbx::DStr& out)
{
    qbx::DMutexGuard guard(m_mutex);
    return WithUnit<ZqoEncDevUnit>(FindUnit(devId, 1, unitIndex),
                                   [&](ZqoEncDevUnit& u) { out = u.AssociatedDevCode(); });
}

int ZqoImp::GetDoorController(const char* devId, int unitIndex, int& out)
{
    qbx::DMutexGuard guard(m_mutex);
    return WithUnit<ZqoDoorCtrlDevUnit>(FindUnit(devId, 7, unitIndex),
                                        [&](ZqoDoorCtrlDevUnit& u) { out = u.DoorController(); });
}

int ZqoImp::GetFingerprintValidate(const char* devId, int unitIndex, int& out)
{
    qbx::DMutexGuard guard(m_mutex);
    return WithUnit<ZqoDoorCtrlDevUnit>(FindUnit(devId, 7, unitIndex),
                                        [&](ZqoDoorCtrlDevUnit& u) { out = u.FingerprintValidate(); });
}

int ZqoImp::GetVoiceUnitInfo(const char* devId, int unitIndex, qbx::DStr& ip, int& port, int& statusport,
                             qbx::DStr& clientip)
{
    qbx::DMutexGuard guard(m_mutex);
    return WithUnit<ZqoVoiceDevUnit>(FindUnit(devId, 8, unitIndex), [&](ZqoVoiceDevUnit& u) {
        ip = u.VoiceIp();
        port = u.VoicePort();
        statusport = u.StatusPort();
        clientip = u.VoiceClientIp();
    });
}

int ZqoImp::GetDynUnitInfo(const char* devId, int unitIndex, DynUnitInfo& out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDynDevUnit* u = As<ZqoDynDevUnit>(FindUnit(devId, 10, unitIndex));
    if (!u)
        return -1;
    return u->GetUnitInfo(out);
}

// Channels.

int ZqoImp::CopyChannel(const ZqoChnl* c, int unitType, ChannelInfo* out)
{
    if (!c || !out)
        return -1;
    if (out->GetUnitType() != unitType)
        return -1;
    c->GetChnlInfo(out);
    return 0;
}

int ZqoImp::CopySecondChannel(const ZqoChnl* c, int unitType, ChannelInfo* out, int size)
{
    if (!c || !out)
        return -1;
    if (unitType != 1)
        return 0;
    if (size != static_cast<int>(sizeof(BayChannelInfo)) || !dynamic_cast<BayChannelInfo*>(out))
        return -1;
    c->GetChnlInfo(out);
    return 0;
}

ZqoDevUnit* ZqoImp::UnitOfChnl(const char* chnlId, int unitType, int fixedIndex)
{
    std::string_view dev;
    int unitIndex = fixedIndex;
    if (!chnlId || !DevIdOfChnlId(chnlId, dev))
        return nullptr;
    if (unitType < 0 && !GetChnlIdField(chnlId, 3, unitType))
        return nullptr;
    ZqoDevice* d = m_devMgr.FindDevice(dev);
    if (!d)
        return nullptr;
    if (fixedIndex < 0 && !GetChnlIdField(chnlId, 2, unitIndex))
        return nullptr;
    return d->FindDevUnit(unitType, unitIndex);
}

int ZqoImp::GetChnlInfo(ChannelInfo* out, const char* chnlId)
{
    qbx::DMutexGuard guard(m_mutex);
    int unitType;
    if (!chnlId || !GetChnlIdField(chnlId, 3, unitType))
        return -1;
    ZqoDevUnit* u = UnitOfChnl(chnlId, unitType, -1);
    if (!u)
        return -1;
    ZqoChnlRef c = u->GetChnl(chnlId);
    return CopyChannel(c.get(), unitType, out);
}

int ZqoImp::GetChnlInfoByPos(const char* devId, int unitType, int unitIndex, int pos, ChannelInfo* out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevUnit* u = FindUnit(devId, unitType, unitIndex);
    if (!u)
        return -1;
    return CopyChannel(u->GetChnlByPos(pos), unitType, out);
}

int ZqoImp::GetChnlInfoByIndex(const char* devId, int unitType, int unitIndex, int channelIndex, ChannelInfo* out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevUnit* u = FindUnit(devId, unitType, unitIndex);
    if (!u)
        return -1;
    return CopyChannel(u->GetChnlByIndex(channelIndex), unitType, out);
}

int ZqoImp::SetChnlInfo(const char* devId, int unitType, int unitIndex, int channelIndex, ChannelInfo* record)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevice* d = devId ? m_devMgr.FindDevice(devId) : nullptr;
    if (!d)
        return -1;
    return d->SetChnlInfo(unitType, unitIndex, channelIndex, record);
}

int ZqoImp::GetChnlStatus(const char* chnlId, int& out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevUnit* u = UnitOfChnl(chnlId, 1, -1);
    if (!u)
        return -1;
    ZqoChnlRef c = u->GetChnl(chnlId);
    if (!c)
        c = u->GetSecondChnl(chnlId);
    if (c)
        out = c->Status();
    return 0;
}

int ZqoImp::SetChnlStatus(const char* chnlId, int status)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevUnit* u = UnitOfChnl(chnlId, 1, -1);
    if (!u)
        return -1;
    ZqoChnlRef c = u->GetChnl(chnlId);
    if (!c)
        return -1;
    c->SetStatus(status);
    return 0;
}

ZqoDevice* ZqoImp::DeviceOfId(const char* id, int flag)
{
    if (!id)
        return nullptr;
    std::string_view dev;
    if (flag != 0)
        dev = id;
    else if (!SplitDevId(std::string_view(id), dev))
        dev = std::string_view();
    return m_devMgr.FindDevice(dev);
}

bool ZqoImp::IsExist(const char* id, int flag)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevice* d = DeviceOfId(id, flag);
    if (!d)
        return false;
    if (flag == 1)
        return true;
    int unitType, unitIndex;
    if (!GetChnlIdField(id, 3, unitType) || !GetChnlIdField(id, 2, unitIndex))
        return false;
    ZqoDevUnit* u = d->FindDevUnit(unitType, unitIndex);
    if (!u)
        return false;
    return u->GetChnl(id) || u->GetSecondChnl(id);
}

int ZqoImp::GetSecondChnlCount(const char* devId, int unitType)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevUnit* u = FindUnit(devId, unitType, 0);
    return u ? u->GetSecondChnlCount() : -1;
}

int ZqoImp::GetSecondChnlInfo(const char* devId, int unitType, int pos, ChannelInfo* out, int size)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevUnit* u = FindUnit(devId, unitType, 0);
    if (!u)
        return -1;
    return CopySecondChannel(u->GetSecondChnlByPos(pos), unitType, out, size);
}

int ZqoImp::GetSecondChnlInfoById(const char* chnlId, ChannelInfo* out, int size)
{
    qbx::DMutexGuard guard(m_mutex);
    int unitType;
    if (!chnlId || !GetChnlIdField(chnlId, 3, unitType))
        return -1;
    ZqoDevUnit* u = UnitOfChnl(chnlId, unitType, 0);
    if (!u)
        return -1;
    ZqoChnlRef c = u->GetSecondChnl(chnlId);
    return CopySecondChannel(c.get(), unitType, out, size);
}

int ZqoImp::GetSecondChnlStatus(const char* chnlId, int& out)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevUnit* u = UnitOfChnl(chnlId, 1, 0);
    if (!u)
        return -1;
    if (ZqoChnlRef c = u->GetSecondChnl(chnlId))
        out = c->Status();
    return 0;
}

int ZqoImp::SetSecondChnlStatus(const char* chnlId, int status)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevUnit* u = UnitOfChnl(chnlId, 1, 0);
    if (!u)
        return -1;
    ZqoChnlRef c = u->GetSecondChnl(chnlId);
    if (!c)
        return -1;
    c->SetStatus(status);
    return 0;
}

bool ZqoImp::IsExistInSecondList(const char* id, int flag)
{
    qbx::DMutexGuard guard(m_mutex);
    ZqoDevice* d = DeviceOfId(id, flag);
    if (!d)
        return false;
    if (flag == 1)
        return true;
    int unitType;
    if (!GetChnlIdField(id, 3, unitType))
        return false;
    ZqoDevUnit* u = d->FindDevUnit(unitType, 0);
    if (!u)
        return false;
    return static_cast<bool>(u->GetSecondChnl(id));
}

} // namespace Zqo
