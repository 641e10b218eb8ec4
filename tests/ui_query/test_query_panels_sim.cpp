// The record and alarm panels in real windows under Xvfb, logged in to
// tolva-sim with the demo organisation: the tree from the login components,
// records, tags and locks from the record query component, alarms from the
// simulator's alarm server and alarm outputs switched through the SDK.
#include <gtest/gtest.h>

#include <algorithm>

#include <ctime>
#include <list>
#include <map>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTableWidget>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include "components/OprLog/COprLogHandle.h"
#include "components/Ptz/CPtzOperation.h"
#include "components/Query/CQueryComponent.h"
#include "sdk/Module/ADSClientMdl.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "tests/fakes/XvfbEnvironment.h"
#include "components/TreeDataManager/TreeSharedState.h"
#include "tests/components/LoginSimFixture.h"
#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/common/QCalendarCtrl.h"
#include "ui/common/QLocalIni.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/query/QQueryAlarmCtrl.h"
#include "ui/query/QQueryAlarmImp.h"
#include "ui/query/QQueryCalendarWnd.h"
#include "ui/query/QQueryRecordCondWnd.h"
#include "ui/query/QQueryRecordCtrl.h"
#include "ui/query/qqueryalarmcondwnd.h"
#include "ui/common/QZVComboBox.h"

using namespace Wyn;

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("ui_query_sim", "1280x1024x24"));

const char* kRoofNorth = "1000001$1$0$1";
const char* kMainEntrance = "1000004$1$0$1";

int64_t LocalTime(int year, int month, int day, int hour)
{
    struct tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_isdst = -1;
    return int64_t(mktime(&t));
}

class PanelsSim : public logintest::LoginSimFixture {
protected:
    // The panels read their skin pictures (the calendar's record marks among
    // them) and Localcfg.ini from the current directory.
    static void SetUpTestSuite()
    {
        workDir = new QTemporaryDir;
        ASSERT_TRUE(workDir->isValid());
        const QString skin = qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/skin");
        ASSERT_TRUE(QFile::link(skin, workDir->path() + QStringLiteral("/skin")));
        ASSERT_TRUE(QDir::setCurrent(workDir->path()));
    }
    static void TearDownTestSuite()
    {
        QDir::setCurrent(QDir::tempPath());
        delete workDir;
        workDir = nullptr;
    }
    void SetUp() override
    {
        // Alarm and camera requests go through the server manager's connections.
        Pavo::RegisterServerMgrModule();
        // The demo organisation with an alarm output on the roof encoder.
        QFile demo(QString::fromStdString(simtest::demoOrg()));
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        QByteArray text = demo.readAll();
        const QByteArray hatch = "name=\"Roof Hatch Contact\" status=\"1\" alarmType=\"1\" alarmLevel=\"2\"/>\n"
                                 "      </UnitNodes>\n";
        const int at = text.indexOf(hatch);
        ASSERT_GT(at, 0);
        text.insert(at + hatch.size(), "      <UnitNodes type=\"4\" index=\"0\">\n"
                                       "        <Channel id=\"1000001$4$0$1\" name=\"Roof Siren\" status=\"1\" "
                                       "rights=\"1111111111111111\"/>\n"
                                       "      </UnitNodes>\n");
        text.replace("deviceSN=\"TE4104-0001\" unitnum=\"2\"", "deviceSN=\"TE4104-0001\" unitnum=\"3\"");
        // An alarm host with a camera: type code 3 * 65536 + 1 is device type 601.
        const QByteArray listed = "<Device id=\"1000001\"/>\n";
        ASSERT_GT(text.indexOf(listed), 0);
        text.insert(text.indexOf(listed) + listed.size(), "    <Device id=\"1000091\"/>\n");
        ASSERT_GT(text.indexOf("  </Devices>"), 0);
        text.insert(text.indexOf("  </Devices>"),
                    "    <Device id=\"1000091\" type=\"196609\" name=\"Vault Alarm Host\" manufacturer=\"Tolva\" "
                    "model=\"TH-816\" ip=\"127.0.0.1\" port=\"37788\" user=\"admin\" status=\"1\" "
                    "deviceSN=\"TH816-0012\" unitnum=\"1\" rights=\"1111111111111111\">\n"
                    "      <UnitNodes type=\"1\" index=\"0\" channelnum=\"1\" streamType=\"1\" subType=\"1\">\n"
                    "        <Channel id=\"1000091$1$0$1\" name=\"Vault Camera\" status=\"1\" channelType=\"1\" "
                    "rights=\"1111111111111111\" cameraType=\"1\"/>\n"
                    "      </UnitNodes>\n"
                    "    </Device>\n");
        text.replace("MaxDevID=\"1000012\"", "MaxDevID=\"1000091\"");
        const QString org = workDir->path() + "/siren-org.xml";
        QFile out(org);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(text.size(), out.write(text));
        out.close();
        ASSERT_NO_FATAL_FAILURE(StartAll({"--org", org.toStdString()}));
        if (HasFatalFailure())
            return;
        ASSERT_EQ(0, Login("s3cret"));
        ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
        ASSERT_TRUE(QTest::qWaitFor([] { return Wyn::TreeShared::Parser() != nullptr; }, 20000));
        ASSERT_TRUE(tree->WaitIdle(20000));
        worker = new CTreeMsgTransfer;
        ASSERT_EQ(0, worker->Init(entity));
        ASSERT_EQ(0, oprLog.Init(entity));
        ptz = new Wyn::CPtzOperation;
        ASSERT_EQ(0, ptz->Init(entity));
    }
    void TearDown() override
    {
        delete window;
        delete ptz; // before the entity goes
        if (worker)
            oprLog.DetachComponent();
        if (worker) {
            worker->UnInit();
            worker->release();
        }
        logintest::LoginSimFixture::TearDown();
    }
    // Sets the panel's tree up and waits until the channels are in it.
    void LoadTree(QQueryBaseCtrl* panel)
    {
        ASSERT_EQ(0, panel->InitDeviceTree());
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel->GetTreeWnd()->FindItem(kMainEntrance) != nullptr; }, 30000))
            << "root " << panel->GetTreeWnd()->GetRootItem() << " loaded " << panel->GetTreeWnd()->IsTreeLoaded();
    }
    // Checks a channel as the operator's click does.
    void Click(QQueryBaseCtrl* panel, const char* id, bool on)
    {
        ASSERT_EQ(0, panel->SetTreeItemCheck(id, on ? 1 : 0));
        TreeItem* item = panel->GetTreeWnd()->FindItem(id);
        ASSERT_NE(nullptr, item);
        emit panel->GetTreeWnd()->sgnItemCheck(item, on, panel->GetTreeWnd());
    }
    int SimCount(const std::string& what)
    {
        const std::string line = sim.command(what);
        const std::string head = "ok " + what + " count=";
        return line.rfind(head, 0) == 0 ? std::atoi(line.c_str() + head.size()) : -1;
    }

    Pavo::ServerMgrMdl* Manager()
    {
        return dynamic_cast<Pavo::ServerMgrMdl*>(
            static_cast<Pavo::PavoEntityImpl*>(entity)->GetServerModule(Pavo::PAVO_MDL_SERVER_MGR));
    }

    static QTemporaryDir* workDir;
    CTreeMsgTransfer* worker = nullptr;
    COprLogHandle oprLog;
    Wyn::CPtzOperation* ptz = nullptr;
    QWidget* window = nullptr;
};

QTemporaryDir* PanelsSim::workDir = nullptr;

} // namespace

TEST_F(PanelsSim, RecordPanelMarksTheDaysAndSearchesTheCentre)
{
    QLocalIni(QLocalIni::DefaultPath()).WriteString("playback", "recordtype", "2");
    CQueryComponent component;
    ASSERT_EQ(0, component.SetPxkPlayBack(entity));
    window = new QWidget;
    auto* panel = new QQueryRecordCtrl(window);
    panel->SetSdkEntity(entity);
    panel->SetTreeMsgTransfer(worker);
    ASSERT_EQ(0, panel->InitRecordQuery(device, &component, &oprLog, this));
    ASSERT_NO_FATAL_FAILURE(LoadTree(panel));
    panel->SetQueryStartWnd(0);
    ASSERT_EQ(3, panel->RecordSource());
    window->resize(272, 620);
    panel->resize(272, 620);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // March 2025: the simulator records every day but the 7th, 14th, 21st and from the 28th on.
    panel->GetCalendarWnd()->Calendar()->SetDate(2025, 3, 4);
    Click(panel, kRoofNorth, true);
    Click(panel, kMainEntrance, true);
    std::vector<int> days(31, 0);
    for (int d : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27})
        days[size_t(d - 1)] = 1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->DayFlags(kRoofNorth) == days; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->DayFlags(kMainEntrance) == days; }, 30000));
    EXPECT_EQ((std::vector<std::string>{kRoofNorth, kMainEntrance}), panel->DateChannels());

    // On screen: marked days carry the record mark at their foot, plain days not.
    panel->LocateChannel(kRoofNorth);
    panel->LocateChannel(kMainEntrance);
    QApplication::processEvents();
    QTableWidget* table = panel->GetCalendarWnd()->Calendar()->m_tabCalendar;
    const QImage shot = window->grab().toImage();
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    ASSERT_FALSE(dir.isEmpty());
    QDir().mkpath(dir);
    ASSERT_TRUE(shot.save(dir + "/record_calendar.png"));
    auto cell = [&](int day) {
        for (int i = 0; i < 42; ++i) {
            QTableWidgetItem* item = table->item(i / 7, i % 7);
            // Days of the neighbouring months sit in the first and last rows.
            if (item && item->text().toInt() == day && !(i < 7 && day > 20) && !(i >= 28 && day < 15)) {
                const QRect r = table->visualItemRect(item);
                return shot.pixel(table->viewport()->mapTo(window, r.bottomLeft() + QPoint(r.width() / 2, -2)));
            }
        }
        return QRgb(0);
    };
    EXPECT_EQ(cell(3), cell(10));
    EXPECT_EQ(cell(3), cell(27));
    EXPECT_EQ(cell(7), cell(14));
    EXPECT_EQ(cell(7), cell(29));
    EXPECT_NE(cell(3), cell(7));

    // A centre search of 1 March: the span from 28 February to 2 March.
    std::vector<std::string> order;
    std::vector<QueryRecFileSetPtr> records;
    QObject::connect(panel, &QQueryRecordCtrl::SgnRecordQueryNotify, panel, [&](QueryRecFileSetPtr p) {
        order.push_back("records");
        records.push_back(p);
    });
    QObject::connect(panel, &QQueryRecordCtrl::SgnTagQueryNotify, panel,
                     [&](QueryRecTagSetPtr p) { order.push_back(p ? "tags" : "no tags"); });
    QObject::connect(panel, &QQueryRecordCtrl::SgnLockRecordNotify, panel,
                     [&](QueryRecLockSetPtr p) { order.push_back(p ? "locks" : "no locks"); });
    const int logsBefore = SimCount("oprlog");
    panel->GetCalendarWnd()->Calendar()->SetDate(2025, 3, 1);
    QSignalSpy accepted(panel, &QQueryBaseCtrl::sgnBnSearchClicked);
    panel->OnBnClickedBtnSearch();
    ASSERT_EQ(1, accepted.count());
    EXPECT_EQ(2, accepted.at(0).at(0).toInt());
    EXPECT_EQ(LocalTime(2025, 2, 28, 0), int64_t(panel->GetBeginTime()));
    EXPECT_EQ(LocalTime(2025, 3, 2, 23) + 3599, int64_t(panel->GetEndTime()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() >= 3; }, 30000));
    EXPECT_EQ((std::vector<std::string>{"records", "tags", "locks"}), order);
    ASSERT_EQ(2u, records[0]->lists.size());
    for (const RecordFileList& list : records[0]->lists) {
        SCOPED_TRACE(list.szChannelId);
        ASSERT_EQ(6u, list.items.size()); // 1 and 2 March, 08-10, 12-14 and 18-20
        const int hours[] = {8, 12, 18};
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(LocalTime(2025, 3, 1 + int(i / 3), hours[i % 3]), int64_t(list.items[i].nBeginTime));
            EXPECT_EQ(LocalTime(2025, 3, 1 + int(i / 3), hours[i % 3] + 2), int64_t(list.items[i].nEndTime));
        }
    }
    // The lists in the tree's order of the checked channels.
    std::list<TreeItem*> checked;
    panel->GetTreeWnd()->GetCheckedItems(checked);
    std::vector<std::string> treeOrder, listOrder;
    for (TreeItem* item : checked)
        if (item->IsChannel())
            treeOrder.push_back(item->GetId().toStdString());
    for (const RecordFileList& list : records[0]->lists)
        listOrder.push_back(list.szChannelId);
    EXPECT_EQ(treeOrder, listOrder);
    EXPECT_EQ(2u, treeOrder.size());
    // One operation-log entry per channel reached the platform.
    EXPECT_TRUE(QTest::qWaitFor([&] { return SimCount("oprlog") == logsBefore + 2; }, 20000))
        << SimCount("oprlog") << " after " << logsBefore;
}

TEST_F(PanelsSim, AlarmPanelPagesTheAlarmServerAndSwitchesAnAlarmOutput)
{
    window = new QWidget;
    auto* panel = new QQueryAlarmCtrl(window);
    panel->SetSdkEntity(entity);
    panel->SetPtzComponent(ptz);
    panel->SetTreeMsgTransfer(worker);
    ASSERT_EQ(0, panel->InitAlarmQuery(device, alarm, &oprLog));
    // Alarms of the condition window's first alarm type (any type when the box is empty).
    int type = panel->CondWnd()->AlarmTypeBox()->currentData(Qt::UserRole).toInt();
    type = type > 0 ? type : 1;
    for (const char* cmd : {"1000001 1 %1 R1", "1000001 1 %1 R2", "1000004 1 %1 M1", "1000004 2 %1 M2"}) {
        const std::string line = "peer ads-01 alarm " + QString(cmd).arg(type).toStdString();
        ASSERT_EQ(0u, sim.command(line).rfind("ok alarm sent=", 0)) << line;
    }
    ASSERT_NO_FATAL_FAILURE(LoadTree(panel));
    window->resize(233, 633);
    panel->resize(233, 633);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // Today's alarms of the two channels, the first channel first, from the alarm server.
    ASSERT_NE(nullptr, Manager());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            qbx::DRef<Pavo::ServerClientMdl> m = Manager()->AdsModuleOf("ads-01");
            auto* ads = dynamic_cast<Pavo::ADSClientMdl*>(m.get());
            return ads && ads->IsLoggedIn("ads-01");
        },
        20000));
    std::vector<QueryAlarmMsgPtr> pages;
    QObject::connect(panel, &QQueryAlarmCtrl::SgnAlarmQueryNotify, panel,
                     [&](QueryAlarmMsgPtr p) { pages.push_back(p); });
    Click(panel, kRoofNorth, true);
    Click(panel, kMainEntrance, true);
    const auto ticked = [&] {
        std::list<TreeItem*> checked;
        panel->GetTreeWnd()->GetCheckedItems(checked);
        std::vector<std::string> ids;
        for (TreeItem* item : checked)
            if (item->IsChannel())
                ids.push_back(item->GetId().toStdString());
        return ids;
    };
    const std::vector<std::string> order = ticked(); // tree order
    ASSERT_EQ(2u, order.size());
    panel->OnBnClickedBtnSearch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages.size() == 1; }, 30000));
    // The first page is of the first checked channel in tree order; the answer clears its tick.
    EXPECT_EQ(std::vector<std::string>{order[1]}, ticked());
    const std::string first = order[0];
    const std::string second = order[1];
    const std::map<std::string, int> stored = {{kRoofNorth, 2}, {kMainEntrance, 1}}; // channel 1 of each device
    EXPECT_EQ(first, pages[0]->stCondition.szChannelId);
    EXPECT_EQ(1, pages[0]->stCondition.nDevType); // the demo's encoders are not of type 601
    EXPECT_EQ(stored.at(first), pages[0]->nRecordCount);
    EXPECT_FALSE(panel->AlarmImp()->IsBusy());
    // The next channel.
    ASSERT_EQ(0, panel->QueryNextAlarmPage(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages.size() == 2; }, 30000));
    EXPECT_EQ(second, pages[1]->stCondition.szChannelId);
    EXPECT_EQ(stored.at(second), pages[1]->nRecordCount);
    EXPECT_TRUE(panel->AlarmImp()->IsLastChannel());
    EXPECT_TRUE(ticked().empty());
    panel->GetTreeWnd()->TreeCtrl()->expandAll();
    QApplication::processEvents();
    ASSERT_TRUE(window->grab().save(qEnvironmentVariable("TOLVA_SCREEN_DIR") + "/alarm_panel.png"));

    // The tree's alarm-link entry of the encoder's output switches it on the platform.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            qbx::DRef<Pavo::ServerClientMdl> m = Manager()->DmsModuleOf("dms-01");
            auto* dms = dynamic_cast<Pavo::DMSClientMdl*>(m.get());
            return dms && dms->IsLoggedIn("dms-01");
        },
        20000));
    const int before = SimCount("ptz");
    ASSERT_GE(before, 0);
    // A right click on the roof encoder opens its alarm-output menu; the keys
    // choose "Roof Siren" and then "Open" in its submenu.
    QDeviceTreeCtrl* ctrl = panel->GetTreeWnd()->TreeCtrl();
    TreeItem* encoder = panel->GetTreeWnd()->FindItem("1000001");
    ASSERT_NE(nullptr, encoder);
    const QModelIndex at = ctrl->Model()->IndexFromItem(encoder);
    ctrl->scrollTo(at);
    QApplication::processEvents();
    const QRect rect = ctrl->visualRect(at);
    ASSERT_TRUE(rect.isValid());
    QStringList entries, subEntries;
    QTimer driver;
    int step = 0;
    QMenu* top = nullptr;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (step == 0) {
            top = menu;
            for (QAction* a : menu->actions())
                entries << a->text();
            menu->grab().save(qEnvironmentVariable("TOLVA_SCREEN_DIR") + "/alarm_output_menu.png");
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Right);
            step = 1;
        } else if (step == 1 && menu != top && menu->activeAction()) {
            for (QAction* a : menu->actions())
                subEntries << a->text();
            QTest::keyClick(menu, Qt::Key_Return);
            step = 2;
        }
    });
    driver.start(50);
    // A menu that never got its keys does not hold the test.
    QTimer::singleShot(30000, [] {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, rect.center(), ctrl->viewport()->mapToGlobal(rect.center()));
    QApplication::sendEvent(ctrl->viewport(), &click);
    driver.stop();
    EXPECT_EQ(QStringList({"Roof Siren"}), entries);
    EXPECT_EQ(QStringList({"Open", "Close"}), subEntries);
    EXPECT_EQ(2, step);
    ASSERT_TRUE(QTest::qWaitFor([&] { return SimCount("ptz") > before; }, 20000));
    std::string line = sim.command("ptz get " + std::to_string(before));
    line = line.substr(line.find(' ', 7) + 1);
    EXPECT_EQ("cuControlOut output=1000001$1 command=1 type=0", line.substr(0, line.find(" sn=")));
}

TEST_F(PanelsSim, AlarmPanelAsksAnAlarmHostByDeviceAndAsksOnTimeOut)
{
    window = new QWidget;
    auto* panel = new QQueryAlarmCtrl(window);
    panel->SetSdkEntity(entity);
    panel->SetTreeMsgTransfer(worker);
    ASSERT_EQ(0, panel->InitAlarmQuery(device, alarm, &oprLog));
    int type = panel->CondWnd()->AlarmTypeBox()->currentData(Qt::UserRole).toInt();
    type = type > 0 ? type : 1;
    ASSERT_EQ(0u,
              sim.command("peer ads-01 alarm 1000091 1 " + std::to_string(type) + " V1").rfind("ok alarm sent=", 0));
    ASSERT_NO_FATAL_FAILURE(LoadTree(panel));
    const char* vault = "1000091$1$0$1";
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->GetTreeWnd()->FindItem(vault) != nullptr; }, 30000));
    window->resize(233, 633);
    panel->resize(233, 633);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_NE(nullptr, Manager());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            qbx::DRef<Pavo::ServerClientMdl> m = Manager()->AdsModuleOf("ads-01");
            auto* ads = dynamic_cast<Pavo::ADSClientMdl*>(m.get());
            return ads && ads->IsLoggedIn("ads-01");
        },
        20000));
    std::vector<QueryAlarmMsgPtr> pages;
    QObject::connect(panel, &QQueryAlarmCtrl::SgnAlarmQueryNotify, panel,
                     [&](QueryAlarmMsgPtr p) { pages.push_back(p); });

    // The camera of a type-601 device is asked for with source kind 2.
    Click(panel, vault, true);
    panel->OnBnClickedBtnSearch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages.size() == 1; }, 30000));
    EXPECT_EQ(vault, std::string(pages[0]->stCondition.szChannelId));
    EXPECT_EQ(2, pages[0]->stCondition.nDevType);
    EXPECT_FALSE(panel->AlarmImp()->IsBusy());

    // The alarm server gives no answer: OK to the question waits again, Cancel gives up.
    ASSERT_EQ(0u, sim.command("peer ads-01 mute").rfind("ok", 0));
    panel->AlarmImp()->SetAnswerInterval(400);
    QStringList asked;
    QStringList answers = {"ok", "cancel"};
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool() || answers.isEmpty())
            return;
        box->setProperty("answered", true);
        asked << box->m_txtMsg->text();
        QTest::mouseClick(answers.takeFirst() == "ok" ? box->m_btnOk : box->m_btnCancel, Qt::LeftButton);
    });
    poll.start(20);
    // The operator swaps the ticks: the vault's stays until it is taken off.
    Click(panel, vault, false);
    Click(panel, kRoofNorth, true);
    panel->OnBnClickedBtnSearch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.size() == 2 && !QApplication::activeModalWidget(); }, 30000))
        << asked.join("|").toStdString();
    EXPECT_EQ(
        QStringList({"Query alarm timeout,are you sure to continue!", "Query alarm timeout,are you sure to continue!"}),
        asked);
    EXPECT_FALSE(panel->AlarmImp()->IsBusy());
    EXPECT_EQ(0, panel->AlarmImp()->GetQuerySequence());
    EXPECT_EQ(1u, pages.size());

    // Given up, the panel searches again once the server answers.
    ASSERT_EQ(0u, sim.command("peer ads-01 unmute").rfind("ok", 0));
    panel->AlarmImp()->SetAnswerInterval(60000);
    panel->OnBnClickedBtnSearch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages.size() == 2; }, 30000));
    EXPECT_EQ(kRoofNorth, std::string(pages[1]->stCondition.szChannelId));
    EXPECT_EQ(1, pages[1]->stCondition.nDevType);
    EXPECT_TRUE(asked.size() == 2);

    // An answer of another sequence: the wait for the first channel is given up
    // and the second asked for before the server's first answer is read.
    Click(panel, vault, true);
    Click(panel, kRoofNorth, true);
    std::list<TreeItem*> checked;
    panel->GetTreeWnd()->GetCheckedItems(checked);
    std::vector<std::string> order;
    for (TreeItem* item : checked)
        if (item->IsChannel())
            order.push_back(item->GetId().toStdString());
    ASSERT_EQ(2u, order.size());
    panel->OnBnClickedBtnSearch();
    const int firstSequence = panel->AlarmImp()->GetQuerySequence();
    ASSERT_GT(firstSequence, 0);
    panel->AlarmImp()->StopWaiting();
    ASSERT_EQ(0, panel->QueryNextAlarmPage(0));
    const int secondSequence = panel->AlarmImp()->GetQuerySequence();
    ASSERT_NE(firstSequence, secondSequence);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages.size() == 3; }, 30000));
    EXPECT_EQ(secondSequence, pages[2]->nSequence);
    EXPECT_EQ(order[1], std::string(pages[2]->stCondition.szChannelId));
    // The first answer was released; it clears its channel's tick all the same.
    const auto tickedChannels = [&] {
        checked.clear();
        panel->GetTreeWnd()->GetCheckedItems(checked);
        return std::count_if(checked.begin(), checked.end(), [](TreeItem* i) { return i->IsChannel(); });
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return tickedChannels() == 0; }, 10000)) << tickedChannels();
    EXPECT_EQ(3u, pages.size());
    EXPECT_FALSE(panel->AlarmImp()->IsBusy());
}

TEST_F(PanelsSim, RecordPanelDeviceSearchOfflineDeviceAndBusyQuestion)
{
    CQueryComponent component;
    ASSERT_EQ(0, component.SetPxkPlayBack(entity));
    window = new QWidget;
    auto* panel = new QQueryRecordCtrl(window);
    panel->SetSdkEntity(entity);
    panel->SetTreeMsgTransfer(worker);
    ASSERT_EQ(0, panel->InitRecordQuery(device, &component, &oprLog, this));
    ASSERT_NO_FATAL_FAILURE(LoadTree(panel));
    window->resize(272, 620);
    panel->resize(272, 620);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    std::vector<QueryRecFileSetPtr> records;
    QObject::connect(panel, &QQueryRecordCtrl::SgnRecordQueryNotify, panel,
                     [&](QueryRecFileSetPtr p) { records.push_back(p); });

    // A device search of 1 March keeps to that day.
    panel->CondWnd()->OnBnClickedRadioDev();
    ASSERT_EQ(2, panel->RecordSource());
    panel->GetCalendarWnd()->Calendar()->SetDate(2025, 3, 1);
    Click(panel, kRoofNorth, true);
    panel->OnBnClickedBtnSearch();
    EXPECT_EQ(LocalTime(2025, 3, 1, 0), int64_t(panel->GetBeginTime()));
    EXPECT_EQ(LocalTime(2025, 3, 1, 23) + 3599, int64_t(panel->GetEndTime()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return records.size() == 1; }, 30000));
    ASSERT_EQ(1u, records[0]->lists.size());
    const RecordFileList& list = records[0]->lists[0];
    EXPECT_STREQ(kRoofNorth, list.szChannelId);
    ASSERT_EQ(3u, list.items.size());
    const int hours[] = {8, 12, 18};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(LocalTime(2025, 3, 1, hours[i]), int64_t(list.items[i].nBeginTime));
        EXPECT_EQ(LocalTime(2025, 3, 1, hours[i] + 2), int64_t(list.items[i].nEndTime));
    }

    // The entrance camera's device goes offline on the platform: noticed, unchecked, not asked.
    ASSERT_EQ("ok device-status sent=1", sim.command("peer dms-01 device-status 1000004 2"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            int status = 0;
            return device->GetDeviceStatus("1000004", &status) == 0 && status != 1;
        },
        20000));
    Click(panel, kMainEntrance, true);
    panel->OnBnClickedBtnSearch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return records.size() == 2; }, 30000));
    ASSERT_EQ(1u, records[1]->lists.size());
    EXPECT_STREQ(kRoofNorth, records[1]->lists[0].szChannelId);
    EXPECT_TRUE(panel->NoticeWindow()->isVisible());
    std::list<TreeItem*> checked;
    panel->GetTreeWnd()->GetCheckedItems(checked);
    std::vector<std::string> ids;
    for (TreeItem* item : checked)
        if (item->IsChannel())
            ids.push_back(item->GetId().toStdString());
    EXPECT_EQ(std::vector<std::string>{kRoofNorth}, ids);

    // The platform holds its answers: a second search finds the first one running.
    // Cancel leaves it; OK cancels it and searches again, answered once the hold ends.
    ASSERT_EQ("ok hold on", sim.command("hold on"));
    panel->OnBnClickedBtnSearch();
    QStringList asked;
    QStringList answers = {"cancel", "ok"};
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool() || answers.isEmpty())
            return;
        box->setProperty("answered", true);
        asked << box->m_txtMsg->text();
        const bool ok = answers.takeFirst() == "ok";
        if (ok)
            sim.command("hold off");
        QTest::mouseClick(ok ? box->m_btnOk : box->m_btnCancel, Qt::LeftButton);
    });
    poll.start(20);
    panel->OnBnClickedBtnSearch();
    EXPECT_EQ(QStringList{"Querying now,cancel or not!"}, asked);
    EXPECT_EQ(2u, records.size());
    panel->OnBnClickedBtnSearch();
    EXPECT_EQ(QStringList({"Querying now,cancel or not!", "Querying now,cancel or not!"}), asked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return records.size() == 3; }, 30000));
    ASSERT_EQ(1u, records[2]->lists.size());
    EXPECT_EQ(3u, records[2]->lists[0].items.size());
    sim.command("hold off");
}
