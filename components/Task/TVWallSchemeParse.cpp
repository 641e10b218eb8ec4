// The tree reader of the "TVWallScheme" document: a parsed document into a scheme.
#include "components/Task/TVWallScheme.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "components/Task/TVWallText.h"

namespace Wyn {

namespace {

const char* kNoRoot = "Not Found Root Node";
const char* kOutOfRange = "Count Out Of Range";

// Every number is read as 32 bits, the unsigned ones too ("4294967295" is -1).
int Int(const pugi::xml_node& n, const char* name, int fallback)
{
    pugi::xml_attribute a = n.attribute(name);
    return a ? int(uint32_t(a.as_llong(0))) : fallback;
}

float Float(const pugi::xml_node& n, const char* name, float fallback)
{
    pugi::xml_attribute a = n.attribute(name);
    return a ? a.as_float(0) : fallback;
}

std::string Text(const pugi::xml_node& n, const char* name)
{
    return n.attribute(name).as_string("");
}

int CountChildren(const pugi::xml_node& n, const char* name, int bound)
{
    int count = 0;
    for (pugi::xml_node c = n.child(name); c && count <= bound; c = c.next_sibling(name))
        ++count;
    return count;
}

// The attributes of a "Channel" of a "SubTv", read in one pass; devType and
// alarmType tell whether those two were present.
void ReadChannel(const pugi::xml_node& c, TVWallChannelParam& p, bool& devType, bool& alarmType)
{
    for (pugi::xml_attribute a = c.first_attribute(); a; a = a.next_attribute()) {
        const char* k = a.name();
        const int v = int(uint32_t(a.as_llong(0)));
        switch (k[0]) {
        case 'i':
            if (!std::strcmp(k, "id"))
                p.id = a.value();
            break;
        case 's':
            if (!std::strcmp(k, "subStream"))
                p.subStream = v;
            break;
        case 't':
            if (!std::strcmp(k, "timeSpan"))
                p.timeSpan = v;
            else if (!std::strcmp(k, "trackID"))
                p.trackID = v;
            break;
        case 'p':
            if (!std::strcmp(k, "presetPos"))
                p.presetPos = v;
            else if (!std::strcmp(k, "patrolMode"))
                p.patrolMode = v;
            break;
        case 'd':
            if (!std::strcmp(k, "deviceId")) {
                p.deviceId = a.value();
            } else if (!std::strcmp(k, "devType")) {
                p.devType = v;
                devType = true;
            }
            break;
        case 'n':
            if (!std::strcmp(k, "no"))
                p.no = v;
            break;
        case 'a':
            if (!std::strcmp(k, "alarmType")) {
                p.alarmType = v;
                alarmType = true;
            }
            break;
        case 'm':
            if (!std::strcmp(k, "manufacturerType"))
                p.manufacturerType = v;
            break;
        case 'O':
            if (!std::strcmp(k, "OsdText"))
                p.OsdText = a.value();
            break;
        case 'e':
            if (!std::strcmp(k, "enableOsd"))
                p.enableOsd = a.as_bool(false);
            break;
        case 'c':
            if (!std::strcmp(k, "connType"))
                p.connType = v;
            break;
        case 'f':
            if (!std::strcmp(k, "fishFitMode"))
                p.fishFitMode = v;
            else if (!std::strcmp(k, "fishShowMode"))
                p.fishShowMode = v;
            break;
        case 'g':
            if (!std::strcmp(k, "groupId"))
                p.groupId = a.value();
            break;
        default: break;
        }
    }
}

} // namespace

int TVWallScheme::Parse(const pugi::xml_document& doc)
{
    m_nextTaskId = 0;
    pugi::xml_node root = doc.child("TVWallScheme");
    if (!root) {
        SetError(kNoRoot);
        return -201;
    }
    if (pugi::xml_node tasks = root.child("Tasks")) {
        if (CountChildren(tasks, "Task", kTVWallMaxListEntries) > kTVWallMaxListEntries) {
            SetError(kOutOfRange);
            return -203;
        }
        for (pugi::xml_node n = tasks.child("Task"); n; n = n.next_sibling("Task")) {
            const int r = ReadTask(n);
            if (r != 0) {
                ClearTasks();
                return r;
            }
        }
    }
    ReadProjects(root);
    return ReadExterns(root);
}

int TVWallScheme::ReadTask(const pugi::xml_node& n)
{
    const int id = Int(n, "id", 0);
    TVWallTask_t t;
    t.name = Text(n, "name");
    t.screen = Int(n, "screen", 0);
    t.tvWallCfgId = Int(n, "tvWallCfgId", 0);
    t.desc = Text(n, "desc");
    t.isOnlineSend = n.attribute("isOnlineSend").as_bool(false);
    t.isAlarmTime = Int(n, "isAlarmTime", 0);
    t.prefTime = Int(n, "prefTime", 0);
    t.recordType = Int(n, "recordType", 0);
    t.taskType = Int(n, "taskType", 0);
    if (t.screen > kTVWallMaxTaskScreens) {
        SetError(kOutOfRange);
        return -203;
    }
    auto task = std::make_unique<TVWallTask_Info>(id);
    task->SetInfo(t);
    TVWallTask_Info* stored = task.get();
    m_tasks.push_back(std::move(task));
    m_taskPlaced = false;
    if (id >= m_nextTaskId)
        m_nextTaskId = id + 1;
    stored->InitScreens(t.screen > 0 ? t.screen : 0);
    for (pugi::xml_node s = n.child("Screen"); s; s = s.next_sibling("Screen")) {
        const int r = ReadScreen(*stored, s);
        if (r != 0)
            return r;
    }
    return 0;
}

int TVWallScheme::ReadScreen(TVWallTask_Info& task, const pugi::xml_node& n)
{
    const int wndNo = Int(n, "wndNo", 0);
    TVWallTaskScreen_Info* screen = task.GetScreen(wndNo);
    if (!screen)
        return 0;
    TVWallTaskScreen_t s;
    s.decodeId = Text(n, "decodeId");
    s.tvIdx = Int(n, "tvIdx", 0);
    s.splitNum = Int(n, "splitNum", 1);
    s.visitorMode = Int(n, "visitorMode", 0);
    s.screenId = Int(n, "screenId", 0);
    s.screenMode = Int(n, "screenMode", 0);
    s.isCombined = n.attribute("isCombined").as_bool(false);
    s.name = Text(n, "name");
    s.left = Float(n, "left", 0);
    s.top = Float(n, "top", 0);
    s.width = Float(n, "width", 0);
    s.height = Float(n, "height", 0);
    s.screenAlarmWall = Int(n, "screenAlarmWall", 0);
    s.screenSeq = Int(n, "screenSeq", 0);
    // 0: a screen saved without windows.
    if (s.splitNum < 0 || s.splitNum > kTVWallMaxSplitNum) {
        SetError(kOutOfRange);
        return -203;
    }
    screen->SetInfo(s);
    screen->ClearSubTvs();
    screen->CreateSubTvs(s.splitNum);
    int position = 0;
    for (pugi::xml_node w = n.child("SubTv"); w; w = w.next_sibling("SubTv"), ++position) {
        TVWallSubTv_Info* sub = screen->GetSubTv(position);
        if (!sub)
            continue;
        if (CountChildren(w, "Channel", kTVWallMaxWindowChannels) > kTVWallMaxWindowChannels) {
            SetError(kOutOfRange);
            return -203;
        }
        TVWallSubTv_t i;
        i.left = Float(w, "left", 0);
        i.top = Float(w, "top", 0);
        i.width = Float(w, "width", 0);
        i.height = Float(w, "height", 0);
        i.zorder = Int(w, "zorder", 0);
        i.name = Text(w, "name");
        i.isAlarm = Int(w, "isAlarm", 0);
        i.isHighLight = Int(w, "isHighLight", -1);
        i.isOpenAudio = Int(w, "isOpenAudio", -1);
        sub->SetInfo(i);
        sub->SetId(Int(w, "id", 0));
        for (pugi::xml_node c = w.child("Channel"); c; c = c.next_sibling("Channel")) {
            TVWallChannelParam p;
            bool devType = false, alarmType = false;
            ReadChannel(c, p, devType, alarmType);
            TVWallChannel_Info* made = sub->AddChannelFrom(p);
            if (!made)
                continue;
            made->devType = devType ? p.devType : made->devType;
            made->alarmType = alarmType ? p.alarmType : made->alarmType;
        }
    }
    for (pugi::xml_node c = n.child("CombinedScreenTV"); c; c = c.next_sibling("CombinedScreenTV")) {
        TVWallCombinedScreen_t e;
        e.tvIdx = Int(c, "tvIdx", 0);
        e.screenId = Int(c, "screenId", 0);
        e.left = Float(c, "left", 0);
        e.top = Float(c, "top", 0);
        e.width = Float(c, "width", 0);
        e.height = Float(c, "height", 0);
        screen->AddCombined(e);
    }
    return 0;
}

void TVWallScheme::ReadProjects(const pugi::xml_node& root)
{
    pugi::xml_node projects = root.child("Projects");
    if (!projects)
        return;
    std::string name;
    int type = 0;
    int read = 0;
    for (pugi::xml_node n = projects.child("Project"); n && read < kTVWallMaxListEntries;
         n = n.next_sibling("Project"), ++read) {
        if (n.attribute("name"))
            name = Text(n, "name");
        if (n.attribute("type"))
            type = Int(n, "type", 0);
        TVWallProject_Info* p = name.empty() ? nullptr : AddProject(name.c_str(), type);
        if (!p)
            continue;
        TVWallITask_t last;
        int entries = 0;
        for (pugi::xml_node e = n.child("ITask"); e && entries < kTVWallMaxListEntries;
             e = e.next_sibling("ITask"), ++entries) {
            last.id = Int(e, "id", last.id);
            last.beginTime = Int(e, "beginTime", last.beginTime);
            last.endTime = Int(e, "endTime", last.endTime);
            last.span = Int(e, "span", last.span);
            p->AddITask(last.id, last.beginTime, last.endTime, last.span);
        }
    }
}

int TVWallScheme::ReadExterns(const pugi::xml_node& root)
{
    pugi::xml_node externs = root.child("ChnlExtern");
    if (!externs)
        return 0;
    for (pugi::xml_node c = externs.child("Channel"); c; c = c.next_sibling("Channel")) {
        if (m_externs.Count() >= kTVWallMaxListEntries) {
            SetError(kOutOfRange);
            return -203;
        }
        // A channel without id gives no key: it is passed over.
        const std::string id = Text(c, "id");
        if (id.empty() || m_externs.HasChannel(TVWallCutText(id, 63).c_str()))
            continue;
        m_externs.AddChannel(id.c_str(), Text(c, "ip").c_str(), Int(c, "port", -1), Text(c, "username").c_str(),
                             Text(c, "password").c_str(), Int(c, "no", -1), Int(c, "type", 0), Int(c, "channelNum", 0));
    }
    return 0;
}

} // namespace Wyn
