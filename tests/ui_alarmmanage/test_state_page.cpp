// The state page: which status reports make rows, the offline set of type-301
// devices, the sound per row.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStandardItemModel>

#include "tests/fakes/DeviceInfoFake.h"
#include "ui/AlarmManage/QAlarmManageStateDlg.h"

namespace {

using Wyn::QAlarmManageStateDlg;

class StateDevices : public Wyn::DeviceInfoFake {
public:
    int GetDeviceInfo(const char* id, Wyn::DeviceInfo* out) override
    {
        const std::string s(id);
        if (s != "nvr" && s != "ipc")
            return -1;
        out->strDeviceId = s;
        out->strName = s == "nvr" ? "Recorder" : "Camera";
        out->strIp = "10.0.0.7";
        out->nType = s == "nvr" ? 301 : 5;
        return 0;
    }
    int GetChnlDeviceInfo(const char* channel, Wyn::DeviceInfo* out) override
    {
        const std::string s(channel);
        if (s != "enc$1$0$0" && s != "ipc$1$0$0")
            return -1;
        out->strIp = "10.0.0.8";
        out->nType = s == "enc$1$0$0" ? 6 : 5;
        return 0;
    }
    int GetChnlAndDevName(const char* channel, std::string* name, std::string* device) override
    {
        if (std::string(channel) != "enc$1$0$0")
            return -1;
        *name = "Door";
        *device = "Encoder";
        return 0;
    }
};

TEST(StatePage, StatusReports)
{
    StateDevices devices;
    QAlarmManageStateDlg page(nullptr);
    EXPECT_EQ(page.MaxRows(), 1000);
    // Sounds from the program's folder; the language of its "Localcfg.ini" picks the folder.
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/Sound/sound_");
    EXPECT_TRUE(page.DeviceOfflineSound().startsWith(folder));
    EXPECT_TRUE(page.DeviceOfflineSound().endsWith("/DeviceOffline.wav"));
    EXPECT_TRUE(page.ChannelOfflineSound().endsWith("/ChannelOffline.wav"));
    QSignalSpy counts(&page, &QAlarmManageStateDlg::sgnSendStateAlarmCount);
    page.SendStatusChangeMsg("nvr", 1, 2);
    EXPECT_EQ(counts.size(), 0) << "no component yet";
    page.SetDeviceInfoComponent(&devices);
    page.SetDeviceInfoComponent(nullptr);

    const struct {
        const char* id;
        int type, status;
        int rows; // rows after the report
    } cases[] = {
        {"nvr", 1, 2, 1},       // type 301 offline: a row
        {"nvr", 1, 0, 1},       // repeated offline: none
        {"nvr", 1, 1, 1},       // online: none, forgotten
        {"nvr", 1, 2, 2},       // offline again: a row
        {"ipc", 1, 2, 3},       // other types: every report
        {"ipc", 1, 2, 4},       //
        {"ipc", 1, 7, 4},       // other states: none
        {"gone", 1, 2, 4},      // unknown device
        {"enc$1$0$0", 2, 4, 4}, // channel without bit 8
        {"ipc$1$0$0", 2, 8, 4}, // channel of a device not of type 6
        {"enc$1$0$0", 2, 9, 5}, // channel offline
        {"x", 3, 0, 6},         // other kinds: an empty row
    };
    for (const auto& c : cases) {
        page.SendStatusChangeMsg(c.id, c.type, c.status);
        EXPECT_EQ(page.Model()->rowCount(), c.rows) << c.id << " " << c.type << " " << c.status;
    }
    page.SendStatusChangeMsg(nullptr, 1, 2);
    EXPECT_EQ(page.Model()->rowCount(), 6);
    ASSERT_EQ(counts.size(), 6);
    EXPECT_EQ(counts.last().at(0).toInt(), 6);
    EXPECT_EQ(page.Model()->item(0, 0)->text(), "");
    EXPECT_EQ(page.Model()->item(0, 2)->text(), "-");
    EXPECT_EQ(page.Model()->item(1, 0)->text(), "Encoder");
    EXPECT_EQ(page.Model()->item(1, 1)->text(), "10.0.0.8");
    EXPECT_EQ(page.Model()->item(1, 2)->text(), "Door");
    EXPECT_EQ(page.Model()->item(5, 0)->text(), "Recorder");
    EXPECT_EQ(page.Model()->item(5, 1)->text(), "10.0.0.7");
    EXPECT_EQ(page.Model()->item(5, 3)->data(Qt::TextAlignmentRole).toInt(), 132);
    EXPECT_TRUE(page.SoundFile().isEmpty()) << "the sound switch is off";

    page.ClearOfflineDevices();
    page.SendStatusChangeMsg("nvr", 1, 2);
    EXPECT_EQ(page.Model()->rowCount(), 7);
}

TEST(StatePage, SoundPerRow)
{
    StateDevices devices;
    QAlarmManageStateDlg page(nullptr);
    page.SetDeviceInfoComponent(&devices);
    page.SetSoundParam(true, 2);
    QSignalSpy opened(&page, &QAlarmManageStateDlg::sgnStateSoundOpen);
    page.SendStatusChangeMsg("ipc", 1, 2);
    EXPECT_EQ(page.SoundFile(), page.DeviceOfflineSound());
    page.SendStatusChangeMsg("enc$1$0$0", 2, 8);
    EXPECT_EQ(page.SoundFile(), page.ChannelOfflineSound());
    EXPECT_EQ(opened.size(), 2);
    page.StopSound();
    EXPECT_TRUE(page.SoundFile().isEmpty());
}

} // namespace
