#include "components/picaccess/CPicAccess.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <unistd.h>

#include "components/picaccess/IDBHandler.h"
#include "components/picaccess/IFileSave.h"
#include "components/picaccess/IPicCapture.h"
#include "components/picaccess/SanitizeFileName.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoTime.h"

namespace Wyn {

namespace {
const int kTickMs = 100;

std::string DefaultFolder()
{
    char buf[4096];
    return std::string(::getcwd(buf, sizeof buf) ? buf : ".") + "/Picture/";
}
} // namespace

CPicAccess::CPicAccess() : m_strFolder(DefaultFolder())
{
    m_nTimer = m_timerMgr.CreateTimer(this);
    m_timerMgr.Start();
}

CPicAccess::~CPicAccess()
{
    m_timerMgr.Stop();
}

int CPicAccess::Init(IRenderComponent* render, const char* dbName)
{
    if (!render || !m_pDB)
        return -1;
    if (!m_pCapture)
        return -2;
    m_pRender = render;
    m_pCapture->SetRender(render, &CPicAccess::OnPicBufCallback, this);
    return m_pDB->Open(nullptr, dbName, nullptr);
}

int CPicAccess::SetPicPath(const char* folder)
{
    if (!folder)
        return -1;
    std::lock_guard<std::mutex> lock(m_paramLock);
    (m_bRunning ? m_strParkedFolder : m_strFolder) = CutUtf8(folder, 259);
    return 0;
}

std::string CPicAccess::PicPath()
{
    std::lock_guard<std::mutex> lock(m_paramLock);
    return m_strFolder;
}

int CPicAccess::SetMultiCaptureParam(int intervalMs, int count)
{
    std::lock_guard<std::mutex> lock(m_paramLock);
    if (m_bRunning) {
        m_nParkedInterval = intervalMs;
        m_nParkedCount = count;
    } else {
        m_nInterval = intervalMs;
        m_nCount = count;
    }
    return 0;
}

int CPicAccess::CaptureSingle(IPicAccessListener* listener, int port, int type)
{
    if (!m_pCapture || !listener)
        return -1;
    int width = 0, height = 0;
    if (m_pCapture->GetPicSize(port, &width, &height) < 0)
        return -1;
    int64_t capacity = 0;
    if (type == PIC_TYPE_BMP)
        capacity = int64_t(width) * height * 4 + 54;
    else if (type == PIC_TYPE_JPEG)
        capacity = int64_t(width) * height * 3 / 2;
    if (capacity <= 0 || capacity > (int64_t(1) << 30))
        return -1;
    std::lock_guard<std::mutex> lock(m_reqLock);
    CapPicBuffer record;
    record.capacity = int(capacity);
    record.type = type;
    record.buffer.assign(size_t(capacity), 0);
    // The buffer moves into the table without reallocation, so the pointer stays valid.
    uint8_t* data = record.buffer.data();
    const int seq = m_pCapture->GetPicBuffer(port, type, data, record.capacity, &record.written);
    if (seq < 0)
        return -1;
    CapPicBuffer& stored = m_buffers[seq];
    stored = std::move(record);
    m_listeners[seq] = listener;
    QBX_INFO("PicAccess", "CaptureSingle:: m_mapListener[nSeq = %d] == pListener = %p", seq,
             static_cast<void*>(listener));
    return seq;
}

int CPicAccess::CaptureMulti(IPicAccessListener* listener, int port, int type, const char* deptId, const char* devId,
                             const char* chnlId, const char* devName, const char* chnlName)
{
    if (!listener)
        return -1;
    std::lock_guard<std::recursive_mutex> lock(m_capLock);
    if (m_nCounter >= 100)
        m_nCounter = 0;
    const int index = ++m_nCounter;
    MultiCapTask task;
    task.listener = listener;
    task.port = port;
    task.type = type;
    task.deptId = CutUtf8(deptId ? deptId : "", 31);
    task.devId = CutUtf8(devId ? devId : "", 255);
    task.chnlId = CutUtf8(chnlId ? chnlId : "", 255);
    task.devName = CutUtf8(devName ? devName : "", 255);
    task.chnlName = CutUtf8(chnlName ? chnlName : "", 255);
    m_tasks[index] = task;
    int count;
    {
        std::lock_guard<std::mutex> params(m_paramLock);
        count = m_nCount;
        m_bRunning = true;
    }
    std::vector<int> seqs(size_t(count > 0 ? count : 1), 0);
    const int seq = CaptureSingle(listener, port, type);
    seqs[0] = seq;
    m_seqLists[index] = seqs;
    QBX_INFO("PicAccess", "CaptureMulti:: index = %d,seq = %d push back", index, seq);
    m_elapsed[index] = 0;
    m_requested[index] = 1;
    m_summary = MultiCapSummary();
    m_timerMgr.StartTimer(m_nTimer, kTickMs);
    return index;
}

void CPicAccess::OnTimer(int timerId)
{
    if (timerId != m_nTimer)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_capLock);
    if (!m_bRunning)
        return;
    int interval;
    {
        std::lock_guard<std::mutex> params(m_paramLock);
        interval = m_nInterval;
    }
    for (auto& entry : m_elapsed) {
        entry.second += kTickMs;
        if (entry.second >= interval) {
            entry.second = 0;
            CapNextPic(entry.first);
            return;
        }
    }
}

void CPicAccess::CapNextPic(int index)
{
    auto req = m_requested.find(index);
    if (req == m_requested.end()) {
        m_elapsed.erase(index);
        return;
    }
    auto list = m_seqLists.find(index);
    const int count = list == m_seqLists.end() ? 0 : int(list->second.size());
    if (req->second >= count) {
        m_requested.erase(req);
        m_elapsed.erase(index);
        return;
    }
    auto task = m_tasks.find(index);
    if (task != m_tasks.end()) {
        const int seq = CaptureSingle(task->second.listener, task->second.port, task->second.type);
        list->second[size_t(req->second)] = seq;
        QBX_INFO("PicAccess", "CapNextPic::nIndex = %d,pushback vector seq = %d", index, seq);
    }
    ++req->second;
}

int CPicAccess::FindSeqInMultiCap(int seq, bool* last)
{
    *last = false;
    for (const auto& entry : m_seqLists) {
        const std::vector<int>& seqs = entry.second;
        for (size_t i = 0; i < seqs.size(); ++i)
            if (seqs[i] == seq && seq >= 0) {
                *last = i + 1 == seqs.size();
                QBX_INFO("PicAccess", "FindSeqInMultiCap::index = %d, seq =  %d  find, last = %d", entry.first, seq,
                         int(*last));
                return entry.first;
            }
    }
    QBX_INFO("PicAccess", "seq %d not find", seq);
    return -1;
}

int CPicAccess::OnPicBufCallback(int, RenderMsg* msg, void* user)
{
    if (!msg || !user)
        return -1;
    if (msg->nKind == RENDER_MSG_PICTURE) {
        const auto* pic = static_cast<const GetPicBufMsg*>(msg);
        static_cast<CPicAccess*>(user)->OnDealWithCapResponse(pic->nSequence, pic);
    }
    return 0;
}

int CPicAccess::OnDealWithCapResponse(int seq, const GetPicBufMsg* msg)
{
    if (!msg)
        return -1;
    if (msg->nState != 2)
        return 0;
    IPicAccessListener* listener = nullptr;
    std::vector<uint8_t> buffer;
    {
        std::lock_guard<std::mutex> lock(m_reqLock);
        auto it = m_listeners.find(seq);
        if (it == m_listeners.end()) {
            QBX_INFO("PicAccess", "OnDealWithCapResponse:: seq =%d ,listener not find", seq);
            return -1;
        }
        listener = it->second;
        m_listeners.erase(it);
        auto buf = m_buffers.find(seq);
        if (buf != m_buffers.end()) {
            buffer.swap(buf->second.buffer);
            m_buffers.erase(buf);
        }
    }
    PicCapRetInfo result;
    std::vector<uint8_t> copy;
    bool ok = false;
    if (msg->nError != 0)
        result.value1 = PIC_ACCESS_FAIL;
    else {
        result.value1 = PIC_ACCESS_OK;
        result.value2 = uint32_t(msg->nPicType);
        const int length = msg->nWritten <= msg->nCapacity ? msg->nWritten : msg->nCapacity;
        result.length = length;
        if (length >= 1 && msg->pBuffer && msg->pBuffer[0] != 0) {
            copy.assign(msg->pBuffer, msg->pBuffer + length);
            result.data = reinterpret_cast<const char*>(copy.data());
            ok = true;
        }
    }
    bool pause = false;
    {
        std::lock_guard<std::recursive_mutex> lock(m_capLock);
        bool last = false;
        const int index = FindSeqInMultiCap(seq, &last);
        if (index < 0) {
            QBX_INFO("PicAccess", "OnDealWithCapResponse::seq = %d, is not the multiCapture", seq);
            listener->OnCaptureResult(seq, &result);
            return 0;
        }
        std::string path;
        const int saved = SavePic(result, index, &path);
        if (saved >= 0)
            listener->OnMultiPicSaved(seq, index, path.c_str(), result.length);
        else
            ok = false;
        auto outcome = m_outcome.find(index);
        if (outcome == m_outcome.end())
            m_outcome[index] = ok;
        else
            outcome->second = outcome->second && ok;
        if (last) {
            // The settings parked during the capture hold before its listener hears of its end.
            const PicAccess_Ret_e code = m_outcome[index] ? PIC_ACCESS_OK : PIC_ACCESS_FAIL;
            FinishMultiCapture(index);
            ApplyParked();
            listener->OnMultiCaptureResult(index, code);
            pause = true;
        }
    }
    // Paused outside the capture lock: the timer thread may be waiting for it.
    if (pause)
        PauseTimerUnlessCapturing();
    return 0;
}

void CPicAccess::PauseTimerUnlessCapturing()
{
    m_timerMgr.PauseTimer(m_nTimer);
    // A capture started between the decision and the pause started the timer before it was
    // paused: it runs again.
    std::lock_guard<std::recursive_mutex> lock(m_capLock);
    if (!m_tasks.empty())
        m_timerMgr.StartTimer(m_nTimer, kTickMs);
}

int CPicAccess::SavePic(const PicCapRetInfo& result, int index, std::string* path)
{
    if (result.value1 == PIC_ACCESS_NONE)
        return -1;
    if (!result.data || result.length == 0) {
        QBX_ERROR("PicAccess", "Picture buffer is null");
        return 0;
    }
    PicCaptureInfo row;
    std::string devName, chnlName;
    auto task = m_tasks.find(index);
    if (task != m_tasks.end()) {
        CopyField(row.szDeptID, task->second.deptId.c_str());
        CopyField(row.szDevID, task->second.devId.c_str());
        CopyField(row.szChnlID, task->second.chnlId.c_str());
        CopyField(row.szDevTitle, task->second.devName.c_str());
        CopyField(row.szChnlTitle, task->second.chnlName.c_str());
        devName = task->second.devName;
        chnlName = task->second.chnlName;
    }
    const auto now = std::chrono::system_clock::now();
    const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const time_t seconds = time_t(ms / 1000);
    struct tm local;
    localtime_r(&seconds, &local);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d-%02d-%02d-%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, int(ms % 1000));
    const int type = int(result.value2);
    // The names give way so that stamp and extension keep the whole name within a file name's bytes.
    const size_t tail = 1 + std::strlen(stamp) + std::strlen(".jpg");
    const std::string name = SanitizeFileName(CutUtf8(devName + "-" + chnlName, kFileNameMax - tail) + "-" + stamp);
    const std::string folder = PicPath();
    const int written =
        m_pFileSave ? m_pFileSave->PicSaveAs(type, result.data, result.length, folder.c_str(), name.c_str()) : -1;
    const std::string fileName = name + (type ? ".jpg" : ".bmp");
    row.nType = type;
    row.nLenth = result.length;
    row.nFinishTime = Pavo::PavoTime::GetNowMs() / 1000;
    CopyField(row.szFileName, fileName.c_str());
    CopyField(row.szFilePath, folder.c_str());
    if (m_summary.fileNames.empty()) {
        m_summary.bBmp = type == PIC_TYPE_BMP;
        m_summary.strDevName = devName;
        m_summary.strChnlName = chnlName;
        m_summary.nFirstTimeMs = ms;
    }
    m_summary.fileNames.push_back(fileName);
    const int added = m_pDB && m_pFileSave ? m_pDB->AddPicInfo(&row) : -1;
    if (path) {
        *path = folder;
        if (!folder.empty() && folder.back() != '/')
            *path += '/';
        *path += fileName;
    }
    return written == 0 && added == 0 ? 0 : -1;
}

void CPicAccess::FinishMultiCapture(int index)
{
    m_tasks.erase(index);
    if (m_tasks.empty()) {
        std::lock_guard<std::mutex> params(m_paramLock);
        m_bRunning = false;
    }
    m_seqLists.erase(index);
    m_outcome.erase(index);
    m_requested.erase(index);
    m_elapsed.erase(index);
}

void CPicAccess::ApplyParked()
{
    std::lock_guard<std::mutex> params(m_paramLock);
    if (m_nParkedInterval >= 1 && m_nParkedCount >= 1) {
        m_nInterval = m_nParkedInterval;
        m_nCount = m_nParkedCount;
        m_nParkedInterval = m_nParkedCount = -1;
    }
    if (!m_strParkedFolder.empty()) {
        m_strFolder = m_strParkedFolder;
        m_strParkedFolder.clear();
    }
}

int CPicAccess::StopMultiCapture()
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_capLock);
        {
            std::lock_guard<std::mutex> params(m_paramLock);
            m_bRunning = false;
        }
        m_tasks.clear();
        m_seqLists.clear();
        m_outcome.clear();
        m_requested.clear();
        m_elapsed.clear();
        ApplyParked();
    }
    PauseTimerUnlessCapturing();
    return 0;
}

int CPicAccess::GetLastMultiCapture(MultiCapSummary* out)
{
    if (!out)
        return -1;
    std::lock_guard<std::recursive_mutex> lock(m_capLock);
    *out = m_summary;
    m_summary = MultiCapSummary();
    return 0;
}

int CPicAccess::PicSaveAs(const char* buffer, int length, int type, const char* folder, const char* name)
{
    return m_pFileSave ? m_pFileSave->PicSaveAs(type, buffer, length, folder, name) : -1;
}

int CPicAccess::AddPicInfo(const PicCaptureInfo* row)
{
    return m_pDB && m_pFileSave ? m_pDB->AddPicInfo(row) : -1;
}

int CPicAccess::GetPicSize(int port, int* width, int* height)
{
    return m_pRender ? m_pRender->GetPicSize(port, width, height) : -1;
}

int CPicAccess::UnInit()
{
    if (m_nTimer >= 0) {
        m_timerMgr.DestroyTimer(m_nTimer);
        m_nTimer = -1;
    }
    if (m_pRender)
        m_pRender->DelResultCallback(&CPicAccess::OnPicBufCallback, this);
    m_pCapture = nullptr;
    m_pFileSave = nullptr;
    m_pDB = nullptr;
    m_pRender = nullptr;
    return 0;
}

} // namespace Wyn
