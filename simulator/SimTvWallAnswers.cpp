// TV-wall tasks of the simulated central server: the task list of each of
// the two walls of the wall list, and the content of a task.
#include <string>

#include "protocol/CFLRawResponse.h"
#include "protocol/messages/CFLCUGetTVWallTaskInfo.h"
#include "protocol/messages/CFLCUQueryTVWallTaskList.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"

namespace tolvasim {

namespace {

struct WallTask {
    uint32_t wall;
    int32_t id;
    const char* name;
    const char* description;
};

const WallTask kTasks[] = {
    {1, 11, "Day shift", "gates and car park on the left screens"},
    {1, 12, "Night shift", "perimeter cameras in quad view"},
    {2, 21, "Warehouse", "loading bays"},
};

const WallTask* TaskOf(uint32_t wall, uint32_t id)
{
    for (const WallTask& t : kTasks)
        if (t.wall == wall && uint32_t(t.id) == id)
            return &t;
    return nullptr;
}

std::string TaskList(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* q = dynamic_cast<const CFLCUQueryTVWallTaskListRequest*>(&request);
    if (!q)
        return std::string();
    CFLCUQueryTVWallTaskListResponse r;
    copyIdentity(r, request, 200, "OK");
    for (const WallTask& t : kTasks)
        if (t.wall == q->tvwallId)
            r.tasks.push_back({t.id, t.name, t.description});
    if (r.buildBody() != 0)
        return std::string();
    return SimAnswers::encode(r, std::string(r.getBody(), size_t(r.getBodyLength())), HTTP_CT_TEXT_XML);
}

std::string TaskContent(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* q = dynamic_cast<const CFLCUGetTVWallTaskInfoRequest*>(&request);
    const WallTask* task = q ? TaskOf(q->tvwallId, q->taskId) : nullptr;
    if (!task)
        return SimAnswers::status(request, 400, "Not Found");
    std::string content = "<Task id=\"" + std::to_string(task->id) + "\" name=\"" + task->name +
                          "\"><Screen index=\"1\" split=\"4\"/><Screen index=\"2\" split=\"1\"/></Task>";
    CFLCUGetTVWallTaskInfoResponse r;
    copyIdentity(r, request, 200, "OK");
    r.setData(uint32_t(content.size()), content.data());
    if (r.buildBody() != 0)
        return std::string();
    return SimAnswers::encode(r, std::string(r.getBody(), size_t(r.getBodyLength())), HTTP_CT_NONE);
}

} // namespace

void RegisterSimTvWallAnswers(SimGroupTable& t)
{
    t.Add(OP_querytvwalltasklist, &TaskList);
    t.Add(OP_gettvwalltaskinfo, &TaskContent);
}

} // namespace tolvasim
