#include "components/recordaccess/CRecordAccess.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Download/DownloadRecords.h"
#include "components/picaccess/CFileSave.h"
#include "components/picaccess/IDBHandler.h"
#include "components/recordaccess/CRecordSessionMgr.h"
#include "components/picaccess/SanitizeFileName.h"
#include "qbx/DMessage.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoTime.h"

namespace Wyn {

namespace {
const int kNoticeMsg = 0;
const int kKindStatus = 3;

class RecordNoticeMsg : public qbx::DMessage {
public:
    RecordNoticeMsg() : qbx::DMessage(kNoticeMsg) {}
    int kind = 0;
    int sessionId = 0;
    int playId = 0;
    int elapsedSeconds = 0;
    int64_t bytesWritten = 0;
    int listenerKey = 0;
    int result = 0;
};

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Catalogue times: the SDK's time with its daylight-saving correction.
int64_t RowSeconds()
{
    return Pavo::PavoTime::GetNowMs() / 1000;
}
} // namespace

CRecordAccess::CRecordAccess() : qbx::DMessageQueueTpl<CRecordAccess>(1, 1024)
{
    RegisterHandler(kNoticeMsg, &CRecordAccess::OnHandleRecordNotice);
    m_pSessionMgr = new CRecordSessionMgr;
    m_pSessionMgr->SetListener(this);
    m_pSaveHandle.reset(new CFileSave);
    SetThreadName("RecordAccess");
    Start();
    QBX_INFO("RecordAccess", "CRecordAccess:: Start message thread");
}

CRecordAccess::~CRecordAccess()
{
    Shutdown();
}

void CRecordAccess::Shutdown()
{
    Stop();
    if (m_pSessionMgr) {
        m_pSessionMgr->ClearSession();
        m_pSessionMgr->release();
        m_pSessionMgr = nullptr;
    }
    m_pending.clear();
}

int CRecordAccess::Attach(const HubComponents& hub)
{
    SetDevInfo(hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO));
    Init(hub.serverAddress);
    return 0;
}

void CRecordAccess::Detach()
{
    DelAllListener();
    // The hub deletes the device information at logout; the next login brings a new one.
    m_pDevInfo = nullptr;
}

int CRecordAccess::Init(const char* dbName)
{
    return m_pDB ? m_pDB->Open(nullptr, dbName, nullptr) : -1;
}

int CRecordAccess::AddListener(IRecordAccessListen* listener, int key)
{
    if (!listener) {
        QBX_ERROR("RecordAccess", "AddListener:: IRecordAccessListen is NULL");
        return -1;
    }
    std::lock_guard<std::mutex> lock(m_listenerLock);
    m_listeners[listener] = key;
    QBX_INFO("RecordAccess", "AddListener:: Add listener: IRecordAccessListen = %p, callback = %d",
             static_cast<void*>(listener), key);
    return 0;
}

int CRecordAccess::DelListener(IRecordAccessListen* listener)
{
    std::lock_guard<std::mutex> lock(m_listenerLock);
    m_listeners.erase(listener);
    QBX_INFO("RecordAccess", "DelListener:: Delete listener: IRecordAccessListen = %p", static_cast<void*>(listener));
    return 0;
}

void CRecordAccess::DelAllListener()
{
    std::lock_guard<std::mutex> lock(m_listenerLock);
    m_listeners.clear();
    QBX_INFO("RecordAccess", "DelAllListener:: Delete all listener");
}

int CRecordAccess::SetDBHandler(IDBHandler* db)
{
    m_pDB = db;
    return 0;
}

int CRecordAccess::SetDevInfo(IDeviceInfoComponent* devInfo)
{
    if (!devInfo)
        return -1;
    m_pDevInfo = devInfo;
    return 0;
}

int CRecordAccess::SetRecordTime(int seconds)
{
    if (m_pSessionMgr)
        m_pSessionMgr->SetMaxRecordTime(seconds);
    QBX_INFO("RecordAccess", "SetRecordTime:: set record time: nRecordTime = %d s", seconds);
    return 0;
}

fRecordDataCallback CRecordAccess::GetDataCallback()
{
    return &CRecordAccess::OnData;
}

void CRecordAccess::OnData(int32_t sessionId, int32_t, const char*, int32_t, const unsigned char* data, int32_t length,
                           void* user)
{
    // The user value is the component as its callers know it.
    auto* self = dynamic_cast<CRecordAccess*>(static_cast<IRecordAccessComponent*>(user));
    if (self && self->m_pSessionMgr)
        self->m_pSessionMgr->DispatchData(sessionId, data, length);
}

int CRecordAccess::CreateRecordSession(int playId, const char* channelId, const char* folder, int listenerKey,
                                       int fileKind, int raw)
{
    if (!m_pSaveHandle) {
        QBX_ERROR("RecordAccess", "CreateRecordSession:: m_pSaveHandle is NULL");
        return -1;
    }
    if (!m_pDevInfo) {
        QBX_ERROR("RecordAccess", "CreateRecordSession:: m_pDevInfo is NULL");
        return -1;
    }
    if (!channelId || !folder || !m_pSessionMgr)
        return -1;
    ChannelInfo channel;
    m_pDevInfo->GetChnlBaseInfo(channelId, &channel);
    const time_t now = time_t(NowMs() / 1000);
    struct tm local;
    localtime_r(&now, &local);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%d-%02d-%02d-%02d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    const std::string ext = fileKind == 2 ? ".hav" : ".zav";
    // The stem is cut so that the extension always survives the name limit.
    const std::string stem =
        CutUtf8(std::string(stamp) + "_" + CutUtf8(channel.strName, 255) + "_" + channelId, kFileNameMax - ext.size());
    const std::string name = SanitizeFileName(stem + ext);
    FILE* file = m_pSaveHandle->OpenFileForWrite(folder, name.c_str());
    if (!file) {
        QBX_ERROR("RecordAccess",
                  "CreateRecordSession:: Open file failed, path = %s, filename = %s, realSessionId = %d", folder,
                  name.c_str(), playId);
        return -1;
    }
    QBX_INFO("RecordAccess",
             "CreateRecordSession:: Open file success, path = %s, filename = %s, fileHandle = %p, realSessionId = %d",
             folder, name.c_str(), static_cast<void*>(file), playId);
    const int id = m_pSessionMgr->CreateSession(playId, file, listenerKey, fileKind, raw != 0);
    if (id == 0) {
        std::fclose(file);
        m_pSaveHandle->DeleteFile(folder, name.c_str());
        return 0;
    }
    std::unique_ptr<LocalRecInfo> row(new LocalRecInfo);
    row->nProvider = fileKind;
    CopyField(row->szChnlID, channelId);
    CopyField(row->szFileName, name.c_str());
    std::string dir = folder;
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    CopyField(row->szFilePath, dir.c_str());
    CopyField(row->szChnlTitle, channel.strName.c_str());
    CopyField(row->szDevID, channel.strDeviceId.c_str());
    DeviceInfo device;
    if (m_pDevInfo->GetChnlDeviceInfo(channelId, &device) == 0)
        CopyField(row->szDevTitle, device.strName.c_str());
    row->nStartTime = RowSeconds();
    m_pending[id] = std::move(row);
    return id;
}

int CRecordAccess::StartRecordSession(int sessionId)
{
    const int rc = m_pSessionMgr ? m_pSessionMgr->StartRecordSession(sessionId) : -1;
    if (rc == -1)
        m_pending.erase(sessionId);
    return rc;
}

int CRecordAccess::StopRecordSession(int sessionId)
{
    std::string oldFull, newFull;
    auto it = m_pending.find(sessionId);
    if (it != m_pending.end()) {
        LocalRecInfo& row = *it->second;
        row.nEndTime = RowSeconds();
        Record_Status_t status;
        if (m_pSessionMgr && m_pSessionMgr->GetRecordSession(sessionId, &status) == 0)
            row.nLenth = status.bytesWritten;
        const std::string full = std::string(row.szFilePath) + row.szFileName;
        // The writer drains its queue first, so the size on disk is final.
        int format = 0;
        const bool haveFormat = m_pSessionMgr && m_pSessionMgr->GetStreamFormat(sessionId, &format) == 0;
        const int deleted = m_pSessionMgr ? m_pSessionMgr->DeleteSession(sessionId) : -1;
        struct stat st;
        if (::stat(full.c_str(), &st) == 0 && st.st_size == 0) {
            QBX_ERROR("RecordAccess", " ***** CRecordAccess::StopRecordSession RecordFile is 0Kb");
            std::remove(full.c_str());
            m_pending.erase(it);
            return deleted;
        }
        if (::stat(full.c_str(), &st) == 0)
            row.nLenth = int64_t(st.st_size);
        std::string newName;
        if (haveFormat && SetRecordFileExt(format, row.szFileName, newName)) {
            oldFull = full;
            newFull = std::string(row.szFilePath) + newName;
            CopyField(row.szFileName, newName.c_str());
        }
        if (!oldFull.empty() && oldFull != newFull) {
            std::remove(newFull.c_str());
            std::rename(oldFull.c_str(), newFull.c_str());
        }
        AddRecordInfo(&row);
        m_pending.erase(it);
        return deleted;
    }
    return m_pSessionMgr ? m_pSessionMgr->DeleteSession(sessionId) : -1;
}

int CRecordAccess::EnableStatusCallback(int sessionId)
{
    if (m_pSessionMgr)
        m_pSessionMgr->SetSessionCallbackFlag(sessionId, true);
    return 0;
}

int CRecordAccess::DisableStatusCallback(int sessionId)
{
    if (m_pSessionMgr)
        m_pSessionMgr->SetSessionCallbackFlag(sessionId, false);
    return 0;
}

int CRecordAccess::GetRecordSession(int sessionId, Record_Status_t* status)
{
    return m_pSessionMgr ? m_pSessionMgr->GetRecordSession(sessionId, status) : -1;
}

int CRecordAccess::OnRecordStatus(int sessionId, const Record_Status_t* status)
{
    if (!status) {
        QBX_ERROR("RecordAccess", "OnRecordStatus:: pRecordStatus is NULL");
        return -1;
    }
    auto* msg = new RecordNoticeMsg;
    msg->kind = kKindStatus;
    msg->sessionId = sessionId;
    msg->playId = status->playId;
    msg->elapsedSeconds = status->elapsedSeconds;
    msg->bytesWritten = status->bytesWritten;
    msg->listenerKey = status->listenerKey;
    const int rc = PushMsg(msg);
    msg->release();
    return rc;
}

int CRecordAccess::OnRecordResult(int sessionId, const Record_Result_t* result)
{
    if (!result) {
        QBX_ERROR("RecordAccess", "OnRecordResult:: pRecordResult is NULL");
        return -1;
    }
    auto* msg = new RecordNoticeMsg;
    msg->kind = result->result;
    msg->sessionId = sessionId;
    msg->playId = result->playId;
    msg->listenerKey = result->listenerKey;
    msg->result = result->result;
    const int rc = PushMsg(msg);
    msg->release();
    return rc;
}

void CRecordAccess::OnHandleRecordNotice(qbx::DMessage* message)
{
    auto* msg = dynamic_cast<RecordNoticeMsg*>(message);
    if (!msg)
        return;
    std::lock_guard<std::mutex> lock(m_listenerLock);
    for (auto& entry : m_listeners) {
        if (entry.second != msg->listenerKey && entry.second != -1)
            continue;
        if (msg->kind >= 0 && msg->kind <= 2) {
            Record_Result_t result;
            result.sessionId = msg->sessionId;
            result.playId = msg->playId;
            result.result = msg->result;
            entry.first->OnRecordResult(msg->sessionId, &result);
            QBX_INFO("RecordAccess",
                     "OnHandleRecordNotice:: Notify record result: Enum_Record_info = %d, sessionId = %d, playId = %d",
                     msg->result, msg->sessionId, msg->playId);
        } else if (msg->kind == kKindStatus) {
            Record_Status_t status;
            status.sessionId = msg->sessionId;
            status.playId = msg->playId;
            status.elapsedSeconds = msg->elapsedSeconds;
            status.bytesWritten = msg->bytesWritten;
            entry.first->OnRecordStatus(msg->sessionId, &status);
        }
    }
}

int CRecordAccess::DetachComponent()
{
    Stop();
    QBX_INFO("RecordAccess", "~CRecordAccess:: Stop message thread");
    DelAllListener();
    m_pDB = nullptr;
    m_pSaveHandle.reset();
    return 0;
}

int CRecordAccess::AddRecordInfo(const LocalRecInfo* row)
{
    return m_pDB ? m_pDB->AddRecordInfo(row) : -1;
}

int CRecordAccess::QueryRecordInfo(const ResQueryCondition* condition, RecordInfoSet* out)
{
    return m_pDB ? m_pDB->QueryRecordInfo(condition, out) : -1;
}

int CRecordAccess::GetRecordInfo(int nID, LocalRecInfo* out)
{
    return m_pDB ? m_pDB->GetRecordInfo(nID, out) : -1;
}

int CRecordAccess::GetRecordInfoByFile(const char* folder, const char* name, LocalRecInfo* out)
{
    return m_pDB ? m_pDB->GetRecordInfoByFile(folder, name, out) : -1;
}

int CRecordAccess::DeleteRecordInfo(int nID)
{
    return m_pDB ? m_pDB->DeleteRecordInfo(nID) : -1;
}

int CRecordAccess::UpdateRecordPath(const LocalRecInfo* row)
{
    return m_pDB ? m_pDB->UpdateRecordPath(row) : -1;
}

int CRecordAccess::GetRecordCountBySNid(const char* snId)
{
    return m_pDB ? m_pDB->GetRecordCountBySNid(snId) : -1;
}

int CRecordAccess::GetRecordInfoBySNid(const char* snId, int capacity, LocalRecInfo* out)
{
    return m_pDB ? m_pDB->GetRecordInfoBySNid(snId, capacity, out) : -1;
}

int CRecordAccess::DeleteRecordBySNid(const char* snId)
{
    return m_pDB ? m_pDB->DeleteRecordBySNid(snId) : -1;
}

} // namespace Wyn
