// Asking the peripheral-device server again what it refused before its login.
#include "components/DeviceInfo/CDeviceInfo.h"

#include "components/DeviceInfo/DeviceInfoConvert.h"

#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoPec.h"
#include "sdk/Src/IPavoPowerEnergy.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecordsBusiness.h"
#include "sdk/Src/PavoRecordsPec.h"
#include "sdk/Src/PavoRet.h"

namespace Wyn {

namespace {
const char* kLog = "CDeviceInfo";
} // namespace

bool CDeviceInfo::AskPesAgain(Pavo::PavoCBMessage* msg)
{
    qbx::DRef<PesLoginRetry> retry;
    Pavo::IPavoPec* pec;
    Pavo::IPavoPowerEnergy* power;
    {
        qbx::DMutexGuard guard(m_pesLock);
        retry = m_pesRetry;
        pec = m_pesPec;
        power = m_power;
    }
    if (!retry || msg->nKind != Pavo::PAVO_KIND_RESPONSE)
        return false;
    std::string key;
    std::function<void()> ask;
    if (auto* zones = dynamic_cast<Pavo::QueryDefInfoMsg*>(msg); zones && pec) {
        const std::string id = Field(zones->deviceId, sizeof zones->deviceId);
        const int type = zones->pesParam;
        key = "zones " + id + " " + std::to_string(type);
        ask = [pec, id, type] { pec->QueryAHostDefence(id.c_str(), type); };
    } else if (auto* doors = dynamic_cast<Pavo::QueryDoorInfoMsg*>(msg); doors && pec) {
        const std::string id = Field(doors->deviceId, sizeof doors->deviceId);
        key = "doors " + id;
        ask = [pec, id] { pec->QueryDoorInfo(id.c_str()); };
    } else if (auto* meter = dynamic_cast<Pavo::PowerEnergyCtrlMsg*>(msg); meter && power) {
        const std::string id = Field(meter->id, sizeof meter->id);
        const std::string channel = Field(meter->_ctrID, sizeof meter->_ctrID);
        const int op = meter->op, label = meter->label;
        key = "meter " + id + " " + channel + " " + std::to_string(label);
        ask = [power, id, channel, op, label] { power->PowerEnergyCtrl(id.c_str(), channel.c_str(), op, label); };
    } else {
        return false;
    }
    if (msg->nResult != Pavo::PAVO_RET_PES_NOT_LOGIN) {
        retry->Forget(key);
        return false;
    }
    if (!retry->Retry(key, std::move(ask))) {
        QBX_ERROR(kLog, "peripheral server still not logged in, %s given up", key.c_str());
        return false;
    }
    QBX_TRACE(kLog, "peripheral server not logged in yet, %s asked again", key.c_str());
    return true;
}

void CDeviceInfo::StopPesRetry()
{
    qbx::DRef<PesLoginRetry> retry;
    {
        qbx::DMutexGuard guard(m_pesLock);
        retry = m_pesRetry;
        m_pesRetry.reset();
        m_pesPec = nullptr;
        m_power = nullptr;
    }
    if (retry)
        retry->Stop();
}

} // namespace Wyn
