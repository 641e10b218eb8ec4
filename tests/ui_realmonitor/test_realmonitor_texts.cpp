// Texts of the live view's device windows and the configuration program's command line.
#include <gtest/gtest.h>

#include <cstring>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/RealMonitor/LiveDeviceTexts.h"

using namespace Wyn;

namespace {
QString ValueOf(const QStringList& list, const char* label)
{
    const int i = list.indexOf(QLatin1String(label));
    return i >= 0 && i + 1 < list.size() ? list[i + 1] : QStringLiteral("<missing>");
}
} // namespace

TEST(LiveDeviceTexts, ChannelExtensionTheLaterElementWins)
{
    const QString ext =
        QStringLiteral("<CascadeExtension><ResType>1</ResType><ResSubType>7</ResSubType><Status>6</Status>"
                       "<User>a</User><Password>a</Password></CascadeExtension>"
                       "<CascadeExtension><ResType>2</ResType><ResSubType>3</ResSubType><Status>6</Status>"
                       "<User>b</User><Password>secret-b</Password></CascadeExtension>");
    QStringList list;
    ASSERT_TRUE(LiveDeviceTexts::ChannelInfoList(ext, &list, nullptr));
    ASSERT_EQ(26, list.size());
    EXPECT_EQ(QStringLiteral("ResType:"), list[0]);
    EXPECT_EQ(QStringLiteral("Input Switch"), ValueOf(list, "ResType:"));
    EXPECT_EQ(QStringLiteral("heigh gun camera"), ValueOf(list, "ResSubType:"));
    EXPECT_EQ(QStringLiteral("Unknow status"), ValueOf(list, "Status:"));
    EXPECT_EQ(QStringLiteral("b"), ValueOf(list, "User:"));
    // The channel's password is shown masked, never as it stands.
    EXPECT_EQ(QStringLiteral("******"), ValueOf(list, "Passwd:"));
    EXPECT_FALSE(list.join(QLatin1Char(' ')).contains(QLatin1String("secret")));
    EXPECT_EQ(QStringLiteral("Unknow type"), ValueOf(list, "TargetType:"));
    const QStringList labels = {
        "ResType:", "ResSubType:", "TargetType:", "Manfac:", "DecoderTag:", "Status:",  "Model:",
        "User:",    "Passwd:",     "IP:",         "Port:",   "Longitude:",  "Latitude:"};
    for (int i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i], list[2 * i]);
    // The record itself keeps the raw texts of the later element; its last text stays empty.
    ChnlExtInfo info;
    ASSERT_TRUE(LiveDeviceTexts::ReadChnlExtInfo(ext, &info, nullptr));
    EXPECT_EQ(QStringLiteral("2"), info.ResType);
    EXPECT_EQ(QStringLiteral("3"), info.ResSubType);
    EXPECT_EQ(QStringLiteral("secret-b"), info.Password);
    EXPECT_TRUE(info.TargetType.isEmpty());
    EXPECT_TRUE(info.Reserved.isEmpty());
}

TEST(LiveDeviceTexts, ChannelExtensionTables)
{
    struct Row {
        const char* xml;
        const char* label;
        const char* text;
    } rows[] = {
        {"<CascadeExtension><ResSubType>7</ResSubType></CascadeExtension>", "ResSubType:", "Unknow type"},
        {"<CascadeExtension><ResSubType>0</ResSubType></CascadeExtension>",
         "ResSubType:", "controllable common ball camera"},
        {"<CascadeExtension><ResType>1</ResType></CascadeExtension>", "ResType:", "vidicon "},
        {"<CascadeExtension><TargetType>12</TargetType></CascadeExtension>", "TargetType:", "kakou"},
        {"<CascadeExtension><TargetType>1</TargetType></CascadeExtension>", "TargetType:", "Unknow type"},
        {"<CascadeExtension><Status>5</Status></CascadeExtension>", "Status:", "poweroff"},
        {"<CascadeExtension><DecoderTag>h264</DecoderTag></CascadeExtension>", "DecoderTag:", "h264"},
        {"<CascadeExtension><DecoderTag>mjpeg</DecoderTag></CascadeExtension>", "DecoderTag:", "Unknow type"},
        {"<CascadeExtension><Manfac>Acme</Manfac></CascadeExtension>", "Manfac:", "Acme"},
    };
    for (const Row& r : rows) {
        QStringList list;
        ASSERT_TRUE(LiveDeviceTexts::ChannelInfoList(QString::fromLatin1(r.xml), &list, nullptr)) << r.xml;
        EXPECT_EQ(QString::fromLatin1(r.text), ValueOf(list, r.label)) << r.xml;
    }
}

TEST(LiveDeviceTexts, UnreadableExtensionIsAnErrorNotACrash)
{
    for (const char* xml :
         {"<CascadeExtension><ResType>1</CascadeExtension", "not xml at all",
          "<A><CascadeExtension><ResType>1</ResType></CascadeExtension><B><ResSubType>2</ResSubType></B></A>"}) {
        QStringList list;
        QString error;
        EXPECT_FALSE(LiveDeviceTexts::ChannelInfoList(QString::fromLatin1(xml), &list, &error)) << xml;
        EXPECT_FALSE(error.isEmpty()) << xml;
    }
}

TEST(LiveDeviceTexts, DeviceStatusMapsEachLineByItsOwnText)
{
    DeviceStatusInfoMsg_s r{};
    std::strcpy(r.head[1], "OFF "); // Encode
    std::strcpy(r.head[2], "ON");   // Record
    std::strcpy(r.wide, "2026-12-29 03:00:00");
    std::strcpy(r.tail[0], "1000002");  // DevId
    std::strcpy(r.tail[1], "BAD");      // Status
    std::strcpy(r.tail[2], "2");        // AlarmNum
    std::strcpy(r.tail[3], "OFFLINE "); // ONLINE
    std::strcpy(r.tail[4], "a1");
    std::strcpy(r.tail[5], "OFFDUTY");
    std::strcpy(r.tail[6], "a2");
    std::strcpy(r.tail[7], "ALARM "); // a blank too many: unknown
    const QStringList list = LiveDeviceTexts::DeviceStatusList(r);
    const QStringList want = {"ONLINE:",       "OffLine",
                              "Status:",       "UnKnown",
                              "Encode:",       "off",
                              "Record:",       "on",
                              "DeviceTime:",   "2026-12-29 03:00:00",
                              "AlarmNum:",     "2",
                              "DevId:",        "1000002",
                              "AlarmId:",      "a1",
                              "AlarmStatus:",  "OffDuty",
                              "AlarmId2:",     "a2",
                              "AlarmStatus2:", "UnKnown"};
    EXPECT_EQ(want, list);
    std::strcpy(r.tail[3], "OFFLINE"); // without the trailing blank
    std::strcpy(r.head[1], "OFF");
    const QStringList other = LiveDeviceTexts::DeviceStatusList(r);
    EXPECT_EQ(QStringLiteral("UnKnown"), other[1]);
    EXPECT_EQ(QStringLiteral("UnKnown"), other[5]);
}

TEST(LiveDeviceTexts, DeviceInformationAndOperationResults)
{
    DeviceInfoMsg_s r{};
    std::strcpy(r.text[0], "1000001");
    std::memset(r.text[11], 'x', 32); // not terminated: cut at the field
    std::strcpy(r.text[12], "never shown");
    const QStringList list = LiveDeviceTexts::DeviceInfoList(r);
    ASSERT_EQ(24, list.size());
    EXPECT_EQ(QStringLiteral("DevId:"), list[0]);
    EXPECT_EQ(QStringLiteral("1000001"), list[1]);
    EXPECT_EQ(QStringLiteral("DiskRemained:"), list[22]);
    EXPECT_EQ(QString(32, QLatin1Char('x')), list[23]);

    EXPECT_EQ(QStringLiteral("DeviceReboot successful"), LiveDeviceTexts::OperResultText(6, 0));
    EXPECT_EQ(QStringLiteral("DeviceReboot failed"), LiveDeviceTexts::OperResultText(6, 1001524));
    EXPECT_EQ(QStringLiteral("StartManualRecording successful"), LiveDeviceTexts::OperResultText(7, 0));
    EXPECT_EQ(QStringLiteral("StopRecovery failed"), LiveDeviceTexts::OperResultText(4, -1));
    EXPECT_TRUE(LiveDeviceTexts::OperResultText(0, 0).isEmpty());
    EXPECT_TRUE(LiveDeviceTexts::OperResultText(8, 0).isEmpty());
}

TEST(LiveDeviceTexts, ConfigurationProgramArgument)
{
    struct Row {
        int type, devType;
    } rows[] = {{1, 2}, {10, 2}, {2, 3}, {6, 1}, {3, 0}, {0, 0}, {501, 0}};
    for (const Row& r : rows)
        EXPECT_EQ(r.devType, LiveDeviceTexts::ConfigDevType(r.type)) << r.type;

    DeviceInfo d;
    d.strIp = "10.0.0.5";
    d.nPort = 37777;
    d.strUser = "admin";
    d.strPassword = "pa ss;rm -rf";
    d.nType = 6;
    EXPECT_EQ(QStringLiteral("DevIP:10.0.0.5 DevPort:37777 UserName:admin Password:pa ss;rm -rf DevType:1"),
              LiveDeviceTexts::ConfigArgument(d));
    d.strDeviceIp = "192.168.1.9";
    EXPECT_TRUE(LiveDeviceTexts::ConfigArgument(d).startsWith(QStringLiteral("DevIP:192.168.1.9 DevPort:")));
}
