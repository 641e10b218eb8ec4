// A scheme record and its documents: sources resolved through the
// organisation (or kept nameless without it), rules left out when their
// device, channel or input is gone, and what a record writes.
#include <gtest/gtest.h>

#include "components/AlarmAnalyse/XMLAlarmParser.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "ui/AlarmScheme/SchemeDocuments.h"

namespace {

// Devices D1 (encoder, channels 1 and 2) and D2 (alarm inputs 1 and 3).
class Organisation : public Wyn::DeviceInfoFake {
public:
    int GetDeviceInfo(const char* id, Wyn::DeviceInfo* out) override
    {
        const std::string d = id;
        if (d != "D1" && d != "D2")
            return -1;
        out->strDeviceId = d;
        out->strName = d == "D1" ? "Gate" : "Host";
        out->nType = 1;
        return 0;
    }
    int GetChnlInfoByIndex(const char* dev, int unitType, int, int pos, Wyn::ChannelInfo* out, int) override
    {
        const std::string d = dev;
        if (d == "D1" && unitType == 1 && (pos == 1 || pos == 2)) {
            out->nChannelIndex = pos;
            out->strName = "Cam" + std::to_string(pos);
            return 0;
        }
        if (d == "D2" && unitType == 3 && (pos == 1 || pos == 3)) {
            out->nChannelIndex = pos;
            out->strName = "Input" + std::to_string(pos);
            return 0;
        }
        return -1;
    }
};

std::string Rule(int rule, const std::string& device, const std::string& object, int type = 3)
{
    const std::string t = std::to_string(type);
    return "<AlarmEnable schemeID=\"5\" ruleID=\"" + std::to_string(rule) + "\"><Type><AlarmType type=\"" + t +
           "\" baseType=\"type" + t + "\"/></Type><Object><Device id=\"" + device + "\">" + object +
           "</Device></Object><Sound><AlarmSound soundfile=\"say " + device + "\"/></Sound></AlarmEnable>";
}

AlarmSchemeData Parse(const std::string& rules)
{
    std::string text = "<Alarm><AlarmMetadata schemeID=\"5\" templateID=\"4\" schemeName=\"S\"><Other>d</Other>"
                       "</AlarmMetadata>" +
                       rules + "</Alarm>";
    AlarmSchemeData data;
    EXPECT_EQ(0, XMLAlarmParser(&data).ParseBuffer(&text[0], int(text.size()) + 1, true)) << text;
    return data;
}

TEST(SchemeDocuments, SourcesResolvedThroughTheOrganisation)
{
    const AlarmSchemeData data = Parse(Rule(0, "D1", "<Channel num=\"2\"/>") + Rule(1, "D2", "<Input num=\"3\"/>", 2) +
                                       Rule(2, "Gone", "<Channel num=\"1\"/>") + Rule(3, "D1", "<Channel num=\"9\"/>") +
                                       Rule(4, "D2", "<Input num=\"2\"/>") + Rule(5, "D1", ""));
    AlarmConfig config;
    config.SetLinkVideos(1, {VideoLinkItem{"D1$1$0$2", "Cam2", 3, 40}});
    Organisation org;
    Wyn::AlarmScheme_t scheme;
    ASSERT_TRUE(Wyn::ApplySchemeMetadata(data, scheme));
    EXPECT_EQ(scheme.nSchemeId, 5);
    EXPECT_EQ(scheme.nTemplateId, 4);
    EXPECT_EQ(scheme.strDescription, "d");
    Wyn::LoadSchemeSources(data, config, &org, scheme);
    ASSERT_EQ(scheme.lstSources.size(), 3u);
    auto it = scheme.lstSources.begin();
    EXPECT_EQ(it->strName, "Gate_Cam2");
    EXPECT_EQ(it->nChannelIndex, 2);
    EXPECT_EQ(it->nInputIndex, -1);
    EXPECT_EQ(it->strSoundFile, "say D1");
    ++it;
    EXPECT_EQ(it->strName, "Host-Input3");
    EXPECT_EQ(it->nInputIndex, 3);
    EXPECT_EQ(it->nAlarmType, 2);
    EXPECT_EQ(it->strAlarmTypeName, "type2");
    ASSERT_EQ(it->lstLinkVideos.size(), 1u);
    EXPECT_EQ(it->lstLinkVideos.front().nFlag, 3);
    EXPECT_EQ(it->lstLinkVideos.front().nStayTime, 40);
    ++it;
    EXPECT_EQ(it->strName, "Gate"); // a device object without numbers
    // Without the organisation every rule with type and device stays, nameless; loading twice gives the same.
    Wyn::LoadSchemeSources(data, config, nullptr, scheme);
    Wyn::LoadSchemeSources(data, config, nullptr, scheme);
    ASSERT_EQ(scheme.lstSources.size(), 6u);
    EXPECT_EQ(scheme.lstSources.front().strName, "");
    EXPECT_EQ(scheme.lstSources.front().strDeviceId, "D1");
}

TEST(SchemeDocuments, RecordWritesOneRulePerSource)
{
    Wyn::AlarmScheme_t scheme;
    scheme.nSchemeId = 0x100000002LL;
    scheme.strName = "W";
    scheme.nSoundMode = 4;
    Wyn::AlarmSchemeSource_t none;
    none.strDeviceId = "D9";
    none.nAlarmType = 16;
    Wyn::AlarmSchemeSource_t input;
    input.strDeviceId = "D2";
    input.nInputIndex = 0;
    input.nAlarmType = 2;
    input.lstLinkActions.push_back(Wyn::AlarmLinkChannel_t{"D2$4$0$1", "Siren", 1, 25});
    scheme.lstSources = {none, input};
    AlarmSchemeData data;
    ASSERT_EQ(0, Wyn::BuildSchemeDocuments(scheme, 0, data));
    ASSERT_EQ(data.Enables().size(), 2u);
    EXPECT_EQ(data.Enables()[0]->ruleId, 0);
    EXPECT_EQ(data.Enables()[1]->ruleId, 1);
    EXPECT_EQ(data.Enables()[0]->schemeId, 0x100000002ULL);
    const AlarmEnableDevice& d9 = data.Enables()[0]->devices.at("D9");
    EXPECT_TRUE(d9.channels.empty() && d9.inputs.empty());
    EXPECT_EQ(data.Enables()[1]->devices.at("D2").inputs, std::vector<int32_t>{0});
    ASSERT_EQ(data.Metadata().size(), 1u);
    EXPECT_EQ(data.Metadata()[0]->templateId, 0);
    AlarmConfig config;
    const std::string& text = *data.Links()[0]->GetTodo(0);
    ASSERT_EQ(0, config.ParseBuffer(text.c_str(), int(text.size())));
    EXPECT_EQ(config.GetLoopCount(), 4);
    ActionLinkList actions;
    ASSERT_EQ(0, config.GetLinkActions(1, actions));
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions.front().stayTime, 25);
}

TEST(SchemeDocuments, ConfigurationLongerThanTheFirstBufferIsStillWritten)
{
    Wyn::AlarmScheme_t scheme;
    scheme.strName = "Big";
    Wyn::AlarmSchemeSource_t source;
    source.strDeviceId = "D1";
    for (int i = 0; i < 40; ++i)
        source.lstLinkVideos.push_back(Wyn::AlarmLinkChannel_t{std::string(1000, 'c') + std::to_string(i), "n", 0, 20});
    scheme.lstSources.assign(60, source);
    AlarmSchemeData data;
    ASSERT_EQ(0, Wyn::BuildSchemeDocuments(scheme, 1, data));
    EXPECT_GT(data.Links()[0]->GetTodo(0)->size(), size_t(0x200000));
}

} // namespace
