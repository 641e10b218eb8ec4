#pragma once
// Records the task component exchanges with the live view and the task editor.
// Strings are UTF-8 byte strings.
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "components/Common/SmartWndSplitInfo.h"

namespace Wyn {

// One channel of a window's tour.
struct Task_Chnl_Info {
    std::string text;      // display text (at most 255 bytes are stored)
    std::string channelId; // an entry with an empty id is not stored
    int streamType = 0;
    int stayTime = 15; // seconds
    int preset = 0;    // only 1 to 255 are called
    int rotation = 0;
};

// One window of a task.
struct Task_Wnd_Info {
    std::list<Task_Chnl_Info> channels;
    int wndIndex = -1; // filled when read back; ignored when stored
};

// One task as the editor sees it. Id, name and description are carried for
// the caller only.
struct Task_Info {
    Task_Info() { split.count = 0; }
    int taskId = -1;
    std::string name;
    std::string desp;
    SmartWnd_SplitInfo_t split; // count below 1: no split (read back as -1)
    std::list<Task_Wnd_Info> windows;
};

// One entry of a project. Absolute (mode 0): seconds since midnight, runtime 0;
// both times 0 name the leave task. Relative (mode 1): runtime in seconds.
struct Proj_ITask_Info {
    int taskId = 0;
    int beginTime = 0;
    int endTime = 0;
    int runtime = 0;
};

inline bool operator==(const Proj_ITask_Info& a, const Proj_ITask_Info& b)
{
    return a.taskId == b.taskId && a.beginTime == b.beginTime && a.endTime == b.endTime && a.runtime == b.runtime;
}

// One step of a window scheme.
struct WndScheme_Info {
    int wndnum = 0;
    int timespan = 0; // seconds
};

typedef std::vector<WndScheme_Info> WndSchemeList;

// Window schemes by task name; safe to use from any thread.
class WndSchemeMap {
public:
    // Replaces the steps of a task name, creating the entry.
    void SetTaskWndScheme(const std::string& taskName, const WndSchemeList& steps)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_map[taskName] = steps;
    }
    // The steps of a task name; false when it has no entry.
    bool GetTaskWndScheme(const std::string& taskName, WndSchemeList& steps) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_map.find(taskName);
        if (it == m_map.end())
            return false;
        steps = it->second;
        return true;
    }
    void RemoveTaskWndScheme(const std::string& taskName)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_map.erase(taskName);
    }
    std::map<std::string, WndSchemeList> Entries() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_map;
    }

private:
    mutable std::mutex m_mutex;
    std::map<std::string, WndSchemeList> m_map;
};

} // namespace Wyn
