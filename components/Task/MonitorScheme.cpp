#include "components/Task/MonitorScheme.h"

#include <tinyxml.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "protocol/XmlText.h"

namespace Wyn {
namespace {

// Decimal into 32 bits; signed and unsigned spellings give the same bits.
uint32_t ToBits(const char* text)
{
    return static_cast<uint32_t>(strtoll(text, nullptr, 10));
}

class Reader {
public:
    explicit Reader(const TiXmlElement* e) : m_e(e) {}
    // False and the missing name when the attribute is absent.
    template <class T>
    bool Need(const char* name, T& out, const char*& missing) const
    {
        const char* v = m_e->Attribute(name);
        if (!v) {
            missing = name;
            return false;
        }
        out = static_cast<T>(ToBits(v));
        return true;
    }
    bool NeedText(const char* name, std::string& out, const char*& missing) const
    {
        const char* v = m_e->Attribute(name);
        if (!v) {
            missing = name;
            return false;
        }
        out = v;
        return true;
    }
    template <class T>
    void Optional(const char* name, T& out) const
    {
        if (const char* v = m_e->Attribute(name))
            out = static_cast<T>(ToBits(v));
    }
    void OptionalText(const char* name, std::string& out, size_t max) const
    {
        if (const char* v = m_e->Attribute(name))
            out = CutText(v, max);
    }

private:
    const TiXmlElement* m_e;
};

void SetSigned(TiXmlElement* e, const char* name, int32_t v)
{
    e->SetAttribute(name, v);
}

void SetUnsigned(TiXmlElement* e, const char* name, uint32_t v)
{
    e->SetAttribute(name, std::to_string(v));
}

TiXmlElement* Add(TiXmlNode* parent, const char* name)
{
    return parent->LinkEndChild(new TiXmlElement(name))->ToElement();
}

} // namespace

void MonitorScheme::SetError(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(m_lastError, sizeof m_lastError, fmt, ap);
    va_end(ap);
}

int MonitorScheme::ParseText(const char* text, int notWellFormedResult, const char* notWellFormedText)
{
    ClearProjects();
    ClearTasks();
    TiXmlDocument doc;
    if (!ParseXmlText(doc, text, strlen(text), TIXML_ENCODING_UTF8)) {
        SetError("%s", notWellFormedText);
        return notWellFormedResult;
    }
    return Parse(doc);
}

int MonitorScheme::LoadFile(const char* path)
{
    if (!path) {
        SetError("Invalid Param");
        return XMLDOC_INVALID_PARAM;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    if (!in || text.str().empty()) {
        ClearProjects();
        ClearTasks();
        SetError("Load File Failed");
        return XMLDOC_FAILED;
    }
    return ParseText(text.str().c_str(), XMLDOC_FAILED, "Load File Failed");
}

int MonitorScheme::ParseData(const char* text)
{
    if (!text) {
        SetError("Invalid Param");
        return XMLDOC_INVALID_PARAM;
    }
    return ParseText(text, XMLDOC_FAILED, "Document Parse Data Failed, Maybe Invalid XML Format");
}

int MonitorScheme::SaveFile(const char* path)
{
    if (!path || !*path) {
        SetError("Invalid Param");
        return XMLDOC_INVALID_PARAM;
    }
    TiXmlDocument doc;
    int rc = Packet(doc);
    if (rc != 0) {
        SetError("Packet XML Failed");
        return rc;
    }
    TiXmlPrinter printer;
    doc.Accept(&printer);
    std::string tmp = std::string(path) + ".XXXXXX";
    int fd = mkstemp(&tmp[0]);
    bool ok = fd >= 0;
    if (ok) {
        const char* p = printer.CStr();
        size_t left = printer.Size();
        while (ok && left > 0) {
            ssize_t n = write(fd, p, left);
            ok = n > 0;
            if (ok) {
                p += n;
                left -= static_cast<size_t>(n);
            }
        }
        ok = fsync(fd) == 0 && ok;
        ok = close(fd) == 0 && ok;
        ok = ok && rename(tmp.c_str(), path) == 0;
        if (!ok)
            unlink(tmp.c_str());
    }
    if (!ok) {
        SetError("Save File Failed");
        return XMLDOC_FAILED;
    }
    return XMLDOC_OK;
}

int MonitorScheme::ToString(char* buffer, size_t size, size_t* length)
{
    if (!buffer || size == 0) {
        SetError("Invalid Param");
        return XMLDOC_INVALID_PARAM;
    }
    TiXmlDocument doc;
    int rc = Packet(doc);
    if (rc != 0) {
        SetError("Packet XML Failed");
        return rc;
    }
    TiXmlPrinter printer;
    doc.Accept(&printer);
    const size_t n = printer.Size();
    if (n + 1 > size) {
        memcpy(buffer, printer.CStr(), size - 1);
        buffer[size - 1] = '\0';
        if (length)
            *length = size - 1;
        SetError("Document to String Failed");
        return XMLDOC_FAILED;
    }
    memcpy(buffer, printer.CStr(), n + 1);
    if (length)
        *length = n;
    return XMLDOC_OK;
}

int MonitorScheme::Parse(const TiXmlDocument& doc)
{
    const TiXmlElement* root = doc.FirstChildElement("MonitorScheme");
    if (!root) {
        SetError("Not Found Root Node");
        return XMLDOC_NO_ROOT;
    }
    const char* missing = nullptr;
    auto fail = [&]() {
        SetError("Not Found Attribute=[%s]", missing);
        return XMLDOC_NO_ATTRIBUTE;
    };

    if (const TiXmlElement* e = root->FirstChildElement("OsdTxt")) {
        Reader r(e);
        if (!r.Need("enable", m_osd.enable, missing) || !r.Need("posX", m_osd.posX, missing) ||
            !r.Need("posY", m_osd.posY, missing) || !r.Need("color", m_osd.color, missing) ||
            !r.Need("fontSize", m_osd.fontSize, missing) || !r.Need("font", m_osd.font, missing) ||
            !r.Need("bold", m_osd.bold, missing) || !r.Need("transparent", m_osd.transparent, missing) ||
            !r.Need("bkcolor", m_osd.bkcolor, missing))
            return fail();
    }

    if (const TiXmlElement* tasks = root->FirstChildElement("Tasks")) {
        if (!Reader(tasks).Need("idCreator", m_idCreator, missing))
            return fail();
        for (const TiXmlElement* te = tasks->FirstChildElement("Task"); te; te = te->NextSiblingElement("Task")) {
            Reader r(te);
            uint32_t id = 0;
            int32_t windows = 0;
            std::string name, text;
            int32_t right = 0;
            if (!r.Need("id", id, missing) || !r.Need("windows", windows, missing) ||
                !r.NeedText("name", name, missing))
                return fail();
            r.OptionalText("text", text, XMLTASK_DESCRP_LEN - 1);
            r.Optional("right", right);
            auto* task = new XmlTask(name.c_str(), id, text.c_str(), windows, right);
            m_tasks.emplace_back(task);

            if (const TiXmlElement* se = te->FirstChildElement("Split")) {
                Reader sr(se);
                int32_t row = 0, col = 0, count = 0;
                if (!sr.Need("row", row, missing) || !sr.Need("col", col, missing) || !sr.Need("count", count, missing))
                    return fail();
                if (XmlSplit* split = task->CreateSplit(count, row, col)) {
                    split->InitWnds();
                    for (const TiXmlElement* we = se->FirstChildElement("Wnd"); we;
                         we = we->NextSiblingElement("Wnd")) {
                        Reader wr(we);
                        int32_t wid = 0, enable = 0, combine = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                        if (!wr.Need("id", wid, missing) || !wr.Need("enable", enable, missing) ||
                            !wr.Need("combine", combine, missing) || !wr.Need("x1", x1, missing) ||
                            !wr.Need("y1", y1, missing) || !wr.Need("x2", x2, missing) || !wr.Need("y2", y2, missing))
                            return fail();
                        if (XmlWnd* cell = split->FindWnd(wid))
                            cell->Set(enable, combine, x1, y1, x2, y2);
                    }
                }
            }

            task->InitWindows(windows);
            for (const TiXmlElement* we = te->FirstChildElement("Window"); we; we = we->NextSiblingElement("Window")) {
                int32_t wndNo = 0;
                if (!Reader(we).Need("wndNO", wndNo, missing))
                    return fail();
                XmlWindow* window = wndNo >= 1 && wndNo <= XMLTASK_MAX_WINDOWS ? task->GetWindow(wndNo - 1) : nullptr;
                if (!window)
                    continue;
                for (const TiXmlElement* ce = we->FirstChildElement("Channel"); ce;
                     ce = ce->NextSiblingElement("Channel")) {
                    Reader cr(ce);
                    std::string cid;
                    int32_t subStream = 0, presetPos = 0, rotate = 0;
                    uint32_t timeSpan = 0;
                    if (!cr.NeedText("id", cid, missing) || !cr.Need("subStream", subStream, missing) ||
                        !cr.Need("timeSpan", timeSpan, missing) || !cr.Need("presetPos", presetPos, missing))
                        return fail();
                    cr.Optional("rotateDegree", rotate);
                    XmlChannel* c = window->AddChannel(cid.c_str(), subStream, timeSpan, presetPos, rotate);
                    cr.Optional("nodeType", c->nodeType);
                    cr.OptionalText("deviceId", c->deviceId, 63);
                    cr.Optional("no", c->no);
                    cr.Optional("devType", c->devType);
                    cr.OptionalText("text", c->text, 255);
                    cr.OptionalText("devInfo", c->devInfo, 255);
                }
            }
        }
    }

    if (const TiXmlElement* projects = root->FirstChildElement("Projects")) {
        for (const TiXmlElement* pe = projects->FirstChildElement("Project"); pe;
             pe = pe->NextSiblingElement("Project")) {
            Reader r(pe);
            std::string name;
            if (!r.NeedText("name", name, missing))
                return fail();
            XmlProject* project = AddProject(name.c_str());
            int32_t mode = 0;
            r.Optional("mode", mode);
            project->SetMode(mode);
            for (const TiXmlElement* ie = pe->FirstChildElement("ITask"); ie; ie = ie->NextSiblingElement("ITask")) {
                Reader ir(ie);
                XmlITask item;
                if (!ir.Need("id", item.id, missing) || !ir.Need("beginTime", item.beginTime, missing) ||
                    !ir.Need("endTime", item.endTime, missing))
                    return fail();
                ir.Optional("runtime", item.runtime);
                project->AddItem(item.id, item.beginTime, item.endTime, item.runtime);
            }
        }
    }
    return XMLDOC_OK;
}

int MonitorScheme::Packet(TiXmlDocument& doc) const
{
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement* root = Add(&doc, "MonitorScheme");
    if (m_osd.enable != 0) {
        TiXmlElement* e = Add(root, "OsdTxt");
        SetSigned(e, "enable", m_osd.enable);
        SetSigned(e, "posX", m_osd.posX);
        SetSigned(e, "posY", m_osd.posY);
        SetUnsigned(e, "color", m_osd.color);
        SetSigned(e, "fontSize", m_osd.fontSize);
        SetSigned(e, "font", m_osd.font);
        SetSigned(e, "bold", m_osd.bold);
        SetSigned(e, "transparent", m_osd.transparent);
        SetUnsigned(e, "bkcolor", m_osd.bkcolor);
    }
    if (!m_tasks.empty()) {
        TiXmlElement* tasks = Add(root, "Tasks");
        SetUnsigned(tasks, "idCreator", m_idCreator);
        for (const auto& task : m_tasks) {
            TiXmlElement* te = Add(tasks, "Task");
            SetUnsigned(te, "id", task->Id());
            te->SetAttribute("name", task->Name());
            SetSigned(te, "windows", task->Windows());
            if (!task->Text().empty())
                te->SetAttribute("text", task->Text());
            SetSigned(te, "right", task->Right());
            if (const XmlSplit* split = task->Split()) {
                TiXmlElement* se = Add(te, "Split");
                SetSigned(se, "row", split->Row());
                SetSigned(se, "col", split->Col());
                SetSigned(se, "count", split->Count());
                for (const auto& cell : split->Wnds()) {
                    TiXmlElement* we = Add(se, "Wnd");
                    SetSigned(we, "id", cell->id);
                    we->SetAttribute("enable", cell->enable == 1 ? "1" : "0");
                    SetSigned(we, "combine", cell->combine);
                    SetSigned(we, "x1", cell->x1);
                    SetSigned(we, "y1", cell->y1);
                    SetSigned(we, "x2", cell->x2);
                    SetSigned(we, "y2", cell->y2);
                }
            }
            for (int i = 0; i < task->Windows() && i < XMLTASK_MAX_WINDOWS; ++i) {
                const XmlWindow* window = task->GetWindow(i);
                if (!window)
                    continue;
                TiXmlElement* we = Add(te, "Window");
                SetSigned(we, "wndNO", window->Index() + 1);
                for (const auto& c : window->Channels()) {
                    TiXmlElement* ce = Add(we, "Channel");
                    ce->SetAttribute("id", c->id);
                    SetSigned(ce, "subStream", c->subStream);
                    SetUnsigned(ce, "timeSpan", c->timeSpan);
                    SetSigned(ce, "presetPos", c->presetPos);
                    SetSigned(ce, "rotateDegree", c->rotateDegree);
                    if (!c->deviceId.empty())
                        ce->SetAttribute("deviceId", c->deviceId);
                    if (c->no != -1)
                        SetSigned(ce, "no", c->no);
                    if (c->devType != 0)
                        SetSigned(ce, "devType", c->devType);
                    if (!c->text.empty())
                        ce->SetAttribute("text", c->text);
                    if (!c->devInfo.empty())
                        ce->SetAttribute("devInfo", c->devInfo);
                    SetSigned(ce, "nodeType", c->nodeType);
                }
            }
        }
    }
    if (!m_projects.empty()) {
        TiXmlElement* projects = Add(root, "Projects");
        for (const auto& p : m_projects) {
            TiXmlElement* pe = Add(projects, "Project");
            pe->SetAttribute("name", p->Name());
            SetSigned(pe, "mode", p->Mode());
            for (const XmlITask& item : p->Items()) {
                TiXmlElement* ie = Add(pe, "ITask");
                SetUnsigned(ie, "id", item.id);
                SetUnsigned(ie, "beginTime", item.beginTime);
                SetUnsigned(ie, "endTime", item.endTime);
                SetUnsigned(ie, "runtime", item.runtime);
            }
        }
    }
    return XMLDOC_OK;
}

XmlTask* MonitorScheme::AddTask(const char* name, int windows)
{
    if (!name)
        return nullptr;
    auto* task = new XmlTask(name, static_cast<uint32_t>(NextTaskId()), "", windows, 0);
    m_tasks.emplace_back(task);
    return task;
}

int MonitorScheme::InsertTask(XmlTask* task)
{
    if (!task)
        return -1;
    task->SetId(static_cast<uint32_t>(NextTaskId()));
    m_tasks.emplace_back(task);
    return 0;
}

XmlTask* MonitorScheme::FindTaskByName(const char* name) const
{
    if (!name)
        return nullptr;
    for (const auto& t : m_tasks)
        if (t->Name() == name)
            return t.get();
    return nullptr;
}

XmlTask* MonitorScheme::FindTask(int id) const
{
    for (const auto& t : m_tasks)
        if (t->Id() == static_cast<uint32_t>(id))
            return t.get();
    return nullptr;
}

int MonitorScheme::DeleteTask(int id)
{
    for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
        if ((*it)->Id() == static_cast<uint32_t>(id)) {
            RemoveTaskFromProjects(id);
            if (m_taskCursor == it)
                m_taskCursor = m_tasks.end();
            m_tasks.erase(it);
            return 0;
        }
    }
    return -1;
}

int MonitorScheme::DeleteTaskByName(const char* name)
{
    XmlTask* t = FindTaskByName(name);
    return t ? DeleteTask(static_cast<int>(t->Id())) : -1;
}

void MonitorScheme::RemoveTaskFromProjects(int id)
{
    for (auto& p : m_projects)
        p->RemoveTask(static_cast<uint32_t>(id));
}

void MonitorScheme::ClearTasks()
{
    m_tasks.clear();
    m_taskCursor = m_tasks.end();
    m_idCreator = 0;
}

XmlTask* MonitorScheme::GetFirstTask()
{
    m_taskCursor = m_tasks.begin();
    return m_taskCursor == m_tasks.end() ? nullptr : m_taskCursor->get();
}

XmlTask* MonitorScheme::GetNextTask()
{
    if (m_taskCursor == m_tasks.end() || ++m_taskCursor == m_tasks.end())
        return nullptr;
    return m_taskCursor->get();
}

XmlProject* MonitorScheme::AddProject(const char* name)
{
    if (!name)
        return nullptr;
    auto* p = new XmlProject(name);
    m_projects.emplace_back(p);
    return p;
}

int MonitorScheme::InsertProject(XmlProject* project)
{
    if (!project)
        return -1;
    m_projects.emplace_back(project);
    return 0;
}

XmlProject* MonitorScheme::FindProject(const char* name) const
{
    if (!name)
        return nullptr;
    for (const auto& p : m_projects)
        if (p->Name() == name)
            return p.get();
    return nullptr;
}

int MonitorScheme::DeleteProject(const char* name)
{
    if (!name)
        return -1;
    for (auto it = m_projects.begin(); it != m_projects.end(); ++it) {
        if ((*it)->Name() == name) {
            if (m_projectCursor == it)
                m_projectCursor = m_projects.end();
            m_projects.erase(it);
            break;
        }
    }
    return 0;
}

void MonitorScheme::ClearProjects()
{
    m_projects.clear();
    m_projectCursor = m_projects.end();
}

XmlProject* MonitorScheme::GetFirstProject()
{
    m_projectCursor = m_projects.begin();
    return m_projectCursor == m_projects.end() ? nullptr : m_projectCursor->get();
}

XmlProject* MonitorScheme::GetNextProject()
{
    if (m_projectCursor == m_projects.end() || ++m_projectCursor == m_projects.end())
        return nullptr;
    return m_projectCursor->get();
}

void MonitorScheme::TakeFrom(MonitorScheme& other)
{
    if (&other == this)
        return;
    ClearProjects();
    ClearTasks();
    m_projects.splice(m_projects.end(), other.m_projects);
    m_tasks.splice(m_tasks.end(), other.m_tasks);
    m_idCreator = other.m_idCreator;
    m_osd = other.m_osd;
    other.ClearProjects();
    other.ClearTasks();
}

} // namespace Wyn
