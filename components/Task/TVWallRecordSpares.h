#pragma once
// Records of tasks read before, handed out again in a new record's state so
// that reading a task anew fills the storage of its previous reading.
#include <list>
#include <memory>
#include <vector>

#include "components/Task/TVWallSchemeRecords.h"

namespace Wyn {

class TVWallRecordSpares {
public:
    // Takes over every record of the tasks; the list is left empty.
    void Keep(std::list<std::unique_ptr<TVWallTask_Info>>& tasks);
    // As a new TVWallTask_Info(id).
    std::unique_ptr<TVWallTask_Info> NewTask(int id);
    // As task.InitScreens(count).
    void InitScreens(TVWallTask_Info& task, int count);
    // As screen.ClearSubTvs() and screen.CreateSubTvs(count).
    void InitSubTvs(TVWallTaskScreen_Info& screen, int count);
    // A new channel record appended to the window's channels.
    TVWallChannel_Info& AppendChannel(TVWallSubTv_Info& window);

private:
    void KeepSubTvs(TVWallTaskScreen_Info& screen);

    // Stacks in reverse reading order: the back is handed out first.
    std::vector<std::unique_ptr<TVWallTask_Info>> m_tasks;
    std::vector<std::unique_ptr<TVWallTaskScreen_Info>> m_screens;
    std::vector<std::unique_ptr<TVWallSubTv_Info>> m_subTvs;
    // In reading order: the front is handed out first.
    std::list<TVWallChannel_Info> m_channels;
};

} // namespace Wyn
