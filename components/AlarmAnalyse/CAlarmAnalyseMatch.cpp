// The engine's alarm side: reported, violation and picture alarms, matched
// against the open schemes, and their linkage information.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <ctime>

#include "components/AlarmAnalyse/CAlarmAnalyse.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "sdk/Src/PavoRecordsTraffic.h"
#include "sdk/Src/PavoTime.h"
#include "model/ChannelInfo.h"
#include "model/ZqoId.h"

namespace Wyn {

namespace {

bool In(int32_t v, int32_t from, int32_t to)
{
    return v >= from && v <= to;
}

bool IsCheckpointType(int32_t t)
{
    return In(t, 321, 325) || In(t, 327, 571) || t == 573 || In(t, 580, 583);
}

bool IsInputType(int32_t t)
{
    return t == 2 || In(t, 17, 19) || In(t, 81, 89);
}

bool IsDynamicSensorType(int32_t t)
{
    return In(t, 17, 25) || In(t, 1800, 1905) || In(t, 2000, 2400);
}

template <size_t N>
std::string Fixed(const char (&text)[N])
{
    return std::string(text, strnlen(text, N));
}

// The checkpoint channel of a device with channel number n (not its position
// in the list), as the fill of the link information compares it; "" if none.
std::string BayChannelOfNumber(IDeviceInfoComponent& devices, const char* dev, int32_t n)
{
    const int count = devices.GetSecondChnlCount(dev, Zqo::UNIT_ENCODER);
    for (int pos = 0; pos < count; ++pos) {
        BayChannelInfo c;
        if (devices.GetBayChnlInfoByIndex(dev, Zqo::UNIT_ENCODER, pos, &c) == 0 && c.nChannelIndex == n)
            return c.strChannelId;
    }
    return std::string();
}

int64_t Low32(int64_t seconds)
{
    return int64_t(uint32_t(seconds));
}

} // namespace

bool CAlarmAnalyse::CheckAlarmSource(const std::string& sourceId, int32_t alarmType)
{
    if (sourceId.empty() || !m_deviceInfo)
        return false;
    if (alarmType == 2)
        return m_deviceInfo->IsRight(sourceId.c_str(), Zqo::RIGHT_ALARM_IN, Zqo::UNIT_ALARM_IN);
    return true;
}

int32_t CAlarmAnalyse::GetAlarmLevel(int64_t alarmTime, const AlarmConfig& config)
{
    struct tm local = {};
    int64_t seconds = alarmTime;
    if (Pavo::PavoLocalTime(&seconds, &local) != 0)
        return config.GetDefaultLevel();
    const int day = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    for (const AlarmConfigPeriod& p : config.Periods()) {
        int begin = p.beginHour * 3600 + p.beginMinute * 60 + p.beginSecond;
        int end = p.endHour * 3600 + p.endMinute * 60 + p.endSecond;
        if (begin <= day && day <= end)
            return p.level;
    }
    return config.GetDefaultLevel();
}

// A channel id is its device's id and three more "$" fields; the device part, or
// false for an id of another form.
static bool DevicePart(const std::string& id, std::string& device)
{
    const Zqo::ChannelId channel(id);
    if (!channel.IsValid())
        return false;
    device = std::string(channel.DeviceId());
    return true;
}

const CAlarmAnalyse::SourceIndex& CAlarmAnalyse::Sources()
{
    if (m_sources.built)
        return m_sources;
    SourceIndex index;
    size_t rules = 0;
    for (const auto& scheme : m_schemes)
        rules += scheme.second->Enables().size();
    index.byDevice.reserve(rules);
    for (const auto& scheme : m_schemes) {
        const AlarmSchemeData::EnableList& rules = scheme.second->Enables();
        std::vector<size_t>& all = index.all[scheme.first];
        for (size_t i = 0; i < rules.size(); ++i) {
            all.push_back(i);
            if (!rules[i]->departments.empty())
                index.departments[scheme.first].push_back(i);
            for (const auto& dev : rules[i]->devices) {
                std::vector<size_t>& of = index.byDevice[dev.first][scheme.first];
                if (of.empty() || of.back() != i)
                    of.push_back(i);
            }
        }
    }
    index.built = true;
    m_sources = std::move(index);
    m_sourcesStale = false;
    return m_sources;
}

bool CAlarmAnalyse::SourceDevice(const std::string& sourceId, int32_t alarmType, std::string& device)
{
    if (AlarmClassOf(alarmType) != 1)
        return DevicePart(sourceId, device);
    if (!m_deviceInfo || m_deviceInfo->GetDevIdOfChnl(sourceId, &device) != 0 || device.empty())
        device = sourceId;
    return true;
}

CAlarmAnalyse::RulesByScheme CAlarmAnalyse::CandidateRules(bool known, const std::string& device)
{
    const SourceIndex& index = Sources();
    if (!known)
        return index.all;
    RulesByScheme out = index.departments;
    auto own = index.byDevice.find(device);
    if (own == index.byDevice.end())
        return out;
    for (const auto& scheme : own->second) {
        std::vector<size_t>& rules = out[scheme.first];
        if (rules.empty()) {
            rules = scheme.second;
            continue;
        }
        std::vector<size_t> merged;
        std::merge(rules.begin(), rules.end(), scheme.second.begin(), scheme.second.end(), std::back_inserter(merged));
        merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
        rules.swap(merged);
    }
    return out;
}

bool CAlarmAnalyse::IsRuleCovering(const std::string& sourceId, int32_t alarmType, const AlarmEnable& rule)
{
    const int cls = AlarmClassOf(alarmType);
    if (cls == 0 || !m_deviceInfo)
        return false;
    const bool deviceKind = cls == 1;
    std::string subject = sourceId;
    if (deviceKind) {
        std::string dev;
        if (m_deviceInfo->GetDevIdOfChnl(sourceId, &dev) == 0 && !dev.empty())
            subject = dev;
    }
    if (!rule.alarmTypes.Has(alarmType))
        return false;
    for (const std::string& code : rule.departments) {
        int n = m_deviceInfo->GetDepChildCount(code.c_str(), deviceKind ? 1 : 2);
        for (int i = 0; i < n; ++i) {
            std::string id;
            if (m_deviceInfo->GetDepChildId(code.c_str(), i, deviceKind ? 0 : 1, &id) == 0 && id == subject)
                return true;
        }
    }
    if (deviceKind)
        return rule.devices.count(subject) != 0;
    // Only the entry of the source's own device can yield the source's id.
    std::string ownDevice;
    std::vector<const std::pair<const std::string, AlarmEnableDevice>*> entries;
    if (DevicePart(sourceId, ownDevice)) {
        auto it = rule.devices.find(ownDevice);
        if (it == rule.devices.end())
            return false;
        entries.push_back(&*it);
    } else {
        for (const auto& entry : rule.devices)
            entries.push_back(&entry);
    }
    for (const auto* entry : entries) {
        const char* dev = entry->first.c_str();
        DeviceInfo record;
        if (m_deviceInfo->GetDeviceInfo(dev, &record) != 0)
            continue;
        if (record.nType == 701) {
            for (int32_t n : entry->second.channels) {
                DoorCtrlChannelInfo c;
                if (m_deviceInfo->GetChnlInfoByIndex(dev, Zqo::UNIT_DOOR, 0, n, &c) == 0 && c.strChannelId == sourceId)
                    return true;
            }
            continue;
        }
        for (int32_t n : entry->second.channels) {
            std::string id;
            if (In(record.nType, 500, 514)) {
                id = BayChannelOfNumber(*m_deviceInfo, dev, n);
            } else if (In(record.nType, 800, 804) && IsDynamicSensorType(alarmType)) {
                int units = 0;
                m_deviceInfo->GetUnitCount(dev, Zqo::UNIT_DYNAMIC, &units);
                for (int u = 0; u < units; ++u) {
                    DynChannelInfo c;
                    if (m_deviceInfo->GetChnlCount(dev, Zqo::UNIT_DYNAMIC, u) > 0 &&
                        m_deviceInfo->GetChnlInfoByIndex(dev, Zqo::UNIT_DYNAMIC, u, n, &c) == 0) {
                        id = c.strChannelId;
                        break;
                    }
                }
            } else {
                EncChannelInfo c;
                if (m_deviceInfo->GetChnlInfoByIndex(dev, Zqo::UNIT_ENCODER, 0, n, &c) == 0)
                    id = c.strChannelId;
            }
            if (!id.empty() && id == sourceId)
                return true;
        }
    }
    for (const auto* entry : entries)
        for (int32_t n : entry->second.inputs) {
            AlarmInChannelInfo c;
            if (m_deviceInfo->GetChnlInfoByIndex(entry->first.c_str(), Zqo::UNIT_ALARM_IN, 0, n, &c) == 0 &&
                c.strChannelId == sourceId)
                return true;
        }
    return false;
}

int CAlarmAnalyse::MatchAlarmScheme(const std::string& sourceId, int32_t alarmType, int64_t alarmTime,
                                    uint64_t& schemeId, int32_t& level)
{
    uint64_t bestId = 0;
    int32_t bestLevel = 0;
    std::string device;
    const bool known = SourceDevice(sourceId, alarmType, device);
    for (const auto& candidate : CandidateRules(known, device)) {
        auto s = m_schemes.find(candidate.first);
        if (s == m_schemes.end())
            continue;
        const std::vector<size_t>& rules = candidate.second;
        std::string name;
        if (!FirstName(*s->second, name))
            continue;
        auto listed = schemeList.find(name);
        if (listed == schemeList.end() || listed->second.nStatus == 0)
            continue;
        auto config = m_configs.find(s->first);
        if (config == m_configs.end())
            continue;
        const int32_t l = GetAlarmLevel(alarmTime, *config->second);
        bool covers = false;
        for (size_t i : rules)
            if ((covers = IsRuleCovering(sourceId, alarmType, *s->second->Enables()[i])))
                break;
        if (!covers)
            continue;
        if (bestLevel == 0)
            bestLevel = l;
        if (bestId == 0)
            bestId = s->first;
        if (l < bestLevel) {
            bestLevel = l;
            bestId = s->first;
        }
    }
    if (bestId == 0 || bestLevel == 0)
        return -1;
    schemeId = bestId;
    level = bestLevel;
    return 0;
}

int CAlarmAnalyse::FillAlarmLinkInfo(const std::string& sourceId, uint64_t schemeId, int32_t level, int32_t alarmType,
                                     AlarmLinkInfo* info)
{
    if (!info || !m_deviceInfo)
        return -1;
    const char* s = sourceId.c_str();
    int32_t channelNo = 0;
    std::string channelName;
    DeviceInfo device;
    if (alarmType == 5 || alarmType == 6 || alarmType == 16) {
        if (m_deviceInfo->GetChnlDeviceInfo(s, &device) != 0)
            return -1;
    } else if (IsCheckpointType(alarmType)) {
        BayChannelInfo bay;
        if (m_deviceInfo->GetBayChnlInfo(s, &bay) == 0) {
            channelNo = bay.nChannelIndex;
            channelName = bay.strName;
        }
    } else {
        ChannelInfo channel;
        if (m_deviceInfo->GetChnlBaseInfo(s, &channel) != 0)
            return -1;
        channelNo = channel.nChannelIndex;
        channelName = channel.strName;
    }
    if (m_deviceInfo->GetChnlDeviceInfo(s, &device) != 0)
        return -1;
    info->m_mapLinkVideo.clear();
    info->m_mapLinkAction.clear();
    const int cls = AlarmClassOf(alarmType);
    if (cls == 0)
        return -1;
    if (cls == 1) {
        info->m_strSourceId = device.strDeviceId;
        info->m_strSourceName = device.strName;
    } else {
        info->m_strSourceId = sourceId;
        info->m_strSourceName = device.strName + "-" + channelName;
    }
    info->m_nAlarmType = alarmType;
    auto doc = m_schemes.find(schemeId);
    if (doc == m_schemes.end())
        return -1;
    bool qualified = false;
    int32_t ruleNo = 0;
    // Only rules naming the device can qualify; they are walked in rule order.
    const SourceIndex& index = Sources();
    auto named = index.byDevice.find(device.strDeviceId);
    const std::vector<size_t> none;
    const std::vector<size_t>* rules = &none;
    if (named != index.byDevice.end()) {
        auto inScheme = named->second.find(schemeId);
        if (inScheme != named->second.end())
            rules = &inScheme->second;
    }
    for (size_t i : *rules) {
        const qbx::DRef<AlarmEnable>& rule = doc->second->Enables()[i];
        auto entry = rule->devices.find(device.strDeviceId);
        if (entry == rule->devices.end())
            continue;
        if (cls != 1) {
            const std::vector<int32_t>& numbers =
                IsInputType(alarmType) ? entry->second.inputs : entry->second.channels;
            if (numbers.empty() || numbers.front() != channelNo)
                continue;
        }
        if (!rule->alarmTypes.Has(alarmType))
            continue;
        qualified = true;
        ruleNo = rule->ruleId;
        info->m_strRuleSound = rule->soundFile;
    }
    auto config = m_configs.find(schemeId);
    if (!qualified || config == m_configs.end())
        return -1;
    const AlarmConfig& c = *config->second;
    ActionLinkList actions;
    c.GetLinkActions(ruleNo, actions);
    for (const ActionLinkItem& a : actions) {
        AlarmLinkAction& out = info->m_mapLinkAction[a.deviceId];
        out.m_strDeviceName = a.deviceName;
        out.m_nStayTime = a.stayTime;
        out.m_bAutoOpen = a.autoOpen == 1;
    }
    VideoLinkList videos;
    c.GetLinkVideos(ruleNo, videos);
    for (const VideoLinkItem& v : videos) {
        AlarmLinkVideo& out = info->m_mapLinkVideo[v.deviceId];
        out.m_nPrePoint = v.prePoint;
        out.m_strDeviceName = v.deviceName;
        out.m_nStayTime = v.stayTime;
    }
    info->m_bAlarmAlwaysFlash = c.GetAlarmAlwaysFlash();
    info->m_bPlaySoundLoop = c.GetPlaySoundLoop();
    info->m_nLoopCount = c.GetLoopCount();
    info->m_bAutoShowPic = c.GetAutoShowPic();
    info->m_nAlarmLevel = level;
    AlarmNotice notice;
    if (c.GetNoticeFile(alarmType, notice) == 0)
        info->m_strNoticeSound = notice.file;
    return 0;
}

int CAlarmAnalyse::GetLinkVideoIds(const char* sourceId, int32_t alarmType, int64_t alarmTime,
                                   std::list<std::string>& videoIds)
{
    if (!sourceId)
        return -1;
    qbx::DMutexGuard guard(m_mutex);
    std::string device;
    const bool known = SourceDevice(sourceId, alarmType, device);
    for (const auto& candidate : CandidateRules(known, device)) {
        auto s = m_schemes.find(candidate.first);
        std::string name;
        if (s == m_schemes.end() || !FirstName(*s->second, name) || !schemeList.count(name))
            continue;
        const AlarmEnable* covering = nullptr;
        for (size_t i : candidate.second)
            if (IsRuleCovering(sourceId, alarmType, *s->second->Enables()[i])) {
                covering = s->second->Enables()[i].get();
                break;
            }
        auto config = m_configs.find(s->first);
        if (!covering || config == m_configs.end())
            continue;
        GetAlarmLevel(alarmTime, *config->second);
        bool hasText = false;
        std::unique_ptr<AlarmConfig> parsed = ParseFirstConfig(*s->second, hasText);
        if (!parsed)
            continue;
        VideoLinkList videos;
        parsed->GetLinkVideos(covering->ruleId, videos);
        for (const VideoLinkItem& v : videos)
            videoIds.push_back(v.deviceId);
    }
    return 0;
}

void CAlarmAnalyse::NotifyAnalysed(const std::string& sourceId, int32_t alarmType, int64_t alarmTime,
                                   AlarmLinkInfo* info, bool withSchemeName)
{
    uint64_t schemeId = 0;
    int32_t level = 0;
    if (!CheckAlarmSource(sourceId, alarmType) ||
        MatchAlarmScheme(sourceId, alarmType, alarmTime, schemeId, level) != 0)
        return;
    if (FillAlarmLinkInfo(sourceId, schemeId, level, alarmType, info) != 0)
        return;
    if (withSchemeName)
        FirstName(*m_schemes[schemeId], info->m_strSchemeName);
    info->m_nAlarmType = alarmType;
    ForListeners([info](IAlarmListener* l) { l->OnAlarmNotify(info); });
}

int CAlarmAnalyse::DealWithReportAlarm(Pavo::ADSReportAlarmMsg* m)
{
    if (!analyseEnabled || m->nResult != 0 || m->nKind != Pavo::PAVO_KIND_NOTIFY)
        return -1;
    const int32_t t = m->nAlarmType;
    if (In(t, 1201, 1299)) {
        qbx::DRef<AlarmLinkInfo> sys = qbx::DRef<AlarmLinkInfo>::adopt(new AlarmLinkInfo());
        sys->m_strSourceId = m->szSourceId;
        sys->m_strMessage = m->szMessage;
        sys->m_nAlarmType = t;
        sys->m_nAlarmStatus = m->nStatus;
        sys->m_nAlarmTime = Low32(m->nAlarmTime);
        ForListeners([&](IAlarmListener* l) { l->OnSystemAlarmNotify(sys.get()); });
    }
    if (In(t, 301, 999))
        ForListeners([m, t](IAlarmListener* l) {
            l->OnAlarmIvsNotify(m->szSourceId, t, m->nStatus, m->szChannelName, m->szDeviceName, m->nAlarmTime,
                                m->szMessage, m->data.Data(), m->data.Length(), m->picData.Data(), m->picData.Length());
        });
    if (t == 8 || In(t, 40, 70) || In(t, 81, 89))
        ForListeners([m](IAlarmListener* l) { l->OnADSReportAlarm(m); });
    qbx::DRef<AlarmLinkInfo> info = qbx::DRef<AlarmLinkInfo>::adopt(new AlarmLinkInfo());
    info->m_strAlarmId = m->szAlarmId;
    info->m_strMessage = m->szMessage;
    info->m_nAlarmStatus = m->nStatus;
    info->m_nAlarmTime = Low32(m->nAlarmTime);
    NotifyAnalysed(m->szSourceId, t, m->nAlarmTime, info.get(), true);
    return 0;
}

int CAlarmAnalyse::DealWithPeccancyAlarm(Pavo::ADSPeccancyAlarmMsg* m)
{
    if (!analyseEnabled || m->nResult != 0 || m->nKind != Pavo::PAVO_KIND_NOTIFY)
        return -1;
    ForListeners([m](IAlarmListener* l) { l->OnADSPeccancyAlarm(m); });
    if (!m_deviceInfo)
        return 0;
    EncChannelInfo channel;
    std::string source;
    if (m_deviceInfo->GetChnlInfoByIndex(m->szDriverId, Zqo::UNIT_ENCODER, 0, 0, &channel) == 0)
        source = channel.strChannelId;
    qbx::DRef<AlarmLinkInfo> info = qbx::DRef<AlarmLinkInfo>::adopt(new AlarmLinkInfo());
    info->m_strAlarmId = m->szAlarmId;
    info->m_strMessage = m->szMessage;
    info->m_nAlarmStatus = 1;
    info->m_nAlarmTime = Low32(m->nAlarmTime);
    NotifyAnalysed(source, m->nAlarmType, m->nAlarmTime, info.get(), false);
    return 0;
}

int CAlarmAnalyse::DealWithPicAlarm(Pavo::PicDpAlarmMsg* m)
{
    if (!m->alarm || !analyseEnabled || m->nResult != 0 || m->nKind != Pavo::PAVO_KIND_NOTIFY)
        return -1;
    const Pavo::PicDpAlarmInfo& a = *m->alarm;
    qbx::DRef<AlarmLinkInfo> info = qbx::DRef<AlarmLinkInfo>::adopt(new AlarmLinkInfo());
    info->m_nAlarmStatus = 1;
    info->m_nAlarmTime = Low32(a.nAlarmTime);
    info->m_strPicMessage = Fixed(a.szMessage).substr(0, 31);
    info->m_nCarColor = a.nCarColor;
    info->m_nCarNumColor = a.nCarNumColor;
    info->m_nWayNo = a.nWayNo;
    info->m_nPicPort = a.nPicPort;
    info->m_nPicPortY = a.nPicPortY;
    info->m_strPtsIp = Fixed(a.szPtsIp);
    info->m_strPtsIpY = Fixed(a.szPtsIpy);
    for (int i = 0; i < 6; ++i)
        info->m_strPicPath[i] = Fixed(a.szImgPath[i]);
    NotifyAnalysed(Fixed(a.szChannelId), a.nAlarmType, a.nAlarmTime, info.get(), false);
    return 0;
}

} // namespace Wyn
