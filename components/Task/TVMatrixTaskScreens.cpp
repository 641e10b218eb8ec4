// The screens of the current wall and the window work set of the task being edited.
#include "components/Task/TVMatrixTask.h"

#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"

namespace Wyn {

namespace {

const int kDevType101 = 101;
const int kDevType201 = 201;
const int kDevType301 = 301;

// The fields every screen takes from its layout record.
TVWallScreenCfg ScreenOf(const TVWallScreen_t& s)
{
    TVWallScreenCfg c;
    c.enabled = true;
    c.decoderId = s.code;
    c.screenId = s.id;
    c.name = s.name;
    c.left = s.left;
    c.top = s.top;
    c.width = s.width;
    c.height = s.height;
    c.unit = s.unit;
    return c;
}

} // namespace

bool TVMatrixTask::DevTypeRule(int deviceType, int key, int& wndNum) const
{
    auto range = m_devRules.equal_range(deviceType);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.key == key) {
            wndNum = it->second.wndNum;
            return true;
        }
    return false;
}

int TVMatrixTask::SetDevTypeWndNum(int deviceType, const TVWallDevWndRule& rule)
{
    auto range = m_devRules.equal_range(deviceType);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.key == rule.key) {
            m_devRules.erase(it);
            break;
        }
    m_devRules.emplace(deviceType, rule);
    return 0;
}

TVWallScreenCfg TVMatrixTask::PlainScreen(const TVWallScreen_t& s)
{
    TVWallScreenCfg c = ScreenOf(s);
    c.tvIdx = s.seq;
    c.maxWndNum = 1;
    DeviceInfo dev;
    if (m_deviceInfo && m_deviceInfo->GetDeviceInfo(s.code.c_str(), &dev) == 0) {
        c.deviceType = dev.nType;
        DecChannelInfo output;
        if (m_deviceInfo->GetChannelInfoByIndex(s.code.c_str(), 2, s.unit, s.seq, &output) == 0) {
            c.maxWndNum = output.nMaxSplitScreen;
            c.tvIdx = output.nChannelIndex;
        }
        int rule = 0;
        if (DevTypeRule(dev.nType, 0, rule))
            c.wndNum = rule;
        else if (dev.nType == kDevType101)
            c.wndNum = 4;
        else if (dev.nType == kDevType301)
            c.wndNum = 16;
        int status = 0;
        c.online = m_deviceInfo->GetDevStatus(s.code.c_str(), &status) == 0 && status == 1;
    }
    return c;
}

TVWallScreenCfg TVMatrixTask::CombinedScreen(TVWallScreen_Info& screen)
{
    const TVWallScreen_t& s = screen.Info();
    TVWallScreenCfg c = ScreenOf(s);
    c.tvIdx = -1;
    c.isCombined = true;
    c.maxWndNum = 16;
    c.wndNum = 4;
    for (auto sub = screen.GetFirstSubScreen(); sub; sub = screen.GetNextSubScreen()) {
        const TVWallScreen_t& i = sub->Info();
        TVWallCombinedScreen_t e;
        e.tvIdx = i.seq;
        e.screenId = i.id;
        e.left = i.left;
        e.top = i.top;
        e.width = i.width;
        e.height = i.height;
        c.combined.push_back(e);
    }
    DeviceInfo dev;
    if (m_deviceInfo && m_deviceInfo->GetDeviceInfo(s.code.c_str(), &dev) == 0) {
        c.deviceType = dev.nType;
        const int n = int(c.combined.size());
        const bool perOutput = dev.nType == kDevType101 || dev.nType == kDevType301;
        int rule = 0;
        if (DevTypeRule(dev.nType, 1, rule))
            c.wndNum = perOutput ? n * rule : rule;
        else if (perOutput)
            c.wndNum = n * 16;
        if (dev.nType == kDevType101)
            c.maxWndNum = 0;
        else if (m_fourWndLimit && dev.nType == kDevType201 && n < 4)
            c.maxWndNum = 4;
        else
            c.maxWndNum = 16;
        int status = 0;
        c.online = m_deviceInfo->GetDevStatus(s.code.c_str(), &status) == 0 && status == 1;
    }
    return c;
}

int TVMatrixTask::BuildScreenInfo()
{
    m_screens.clear();
    std::unique_ptr<TVWall_Info> wall;
    {
        qbx::DMutexGuard guard(m_taskLock);
        wall = m_layout.GetFirstTVWall();
    }
    if (!wall)
        return -1;
    std::vector<TVWallScreenCfg> built;
    for (auto s = wall->GetFirstScreen(); s; s = wall->GetNextScreen())
        built.push_back(PlainScreen(s->Info()));
    for (auto g = wall->GetFirstGroup(); g; g = wall->GetNextGroup()) {
        for (auto s = g->GetFirstScreen1(); s; s = g->GetNextScreen1())
            built.push_back(CombinedScreen(*s));
        for (auto s = g->GetFirstScreen2(); s; s = g->GetNextScreen2())
            built.push_back(PlainScreen(s->Info()));
    }
    for (TVWallScreenCfg& c : built)
        m_screens[c.screenId] = std::move(c);
    return 0;
}

int TVMatrixTask::SetScreenInfo(const TVWallScreenMap* screens)
{
    if (!screens)
        return -1;
    m_screens = *screens;
    return 0;
}

int TVMatrixTask::GetScreenInfo(TVWallScreenMap* screens)
{
    if (!screens)
        return -1;
    *screens = m_screens;
    return 0;
}

int TVMatrixTask::SetScreenState(int screenId, int, bool enabled, bool online, int maxWndNum)
{
    auto it = m_screens.find(screenId);
    if (it == m_screens.end())
        return -1;
    it->second.enabled = enabled;
    it->second.online = online;
    it->second.maxWndNum = maxWndNum;
    return 0;
}

int TVMatrixTask::GetScreenIdList(std::vector<int>& ids)
{
    int added = 0;
    for (const auto& s : m_screens)
        if (!s.second.decoderId.empty()) {
            ids.push_back(s.first);
            ++added;
        }
    return added;
}

int TVMatrixTask::GetWndInfo(TVWallWndChannelMap* channels, TVWallScreenWndMap* screens)
{
    if (!channels || !screens)
        return -1;
    qbx::DMutexGuard guard(m_wndLock);
    channels->insert(m_wndChannels.begin(), m_wndChannels.end());
    screens->insert(m_mapBandOprTaskInfo.begin(), m_mapBandOprTaskInfo.end());
    return 0;
}

int TVMatrixTask::SetWndInfo(const TVWallWndChannelMap* channels, const TVWallScreenWndMap* screens)
{
    if (!channels || !screens)
        return -1;
    qbx::DMutexGuard guard(m_wndLock);
    m_wndChannels = *channels;
    m_mapBandOprTaskInfo = *screens;
    return 0;
}

bool TVMatrixTask::ScreenMatches(const TVWallTaskScreen_t& t, TVWallScreenWnds& out)
{
    auto it = m_screens.find(t.screenId);
    if (it == m_screens.end())
        return false;
    const TVWallScreenCfg& c = it->second;
    if (t.decodeId != c.decoderId || c.decoderId.empty() || (!c.isCombined && t.tvIdx != c.tvIdx))
        return false;
    out = TVWallScreenWnds();
    out.wndNum = t.splitNum;
    out.mode = t.screenMode - 1;
    if (t.screenMode == 1 && c.maxWndNum < t.splitNum)
        out.wndNum = c.maxWndNum;
    return true;
}

int TVMatrixTask::LoadTaskToWndInfo(int taskId)
{
    qbx::DMutexGuard scheme(m_schemeLock);
    TVWallTask_Info* task = m_taskScheme ? m_taskScheme->FindTask(taskId) : nullptr;
    if (!task)
        return -1;
    qbx::DMutexGuard work(m_wndLock);
    m_wndChannels.clear();
    m_mapBandOprTaskInfo.clear();
    for (int i = 0; i < task->GetScreenCount(); ++i) {
        TVWallTaskScreen_Info* screen = task->GetScreen(i);
        if (!screen)
            return -1;
        TVWallTaskScreen_t t;
        screen->GetInfo(t);
        TVWallScreenWnds wnds;
        if (!ScreenMatches(t, wnds))
            continue;
        for (int p = 0; p < wnds.wndNum; ++p) {
            TVWallSubTv_Info* w = screen->GetSubTv(p);
            if (!w)
                break;
            TVWallSubTv_t info;
            w->GetInfo(info);
            wnds.windows[w->GetId()] = info;
            std::vector<TVWallChannel_t> list;
            for (TVWallChannel_Info* c = w->GetFirstChannel(); c; c = w->GetNextChannel()) {
                TVWallChannel_t e;
                e.channelId = c->id;
                e.deviceId = c->deviceId;
                e.no = c->no;
                e.subStream = c->subStream;
                e.timeSpan = c->timeSpan;
                e.presetPos = c->presetPos;
                e.manufacturerType = c->manufacturerType;
                e.OsdText = c->OsdText;
                e.enableOsd = c->enableOsd;
                ChannelInfo named;
                if (m_deviceInfo && m_deviceInfo->GetChnlBaseInfo(c->id, &named) == 0)
                    e.name = named.strName;
                list.push_back(e);
            }
            if (!list.empty())
                m_wndChannels[TVWallWndKey(t.screenId, w->GetId())] = list;
        }
        m_mapBandOprTaskInfo[t.screenId] = wnds;
    }
    return 0;
}

int TVMatrixTask::GetTaskWndLayout(int taskId, TVWallScreenWndMap* screens)
{
    if (!screens)
        return -1;
    qbx::DMutexGuard guard(m_cacheLock);
    auto cached = m_taskCache.find(taskId);
    TVWallTask_Info* task = cached != m_taskCache.end() && cached->second ? cached->second->FindTask(taskId) : nullptr;
    if (!task)
        return -1;
    // The matching screens and their windows, then written over what screens held.
    std::vector<LaidScreen> laid;
    laid.reserve(size_t(task->GetScreenCount()));
    bool ascending = true;
    for (int i = 0; i < task->GetScreenCount(); ++i) {
        TVWallTaskScreen_Info* screen = task->GetScreen(i);
        if (!screen)
            continue;
        const TVWallTaskScreen_t& t = screen->Info();
        LaidScreen l;
        if (!ScreenMatches(t, l.wnds))
            continue;
        l.id = t.screenId;
        l.screen = t.screenMode == 2 ? screen : nullptr;
        ascending = ascending && (laid.empty() || laid.back().id < l.id);
        laid.push_back(std::move(l));
    }
    if (!ascending)
        screens->clear();
    std::vector<TVWallSubTv_Info*> subs;
    auto at = screens->begin();
    for (const LaidScreen& l : laid) {
        if (ascending) {
            while (at != screens->end() && at->first < l.id)
                at = screens->erase(at);
            if (at == screens->end() || at->first != l.id)
                at = screens->emplace_hint(at, l.id, TVWallScreenWnds());
        } else {
            at = screens->try_emplace(l.id).first;
        }
        TVWallScreenWnds& wnds = at->second;
        wnds.wndNum = l.wnds.wndNum;
        wnds.mode = l.wnds.mode;
        LayWindows(l.screen, l.wnds.wndNum, subs, wnds.windows);
        ++at;
    }
    if (ascending)
        screens->erase(at, screens->end());
    return 0;
}

void TVMatrixTask::LayWindows(TVWallTaskScreen_Info* screen, int wndNum, std::vector<TVWallSubTv_Info*>& subs,
                              std::map<int, TVWallSubTv_t>& windows)
{
    subs.clear();
    bool ascending = true;
    for (int p = 0; screen && p < wndNum; ++p) {
        TVWallSubTv_Info* w = screen->GetSubTv(p);
        if (!w)
            break;
        ascending = ascending && (subs.empty() || subs.back()->GetId() < w->GetId());
        subs.push_back(w);
    }
    const int n = int(subs.size());
    if (!ascending) {
        // A later window of an id replaces the earlier.
        windows.clear();
        for (int k = 0; k < n; ++k)
            subs[k]->GetInfo(windows[subs[k]->GetId()]);
        return;
    }
    // Ids in order: the nodes of the ids that stay are kept.
    auto at = windows.begin();
    for (int k = 0; k < n; ++k) {
        const int id = subs[k]->GetId();
        while (at != windows.end() && at->first < id)
            at = windows.erase(at);
        if (at == windows.end() || at->first != id)
            at = windows.emplace_hint(at, id, TVWallSubTv_t());
        subs[k]->GetInfo(at->second);
        ++at;
    }
    windows.erase(at, windows.end());
}

} // namespace Wyn
