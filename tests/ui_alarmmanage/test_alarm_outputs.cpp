// The alarm output list of a device: which outputs are listed (every output
// of the alarm-output unit, dynamic channel kinds 1850 to 1867, whatever
// rights the organisation records), the operation cell's choices and what the
// cell shows after the operation button, and what the button sends through
// the PTZ component or the SDK's power-and-energy module.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <map>
#include <set>

#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoPowerEnergy.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/fakes/NullPtz.h"
#include "ui/AlarmManage/QAlarmManageAlarmOutListDlg.h"

namespace {

using Wyn::QAlarmManageAlarmOutListDlg;

// Device "host" (type 601) with alarm outputs host$4$0$0..2 and one dynamic
// unit of four channels of kinds 1849, 1850, 1867 and 1868; device "power"
// (type 801) with one dynamic output. The organisation records the output
// right on a few of them only: the list does not ask for it.
class OutputsFake : public Wyn::DeviceInfoFake {
public:
    std::set<std::string> allowed = {"host$4$0$0", "host$4$0$2"};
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

// The power-and-energy module of the SDK, as the entity hands it out under type 20.
class PowerEnergyFake : public Pavo::IPavoPowerEnergy {
public:
    int GetModuleType() override { return Pavo::PAVO_FUNC_POWER_ENERGY; }
    int AddCallbackInfo(Pavo::PavoCallback, void*) override { return 0; }
    int DelCallbackInfo(Pavo::PavoCallback, void*) override { return 0; }
    int PowerEnergyCtrl(const char* id, const char* ctrId, int op, int label) override
    {
        sent.push_back(std::string(id) + " " + ctrId + " " + std::to_string(op) + " " + std::to_string(label));
        return 1;
    }
    int PowerEnergyGetStatus(const char*, const char*, int) override { return 0; }
    int QueryPEPic(int, const char*, const char*, const char*) override { return 0; }
    int QueryPEDataCount(const char*, int, int64_t, int64_t, int) override { return 0; }
    int QueryPEData(const char*, int, int64_t, int64_t, int, int, int) override { return 0; }
    std::vector<std::string> sent;
};

class EntityFake : public Pavo::IPavoEntity {
public:
    explicit EntityFake(Pavo::IPavoFuncBase* power) : m_power(power) {}
    int32_t Init() override { return 0; }
    int32_t UnInit() override { return 0; }
    Pavo::IPavoFuncBase* GetFuncMdl(int32_t type) override
    {
        return type == Pavo::PAVO_FUNC_POWER_ENERGY ? m_power : nullptr;
    }
    int32_t SetInitOptions(int32_t, int32_t, int32_t, int32_t) override { return 0; }
    void SetIgnoreOrgChange(bool) override {}
    int32_t SetDevInfoCompress(int32_t) override { return 0; }
    void SetPlainLoginAllowed(bool) override {}
    int32_t GetSequence() override { return 0; }

private:
    Pavo::IPavoFuncBase* m_power;
};

TEST(AlarmOutputs, ListsEveryOutputOfTheDevice)
{
    OutputsFake devices;
    devices.missing = {"host$4$0$2"};
    QAlarmManageAlarmOutListDlg dialog(nullptr);
    dialog.Init(nullptr, nullptr, &devices, QStringLiteral("host"));
    // Output 2 is not found again; kinds 1849 and 1868 are no outputs; rights are not asked.
    EXPECT_EQ(Ids(dialog.Model()), QStringList({"host$4$0$0", "host$4$0$1", "host$10$0$1", "host$10$0$2"}));
    EXPECT_EQ(dialog.Model()->index(0, 1).data().toString(), QStringLiteral("Out host$4$0$0"));
    EXPECT_EQ(dialog.Model()->index(0, 2).data().toString(), QStringLiteral("Open"));
    EXPECT_EQ(dialog.Model()->index(2, 0).data(Qt::UserRole).toInt(), 1850);
    EXPECT_EQ(dialog.Model()->index(3, 0).data(Qt::UserRole).toInt(), 1867);
    EXPECT_TRUE(dialog.Table()->isColumnHidden(0));

    // The dynamic output of a power-and-energy device; an unknown device and no component list nothing.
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
// without any rights recorded still lists its outputs.
TEST(AlarmOutputs, ExtremeNamesAndNoRightsGiveClearRows)
{
    OutputsFake devices;
    QString longName;
    for (int i = 0; i < 85; ++i)
        longName += QChar(0x8f93); // 85 three-byte characters: 255 bytes of UTF-8
    ASSERT_EQ(longName.toUtf8().size(), 255);
    devices.names = {{"host$4$0$0", longName.toStdString()}, {"host$10$0$1", ""}};
    QAlarmManageAlarmOutListDlg dialog(nullptr);
    dialog.Init(nullptr, nullptr, &devices, QStringLiteral("host"));
    ASSERT_EQ(Ids(dialog.Model()),
              QStringList({"host$4$0$0", "host$4$0$1", "host$4$0$2", "host$10$0$1", "host$10$0$2"}));
    EXPECT_EQ(dialog.Model()->index(0, 1).data().toString(), longName);
    EXPECT_EQ(dialog.Model()->index(3, 1).data().toString(), QString());

    devices.allowed.clear();
    QAlarmManageAlarmOutListDlg none(nullptr);
    none.Init(nullptr, nullptr, &devices, QStringLiteral("host"));
    EXPECT_EQ(none.Model()->rowCount(), 5);
}

TEST(AlarmOutputs, TheOperationCellOffersItsChoicesAndKeepsTheLastOne)
{
    OutputsFake devices;
    QAlarmManageAlarmOutListDlg dialog(nullptr);
    dialog.Init(nullptr, nullptr, &devices, QStringLiteral("host"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(dialog.Model()->rowCount(), 5);
    // Kind 1850 may only be opened; the others opened or closed.
    dialog.OnTableViewClicked(dialog.Model()->index(3, 2));
    ASSERT_NE(dialog.OperationBox(), nullptr);
    EXPECT_EQ(dialog.OperationBox()->count(), 1);
    dialog.OnTableViewClicked(dialog.Model()->index(0, 2));
    ASSERT_NE(dialog.OperationBox(), nullptr);
    EXPECT_EQ(dialog.OperationBox()->count(), 2);
    EXPECT_EQ(dialog.Table()->indexWidget(dialog.Model()->index(3, 2)), nullptr);
    // Without a PTZ component the button only rewrites the cell.
    dialog.OperationBox()->setCurrentIndex(1);
    dialog.Table()->indexWidget(dialog.Model()->index(0, 2))->findChild<QPushButton*>("OperationButton")->click();
    EXPECT_EQ(dialog.Model()->index(0, 2).data().toString(), QStringLiteral("Close"));
    EXPECT_EQ(dialog.Table()->indexWidget(dialog.Model()->index(0, 2)), nullptr);
    EXPECT_EQ(dialog.OperationBox(), nullptr);
    dialog.OnOperationOkClicked(); // nothing to send, nothing to show
    // A click on a name cell removes the shown widget and shows none.
    dialog.OnTableViewClicked(dialog.Model()->index(4, 2));
    dialog.OnTableViewClicked(dialog.Model()->index(4, 1));
    EXPECT_EQ(dialog.Table()->indexWidget(dialog.Model()->index(4, 2)), nullptr);
    EXPECT_EQ(dialog.OperationBox(), nullptr);
}

// The output switches: one per operation button, open or closed as chosen,
// through the PTZ component, or through the SDK's power-and-energy module for
// a device of type 801 (state 1 open, 0 closed, value 1), never both. The
// dialog's own Ok only ends it.
TEST(AlarmOutputs, TheOperationButtonSwitchesTheOutput)
{
    OutputsFake devices;
    OutputPtz ptz;
    PowerEnergyFake powerModule;
    EntityFake entity(&powerModule);
    const auto press = [](QAlarmManageAlarmOutListDlg& d, int row, int choice) {
        d.OnTableViewClicked(d.Model()->index(row, 2));
        ASSERT_NE(d.OperationBox(), nullptr);
        d.OperationBox()->setCurrentIndex(choice);
        d.Table()->indexWidget(d.Model()->index(row, 2))->findChild<QPushButton*>("OperationButton")->click();
    };
    QAlarmManageAlarmOutListDlg dialog(nullptr);
    dialog.Init(&entity, &ptz, &devices, QStringLiteral("host"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(dialog.Model()->rowCount(), 5);
    press(dialog, 0, 1);
    press(dialog, 1, 0); // no right recorded: sent all the same
    press(dialog, 3, 0);
    EXPECT_EQ(ptz.sent, (std::vector<std::string>{"host$4$0$0 close", "host$4$0$1 open", "host$10$0$1 open"}));
    EXPECT_EQ(dialog.Model()->index(0, 2).data().toString(), QStringLiteral("Close"));
    EXPECT_TRUE(powerModule.sent.empty());

    QAlarmManageAlarmOutListDlg power(nullptr);
    power.Init(&entity, &ptz, &devices, QStringLiteral("power"));
    power.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&power));
    ASSERT_EQ(power.Model()->rowCount(), 1);
    press(power, 0, 1);
    press(power, 0, 0);
    EXPECT_EQ(powerModule.sent, (std::vector<std::string>{"power power$10$0$0 0 1", "power power$10$0$0 1 1"}));
    EXPECT_EQ(ptz.sent.size(), 3u);

    // A choice left in the cell and the dialog's Ok: nothing is sent, the dialog is accepted.
    power.OnTableViewClicked(power.Model()->index(0, 2));
    ASSERT_NE(power.OperationBox(), nullptr);
    power.OperationBox()->setCurrentIndex(1);
    QTimer::singleShot(0, &power, [&] { power.findChild<QPushButton*>(QStringLiteral("m_btnOk"))->click(); });
    EXPECT_EQ(power.exec(), int(QDialog::Accepted));
    EXPECT_EQ(powerModule.sent.size(), 2u);
    EXPECT_EQ(ptz.sent.size(), 3u);
}

} // namespace
