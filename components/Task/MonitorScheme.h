#pragma once
// The task file: monitor tasks, projects and the OSD text block, read from
// and written to XML (a file or a text).
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "components/Task/XmlProject.h"
#include "components/Task/XmlTask.h"

class TiXmlDocument;

namespace Wyn {

struct XmlOsdTxt {
    int32_t enable = 0;
    uint16_t posX = 0;
    uint16_t posY = 0;
    uint32_t color = 0;
    int32_t fontSize = 0;
    int32_t font = 0;
    int32_t bold = 0;
    int32_t transparent = 0;
    uint32_t bkcolor = 0;
};

// Results of the file and text operations.
enum XmlDocResult {
    XMLDOC_OK = 0,
    XMLDOC_INVALID_PARAM = -101,
    XMLDOC_FAILED = -102,
    XMLDOC_NO_ROOT = -201,
    XMLDOC_NO_ATTRIBUTE = -202,
};

class MonitorScheme {
public:
    MonitorScheme() = default;
    MonitorScheme(const MonitorScheme&) = delete;
    MonitorScheme& operator=(const MonitorScheme&) = delete;

    // Clears tasks and projects, then reads; -101, -102, -201 or -202.
    int LoadFile(const char* path);
    // Writes through a temporary file renamed over the path; -101, -102.
    int SaveFile(const char* path);
    int ParseData(const char* text);
    // Prints NUL-terminated; -102 with *length = size - 1 when it does not fit.
    int ToString(char* buffer, size_t size, size_t* length);
    int Parse(const TiXmlDocument& doc);
    int Packet(TiXmlDocument& doc) const;
    const char* LastError() const { return m_lastError; }

    XmlTask* AddTask(const char* name, int windows);
    int InsertTask(XmlTask* task);
    int NextTaskId() { return static_cast<int>(++m_idCreator); }
    uint32_t IdCreator() const { return m_idCreator; }
    bool HasTask(const char* name) const { return FindTaskByName(name) != nullptr; }
    XmlTask* FindTaskByName(const char* name) const;
    XmlTask* FindTask(int id) const;
    int DeleteTask(int id);
    int DeleteTaskByName(const char* name);
    void RemoveTaskFromProjects(int id);
    void ClearTasks();
    XmlTask* GetFirstTask();
    XmlTask* GetNextTask();
    const std::list<std::unique_ptr<XmlTask>>& Tasks() const { return m_tasks; }

    XmlProject* AddProject(const char* name);
    int InsertProject(XmlProject* project);
    bool HasProject(const char* name) const { return FindProject(name) != nullptr; }
    XmlProject* FindProject(const char* name) const;
    int DeleteProject(const char* name);
    void ClearProjects();
    XmlProject* GetFirstProject();
    XmlProject* GetNextProject();
    const std::list<std::unique_ptr<XmlProject>>& Projects() const { return m_projects; }

    XmlOsdTxt& OsdTxt() { return m_osd; }
    // Moves every task and project (and the id counter and OSD text) from other.
    void TakeFrom(MonitorScheme& other);

private:
    void SetError(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    int ParseText(const char* text, int notWellFormedResult, const char* notWellFormedText);

    typedef std::list<std::unique_ptr<XmlProject>> ProjectList;
    typedef std::list<std::unique_ptr<XmlTask>> TaskList;
    ProjectList m_projects;
    ProjectList::iterator m_projectCursor = m_projects.end();
    TaskList m_tasks;
    TaskList::iterator m_taskCursor = m_tasks.end();
    uint32_t m_idCreator = 0;
    char m_lastError[1024] = {};
    XmlOsdTxt m_osd;
};

} // namespace Wyn
