// TV walls of the simulated central server: the layout documents and the
// task lists of the two walls of the wall list, the content of a task, and
// the channels sent to a wall window.
#include "simulator/SimTvWallAnswers.h"

#include <cstdio>
#include <string>

#include "protocol/CFLRawResponse.h"
#include "protocol/messages/CFLCUMatrixControl.h"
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

// Screens of a wall: id, name, place on the wall, and the windows of the first one.
struct WallScreen {
    int id;
    const char* name;
    int left, top;
};

const char* kDecoder = "1000003";

std::string ScreenText(const WallScreen& s, int seq, bool quad)
{
    char head[512];
    std::snprintf(head, sizeof head,
                  "\t<screen id=\"%d\" type=\"0\" name=\"%s\" top=\"%d\" left=\"%d\" width=\"1920\" "
                  "height=\"1080\" code=\"%s\" unit=\"0\" seq=\"%d\" deviceType=\"0\" screenAlarmWall=\"0\" "
                  "screenSeq=\"%d\" sn=\"\"",
                  s.id, s.name, s.top, s.left, kDecoder, seq, seq);
    std::string out = head;
    if (!quad)
        return out + "/>\n";
    out += ">\n";
    for (int i = 0; i < 4; ++i) {
        char sub[256];
        std::snprintf(sub, sizeof sub, "\t\t<SubTv id=\"%d\" top=\"%d\" left=\"%d\" width=\"960\" height=\"540\"/>\n",
                      i, s.top + (i / 2) * 540, s.left + (i % 2) * 960);
        out += sub;
    }
    return out + "\t</screen>\n";
}

bool WallOf(uint32_t id)
{
    return id == 1 || id == 2;
}

std::string MatrixControl(SimAnswers&, SimSessionState&, const CFLMessage& request, const char* body, int bodyLength)
{
    // The body carries the task text after the fields; it is read here.
    CFLCUMatrixControlRequest q;
    if (!body || bodyLength <= 0 || q.parseBody(body, uint32_t(bodyLength)) != 0 || !WallOf(q.tvWallDBId))
        return SimAnswers::status(request, 400, "Not Found");
    CFLCUMatrixControlResponse r;
    copyIdentity(r, request, 200, "OK");
    r.session = q.clientid;
    return SimAnswers::encode(r);
}

} // namespace

std::string SimTvWallLayout(int wallId)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    if (wallId == 1) {
        const WallScreen screens[] = {
            {1, "Screen 1", 0, 0}, {2, "Screen 2", 1920, 0}, {3, "Screen 3", 0, 1080}, {4, "Screen 4", 1920, 1080}};
        out += "<tvwall id=\"1\" name=\"Control Room Wall\" code=\"001001\" xmultiple=\"2\" ymultiple=\"2\" "
               "state=\"1\">\n";
        for (int i = 0; i < 4; ++i)
            out += ScreenText(screens[i], i, i == 0);
        return out + "</tvwall>\n";
    }
    if (wallId == 2) {
        const WallScreen screens[] = {{1, "Bay screen", 0, 0}, {2, "Gate screen", 1920, 0}};
        out += "<tvwall id=\"2\" name=\"North Site Wall\" code=\"001002\" xmultiple=\"2\" ymultiple=\"1\" "
               "state=\"1\">\n";
        for (int i = 0; i < 2; ++i)
            out += ScreenText(screens[i], i, false);
        return out + "</tvwall>\n";
    }
    return std::string();
}

std::string SimTvWallLayoutFile(const CFLMessage& request)
{
    UrlHelper keys = keysOf(request);
    const std::string text = SimTvWallLayout(int(keys.getUInt("filename")));
    if (text.empty())
        return SimAnswers::status(request, 400, "Not Found");
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r, text, HTTP_CT_TEXT_XML);
}

void RegisterSimTvWallAnswers(SimGroupTable& t)
{
    t.Add(OP_querytvwalltasklist, &TaskList);
    t.Add(OP_gettvwalltaskinfo, &TaskContent);
    t.Add(OP_cuControlMatrix, &MatrixControl);
}

} // namespace tolvasim
