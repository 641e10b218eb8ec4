// Tasks, projects and the real-monitor document: storing, reading back,
// listing, importing, exporting and uploading.
#include <sys/stat.h>

#include <cstring>

#include "components/Task/Task.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoGeneral.h"

namespace Wyn {

namespace {
const size_t kFirstBuffer = 1048576;
} // namespace

int Task::CheckName(const char* op, const char* szName)
{
    for (const char* p = szName; *p; ++p)
        if (*p != ' ')
            return 0;
    QBX_ERROR("Task", "%s failed,reason: szName = \"\" ", op);
    return TASK_ERR_NAME_EMPTY;
}

void Task::ApplySplit(XmlTask* task, const SmartWnd_SplitInfo_t& split)
{
    if (split.count < 1)
        return;
    XmlSplit* s = task->CreateSplit(split.count, split.row, split.col);
    if (!s)
        return;
    s->InitWnds();
    const long long cells = static_cast<long long>(split.row) * split.col;
    for (int i = 0; i < cells && i < 64; ++i) {
        if (XmlWnd* cell = s->FindWnd(i)) {
            const SmartWnd_CellInfo_t& c = split.cells[i];
            cell->Set(c.enable, c.combine, c.x1, c.y1, c.x2, c.y2);
        }
    }
}

int Task::StoreWindows(XmlTask* task, int nWindows, Task_Info& info)
{
    for (int i = 0; i < nWindows && i < XMLTASK_MAX_WINDOWS; ++i) {
        XmlWindow* window = task->GetWindow(i);
        if (!window) {
            QBX_ERROR("Task", "StoreWindows failed,reason: m_pWindow = NULL");
            return TASK_ERR_FAILED;
        }
        if (info.windows.empty())
            continue;
        for (const Task_Chnl_Info& c : info.windows.front().channels) {
            if (c.channelId.empty())
                continue;
            XmlChannel* stored = window->AddChannel(c.channelId.c_str(), c.streamType,
                                                    static_cast<uint32_t>(c.stayTime), c.preset, c.rotation);
            stored->text = CutText(c.text, 255);
        }
        info.windows.pop_front();
    }
    return 0;
}

int Task::RewriteTask(XmlTask* task, int nWindows, Task_Info& info)
{
    task->ClearWindows();
    task->DeleteSplit();
    ApplySplit(task, info.split);
    task->InitWindows(nWindows);
    return StoreWindows(task, nWindows, info);
}

int Task::AddTask(const char* szName, int nWindows, const char* szDesp, std::list<Task_Wnd_Info>& windows)
{
    Task_Info info;
    info.split.count = 0;
    info.windows.swap(windows);
    const int rc = AddTaskEx(szName, nWindows, szDesp, info);
    windows.swap(info.windows);
    return rc;
}

int Task::AddTaskEx(const char* szName, int nWindows, const char* szDesp, Task_Info& info)
{
    QBX_INFO("Task", "Enter AddTaskEx,szName = %s,nWindows = %d ", szName ? szName : "(null)", nWindows);
    if (!szName || !szDesp) {
        QBX_ERROR("Task", "AddTask failed,reason: NULL == szName || NULL == szDesp ");
        return TASK_ERR_FAILED;
    }
    if (strlen(szName) > XMLTASK_NAME_LEN - 1) {
        QBX_ERROR("Task", "AddTask failed,reason: strlen(szName)>XMLTASK_NAME_LEN-1 ");
        return TASK_ERR_NAME_TOO_LONG;
    }
    if (strlen(szDesp) > XMLTASK_DESCRP_LEN - 1) {
        QBX_ERROR("Task", "AddTask failed,reason: strlen(szDesp)>XMLTASK_DESCRP_LEN-1 ");
        return TASK_ERR_DESP_TOO_LONG;
    }
    if (int rc = CheckName("AddTask", szName))
        return rc;
    int id = 0;
    {
        qbx::DMutexGuard guard(m_docLock);
        if (!m_pMonitorScheme) {
            QBX_ERROR("Task", "AddTask failed,reason: m_pMonitorScheme = NULL");
            return TASK_ERR_FAILED;
        }
        if (m_pMonitorScheme->HasTask(szName)) {
            QBX_ERROR("Task", "AddTask failed,reason: szName have the same name ");
            return TASK_ERR_NAME_USED;
        }
        XmlTask* task = m_pMonitorScheme->AddTask(szName, nWindows);
        if (!task) {
            QBX_ERROR("Task", "AddTask failed,reason: m_pTask = NULL");
            return TASK_ERR_FAILED;
        }
        task->SetText(szDesp);
        ApplySplit(task, info.split);
        task->InitWindows(nWindows);
        if (int rc = StoreWindows(task, nWindows, info))
            return rc;
        id = static_cast<int>(task->Id());
    }
    NotifyTask(id, TASK_NOTIFY_ADDED, nullptr, nullptr);
    return 0;
}

int Task::ModifyTask(int taskId, const char* szName, int nWindows, const char* szDesp,
                     std::list<Task_Wnd_Info>& windows)
{
    Task_Info info;
    info.split.count = 0;
    info.windows.swap(windows);
    const int rc = ModifyTaskEx(taskId, szName, nWindows, szDesp, info);
    windows.swap(info.windows);
    return rc;
}

int Task::ModifyTaskEx(int taskId, const char* szName, int nWindows, const char* szDesp, Task_Info& info)
{
    QBX_INFO("Task", "Enter ModifyTaskEx,taskId = %d,nWindows = %d ", taskId, nWindows);
    {
        qbx::DMutexGuard guard(m_docLock);
        if (!m_pMonitorScheme) {
            QBX_ERROR("Task", "ModifyTask failed,reason: m_pMonitorScheme = NULL");
            return TASK_ERR_FAILED;
        }
        if (szName && strlen(szName) > XMLTASK_NAME_LEN - 1) {
            QBX_ERROR("Task", "ModifyTask failed,reason: strlen(szName)>XMLTASK_NAME_LEN-1 ");
            return TASK_ERR_NAME_TOO_LONG;
        }
        if (szName) {
            XmlTask* same = m_pMonitorScheme->FindTaskByName(szName);
            if (same && same->Id() != static_cast<uint32_t>(taskId)) {
                QBX_ERROR("Task", "ModifyTask failed,reason: szName have the same name ");
                return TASK_ERR_NAME_USED;
            }
        }
        XmlTask* task = m_pMonitorScheme->FindTask(taskId);
        if (!task) {
            QBX_ERROR("Task", "ModifyTask failed,reason: pTask = NULL");
            return TASK_ERR_FAILED;
        }
        if (szName) {
            if (int rc = CheckName("ModifyTask", szName))
                return rc;
            task->SetName(szName);
        }
        if (szDesp) {
            if (strlen(szDesp) > XMLTASK_DESCRP_LEN - 1) {
                QBX_ERROR("Task", "ModifyTask failed,reason: strlen(szDesp)>XMLTASK_DESCRP_LEN-1 ");
                return TASK_ERR_DESP_TOO_LONG;
            }
            task->SetText(szDesp);
        }
        if (int rc = RewriteTask(task, nWindows, info))
            return rc;
    }
    NotifyTask(taskId, TASK_NOTIFY_MODIFIED, nullptr, nullptr);
    return 0;
}

int Task::LoadTaskToInfoList(int taskId, std::list<Task_Wnd_Info>& windows)
{
    QBX_INFO("Task", "Enter LoadTaskToInfoList,taskId = %d ", taskId);
    Task_Info info;
    const int rc = LoadTaskToInfoListEx(taskId, info);
    windows.splice(windows.end(), info.windows);
    return rc;
}

int Task::LoadTaskToInfoListEx(int taskId, Task_Info& info)
{
    QBX_INFO("Task", "Enter LoadTaskToInfoListEx,taskId = %d ", taskId);
    qbx::DMutexGuard guard(m_docLock);
    XmlTask* task = m_pMonitorScheme ? m_pMonitorScheme->FindTask(taskId) : nullptr;
    if (!task) {
        QBX_ERROR("Task", "LoadTaskToInfoListEx failed,reason: pTask = NULL");
        return TASK_ERR_FAILED;
    }
    if (const XmlSplit* split = task->Split()) {
        info.split.row = split->Row();
        info.split.col = split->Col();
        info.split.count = split->Count();
        int i = 0;
        for (const auto& cell : split->Wnds()) {
            if (i >= 64)
                break;
            SmartWnd_CellInfo_t& c = info.split.cells[i++];
            c.enable = cell->enable;
            c.combine = cell->combine;
            c.x1 = cell->x1;
            c.y1 = cell->y1;
            c.x2 = cell->x2;
            c.y2 = cell->y2;
        }
    } else {
        info.split.count = -1;
    }
    info.windows.clear();
    for (int i = 0; i < task->Windows() && i < XMLTASK_MAX_WINDOWS; ++i) {
        const XmlWindow* window = task->GetWindow(i);
        if (!window) {
            QBX_ERROR("Task", "LoadTaskToInfoListEx failed,reason: m_pWindow = NULL");
            return TASK_ERR_FAILED;
        }
        Task_Wnd_Info w;
        w.wndIndex = i;
        for (const auto& c : window->Channels()) {
            Task_Chnl_Info out;
            out.text = c->text;
            out.channelId = c->id;
            out.streamType = c->subStream;
            out.stayTime = static_cast<int>(c->timeSpan);
            out.preset = c->presetPos;
            out.rotation = c->rotateDegree;
            w.channels.push_back(out);
        }
        info.windows.push_back(std::move(w));
    }
    return 0;
}

int Task::GetTaskList(std::map<int, std::string>& tasks)
{
    QBX_INFO("Task", "Enter GetTaskList");
    qbx::DMutexGuard guard(m_docLock);
    if (!m_pMonitorScheme) {
        QBX_ERROR("Task", "GetTaskList failed,reason: m_pMonitorScheme = NULL");
        return TASK_ERR_FAILED;
    }
    for (const auto& t : m_pMonitorScheme->Tasks())
        tasks.insert(std::make_pair(static_cast<int>(t->Id()), t->Name()));
    return 0;
}

int Task::GetTaskListEx(std::map<int, std::string>& tasks, bool* bGetFileSuccess)
{
    QBX_INFO("Task", "Enter GetTaskListEx");
    qbx::DMutexGuard guard(m_docLock);
    if (!m_pMonitorScheme || !bGetFileSuccess) {
        QBX_ERROR("Task", "GetTaskListEx failed,reason: m_pMonitorScheme = NULL || bGetFileSuccess = NULL");
        return TASK_ERR_FAILED;
    }
    GetTaskList(tasks);
    *bGetFileSuccess = m_fileArrived;
    return 0;
}

std::string Task::GetTaskName(int taskId)
{
    QBX_INFO("Task", "Enter GetTaskName,taskId = %d ", taskId);
    qbx::DMutexGuard guard(m_docLock);
    XmlTask* task = m_pMonitorScheme ? m_pMonitorScheme->FindTask(taskId) : nullptr;
    return task ? task->Name() : std::string();
}

std::string Task::GetTaskDesp(int taskId)
{
    QBX_INFO("Task", "Enter GetTaskDesp,taskId = %d ", taskId);
    qbx::DMutexGuard guard(m_docLock);
    XmlTask* task = m_pMonitorScheme ? m_pMonitorScheme->FindTask(taskId) : nullptr;
    return task ? task->Text() : std::string();
}

int Task::DeleteTask(int taskId)
{
    QBX_INFO("Task", "Enter DeleteTask,taskId = %d ", taskId);
    {
        qbx::DMutexGuard guard(m_docLock);
        if (!m_pMonitorScheme) {
            QBX_ERROR("Task", "DeleteTask failed,reason: m_pMonitorScheme = NULL ");
            return TASK_ERR_FAILED;
        }
        m_pMonitorScheme->DeleteTask(taskId);
    }
    NotifyTask(taskId, TASK_NOTIFY_DELETED, nullptr, nullptr);
    return 0;
}

namespace {
// Task files above this size are refused before they are read.
const long long kMaxImportBytes = 8LL * 1024 * 1024;
} // namespace

int Task::ImportTask(const char* szFile)
{
    QBX_INFO("Task", "Enter ImportTask,szFile = %s ", szFile ? szFile : "(null)");
    int rc = 0;
    {
        qbx::DMutexGuard guard(m_docLock);
        if (!m_pMonitorScheme) {
            QBX_ERROR("Task", "ImportTask failed,reason: m_pMonitorScheme = NULL");
            return TASK_ERR_FAILED;
        }
        // A file that cannot be read whole leaves the tasks as they were.
        MonitorScheme imported;
        imported.OsdTxt() = m_pMonitorScheme->OsdTxt();
        struct stat st;
        if (szFile && stat(szFile, &st) == 0 && st.st_size > kMaxImportBytes) {
            QBX_ERROR("Task", "ImportTask failed,reason: %s holds %lld bytes, more than %lld", szFile,
                      static_cast<long long>(st.st_size), static_cast<long long>(kMaxImportBytes));
            rc = -102;
        } else {
            rc = imported.LoadFile(szFile);
        }
        if (rc == 0)
            m_pMonitorScheme->TakeFrom(imported);
        else
            QBX_ERROR("Task", "ImportTask failed,reason: LoadFile = %d %s", rc, imported.LastError());
    }
    NotifyTask(rc, TASK_NOTIFY_IMPORTED, nullptr, nullptr);
    return rc;
}

int Task::ExportTask(const char* szFile)
{
    QBX_INFO("Task", "Enter ExportTask,szFile = %s ", szFile ? szFile : "(null)");
    qbx::DMutexGuard guard(m_docLock);
    if (!m_pMonitorScheme) {
        QBX_ERROR("Task", "ExportTask failed,reason: m_pMonitorScheme = NULL");
        return TASK_ERR_FAILED;
    }
    const int rc = m_pMonitorScheme->SaveFile(szFile);
    if (rc != 0)
        QBX_ERROR("Task", "ExportTask failed,reason: SaveFile = %d %s", rc, m_pMonitorScheme->LastError());
    return rc;
}

void Task::ConsumeItems(XmlProject* project, std::list<Proj_ITask_Info>& items)
{
    while (!items.empty()) {
        const Proj_ITask_Info item = items.front();
        items.pop_front();
        const uint32_t id = static_cast<uint32_t>(item.taskId);
        if (project->Mode() == 0) {
            if (item.beginTime == 0 && item.endTime == 0)
                project->AddItem(id, 0, 0, 0);
            else if (!project->HasItem(id, static_cast<uint32_t>(item.beginTime)))
                project->AddItem(id, static_cast<uint32_t>(item.beginTime), static_cast<uint32_t>(item.endTime), 0);
        } else if (project->Mode() == 1) {
            project->AddItem(id, 0, 0, static_cast<uint32_t>(item.runtime));
        }
    }
}

int Task::AddProject(const char* szName, std::list<Proj_ITask_Info>& items, int mode)
{
    QBX_INFO("Task", "Enter AddProject,szName = %s,mode = %d ", szName ? szName : "(null)", mode);
    if (!szName) {
        QBX_ERROR("Task", "AddProject failed,reason: NULL == szName ");
        return TASK_ERR_FAILED;
    }
    if (strlen(szName) > XMLPROJ_NAME_LEN - 1) {
        QBX_ERROR("Task", "AddProject failed,reason: strlen(szName)>XMLPROJ_NAME_LEN-1 ");
        return TASK_ERR_NAME_TOO_LONG;
    }
    if (int rc = CheckName("AddProject", szName))
        return rc;
    {
        qbx::DMutexGuard guard(m_docLock);
        if (!m_pMonitorScheme) {
            QBX_ERROR("Task", "AddProject failed,reason: m_pMonitorScheme = NULL");
            return TASK_ERR_FAILED;
        }
        if (m_pMonitorScheme->HasProject(szName)) {
            QBX_ERROR("Task", "AddProject failed,reason: szName have the same name ");
            return TASK_ERR_NAME_USED;
        }
        XmlProject* project = m_pMonitorScheme->AddProject(szName);
        if (!project) {
            QBX_ERROR("Task", "AddProject failed,reason: pProject = NULL");
            return TASK_ERR_FAILED;
        }
        project->SetMode(mode);
        ConsumeItems(project, items);
    }
    NotifyProj(szName, PROJ_NOTIFY_ADDED, nullptr);
    return 0;
}

int Task::ModifyProject(const char* szName, std::list<Proj_ITask_Info>& items)
{
    QBX_INFO("Task", "Enter ModifyProject,szName = %s ", szName ? szName : "(null)");
    if (!szName) {
        QBX_ERROR("Task", "ModifyProject failed,reason: NULL == szName ");
        return TASK_ERR_FAILED;
    }
    bool changed = false;
    {
        qbx::DMutexGuard guard(m_docLock);
        XmlProject* project = m_pMonitorScheme ? m_pMonitorScheme->FindProject(szName) : nullptr;
        if (project) {
            project->ClearItems();
            ConsumeItems(project, items);
            changed = true;
        }
    }
    if (changed)
        NotifyProj(szName, PROJ_NOTIFY_MODIFIED, nullptr);
    return 0;
}

int Task::DelProject(const char* szName)
{
    QBX_INFO("Task", "Enter DelProject,szName = %s ", szName ? szName : "(null)");
    if (!szName) {
        QBX_ERROR("Task", "DelProject failed,reason: NULL == szName ");
        return TASK_ERR_FAILED;
    }
    int rc = 0;
    {
        qbx::DMutexGuard guard(m_docLock);
        if (!m_pMonitorScheme || !m_pMonitorScheme->HasProject(szName))
            return -1;
        rc = m_pMonitorScheme->DeleteProject(szName);
    }
    NotifyProj(szName, PROJ_NOTIFY_DELETED, nullptr);
    return rc;
}

int Task::LoadProjToInfoList(const char* szName, std::list<Proj_ITask_Info>& items, int& mode)
{
    QBX_INFO("Task", "Enter LoadProjToInfoList,szName = %s ", szName ? szName : "(null)");
    if (!szName) {
        QBX_ERROR("Task", "LoadProjToInfoList failed,reason: NULL == szName ");
        return TASK_ERR_FAILED;
    }
    qbx::DMutexGuard guard(m_docLock);
    const XmlProject* project = m_pMonitorScheme ? m_pMonitorScheme->FindProject(szName) : nullptr;
    if (!project)
        return 0;
    mode = project->Mode();
    for (const XmlITask& i : project->Items())
        items.push_back(Proj_ITask_Info{static_cast<int>(i.id), static_cast<int>(i.beginTime),
                                        static_cast<int>(i.endTime), static_cast<int>(i.runtime)});
    return 0;
}

int Task::GetProjList(std::list<std::string>& names)
{
    QBX_INFO("Task", "Enter GetProjList");
    qbx::DMutexGuard guard(m_docLock);
    if (m_pMonitorScheme)
        for (const auto& p : m_pMonitorScheme->Projects())
            names.push_back(p->Name());
    return 0;
}

void Task::UploadDocument()
{
    std::vector<char> buffer;
    size_t length = 0;
    Pavo::IPavoGeneral* general = nullptr;
    {
        qbx::DMutexGuard guard(m_docLock);
        if (!m_pMonitorScheme || !m_pIPavoGeneral)
            return;
        if (m_platformFileUnreadable) {
            QBX_ERROR("Task", "SaveTaskToServer failed,reason: the platform's task.xml was not readable");
            return;
        }
        size_t size = kFirstBuffer;
        do {
            if (!buffer.empty())
                size *= 10;
            buffer.assign(size, '\0');
            m_pMonitorScheme->ToString(buffer.data(), size, &length);
        } while (length == size - 1);
        general = m_pIPavoGeneral;
    }
    // Sent outside the document lock: an answer may come on this thread.
    general->SaveOwnerFile("task.xml", buffer.data(), static_cast<int>(length), 0, 0, 0, nullptr, -1);
}

int Task::SaveTaskToServer()
{
    QBX_INFO("Task", "Enter SaveTaskToServer");
    UploadDocument();
    return 0;
}

int Task::SaveWndScheme()
{
    QBX_INFO("Task", "Enter SaveWndScheme");
    UploadDocument();
    return 0;
}

int Task::ReloadTask()
{
    QBX_INFO("Task", "Enter ReloadTask");
    Pavo::IPavoGeneral* general = nullptr;
    {
        qbx::DMutexGuard guard(m_docLock);
        if (!m_pMonitorScheme)
            return -1;
        general = m_pIPavoGeneral;
        if (!general && !m_strTaskFile.empty())
            LoadLocalFile();
    }
    if (general)
        general->GetOwnerFile("task.xml", -1);
    return 0;
}

int Task::SaveRealMonitorTask(const char* szSavePath, const char* szName, int nWindows, Task_Info& info)
{
    QBX_INFO("Task", "Enter SaveRealMonitorTask,szName = %s,nWindows = %d ", szName ? szName : "(null)", nWindows);
    if (!szSavePath) {
        QBX_ERROR("Task", "SaveRealMonitorTask failed,reason: NULL == szSavePath");
        return TASK_ERR_FAILED;
    }
    if (!szName) {
        QBX_ERROR("Task", "SaveRealMonitorTask failed,reason: NULL == szName ");
        return TASK_ERR_FAILED;
    }
    if (strlen(szName) > XMLTASK_NAME_LEN - 1) {
        QBX_ERROR("Task", "SaveRealMonitorTask failed,reason: strlen(szName)>XMLTASK_NAME_LEN-1 ");
        return TASK_ERR_NAME_TOO_LONG;
    }
    if (int rc = CheckName("SaveRealMonitorTask", szName))
        return rc;
    qbx::DMutexGuard guard(m_docLock);
    if (!m_pRealMonitorInfo) {
        QBX_ERROR("Task", "SaveRealMonitorTask failed,reason: m_pRealMonitorInfo = NULL");
        return TASK_ERR_FAILED;
    }
    if (XmlTask* existing = m_pRealMonitorInfo->FindTaskByName(szName)) {
        ModifyRealMonitorTask(static_cast<int>(existing->Id()), nWindows, info);
    } else {
        XmlTask* task = m_pRealMonitorInfo->AddTask(szName, nWindows);
        if (!task) {
            QBX_ERROR("Task", "SaveRealMonitorTask failed,reason: m_pTask = NULL");
            return TASK_ERR_FAILED;
        }
        ApplySplit(task, info.split);
        task->InitWindows(nWindows);
        if (int rc = StoreWindows(task, nWindows, info))
            return rc;
    }
    const int rc = m_pRealMonitorInfo->SaveFile(szSavePath);
    if (rc != 0) {
        QBX_ERROR("Task", "SaveRealMonitorTask failed,reason: SaveFile %s = %d %s", szSavePath, rc,
                  m_pRealMonitorInfo->LastError());
        return rc;
    }
    return 0;
}

int Task::ModifyRealMonitorTask(int taskId, int nWindows, Task_Info& info)
{
    qbx::DMutexGuard guard(m_docLock);
    XmlTask* task = m_pRealMonitorInfo ? m_pRealMonitorInfo->FindTask(taskId) : nullptr;
    if (!task) {
        QBX_ERROR("Task", "ModifyRealMonitorTask failed,reason: pTask = NULL");
        return TASK_ERR_FAILED;
    }
    return RewriteTask(task, nWindows, info);
}

} // namespace Wyn
