// Content of the TV-wall task edited on the layout canvas: the channel
// lists of the windows and the layouts of the screens.
#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "components/Task/ITVMatrixTaskComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/tvwall/DeviceAbility.h"
#include "ui/tvwall/QCommonScreenDlg.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QTVWallOpenWndDlg.h"
#include "ui/tvwall/StreamTypeRule.h"

#include <algorithm>
#include <cstdlib>

namespace Wyn {

void QGraphicConfigWnd::ClearTask()
{
    SetAllChecked(false);
    SetAllTaskStart(false);
    SetOperatorMode(false);
    m_nCurScreenNo = 0;
    m_selectedKey.clear();
    m_taskWnds.clear();
    m_taskScreens.clear();
    for (const auto& e : m_screens)
        if (QCommonScreenDlg* s = FindScreenDlg(e.first))
            s->ClearScreen(e.second.decoderId);
}

int QGraphicConfigWnd::LoadTask(int taskId)
{
    if (!m_task)
        return -1;
    if (m_task->LoadTaskToWndInfo(taskId) != 0)
        return 0;
    TVWallWndChannelMap wnds;
    TVWallScreenWndMap screens;
    m_task->GetTVWallTaskInfo(&wnds, &screens);
    m_taskWnds = wnds;
    m_taskScreens = screens;
    SortDevice(m_taskWnds);
    for (const auto& e : m_taskScreens) {
        QCommonScreenDlg* s = nullptr;
        for (int i = 0; i < m_slotsInUse && !s; ++i)
            if (m_slots.value(i) && !m_slots.value(i)->isHidden() && m_slots.value(i)->ScreenId() == e.first)
                s = m_slots.value(i);
        if (!s)
            continue;
        s->LoadScreenLayout(e.second);
        std::vector<int> ids;
        if (e.second.mode == 1)
            for (const auto& w : e.second.windows)
                ids.push_back(w.first);
        else
            for (int i = 0; i < e.second.wndNum; ++i)
                ids.push_back(i);
        if (int(ids.size()) > e.second.wndNum)
            ids.resize(size_t(qMax(0, e.second.wndNum)));
        for (int w : ids) {
            auto it = m_taskWnds.find(TVWallWndKey(e.first, w));
            if (it == m_taskWnds.end()) {
                s->SetWndBindInfo(w, 0);
                continue;
            }
            s->SetWndBindInfo(w, int(it->second.size()));
            if (m_ptz)
                for (const TVWallChannel_t& c : it->second)
                    m_ptz->QueryAllPrePoint(c.channelId.c_str());
        }
    }
    SelectFirstBoundScreen();
    return 0;
}

void QGraphicConfigWnd::CollectTaskInto(TVWallScreenWndMap* out)
{
    for (int i = 0; i < m_slotsInUse; ++i) {
        QCommonScreenDlg* s = m_slots.value(i);
        if (!s || s->isHidden())
            continue;
        TVWallScreenWnds layout;
        s->GetScreenLayout(&layout);
        (*out)[s->ScreenId()] = layout;
    }
}

int QGraphicConfigWnd::SaveTaskToComponent()
{
    if (!m_task)
        return -1;
    CollectTaskInto(&m_taskScreens);
    m_task->SetWndInfo(&m_taskWnds, &m_taskScreens);
    return 0;
}

void QGraphicConfigWnd::SendScreenTask(int screenId, int wndIndex)
{
    if (!m_online || !m_task || m_wallId < 0)
        return;
    SaveTaskToComponent();
    TVWallSendParam p;
    p.kind = 1;
    p.wallId = m_wallId;
    p.screenId = screenId;
    p.value = wndIndex;
    m_task->SendTaskToMatrix(p);
}

std::vector<TVWallChannel_t>& QGraphicConfigWnd::CurList()
{
    return m_taskWnds[m_selectedKey.toStdString()];
}

bool QGraphicConfigWnd::InCurList(int index)
{
    return index >= 0 && index < int(CurList().size());
}

void QGraphicConfigWnd::AfterCurListChange()
{
    if (!m_online)
        return;
    if (QCommonScreenDlg* s = FindScreenDlg(m_nCurScreenNo))
        s->ClearTaskStart();
}

int QGraphicConfigWnd::AddChannelToCurWnd(const TVWallChannel_t& channel)
{
    CurList().push_back(channel);
    AfterCurListChange();
    return 0;
}

void QGraphicConfigWnd::AppendWndChannels(int screenId, int wndIndex, const std::vector<TVWallChannel_t>& list)
{
    std::vector<TVWallChannel_t>& to = m_taskWnds[TVWallWndKey(screenId, wndIndex)];
    to.insert(to.end(), list.begin(), list.end());
}

void QGraphicConfigWnd::CopyCurWndChannels(std::vector<TVWallChannel_t>* out)
{
    auto it = m_taskWnds.find(m_selectedKey.toStdString());
    *out = it == m_taskWnds.end() ? std::vector<TVWallChannel_t>() : it->second;
}

int QGraphicConfigWnd::GetChannel(int index, TVWallChannel_t* out)
{
    if (InCurList(index))
        *out = CurList()[size_t(index)];
    return 0;
}

int QGraphicConfigWnd::RemoveChannel(int index)
{
    if (InCurList(index)) {
        CurList().erase(CurList().begin() + index);
        AfterCurListChange();
    }
    return 0;
}

namespace {
// Takes the rows out (ascending indices) and puts them back as one block at `at`.
bool MoveBlock(std::vector<TVWallChannel_t>& list, const std::vector<int>& rows, int at)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] < 0 || rows[i] >= int(list.size()) || (i > 0 && rows[i] <= rows[i - 1]))
            return false;
    std::vector<TVWallChannel_t> block;
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
        block.insert(block.begin(), list[size_t(*r)]);
        list.erase(list.begin() + *r);
    }
    at = qBound(0, at, int(list.size()));
    list.insert(list.begin() + at, block.begin(), block.end());
    return true;
}
} // namespace

int QGraphicConfigWnd::MoveChannelsUp(const std::vector<int>& rows)
{
    if (!rows.empty())
        MoveBlock(CurList(), rows, rows.front() - 1);
    return 0;
}

int QGraphicConfigWnd::MoveChannelsDown(const std::vector<int>& rows)
{
    if (!rows.empty())
        MoveBlock(CurList(), rows, rows.back() - int(rows.size()) + 2);
    return 0;
}

int QGraphicConfigWnd::SetChannelStreamType(int index, int type)
{
    if (InCurList(index))
        CurList()[size_t(index)].subStream = type;
    return 0;
}

int QGraphicConfigWnd::SetChannelStayTime(int index, int seconds)
{
    if (InCurList(index))
        CurList()[size_t(index)].timeSpan = seconds;
    return 0;
}

int QGraphicConfigWnd::SetChannelPreset(int index, int preset)
{
    if (InCurList(index))
        CurList()[size_t(index)].presetPos = preset;
    return 0;
}

int QGraphicConfigWnd::SetChannelOsdEnable(int index, bool on)
{
    if (InCurList(index))
        CurList()[size_t(index)].enableOsd = on;
    return 0;
}

int QGraphicConfigWnd::SetChannelOsdText(int index, const QString& text)
{
    if (InCurList(index))
        CurList()[size_t(index)].OsdText = text.toStdString();
    return 0;
}

bool QGraphicConfigWnd::GetChannelOsdEnable(int index)
{
    return InCurList(index) && CurList()[size_t(index)].enableOsd;
}

bool QGraphicConfigWnd::TakesPart(const std::string& key, bool all, int* screenId, int* wnd)
{
    const QStringList parts = QString::fromStdString(key).split(QLatin1Char('-'));
    if (parts.size() != 2)
        return false;
    *screenId = parts[0].toInt();
    *wnd = parts[1].toInt();
    QCommonScreenDlg* s = FindScreenDlg(*screenId);
    if (!s)
        return false;
    if (all)
        return true;
    if (s->WndMode() == 1)
        return s->ChildWnd(*wnd) && s->ChildWnd(*wnd)->IsSelectChecked();
    return s->IsScreenChecked();
}

bool QGraphicConfigWnd::SetAllStreamType(int type, bool* selectedTouched, bool all)
{
    if (!m_pDeviceInfo)
        return false;
    bool result = true;
    std::vector<std::pair<int, int>> changed;
    for (auto& e : m_taskWnds) {
        int screenId = 0, wnd = 0;
        if (!TakesPart(e.first, all, &screenId, &wnd))
            continue;
        if (QString::fromStdString(e.first) == m_selectedKey)
            *selectedTouched = true;
        auto info = m_screens.find(screenId);
        const std::string decoder = info == m_screens.end() ? std::string() : info->second.decoderId;
        bool any = false;
        for (TVWallChannel_t& c : e.second) {
            if (CheckStreamType(m_pDeviceInfo, c.channelId, type, decoder) != StreamRule::Fits) {
                result = false;
                continue;
            }
            if (c.subStream != type) {
                c.subStream = type;
                any = true;
            }
        }
        if (any)
            changed.emplace_back(screenId, wnd);
    }
    for (const auto& w : changed)
        SendScreenTask(w.first, w.second);
    return result;
}

void QGraphicConfigWnd::SetAllStayTime(int seconds, bool* selectedTouched, bool all)
{
    std::vector<std::pair<int, int>> changed;
    for (auto& e : m_taskWnds) {
        int screenId = 0, wnd = 0;
        if (!TakesPart(e.first, all, &screenId, &wnd))
            continue;
        if (QString::fromStdString(e.first) == m_selectedKey)
            *selectedTouched = true;
        bool any = false;
        for (TVWallChannel_t& c : e.second)
            if (c.timeSpan != seconds) {
                c.timeSpan = seconds;
                any = true;
            }
        if (any && screenId != -1 && wnd != -1)
            changed.emplace_back(screenId, wnd);
    }
    for (const auto& w : changed)
        SendScreenTask(w.first, w.second);
}

int QGraphicConfigWnd::CheckBindChannel(const std::string& deviceId, int deviceType)
{
    auto it = m_screens.find(m_nCurScreenNo);
    if (it == m_screens.end() || it->second.decoderId.empty())
        return -1;
    QCommonScreenDlg* s = FindScreenDlg(m_nCurScreenNo);
    if (!s || !s->HasWindows())
        return -2;
    if (deviceType == 101 && deviceId != it->second.decoderId)
        return -3;
    if (s->GetSelectedWnd() < 0)
        return -4;
    return 0;
}

namespace {
const char* const kLog = "tvwall";

// Screen and window of a key "%d-%d"; false for a key without "-".
bool SplitKey(const std::string& key, int* screenId, int* wnd)
{
    const size_t dash = key.find('-');
    if (dash == std::string::npos)
        return false;
    *screenId = std::atoi(key.substr(0, dash).c_str());
    *wnd = std::atoi(key.substr(dash + 1).c_str());
    return true;
}
} // namespace

void QGraphicConfigWnd::SortDevice(TVWallWndChannelMap& windows)
{
    if (!m_pDeviceInfo) {
        QBX_ERROR(kLog, " ***** QGraphicConfigWnd::SortDevice m_pDeviceInfo = NULL");
        return;
    }
    for (auto& e : windows) {
        std::vector<TVWallChannel_t>& list = e.second;
        for (auto it = list.begin(); it != list.end();) {
            DeviceInfo dev;
            if (m_pDeviceInfo->GetChnlDeviceInfo(it->channelId.c_str(), &dev) != 0)
                it = list.erase(it);
            else
                ++it;
        }
    }
}

int QGraphicConfigWnd::RemoveChnlFromTaskWnd(const char* deviceId)
{
    for (auto& e : m_taskWnds) {
        std::vector<TVWallChannel_t>& list = e.second;
        for (size_t i = 0; i < list.size();) {
            const bool match =
                deviceId ? list[i].deviceId == deviceId
                         : m_pDeviceInfo && !m_pDeviceInfo->IsIdInDep(nullptr, list[i].channelId.c_str(), true);
            if (!match) {
                ++i;
                continue;
            }
            int screenId = 0, wnd = 0;
            if (!SplitKey(e.first, &screenId, &wnd)) {
                QBX_ERROR(kLog, "***** ScreenInfo Err");
                break;
            }
            list.erase(list.begin() + long(i));
            UpdateWndChnlNum(screenId, wnd);
            emit SgnReloadCurWndConfig();
        }
    }
    return 0;
}

int QGraphicConfigWnd::RemoveSingleChnlFromTaskWnd(const TVWallWndChannelMap::value_type& entry)
{
    int screenId = 0, wnd = 0;
    if (!SplitKey(entry.first, &screenId, &wnd)) {
        QBX_ERROR(kLog, "***** ScreenInfo Err");
        return -1;
    }
    UpdateWndChnlNum(screenId, wnd);
    emit SgnReloadCurWndConfig();
    return 0;
}

int QGraphicConfigWnd::ChannelModify(const char* deviceId)
{
    if (!deviceId) {
        QBX_ERROR(kLog, "QGraphicConfigWnd::ChannelModify szDevId = NULL");
        return -1;
    }
    if (!m_pDeviceInfo) {
        QBX_ERROR(kLog, " *****QGraphicConfigWnd::ChannelModify m_pDeviceInfo = NULL");
        return -1;
    }
    for (auto& e : m_taskWnds) {
        std::vector<std::string> vanished;
        for (TVWallChannel_t& c : e.second) {
            ChannelInfo info;
            if (m_pDeviceInfo->GetChnlBaseInfo(c.channelId.c_str(), &info) == 0) {
                c.name = info.strName;
                emit SgnReloadCurWndConfig();
            } else {
                QBX_ERROR(kLog, "***** QGraphicConfigWnd::ChannelModify GetChnlBaseInfo Failed");
                vanished.push_back(c.channelId);
            }
        }
        for (const std::string& id : vanished) {
            auto it = std::find_if(e.second.begin(), e.second.end(),
                                   [&](const TVWallChannel_t& c) { return c.channelId == id; });
            if (it != e.second.end())
                e.second.erase(it);
            RemoveSingleChnlFromTaskWnd(e);
        }
    }
    return 0;
}

} // namespace Wyn
