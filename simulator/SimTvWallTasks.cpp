// TV-wall tasks of the simulated central server: tasks kept per wall from the
// uploaded task files, their list, content, renaming and deletion; locks and
// the running task of each wall; the decoders, which record every matrix
// control and can be taken offline.
#include "simulator/SimTvWallTasks.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "protocol/messages/CFLCUDeleteUserfile.h"
#include "protocol/messages/CFLCUGetTVWallTaskInfo.h"
#include "protocol/messages/CFLCUMatrixControl.h"
#include "protocol/messages/CFLCUMatrixPlaybackControl.h"
#include "protocol/messages/CuKvCodec.h"
#include "protocol/messages/CFLCUQueryTVWallTaskList.h"
#include "protocol/messages/CFLCUSaveData.h"
#include "protocol/messages/CFLCUTVWallTaskUpdate.h"
#include "protocol/CFLGenericRequest.h"
#include "qbx/DPrintLog.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"

namespace tolvasim {

namespace {

const int kStatusTaskMissing = 531;
const size_t kMaxRecords = 4096;
const size_t kMaxTasksPerWall = 4096;
// The matrix control that switches a decoder output on or off.
const uint32_t kKindPower = 8;

struct StoredTask {
    std::string name;
    std::string desc;
    std::string data;
};

struct MatrixRecord {
    std::string decoder;
    uint32_t kind = 0;
    uint32_t tv = 0;
    uint32_t screen = 0;
    uint32_t window = 0;
    uint32_t wall = 0;
    uint32_t split = 0;  // the parameter of splits, maximising and sound
    uint32_t tvType = 0; // the on flag of a power switch, the combined flag otherwise
    float values[4] = {0, 0, 0, 0};
    std::string document;
};

struct Lock {
    int client = 0;
    std::string name;
};

struct Store {
    std::mutex lock;
    std::map<int, std::map<int, StoredTask>> tasks;
    std::vector<MatrixRecord> records;
    // Playback ports and speeds told to decoders: "DEVICE:PORT:SPEED" each.
    std::vector<std::string> playPorts;
    std::map<std::string, bool> offline;
    // Decoders that answer their controls with a failing status (still busy with an earlier one).
    std::map<std::string, int> answers;
    std::map<std::pair<int, int>, std::string> bindings;
    // The power of each decoder output last switched: true on.
    std::map<std::pair<std::string, uint32_t>, bool> power;
    std::map<int, Lock> locks;
    std::map<int, Json::Value> running;
    // The params of the latest lock request, as received.
    Json::Value lastLock;
    // Project files by name: their type and text.
    std::map<std::string, std::pair<uint32_t, std::string>> projects;

    Store()
    {
        const struct {
            int wall, id;
            const char *name, *desc;
        } seeds[] = {{1, 11, "Day shift", "gates and car park on the left screens"},
                     {1, 12, "Night shift", "perimeter cameras in quad view"},
                     {2, 21, "Warehouse", "loading bays"}};
        // Stored as a client stores a task: a scheme document with the task and its two screens.
        for (const auto& s : seeds) {
            std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TVWallScheme>\n\t<Tasks>\n"
                               "\t\t<Task id=\"" +
                               std::to_string(s.id) + "\" name=\"" + s.name + "\" screen=\"2\" tvWallCfgId=\"" +
                               std::to_string(s.wall) + "\" desc=\"" + s.desc +
                               "\" isOnlineSend=\"false\" isAlarmTime=\"0\" prefTime=\"0\" recordType=\"0\" "
                               "taskType=\"0\">\n";
            for (int screen = 1; screen <= 2; ++screen)
                text += "\t\t\t<Screen wndNo=\"" + std::to_string(screen - 1) +
                        "\" decodeId=\"\" tvIdx=\"0\" splitNum=\"" + (screen == 1 ? "4" : "1") +
                        "\" visitorMode=\"0\" screenId=\"" + std::to_string(screen) +
                        "\" screenMode=\"0\" isCombined=\"false\" name=\"Screen " + std::to_string(screen) +
                        "\" left=\"0\" top=\"0\" width=\"50\" height=\"50\" screenAlarmWall=\"0\" "
                        "screenSeq=\"0\" />\n";
            text += "\t\t</Task>\n\t</Tasks>\n</TVWallScheme>\n";
            tasks[s.wall][s.id] = {s.name, s.desc, text};
        }
    }
};

Store& store()
{
    static Store s;
    return s;
}

std::string Hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string TaskList(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* q = dynamic_cast<const CFLCUQueryTVWallTaskListRequest*>(&request);
    if (!q)
        return std::string();
    CFLCUQueryTVWallTaskListResponse r;
    copyIdentity(r, request, 200, "OK");
    {
        Store& st = store();
        std::lock_guard<std::mutex> g(st.lock);
        for (const auto& t : st.tasks[int(q->tvwallId)])
            r.tasks.push_back({t.first, t.second.name, t.second.desc});
    }
    if (r.buildBody() != 0)
        return std::string();
    return SimAnswers::encode(r, std::string(r.getBody(), size_t(r.getBodyLength())), HTTP_CT_TEXT_XML);
}

std::string TaskContent(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* q = dynamic_cast<const CFLCUGetTVWallTaskInfoRequest*>(&request);
    if (!q)
        return std::string();
    std::string content;
    {
        Store& st = store();
        std::lock_guard<std::mutex> g(st.lock);
        auto wall = st.tasks.find(int(q->tvwallId));
        auto task = wall == st.tasks.end() ? decltype(wall->second.end())() : wall->second.find(int(q->taskId));
        if (wall == st.tasks.end() || task == wall->second.end())
            return SimAnswers::status(request, kStatusTaskMissing, "No Such Task");
        content = task->second.data;
    }
    CFLCUGetTVWallTaskInfoResponse r;
    copyIdentity(r, request, 200, "OK");
    r.setData(uint32_t(content.size()), content.data());
    if (r.buildBody() != 0)
        return std::string();
    return SimAnswers::encode(r, std::string(r.getBody(), size_t(r.getBodyLength())), HTTP_CT_NONE);
}

std::string TaskDelete(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* q = dynamic_cast<const CFLCUDeleteUserfileRequest*>(&request);
    if (!q)
        return std::string();
    {
        Store& st = store();
        std::lock_guard<std::mutex> g(st.lock);
        if (st.tasks[int(q->tvwallId)].erase(int(q->taskId)) == 0)
            return SimAnswers::status(request, kStatusTaskMissing, "No Such Task");
    }
    CFLCUDeleteUserfileResponse r;
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r);
}

std::string TaskRename(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* q = dynamic_cast<const CFLCUTVWallTaskUpdateRequest*>(&request);
    if (!q)
        return std::string();
    {
        Store& st = store();
        std::lock_guard<std::mutex> g(st.lock);
        auto& wall = st.tasks[int(q->tvwallId)];
        auto task = wall.find(int(q->taskId));
        if (task == wall.end())
            return SimAnswers::status(request, kStatusTaskMissing, "No Such Task");
        task->second.name = q->name;
        task->second.desc = q->desc;
    }
    CFLCUTVWallTaskUpdateResponse r;
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r);
}

std::string MatrixControl(SimAnswers&, SimSessionState&, const CFLMessage& request, const char* body, int bodyLength)
{
    CFLCUMatrixControlRequest q;
    if (!body || bodyLength <= 0 || q.parseBody(body, uint32_t(bodyLength)) != 0 ||
        (q.tvWallDBId != 1 && q.tvWallDBId != 2))
        return SimAnswers::status(request, 400, "Not Found");
    MatrixRecord rec;
    rec.decoder = std::string(q.matrixId, strnlen(q.matrixId, sizeof q.matrixId));
    rec.kind = q.type;
    rec.tv = q.tvIndex;
    rec.screen = q.screenId;
    rec.window = q.subTvIndex;
    rec.wall = q.tvWallDBId;
    rec.split = q.splitNum;
    rec.tvType = q.tvType;
    rec.values[0] = q.left;
    rec.values[1] = q.top;
    rec.values[2] = q.width;
    rec.values[3] = q.height;
    if (q.getTask())
        rec.document.assign(q.getTask(), q.getTaskLength());
    {
        Store& st = store();
        std::lock_guard<std::mutex> g(st.lock);
        if (st.offline[rec.decoder])
            return SimAnswers::status(request, 400, "Decoder Offline");
        auto busy = st.answers.find(rec.decoder);
        if (busy != st.answers.end())
            return SimAnswers::status(request, busy->second, "Handle To Matrix");
        if (st.records.size() < kMaxRecords)
            st.records.push_back(rec);
        if (rec.kind == kKindPower && st.power.size() < kMaxRecords)
            st.power[{rec.decoder, rec.tv}] = rec.tvType != 0;
    }
    QBX_INFO("tolva-sim", "matrix control kind %u to %s: tv %u screen %u window %u, %zu bytes", rec.kind,
             rec.decoder.c_str(), rec.tv, rec.screen, rec.window, rec.document.size());
    CFLCUMatrixControlResponse r;
    copyIdentity(r, request, 200, "OK");
    r.session = q.clientid;
    return SimAnswers::encode(r);
}

// A decoder told the port and speed of a forwarded playback; the client
// waits for no answer, so none is sent.
std::string MatrixPlayPort(SimAnswers&, SimSessionState&, const CFLMessage&, const char* body, int bodyLength)
{
    CFLCUMatrixPlaybackControlRequest q;
    CuFieldSet fs;
    q.bind(fs);
    if (!body || bodyLength <= 0)
        return std::string();
    CuKvCodec::read(body, size_t(bodyLength), 256, fs);
    char text[128];
    std::snprintf(text, sizeof text, "%s:%d:%g", std::string(q.devid, strnlen(q.devid, sizeof q.devid)).c_str(),
                  int(q.port), double(q.speed));
    Store& st = store();
    std::lock_guard<std::mutex> g(st.lock);
    if (st.playPorts.size() < kMaxRecords)
        st.playPorts.push_back(text);
    return std::string();
}

// matrix.NotifyLockTvwall as the central server sends it to a session.
std::string LockNotice(SimAnswers& sim, const SimSessionState& to, const Json::Value& params)
{
    Json::Value note(Json::objectValue);
    note["method"] = "matrix.NotifyLockTvwall";
    note["params"] = params;
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    CFLGenericRequest r(OP_generalJsonTransport);
    r.setServer(to.peerHost.c_str(), to.peerPort);
    r.setUnit(kSimServerUnit);
    r.setSession(to.headerSession);
    r.setSequence(sim.nextSequence());
    return SimAnswers::encode(r, Json::writeString(compact, note), HTTP_CT_JSON);
}

} // namespace

std::string SimTvWallScreenDecoder(int wall, int screen, const std::string& fallback)
{
    Store& st = store();
    std::lock_guard<std::mutex> g(st.lock);
    auto it = st.bindings.find({wall, screen});
    return it == st.bindings.end() ? fallback : it->second;
}

void SimTvWallSaved(const CFLCUSaveDataRequest& request, const std::string& data)
{
    Store& st = store();
    std::lock_guard<std::mutex> g(st.lock);
    if (std::strncmp(request.filename, "tvwallProj_", 11) == 0) {
        st.projects[request.filename] = {request.type, data};
        return;
    }
    if (request.type != 1)
        return;
    auto& wall = st.tasks[int(request.tvwallId)];
    if (wall.size() >= kMaxTasksPerWall && !wall.count(int(request.taskId)))
        return;
    wall[int(request.taskId)] = {request.filename, request.desc, data};
}

bool SimTvWallJson(SimAnswers& sim, SimSessionState& s, const std::string& method, const Json::Value& in,
                   Json::Value& out)
{
    const Json::Value& p = in["params"];
    if (method == "matrix.LockTvwall") {
        const int wall = p["tvwallid"].isInt() ? p["tvwallid"].asInt() : -1;
        const int lock = p["lock"].isInt() ? p["lock"].asInt() : -1;
        const int client = p["clientid"].isInt() ? p["clientid"].asInt() : -1;
        const std::string name = p["clientname"].isString() ? p["clientname"].asString() : std::string();
        out["method"] = "matrix.LockTvwallResponse";
        bool granted = false;
        Json::Value params(Json::objectValue);
        {
            Store& st = store();
            std::lock_guard<std::mutex> g(st.lock);
            st.lastLock = p;
            auto held = st.locks.find(wall);
            if (wall < 0 || (lock != 0 && lock != 1)) {
                out["error"]["code"] = 1;
            } else if (held != st.locks.end() && held->second.client != client) {
                out["error"]["code"] = 2;
                params["clientname"] = held->second.name;
            } else {
                granted = true;
                if (lock == 1)
                    st.locks[wall] = {client, name};
                else
                    st.locks.erase(wall);
                params["clientname"] = name;
            }
        }
        params["tvwallid"] = wall;
        params["lock"] = lock;
        out["result"] = granted;
        out["params"] = params;
        if (granted && sim.directory()) {
            Json::Value note(Json::objectValue);
            note["tvwallid"] = wall;
            note["lockstatus"] = lock;
            note["clientid"] = client;
            note["clientname"] = name;
            const SimSessionState* sender = &s;
            sim.directory()->deliver(s.userId, [&](SimSessionState& to) {
                return &to == sender ? std::string() : LockNotice(sim, to, note);
            });
        }
        return true;
    }
    if (method == "matrix.getCurrentTask") {
        out["method"] = "matrix.getCurrentTaskResponse";
        out["result"] = true;
        Json::Value list(Json::arrayValue);
        {
            Store& st = store();
            std::lock_guard<std::mutex> g(st.lock);
            for (const auto& r : st.running)
                list.append(r.second);
        }
        out["params"]["TvWall"] = list;
        return true;
    }
    return false;
}

std::string SimTvWallCommand(const std::vector<std::string>& a, const SimFunSender& fun)
{
    Store& st = store();
    const std::string what = a.size() > 1 ? a[1] : std::string();
    if (what == "tasks" && a.size() == 3) {
        std::lock_guard<std::mutex> g(st.lock);
        std::string out = "ok tvwall tasks";
        for (const auto& t : st.tasks[std::atoi(a[2].c_str())])
            out += " " + std::to_string(t.first) + ":" + t.second.name;
        return out;
    }
    if (what == "task" && a.size() == 4) {
        std::lock_guard<std::mutex> g(st.lock);
        auto& wall = st.tasks[std::atoi(a[2].c_str())];
        auto t = wall.find(std::atoi(a[3].c_str()));
        if (t == wall.end())
            return "error no such task";
        return "ok tvwall task name=" + Hex(t->second.name) + " doc=" + Hex(t->second.data);
    }
    if (what == "project-file" && a.size() == 3) {
        std::lock_guard<std::mutex> g(st.lock);
        auto p = st.projects.find(a[2]);
        if (p == st.projects.end())
            return "error no such project file";
        return "ok tvwall project-file type=" + std::to_string(p->second.first) + " doc=" + Hex(p->second.second);
    }
    if (what == "last-lock") {
        // Every member of the latest lock request's params, "name:type:value" sorted by name.
        std::lock_guard<std::mutex> g(st.lock);
        std::string out = "ok tvwall last-lock";
        if (st.lastLock.isObject())
            for (const std::string& name : st.lastLock.getMemberNames()) {
                const Json::Value& v = st.lastLock[name];
                out += " " + name + ":" +
                       (v.isInt()      ? "int:" + std::to_string(v.asInt())
                        : v.isString() ? "text:" + Hex(v.asString())
                                       : "other:");
            }
        return out;
    }
    if (what == "play-ports") {
        std::lock_guard<std::mutex> g(st.lock);
        return "ok tvwall play-ports count=" + std::to_string(st.playPorts.size()) +
               " last=" + (st.playPorts.empty() ? std::string() : st.playPorts.back());
    }
    if (what == "records") {
        std::lock_guard<std::mutex> g(st.lock);
        return "ok tvwall records count=" + std::to_string(st.records.size());
    }
    if (what == "record" && a.size() == 3) {
        std::lock_guard<std::mutex> g(st.lock);
        const size_t i = size_t(std::strtoul(a[2].c_str(), nullptr, 10));
        if (i >= st.records.size())
            return "error no such record";
        const MatrixRecord& r = st.records[i];
        char head[256];
        std::snprintf(head, sizeof head,
                      "ok tvwall record decoder=%s kind=%u tv=%u screen=%u window=%u wall=%u "
                      "values=%g,%g,%g,%g split=%u tvtype=%u",
                      r.decoder.c_str(), r.kind, r.tv, r.screen, r.window, r.wall, double(r.values[0]),
                      double(r.values[1]), double(r.values[2]), double(r.values[3]), r.split, r.tvType);
        return std::string(head) + " doc=" + Hex(r.document);
    }
    if (what == "screen-power" && a.size() == 4) {
        // tvwall screen-power DEC OUTPUT: what the decoder's output was last switched to.
        std::lock_guard<std::mutex> g(st.lock);
        auto p = st.power.find({a[2], uint32_t(std::strtoul(a[3].c_str(), nullptr, 10))});
        if (p == st.power.end())
            return "error no power switch for " + a[2] + " " + a[3];
        return "ok tvwall screen-power " + a[2] + " " + a[3] + (p->second ? " on" : " off");
    }
    if (what == "clear-records") {
        std::lock_guard<std::mutex> g(st.lock);
        st.records.clear();
        return "ok tvwall clear-records";
    }
    if (what == "decoder" && a.size() == 4 && (a[3] == "offline" || a[3] == "online")) {
        std::lock_guard<std::mutex> g(st.lock);
        st.offline[a[2]] = a[3] == "offline";
        return "ok tvwall decoder " + a[2] + " " + a[3];
    }
    if (what == "decoder" && a.size() == 5 && a[3] == "answer") {
        // tvwall decoder DEV answer STATUS: its controls get that status (200 again: answered normally).
        const int status = std::atoi(a[4].c_str());
        if (status < 1 || status > 999999)
            return "error the status is 1 to 999999";
        std::lock_guard<std::mutex> g(st.lock);
        if (status == 200)
            st.answers.erase(a[2]);
        else
            st.answers[a[2]] = status;
        return "ok tvwall decoder " + a[2] + " answer " + std::to_string(status);
    }
    if (what == "bind" && a.size() == 5) {
        std::lock_guard<std::mutex> g(st.lock);
        st.bindings[{std::atoi(a[2].c_str()), std::atoi(a[3].c_str())}] = a[4];
        return "ok tvwall bind";
    }
    if (what == "running" && a.size() == 6) {
        // tvwall running WALL TYPE TASK PROJECT
        Json::Value e(Json::objectValue);
        e["TvWallID"] = std::atoi(a[2].c_str());
        e["Type"] = std::atoi(a[3].c_str());
        e["TaskID"] = std::atoi(a[4].c_str());
        e["ProjName"] = a[5];
        std::lock_guard<std::mutex> g(st.lock);
        st.running[std::atoi(a[2].c_str())] = e;
        return "ok tvwall running";
    }
    if (what == "notify" && a.size() >= 3) {
        // tvwall notify org-change | tvwall notify KIND WALL STAT-OR-RIGHT [NAME]
        if (a[2] == "org-change")
            return "ok tvwall notify sent=" + std::to_string(fun(29, "", "", 1, 0));
        static const int kCodes[] = {205, 206, 207, 212};
        const int kind = std::atoi(a[2].c_str());
        if (kind < 0 || kind > 3 || a.size() < 5)
            return "error usage: tvwall notify KIND WALL VALUE [NAME]";
        const uint64_t wall = std::strtoull(a[3].c_str(), nullptr, 10);
        const uint64_t value = std::strtoull(a[4].c_str(), nullptr, 10);
        const std::string name = a.size() > 5 ? a[5] : std::string();
        return "ok tvwall notify sent=" + std::to_string(fun(kCodes[kind], name, "", wall, value));
    }
    return "error usage: tvwall tasks WALL | task WALL ID | project-file NAME | last-lock | play-ports | records | "
           "record N | "
           "clear-records | screen-power DEC OUTPUT | "
           "decoder DEV "
           "offline|online | decoder DEV answer STATUS | bind WALL SCREEN DEV | running WALL TYPE TASK PROJECT | "
           "notify org-change | notify "
           "KIND WALL VALUE [NAME]";
}

void RegisterSimTvWallTasksAnswers(SimGroupTable& t)
{
    t.Add(OP_querytvwalltasklist, &TaskList);
    t.Add(OP_gettvwalltaskinfo, &TaskContent);
    t.Add(OP_deletuserfile, &TaskDelete);
    t.Add(OP_updatetvwalltask, &TaskRename);
    t.Add(OP_cuControlMatrix, &MatrixControl);
    t.Add(OP_cfl_matrixplaypack, &MatrixPlayPort);
}

} // namespace tolvasim
