// Locking and rights: lock requests, the list of cameras this client locked,
// release after 30 s without PTZ activity, refusals because another user
// holds a camera, and the platform's take-over notice.
#include "components/Ptz/CPtz.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "components/Ptz/CallbackInfoPtz.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/IPavoPtz.h"
#include "sdk/Src/PavoRecords.h"
#include "model/ChannelInfo.h"

namespace Wyn {

namespace {

const char* Text(const char* s)
{
    return s ? s : "(null)";
}

} // namespace

int CPtz::SetLock(const char* cameraId, int flag, int mode)
{
    QBX_TRACE("", "SetLock: CameraID is %s, LockFlag is %d", Text(cameraId), flag);
    if (!m_ptz)
        return -1;
    int rc = m_ptz->PtzLockCamera(cameraId, flag, mode);
    if (flag == 1 && rc >= 0) {
        QBX_TRACE("", "SetLock: CameraID is %s, Lock Success", Text(cameraId));
        if (mode == 1)
            StartTimer();
    }
    if (mode == 1 && flag == 2 && rc >= 0)
        QBX_TRACE("", "SetLock: CameraID is %s, Unlock", Text(cameraId));
    return rc;
}

bool CPtz::IsPtzLocked(const char* cameraId)
{
    if (!cameraId)
        return false;
    std::lock_guard<std::mutex> guard(m_lockMutex);
    for (const LockEntry& e : m_locked)
        if (std::strcmp(e.cameraId, cameraId) == 0)
            return true;
    return false;
}

int CPtz::HasPtzRight(const char* cameraId)
{
    std::lock_guard<std::mutex> guard(m_deviceInfoMutex);
    if (!m_deviceInfo || !cameraId)
        return -1;
    return m_deviceInfo->IsRight(cameraId, Zqo::RIGHT_PTZ, Zqo::UNIT_ENCODER) ? 1 : -1;
}

void CPtz::RefreshLock(const char* cameraId)
{
    if (!cameraId)
        return;
    const int64_t now = m_time->Now();
    std::lock_guard<std::mutex> guard(m_lockMutex);
    for (LockEntry& e : m_locked)
        if (std::strcmp(e.cameraId, cameraId) == 0) {
            e.lastActivity = now;
            return;
        }
}

void CPtz::ReleaseIdleLock()
{
    const int64_t now = m_time->Now();
    std::lock_guard<std::mutex> guard(m_lockMutex);
    for (const LockEntry& e : m_locked) {
        if (now - e.lastActivity <= kIdleSeconds - 1)
            continue;
        QBX_TRACE("", "SetLock: CameraID is %s, LockFlag is %d", e.cameraId, 2);
        if (m_ptz && m_ptz->PtzLockCamera(e.cameraId, 2, 1) >= 0) {
            QBX_TRACE("", "SetLock: CameraID is %s, Unlock", e.cameraId);
            const std::string camera = e.cameraId;
            ForEachListener([&](IPtzListener* l) { l->OnPtzAutoUnlock(camera.c_str()); });
        }
        break;
    }
}

void CPtz::OnLockAnswer(qbx::DMessage* m)
{
    Pavo::PtzLockCameraMsg* r = static_cast<CallbackInfoPtz*>(m)->As<Pavo::PtzLockCameraMsg>();
    if (!r)
        return;
    const int flag = r->nLockCommand;
    QBX_TRACE("", "OnNotifyRightGrabed: m_cmd = %d,m_retVal =%d,lock_e = %d", r->nCmd, r->nResult, flag);
    {
        const int64_t now = m_time->Now();
        std::lock_guard<std::mutex> guard(m_lockMutex);
        LockEntry entry{};
        qbx::DStr::strcpy_x(entry.cameraId, sizeof entry.cameraId, r->szCameraId);
        auto listed = m_locked.end();
        for (auto it = m_locked.begin(); it != m_locked.end(); ++it)
            if (std::strcmp(it->cameraId, entry.cameraId) == 0) {
                listed = it;
                break;
            }
        const bool remove = (flag == 1 && r->nResult != 0) || (flag == 2 && r->nResult == 0);
        if (flag == 1 && r->nResult == 0) {
            if (listed == m_locked.end()) {
                entry.lastActivity = now;
                m_locked.push_back(entry);
            } else {
                listed->lastActivity = now;
            }
        } else if (remove && listed != m_locked.end()) {
            m_locked.erase(listed);
        }
    }
    ForEachListener([&](IPtzListener* l) { l->OnPtzLockResult(flag, r->szCameraId, r->szLockUser, r->nResult); });
}

void CPtz::OnLockBusy(qbx::DMessage* m)
{
    Pavo::PavoCBMessage* record = static_cast<CallbackInfoPtz*>(m)->Record();
    if (!record)
        return;
    switch (record->nCmd) {
    case Pavo::PAVO_CMD_PTZ_DIRECTION:
        QBX_TRACE("", "OnPTZDirectionResult: m_cmd = %d,m_retVal =%d ", record->nCmd, record->nResult);
        break;
    case Pavo::PAVO_CMD_PTZ_CAMERA_OPERATION:
        QBX_TRACE("", "OnPTZCameraOperaterResult: m_cmd = %d,m_retVal =%d ", record->nCmd, record->nResult);
        break;
    case Pavo::PAVO_CMD_PTZ_SIT:
        QBX_TRACE("", "OnPTZSitResult: m_cmd = %d,m_retVal =%d ", record->nCmd, record->nResult);
        break;
    default: QBX_TRACE("", "OnPTZOpenOperResult: m_cmd = %d,m_retVal =%d ", record->nCmd, record->nResult); break;
    }
    if (record->nResult != kLockBusy)
        return;
    Pavo::PtzLockUserInfoMsg* r = dynamic_cast<Pavo::PtzLockUserInfoMsg*>(record);
    const char* user = r ? r->szLockUser : nullptr;
    ForEachListener([&](IPtzListener* l) { l->OnPtzLockByUser(record->nResult, user); });
}

void CPtz::OnCtrlOutAnswer(qbx::DMessage* m)
{
    Pavo::PavoCBMessage* record = static_cast<CallbackInfoPtz*>(m)->Record();
    if (!record)
        return;
    QBX_TRACE("", "OnPTZCtrloutResult: m_cmd = %d,m_retVal =%d ", record->nCmd, record->nResult);
    if (record->nResult == kLockBusy)
        ForEachListener([&](IPtzListener* l) { l->OnPtzLockByUser(record->nResult, nullptr); });
}

void CPtz::OnNotifyRightGrabed(qbx::DMessage* m)
{
    Pavo::PtzNotifyMsg* r = static_cast<CallbackInfoPtz*>(m)->As<Pavo::PtzNotifyMsg>();
    if (!r)
        return;
    QBX_TRACE("", "OnNotifyRightGrabed: m_cmd = %d,m_retVal =%d,notifyType = %d", r->nCmd, r->nResult, r->nMsgType);
    if (r->nResult != 0 || r->nMsgType != 1)
        return;
    std::string channelId, channelName;
    {
        std::lock_guard<std::mutex> guard(m_deviceInfoMutex);
        if (!m_deviceInfo)
            return;
        int units = 0;
        if (m_deviceInfo->GetUnitCount(r->szDeviceId, Zqo::UNIT_ENCODER, &units) == 0) {
            for (int unit = 0; unit <= units; ++unit) {
                const int channels = m_deviceInfo->GetChnlCount(r->szDeviceId, Zqo::UNIT_ENCODER, unit);
                EncChannelInfo chnl;
                if (r->nChannelNo >= 0 && r->nChannelNo < channels &&
                    m_deviceInfo->GetChnlInfoByIndex(r->szDeviceId, Zqo::UNIT_ENCODER, unit, r->nChannelNo, &chnl) ==
                        0) {
                    channelId = chnl.strChannelId;
                    channelName = chnl.strName;
                }
            }
        }
    }
    if (channelId.empty()) {
        QBX_INFO("", "OnNotifyRightGrabed: channel %d of device %s is not known, notice dropped", r->nChannelNo,
                 r->szDeviceId);
        return;
    }
    {
        std::lock_guard<std::mutex> guard(m_lockMutex);
        for (auto it = m_locked.begin(); it != m_locked.end(); ++it)
            if (channelId.compare(0, sizeof it->cameraId - 1, it->cameraId) == 0 &&
                std::strlen(it->cameraId) == std::min(channelId.size(), sizeof it->cameraId - 1)) {
                m_locked.erase(it);
                break;
            }
    }
    const char level[2] = {static_cast<char>(r->nLevel), '\0'};
    ForEachListener(
        [&](IPtzListener* l) { l->OnRightGrabed(channelId.c_str(), channelName.c_str(), r->szClientName, level); });
}

} // namespace Wyn
