#pragma once
// The TV walls the task editor offers and the stored tasks of the current
// wall, in the order the editor shows them.
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "components/Task/ITVMatrixTaskComponent.h"

namespace Wyn {

struct TVWallNameEntry {
    int id = 0;
    std::string name;
};

class TVWallTaskBook {
public:
    const std::vector<TVWallNameEntry>& Walls() const { return m_vecTVWall; }
    const std::list<TVWallTaskRef>& Tasks() const { return m_taskList; }

    void SetWalls(const std::vector<std::pair<int, std::string>>& walls);
    bool HasWall(int wallId) const;
    // "" for a wall not listed.
    std::string WallName(int wallId) const;
    // False when the wall is listed already.
    bool AddWall(int wallId, const std::string& name);
    // A renamed wall moves to the end of the list; false when nothing changed.
    bool RenameWall(int wallId, const std::string& name);
    void RemoveWall(int wallId);
    // -1 without walls.
    int FirstWallId() const;

    void SetTasks(const std::list<TVWallTaskRef>& tasks) { m_taskList = tasks; }
    void ClearTasks() { m_taskList.clear(); }
    // Null for a task not listed.
    const TVWallTaskRef* FindTask(int taskId) const;
    void RemoveTask(int taskId);
    // A renamed task moves to the end of the list; false for a task not listed.
    bool RenameTask(int taskId, const std::string& name);

private:
    std::vector<TVWallNameEntry> m_vecTVWall;
    std::list<TVWallTaskRef> m_taskList;
};

} // namespace Wyn
