#pragma once
// A project of the task file: tasks chained by time ranges or run times.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace Wyn {

enum { XMLPROJ_NAME_LEN = 64 };

struct XmlITask {
    uint32_t id = 0;
    uint32_t beginTime = 0;
    uint32_t endTime = 0;
    uint32_t runtime = 0;
};

class XmlProject {
public:
    explicit XmlProject(const char* name);
    XmlProject(const XmlProject&) = delete;
    XmlProject& operator=(const XmlProject&) = delete;

    const std::string& Name() const { return m_name; }
    int Mode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }

    XmlITask* AddItem(uint32_t id, uint32_t beginTime, uint32_t endTime, uint32_t runtime);
    // The entry of that task id and beginTime whose runtime is 0.
    bool HasItem(uint32_t id, uint32_t beginTime) const;
    XmlITask* FindItem(uint32_t id, uint32_t beginTime);
    int DeleteItem(uint32_t id, uint32_t beginTime);
    void RemoveTask(uint32_t id);
    void ClearItems();
    XmlITask* GetFirstItem();
    XmlITask* GetNextItem();
    const std::list<XmlITask>& Items() const { return m_items; }

    int CopyFrom(const XmlProject* source);
    static XmlProject* Clone(const XmlProject* source);

private:
    std::string m_name;
    int m_mode = 0;
    std::list<XmlITask> m_items;
    std::list<XmlITask>::iterator m_cursor = m_items.end();
};

} // namespace Wyn
