// Window schemes: the table read from "wndscheme.xml", the per-task states
// and the steps of the running task.
#include <cstdlib>

#include "components/Task/Task.h"
#include "qbx/DPrintLog.h"
#include "qbx/DXml.h"

namespace Wyn {

WndSchemeMap& Task::GetWndSchemeMap()
{
    QBX_INFO("Task", "Enter GetWndSchemeMap");
    return m_wndSchemes;
}

int Task::SetWndSchemeState(std::string taskName, bool bOn)
{
    QBX_INFO("Task", "Enter SetWndSchemeState,strName = %s,bOn = %d ", taskName.c_str(), bOn ? 1 : 0);
    if (taskName.empty()) {
        QBX_ERROR("Task", "Set Window Scheme State failed,reason: strName = NULL ");
        return TASK_ERR_FAILED;
    }
    qbx::DMutexGuard guard(m_listenerLock);
    m_schemeStates[taskName] = bOn;
    return 0;
}

int Task::SetCurWndScheme(const WndSchemeList& steps)
{
    QBX_INFO("Task", "Enter SetCurWndScheme,steps = %zu ", steps.size());
    qbx::DMutexGuard guard(m_listenerLock);
    m_curSteps = steps;
    return 0;
}

namespace {
const size_t kMaxSchemeSteps = 64;
} // namespace

void Task::ReadWndScheme(const char* text, size_t length)
{
    qbx::pugi::xml_document doc;
    if (!doc.load_buffer(text, length)) {
        QBX_ERROR("Task", "wndscheme.xml not read: not well-formed");
        return;
    }
    if (!doc.first_child())
        return;
    qbx::DMutexGuard guard(m_listenerLock);
    for (qbx::pugi::xml_node top = doc.first_child(); top; top = top.next_sibling()) {
        if (top.type() != qbx::pugi::node_element)
            continue;
        const std::string name = top.attribute("name").value();
        qbx::pugi::xml_node first = top.first_child();
        if (!first || !first.next_sibling())
            continue;
        WndSchemeList steps;
        WndScheme_Info step;
        for (qbx::pugi::xml_node n = first.next_sibling(); n; n = n.next_sibling()) {
            if (qbx::pugi::xml_attribute a = n.attribute("wndnum"))
                step.wndnum = static_cast<int>(strtol(a.value(), nullptr, 10));
            if (qbx::pugi::xml_attribute a = n.attribute("timespan"))
                step.timespan = static_cast<int>(strtol(a.value(), nullptr, 10));
            // Steps outside the grid or of no length are left out; a scheme keeps at most 64.
            if (step.wndnum < 1 || step.wndnum > m_maxWnd || step.timespan < 1) {
                QBX_ERROR("Task", "wndscheme.xml: step of %d windows for %d s of scheme \"%s\" left out", step.wndnum,
                          step.timespan, name.c_str());
                continue;
            }
            if (steps.size() >= kMaxSchemeSteps) {
                QBX_ERROR("Task", "wndscheme.xml: scheme \"%s\" cut at %zu steps", name.c_str(), kMaxSchemeSteps);
                break;
            }
            steps.push_back(step);
        }
        m_wndSchemes.SetTaskWndScheme(name, steps);
    }
}

} // namespace Wyn
