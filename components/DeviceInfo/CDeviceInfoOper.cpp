#include "components/DeviceInfo/CDeviceInfoOper.h"

#include <cstring>

#include "components/DeviceInfo/CDeviceInfo.h"
#include "model/ChannelInfo.h"
#include "model/DeviceInfo.h"
#include "qbx/DStr.h"

namespace Wyn {

CDeviceInfoOper::CDeviceInfoOper() : m_engine(new CDeviceInfo()) {}

CDeviceInfoOper::~CDeviceInfoOper()
{
    m_engine->UnInit();
    m_engine->release();
}

// The login hands over the entity (SetIPavoEntity) when it is given the component.
int CDeviceInfoOper::Attach(const HubComponents&)
{
    return 0;
}
void CDeviceInfoOper::Detach()
{
    m_engine->UnInit();
}

int CDeviceInfoOper::SetIPavoEntity(Pavo::IPavoEntity* entity)
{
    return m_engine->SetIPavoEntity(entity);
}

int CDeviceInfoOper::SetInitCallback(IInitCallback* callback)
{
    return m_engine->SetInitCallback(callback);
}

int CDeviceInfoOper::AddListener(IDeviceInfoListener* l)
{
    return m_engine->AddListen(l);
}
int CDeviceInfoOper::RemoveListener(IDeviceInfoListener* l)
{
    return m_engine->DeleteListen(l);
}
int CDeviceInfoOper::GetOrgFromSvr()
{
    return m_engine->GetOrgFromSvr();
}
int CDeviceInfoOper::ClearStatus()
{
    return m_engine->ClearStatus();
}
int CDeviceInfoOper::GetChnlStatus(const char* id, int* flags)
{
    return m_engine->GetChnlStatus(id, flags);
}
int CDeviceInfoOper::GetDevTalkStatusEx(const char* id, int* status)
{
    return m_engine->GetDevTalkStatusEx(id, status);
}
int CDeviceInfoOper::GetLinkResource(const char* id, std::vector<std::string>* out)
{
    return m_engine->GetLinkResource(id, out);
}
int CDeviceInfoOper::GetUnitCount(const char* id, int type, int* count)
{
    return m_engine->GetUnitCount(id, type, count);
}
int CDeviceInfoOper::GetChannelCount(const char* id, int type, int unit)
{
    return m_engine->GetChannelCount(id, type, unit);
}
int CDeviceInfoOper::GetChannelInfoByIndex(const char* devId, int type, int unit, int index, std::string* id,
                                           std::string* name)
{
    return m_engine->GetChannelInfoByIndex(devId, type, unit, index, id, name);
}
bool CDeviceInfoOper::IsRight(const char* id, int right, int unitType)
{
    return m_engine->IsRight(id, right, unitType);
}
int CDeviceInfoOper::UnInit()
{
    return m_engine->UnInit();
}
int CDeviceInfoOper::IsGroupLoaded()
{
    return m_engine->IsGroupLoaded();
}
bool CDeviceInfoOper::IsDeviceRight(const char* id, int right, int kind)
{
    return m_engine->IsDeviceRight(id, right, kind);
}
int CDeviceInfoOper::GetDeviceRecord(const char* id, Zqo::DeviceInfo* out)
{
    return m_engine->GetDeviceInfo(id, out);
}
int CDeviceInfoOper::GetChnlRecord(const char* id, Zqo::ChannelInfo* out)
{
    return m_engine->GetChnlInfo(id, out);
}

int CDeviceInfoOper::GetDeviceInfo(const char* devId, DeviceInfo* out)
{
    Zqo::DeviceInfo info;
    if (!out || m_engine->GetDeviceInfo(devId, &info) != 0)
        return -1;
    qbx::DStr::strcpy_x(out->name, sizeof out->name, info.name.c_str());
    out->type = info.type;
    qbx::DStr::strcpy_x(out->id, sizeof out->id, info.id.c_str());
    qbx::DStr::strcpy_x(out->manufacturer, sizeof out->manufacturer, info.manufacturer.c_str());
    qbx::DStr::strcpy_x(out->ip, sizeof out->ip, info.ip.c_str());
    out->port = info.port;
    qbx::DStr::strcpy_x(out->user, sizeof out->user, info.user.c_str());
    qbx::DStr::strcpy_x(out->password, sizeof out->password, info.password.c_str());
    qbx::DStr::strcpy_x(out->deviceIp, sizeof out->deviceIp, info.deviceIp.c_str());
    out->status = info.status;
    return 0;
}

int CDeviceInfoOper::GetDeviceInfoByChannel(const char* channelId, DeviceInfo* out)
{
    std::string devId;
    if (!channelId || !out || m_engine->GetDevIdOfChnl(channelId, &devId) != 0 || devId.empty())
        return -1;
    return GetDeviceInfo(devId.c_str(), out);
}

int CDeviceInfoOper::GetUnitStreamCount(const char* devId, int unitIndex, int* count)
{
    return m_engine->GetUnitStreamCount(devId, unitIndex, count);
}

bool CDeviceInfoOper::IsChannelInOrg(const char*, const char* channelId, bool)
{
    Zqo::EncChannelInfo rec;
    return channelId && *channelId && m_engine->GetChnlInfo(channelId, &rec) == 0;
}

int CDeviceInfoOper::GetChannelExtension(const char* channelId, std::string* out)
{
    Zqo::EncChannelInfo rec;
    if (!out || m_engine->GetChnlInfo(channelId, &rec) != 0)
        return -1;
    *out = rec.cmsXmlExt.c_str();
    return 0;
}

int CDeviceInfoOper::GetDeviceStatus(const char* devId, int* state)
{
    return m_engine->GetDeviceStatus(devId, state);
}

int CDeviceInfoOper::GetDeviceIdOfChannel(const std::string& channelId, std::string* devId)
{
    return m_engine->GetDevIdOfChnl(channelId, devId);
}

int CDeviceInfoOper::GetChannelInfo(const char* channelId, EncChannelInfo* out, int*)
{
    Zqo::EncChannelInfo rec;
    if (!out || m_engine->GetChnlInfo(channelId, &rec) != 0)
        return -1;
    qbx::DStr::strcpy_x(out->name, sizeof out->name, rec.name.c_str());
    qbx::DStr::strcpy_x(out->id, sizeof out->id, rec.id.c_str());
    qbx::DStr::strcpy_x(out->deviceId, sizeof out->deviceId, rec.deviceId.c_str());
    out->unitIndex = rec.unitIndex;
    out->cameraType = rec.cameraType;
    return 0;
}

int CDeviceInfoOper::GetBayChannelInfo(const char* channelId, BayChannel_Info* out, int*)
{
    Zqo::BayChannelInfo rec;
    if (!out || m_engine->GetChnlInfo(channelId, &rec) != 0)
        return -1;
    qbx::DStr::strcpy_x(out->channel.name, sizeof out->channel.name, rec.name.c_str());
    const qbx::DStr* links[4] = {&rec.linkChl1, &rec.linkChl2, &rec.linkChl3, &rec.linkChl4};
    for (int i = 0; i < 4; ++i)
        qbx::DStr::strcpy_x(out->linkedChannel[i], sizeof out->linkedChannel[i], links[i]->c_str());
    qbx::DStr::strcpy_x(out->text1, sizeof out->text1, rec.direct.c_str());
    qbx::DStr::strcpy_x(out->linkKind, sizeof out->linkKind, rec.record_location.c_str());
    return 0;
}

} // namespace Wyn
