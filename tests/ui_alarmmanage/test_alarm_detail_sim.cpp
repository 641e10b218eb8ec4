// The alarm detail window and the alarm-output list in the operator's window
// under Xvfb, the control loaded as tolva-page loads it and logged in to
// tolva-sim: a linked camera plays live in the detail window, closes while its
// device is offline, reopens after, and reads that the device has been deleted once the
// device is removed; the handling page's decision reaches the alarm server;
// the live view's window menu opens the output list of the camera's device,
// whose "Close" reaches the device server; a power-and-energy device's list
// sends the power-and-energy control.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>

#include "PageWindow.h"
#include "ProgressPanel/ProgressPanel.h"
#include "axserver/QAxFactory.h"
#include "tests/fakes/XvfbEnvironment.h"
#include "tests/page/ControlFixture.h"
#include "tests/simulator/SimProcess.h"

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("alarm_detail_sim", "1600x900x24"));

// The bars camera of the media side (device 1000007, channel 2) is linked to
// the motion alarms (type 3, no picture to fetch) on channel 1 of 1000002.
const char kLinked[] = "1000007$1$0$2";
const int kLinkedType = 3;

template <typename Pred>
bool WaitFor(Pred pred, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

void Xdotool(const QPoint& at, const QStringList& click)
{
    QProcess::execute(QStringLiteral("xdotool"),
                      QStringList{QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())} +
                          click);
}
void ClickAt(const QPoint& at, int button = 1)
{
    Xdotool(at, {QStringLiteral("click"), QString::number(button)});
}
void DoubleClickAt(const QPoint& at)
{
    Xdotool(at, {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                 QStringLiteral("80"), QStringLiteral("1")});
}

std::string SchemeWithLinkedCamera()
{
    const std::string t = std::to_string(kLinkedType);
    return std::string("<Alarm><AlarmMetadata schemeID=\"7001\" templateID=\"1\" schemeName=\"Linked\"/>"
                       "<AlarmLink schemeID=\"7001\"><Todo><![CDATA[<AlarmConfig><Other><TimePeriod "
                       "defaultlevel=\"2\" divide=\"0\"/></Other><LinkVideo><Video ruleID=\"0\"><Content deviceid=\"") +
           kLinked +
           "\" staytime=\"20\" prepoint=\"0\" devicename=\"Gate Out\"/></Video></LinkVideo></AlarmConfig>]]></Todo>"
           "</AlarmLink><AlarmEnable schemeID=\"7001\" ruleID=\"0\"><Type><AlarmType type=\"" +
           t + "\" baseType=\"" + t +
           "\"/></Type><Object><Device id=\"1000002\"><Channel num=\"1\"/></Device></Object></AlarmEnable></Alarm>";
}

// A device with a camera and N alarm outputs, of the given type code.
std::string DeviceWithOutputs(const std::string& id, const std::string& type, const std::string& name, int n)
{
    std::string outputs;
    for (int i = 1; i <= n; ++i)
        outputs += "<Channel id=\"" + id + "$4$0$" + std::to_string(i) + "\" name=\"" + name + " Relay " +
                   std::to_string(i) + "\" status=\"1\" alarmType=\"1\" rights=\"1111111111111111\"/>";
    return "<Device id=\"" + id + "\" type=\"" + type + "\" name=\"" + name +
           "\" manufacturer=\"Tolva\" model=\"TP-801\" ip=\"127.0.0.1\" port=\"37791\" user=\"admin\" "
           "status=\"1\" unitnum=\"2\" rights=\"1111111111111111\"><UnitNodes type=\"1\" index=\"0\" "
           "channelnum=\"1\" streamType=\"1\" subType=\"1\"><Channel id=\"" +
           id + "$1$0$1\" name=\"" + name + " Camera\" status=\"1\" channelType=\"1\" rights=\"1111111111111111\" " +
           "cameraType=\"1\"/></UnitNodes><UnitNodes type=\"4\" index=\"0\">" + outputs + "</UnitNodes></Device>\n";
}

// The demo organisation with an encoder (type code 1:1) of two alarm outputs
// and a power-and-energy device (type code 9:1, device type 801) of six, more
// than the device tree's menu lists itself; each has a camera.
std::string OrgWithOutputDevices()
{
    std::ifstream in(simtest::demoOrg(), std::ios::binary);
    std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string first = "<Device id=\"1000001\"/>";
    org.insert(org.find(first) + first.size(), "<Device id=\"2000091\"/><Device id=\"2000801\"/>");
    org.insert(org.find("</Devices>"),
               DeviceWithOutputs("2000091", "65537", "Pump", 2) + DeviceWithOutputs("2000801", "589825", "Meter", 6));
    return org;
}

class AlarmDetailSim : public pagetest::ControlFixture {
protected:
    void SetUp() override
    {
        const std::string org = config.filePath(QStringLiteral("org.xml")).toStdString();
        std::ofstream(org, std::ios::binary) << OrgWithOutputDevices();
        ASSERT_TRUE(sim.start({"--org", org, "--user", "admin", "--password", "s3cret"}) && sim.waitListening());
        const std::string scheme = config.filePath(QStringLiteral("Linked.xml")).toStdString();
        std::ofstream(scheme, std::ios::binary) << SchemeWithLinkedCamera();
        ASSERT_EQ("ok put=21", sim.command("schemes put 21 1 1 Linked " + scheme));
        ASSERT_NO_FATAL_FAILURE(LoadControl());
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        ASSERT_NO_FATAL_FAILURE(LogIn());
    }
    void TearDown() override
    {
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        });
        answer.start(100);
        CloseControl();
    }
    void ShowModule(const QString& menu, const char* className)
    {
        QString error;
        ASSERT_TRUE(window->ClickMenu(menu, &error)) << error.toStdString();
        ASSERT_TRUE(WaitFor([&] { return Module(className) && Module(className)->isVisible(); }, 30000));
    }
    // A linked alarm of the reception camera, opened in the detail window.
    QWidget* OpenDetailOfNewAlarm(const std::string& id)
    {
        ShowModule(QStringLiteral("Alarm centre"), "Wyn::QAlarmManageCtrl");
        QWidget* centre = Module("Wyn::QAlarmManageCtrl");
        EXPECT_EQ("ok alarm sent=1",
                  sim.command("peer ads-01 alarm 1000002 1 " + std::to_string(kLinkedType) + " " + id));
        auto* all = centre->findChild<QTableView*>(QStringLiteral("m_tableAlarm0"));
        if (!all || !WaitFor([&] { return all->model()->rowCount() == 1; }, 30000)) {
            ADD_FAILURE() << "rows " << (all ? all->model()->rowCount() : -1);
            return nullptr;
        }
        // The linkage window the linked camera raises is closed first: it lies over the list.
        QWidget* link = nullptr;
        WaitFor(
            [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (qstrcmp(w->metaObject()->className(), "Wyn::QAlarmLinkCtrl") == 0 && w->isVisible())
                        link = w;
                return link != nullptr;
            },
            10000);
        if (link) {
            (void)QTest::qWaitForWindowExposed(link);
            // It asks whether to close while its video plays: yes.
            QTimer confirm;
            QObject::connect(&confirm, &QTimer::timeout, [] {
                if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    modal->accept();
            });
            confirm.start(100);
            QWidget* close = link->findChild<QWidget*>(QStringLiteral("m_btnClose"));
            ClickAt(close->mapToGlobal(close->rect().center()));
            WaitFor([&] { return !link->isVisible(); }, 10000);
        }
        DoubleClickAt(all->viewport()->mapToGlobal(all->visualRect(all->model()->index(0, 3)).center()));
        QWidget* detail = nullptr;
        if (!WaitFor(
                [&] {
                    detail = centre->findChild<QWidget*>(QStringLiteral("QAlarmManageDetailInfoDlg"));
                    return detail && detail->isVisible();
                },
                20000) ||
            !QTest::qWaitForWindowExposed(detail)) {
            window->screen()->grabWindow(0).save(QStringLiteral("/tmp/h42run/fail.png"));
            ADD_FAILURE() << "detail " << (detail ? detail->isVisible() : -1);
            return nullptr;
        }
        QTest::qWait(300);
        return detail;
    }
    void ClickRadio(QWidget* radio) { ClickAt(radio->mapToGlobal(QPoint(8, radio->height() / 2))); }
    QImage Shot(QWidget* top, const QString& name)
    {
        const QImage shot = top->screen()->grabWindow(top->winId()).toImage();
        const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
        QDir().mkpath(dir);
        EXPECT_TRUE(shot.save(dir + QLatin1Char('/') + name));
        return shot;
    }

    // The operator right-clicks (rightClick), picks the menu's MENUTEXT, closes
    // the second output of the list and ends the list with Ok.
    void CloseSecondOutput(const QString& menuText, const std::function<void()>& rightClick, QStringList* listedOut,
                           QStringList* choicesOut)
    {
        QStringList listed, choices;
        int step = 0;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (step == 0) {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                for (QAction* a : menu->actions())
                    if (a->text() == menuText && a->isEnabled()) {
                        step = 1;
                        ClickAt(menu->mapToGlobal(menu->actionGeometry(a).center()));
                    }
                return;
            }
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->objectName() != QLatin1String("QAlarmManageAlarmOutListDlg"))
                return;
            auto* table = dialog->findChild<QTableView*>(QStringLiteral("tableView"));
            QAbstractItemModel* model = table->model();
            if (step == 1) {
                for (int row = 0; row < model->rowCount(); ++row)
                    listed << model->index(row, 1).data().toString();
                step = 2;
                ClickAt(table->viewport()->mapToGlobal(table->visualRect(model->index(1, 2)).center()));
            } else if (step == 2) {
                QWidget* op = table->indexWidget(model->index(1, 2));
                if (!op)
                    return;
                auto* combo = op->findChild<QComboBox*>();
                for (int i = 0; i < combo->count(); ++i)
                    choices << combo->itemText(i);
                combo->setCurrentIndex(1);
                step = 3;
                QWidget* button = op->findChild<QPushButton*>(QStringLiteral("OperationButton"));
                ClickAt(button->mapToGlobal(button->rect().center()));
            } else if (step == 3 && !table->indexWidget(model->index(1, 2))) {
                step = 4;
                QWidget* close = dialog->findChild<QPushButton*>(QStringLiteral("m_btnOk"));
                ClickAt(close->mapToGlobal(close->rect().center()));
            }
        });
        driver.start(100);
        QTimer::singleShot(60000, [] {
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        });
        rightClick();
        ASSERT_TRUE(WaitFor([&] { return step == 4 && !QApplication::activeModalWidget(); }, 60000)) << step;
        driver.stop();
        *listedOut = listed;
        *choicesOut = choices;
    }
};

// The top third of the SMPTE bars: grey-white on the left, red and blue on the right.
bool ShowsBars(const QImage& shot, const QRect& area)
{
    auto at = [&](double x) {
        return shot.pixelColor(QPoint(area.x() + int(area.width() * x), area.y() + area.height() * 3 / 5) *
                               shot.devicePixelRatio());
    };
    const QColor white = at(1.0 / 14), red = at(11.0 / 14), blue = at(13.0 / 14);
    return white.red() > 150 && white.green() > 150 && white.blue() > 150 && red.red() > red.blue() + 80 &&
           red.red() > red.green() + 80 && blue.blue() > blue.red() + 80 && blue.blue() > blue.green() + 80;
}

TEST_F(AlarmDetailSim, LinkedCameraPlaysLiveFollowsItsDeviceStatusAndReadsDeviceIsDeleteOnceRemoved)
{
    QWidget* detail = OpenDetailOfNewAlarm("LNK1");
    ASSERT_NE(detail, nullptr);
    auto* realRadio = detail->findChild<QAbstractButton*>(QStringLiteral("m_pRadioRealVideo"));
    auto* linked = detail->findChild<QTableView*>(QStringLiteral("m_listRealInfo"));
    QWidget* pane = detail->findChild<QWidget*>(QStringLiteral("m_pAlarmManageRealVideoDlg"));
    ASSERT_TRUE(realRadio && linked && pane);
    ClickRadio(realRadio);
    ASSERT_TRUE(WaitFor([&] { return pane->isVisible() && linked->isVisible(); }, 10000));
    ASSERT_TRUE(WaitFor([&] { return linked->model()->rowCount() == 1; }, 10000)) << linked->model()->rowCount();
    EXPECT_EQ(linked->model()->index(0, 1).data().toString(), QStringLiteral("Gate Out"));
    const QPoint row = linked->viewport()->mapToGlobal(linked->visualRect(linked->model()->index(0, 1)).center());
    DoubleClickAt(row);

    QWidget* surface = pane->findChild<QWidget*>(QStringLiteral("surface"));
    ASSERT_NE(surface, nullptr);
    const QRect area(surface->mapTo(detail, QPoint(0, 0)), surface->size());
    const bool drawn =
        WaitFor([&] { return ShowsBars(detail->screen()->grabWindow(detail->winId()).toImage(), area); }, 60000);
    Shot(detail, QStringLiteral("realvideo.png"));
    ASSERT_TRUE(drawn) << "the linked camera's bars are not drawn";

    // The device goes offline and comes back: the centre hands each status change
    // to the window (the hub's own device-status calls do not include the centre).
    auto statusChange = [&](int status) {
        for (const char* peer : {"dms-01", "dms-02"})
            EXPECT_EQ(sim.command(std::string("peer ") + peer + " device-status 1000007 " + std::to_string(status))
                          .rfind("ok", 0),
                      0u);
    };
    auto tellWindow = [&] {
        QMetaObject::invokeMethod(detail, "DeviceStatusChange", Q_ARG(const char*, "1000007"), Q_ARG(int, 1));
    };
    auto cellText = [&] {
        for (QLabel* l : pane->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty())
                return l->text();
        return QString();
    };
    // Until the notice has reached the device information, the window reopens (status 1).
    statusChange(2);
    EXPECT_TRUE(WaitFor(
        [&] {
            tellWindow();
            QTest::qWait(200);
            return cellText() == QLatin1String("Device is offline");
        },
        20000))
        << cellText().toStdString();
    EXPECT_FALSE(ShowsBars(detail->screen()->grabWindow(detail->winId()).toImage(), area));
    statusChange(1);
    EXPECT_TRUE(WaitFor(
        [&] {
            tellWindow();
            QTest::qWait(200);
            return cellText() != QLatin1String("Device is offline");
        },
        20000));
    EXPECT_TRUE(
        WaitFor([&] { return ShowsBars(detail->screen()->grabWindow(detail->winId()).toImage(), area); }, 60000))
        << "the camera did not reopen";

    // The camera's device is removed from the organisation: the centre's device
    // change closes the video with the notice, and the row opened again reads so.
    ASSERT_EQ(sim.command("notify org-change 3 1000007$001002").rfind("ok", 0), 0u);
    QMetaObject::invokeMethod(detail, "DeviceChange", Q_ARG(const char*, "1000007"), Q_ARG(int, 2));
    EXPECT_EQ(cellText(), QString()) << "a device moved closes nothing";
    QMetaObject::invokeMethod(detail, "DeviceChange", Q_ARG(const char*, "1000007"), Q_ARG(int, 1));
    EXPECT_EQ(cellText(), QStringLiteral("The device has been deleted."));
    EXPECT_TRUE(
        WaitFor([&] { return !ShowsBars(detail->screen()->grabWindow(detail->winId()).toImage(), area); }, 10000));
    const bool told = WaitFor(
        [&] {
            DoubleClickAt(row);
            QTest::qWait(500);
            return cellText() == QLatin1String("The device has been deleted.") &&
                   !ShowsBars(detail->screen()->grabWindow(detail->winId()).toImage(), area);
        },
        30000);
    Shot(detail, QStringLiteral("realvideo_deleted.png"));
    EXPECT_TRUE(told);
}

// The live page plays the alarm's own channel (the reception dome's bars) as soon as it is chosen.
TEST_F(AlarmDetailSim, LivePagePlaysTheAlarmsChannelWithoutAPick)
{
    QWidget* detail = OpenDetailOfNewAlarm("LNK3");
    ASSERT_NE(detail, nullptr);
    auto* realRadio = detail->findChild<QAbstractButton*>(QStringLiteral("m_pRadioRealVideo"));
    QWidget* pane = detail->findChild<QWidget*>(QStringLiteral("m_pAlarmManageRealVideoDlg"));
    ASSERT_TRUE(realRadio && pane);
    ClickRadio(realRadio);
    ASSERT_TRUE(WaitFor([&] { return pane->isVisible(); }, 10000));
    QWidget* surface = pane->findChild<QWidget*>(QStringLiteral("surface"));
    ASSERT_NE(surface, nullptr);
    const QRect area(surface->mapTo(detail, QPoint(0, 0)), surface->size());
    const bool drawn =
        WaitFor([&] { return ShowsBars(detail->screen()->grabWindow(detail->winId()).toImage(), area); }, 60000);
    Shot(detail, QStringLiteral("realvideo_alarm_channel.png"));
    EXPECT_TRUE(drawn) << "the alarm's channel is not drawn";
}

TEST_F(AlarmDetailSim, HandlingPageDecisionReachesTheAlarmServerAndItsAnswerShows)
{
    QWidget* detail = OpenDetailOfNewAlarm("DEAL1");
    ASSERT_NE(detail, nullptr);
    QWidget* page = detail->findChild<QWidget*>(QStringLiteral("m_pAlarmManageAlarmDealWithDlg"));
    ASSERT_NE(page, nullptr);
    auto* resolve = page->findChild<QAbstractButton*>(QStringLiteral("m_radioResolve"));
    auto* unprocessed = page->findChild<QAbstractButton*>(QStringLiteral("m_radioUnProcess"));
    auto* idea = page->findChild<QPlainTextEdit*>(QStringLiteral("m_editIdea"));
    auto* ok = page->findChild<QPushButton*>(QStringLiteral("m_btnOK"));
    ASSERT_TRUE(resolve && unprocessed && idea && ok);
    EXPECT_TRUE(unprocessed->isChecked());

    // A forbidden character is refused before anything is sent. Without a
    // window manager the window is given the keyboard as one would give it.
    ClickRadio(resolve);
    detail->activateWindow();
    ClickAt(idea->mapToGlobal(idea->rect().center()));
    ASSERT_TRUE(WaitFor([&] { return idea->hasFocus(); }, 10000));
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("a'b")});
    ASSERT_TRUE(WaitFor([&] { return idea->toPlainText() == QLatin1String("a'b"); }, 10000))
        << idea->toPlainText().toStdString();
    QTimer dismiss;
    QString refused;
    // Whatever box opens is read and closed, so that a wrong text fails the test, not hangs it.
    QObject::connect(&dismiss, &QTimer::timeout, [&] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            for (QLabel* l : modal->findChildren<QLabel*>())
                if (l->text().size() > refused.size())
                    refused = l->text();
            modal->reject();
        }
    });
    dismiss.start(100);
    ClickAt(ok->mapToGlobal(ok->rect().center()));
    EXPECT_TRUE(WaitFor([&] { return !refused.isEmpty(); }, 10000));
    EXPECT_TRUE(refused.startsWith(QLatin1String("The comment must not contain"))) << refused.toStdString();
    dismiss.stop();
    EXPECT_EQ(sim.command("peer ads-01 alarm-status").find("cuAlarmUpdate:"), std::string::npos);

    // "resolve" with a plain idea goes to the alarm server as bit 1 << 1.
    idea->clear();
    ClickAt(idea->mapToGlobal(idea->rect().center()));
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("gate closed")});
    ASSERT_TRUE(WaitFor([&] { return idea->toPlainText() == QLatin1String("gate closed"); }, 10000));
    ClickAt(ok->mapToGlobal(ok->rect().center()));
    std::string status;
    ASSERT_TRUE(WaitFor(
        [&] {
            status = sim.command("peer ads-01 alarm-status");
            return status.find("cuAlarmUpdate:1") != std::string::npos;
        },
        20000))
        << status;
    EXPECT_NE(status.find(" deal=2 last=DEAL1:"), std::string::npos) << status;
    EXPECT_EQ(status.substr(status.size() - 12), ":gate closed") << status;
    // The answer for the shown alarm sets the page from the confirmed record.
    EXPECT_TRUE(WaitFor([&] { return resolve->isChecked() && idea->toPlainText() == "gate closed"; }, 20000));
}

TEST_F(AlarmDetailSim, LiveWindowMenuOpensTheDevicesOutputListAndCloseReachesTheDeviceServer)
{
    ShowModule(QStringLiteral("Live view"), "Wyn::QRealMonitorCtrl");
    QWidget* live = Module("Wyn::QRealMonitorCtrl");
    QTreeView* tree = nullptr; // the organisation's; the favourites and history trees are hidden
    for (QTreeView* t : live->findChildren<QTreeView*>())
        if (t->isVisible())
            tree = t;
    ASSERT_NE(tree, nullptr);
    QModelIndexList found;
    ASSERT_TRUE(WaitFor(
        [&] {
            tree->expandAll();
            found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Pump Camera"), 1,
                                         Qt::MatchExactly | Qt::MatchRecursive);
            return !found.isEmpty();
        },
        30000));
    // Only the path to the device open, so that its row stands on the screen however large the demo.
    tree->collapseAll();
    for (QModelIndex up = found.first().parent(); up.isValid(); up = up.parent())
        tree->expand(up);
    tree->scrollTo(found.first());
    QTest::qWait(200);
    DoubleClickAt(tree->viewport()->mapToGlobal(tree->visualRect(found.first()).center()));
    QWidget* grid = live->findChild<QWidget*>(QStringLiteral("m_pPlayerWnd"));
    ASSERT_NE(grid, nullptr);
    QWidget* cell = nullptr;
    for (QWidget* s : grid->findChildren<QWidget*>(QStringLiteral("surface")))
        if (s->isVisible() &&
            (!cell || s->mapTo(grid, QPoint()).manhattanLength() < cell->mapTo(grid, QPoint()).manhattanLength()))
            cell = s;
    ASSERT_NE(cell, nullptr);
    QTest::qWait(1000);
    const int before = std::atoi(sim.command("ptz").c_str() + std::strlen("ok ptz count="));

    QStringList listed, choices;
    // The operator right-clicks the camera's window.
    CloseSecondOutput(
        QStringLiteral("Alarm output control"), [&] { ClickAt(cell->mapToGlobal(cell->rect().center()), 3); }, &listed,
        &choices);
    EXPECT_EQ(listed, QStringList({"Pump Relay 1", "Pump Relay 2"}));
    EXPECT_EQ(choices, QStringList({"Open", "Close"}));
    // The output control reached the platform with state 2 (close).
    std::string line;
    ASSERT_TRUE(WaitFor(
        [&] {
            line = sim.command("ptz");
            return std::atoi(line.c_str() + std::strlen("ok ptz count=")) > before;
        },
        20000))
        << line;
    line = sim.command("ptz get " + std::to_string(before));
    EXPECT_NE(line.find("cuControlOut output=2000091$2 command=2"), std::string::npos) << line;
}

// The query page's device tree offers the output list of a power-and-energy
// device; its "Close" goes to the peripheral server as the power-and-energy
// control with state 0 and value 1.
TEST_F(AlarmDetailSim, PowerDevicesOutputListSendsThePowerAndEnergyControl)
{
    ShowModule(QStringLiteral("Alarm centre"), "Wyn::QAlarmManageCtrl");
    QWidget* centre = Module("Wyn::QAlarmManageCtrl");
    auto* tabs = centre->findChild<QWidget*>(QStringLiteral("m_pAlarmManageBtnControlDlg"))->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ClickAt(tabs->mapToGlobal(tabs->tabRect(1).center()));
    QWidget* panel = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            panel = centre->findChild<QWidget*>(QStringLiteral("QQueryAlarmCtrl"));
            return panel && panel->isVisible();
        },
        10000));
    QTreeView* tree = panel->findChild<QTreeView*>();
    ASSERT_NE(tree, nullptr);
    QModelIndexList found;
    ASSERT_TRUE(WaitFor(
        [&] {
            tree->expandAll();
            found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Meter"), 1,
                                         Qt::MatchExactly | Qt::MatchRecursive);
            return !found.isEmpty();
        },
        30000))
        << Shot(window.get(), QStringLiteral("query_tree.png")).isNull();
    // Only the path to the device open, so that its row stands on the screen however large the demo.
    tree->collapseAll();
    for (QModelIndex up = found.first().parent(); up.isValid(); up = up.parent())
        tree->expand(up);
    tree->scrollTo(found.first());
    QTest::qWait(200);
    QStringList listed, choices;
    CloseSecondOutput(
        QStringLiteral("More..."),
        [&] { ClickAt(tree->viewport()->mapToGlobal(tree->visualRect(found.first()).center()), 3); }, &listed,
        &choices);
    EXPECT_EQ(listed, QStringList({"Meter Relay 1", "Meter Relay 2", "Meter Relay 3", "Meter Relay 4", "Meter Relay 5",
                                   "Meter Relay 6"}));
    EXPECT_EQ(choices, QStringList({"Open", "Close"}));
    std::string commands;
    EXPECT_TRUE(WaitFor(
        [&] {
            commands = sim.command("peer pes-01 status");
            return commands.find("meter-2000801$4$0$2:2000801:0:1:0") != std::string::npos;
        },
        20000))
        << commands;
}

} // namespace
