// The alarm-scheme store of the simulated central server and its answers.
#include "simulator/SimAlarmSchemes.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "protocol/messages/CFLCUDeleteSchemeInfo.h"
#include "protocol/messages/CFLCUGetSchemeInfo.h"
#include "protocol/messages/CFLCUSaveSchemeFile.h"
#include "protocol/messages/CFLCuGetSchemeList.h"
#include "qbx/DStr.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"

namespace tolvasim {

namespace {

// An alarm output of the site: its channel id and name.
using DemoOutput = std::pair<std::string, std::string>;

// One rule of a demo scheme: alarm types of one channel (a video channel, or
// an alarm input) of one device, the camera its alarms bring up and the alarm
// outputs they list for the operator to switch.
struct DemoRule {
    std::string device;
    int number = 0;
    bool input = false;
    std::vector<int> types;
    std::string camera, cameraName;
    std::vector<DemoOutput> outputs;
};

std::string Attr(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// Names of the alarm types the demo schemes cover, as the English alarm-type file gives them.
std::string TypeName(int type)
{
    static const std::map<int, const char*> kNames = {{1, "Video lost"},
                                                      {2, "External alarm"},
                                                      {3, "Motion detect"},
                                                      {4, "Video shelter"},
                                                      {81, "Control alert"},
                                                      {82, "Fire alarm"},
                                                      {83, "Zone disabled"},
                                                      {84, "Empty of battery"},
                                                      {85, "Power Off"},
                                                      {302, "Cross line detection"},
                                                      {303, "Cross region detection"},
                                                      {305, "Left detection"},
                                                      {306, "Stay detection"},
                                                      {307, "Wander detection"},
                                                      {309, "Move detection"},
                                                      {326, "Face detect"},
                                                      {579, "Face recognition"}};
    auto it = kNames.find(type);
    return it != kNames.end() ? it->second : "Alarm type " + std::to_string(type);
}

// A demo scheme: its identity, its alarm configuration (the type file's sound,
// the linked camera of each rule) and its rules, one per channel.
std::string DemoScheme(uint64_t schemeId, const std::string& name, const std::string& desc, int level,
                       const std::vector<DemoRule>& rules)
{
    const std::string id = std::to_string(schemeId);
    std::string videos, actions, enables, notices;
    std::set<int> noticed;
    for (size_t i = 0; i < rules.size(); ++i) {
        const DemoRule& r = rules[i];
        // The sound each type plays: the alarm-type file's ("./Sound/sound_zh/..." is found beside it).
        for (int t : r.types)
            if (!r.device.empty() && noticed.insert(t).second)
                notices += "<AlarmType id=\"" + std::to_string(t) + "\" name=\"" + TypeName(t) +
                           "\" file=\"./Sound/sound_en/alarm.wav\" />";
        const std::string rule = std::to_string(i);
        if (!r.camera.empty())
            videos += "<Video ruleID=\"" + rule + "\"><Content deviceid=\"" + Attr(r.camera) + "\" devicename=\"" +
                      Attr(r.cameraName) + "\" staytime=\"30\" prepoint=\"0\" /></Video>";
        if (!r.outputs.empty()) {
            actions += "<Action ruleID=\"" + rule + "\">";
            for (const DemoOutput& o : r.outputs)
                actions += "<Content deviceid=\"" + Attr(o.first) + "\" staytime=\"20\" autoopen=\"0\" devicename=\"" +
                           Attr(o.second) + "\" />";
            actions += "</Action>";
        }
        enables += "\t<AlarmEnable schemeID=\"" + id + "\" ruleID=\"" + rule + "\" toDomain=\"\">\n\t\t<Type>\n";
        for (int t : r.types)
            enables +=
                "\t\t\t<AlarmType type=\"" + std::to_string(t) + "\" baseType=\"" + std::to_string(t) + "\" />\n";
        enables += "\t\t</Type>\n";
        if (!r.device.empty())
            enables += "\t\t<Object><Device id=\"" + Attr(r.device) + "\"><" + (r.input ? "Input" : "Channel") +
                       " num=\"" + std::to_string(r.number) + "\" /></Device></Object>\n";
        enables += "\t</AlarmEnable>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Alarm>\n"
           "\t<AlarmMetadata schemeID=\"" +
           id + "\" templateID=\"1\" toDomain=\"\" schemeName=\"" + Attr(name) +
           "\" configType=\"0\">\n\t\t<Other><![CDATA[" + desc +
           "]]></Other>\n\t</AlarmMetadata>\n"
           "\t<AlarmLink schemeID=\"" +
           id +
           "\" ruleID=\"0\" toDomain=\"\">\n\t\t<Todo><![CDATA["
           "<AlarmConfig>" +
           (notices.empty() ? std::string("<Notice />") : "<Notice>" + notices + "</Notice>") +
           "<Other><PlaySoundLoop value=\"0\" /><LoopCount value=\"-1\" />"
           "<AlarmAlwaysFlash value=\"0\" /><AutoShowPic value=\"0\" /><TimePeriod defaultlevel=\"" +
           std::to_string(level) + "\" divide=\"0\" /></Other>" +
           (actions.empty() ? "<LinkAction />" : "<LinkAction>" + actions + "</LinkAction>") +
           (videos.empty() ? "<LinkVideo />" : "<LinkVideo>" + videos + "</LinkVideo>") +
           "</AlarmConfig>]]></Todo>\n\t</AlarmLink>\n" + enables + "</Alarm>\n";
}

// "DEV$UNIT$INDEX$NUMBER": the device, the unit type and the channel number.
bool SplitChannel(const std::string& id, std::string& device, int& unit, int& number)
{
    const size_t a = id.find('$');
    const size_t b = a == std::string::npos ? a : id.find('$', a + 1);
    const size_t c = b == std::string::npos ? b : id.find('$', b + 1);
    if (c == std::string::npos)
        return false;
    device = id.substr(0, a);
    unit = std::atoi(id.c_str() + a + 1);
    number = std::atoi(id.c_str() + c + 1);
    return number > 0;
}

// Alarm types a video channel of a device of that flat type reports: video
// loss, motion and masking, and the intelligent-video kinds for the analysing
// devices (400 to 409: tracking domes, behaviour, face and people counting).
std::vector<int> VideoTypes(int deviceType)
{
    std::vector<int> t = {1, 3, 4};
    if (deviceType >= 400 && deviceType <= 409)
        t.insert(t.end(), {302, 303, 305, 306, 307, 309, 326, 579});
    return t;
}

// Newlines, tabs and backslashes escaped, so a document fits one reply line.
std::string OneLine(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

bool Number(const std::string& text, uint64_t& out)
{
    return qbx::DStr::asUInt64(text.c_str(), out);
}

std::string List(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    SimSchemeStore& store = SimSchemeStore::instance();
    store.note("list");
    CFLCuGetSchemeListResponse r;
    copyIdentity(r, request, 200, "OK");
    for (const auto& e : store.schemes()) {
        SchemeListItem i;
        i.dbid = e.first;
        qbx::DStr::strcpy_x(i.schemename, sizeof i.schemename, e.second.name.c_str());
        i.templateid = e.second.templateId;
        qbx::DStr::strcpy_x(i.desc, sizeof i.desc, e.second.desc.c_str());
        i.status = e.second.status;
        r.items.push_back(i);
    }
    if (r.buildBody() != 0)
        return SimAnswers::status(request, 500, "Internal Error");
    return SimAnswers::encode(r, std::string(r.getBody(), size_t(r.getBodyLength())), HTTP_CT_TEXT_XML);
}

std::string File(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* q = dynamic_cast<const CFLCUGetSchemeInfoRequest*>(&request);
    if (!q)
        return SimAnswers::status(request, 400, "Bad Request");
    SimSchemeStore& store = SimSchemeStore::instance();
    store.note("file:" + std::to_string(q->id));
    SimScheme s;
    if (store.takeFailure(q->id) || !store.get(q->id, s))
        return SimAnswers::status(request, 404, "No Such Scheme");
    CFLCUGetSchemeInfoResponse r;
    copyIdentity(r, request, 200, "OK");
    r.id = q->id;
    qbx::DStr::strcpy_x(r.schemename, sizeof r.schemename, s.name.c_str());
    qbx::DStr::strcpy_x(r.desc, sizeof r.desc, s.desc.c_str());
    r.templateid = s.templateId;
    r.status = uint32_t(s.status);
    r.setData(uint32_t(s.xml.size()), s.xml.c_str());
    if (r.buildBody() != 0)
        return SimAnswers::status(request, 500, "Internal Error");
    return SimAnswers::encode(r, std::string(r.getBody(), size_t(r.getBodyLength())), HTTP_CT_NONE);
}

std::string Save(SimAnswers&, SimSessionState&, const CFLMessage& request, const char* body, int bodyLength)
{
    CFLCUSaveSchemeFileRequest req;
    std::vector<char> text(body && bodyLength > 0 ? body : "", body && bodyLength > 0 ? body + bodyLength : "");
    text.push_back('\0');
    if (req.parseBody(text.data(), int(text.size() - 1)) != 0)
        return SimAnswers::status(request, 400, "Bad Request");
    SimScheme s;
    s.name = req.schemename;
    s.desc = req.desc;
    s.status = int32_t(req.status);
    s.templateId = req.templateid;
    const char* data = req.getData();
    s.xml = data ? std::string(data, strnlen(data, req.getDataLength())) : std::string();
    SimSchemeStore& store = SimSchemeStore::instance();
    uint32_t id = store.put(req.id, s);
    store.note("save:" + std::to_string(id) + ":" + s.name + ":" + std::to_string(s.status) + ":" +
               std::to_string(s.templateId));
    CFLCUSaveSchemeFileResponse r;
    copyIdentity(r, request, 200, "OK");
    r.id = id;
    return SimAnswers::encode(r);
}

std::string Delete(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* q = dynamic_cast<const CFLCUDeleteSchemeInfoRequest*>(&request);
    if (!q)
        return SimAnswers::status(request, 400, "Bad Request");
    SimSchemeStore& store = SimSchemeStore::instance();
    store.note("delete:" + std::to_string(q->id));
    if (!store.remove(q->id))
        return SimAnswers::status(request, 404, "No Such Scheme");
    CFLCUDeleteSchemeInfoResponse r;
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r);
}

} // namespace

SimSchemeStore& SimSchemeStore::instance()
{
    static SimSchemeStore store;
    return store;
}

SimSchemeStore::SimSchemeStore() = default;

void SimSchemeStore::seedDemo(const SimOrg& org, bool sources)
{
    // Alarm inputs of every device, each bringing up its device's first
    // camera or else the site's first; every video channel brings up itself.
    std::vector<DemoRule> inputs, cameras;
    // A rule of external alarms that names no source.
    const std::vector<DemoRule> none = {{"", 0, false, {2}, "", "", {}}};
    std::string firstCamera, firstCameraName;
    std::map<std::string, std::pair<std::string, std::string>> deviceCamera;
    const std::vector<SimOrg::MapItem> items = sources ? org.mapItems() : std::vector<SimOrg::MapItem>();
    // Every alarm output of the site is listed by every rule, for the operator to switch.
    std::vector<DemoOutput> outputs;
    for (const SimOrg::MapItem& item : items) {
        std::string device;
        int unit = 0, number = 0;
        if (item.nodeType == 2 && SplitChannel(item.id, device, unit, number) && unit == 4)
            outputs.emplace_back(item.id, item.name);
    }
    for (const SimOrg::MapItem& item : items) {
        std::string device;
        int unit = 0, number = 0;
        if (item.nodeType != 2 || !SplitChannel(item.id, device, unit, number) || unit != 1)
            continue;
        if (firstCamera.empty()) {
            firstCamera = item.id;
            firstCameraName = item.name;
        }
        deviceCamera.emplace(device, std::make_pair(item.id, item.name));
        cameras.push_back({device, number, false, VideoTypes(org.deviceType(device)), item.id, item.name, outputs});
    }
    for (const SimOrg::MapItem& item : items) {
        std::string device;
        int unit = 0, number = 0;
        if (item.nodeType != 2 || !SplitChannel(item.id, device, unit, number) || unit != 3)
            continue;
        auto own = deviceCamera.find(device);
        const bool hasOwn = own != deviceCamera.end();
        inputs.push_back({device,
                          number,
                          true,
                          {2, 81, 82, 83, 84, 85},
                          hasOwn ? own->second.first : firstCamera,
                          hasOwn ? own->second.second : firstCameraName,
                          outputs});
    }
    const struct {
        const char* name;
        const char* desc;
        int status, level;
        const std::vector<DemoRule>* rules;
    } demo[] = {{"Night intrusion", "perimeter inputs armed 22:00-06:00", 1, 2, sources ? &inputs : &none},
                {"Smoke", "server room smoke to siren", 1, 2, &none},
                {"Holiday", "all inputs armed", 0, 2, &none},
                {"Camera events", "video loss, motion, masking and video analysis of every camera", 1, 3, &cameras}};
    std::lock_guard<std::mutex> g(m_lock);
    m_schemes.clear();
    m_nextId = 1;
    for (const auto& d : demo) {
        if (!sources && d.rules == &cameras)
            continue;
        SimScheme s;
        s.name = d.name;
        s.desc = d.desc;
        s.status = d.status;
        s.templateId = 1;
        s.xml = DemoScheme(1000 + m_nextId, d.name, d.desc, d.level, *d.rules);
        m_schemes[m_nextId++] = s;
    }
}

void SimSchemeStore::note(const std::string& entry)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_journal.push_back(entry);
}

void SimSchemeStore::noteAlarmEnable(const std::string& xml)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_enables.push_back(xml);
}

std::map<uint32_t, SimScheme> SimSchemeStore::schemes()
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_schemes;
}

uint32_t SimSchemeStore::put(uint32_t id, const SimScheme& s)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (id == 0)
        id = m_nextId;
    if (id >= m_nextId)
        m_nextId = id + 1;
    m_schemes[id] = s;
    return id;
}

bool SimSchemeStore::remove(uint32_t id)
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_schemes.erase(id) != 0;
}

bool SimSchemeStore::get(uint32_t id, SimScheme& out)
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_schemes.find(id);
    if (it == m_schemes.end())
        return false;
    out = it->second;
    return true;
}

bool SimSchemeStore::takeFailure(uint32_t id)
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_failures.find(id);
    if (it == m_failures.end())
        return false;
    if (--it->second <= 0)
        m_failures.erase(it);
    return true;
}

std::string SimSchemeStore::command(const std::vector<std::string>& a)
{
    const std::string what = a.size() > 1 ? a[1] : std::string();
    uint64_t x = 0, y = 0, z = 0;
    if (what == "journal") {
        std::lock_guard<std::mutex> g(m_lock);
        std::string out = "ok journal=";
        for (size_t i = 0; i < m_journal.size(); ++i)
            out += (i ? "," : "") + m_journal[i];
        return out;
    }
    if (what == "enables") {
        std::lock_guard<std::mutex> g(m_lock);
        return "ok enables=" + std::to_string(m_enables.size());
    }
    if (what == "enable" && a.size() >= 3 && Number(a[2], x)) {
        std::lock_guard<std::mutex> g(m_lock);
        if (x >= m_enables.size())
            return "error no alarm-enable document " + a[2];
        return "ok enable=" + OneLine(m_enables[size_t(x)]);
    }
    if (what == "clear") {
        std::lock_guard<std::mutex> g(m_lock);
        m_journal.clear();
        m_enables.clear();
        return "ok";
    }
    if (what == "list") {
        std::string out = "ok schemes=";
        bool first = true;
        for (const auto& e : schemes()) {
            out += (first ? "" : ",") + std::to_string(e.first) + ":" + e.second.name + ":" +
                   std::to_string(e.second.status) + ":" + std::to_string(e.second.templateId);
            first = false;
        }
        return out;
    }
    if (what == "put" && a.size() >= 7 && Number(a[2], x) && Number(a[3], y) && Number(a[4], z) && x <= 0xffffffffu &&
        y <= 1 && z <= 0xffffffffu) {
        std::ifstream in(a[6], std::ios::binary);
        if (!in)
            return "error cannot read " + a[6];
        std::ostringstream text;
        text << in.rdbuf();
        SimScheme s;
        s.name = a[5];
        s.status = int32_t(y);
        s.templateId = uint32_t(z);
        s.xml = text.str();
        return "ok put=" + std::to_string(put(uint32_t(x), s));
    }
    if (what == "show" && a.size() >= 3 && Number(a[2], x) && x <= 0xffffffffu) {
        SimScheme s;
        if (!get(uint32_t(x), s))
            return "error no scheme " + a[2];
        return "ok status=" + std::to_string(s.status) + " template=" + std::to_string(s.templateId) +
               " xml=" + OneLine(s.xml);
    }
    if (what == "desc" && a.size() >= 3 && Number(a[2], x) && x <= 0xffffffffu) {
        SimScheme s;
        if (!get(uint32_t(x), s))
            return "error no scheme " + a[2];
        return "ok desc=" + OneLine(s.desc);
    }
    if (what == "delete" && a.size() >= 3 && Number(a[2], x))
        return remove(uint32_t(x)) ? "ok" : "error no scheme " + a[2];
    if (what == "empty") {
        std::lock_guard<std::mutex> g(m_lock);
        m_schemes.clear();
        return "ok";
    }
    if (what == "fail-file" && a.size() >= 3 && Number(a[2], x)) {
        std::lock_guard<std::mutex> g(m_lock);
        ++m_failures[uint32_t(x)];
        return "ok";
    }
    return "error usage: schemes journal|enables|enable N|clear|list|empty|put DBID STATUS TEMPLATE NAME FILE|"
           "show DBID|desc DBID|delete DBID|fail-file DBID";
}

void RegisterSimAlarmSchemesAnswers(SimGroupTable& t)
{
    t.Add(OP_cuGetSchemeList, &List);
    t.Add(OP_cuGetSchemeInfo, &File);
    t.Add(OP_saveSchemeFile, &Save);
    t.Add(OP_deleteSchemeInfo, &Delete);
}

} // namespace tolvasim
