// The two writers of the "TVWallScheme" document: into a document tree, and printed
// straight into a text.
#include "components/Task/TVWallScheme.h"

#include "components/Task/TextOut.h"

namespace Wyn {

namespace {

// Whole values print as integers, which is what "%.17g" gives for them, without its cost.
void PutFloat(pugi::xml_node n, const char* name, float v)
{
    const double d = double(v);
    if (SmallWhole(d))
        n.append_attribute(name) = static_cast<long long>(d);
    else
        n.append_attribute(name) = d;
}

void WriteTask(pugi::xml_node parent, const TVWallTask_Info& task)
{
    const TVWallTask_t& i = task.Info();
    pugi::xml_node n = parent.append_child("Task");
    n.append_attribute("id") = unsigned(task.GetId());
    n.append_attribute("name") = i.name.c_str();
    n.append_attribute("screen") = i.screen;
    n.append_attribute("tvWallCfgId") = unsigned(i.tvWallCfgId);
    n.append_attribute("desc") = i.desc.c_str();
    n.append_attribute("isOnlineSend") = i.isOnlineSend;
    n.append_attribute("isAlarmTime") = i.isAlarmTime;
    n.append_attribute("prefTime") = i.prefTime;
    n.append_attribute("recordType") = i.recordType;
    n.append_attribute("taskType") = i.taskType;
}

void WriteChannel(pugi::xml_node parent, const TVWallChannel_Info& c)
{
    pugi::xml_node n = parent.append_child("Channel");
    n.append_attribute("id") = c.id;
    n.append_attribute("subStream") = c.subStream;
    n.append_attribute("timeSpan") = unsigned(c.timeSpan);
    n.append_attribute("presetPos") = c.presetPos;
    n.append_attribute("deviceId") = c.deviceId;
    n.append_attribute("no") = c.no;
    n.append_attribute("devType") = c.devType;
    n.append_attribute("alarmType") = c.alarmType;
    n.append_attribute("manufacturerType") = c.manufacturerType;
    n.append_attribute("trackID") = c.trackID;
    n.append_attribute("OsdText") = c.OsdText;
    n.append_attribute("enableOsd") = c.enableOsd;
    n.append_attribute("connType") = c.connType;
    n.append_attribute("patrolMode") = c.patrolMode;
    n.append_attribute("fishFitMode") = c.fishFitMode;
    n.append_attribute("fishShowMode") = c.fishShowMode;
    n.append_attribute("groupId") = c.groupId;
}

void WriteSubTv(pugi::xml_node parent, TVWallSubTv_Info& w)
{
    TVWallSubTv_t i;
    w.GetInfo(i);
    pugi::xml_node n = parent.append_child("SubTv");
    n.append_attribute("id") = w.GetId();
    PutFloat(n, "left", i.left);
    PutFloat(n, "top", i.top);
    PutFloat(n, "width", i.width);
    PutFloat(n, "height", i.height);
    n.append_attribute("name") = i.name.c_str();
    n.append_attribute("zorder") = i.zorder;
    n.append_attribute("isAlarm") = i.isAlarm;
    n.append_attribute("isHighLight") = i.isHighLight;
    n.append_attribute("isOpenAudio") = i.isOpenAudio;
    for (TVWallChannel_Info* c = w.GetFirstChannel(); c; c = w.GetNextChannel())
        WriteChannel(n, *c);
}

void WriteScreen(pugi::xml_node parent, TVWallTaskScreen_Info& s)
{
    const TVWallTaskScreen_t& i = s.Info();
    pugi::xml_node n = parent.append_child("Screen");
    n.append_attribute("wndNo") = s.GetWndNo();
    n.append_attribute("decodeId") = i.decodeId.c_str();
    n.append_attribute("tvIdx") = i.tvIdx;
    n.append_attribute("splitNum") = i.splitNum;
    n.append_attribute("visitorMode") = i.visitorMode;
    n.append_attribute("screenId") = i.screenId;
    n.append_attribute("screenMode") = i.screenMode;
    n.append_attribute("isCombined") = i.isCombined;
    n.append_attribute("name") = i.name.c_str();
    PutFloat(n, "left", i.left);
    PutFloat(n, "top", i.top);
    PutFloat(n, "width", i.width);
    PutFloat(n, "height", i.height);
    n.append_attribute("screenAlarmWall") = i.screenAlarmWall;
    n.append_attribute("screenSeq") = i.screenSeq;
    for (TVWallSubTv_Info* w = s.GetFirstSubTv(); w; w = s.GetNextSubTv())
        WriteSubTv(n, *w);
    for (const TVWallCombinedScreen_t& c : i.combined) {
        pugi::xml_node m = n.append_child("CombinedScreenTV");
        m.append_attribute("tvIdx") = c.tvIdx;
        m.append_attribute("screenId") = c.screenId;
        PutFloat(m, "left", c.left);
        PutFloat(m, "top", c.top);
        PutFloat(m, "width", c.width);
        PutFloat(m, "height", c.height);
        m.append_attribute("screenAlarmWall") = c.screenAlarmWall;
        m.append_attribute("screenSeq") = c.screenSeq;
    }
}

void PrintChannel(TextOut& o, const TVWallChannel_Info& c)
{
    o.Open(5, "Channel");
    o.Text("id", c.id);
    o.Int("subStream", c.subStream);
    o.Int("timeSpan", unsigned(c.timeSpan));
    o.Int("presetPos", c.presetPos);
    o.Text("deviceId", c.deviceId);
    o.Int("no", c.no);
    o.Int("devType", c.devType);
    o.Int("alarmType", c.alarmType);
    o.Int("manufacturerType", c.manufacturerType);
    o.Int("trackID", c.trackID);
    o.Text("OsdText", c.OsdText);
    o.Bool("enableOsd", c.enableOsd);
    o.Int("connType", c.connType);
    o.Int("patrolMode", c.patrolMode);
    o.Int("fishFitMode", c.fishFitMode);
    o.Int("fishShowMode", c.fishShowMode);
    o.Text("groupId", c.groupId);
    o.Empty();
}

void PrintSubTv(TextOut& o, TVWallSubTv_Info& w)
{
    TVWallSubTv_t i;
    w.GetInfo(i);
    o.Open(4, "SubTv");
    o.Int("id", w.GetId());
    o.Float("left", i.left);
    o.Float("top", i.top);
    o.Float("width", i.width);
    o.Float("height", i.height);
    o.Text("name", i.name.c_str());
    o.Int("zorder", i.zorder);
    o.Int("isAlarm", i.isAlarm);
    o.Int("isHighLight", i.isHighLight);
    o.Int("isOpenAudio", i.isOpenAudio);
    TVWallChannel_Info* c = w.GetFirstChannel();
    if (!c) {
        o.Empty();
        return;
    }
    o.Children();
    for (; c; c = w.GetNextChannel())
        PrintChannel(o, *c);
    o.Close(4, "SubTv");
}

void PrintScreen(TextOut& o, TVWallTaskScreen_Info& s)
{
    const TVWallTaskScreen_t& i = s.Info();
    o.Open(3, "Screen");
    o.Int("wndNo", s.GetWndNo());
    o.Text("decodeId", i.decodeId.c_str());
    o.Int("tvIdx", i.tvIdx);
    o.Int("splitNum", i.splitNum);
    o.Int("visitorMode", i.visitorMode);
    o.Int("screenId", i.screenId);
    o.Int("screenMode", i.screenMode);
    o.Bool("isCombined", i.isCombined);
    o.Text("name", i.name.c_str());
    o.Float("left", i.left);
    o.Float("top", i.top);
    o.Float("width", i.width);
    o.Float("height", i.height);
    o.Int("screenAlarmWall", i.screenAlarmWall);
    o.Int("screenSeq", i.screenSeq);
    if (s.GetSubTvCount() == 0 && i.combined.empty()) {
        o.Empty();
        return;
    }
    o.Children();
    for (TVWallSubTv_Info* w = s.GetFirstSubTv(); w; w = s.GetNextSubTv())
        PrintSubTv(o, *w);
    for (const TVWallCombinedScreen_t& c : i.combined) {
        o.Open(4, "CombinedScreenTV");
        o.Int("tvIdx", c.tvIdx);
        o.Int("screenId", c.screenId);
        o.Float("left", c.left);
        o.Float("top", c.top);
        o.Float("width", c.width);
        o.Float("height", c.height);
        o.Int("screenAlarmWall", c.screenAlarmWall);
        o.Int("screenSeq", c.screenSeq);
        o.Empty();
    }
    o.Close(3, "Screen");
}

} // namespace

int TVWallScheme::Packet(pugi::xml_document& doc)
{
    Write(doc, nullptr);
    return 0;
}

int TVWallScheme::PacketForDecoder(pugi::xml_document& doc, const char* decoderId)
{
    Write(doc, decoderId ? decoderId : "");
    return 0;
}

void TVWallScheme::Write(pugi::xml_document& doc, const char* decoderId)
{
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("TVWallScheme");
    if (!m_tasks.empty()) {
        pugi::xml_node tasks = root.append_child("Tasks");
        for (auto& t : m_tasks) {
            WriteTask(tasks, *t);
            pugi::xml_node n = tasks.last_child();
            for (int i = 0; i < t->GetScreenCount(); ++i) {
                TVWallTaskScreen_Info* s = t->GetScreen(i);
                if (!s)
                    continue;
                const std::string& d = s->Info().decodeId;
                if (decoderId && (d.empty() || d != decoderId))
                    continue;
                WriteScreen(n, *s);
            }
        }
    }
    if (!m_projects.empty()) {
        pugi::xml_node projects = root.append_child("Projects");
        for (auto& p : m_projects) {
            pugi::xml_node n = projects.append_child("Project");
            n.append_attribute("name") = p->GetName().c_str();
            n.append_attribute("type") = p->GetType();
            for (TVWallITask_t* e = p->GetFirstITask(); e; e = p->GetNextITask()) {
                pugi::xml_node m = n.append_child("ITask");
                m.append_attribute("id") = unsigned(e->id);
                m.append_attribute("beginTime") = e->beginTime;
                m.append_attribute("endTime") = unsigned(e->endTime);
                m.append_attribute("span") = e->span;
            }
        }
    }
    if (m_externs.Count() > 0) {
        // Logins travel only in the documents sent to decoders.
        const bool logins = decoderId != nullptr;
        pugi::xml_node externs = root.append_child("ChnlExtern");
        for (TVWallChnlExtern_Info* e = m_externs.GetFirst(); e; e = m_externs.GetNext()) {
            pugi::xml_node n = externs.append_child("Channel");
            n.append_attribute("id") = e->id;
            n.append_attribute("ip") = e->ip.c_str();
            n.append_attribute("port") = e->port;
            n.append_attribute("username") = logins ? e->username.c_str() : "";
            n.append_attribute("password") = logins ? e->password.c_str() : "";
            n.append_attribute("no") = e->no;
            n.append_attribute("type") = e->type;
            n.append_attribute("channelNum") = e->channelNum;
        }
    }
}

void TVWallScheme::PrintText(TextOut& o, const char* decoderId)
{
    o.Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    o.Open(0, "TVWallScheme");
    if (m_tasks.empty() && m_projects.empty() && m_externs.Count() == 0) {
        o.Empty();
        return;
    }
    o.Children();
    if (!m_tasks.empty()) {
        o.Open(1, "Tasks");
        o.Children();
        for (auto& t : m_tasks) {
            const TVWallTask_t& i = t->Info();
            o.Open(2, "Task");
            o.Int("id", unsigned(t->GetId()));
            o.Text("name", i.name.c_str());
            o.Int("screen", i.screen);
            o.Int("tvWallCfgId", unsigned(i.tvWallCfgId));
            o.Text("desc", i.desc.c_str());
            o.Bool("isOnlineSend", i.isOnlineSend);
            o.Int("isAlarmTime", i.isAlarmTime);
            o.Int("prefTime", i.prefTime);
            o.Int("recordType", i.recordType);
            o.Int("taskType", i.taskType);
            bool open = false;
            for (int k = 0; k < t->GetScreenCount(); ++k) {
                TVWallTaskScreen_Info* s = t->GetScreen(k);
                if (!s)
                    continue;
                const std::string& d = s->Info().decodeId;
                if (decoderId && (d.empty() || d != decoderId))
                    continue;
                if (!open)
                    o.Children();
                open = true;
                PrintScreen(o, *s);
            }
            if (open)
                o.Close(2, "Task");
            else
                o.Empty();
        }
        o.Close(1, "Tasks");
    }
    if (!m_projects.empty()) {
        o.Open(1, "Projects");
        o.Children();
        for (auto& p : m_projects) {
            o.Open(2, "Project");
            o.Text("name", p->GetName().c_str());
            o.Int("type", p->GetType());
            TVWallITask_t* e = p->GetFirstITask();
            if (!e) {
                o.Empty();
                continue;
            }
            o.Children();
            for (; e; e = p->GetNextITask()) {
                o.Open(3, "ITask");
                o.Int("id", unsigned(e->id));
                o.Int("beginTime", e->beginTime);
                o.Int("endTime", unsigned(e->endTime));
                o.Int("span", e->span);
                o.Empty();
            }
            o.Close(2, "Project");
        }
        o.Close(1, "Projects");
    }
    if (m_externs.Count() > 0) {
        const bool logins = decoderId != nullptr;
        o.Open(1, "ChnlExtern");
        o.Children();
        for (TVWallChnlExtern_Info* e = m_externs.GetFirst(); e; e = m_externs.GetNext()) {
            o.Open(2, "Channel");
            o.Text("id", e->id);
            o.Text("ip", e->ip.c_str());
            o.Int("port", e->port);
            o.Text("username", logins ? e->username.c_str() : "");
            o.Text("password", logins ? e->password.c_str() : "");
            o.Int("no", e->no);
            o.Int("type", e->type);
            o.Int("channelNum", e->channelNum);
            o.Empty();
        }
        o.Close(1, "ChnlExtern");
    }
    o.Close(0, "TVWallScheme");
}

} // namespace Wyn
