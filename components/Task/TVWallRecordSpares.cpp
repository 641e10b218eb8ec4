#include "components/Task/TVWallRecordSpares.h"

namespace Wyn {

namespace {

// The record on top of the stack, or none when it is empty.
template <class T>
std::unique_ptr<T> TakeSpare(std::vector<std::unique_ptr<T>>& spares)
{
    if (spares.empty())
        return nullptr;
    std::unique_ptr<T> record = std::move(spares.back());
    spares.pop_back();
    return record;
}

} // namespace

void TVWallRecordSpares::KeepSubTvs(TVWallTaskScreen_Info& screen)
{
    // Each window keeps its channels: read again, it mostly fills the same number.
    for (auto it = screen.m_subTvs.rbegin(); it != screen.m_subTvs.rend(); ++it)
        if (*it)
            m_subTvs.push_back(std::move(*it));
    screen.m_subTvs.clear();
}

void TVWallRecordSpares::Keep(std::list<std::unique_ptr<TVWallTask_Info>>& tasks)
{
    for (auto t = tasks.rbegin(); t != tasks.rend(); ++t) {
        if (!*t)
            continue;
        std::vector<std::unique_ptr<TVWallTaskScreen_Info>>& screens = (*t)->m_screens;
        for (auto s = screens.rbegin(); s != screens.rend(); ++s) {
            if (!*s)
                continue;
            KeepSubTvs(**s);
            m_screens.push_back(std::move(*s));
        }
        screens.clear();
        m_tasks.push_back(std::move(*t));
    }
    tasks.clear();
}

std::unique_ptr<TVWallTask_Info> TVWallRecordSpares::NewTask(int id)
{
    std::unique_ptr<TVWallTask_Info> task = TakeSpare(m_tasks);
    if (!task)
        return std::make_unique<TVWallTask_Info>(id);
    task->m_id = id;
    task->m_info = TVWallTask_t();
    return task;
}

void TVWallRecordSpares::InitScreens(TVWallTask_Info& task, int count)
{
    for (auto s = task.m_screens.rbegin(); s != task.m_screens.rend(); ++s)
        if (*s) {
            KeepSubTvs(**s);
            m_screens.push_back(std::move(*s));
        }
    task.m_screens.clear();
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<TVWallTaskScreen_Info> screen = TakeSpare(m_screens);
        if (!screen) {
            task.m_screens.push_back(std::make_unique<TVWallTaskScreen_Info>(i));
            continue;
        }
        screen->m_wndNo = i;
        screen->m_info = TVWallTaskScreen_t();
        screen->m_cursor = 0;
        screen->m_placed = false;
        task.m_screens.push_back(std::move(screen));
    }
    task.m_info.screen = count;
}

void TVWallRecordSpares::InitSubTvs(TVWallTaskScreen_Info& screen, int count)
{
    KeepSubTvs(screen);
    screen.m_placed = false;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<TVWallSubTv_Info> window = TakeSpare(m_subTvs);
        if (!window) {
            screen.m_subTvs.push_back(std::make_unique<TVWallSubTv_Info>(i));
            continue;
        }
        window->m_id = i;
        window->m_info = TVWallSubTv_t();
        window->ResetCursors();
        screen.m_subTvs.push_back(std::move(window));
    }
}

void TVWallRecordSpares::FillChannels(TVWallSubTv_Info& window)
{
    m_filling = &window;
    m_fillAt = window.m_channels.begin();
}

TVWallChannel_Info& TVWallRecordSpares::AppendChannel()
{
    std::list<TVWallChannel_Info>& channels = m_filling->m_channels;
    if (m_fillAt == channels.end()) {
        if (m_channels.empty())
            return channels.emplace_back();
        channels.splice(channels.end(), m_channels, m_channels.begin());
        m_fillAt = std::prev(channels.end());
    }
    TVWallChannel_Info& channel = *m_fillAt++;
    channel.Reset();
    return channel;
}

void TVWallRecordSpares::EndChannels()
{
    std::list<TVWallChannel_Info>& channels = m_filling->m_channels;
    m_channels.splice(m_channels.end(), channels, m_fillAt, channels.end());
    m_filling = nullptr;
}

void TVWallRecordSpares::DropChannels(TVWallSubTv_Info& window)
{
    m_channels.splice(m_channels.end(), window.m_channels);
}

} // namespace Wyn
