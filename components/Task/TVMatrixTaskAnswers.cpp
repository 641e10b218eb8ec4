// The platform's TV-wall answers and notices: the wall list, the layout, the
// task list and task contents, project files, locks and the current tasks.
#include "components/Task/TVMatrixTask.h"

#include <cstring>
#include <ctime>

#include "qbx/DJson.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRecordsDevice.h"
#include "sdk/Src/PavoRecordsTvWall.h"

namespace Wyn {

namespace {

const char* kLog = "TVMatrixTask";
const int kTaskMissing = 1000531;
const int kProjectUnreadable = 6;

std::string TextOf(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

// Members of the platform's JSON answers: one of the wrong type counts as absent.
const Json::Value* Member(const Json::Value& object, const char* name)
{
    if (!object.isObject() || !object.isMember(name))
        return nullptr;
    return &object[name];
}

bool IntMember(const Json::Value& object, const char* name, int& out)
{
    const Json::Value* v = Member(object, name);
    if (!v || !v->isInt())
        return false;
    out = v->asInt();
    return true;
}

bool StringMember(const Json::Value& object, const char* name, std::string& out)
{
    const Json::Value* v = Member(object, name);
    if (!v || !v->isString())
        return false;
    out = v->asString();
    return true;
}

TVWallListItem ItemOf(const Pavo::TvWallEntry& e)
{
    TVWallListItem item;
    item.dbid = e.dbid;
    item.name = TextOf(e.name, sizeof e.name);
    item.orgCode = TextOf(e.orgCode, sizeof e.orgCode);
    item.stat = e.stat;
    item.right = e.right;
    item.version = e.version;
    return item;
}

} // namespace

int TVMatrixTask::DealWithMsg(Pavo::PavoCBMessage* msg)
{
    if (!msg)
        return 0;
    const int cmd = msg->nCmd;
    if (cmd == Pavo::PAVO_CMD_SAVE_OWNER_FILE) {
        auto* r = dynamic_cast<Pavo::SaveOwnerFileMsg*>(msg);
        if (r && r->fileType == 0)
            return 0;
    }
    if (msg->nResult == 0) {
        switch (cmd) {
        case Pavo::PAVO_CMD_ORG_CHANGE: {
            auto* r = dynamic_cast<Pavo::OrgChangeMsg*>(msg);
            if (!r || r->changeKind != 9)
                return 0;
            qbx::DMutexGuard guard(m_wallLock);
            m_walls.clear();
            break;
        }
        case Pavo::PAVO_CMD_GET_OWNER_FILE: {
            auto* r = dynamic_cast<Pavo::GetOwnerFileMsg*>(msg);
            if (!r || std::strncmp(r->fileName, "tvwallProj", 10) != 0)
                return 0;
            qbx::DMutexGuard guard(m_projectLock);
            if (!m_projScheme)
                break;
            m_projScheme->ChnlExterns().Clear();
            m_projScheme->ClearTasks();
            m_projScheme->ClearProjects();
            if (r->dataLen > 1 && !r->data.empty()) {
                std::string text(r->data.data(), strnlen(r->data.data(), r->data.size()));
                if (m_projScheme->ParseData(text.c_str()) != 0) {
                    msg->nResult = kProjectUnreadable;
                    QBX_INFO(kLog, "MonitorProjScheme fromStream failed!");
                }
            }
            break;
        }
        case Pavo::PAVO_CMD_GET_TV_WALL_LIST:
            if (auto* r = dynamic_cast<Pavo::GetTvWallListMsg*>(msg))
                for (const Pavo::TvWallEntry& e : r->entries) {
                    qbx::DMutexGuard guard(m_wallLock);
                    m_walls[e.dbid] = ItemOf(e);
                }
            break;
        case Pavo::PAVO_CMD_GET_TV_WALL_INFO:
            if (auto* r = dynamic_cast<Pavo::GetTvWallInfoMsg*>(msg)) {
                qbx::DMutexGuard guard(m_taskLock);
                if (r->tvWallId == m_currentWall) {
                    std::string text(r->layoutText.data(), strnlen(r->layoutText.data(), r->layoutText.size()));
                    const int parsed = m_layout.ParseData(text.c_str());
                    if (parsed != 0)
                        msg->nResult = parsed;
                }
            }
            break;
        case Pavo::PAVO_CMD_TV_WALL_NOTIFY: OnWallChange(msg); return 0;
        case Pavo::PAVO_CMD_GET_TV_WALL_SCHEME_LIST:
            if (auto* r = dynamic_cast<Pavo::GetTvWallSchemeListMsg*>(msg)) {
                qbx::DMutexGuard guard(m_taskLock);
                m_nextTaskId = 1;
                m_currentTask = 0;
                m_tasks.clear();
                if (r->tvWallId != m_currentWall)
                    return 0;
                for (const Pavo::TvWallTaskEntry& e : r->tasks) {
                    m_tasks.push_back({e.taskId, TextOf(e.name, sizeof e.name), TextOf(e.desc, sizeof e.desc)});
                    if (e.taskId >= m_nextTaskId)
                        m_nextTaskId = e.taskId + 1;
                }
            }
            break;
        case Pavo::PAVO_CMD_GET_TV_WALL_SCHEME_INFO: {
            bool notify = false;
            OnTaskInfo(msg, notify);
            if (!notify)
                return 0;
            break;
        }
        case Pavo::PAVO_CMD_TV_WALL_LOCK: OnLockAnswer(msg); return 0;
        case Pavo::PAVO_CMD_NOTIFY_LOCK_TVWALL:
            if (auto* r = dynamic_cast<Pavo::NotifyLockTvwallMsg*>(msg)) {
                {
                    qbx::DMutexGuard guard(m_lockedLock);
                    m_lockedWalls.remove_if([&](const TVWallLockStamp& s) { return s.wallId == r->tvWallId; });
                }
                const std::string name = TextOf(r->clientName, sizeof r->clientName);
                ForListeners(nullptr, [&](IMatrixTaskListener* l) {
                    l->NotifyLockTvwall(r->tvWallId, r->lockStatus, r->clientId, name.c_str());
                });
            }
            return 0;
        case Pavo::PAVO_CMD_TV_WALL_CURRENT_TASK: OnCurrentTasks(msg); return 0;
        default: break;
        }
    }
    if (cmd == Pavo::PAVO_CMD_GET_TV_WALL_SCHEME_INFO && msg->nResult == kTaskMissing) {
        auto* r = dynamic_cast<Pavo::GetTvWallSchemeInfoMsg*>(msg);
        if (r && r->tvWallId == CurrentWall()) {
            OnTaskMissing(msg);
            return 0;
        }
    }
    Notify(cmd, msg->nResult, msg->nSequence);
    return 0;
}

void TVMatrixTask::OnWallChange(Pavo::PavoCBMessage* msg)
{
    auto* r = dynamic_cast<Pavo::TvWallNotifyMsg*>(msg);
    if (!r)
        return;
    const TVWallListItem item = ItemOf(r->wall);
    int code = -1;
    {
        qbx::DMutexGuard guard(m_wallLock);
        auto it = m_walls.find(item.dbid);
        switch (r->changeKind) {
        case 0:
            m_walls[item.dbid] = item;
            if (item.stat != 0 && item.right != 0)
                code = 0;
            break;
        case 1:
            if (it != m_walls.end()) {
                const int oldStat = it->second.stat;
                const int oldRight = it->second.right;
                it->second.stat = item.stat;
                it->second.name = item.name;
                it->second.orgCode = item.orgCode;
                it->second.version = item.version;
                if (oldRight != 0) {
                    if (oldStat != 0)
                        code = item.stat != 0 ? 1 : 3;
                    else if (item.stat != 0)
                        code = 0;
                }
            }
            break;
        case 2:
            if (it != m_walls.end()) {
                m_walls.erase(it);
                code = 2;
            }
            break;
        case 3:
            if (it != m_walls.end()) {
                const int oldStat = it->second.stat;
                const int oldRight = it->second.right;
                it->second.right = item.right;
                if (oldStat != 0 && (oldRight != 0 || item.right != 0))
                    code = oldRight == 0 ? 0 : item.right != 0 ? 1 : 3;
            }
            break;
        default: break;
        }
    }
    if (code >= 0)
        ForListeners(nullptr, [&](IMatrixTaskListener* l) { l->NotifyTVWallInfo(code, item.dbid); });
}

void TVMatrixTask::OnTaskInfo(Pavo::PavoCBMessage* msg, bool& notify)
{
    auto* r = dynamic_cast<Pavo::GetTvWallSchemeInfoMsg*>(msg);
    if (!r)
        return;
    int wall = 0, current = 0;
    {
        qbx::DMutexGuard guard(m_taskLock);
        wall = m_currentWall;
        current = m_currentTask;
    }
    if (r->type != 1 || r->tvWallId != wall)
        return;
    // The text up to its first zero byte, read where it lies.
    const char* const text = r->taskText.empty() ? "" : r->taskText.data();
    const size_t size = r->taskText.size();
    {
        qbx::DMutexGuard scheme(m_schemeLock);
        qbx::DMutexGuard cache(m_cacheLock);
        if (m_taskScheme) {
            // A new copy in the records of the previous one.
            std::unique_ptr<TVWallScheme>& slot = m_taskCache[r->taskId];
            auto copy = std::make_unique<TVWallScheme>();
            copy->ParseUpToZero(text, size, slot.get());
            slot = std::move(copy);
        }
    }
    if (r->taskId != current)
        return;
    qbx::DMutexGuard guard(m_schemeLock);
    if (m_taskScheme) {
        m_taskScheme->ChnlExterns().Clear();
        const int parsed = m_taskScheme->ParseUpToZero(text, size);
        if (parsed != 0)
            msg->nResult = parsed;
    }
    notify = true;
}

void TVMatrixTask::OnTaskMissing(Pavo::PavoCBMessage* msg)
{
    auto* r = dynamic_cast<Pavo::GetTvWallSchemeInfoMsg*>(msg);
    const int wall = CurrentWall();
    const int current = CurrentTaskId();
    {
        qbx::DMutexGuard guard(m_cacheLock);
        m_taskCache.erase(r->taskId);
    }
    if (r->taskId == current) {
        qbx::DMutexGuard guard(m_schemeLock);
        if (m_taskScheme) {
            m_taskScheme->ClearTasks();
            m_taskScheme->ChnlExterns().Clear();
        }
    }
    ForListeners(nullptr, [&](IMatrixTaskListener* l) { l->TaskUpdateNotify(2, wall, current); });
}

void TVMatrixTask::OnLockAnswer(Pavo::PavoCBMessage* msg)
{
    auto* r = dynamic_cast<Pavo::TvWallLockMsg*>(msg);
    if (!r)
        return;
    const Json::Value& answer = r->responseJson;
    const Json::Value* granted = Member(answer, "result");
    const Json::Value* params = Member(answer, "params");
    int wall = r->tvwallid, lock = r->lock;
    std::string name;
    if (params) {
        IntMember(*params, "tvwallid", wall);
        IntMember(*params, "lock", lock);
        StringMember(*params, "clientname", name);
    }
    int code = msg->nResult;
    if (granted && granted->isBool() && granted->asBool()) {
        qbx::DMutexGuard guard(m_lockedLock);
        if (lock == 1) {
            bool refreshed = false;
            for (TVWallLockStamp& s : m_lockedWalls)
                if (s.wallId == wall) {
                    s.lockTime = int64_t(std::time(nullptr));
                    refreshed = true;
                }
            if (!refreshed)
                m_lockedWalls.push_back({wall, int64_t(std::time(nullptr))});
        } else if (lock == 0) {
            m_lockedWalls.remove_if([&](const TVWallLockStamp& s) { return s.wallId == wall; });
        }
    } else {
        // A refusal without a code of its own is never reported as success.
        const Json::Value* error = Member(answer, "error");
        if (!error || !IntMember(*error, "code", code))
            code = code != 0 ? code : -1;
    }
    {
        // No longer pending once answered, before the listeners hear of it.
        qbx::DMutexGuard guard(m_lockReqLock);
        m_lockRequests.erase(wall);
    }
    ForListeners(nullptr,
                 [&](IMatrixTaskListener* l) { l->LockTvwallResult(wall, lock, name.c_str(), code, msg->nSequence); });
}

void TVMatrixTask::OnCurrentTasks(Pavo::PavoCBMessage* msg)
{
    auto* r = dynamic_cast<Pavo::TvWallCurrentTaskMsg*>(msg);
    if (!r)
        return;
    const Json::Value* params = Member(r->responseJson, "params");
    if (!params || !params->isObject())
        return;
    const Json::Value* walls = Member(*params, "TvWall");
    if (!walls || !walls->isArray())
        return;
    for (Json::ArrayIndex i = 0; i < walls->size(); ++i) {
        const Json::Value& e = (*walls)[i];
        TVWallCurrentTask record;
        if (!IntMember(e, "TvWallID", record.TvWallID))
            continue;
        IntMember(e, "Type", record.Type);
        if (record.Type == 0) {
            if (!IntMember(e, "TaskID", record.TaskID) || record.TaskID == -1)
                continue;
        } else if (record.Type == 1) {
            StringMember(e, "ProjName", record.ProjName);
        }
        SetCurrentTaskRecord(record.TvWallID, record);
    }
}

} // namespace Wyn
