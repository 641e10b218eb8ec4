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
    // As screen.ClearSubTvs() and screen.CreateSubTvs(count), except that a
    // window taken from the spares may still hold channels of its earlier
    // reading: FillChannels and EndChannels, or DropChannels, make them its own.
    void InitSubTvs(TVWallTaskScreen_Info& screen, int count);
    // Starts filling the window's channels anew, in the records it holds first.
    void FillChannels(TVWallSubTv_Info& window);
    // The window's next channel in a new record's state.
    TVWallChannel_Info& AppendChannel();
    // The window holds only the channels appended since FillChannels.
    void EndChannels();
    // The window holds no channels.
    void DropChannels(TVWallSubTv_Info& window);

private:
    void KeepSubTvs(TVWallTaskScreen_Info& screen);

    // Stacks in reverse reading order: the back is handed out first.
    std::vector<std::unique_ptr<TVWallTask_Info>> m_tasks;
    std::vector<std::unique_ptr<TVWallTaskScreen_Info>> m_screens;
    std::vector<std::unique_ptr<TVWallSubTv_Info>> m_subTvs;
    // In reading order: the front is handed out first.
    std::list<TVWallChannel_Info> m_channels;
    // The window being filled and its first record not filled yet.
    TVWallSubTv_Info* m_filling = nullptr;
    std::list<TVWallChannel_Info>::iterator m_fillAt;
};

} // namespace Wyn
