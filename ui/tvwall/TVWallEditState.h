#pragma once
// What the task editor is working on: the current wall and task, whether the
// layout differs from the stored task, online mode, the rights and device
// checks, and the channels the temporary tree waits for.
#include <string>
#include <vector>

namespace Wyn {

class TVWallEditState {
public:
    // -1: no wall.
    int CurTVWallId() const { return m_nCurTVWallId; }
    void SetCurTVWallId(int wallId) { m_nCurTVWallId = wallId; }
    // -1: a new layout or no task.
    int CurTaskId() const { return m_nCurTaskId; }
    void SetCurTaskId(int taskId) { m_nCurTaskId = taskId; }
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }
    // Edits go to the wall at once.
    bool IsOnline() const { return m_bOnline; }
    void SetOnline(bool online) { m_bOnline = online; }
    bool CheckDevice() const { return m_bCheckDevice; }
    void SetCheckDevice(bool on) { m_bCheckDevice = on; }

    // The channels handed over before the temporary tree existed.
    const std::vector<std::string>& PendingTreeItems() const { return m_vecPendingItems; }
    std::vector<std::string>& PendingTreeItems() { return m_vecPendingItems; }

    // A new layout of no stored task, unchanged and not online.
    void ClearTask();

private:
    int m_nCurTVWallId = -1;
    int m_nCurTaskId = -1;
    bool m_bModified = false;
    bool m_bOnline = false;
    bool m_bCheckDevice = false;
    std::vector<std::string> m_vecPendingItems;
};

} // namespace Wyn
