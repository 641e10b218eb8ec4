#pragma once
// A large alarm scheme: one rule per source device (500), each with its
// channel and many alarm types, and an alarm configuration linking a video
// to every source.
#include <string>

#include "components/AlarmAnalyse/AlarmConfig.h"
#include "components/AlarmAnalyse/XMLAlarmParser.h"

namespace benchalarm {

// typesPerRule alarm types from firstType on; sources are device prefix + index.
inline std::string MakeScheme(uint64_t schemeId, const std::string& name, int sources, int typesPerRule,
                              const std::string& devicePrefix, int firstType = 301)
{
    AlarmConfig config;
    config.SetDefaultLevel(2);
    AlarmSchemeData d;
    qbx::DRef<AlarmMetadata> meta = d.AddMetadata(schemeId);
    meta->SetSchemeName(name);
    meta->AddOther("generated");
    for (int i = 0; i < sources; ++i) {
        qbx::DRef<AlarmEnable> rule = d.AddEnable(schemeId);
        rule->SetRuleId(i);
        for (int t = 0; t < typesPerRule; ++t)
            rule->SetAlarmType(firstType + t, std::to_string(firstType + t));
        const std::string device = devicePrefix + std::to_string(i);
        rule->AddDevice(device)->AddChannel(0);
        config.SetLinkVideos(i, VideoLinkList{VideoLinkItem{device + "$1$0$0", "video " + std::to_string(i), 1, 20}});
    }
    int length = 0;
    char probe[1];
    config.SaveBuffer(probe, 1, length);
    std::string text(size_t(length) + 1, '\0');
    config.SaveBuffer(&text[0], unsigned(text.size()), length);
    text.resize(size_t(length));
    d.AddLink(schemeId)->AddTodo(text);
    std::string out;
    XMLAlarmParser::Print(&d, ALARM_SECTION_ALL, out);
    return out;
}

} // namespace benchalarm
