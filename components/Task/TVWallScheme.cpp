#include "components/Task/TVWallScheme.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "components/Task/TVWallSchemeReader.h"
#include "components/Task/TVWallText.h"
#include "qbx/DStr.h"

namespace Wyn {

namespace {

const char* kInvalidParam = "Invalid Param";
const char* kLoadFailed = "Load File Failed";
const char* kSaveFailed = "Save File Failed";
const char* kParseFailed = "Document Parse Data Failed, Maybe Invalid XML Format";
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

// Whole values print as integers, which is what "%.17g" gives for them, without its cost.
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

// A whole number that prints as an integer; the range is checked before the
// conversion, which is undefined for values out of range and NaN.
bool SmallWhole(double d)
{
    return d > -1e9 && d < 1e9 && d == double(int64_t(d)) && !(d == 0 && std::signbit(d));
}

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

} // namespace

// Prints straight into the caller's window what pugixml prints for the same
// tree with tab indentation: the whole count is kept, the bytes that fit are stored.
class TextOut {
public:
    TextOut(char* buffer, size_t capacity) : m_buffer(buffer), m_capacity(capacity) {}
    size_t Count() const { return m_count; }

    void Put(const char* s, size_t n)
    {
        if (m_count + n <= m_capacity)
            std::memcpy(m_buffer + m_count, s, n);
        else if (m_count < m_capacity)
            std::memcpy(m_buffer + m_count, s, m_capacity - m_count);
        m_count += n;
    }
    void Put(const char* s) { Put(s, std::strlen(s)); }
    // "<name" after depth tabs.
    void Open(int depth, const char* name)
    {
        for (int i = 0; i < depth; ++i)
            Put("\t", 1);
        Put("<", 1);
        Put(name);
    }
    // Ends the start tag of an element with children.
    void Children() { Put(">\n", 2); }
    void Empty() { Put(" />\n", 4); }
    void Close(int depth, const char* name)
    {
        for (int i = 0; i < depth; ++i)
            Put("\t", 1);
        Put("</", 2);
        Put(name);
        Put(">\n", 2);
    }
    template <size_t N>
    void Text(const char (&name)[N], const char* value)
    {
        Name(name);
        const char* run = value;
        for (const char* s = value; *s; ++s) {
            const unsigned char ch = static_cast<unsigned char>(*s);
            const char* escape = ch == '&' ? "&amp;" : ch == '<' ? "&lt;" : ch == '"' ? "&quot;" : nullptr;
            if (!escape && ch >= 32)
                continue;
            Put(run, size_t(s - run));
            if (escape) {
                Put(escape);
            } else {
                const char code[5] = {'&', '#', char('0' + ch / 10), char('0' + ch % 10), ';'};
                Put(code, sizeof code);
            }
            run = s + 1;
        }
        Put(run);
        Put("\"", 1);
    }
    template <size_t N>
    void Int(const char (&name)[N], long long v)
    {
        // Decimal digits from the end of the buffer, then the sign.
        char b[24];
        char* p = b + sizeof b;
        unsigned long long u = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        do {
            *--p = char('0' + u % 10);
            u /= 10;
        } while (u);
        if (v < 0)
            *--p = '-';
        Name(name);
        Put(p, size_t(b + sizeof b - p));
        Put("\"", 1);
    }
    template <size_t N>
    void Bool(const char (&name)[N], bool v)
    {
        Name(name);
        Put(v ? "true\"" : "false\"");
    }
    template <size_t N>
    void Float(const char (&name)[N], float v)
    {
        const double d = double(v);
        if (SmallWhole(d)) {
            Int(name, static_cast<long long>(d));
            return;
        }
        char b[64];
        const int n = std::snprintf(b, sizeof b, "%.17g", d);
        Name(name);
        Put(b, size_t(n));
        Put("\"", 1);
    }

private:
    template <size_t N>
    void Name(const char (&name)[N])
    {
        // " name=\"" in one piece.
        char head[N + 3];
        head[0] = ' ';
        std::memcpy(head + 1, name, N - 1);
        head[N] = '=';
        head[N + 1] = '"';
        Put(head, N + 2);
    }

    char* m_buffer;
    size_t m_capacity;
    size_t m_count = 0;
};

namespace {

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

void TVWallScheme::SetError(const char* text)
{
    qbx::DStr::strcpy_x(m_lastError, sizeof m_lastError, text);
}

int TVWallScheme::LoadFile(const char* path)
{
    if (!path) {
        SetError(kInvalidParam);
        return -101;
    }
    ClearProjects();
    ClearTasks();
    m_externs.Clear();
    pugi::xml_document doc;
    if (!doc.load_file(path)) {
        SetError(kLoadFailed);
        return -102;
    }
    return Parse(doc);
}

int TVWallScheme::SaveFile(const char* path)
{
    if (!path) {
        SetError(kInvalidParam);
        return -101;
    }
    pugi::xml_document doc;
    Packet(doc);
    if (!doc.save_file(path, "\t", pugi::format_indent, pugi::encoding_auto)) {
        SetError(kSaveFailed);
        return -102;
    }
    return 0;
}

int TVWallScheme::ParseData(const char* text)
{
    return ParseData(text, text ? std::strlen(text) : 0);
}

int TVWallScheme::ParseData(const char* text, size_t length, TVWallScheme* spent)
{
    return ParseText(text, length, spent, false);
}

int TVWallScheme::ParseUpToZero(const char* text, size_t size, TVWallScheme* spent)
{
    return ParseText(text, size, spent, true);
}

int TVWallScheme::ParseText(const char* text, size_t length, TVWallScheme* spent, bool upToZero)
{
    if (!text) {
        SetError(kInvalidParam);
        return -101;
    }
    // The quick reader takes no zero byte: a text it reads whole holds none
    // but a last one, and the others are cut at their first before the XML
    // parser has them.
    if (upToZero && length > 0 && text[length - 1] == '\0')
        --length;
    ClearProjects();
    TVWallSchemeReader reader(text, length);
    reader.Spares().Keep(m_tasks);
    if (spent && spent != this) {
        reader.Spares().Keep(spent->m_tasks);
        spent->ClearTasks();
    }
    ClearTasks();
    if (m_externs.Count() == 0) {
        if (reader.Read(*this))
            return 0;
        // Left to the XML parser: what the quick reader took goes again.
        ClearProjects();
        ClearTasks();
        m_externs.Clear();
    }
    if (upToZero) {
        const size_t before = strnlen(text, length);
        if (before != length)
            return ParseText(text, before, nullptr, false);
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(text, length, pugi::parse_default, pugi::encoding_utf8)) {
        SetError(kParseFailed);
        return -102;
    }
    return Parse(doc);
}

int TVWallScheme::Print(char* buffer, int* outLen, const char* decoderId)
{
    if (!buffer) {
        SetError(kInvalidParam);
        return -101;
    }
    TextOut out(buffer, size_t(kTVWallPrintWindow));
    PrintText(out, decoderId);
    const size_t n = out.Count();
    if (outLen)
        *outLen = n > size_t(0x7fffffff) ? 0x7fffffff : int(n);
    buffer[n < size_t(kTVWallPrintWindow) ? n : size_t(kTVWallPrintWindow) - 1] = '\0';
    return 0;
}

int TVWallScheme::ToString(char* buffer, int* outLen)
{
    return Print(buffer, outLen, nullptr);
}

int TVWallScheme::ToStringForDecoder(char* buffer, int* outLen, const char* decoderId)
{
    return Print(buffer, outLen, decoderId ? decoderId : "");
}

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

TVWallProject_Info* TVWallScheme::FindProject(const char* name) const
{
    if (!name)
        return nullptr;
    for (const auto& p : m_projects)
        if (p->GetName() == name)
            return p.get();
    return nullptr;
}

TVWallProject_Info* TVWallScheme::AddProject(const char* name, int type)
{
    if (!name)
        return nullptr;
    m_projects.push_back(std::make_unique<TVWallProject_Info>(name, type));
    m_projectPlaced = false;
    return m_projects.back().get();
}

int TVWallScheme::DeleteProject(const char* name)
{
    if (!name)
        return -1;
    for (auto it = m_projects.begin(); it != m_projects.end(); ++it)
        if ((*it)->GetName() == name) {
            m_projects.erase(it);
            m_projectPlaced = false;
            break;
        }
    return 0;
}

void TVWallScheme::ClearProjects()
{
    m_projects.clear();
    m_projectPlaced = false;
}

TVWallProject_Info* TVWallScheme::GetFirstProject()
{
    m_projectCursor = m_projects.begin();
    m_projectPlaced = m_projectCursor != m_projects.end();
    return m_projectPlaced ? m_projectCursor->get() : nullptr;
}

TVWallProject_Info* TVWallScheme::GetNextProject()
{
    if (!m_projectPlaced || ++m_projectCursor == m_projects.end()) {
        m_projectPlaced = false;
        return nullptr;
    }
    return m_projectCursor->get();
}

TVWallTask_Info* TVWallScheme::FindTaskByName(const char* name) const
{
    if (!name)
        return nullptr;
    for (const auto& t : m_tasks)
        if (t->Info().name == name)
            return t.get();
    return nullptr;
}

TVWallTask_Info* TVWallScheme::FindTask(int id) const
{
    for (const auto& t : m_tasks)
        if (t->GetId() == id)
            return t.get();
    return nullptr;
}

TVWallTask_Info* TVWallScheme::AddTask(const char* name, int screenCount, int tvWallCfgId)
{
    if (!name)
        return nullptr;
    auto task = std::make_unique<TVWallTask_Info>(m_nextTaskId++);
    TVWallTask_t info;
    info.name = name;
    info.tvWallCfgId = tvWallCfgId;
    task->SetInfo(info);
    task->InitScreens(screenCount > 0 ? screenCount : 0);
    m_tasks.push_back(std::move(task));
    m_taskPlaced = false;
    return m_tasks.back().get();
}

TVWallTask_Info* TVWallScheme::InsertTask(std::unique_ptr<TVWallTask_Info> task)
{
    if (!task)
        return nullptr;
    m_tasks.push_back(std::move(task));
    m_taskPlaced = false;
    return m_tasks.back().get();
}

int TVWallScheme::DeleteTask(int id)
{
    for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it)
        if ((*it)->GetId() == id) {
            m_tasks.erase(it);
            m_taskPlaced = false;
            RemoveTaskFromProjects(id);
            return 0;
        }
    return -1;
}

void TVWallScheme::RemoveTaskFromProjects(int id)
{
    for (auto& p : m_projects)
        p->RemoveTask(id);
}

void TVWallScheme::ClearTasks()
{
    m_tasks.clear();
    m_taskPlaced = false;
    m_nextTaskId = 0;
}

TVWallTask_Info* TVWallScheme::GetFirstTask()
{
    m_taskCursor = m_tasks.begin();
    m_taskPlaced = m_taskCursor != m_tasks.end();
    return m_taskPlaced ? m_taskCursor->get() : nullptr;
}

TVWallTask_Info* TVWallScheme::GetNextTask()
{
    if (!m_taskPlaced || ++m_taskCursor == m_tasks.end()) {
        m_taskPlaced = false;
        return nullptr;
    }
    return m_taskCursor->get();
}

TVWallChnlExtern_Info* TVWallScheme::AddChnlExtern(const char* id, const char* ip, int port, const char* username,
                                                   const char* password, int no, int type, int channelNum)
{
    return m_externs.AddChannel(id, ip, port, username, password, no, type, channelNum);
}

TVWallChnlExtern_Info* TVWallScheme::AddChnlExtern(const TVWallChnlExtern_Info& e)
{
    return m_externs.AddChannel(e.id, e.ip.c_str(), e.port, e.username.c_str(), e.password.c_str(), e.no, e.type,
                                e.channelNum);
}

bool TVWallScheme::AddDecoder(const char* id)
{
    if (!id || !*id)
        return false;
    const bool added = m_decoders.insert(id).second;
    if (added)
        m_decoderPlaced = false;
    return added;
}

void TVWallScheme::CollectDecoders()
{
    for (TVWallTask_Info* t = GetFirstTask(); t; t = GetNextTask())
        for (int i = 0; i < t->GetScreenCount(); ++i)
            if (TVWallTaskScreen_Info* s = t->GetScreen(i))
                AddDecoder(s->Info().decodeId.c_str());
}

const char* TVWallScheme::GetFirstDecoder()
{
    CollectDecoders();
    m_decoderCursor = m_decoders.begin();
    m_decoderPlaced = m_decoderCursor != m_decoders.end();
    return m_decoderPlaced ? m_decoderCursor->c_str() : nullptr;
}

const char* TVWallScheme::GetNextDecoder()
{
    if (!m_decoderPlaced || ++m_decoderCursor == m_decoders.end()) {
        m_decoderPlaced = false;
        return nullptr;
    }
    return m_decoderCursor->c_str();
}

} // namespace Wyn
