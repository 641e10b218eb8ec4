// The alarm output list of a device: which outputs are listed (the rights
// rule asked of each output's own unit type, dynamic channel kinds 1850 to 1867), the operation cell's choices and
// what the cell shows after the operation button, and what the button sends
// through the PTZ component.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <map>
#include <set>

#include "tests/fakes/DeviceInfoFake.h"
#include "tests/fakes/NullPtz.h"
#include "ui/AlarmManage/QAlarmManageAlarmOutListDlg.h"

namespace {

using Wyn::QAlarmManageAlarmOutListDlg;

// Device "host" (type 601) with alarm outputs host$4$0$0..2 and one dynamic
// unit of four channels of kinds 1849, 1850, 1867 and 1868; device "power"
// (type 801) with one dynamic output and no rights at all.
class OutputsFake : public Wyn::DeviceInfoFake {
public:
    std::set<std::string> allowed = {"host$4$0$0", "host$4$0$2", "host$10$0$1", "host$10$0$2", "host$10$0$3"};
    std::set<std::string> missing;
    std::map<std::string, std::string> names;

    int GetChnlCount(const char* dev, int unitType, int unit) override
    {
        const std::string d(dev);
        if (d == "host" && unitType == 4 && unit == 0)
            return 3;
        if (unitType == 10 && unit == 0)
            return d == "host" ? 4 : d == "power" ? 1 : -1;
        return -1;
    }
    int GetUnitCount(const char* dev, int unitType, int* out) override
    {
        const std::string d(dev);
        if (unitType != 10 || (d != "host" && d != "power"))
            return -1;
        *out = 1;
        return 0;
    }
    int GetChnlInfoByIndexEx(const char* dev, int unitType, int unit, int pos, Wyn::ChannelInfo* out, int) override
    {
        if (pos < 0 || pos >= GetChnlCount(dev, unitType, unit))
            return -1;
        out->strChannelId = std::string(dev) + "$" + std::to_string(unitType) + "$0$" + std::to_string(pos);
        out->nChannelType = unitType == 10 ? (std::string(dev) == "power" ? 1851 : Kind(pos)) : 0;
        return 0;
    }
    int GetChnlBaseInfo(const char* id, Wyn::ChannelInfo* out) override
    {
        const std::string s(id);
        if (missing.count(s) || (s.rfind("host$", 0) != 0 && s.rfind("power$", 0) != 0))
            return -1;
        out->strChannelId = s;
        out->strName = names.count(s) ? names.at(s) : "Out " + s;
        const bool dynamic = s.find("$10$") != std::string::npos;
        out->nChannelType = dynamic ? (s.rfind("power", 0) == 0 ? 1851 : Kind(s.back() - '0')) : 0;
        return 0;
    }
    int GetChnlDeviceInfo(const char* id, Wyn::DeviceInfo* out) override
    {
        const std::string s(id);
        out->strDeviceId = s.substr(0, s.find('$'));
        out->nType = out->strDeviceId == "power" ? 801 : 601;
        return out->strDeviceId == "host" || out->strDeviceId == "power" ? 0 : -1;
    }
    // As the device-information component: the right is held on the channel
    // record of the asked unit type, which a channel of another unit has not.
    bool IsRight(const char* id, int right, int unitType) override
    {
        const std::string s(id);
        const bool ofUnit = s.find("$" + std::to_string(unitType) + "$") != std::string::npos;
        return right == 0x80 && ofUnit && allowed.count(s) != 0;
    }
    static int Kind(int pos) { return pos == 0 ? 1849 : pos == 1 ? 1850 : pos == 2 ? 1867 : 1868; }
};

QStringList Ids(QStandardItemModel* model)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 0).data().toString();
    return out;
}

TEST(AlarmOutputs, ListsTheOutputsTheUserMayDrive)
{
    OutputsFake devices;
    devices.missing = {"host$4$0$2"};
    QAlarmManageAlarmOutListDlg dialog(nullptr);
    dialog.Init(nullptr, nullptr, &devices, QStringLiteral("host"));
    // Output 1 has no right, output 2 is not found again; kinds 1849 and 1868 are no outputs.
    EXPECT_EQ(Ids(dialog.Model()), QStringList({"host$4$0$0", "host$10$0$1", "host$10$0$2"}));
    EXPECT_EQ(dialog.Model()->index(0, 1).data().toString(), QStringLiteral("Out host$4$0$0"));
    EXPECT_EQ(dialog.Model()->index(0, 2).data().toString(), QStringLiteral("Open"));
    EXPECT_EQ(dialog.Model()->index(1, 0).data(Qt::UserRole).toInt(), 1850);
    EXPECT_EQ(dialog.Model()->index(2, 0).data(Qt::UserRole).toInt(), 1867);
    EXPECT_TRUE(dialog.Table()->isColumnHidden(0));

    // A power-and-energy device needs no right; an unknown device and no component list nothing.
    QAlarmManageAlarmOutListDlg power(nullptr);
    power.Init(nullptr, nullptr, &devices, QStringLiteral("power"));
    EXPECT_EQ(Ids(power.Model()), QStringList({"power$10$0$0"}));
    QAlarmManageAlarmOutListDlg unknown(nullptr);
    unknown.Init(nullptr, nullptr, &devices, QStringLiteral("nowhere"));
    EXPECT_EQ(unknown.Model()->rowCount(), 0);
    QAlarmManageAlarmOutListDlg none(nullptr);
    none.Init(nullptr, nullptr, nullptr, QStringLiteral("host"));
    EXPECT_EQ(none.Model()->rowCount(), 0);
}

// Names from the organisation at their extremes are shown whole; a device
// without outputs or rights lists nothing.
TEST(AlarmOutputs, ExtremeNamesAndEmptyListsGiveClearRows)
{
    OutputsFake devices;
    QString longName;
    for (int i = 0; i < 85; ++i)
        longName += QChar(0x8f93); // 85 three-byte characters: 255 bytes of UTF-8
    ASSERT_EQ(longName.toUtf8().size(), 255);
    devices.names = {{"host$4$0$0", longName.toStdString()}, {"host$10$0$1", ""}};
    QAlarmManageAlarmOutListDlg dialog(nullptr);
    dialog.Init(nullptr, nullptr, &devices, QStringLiteral("host"));
    ASSERT_EQ(Ids(dialog.Model()), QStringList({"host$4$0$0", "host$4$0$2", "host$10$0$1", "host$10$0$2"}));
    EXPECT_EQ(dialog.Model()->index(0, 1).data().toString(), longName);
    EXPECT_EQ(dialog.Model()->index(2, 1).data().toString(), QString());

    devices.allowed.clear();
    QAlarmManageAlarmOutListDlg none(nullptr);
    none.Init(nullptr, nullptr, &devices, QStringLiteral("host"));
    EXPECT_EQ(none.Model()->rowCount(), 0);
}

TEST(AlarmOutputs, TheOperationCellOffersItsChoicesAndKeepsTheLastOne)
{
    OutputsFake devices;
    QAlarmManageAlarmOutListDlg dialog(nullptr);
    dialog.Init(nullptr, nullptr, &devices, QStringLiteral("host"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(dialog.Model()->rowCount(), 4);
    // Kind 1850 may only be opened; the others opened or closed.
    dialog.OnTableViewClicked(dialog.Model()->index(2, 2));
    ASSERT_NE(dialog.OperationBox(), nullptr);
    EXPECT_EQ(dialog.OperationBox()->count(), 1);
    dialog.OnTableViewClicked(dialog.Model()->index(0, 2));
    ASSERT_NE(dialog.OperationBox(), nullptr);
    EXPECT_EQ(dialog.OperationBox()->count(), 2);
    EXPECT_EQ(dialog.Table()->indexWidget(dialog.Model()->index(2, 2)), nullptr);
    // Without a PTZ component the button only rewrites the cell.
    dialog.OperationBox()->setCurrentIndex(1);
    dialog.Table()->indexWidget(dialog.Model()->index(0, 2))->findChild<QPushButton*>("OperationButton")->click();
    EXPECT_EQ(dialog.Model()->index(0, 2).data().toString(), QStringLiteral("Close"));
    EXPECT_EQ(dialog.Table()->indexWidget(dialog.Model()->index(0, 2)), nullptr);
    EXPECT_EQ(dialog.OperationBox(), nullptr);
    dialog.OnOperationOkClicked(); // nothing to send, nothing to show
    // A click on a name cell removes the shown widget and shows none.
    dialog.OnTableViewClicked(dialog.Model()->index(3, 2));
    dialog.OnTableViewClicked(dialog.Model()->index(3, 1));
    EXPECT_EQ(dialog.Table()->indexWidget(dialog.Model()->index(3, 2)), nullptr);
    EXPECT_EQ(dialog.OperationBox(), nullptr);
}

// The output switches the PTZ component sends: one per button, open or
// closed as chosen; a power-and-energy output never goes to the PTZ side.
TEST(AlarmOutputs, TheOperationButtonSwitchesTheOutputThroughThePtzComponent)
{
    OutputsFake devices;
    OutputPtz ptz;
    QAlarmManageAlarmOutListDlg dialog(nullptr);
    dialog.Init(nullptr, &ptz, &devices, QStringLiteral("host"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(dialog.Model()->rowCount(), 4);
    const auto press = [&](int row, int choice) {
        dialog.OnTableViewClicked(dialog.Model()->index(row, 2));
        ASSERT_NE(dialog.OperationBox(), nullptr);
        dialog.OperationBox()->setCurrentIndex(choice);
        dialog.Table()->indexWidget(dialog.Model()->index(row, 2))->findChild<QPushButton*>("OperationButton")->click();
    };
    press(0, 1);
    press(2, 0);
    EXPECT_EQ(ptz.sent, (std::vector<std::string>{"host$4$0$0 close", "host$10$0$1 open"}));
    EXPECT_EQ(dialog.Model()->index(0, 2).data().toString(), QStringLiteral("Close"));

    // An output whose right went away since the list was made is not sent.
    devices.allowed.erase("host$4$0$0");
    press(0, 0);
    EXPECT_EQ(ptz.sent.size(), 2u);

    QAlarmManageAlarmOutListDlg power(nullptr);
    power.Init(nullptr, &ptz, &devices, QStringLiteral("power"));
    power.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&power));
    ASSERT_EQ(power.Model()->rowCount(), 1);
    power.OnTableViewClicked(power.Model()->index(0, 2));
    ASSERT_NE(power.OperationBox(), nullptr);
    power.Table()->indexWidget(power.Model()->index(0, 2))->findChild<QPushButton*>("OperationButton")->click();
    EXPECT_EQ(ptz.sent.size(), 2u);
}

} // namespace
