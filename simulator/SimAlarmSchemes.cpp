// The alarm-scheme store of the simulated central server and its answers.
#include "simulator/SimAlarmSchemes.h"

#include <cstring>
#include <fstream>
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

// A demo scheme: its identity, its alarm configuration and one rule.
std::string DemoScheme(uint64_t schemeId, const std::string& name, const std::string& desc, int type)
{
    std::string id = std::to_string(schemeId);
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Alarm>\n"
           "\t<AlarmMetadata schemeID=\"" +
           id + "\" templateID=\"1\" toDomain=\"\" schemeName=\"" + name +
           "\" configType=\"0\">\n\t\t<Other><![CDATA[" + desc +
           "]]></Other>\n\t</AlarmMetadata>\n"
           "\t<AlarmLink schemeID=\"" +
           id +
           "\" ruleID=\"0\" toDomain=\"\">\n\t\t<Todo><![CDATA["
           "<AlarmConfig><Notice /><Other><PlaySoundLoop value=\"0\" /><LoopCount value=\"-1\" />"
           "<AlarmAlwaysFlash value=\"0\" /><AutoShowPic value=\"0\" /><TimePeriod defaultlevel=\"2\" divide=\"0\" />"
           "</Other><LinkAction /><LinkVideo /></AlarmConfig>]]></Todo>\n\t</AlarmLink>\n"
           "\t<AlarmEnable schemeID=\"" +
           id +
           "\" ruleID=\"0\" toDomain=\"\">\n\t\t<Type>\n"
           "\t\t\t<AlarmType type=\"" +
           std::to_string(type) + "\" baseType=\"" + std::to_string(type) +
           "\" />\n\t\t</Type>\n\t</AlarmEnable>\n</Alarm>\n";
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

SimSchemeStore::SimSchemeStore()
{
    const struct {
        const char* name;
        const char* desc;
        int status, type;
    } demo[] = {{"Night intrusion", "perimeter inputs armed 22:00-06:00", 1, 2},
                {"Smoke", "server room smoke to siren", 1, 2},
                {"Holiday", "all inputs armed", 0, 2}};
    for (const auto& d : demo) {
        SimScheme s;
        s.name = d.name;
        s.desc = d.desc;
        s.status = d.status;
        s.templateId = 1;
        s.xml = DemoScheme(1000 + m_nextId, d.name, d.desc, d.type);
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
           "show DBID|delete DBID|fail-file DBID";
}

void RegisterSimAlarmSchemesAnswers(SimGroupTable& t)
{
    t.Add(OP_cuGetSchemeList, &List);
    t.Add(OP_cuGetSchemeInfo, &File);
    t.Add(OP_saveSchemeFile, &Save);
    t.Add(OP_deleteSchemeInfo, &Delete);
}

} // namespace tolvasim
