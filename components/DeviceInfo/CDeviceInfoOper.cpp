#include "components/DeviceInfo/CDeviceInfoOper.h"

#include "components/DeviceInfo/CDeviceInfo.h"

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

int CDeviceInfoOper::AddListen(IDeviceInfoListener* listener)
{
    return m_engine->AddListen(listener);
}

int CDeviceInfoOper::DeleteListen(IDeviceInfoListener* listener)
{
    return m_engine->DeleteListen(listener);
}

int CDeviceInfoOper::ClearStatus()
{
    return m_engine->ClearStatus();
}

int CDeviceInfoOper::UnInit()
{
    return m_engine->UnInit();
}

int CDeviceInfoOper::GetOrgFromSvr()
{
    return m_engine->GetOrgFromSvr();
}

int CDeviceInfoOper::GetRootDepInfo(DepInfo* out)
{
    return m_engine->GetRootDepInfo(out);
}

int CDeviceInfoOper::GetDepInfo(const char* code, DepInfo* out)
{
    return m_engine->GetDepInfo(code, out);
}

int CDeviceInfoOper::GetParentDepCode(const char* code, std::string* out)
{
    return m_engine->GetParentDepCode(code, out);
}

int CDeviceInfoOper::GetDepChildCount(const char* code, int kind)
{
    return m_engine->GetDepChildCount(code, kind);
}

int CDeviceInfoOper::GetSubDepInfo(const char* code, int index, DepInfo* out)
{
    return m_engine->GetSubDepInfo(code, index, out);
}

int CDeviceInfoOper::GetDepChildId(const char* code, int index, int kind, std::string* out)
{
    return m_engine->GetDepChildId(code, index, kind, out);
}

int CDeviceInfoOper::GetDepMark(const char* code, char* out)
{
    return m_engine->GetDepMark(code, out);
}

int CDeviceInfoOper::GetDepChildPos(const char* code, const char* memberId, int* out)
{
    return m_engine->GetDepChildPos(code, memberId, out);
}

int CDeviceInfoOper::GetDepChildCount2(const char* code, int kind)
{
    return m_engine->GetDepChildCount2(code, kind);
}

int CDeviceInfoOper::GetDepChildId2(const char* code, int index, int kind, std::string* out)
{
    return m_engine->GetDepChildId2(code, index, kind, out);
}

int CDeviceInfoOper::GetDepInfo2(const char* code, DepInfo* out)
{
    return m_engine->GetDepInfo2(code, out);
}

bool CDeviceInfoOper::HasSecondDepartmentTree()
{
    return m_engine->HasSecondDepartmentTree();
}

bool CDeviceInfoOper::IsIdInDep(const char* depCode, const char* id, bool deep)
{
    return m_engine->IsIdInDep(depCode, id, deep);
}

int CDeviceInfoOper::IsGroupLoaded()
{
    return m_engine->IsGroupLoaded();
}

bool CDeviceInfoOper::IsRight(const char* channelId, int right, int unitType)
{
    return m_engine->IsRight(channelId, right, unitType);
}

int CDeviceInfoOper::GetDeviceInfo(const char* devId, DeviceInfo* out)
{
    return m_engine->GetDeviceInfo(devId, out);
}

int CDeviceInfoOper::GetChnlDeviceInfo(const char* channelId, DeviceInfo* out)
{
    return m_engine->GetChnlDeviceInfo(channelId, out);
}

int CDeviceInfoOper::GetEncUnitParam(const char* devId, int unitIndex, int* out)
{
    return m_engine->GetEncUnitParam(devId, unitIndex, out);
}

int CDeviceInfoOper::GetDecUnitParam(const char* devId, int unitIndex, int* out)
{
    return m_engine->GetDecUnitParam(devId, unitIndex, out);
}

int CDeviceInfoOper::GetDeviceStatus(const char* devId, int* status)
{
    return m_engine->GetDeviceStatus(devId, status);
}

int CDeviceInfoOper::GetDevTalkStatusEx(const char* id, int* status)
{
    return m_engine->GetDevTalkStatusEx(id, status);
}

int CDeviceInfoOper::GetChnlStatus(const char* channelId, int* flags)
{
    return m_engine->GetChnlStatus(channelId, flags);
}

int CDeviceInfoOper::GetChnlCount(const char* devId, int unitType, int unitIndex)
{
    return m_engine->GetChnlCount(devId, unitType, unitIndex);
}

int CDeviceInfoOper::GetDevChnlTotal(const char* devId, int unitType)
{
    return m_engine->GetDevChnlTotal(devId, unitType);
}

int CDeviceInfoOper::GetDevChnlNumTotal(const char* devId, int unitType)
{
    return m_engine->GetDevChnlNumTotal(devId, unitType);
}

int CDeviceInfoOper::GetUnitTypeOfChnl(const std::string& channelId)
{
    return m_engine->GetUnitTypeOfChnl(channelId);
}

bool CDeviceInfoOper::IsExist(const char* id, int flag)
{
    return m_engine->IsExist(id, flag);
}

int CDeviceInfoOper::GetDevIdOfChnl(const std::string& channelId, std::string* devId)
{
    return m_engine->GetDevIdOfChnl(channelId, devId);
}

int CDeviceInfoOper::GetChnlDeviceInfoEx(const std::string& channelId, DeviceInfo* out)
{
    return m_engine->GetChnlDeviceInfo(channelId.c_str(), out);
}

int CDeviceInfoOper::GetChnlInfo(const char* channelId, ChannelInfo* out, int recordUnitType)
{
    return m_engine->GetChnlInfo(channelId, out, recordUnitType);
}

int CDeviceInfoOper::GetChnlBaseInfo(const char* channelId, ChannelInfo* out)
{
    return m_engine->GetChnlBaseInfo(channelId, out);
}

int CDeviceInfoOper::GetChnlAndDevName(const char* channelId, std::string* channelName, std::string* deviceName)
{
    return m_engine->GetChnlAndDevName(channelId, channelName, deviceName);
}

int CDeviceInfoOper::GetChnlInfoByIndex(const char* devId, int unitType, int unitIndex, int pos, ChannelInfo* out,
                                        int recordUnitType)
{
    return m_engine->GetChnlInfoByIndex(devId, unitType, unitIndex, pos, out, recordUnitType, false);
}

int CDeviceInfoOper::GetChnlInfoByIndexEx(const char* devId, int unitType, int unitIndex, int pos, ChannelInfo* out,
                                          int recordUnitType)
{
    return m_engine->GetChnlInfoByIndex(devId, unitType, unitIndex, pos, out, recordUnitType, true);
}

int CDeviceInfoOper::GetUnitCount(const char* devId, int unitType, int* out)
{
    return m_engine->GetUnitCount(devId, unitType, out);
}

int CDeviceInfoOper::GetSecondChnlCount(const char* devId, int unitType)
{
    return m_engine->GetSecondChnlCount(devId, unitType);
}

int CDeviceInfoOper::GetBayChnlInfo(const char* channelId, BayChannelInfo* out)
{
    return m_engine->GetBayChnlInfo(channelId, out);
}

int CDeviceInfoOper::GetBayChnlInfoByIndex(const char* devId, int unitType, int pos, BayChannelInfo* out)
{
    return m_engine->GetBayChnlInfoByIndex(devId, unitType, pos, out);
}

bool CDeviceInfoOper::IsExistInSecondList(const char* id, int flag)
{
    return m_engine->IsExistInSecondList(id, flag);
}

int CDeviceInfoOper::GetDoorUnitParam(const char* devId, int unitIndex, int* out)
{
    return m_engine->GetDoorUnitParam(devId, unitIndex, out);
}

int CDeviceInfoOper::GetLinkResource(const char* id, std::vector<std::string>* out)
{
    return m_engine->GetLinkResource(id, out);
}

bool CDeviceInfoOper::IsDeviceRight(const char* devId, int right, int kind)
{
    return m_engine->IsDeviceRight(devId, right, kind);
}

int CDeviceInfoOper::GetBayUnitInfo(const char* devId, int unitIndex, std::string* text1, int* value1, int* value2,
                                    std::string* text2)
{
    return m_engine->GetBayUnitInfo(devId, unitIndex, text1, value1, value2, text2);
}

int CDeviceInfoOper::GetCameraType(const char* channelId, int* out)
{
    return m_engine->GetCameraType(channelId, out);
}

int CDeviceInfoOper::GetUnitAttr(const char* devId, int unitType, int unitIndex)
{
    return m_engine->GetUnitAttr(devId, unitType, unitIndex);
}

int CDeviceInfoOper::GetDynUnitInfoOfChnl(const char* channelId, DynUnitInfo* out)
{
    return m_engine->GetDynUnitInfoOfChnl(channelId, out);
}

int CDeviceInfoOper::GetDynUnitInfo(const char* devId, int unitIndex, DynUnitInfo* out)
{
    return m_engine->GetDynUnitInfo(devId, unitIndex, out);
}

int CDeviceInfoOper::LockGroup()
{
    return m_engine->LockGroup();
}

int CDeviceInfoOper::UnlockGroup()
{
    return m_engine->UnlockGroup();
}

} // namespace Wyn
