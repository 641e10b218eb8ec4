// The projects of the current wall: kept in the project scheme with copies
// of the tasks they use, stored as the wall's project file, sent with their tasks.
#include "components/Task/TVMatrixTask.h"

#include <cstdio>
#include <set>
#include <vector>

#include "hub/ComponentResult.h"
#include "sdk/Src/IPavoGeneral.h"

namespace Wyn {

namespace {

const int kDocumentBuffer = 1048576;

std::string ProjectFileName(int wallId)
{
    char name[256];
    std::snprintf(name, sizeof name, "%s_%d.xml", "tvwallProj", wallId);
    return name;
}

} // namespace

std::unique_ptr<TVWallScheme> TVMatrixTask::CloneScheme(TVWallScheme& source)
{
    auto copy = std::make_unique<TVWallScheme>();
    std::vector<char> buffer(static_cast<size_t>(kDocumentBuffer));
    int length = 0;
    source.ToString(buffer.data(), &length);
    if (length <= kDocumentBuffer)
        copy->ParseData(buffer.data());
    return copy;
}

int TVMatrixTask::UploadProjectFile(const char* name, int kind)
{
    if (!m_general)
        return 0;
    std::vector<char> buffer(static_cast<size_t>(kDocumentBuffer));
    int length = 0;
    {
        qbx::DMutexGuard guard(m_projectLock);
        if (!m_projScheme)
            return -1;
        if ((kind == 0 || kind == 1) && !m_projScheme->HasProject(name))
            return -1;
        if (m_projScheme->GetTaskCount() == 0)
            m_projScheme->ChnlExterns().Clear();
        m_projScheme->ToString(buffer.data(), &length);
    }
    if (length > kDocumentBuffer)
        return -1;
    const std::string file = ProjectFileName(CurrentWall());
    m_general->SaveOwnerFile(file.c_str(), buffer.data(), length, 0, 0, 0, nullptr, -1);
    return 0;
}

int TVMatrixTask::GetProjectFile(int wallId)
{
    if (m_general)
        m_general->GetOwnerFile(ProjectFileName(wallId).c_str(), -1);
    return 0;
}

int TVMatrixTask::AddProject(const char* name, std::list<TVWallPlanItem>& entries, int type)
{
    qbx::DMutexGuard guard(m_projectLock);
    if (!m_projScheme || !name)
        return COMP_BAD_ARGUMENT;
    const std::string text = name;
    if (text.size() >= 64)
        return -7600;
    if (text.find_first_not_of(' ') == std::string::npos)
        return -7602;
    if (m_projScheme->HasProject(name))
        return -7603;
    TVWallProject_Info* project = m_projScheme->AddProject(name, type);
    if (!project)
        return COMP_BAD_ARGUMENT;
    const int filled = FillProject(project, name, entries, type);
    if (filled != 0)
        return filled;
    return UploadProjectFile(name, 0);
}

int TVMatrixTask::ModifyProject(const char* name, std::list<TVWallPlanItem>& entries, int type)
{
    qbx::DMutexGuard guard(m_projectLock);
    if (!name || !m_projScheme)
        return COMP_BAD_ARGUMENT;
    TVWallProject_Info* project = m_projScheme->FindProject(name);
    if (project)
        project->ClearITasks();
    const int filled = FillProject(project, name, entries, type);
    if (filled != 0)
        return filled;
    return UploadProjectFile(name, 1);
}

int TVMatrixTask::FillProject(TVWallProject_Info* project, const char* name, std::list<TVWallPlanItem>& entries,
                              int type)
{
    if (!name || !project)
        return COMP_BAD_ARGUMENT;
    while (!entries.empty()) {
        const TVWallPlanItem e = entries.front();
        if (!m_projScheme->FindTask(e.taskId)) {
            qbx::DMutexGuard cache(m_cacheLock);
            auto it = m_taskCache.find(e.taskId);
            if (it != m_taskCache.end()) {
                if (!it->second)
                    return COMP_BAD_ARGUMENT;
                TVWallScheme& cached = *it->second;
                if (TVWallTask_Info* source = cached.FindTask(e.taskId)) {
                    TVWallTask_Info* copy = m_projScheme->AddTask(source->Info().name.c_str(), source->GetScreenCount(),
                                                                  source->Info().tvWallCfgId);
                    if (copy) {
                        copy->CopyFrom(source);
                        copy->SetId(e.taskId);
                    }
                    TVWallChnlExternList& list = cached.ChnlExterns();
                    for (TVWallChnlExtern_Info* x = list.GetFirst(); x; x = list.GetNext())
                        m_projScheme->AddChnlExtern(*x);
                }
            }
            if (!m_projScheme->FindTask(e.taskId)) {
                entries.pop_front();
                continue;
            }
        }
        if (type == 0) {
            if (e.beginTime == 0 && e.endTime == 0)
                project->AddITask(e.taskId, 0, 0, 0);
            else if (!project->HasITask(e.beginTime, e.taskId))
                project->AddITask(e.taskId, e.beginTime, e.endTime, 0);
        } else if (type == 1) {
            project->AddITask(e.taskId, 0, 0, e.stayTime);
        }
        entries.pop_front();
    }
    return 0;
}

int TVMatrixTask::DeleteProject(const char* name)
{
    if (!name)
        return COMP_BAD_ARGUMENT;
    {
        qbx::DMutexGuard guard(m_projectLock);
        if (!m_projScheme || !m_projScheme->HasProject(name))
            return -1;
        m_projScheme->DeleteProject(name);
    }
    if (!m_general)
        return 0;
    return UploadProjectFile(nullptr, 2) == 0 ? 0 : -1;
}

int TVMatrixTask::SendProjectToMatrix(const PlanRunRequest* request)
{
    if (!request)
        return -1;
    const PlanRunRequest& param = *request;
    std::unique_ptr<TVWallScheme> copy;
    {
        qbx::DMutexGuard guard(m_projectLock);
        if (!m_projScheme)
            return -1;
        copy = CloneScheme(*m_projScheme);
    }
    std::vector<std::string> others;
    for (TVWallProject_Info* p = copy->GetFirstProject(); p; p = copy->GetNextProject())
        if (p->GetName() != param.planName)
            others.push_back(p->GetName());
    for (const std::string& name : others)
        copy->DeleteProject(name.c_str());
    std::set<int> used;
    if (TVWallProject_Info* kept = copy->FindProject(param.planName.c_str()))
        for (const TVWallITask_t& e : kept->Entries())
            used.insert(e.id);
    std::vector<int> unused;
    for (TVWallTask_Info* t = copy->GetFirstTask(); t; t = copy->GetNextTask())
        if (!used.count(t->GetId()))
            unused.push_back(t->GetId());
    for (int id : unused)
        copy->DeleteTask(id);
    MapToTvWallParam p;
    p.kind = param.kind;
    p.wallId = param.wallId;
    const int result = SendSchemeToDecoders(*copy, p, m_deviceInfo, m_tvWall);
    TVWallCurrentTask record;
    record.TvWallID = param.wallId;
    record.Type = 1;
    record.TaskID = -1;
    record.ProjName = param.planName;
    SetCurrentTaskRecord(param.wallId, record);
    return result;
}

int TVMatrixTask::GetProjectEntries(const char* name, std::list<TVWallPlanItem>* entries)
{
    if (!entries || !name || !*name)
        return -1;
    qbx::DMutexGuard guard(m_projectLock);
    TVWallProject_Info* project = m_projScheme ? m_projScheme->FindProject(name) : nullptr;
    if (project)
        for (const TVWallITask_t& e : project->Entries())
            entries->push_back({e.id, e.beginTime, e.endTime, e.span});
    return 0;
}

int TVMatrixTask::GetProjectList(std::map<std::string, int>* projects)
{
    if (!projects)
        return -1;
    qbx::DMutexGuard guard(m_projectLock);
    if (m_projScheme)
        for (TVWallProject_Info* p = m_projScheme->GetFirstProject(); p; p = m_projScheme->GetNextProject())
            projects->insert({p->GetName(), p->GetType()});
    return 0;
}

bool TVMatrixTask::IsTaskInProject(int wallId, int taskId)
{
    if (wallId != CurrentWall())
        return false;
    qbx::DMutexGuard guard(m_projectLock);
    if (!m_projScheme)
        return false;
    for (TVWallProject_Info* p = m_projScheme->GetFirstProject(); p; p = m_projScheme->GetNextProject())
        for (const TVWallITask_t& e : p->Entries())
            if (e.id == taskId)
                return true;
    return false;
}

} // namespace Wyn
