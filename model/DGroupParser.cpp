#include "model/DGroupParser.h"

#include "model/ZqoId.h"

namespace Zqo {

DGroupParser::DGroupParser() : m_imp(new ZqoImp) {}

DGroupParser::~DGroupParser()
{
    delete m_imp;
}

int DGroupParser::LoadBuffer(char* buffer, int length, int forceRoot)
{
    return m_imp->LoadBuffer(buffer, length, forceRoot);
}

int DGroupParser::LoadFile(const char* path)
{
    return m_imp->LoadFile(path);
}

int DGroupParser::SaveFile(const char* path)
{
    return m_imp->SaveFile(path);
}

int DGroupParser::SaveToString(qbx::DStr& out)
{
    return m_imp->SaveToString(out);
}

void DGroupParser::Clear()
{
    m_imp->Clear();
}

int DGroupParser::GetDepInfo(const char* code, DepInfo& out)
{
    return m_imp->GetDepInfo(code, out);
}

int DGroupParser::GetRootDepInfo(DepInfo& out)
{
    return m_imp->GetRootDepInfo(out);
}

int DGroupParser::GetDepModifyTime(const char* code, qbx::DStr& out)
{
    return m_imp->GetDepModifyTime(code, out);
}

int DGroupParser::GetParentDepCode(const char* code, qbx::DStr& out)
{
    return m_imp->GetParentDepCode(code, out);
}

int DGroupParser::IsPlatformDep(const char* code, bool& flag)
{
    return m_imp->IsPlatformDep(code, flag);
}

int DGroupParser::GetDepChildCount(const char* code, int kind)
{
    return m_imp->GetDepChildCount(code, kind);
}

int DGroupParser::GetSubDepInfo(const char* code, int pos, DepInfo& out)
{
    return m_imp->GetSubDepInfo(code, pos, out);
}

int DGroupParser::GetSubDepInfoInOrder(const char* code, int pos, DepInfo& out)
{
    return m_imp->GetSubDepInfoInOrder(code, pos, out);
}

int DGroupParser::GetDepChildId(const char* code, int pos, int flag, qbx::DStr& out)
{
    qbx::DMutexGuard guard(m_imp->Mutex());
    std::string id;
    int r = m_imp->GetDepChildId(code, pos, flag, id);
    if (r == 0)
        out = id;
    return r;
}

int DGroupParser::GetChnlPrePoint(const char* code, const char* chnlId, int& out)
{
    return m_imp->GetChnlPrePoint(code, chnlId, out);
}

int DGroupParser::GetChnlSortInfo(const char* code, const char* chnlId, int& prePoint, int& sort)
{
    return m_imp->GetChnlSortInfo(code, chnlId, prePoint, sort);
}

int DGroupParser::GetDepCustomer(const char* code, DepCustomerInfo& out)
{
    return m_imp->GetDepCustomer(code, out);
}

int DGroupParser::GetDepNet(const char* code, DepNetInfo& out)
{
    return m_imp->GetDepNet(code, out);
}

int DGroupParser::GetDevIdCount()
{
    return m_imp->GetDevIdCount();
}

int DGroupParser::GetDevIdList(qbx::DStr* array, int n)
{
    return m_imp->GetDevIdList(array, n);
}

int DGroupParser::AddDepChild(const char* code, int kind, const char* id)
{
    return m_imp->AddDepChild(code, kind, id);
}

int DGroupParser::RemoveDepChild(const char* code, int kind, const char* id)
{
    return m_imp->RemoveDepChild(code, kind, id);
}

int DGroupParser::SetDepName(const char* code, const DepInfo& info)
{
    return m_imp->SetDepName(code, info);
}

int DGroupParser::NewChildDepCode(const char* code, qbx::DStr& out)
{
    return m_imp->NewChildDepCode(code, out);
}

int DGroupParser::GetRootDepInfo2(DepInfo& out)
{
    return m_imp->GetRootDepInfo2(out);
}

int DGroupParser::GetDepInfo2(const char* code, DepInfo& out)
{
    return m_imp->GetDepInfo2(code, out);
}

int DGroupParser::GetParentDepCode2(const char* code, qbx::DStr& out)
{
    return m_imp->GetParentDepCode2(code, out);
}

int DGroupParser::GetDepChildCount2(const char* code, int kind)
{
    return m_imp->GetDepChildCount2(code, kind);
}

int DGroupParser::GetSubDepInfo2(const char* code, int pos, DepInfo& out)
{
    return m_imp->GetSubDepInfo2(code, pos, out);
}

int DGroupParser::GetDepChildId2(const char* code, int pos, int flag, qbx::DStr& out)
{
    qbx::DMutexGuard guard(m_imp->Mutex());
    std::string id;
    int r = m_imp->GetDepChildId2(code, pos, flag, id);
    if (r == 0)
        out = id;
    return r;
}

int DGroupParser::AddDep2(const char* code, const char* parentCode)
{
    return m_imp->AddDep2(code, parentCode);
}

int DGroupParser::RemoveDep2(const char* code, const char* parentCode)
{
    return m_imp->RemoveDep2(code, parentCode);
}

int DGroupParser::GetDeviceInfo(DeviceInfo* out, const char* devId)
{
    return m_imp->GetDeviceInfo(out, devId);
}

int DGroupParser::GetDeviceStatus(const char* devId, int* out)
{
    return m_imp->GetDeviceStatus(devId, out);
}

int DGroupParser::SetDeviceStatus(const char* devId, int status)
{
    return m_imp->SetDeviceStatus(devId, status);
}

int DGroupParser::AddDevice(const DeviceInfo& info, qbx::DStr& outId)
{
    return m_imp->AddDevice(info, outId);
}

int DGroupParser::RemoveDevice(const char* devId)
{
    return m_imp->RemoveDevice(devId);
}

int DGroupParser::GetDevIdByIpPort(const char* ip, int port, qbx::DStr& out)
{
    return m_imp->GetDevIdByIpPort(ip, port, out);
}

int DGroupParser::GetUnitCount(const char* devId, int unitType, int& out)
{
    return m_imp->GetUnitCount(devId, unitType, out);
}

int DGroupParser::GetChnlCount(const char* devId, int unitType, int unitIndex)
{
    return m_imp->GetChnlCount(devId, unitType, unitIndex);
}

int DGroupParser::GetUnitChnlNum(const char* devId, int unitType, int unitIndex)
{
    return m_imp->GetUnitChnlNum(devId, unitType, unitIndex);
}

int DGroupParser::GetUnitStreamType(const char* devId, int unitType, int unitIndex)
{
    return m_imp->GetUnitStreamType(devId, unitType, unitIndex);
}

int DGroupParser::GetEncUnitSubType(const char* devId, int unitIndex, int& out)
{
    return m_imp->GetEncUnitSubType(devId, unitIndex, out);
}

int DGroupParser::SetEncUnitSubType(const char* devId, int unitIndex, int value)
{
    return m_imp->SetEncUnitSubType(devId, unitIndex, value);
}

int DGroupParser::GetUnitSubType(const char* devId, int unitIndex, int& out, int unitType)
{
    return m_imp->GetUnitSubType(devId, unitIndex, out, unitType);
}

int DGroupParser::GetZeroChnEncode(const char* devId, int unitIndex, int& out)
{
    return m_imp->GetZeroChnEncode(devId, unitIndex, out);
}

int DGroupParser::GetAssociatedDevCode(const char* devId, int unitIndex, qbx::DStr& out)
{
    return m_imp->GetAssociatedDevCode(devId, unitIndex, out);
}

int DGroupParser::GetDoorController(const char* devId, int unitIndex, int& out)
{
    return m_imp->GetDoorController(devId, unitIndex, out);
}

int DGroupParser::GetFingerprintValidate(const char* devId, int unitIndex, int& out)
{
    return m_imp->GetFingerprintValidate(devId, unitIndex, out);
}

int DGroupParser::GetVoiceUnitInfo(const char* devId, int unitIndex, qbx::DStr& ip, int& port, int& statusport, qbx::DStr& clientip)
{
    return m_imp->GetVoiceUnitInfo(devId, unitIndex, ip, port, statusport, clientip);
}

int DGroupParser::GetDynUnitInfo(const char* devId, int unitIndex, DynUnitInfo& out)
{
    return m_imp->GetDynUnitInfo(devId, unitIndex, out);
}

int DGroupParser::GetChnlInfo(ChannelInfo* out, const char* chnlId)
{
    return m_imp->GetChnlInfo(out, chnlId);
}

int DGroupParser::GetChnlInfoByPos(const char* devId, int unitType, int unitIndex, int pos, ChannelInfo* out)
{
    return m_imp->GetChnlInfoByPos(devId, unitType, unitIndex, pos, out);
}

int DGroupParser::GetChnlInfoByIndex(const char* devId, int unitType, int unitIndex, int channelIndex, ChannelInfo* out)
{
    return m_imp->GetChnlInfoByIndex(devId, unitType, unitIndex, channelIndex, out);
}

int DGroupParser::SetChnlInfo(const char* devId, int unitType, int unitIndex, int channelIndex, ChannelInfo* record)
{
    return m_imp->SetChnlInfo(devId, unitType, unitIndex, channelIndex, record);
}

int DGroupParser::GetChnlStatus(const char* chnlId, int& out)
{
    return m_imp->GetChnlStatus(chnlId, out);
}

int DGroupParser::SetChnlStatus(const char* chnlId, int status)
{
    return m_imp->SetChnlStatus(chnlId, status);
}

bool DGroupParser::IsExist(const char* id, int flag)
{
    return m_imp->IsExist(id, flag);
}

int DGroupParser::GetSecondChnlCount(const char* devId, int unitType)
{
    return m_imp->GetSecondChnlCount(devId, unitType);
}

int DGroupParser::GetSecondChnlInfo(const char* devId, int unitType, int pos, ChannelInfo* out, int size)
{
    return m_imp->GetSecondChnlInfo(devId, unitType, pos, out, size);
}

int DGroupParser::GetSecondChnlInfoById(const char* chnlId, ChannelInfo* out, int size)
{
    return m_imp->GetSecondChnlInfoById(chnlId, out, size);
}

int DGroupParser::GetSecondChnlStatus(const char* chnlId, int& out)
{
    return m_imp->GetSecondChnlStatus(chnlId, out);
}

int DGroupParser::SetSecondChnlStatus(const char* chnlId, int status)
{
    return m_imp->SetSecondChnlStatus(chnlId, status);
}

bool DGroupParser::IsExistInSecondList(const char* id, int flag)
{
    return m_imp->IsExistInSecondList(id, flag);
}
int DGroupParser::GetDevIdOfChnl(const char* chnlId, qbx::DStr& out)
{
    qbx::DMutexGuard guard(m_imp->Mutex());
    if (!chnlId)
        return -1;
    if (m_alwaysCut || m_imp->IsExist(chnlId, 0)) {
        char buf[DEVID_BUF_SIZE] = {};
        int size = sizeof(buf);
        if (GetDevIdFromChnlId(buf, size, chnlId)) {
            out = buf;
            return 0;
        }
        out = chnlId;
        return -1;
    }
    out = chnlId;
    return 0;
}

int DGroupParser::GetChnlUnitType(const char* chnlId)
{
    int v;
    if (!chnlId || !GetChnlIdField(chnlId, 3, v))
        return -1;
    return v;
}

bool DGroupParser::IsSecondTreeLoaded()
{
    return m_imp->IsSecondTreeLoaded();
}

int DGroupParser::Lock()
{
    m_imp->Mutex().Lock();
    return 0;
}

int DGroupParser::Unlock()
{
    m_imp->Mutex().Unlock();
    return 0;
}

void DGroupParser::DisableAlwaysCut()
{
    qbx::DMutexGuard guard(m_imp->Mutex());
    m_alwaysCut = false;
}

} // namespace Zqo
