#include "components/Task/TVWallScheme.h"

#include <cstring>

#include "components/Task/TVWallSchemeReader.h"
#include "components/Task/TextOut.h"
#include "qbx/DStr.h"

namespace Wyn {

namespace {

const char* kInvalidParam = "Invalid Param";
const char* kLoadFailed = "Load File Failed";
const char* kSaveFailed = "Save File Failed";
const char* kParseFailed = "Document Parse Data Failed, Maybe Invalid XML Format";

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
