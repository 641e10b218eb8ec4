#include "ui/AlarmScheme/SchemeDocuments.h"

#include <memory>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/AlarmLink/AlarmDisplayTexts.h"

namespace Wyn {

namespace {

const unsigned kConfigBuffer = 0x200000;

AlarmLinkChannel_t FromItem(const std::string& id, const std::string& name, int32_t flag, int32_t stay)
{
    AlarmLinkChannel_t c;
    c.strChannelId = id;
    c.strChannelName = name;
    c.nFlag = flag;
    c.nStayTime = stay;
    return c;
}

// The source's display name from the organisation; false when it does not resolve.
bool ResolveName(IDeviceInfoComponent* deviceInfo, const AlarmEnableDevice& device, std::string& name)
{
    DeviceInfo record;
    if (deviceInfo->GetDeviceInfo(device.id.c_str(), &record) != 0)
        return false;
    name = record.strName;
    if (!device.channels.empty() &&
        GetChannelDisplayName(record, device.channels.front(), true, deviceInfo, &name) != 0)
        return false;
    if (!device.inputs.empty()) {
        AlarmInChannelInfo input;
        if (deviceInfo->GetChnlInfoByIndex(device.id.c_str(), 3, 0, device.inputs.front(), &input) != 0 ||
            input.nChannelIndex != device.inputs.front())
            return false;
        name += "-" + input.strName;
    }
    return true;
}

bool PrintConfig(const AlarmConfig& config, std::string& text)
{
    std::unique_ptr<char[]> buffer(new char[kConfigBuffer]());
    int length = 0;
    if (config.SaveBuffer(buffer.get(), kConfigBuffer, length) == 0) {
        text.assign(buffer.get(), size_t(length));
        return true;
    }
    if (length <= 0)
        return false;
    buffer.reset(new char[size_t(length) + 1]());
    if (config.SaveBuffer(buffer.get(), unsigned(length) + 1, length) != 0)
        return false;
    text.assign(buffer.get(), size_t(length));
    return true;
}

} // namespace

void ApplySchemeConfig(const AlarmConfig& config, AlarmScheme_t& scheme)
{
    scheme.nDivide = config.GetDivide();
    scheme.nOtherLevel = config.GetDefaultLevel();
    scheme.nSoundMode = config.GetLoopCount();
    scheme.bMapFlash = config.GetAlarmAlwaysFlash() ? 1 : 0;
    scheme.bLoopPlay = config.GetPlaySoundLoop() ? 1 : 0;
    scheme.bAutoPicture = config.GetAutoShowPic() ? 1 : 0;
    scheme.mapSoundTable.clear();
    for (const auto& n : config.Notices())
        scheme.mapSoundTable[n.first] = AlarmTypeSound{n.first, n.second.name, n.second.file};
    scheme.vecTimeSections.clear();
    for (const AlarmConfigPeriod& p : config.Periods()) {
        TimeSection s;
        s.nBeginHour = p.beginHour;
        s.nBeginMinute = p.beginMinute;
        s.nBeginSecond = p.beginSecond;
        s.nEndHour = p.endHour;
        s.nEndMinute = p.endMinute;
        s.nEndSecond = p.endSecond;
        s.nLevel = p.level;
        scheme.vecTimeSections.push_back(s);
    }
}

bool ApplySchemeMetadata(const AlarmSchemeData& data, AlarmScheme_t& scheme)
{
    if (data.Metadata().empty())
        return false;
    const AlarmMetadata& m = *data.Metadata().front();
    scheme.nSchemeId = int64_t(m.schemeId);
    scheme.nTemplateId = m.templateId;
    scheme.strName = m.schemeName;
    if (const std::string* description = m.GetOther(0))
        scheme.strDescription = *description;
    return true;
}

void LoadSchemeSources(const AlarmSchemeData& data, const AlarmConfig& config, IDeviceInfoComponent* deviceInfo,
                       AlarmScheme_t& scheme)
{
    scheme.lstSources.clear();
    for (const auto& rule : data.Enables()) {
        if (rule->alarmTypes.empty() || rule->devices.empty())
            continue;
        const AlarmTypeList::Entry& type = *rule->alarmTypes.begin();
        const AlarmEnableDevice& device = rule->devices.begin()->second;
        AlarmSchemeSource_t source;
        source.nAlarmType = type.type;
        source.strAlarmTypeName = rule->alarmTypes.TextOf(type);
        source.strDeviceId = rule->devices.begin()->first;
        source.strSoundFile = rule->soundFile;
        if (deviceInfo && !ResolveName(deviceInfo, device, source.strName))
            continue;
        if (!device.channels.empty())
            source.nChannelIndex = device.channels.front();
        if (!device.inputs.empty())
            source.nInputIndex = device.inputs.front();
        ::ActionLinkList actions;
        config.GetLinkActions(rule->ruleId, actions);
        for (const ActionLinkItem& a : actions)
            source.lstLinkActions.push_back(FromItem(a.deviceId, a.deviceName, a.autoOpen, a.stayTime));
        ::VideoLinkList videos;
        config.GetLinkVideos(rule->ruleId, videos);
        for (const VideoLinkItem& v : videos)
            source.lstLinkVideos.push_back(FromItem(v.deviceId, v.deviceName, v.prePoint, v.stayTime));
        scheme.lstSources.push_back(source);
    }
}

void BuildSchemeConfig(const AlarmScheme_t& scheme, AlarmConfig& config)
{
    int32_t rule = 0;
    for (const AlarmSchemeSource_t& source : scheme.lstSources) {
        ::ActionLinkList actions;
        for (const AlarmLinkChannel_t& a : source.lstLinkActions)
            actions.push_back(ActionLinkItem{a.strChannelId, a.strChannelName, a.nFlag, a.nStayTime});
        ::VideoLinkList videos;
        for (const AlarmLinkChannel_t& v : source.lstLinkVideos)
            videos.push_back(VideoLinkItem{v.strChannelId, v.strChannelName, v.nFlag, v.nStayTime});
        config.SetLinkActions(rule, actions);
        config.SetLinkVideos(rule, videos);
        ++rule;
    }
    for (const TimeSection& s : scheme.vecTimeSections) {
        AlarmConfigPeriod p;
        p.beginHour = s.nBeginHour;
        p.beginMinute = s.nBeginMinute;
        p.beginSecond = s.nBeginSecond;
        p.endHour = s.nEndHour;
        p.endMinute = s.nEndMinute;
        p.endSecond = s.nEndSecond;
        p.level = s.nLevel;
        config.AddPeriod(p);
    }
    for (const auto& e : scheme.mapSoundTable) {
        AlarmNotice n;
        n.id = e.first;
        n.name = e.second.strName;
        n.file = e.second.strSoundFile;
        config.AddNotice(e.first, n);
    }
    config.SetDefaultLevel(scheme.nOtherLevel);
    config.SetDivide(scheme.nDivide);
    config.SetAlarmAlwaysFlash(scheme.bMapFlash != 0);
    config.SetPlaySoundLoop(scheme.bLoopPlay != 0);
    config.SetAutoShowPic(scheme.bAutoPicture != 0);
    config.SetLoopCount(scheme.nSoundMode);
}

int BuildSchemeDocuments(const AlarmScheme_t& scheme, int32_t metadataTemplateId, AlarmSchemeData& data)
{
    const uint64_t id = uint64_t(scheme.nSchemeId);
    int32_t rule = 0;
    for (const AlarmSchemeSource_t& source : scheme.lstSources) {
        qbx::DRef<AlarmEnable> enable = data.AddEnable(id);
        enable->SetRuleId(rule++);
        AlarmEnableDevice* device = enable->AddDevice(source.strDeviceId);
        if (source.nChannelIndex >= 0)
            device->AddChannel(source.nChannelIndex);
        if (source.nInputIndex >= 0)
            device->AddInput(source.nInputIndex);
        enable->SetAlarmType(source.nAlarmType, source.strAlarmTypeName);
        enable->SetSoundFile(source.strSoundFile);
    }
    AlarmConfig config;
    BuildSchemeConfig(scheme, config);
    std::string text;
    if (!PrintConfig(config, text))
        return 5;
    data.AddLink(id)->AddTodo(text);
    qbx::DRef<AlarmMetadata> metadata = data.AddMetadata(id);
    metadata->SetSchemeName(scheme.strName);
    metadata->SetTemplateId(metadataTemplateId);
    metadata->AddOther(scheme.strDescription);
    return 0;
}

} // namespace Wyn
