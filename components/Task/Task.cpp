#include "components/Task/Task.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "components/Login/IClientInitComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"

namespace Wyn {

namespace {
const char kTaskFileName[] = "task.xml";
const char kWndSchemeFileName[] = "wndscheme.xml";
} // namespace

Task::Task(TaskClock* clock, bool startWorker)
    : m_clock(clock ? clock : TaskClock::System()), m_pMonitorScheme(new MonitorScheme()),
      m_pRealMonitorInfo(new MonitorScheme())
{
    SetThreadName("Task");
    if (startWorker && !IsRunning())
        Start();
}

Task::~Task()
{
    Stop();
    if (m_pIPavoGeneral)
        m_pIPavoGeneral->DelCallbackInfo(&Task::OnSdkMessage, this);
}

int Task::Init(IClientInitComponent* pClientInitComponent, IPtzComponent* pPTZ, Pavo::IPavoEntity* entity)
{
    QBX_INFO("Task", "Enter Init");
    if (!pClientInitComponent || !pPTZ) {
        QBX_ERROR("Task", "Init failed,reason: pClientInitComponent = NULL || pPTZ = NULL");
        return TASK_ERR_FAILED;
    }
    m_clientInit = pClientInitComponent;
    m_ptz = pPTZ;
    {
        qbx::DMutexGuard guard(m_listenerLock);
        m_ptzComponentCalls = PtzTaskCalls(pPTZ);
        if (!m_ptzCalls)
            m_ptzCalls = &m_ptzComponentCalls;
    }
    if (entity) {
        auto* general = dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL));
        if (!general) {
            QBX_ERROR("Task", "Init failed,reason: m_pIPavoGeneral = NULL");
            return TASK_ERR_FAILED;
        }
        if (m_pIPavoGeneral)
            m_pIPavoGeneral->DelCallbackInfo(&Task::OnSdkMessage, this);
        m_pIPavoGeneral = general;
        m_pIPavoGeneral->AddCallbackInfo(&Task::OnSdkMessage, this);
        m_pIPavoGeneral->GetOwnerFile(kTaskFileName, -1);
        m_pIPavoGeneral->GetOwnerFile(kWndSchemeFileName, -1);
    } else {
        m_strTaskFile = LocalTaskFile();
        if (!m_strTaskFile.empty()) {
            qbx::DMutexGuard guard(m_docLock);
            if (!m_pMonitorScheme) {
                QBX_ERROR("Task", "Init failed,reason: m_pMonitorScheme = NULL");
                return TASK_ERR_FAILED;
            }
            LoadLocalFile();
        }
    }
    QBX_INFO("Task", "Leave Init : m_strTaskFile = %s", m_strTaskFile.c_str());
    return 0;
}

std::string Task::LocalTaskFile() const
{
    ClientInfo info;
    if (!m_clientInit || m_clientInit->GetClientInfo(&info) != 0 || !info.szUserName[0])
        return std::string();
    char exe[4096] = {};
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return std::string();
    std::string dir(exe, static_cast<size_t>(n));
    dir = dir.substr(0, dir.rfind('/') + 1);
    // Server address and user name become one file name: no separators.
    auto clean = [](const char* text, size_t max) {
        std::string s(text, strnlen(text, max));
        for (char& c : s)
            if (c == '/' || c == '\\')
                c = '_';
        return s;
    };
    return dir + clean(info.szServerIp, sizeof info.szServerIp) + "-" + clean(info.szUserName, sizeof info.szUserName) +
           "-Task.record";
}

void Task::LoadLocalFile()
{
    const int rc = m_pMonitorScheme->LoadFile(m_strTaskFile.c_str());
    struct stat st {};
    // A file with content that cannot be read is kept for the operator.
    m_localFileUnreadable = rc != 0 && stat(m_strTaskFile.c_str(), &st) == 0 && st.st_size > 0;
    if (rc != 0)
        QBX_ERROR("Task", "task file %s not read: %d %s", m_strTaskFile.c_str(), rc, m_pMonitorScheme->LastError());
}

std::string Task::TaskFile() const
{
    return m_strTaskFile;
}

int Task::SetMaxWndNum(int nMaxWnd)
{
    QBX_INFO("Task", "Enter SetMaxWndNum,nMaxWnd = %d ", nMaxWnd);
    qbx::DMutexGuard guard(m_listenerLock);
    m_maxWnd = nMaxWnd > 0 ? nMaxWnd : 0;
    return 0;
}

int Task::SetListener(ITaskListener* pListener)
{
    QBX_INFO("Task", "Enter SetListener,pListener = %p ", static_cast<void*>(pListener));
    if (!pListener) {
        QBX_ERROR("Task", "SetListener failed,reason: pListener = NULL");
        return TASK_ERR_FAILED;
    }
    qbx::DMutexGuard guard(m_listenerLock);
    RunState& state = m_listeners[pListener];
    state = RunState();
    state.switchTicks.assign(static_cast<size_t>(m_maxWnd), 0);
    state.current.assign(static_cast<size_t>(m_maxWnd), nullptr);
    return 0;
}

int Task::DeleteListener(ITaskListener* pListener)
{
    QBX_INFO("Task", "Enter DeleteListener,pListener = %p ", static_cast<void*>(pListener));
    if (!pListener) {
        QBX_ERROR("Task", "DeleteListener failed,reason: pListener = NULL");
        return TASK_ERR_FAILED;
    }
    qbx::DMutexGuard guard(m_listenerLock);
    m_listeners.erase(pListener);
    m_projCursors.erase(pListener);
    m_projPlans.erase(pListener);
    return 0;
}

int Task::UnInit()
{
    QBX_INFO("Task", "Enter UnInit");
    Stop();
    {
        qbx::DMutexGuard guard(m_listenerLock);
        m_listeners.clear();
        m_projCursors.clear();
        m_projPlans.clear();
    }
    m_clientInit = nullptr;
    if (m_pIPavoGeneral) {
        m_pIPavoGeneral->DelCallbackInfo(&Task::OnSdkMessage, this);
        m_pIPavoGeneral = nullptr;
    } else if (!m_strTaskFile.empty()) {
        qbx::DMutexGuard guard(m_docLock);
        if (m_localFileUnreadable) {
            const std::string aside = m_strTaskFile + ".unreadable";
            if (rename(m_strTaskFile.c_str(), aside.c_str()) == 0)
                QBX_ERROR("Task", "unreadable task file kept as %s", aside.c_str());
            m_localFileUnreadable = false;
        }
        if (m_pMonitorScheme) {
            const int rc = m_pMonitorScheme->SaveFile(m_strTaskFile.c_str());
            if (rc != 0)
                QBX_ERROR("Task", "UnInit failed,reason: SaveFile %s = %d", m_strTaskFile.c_str(), rc);
        }
    }
    m_ptz = nullptr;
    return 0;
}

void Task::SetPtzCalls(ITaskPtz* ptz)
{
    qbx::DMutexGuard guard(m_listenerLock);
    m_ptzCalls = ptz;
}

int Task::OnSdkMessage(int, Pavo::PavoCBMessage* msg, void* user)
{
    if (msg && user)
        static_cast<Task*>(user)->HandleSdkMessage(msg);
    return 0;
}

void Task::HandleSdkMessage(Pavo::PavoCBMessage* msg)
{
    if (msg->nCmd == Pavo::PAVO_CMD_GET_OWNER_FILE) {
        auto* file = dynamic_cast<Pavo::GetOwnerFileMsg*>(msg);
        if (!file || msg->nResult != 0)
            return;
        const size_t cap = std::min(file->data.size(), static_cast<size_t>(std::max(file->dataLen, 0)));
        // A file without data has no buffer to scan.
        const std::string text = cap ? std::string(file->data.data(), strnlen(file->data.data(), cap)) : std::string();
        const std::string name(file->fileName, strnlen(file->fileName, sizeof file->fileName));
        if (text.empty())
            return;
        if (name == kTaskFileName) {
            int rc = 0;
            {
                qbx::DMutexGuard guard(m_docLock);
                if (!m_pMonitorScheme)
                    return;
                // An unreadable file is neither taken nor overwritten.
                MonitorScheme probe;
                rc = probe.ParseData(text.c_str());
                if (rc == 0) {
                    m_pMonitorScheme->ClearTasks();
                    m_pMonitorScheme->ClearProjects();
                    m_pMonitorScheme->ParseData(text.c_str());
                    m_fileArrived = true;
                    m_platformFileUnreadable = false;
                } else {
                    m_platformFileUnreadable = true;
                    QBX_ERROR("Task", "task.xml of the platform not read, not to be overwritten: %d %s", rc,
                              probe.LastError());
                }
            }
            NotifyTask(rc == 0 ? msg->nResult : rc, TASK_NOTIFY_FILE_RECEIVED, nullptr, nullptr);
        } else if (name == kWndSchemeFileName) {
            ReadWndScheme(text.data(), text.size());
        }
    } else if (msg->nCmd == Pavo::PAVO_CMD_SAVE_OWNER_FILE) {
        auto* file = dynamic_cast<Pavo::SaveOwnerFileMsg*>(msg);
        if (!file)
            return;
        const std::string name(file->fileName, strnlen(file->fileName, sizeof file->fileName));
        if (name == kTaskFileName)
            NotifyTask(msg->nResult, TASK_NOTIFY_UPLOADED, nullptr, nullptr);
        else if (name == kWndSchemeFileName)
            NotifyTask(msg->nResult, TASK_NOTIFY_SCHEME_UPLOADED, nullptr, nullptr);
    }
}

void Task::NotifyTask(int taskId, int type, void* user, const char* projName)
{
    qbx::DMutexGuard guard(m_listenerLock);
    std::vector<ITaskListener*> targets;
    for (auto& entry : m_listeners)
        targets.push_back(entry.first);
    for (ITaskListener* l : targets)
        if (m_listeners.count(l))
            l->OnTaskNotify(taskId, type, user, projName);
}

void Task::NotifyProj(const char* projName, int type, void* user)
{
    qbx::DMutexGuard guard(m_listenerLock);
    std::vector<ITaskListener*> targets;
    for (auto& entry : m_listeners)
        targets.push_back(entry.first);
    for (ITaskListener* l : targets)
        if (m_listeners.count(l))
            l->OnProjNotify(projName, type, user);
}

} // namespace Wyn
