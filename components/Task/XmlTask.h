#pragma once
// One monitor task of the task file: up to 256 windows and an optional split.
#include <cstdint>
#include <memory>
#include <string>

#include "components/Task/XmlSplit.h"
#include "components/Task/XmlWindow.h"

namespace Wyn {

enum { XMLTASK_NAME_LEN = 64, XMLTASK_DESCRP_LEN = 256, XMLTASK_MAX_WINDOWS = 256 };

class XmlTask {
public:
    XmlTask(const char* name, uint32_t id, const char* text, int windows, int right);
    XmlTask(const XmlTask&) = delete;
    XmlTask& operator=(const XmlTask&) = delete;

    uint32_t Id() const { return m_id; }
    void SetId(uint32_t id) { m_id = id; }
    const std::string& Name() const { return m_name; }
    void SetName(const char* name);
    const std::string& Text() const { return m_text; }
    void SetText(const char* text);
    int Windows() const { return m_windows; }
    int Right() const { return m_right; }

    // None for an index outside 0 to 255.
    XmlWindow* GetWindow(int index) const;
    // -1 above 256 windows; creates the missing windows below count.
    int InitWindows(int count);
    // -1 above 256 windows; drops the windows from count on.
    int ResizeWindows(int count);
    // -1 for none or an index outside 0 to 255.
    int SetWindow(XmlWindow* window);
    void ClearWindows();

    XmlSplit* Split() const { return m_split.get(); }
    // None when a value is below 1; the present split when there is one.
    XmlSplit* CreateSplit(int count, int row, int col);
    void DeleteSplit() { m_split.reset(); }

    // -1 without a source.
    int CopyFrom(const XmlTask* source);
    static XmlTask* Clone(const XmlTask* source);

private:
    std::string m_name;
    int m_windows;
    std::string m_text;
    int m_right;
    uint32_t m_id;
    std::unique_ptr<XmlWindow> m_slots[XMLTASK_MAX_WINDOWS];
    std::unique_ptr<XmlSplit> m_split;
};

} // namespace Wyn
