// Display texts of alarm states, channel names and spoken alarms, and the
// state of a confirmation's state bit.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QTranslator>

#include "tests/fakes/DeviceInfoFake.h"
#include "ui/AlarmLink/AlarmDisplayTexts.h"
#include "ui/AlarmLink/QAlarmLinkControlBtnDlg.h"
#include "ui/AlarmManage/Alarm_Info.h"

namespace {

TEST(AlarmTexts, StateTexts)
{
    const struct {
        int state;
        const char* text;
    } cases[] = {{0, "Pending"},     {1, "Reslove"}, {2, "Suggestted"}, {3, "Ignored"},
                 {4, "UnProcessed"}, {5, "Unknow"},  {-1, "Unknow"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Wyn::AlarmStateText(c.state), QLatin1String(c.text)) << c.state;
        EXPECT_EQ(Wyn::AlarmDealWithStateText(c.state), QLatin1String(c.text)) << c.state;
    }
}

TEST(AlarmTexts, ChannelDisplayNames)
{
    const struct {
        const char* device;
        const char* channel;
        bool keep;
        const char* expected;
    } cases[] = {
        {"Lobby", "Lobby_Cam1", true, "Lobby_Cam1"},
        {"Lobby", "Cam1", true, "Lobby_Cam1"},
        {"Lobby", "Lobby-Cam1", true, "Lobby-Cam1"},
        {"Lobby", "East Lobby-Cam1", true, "East Lobby-Cam1"},
        {"Lobby", "Lobby Cam1", true, "Lobby_Lobby Cam1"},
        {"Lobby", "Lobby_Cam1", false, "Lobby-Lobby_Cam1"},
        {"Lobby", "Cam1", false, "Lobby-Cam1"},
        {"", "Cam1", false, "-Cam1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Wyn::MakeChannelDisplayName(c.device, c.channel, c.keep), c.expected) << c.channel << c.keep;
}

class IndexedDevices : public Wyn::DeviceInfoFake {
public:
    int GetChnlInfoByIndex(const char*, int unitType, int unit, int pos, Wyn::ChannelInfo* out, int) override
    {
        asked.push_back(unitType * 100 + unit);
        out->nChannelIndex = pos;
        out->strName = "Cam" + std::to_string(pos);
        return unitType == 1 ? 0 : -1;
    }
    int GetUnitCount(const char*, int, int* out) override
    {
        *out = 2;
        return 0;
    }
    int GetChnlCount(const char*, int, int) override { return 0; }
    std::vector<int> asked;
};

TEST(AlarmTexts, ChannelDisplayNameLookups)
{
    IndexedDevices devices;
    Wyn::DeviceInfo encoder;
    encoder.strDeviceId = "d1";
    encoder.strName = "Lobby";
    std::string out = "before";
    EXPECT_EQ(Wyn::GetChannelDisplayName(encoder, 3, false, &devices, &out), 0);
    EXPECT_EQ(out, "Lobby-Cam3");
    EXPECT_EQ(Wyn::GetChannelDisplayName(encoder, 3, false, nullptr, &out), -1);
    EXPECT_EQ(Wyn::GetChannelDisplayName(encoder, 3, false, &devices, nullptr), -1);

    // A dynamic device whose units have no channels: nothing asked, target kept.
    Wyn::DeviceInfo dynamic = encoder;
    dynamic.nType = 801;
    out = "before";
    devices.asked.clear();
    EXPECT_EQ(Wyn::GetChannelDisplayName(dynamic, 1, true, &devices, &out), -1);
    EXPECT_EQ(out, "before");
    EXPECT_TRUE(devices.asked.empty());

    Wyn::DeviceInfo door = encoder;
    door.nType = 701;
    EXPECT_EQ(Wyn::GetChannelDisplayName(door, 1, true, &devices, &out), -1);
    EXPECT_EQ(out, "before");
}

TEST(AlarmTexts, SpeechText)
{
    // The words untranslated (no translator is installed here), the type named by the
    // alarm-type table, an unknown type by the unknown text.
    EXPECT_EQ(Wyn::AlarmSpeechText(1, ""), QStringLiteral("Channelhappenvideo lost"));
    EXPECT_EQ(Wyn::AlarmSpeechText(1, "Gate"), QStringLiteral("ChannelGatehappenvideo lost"));
    EXPECT_EQ(Wyn::AlarmSpeechText(1, nullptr), QStringLiteral("Channelhappenvideo lost"));
    EXPECT_EQ(Wyn::AlarmSpeechText(3, "Dock"), QStringLiteral("ChannelDockhappenmotion detect"));
    EXPECT_EQ(Wyn::AlarmSpeechText(999, "Gate"), QStringLiteral("ChannelGatehappenSTR_ALARM_UNKNOWN"));
}

TEST(AlarmTexts, ConfirmationStateBit)
{
    const struct {
        long long bit;
        int state;
    } cases[] = {{0, 0}, {1, 0}, {-1, 0}, {-16, 0}, {2, 1}, {4, 2}, {8, 3}, {16, 4}, {24, 4}, {1LL << 40, 40}};
    for (const auto& c : cases)
        EXPECT_EQ(Wyn::DealStateFromBit(c.bit), c.state) << c.bit;
}

} // namespace

namespace {

// The linkage window's pause box reads in the console's language.
TEST(AlarmTexts, LinkPauseBoxIsTranslated)
{
    const QString bin = qEnvironmentVariable("TOLVA_BIN_DIR");
    const struct {
        const char* folder;
        const char* text;
    } cases[] = {{"Language_en/UiAlarmLink_en.qm", "Pause refresh"},
                 {"Language_zh/UiAlarmLink_zh.qm", "\xe6\x9a\x82\xe5\x81\x9c\xe5\x88\xb7\xe6\x96\xb0"}};
    for (const auto& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(bin + "/Language/" + c.folder)) << c.folder;
        QCoreApplication::installTranslator(&translator);
        Wyn::QAlarmLinkControlBtnDlg bar;
        EXPECT_EQ(bar.PauseBox()->text(), QString::fromUtf8(c.text)) << c.folder;
        QCoreApplication::removeTranslator(&translator);
    }
    Wyn::QAlarmLinkControlBtnDlg untranslated;
    EXPECT_EQ(untranslated.PauseBox()->text(), QString::fromUtf8("\xe6\x9a\x82\xe5\x81\x9c\xe5\x88\xb7\xe6\x96\xb0"));
}

} // namespace
