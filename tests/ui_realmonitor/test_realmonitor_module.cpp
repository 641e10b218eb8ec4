// The live-view module offscreen, with a device-information component and a
// task component of the test's own: settings, hub events, tasks, keyboard,
// bad input and the configuration program's start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTranslator>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QLayout>
#include <QSplitter>
#include <QStackedWidget>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <cstring>
#include <thread>

#include <map>
#include <set>
#include <type_traits>

#include "components/AlarmAnalyse/IAlarmListener.h"
#include "hub/IComponentSwitches.h"
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "components/AlarmAnalyse/QAlarmListener.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/RealMonitor/QTaskListener.h"
#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/QFavouriteAddWnd.h"
#include "ui/RealMonitor/QRealMonitorBar.h"
#include "tests/ui_realmonitor/LiveParts.h"
#include "ui/RealMonitor/LiveViewPrompts.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"
#include "tests/ui_realmonitor/LiveViewProbe.h"
#include "ui/RealMonitor/LiveTreeKinds.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "ui/VideoWnd/QPtzBtnMgr.h"
#include "ui/VideoWnd/QRMRClickAction.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QWndSplitTable.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QSliderX.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/ui_realmonitor/FakeTask.h"
#include "tests/ui_ptz/PtzFakes.h"
#include "ui/RealMonitor/QAddDevInfoDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
#include <QLabel>
#include <QStyle>
#include <QStyleOption>

using namespace Wyn;

namespace {

int g_argc = 1;
char g_name[] = "ui_realmonitor_units";
char* g_argv[] = {g_name, nullptr};
QApplication* g_app = new QApplication(g_argc, g_argv);

struct FakeDevice {
    DeviceInfo info;
    int streams = 1;
    int status = 1;
};

class FakeDeviceInfo : public DeviceInfoFake {
public:
    std::map<std::string, FakeDevice> devices; // by device id; channels are "<dev>$1$0$<n>"
    bool IsRight(const char*, int, int) override { return true; }
    int GetDeviceInfo(const char* devId, DeviceInfo* out) override
    {
        auto it = devId ? devices.find(devId) : devices.end();
        if (it == devices.end())
            return -1;
        *out = it->second.info;
        return 0;
    }
    int GetDeviceStatus(const char* devId, int* state) override
    {
        auto it = devices.find(devId);
        if (it == devices.end())
            return -1;
        *state = it->second.status;
        return 0;
    }
    int GetDevIdOfChnl(const std::string& channelId, std::string* devId) override
    {
        const size_t p = channelId.find('$');
        if (p == std::string::npos)
            return -1;
        *devId = channelId.substr(0, p);
        return 0;
    }
    int GetChnlInfo(const char* channelId, ChannelInfo* out, int) override
    {
        std::string dev;
        if (GetDevIdOfChnl(channelId, &dev) != 0 || !devices.count(dev))
            return -1;
        out->nUnitIndex = 0;
        return 0;
    }
    int GetChnlDeviceInfo(const char* channelId, DeviceInfo* out) override
    {
        std::string dev;
        return GetDevIdOfChnl(channelId, &dev) == 0 ? GetDeviceInfo(dev.c_str(), out) : -1;
    }
    int GetUnitAttr(const char* devId, int, int) override
    {
        auto it = devices.find(devId);
        return it == devices.end() ? -1 : it->second.streams;
    }
    bool IsIdInDep(const char*, const char* channelId, bool) override
    {
        DeviceInfo d;
        return GetChnlDeviceInfo(channelId, &d) == 0;
    }
    int IsGroupLoaded() override { return 1; }

    void Add(const char* id, int type, int streams)
    {
        FakeDevice d;
        d.info.strDeviceId = id;
        d.info.strName = std::string("Device ") + id;
        d.info.strManufacturer = "1";
        d.info.strIp = "10.1.1.1";
        d.info.strPassword = "secret-pw";
        d.info.strUser = "admin";
        d.info.nPort = 37777;
        d.info.nType = type;
        d.streams = streams;
        devices[id] = d;
    }
};

// Message boxes, information windows and program starts, recorded.
struct RecordedPrompts : LiveViewPrompts {
    using LiveViewPrompts::LiveViewPrompts;
    QStringList messages;
    QStringList infoTitles;
    QString program;
    QStringList arguments;
    QString password;
    int answer = 1;

    int ShowMessage(const QString& text, int) override
    {
        messages << text;
        return answer;
    }
    void ShowInfoList(const QStringList&, const QString& title) override { infoTitles << title; }
    bool StartDetached(const QString& p, const QStringList& a, const QString& secret) override
    {
        program = p;
        arguments = a;
        password = secret;
        return true;
    }
};

// The module with its message boxes and program starts recorded.
class TestModule : public QRealMonitorCtrl {
    RecordedPrompts* Record()
    {
        auto prompts = std::make_unique<RecordedPrompts>(this, nullptr);
        RecordedPrompts* recorded = prompts.get();
        m_prompts = std::move(prompts);
        return recorded;
    }
    RecordedPrompts* recorded = Record();

public:
    QStringList& messages = recorded->messages;
    QStringList& infoTitles = recorded->infoTitles;
    QString& program = recorded->program;
    QStringList& arguments = recorded->arguments;
    QString& password = recorded->password;
    int& answer = recorded->answer;
};

class LiveModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        devices.Add("1000001", 6, 2);
        devices.Add("1000002", 2, 1);
        module.InitVideoWnd(nullptr, 1, nullptr, 0);
        module.SetDeviceInfoComponent(&devices);
        module.SetTaskComponent(&task);
        module.InitBarTask();
        module.resize(1000, 700);
    }
    void TearDown() override { module.UnInitModule(); }

    FakeDeviceInfo devices;
    FakeTask task;
    ptztest::FakePtz ptz; // outlives the module, which lets go of it when closed
    TestModule module;
};

TEST_F(LiveModule, FormHoldsGridTreesBarAndTheHiddenCameraFunctionArea)
{
    for (const char* name :
         {"wgtRoot", "wgtTop", "m_pPlayerWidget", "m_pPlayerWnd", "wgtRightBar", "stkTreePtz", "pOrgRadioBtn",
          "pFavRadioBtn", "pHisRadioBtn", "stkTrees", "m_pTreeWnd", "m_pFavTreeWnd", "m_pHisTreeWnd", "wgtCameraFun",
          "stkCameraFun", "m_pPtzCtrl", "m_pFishEyeCtrl", "m_pFocusControlCtrl", "m_pBar"})
        EXPECT_NE(nullptr, module.findChild<QWidget*>(QLatin1String(name))) << name;
    EXPECT_EQ(186, module.findChild<QWidget*>(QStringLiteral("wgtRightBar"))->minimumWidth());
    EXPECT_EQ(60, BarOf(module)->height());
    module.show();
    EXPECT_FALSE(module.findChild<QWidget*>(QStringLiteral("wgtCameraFun"))->isVisible());
    EXPECT_TRUE(TasksOf(module).RealMonitorInfoPath().endsWith(QStringLiteral("/RealMonitorInfo.xml")));
}

// The org, favourites and history radios over the trees stand whole inside their row, on one line: as the
// module places them when it is shown, and after its layouts have run again.
TEST_F(LiveModule, TreeRadiosStandWholeInTheirRow)
{
    auto check = [this](const char* when) {
        std::vector<QRadioButton*> radios;
        for (const char* name : {"pOrgRadioBtn", "pFavRadioBtn", "pHisRadioBtn"}) {
            auto* radio = module.findChild<QRadioButton*>(QLatin1String(name));
            ASSERT_NE(nullptr, radio) << name;
            const QRect row = radio->parentWidget()->rect();
            EXPECT_TRUE(row.contains(radio->geometry())) << when << ": " << name << " at y " << radio->y() << " height "
                                                         << radio->height() << " in a row " << row.height();
            EXPECT_GE(radio->height(), radio->sizeHint().height()) << when << ": " << name;
            radios.push_back(radio);
        }
        EXPECT_EQ(radios[0]->y(), radios[1]->y()) << when;
        EXPECT_EQ(radios[0]->y(), radios[2]->y()) << when;
    };
    module.show();
    check("shown");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&module));
    QCoreApplication::processEvents();
    check("laid out again");
}

// The tree column keeps its 186 px beside the grid, whatever the module's
// width; in full screen it rides on the edge panel and comes back to the end
// of the top row.
TEST_F(LiveModule, TreeColumnKeepsItsWidthAndReturnsFromFullScreen)
{
    module.resize(1280, 800);
    module.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&module));
    QWidget* top = module.findChild<QWidget*>(QStringLiteral("wgtTop"));
    QWidget* column = module.findChild<QWidget*>(QStringLiteral("wgtRightBar"));
    ASSERT_TRUE(top && column);
    EXPECT_EQ(nullptr, module.findChild<QSplitter*>()) << "no edge to drag";
    EXPECT_EQ(186, column->width());
    module.resize(1600, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(186, column->width()) << "the grid takes the new width";
    // Full screen from the bar, then from the grid's own menu.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 0)
            module.OnDoFullScreen();
        else
            module.Grid()->SetFullScreen(true);
        ASSERT_TRUE(module.Grid()->IsFullScreen());
        EXPECT_NE(top, column->parentWidget());
        EXPECT_TRUE(column->isVisible());
        if (round == 0)
            module.OnDoFullScreen();
        else
            module.Grid()->SetFullScreen(false);
        EXPECT_FALSE(module.Grid()->IsFullScreen());
        ASSERT_EQ(top, column->parentWidget());
        QLayout* row = top->layout();
        EXPECT_EQ(column, row->itemAt(row->count() - 1)->widget());
        QCoreApplication::processEvents();
        EXPECT_EQ(186, column->width());
    }
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    module.OnkeyPress(&escape);
    EXPECT_FALSE(module.Grid()->IsFullScreen()) << "Escape outside full screen does nothing";
}

TEST_F(LiveModule, SplitFromBarAndKeyboard)
{
    module.show();
    QSignalSpy split(BarOf(module), &QRealMonitorBar::sgnOnSplitValueChanged);
    BarOf(module)->SplitSlider()->setValue(6);
    ASSERT_EQ(1, split.count());
    EXPECT_EQ(16, split[0][0].toInt());
    EXPECT_EQ(16, module.Grid()->GetSplitNum());
    EXPECT_EQ(16, SplitsOf(module).SplitNum());

    module.OnSplitOrSelWnd(2, false);
    EXPECT_EQ(QStringList{QStringLiteral("Division is not supported!")}, module.messages);
    module.OnSplitOrSelWnd(6, false);
    EXPECT_EQ(6, module.Grid()->GetSplitNum());
    EXPECT_EQ(2, BarOf(module)->GetSplitSliderPos());
    module.OnSplitOrSelWnd(3, true);
    int focus = -1;
    module.Grid()->GetFocusWnd(&focus, nullptr);
    EXPECT_EQ(2, focus);

    // Not visible: the keyboard does nothing.
    module.hide();
    module.OnSplitOrSelWnd(4, false);
    EXPECT_EQ(6, module.Grid()->GetSplitNum());
}

TEST_F(LiveModule, BarSplitTableAndTips)
{
    EXPECT_EQ(-1, QRealMonitorBar::PositionOfSplit(7));
    for (int pos = 0; pos <= 10; ++pos)
        EXPECT_EQ(pos, QRealMonitorBar::PositionOfSplit(QRealMonitorBar::SplitOfPosition(pos)));
    BarOf(module)->ShowSplitNum(7);
    EXPECT_EQ(0, BarOf(module)->GetSplitSliderPos());
    BarOf(module)->ShowSplitNum(6);
    EXPECT_EQ(2, BarOf(module)->GetSplitSliderPos());
    BarOf(module)->findChild<QPushButton*>(QStringLiteral("pBtnMaxSlip"))->click();
    EXPECT_EQ(16, module.Grid()->GetSplitNum());
    BarOf(module)->SetControlsEnabled(false);
    EXPECT_TRUE(BarOf(module)->findChild<QPushButton*>(QStringLiteral("pBtnFullScreen"))->isEnabled());
    EXPECT_FALSE(BarOf(module)->SplitSlider()->isEnabled());
}

TEST_F(LiveModule, ServerLossAndReturn)
{
    EXPECT_EQ(0, module.OnCmsDisconnected());
    EXPECT_FALSE(PtzPanelOf(module)->isEnabled());
    EXPECT_FALSE(BarOf(module)->TaskCombo()->isEnabled());
    EXPECT_EQ(0, module.OnCmsDisconnected()); // a second loss changes nothing
    // Login complete restarts the task that ran for the module.
    TasksOf(module).StartTask(2);
    module.SetTaskRunning(true);
    task.calls.clear();
    EXPECT_EQ(0, module.OnLoginComplete());
    EXPECT_TRUE(BarOf(module)->TaskCombo()->isEnabled());
    EXPECT_EQ(std::vector<std::string>{"StartTask 2"}, task.calls);
    // Without a loss before it, a login complete does nothing.
    task.calls.clear();
    EXPECT_EQ(0, module.OnLoginComplete());
    EXPECT_TRUE(task.calls.empty());
    // A loss after the return counts again.
    EXPECT_EQ(0, module.OnCmsDisconnected());
    EXPECT_FALSE(BarOf(module)->TaskCombo()->isEnabled());
}

TEST_F(LiveModule, HubEventsWithBadInputFailCleanly)
{
    EXPECT_EQ(-1, module.OnDevStatusChange(nullptr, 1, 2));
    EXPECT_EQ(0, module.OnDevStatusChange("unknown-device", 1, 2)); // status cannot be read: nothing
    EXPECT_EQ(0, module.OnDevStatusChange("1000001", 3, 2));        // only devices are handled
    EXPECT_EQ(-1, module.OnDeviceChange(nullptr, 2));
    EXPECT_EQ(0, module.OnDeviceChange("1000001", 9));
    EXPECT_EQ(0, module.OnGroupChange(1, QStringLiteral("001002")));
    EXPECT_EQ(0, module.OnGroupChange(5, QStringLiteral("002")));
}

// A translator that answers every text with its context in front.
class ContextTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* text, const char*, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(text);
    }
};

// The bar's combo boxes keep the form's heights and grow from its widths as far as
// their texts need; the task box's tool tip names the task. The title is the bar's own text.
TEST(LiveBar, TheCombosShowTheirTextsWholeAndTheTipNamesTheTask)
{
    struct LongNames : FakeTask {
        int GetTaskList(std::map<int, std::string>& tasks) override
        {
            tasks[1] = "Night rounds of the yard";
            return 0;
        }
    };
    FakeDeviceInfo devices;
    LongNames task;
    TestModule module;
    module.InitVideoWnd(nullptr, 1, nullptr, 0);
    module.SetDeviceInfoComponent(&devices);
    module.SetTaskComponent(&task);
    module.InitBarTask();
    module.resize(1280, 800);
    module.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&module));
    QRealMonitorBar* bar = BarOf(module);
    QComboBox* combo = bar->TaskCombo();
    combo->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_EQ(QStringLiteral("Night rounds of the yard"), combo->currentText());
    // The form's sizes, widened as far as the current text needs and no further.
    const auto textRoom = [](QComboBox* box) {
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        opt.currentText = box->currentText();
        return box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width();
    };
    EXPECT_EQ(24, combo->height());
    EXPECT_EQ(qMax(100, combo->sizeHint().width()), combo->width());
    EXPECT_GE(textRoom(combo), combo->fontMetrics().horizontalAdvance(combo->currentText()));
    EXPECT_EQ(QStringLiteral("Night rounds of the yard"), combo->toolTip());
    QComboBox* scale = bar->findChild<QComboBox*>(QStringLiteral("pCmbScale"));
    ASSERT_NE(nullptr, scale);
    EXPECT_EQ(24, scale->height());
    EXPECT_EQ(qMax(65, scale->sizeHint().width()), scale->width());
    for (int i = 0; i < scale->count(); ++i) {
        scale->setCurrentIndex(i);
        EXPECT_GE(textRoom(scale), scale->fontMetrics().horizontalAdvance(scale->currentText()))
            << scale->currentText().toStdString();
    }
    module.UnInitModule();

    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QRealMonitorBar titled;
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(QStringLiteral("QRealMonitorBar|QRealMonitorBar"), titled.windowTitle());
}

TEST_F(LiveModule, TasksFromTheBarAndTheirNotices)
{
    QComboBox* combo = BarOf(module)->TaskCombo();
    ASSERT_EQ(4, combo->count()); // two tasks, two projects
    EXPECT_EQ(QStringLiteral("Lobby tour"), combo->itemText(0));
    EXPECT_EQ(-1, combo->itemData(2).toInt());

    // Choosing another task while nothing runs changes nothing.
    task.calls.clear();
    module.OnpBarCurrentTaskChanged(2);
    EXPECT_TRUE(task.calls.empty());

    EXPECT_EQ(0, TasksOf(module).StartTask(1));
    EXPECT_EQ(LiveTaskRunner::RUN_TASK, TasksOf(module).State());
    module.OnpBarCurrentTaskChanged(1); // the running task again: nothing
    EXPECT_EQ(std::vector<std::string>{"StartTask 1"}, task.calls);
    module.OnpBarCurrentTaskChanged(2); // another one: the first stops
    EXPECT_EQ((std::vector<std::string>{"StartTask 1", "StopTask", "StartTask 2"}), task.calls);

    // A "task started" notice of another module does not change the state; other types reach the bar.
    TasksOf(module).StopTask();
    EXPECT_EQ(LiveTaskRunner::RUN_NONE, TasksOf(module).State());
    int other = 0;
    module.OnVideoTaskNotify(1, 4, &other, QString());
    EXPECT_EQ(LiveTaskRunner::RUN_NONE, TasksOf(module).State());
    module.OnVideoTaskNotify(1, 4, module.GetTaskListener(), QString());
    EXPECT_EQ(LiveTaskRunner::RUN_TASK, TasksOf(module).State());
    EXPECT_TRUE(BarOf(module)->IsTaskRunning());
    module.OnVideoTaskNotify(7, 0, &other, QString()); // task added, whatever the user value
    EXPECT_EQ(5, combo->count());
    module.OnVideoTaskNotify(1, 5, module.GetTaskListener(), QStringLiteral("Day")); // a project's: ignored
    EXPECT_EQ(LiveTaskRunner::RUN_TASK, TasksOf(module).State());

    // A project whose tasks are gone cannot start.
    TasksOf(module).StopTask();
    task.runningTask = -1;
    BarOf(module)->OnTaskNotify(1, 5);
    combo->setCurrentIndex(combo->findText(QStringLiteral("Empty")));
    EXPECT_TRUE(module.messages.contains(
        QStringLiteral("task Empty set in this proj has been deleted already, cannot start this proj.")));
}

// A running task lays the grid out through the task bridge: the slider shows
// its split but no longer changes it, and the operator's split comes back
// when the task ends or closes every window.
TEST_F(LiveModule, TaskWindowCommandsLayTheGridOutAndGiveItBack)
{
    QRealMonitorWnd* grid = module.Grid();
    QRealMonitorBar* bar = BarOf(module);
    ITaskListener* bridge = module.GetTaskListener();
    ASSERT_TRUE(grid && bar && bridge);
    bar->SplitSlider()->setValue(4); // the operator's 9
    ASSERT_EQ(9, grid->GetSplitNum());

    bridge->OnSpliteWindow(16);
    EXPECT_EQ(16, grid->GetSplitNum());
    EXPECT_TRUE(grid->SmartWnd()->GetRowColFlag());
    EXPECT_FALSE(grid->SmartWnd()->GetCustomSplitFlag());
    EXPECT_EQ(6, bar->GetSplitSliderPos());
    bar->SplitSlider()->setValue(1);
    EXPECT_EQ(16, grid->GetSplitNum()) << "the slider is disconnected while the task lays out";

    bridge->OnRecoverWindow();
    EXPECT_EQ(9, grid->GetSplitNum());
    EXPECT_EQ(4, bar->GetSplitSliderPos());

    const SmartWnd_SplitInfo_t layout = QWndSplitTable::PlainSplit(2, 3);
    bridge->OnSpliteWindow(layout);
    EXPECT_TRUE(grid->SmartWnd()->GetCustomSplitFlag());
    EXPECT_TRUE(grid->SmartWnd()->GetCustomSplit() == layout);
    bar->SplitSlider()->setValue(6);
    EXPECT_TRUE(grid->SmartWnd()->GetCustomSplitFlag()) << "the slider is disconnected";

    // Closing every window keeps the task's own layout and gives the slider back.
    grid->SetTaskRunning(true);
    bridge->OnCloseAllWnd();
    EXPECT_FALSE(grid->TaskRunning());
    EXPECT_TRUE(grid->SmartWnd()->GetCustomSplitFlag());
    bar->SplitSlider()->setValue(1);
    EXPECT_EQ(4, grid->GetSplitNum());
    EXPECT_FALSE(grid->SmartWnd()->GetCustomSplitFlag());

    // A plain task split closed: the operator's split is shown again.
    bridge->OnSpliteWindow(25);
    ASSERT_EQ(25, grid->GetSplitNum());
    bridge->OnCloseAllWnd();
    EXPECT_EQ(4, grid->GetSplitNum());
    EXPECT_EQ(1, bar->GetSplitSliderPos());
}

// A saved layout records a custom split only while the operator's is in use:
// a task's own layout or a split from the slider is saved as the plain split.
TEST_F(LiveModule, SavedLayoutRecordsTheOperatorsCustomSplitOnly)
{
    QRealMonitorWnd* grid = module.Grid();
    QRealMonitorBar* bar = BarOf(module);
    ITaskListener* bridge = module.GetTaskListener();
    ASSERT_TRUE(grid && bar && bridge);
    const QByteArray path = QDir::temp().filePath(QStringLiteral("RealMonitorInfo.xml")).toUtf8();
    auto savedCount = [&] {
        task.saved = Task_Info();
        EXPECT_EQ(0, grid->SaveRealMonitorInfo(path.constData()));
        return task.saved.split.count;
    };
    EXPECT_EQ(-1, savedCount());

    module.OnCustomSplitChanged(102);
    EXPECT_TRUE(grid->CustomSplitInUse());
    EXPECT_EQ(6, savedCount());
    bar->SplitSlider()->setValue(4);
    EXPECT_FALSE(grid->CustomSplitInUse()) << "the slider clears the mark";
    EXPECT_EQ(-1, savedCount());

    bridge->OnSpliteWindow(QWndSplitTable::PlainSplit(2, 3));
    ASSERT_TRUE(grid->SmartWnd()->GetCustomSplitFlag());
    EXPECT_EQ(-1, savedCount()) << "the task's layout is not the operator's";
    bridge->OnRecoverWindow();

    module.OnCustomSplitChanged(103);
    EXPECT_EQ(8, savedCount());
    bridge->OnSpliteWindow(16);
    EXPECT_EQ(-1, savedCount()) << "a task's plain split shows no custom layout";
    bridge->OnRecoverWindow();
}

// The start button starts the chosen task, then pauses and resumes it, its
// tip naming what the next click does; the paused state is the grid's.
TEST_F(LiveModule, TheStartButtonStartsPausesAndResumesATask)
{
    QRealMonitorBar* bar = BarOf(module);
    QRealMonitorWnd* grid = module.Grid();
    QPushButton* start = bar->StartButton();
    auto* stop = bar->findChild<QPushButton*>(QStringLiteral("pbtnOverTask"));
    auto* save = bar->findChild<QPushButton*>(QStringLiteral("m_btnSaveTask"));
    ASSERT_TRUE(start && stop && save && grid);
    ASSERT_EQ(0, bar->TaskCombo()->currentIndex()); // Lobby tour
    EXPECT_EQ(QStringLiteral("start"), start->toolTip());
    task.calls.clear();

    struct Step {
        const char* call;
        const char* tip;
        bool checked, paused;
    } steps[] = {
        {"StartTask 1", "Pause", true, false},
        {"PauseTask", "Resume", false, true},
        {"ResumeTask", "Pause", true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.call);
        start->click();
        ASSERT_FALSE(task.calls.empty());
        EXPECT_EQ(step.call, task.calls.back());
        EXPECT_EQ(QString::fromLatin1(step.tip), start->toolTip());
        EXPECT_EQ(step.checked, start->isChecked());
        EXPECT_EQ(step.paused, grid->TaskPausedFlag());
        RealWndInfo info;
        ASSERT_EQ(0, grid->GetWndInfo(3, &info));
        EXPECT_EQ(step.paused, info.bTaskPause);
        EXPECT_FALSE(bar->SplitSlider()->isEnabled());
        EXPECT_FALSE(save->isEnabled());
    }
    stop->click();
    EXPECT_EQ("StopTask", task.calls.back());
    EXPECT_EQ(QStringLiteral("start"), start->toolTip());
    EXPECT_FALSE(start->isChecked());
    EXPECT_TRUE(bar->SplitSlider()->isEnabled());
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(module.messages.isEmpty());
}

// A project starts, pauses and resumes from the bar and stops from it; its
// started and stopped notices set the grid's project flag.
TEST_F(LiveModule, AProjectRunsFromTheBar)
{
    QRealMonitorBar* bar = BarOf(module);
    QPushButton* start = bar->StartButton();
    auto* stop = bar->findChild<QPushButton*>(QStringLiteral("pbtnOverTask"));
    ASSERT_TRUE(start && stop);
    bar->TaskCombo()->setCurrentIndex(bar->TaskCombo()->findText(QStringLiteral("Day")));
    task.calls.clear();
    start->click();
    EXPECT_EQ(std::vector<std::string>{"StartProj Day"}, task.calls);
    EXPECT_EQ(QStringLiteral("Pause"), start->toolTip());
    start->click();
    EXPECT_EQ(QStringLiteral("Resume"), start->toolTip());
    start->click();
    EXPECT_EQ(QStringLiteral("Pause"), start->toolTip());
    EXPECT_EQ(std::vector<std::string>{"StartProj Day"}, task.calls) << "pausing a project starts nothing";

    module.OnVideoProjNotify(QStringLiteral("Day"), 19, module.GetTaskListener());
    EXPECT_TRUE(module.Grid()->ProjRunning());
    stop->click();
    EXPECT_EQ((std::vector<std::string>{"StartProj Day", "StopProj"}), task.calls);
    EXPECT_EQ(QStringLiteral("start"), start->toolTip());
    module.OnVideoProjNotify(QStringLiteral("Day"), 20, module.GetTaskListener());
    EXPECT_FALSE(module.Grid()->ProjRunning());
    EXPECT_TRUE(module.messages.isEmpty());
}

// Reloading the list while a task runs keeps the chosen task and announces
// nothing; while idle the first item is announced.
TEST_F(LiveModule, ReloadingTheTaskListKeepsTheRunningTasksChoice)
{
    QRealMonitorBar* bar = BarOf(module);
    QComboBox* combo = bar->TaskCombo();
    combo->setCurrentIndex(1); // Night
    bar->StartButton()->click();
    ASSERT_EQ(2, task.runningTask);
    QSignalSpy chosen(bar, &QRealMonitorBar::sgnOnCurrentTaskChanged);
    EXPECT_EQ(0, bar->ReloadTaskList());
    EXPECT_EQ(4, combo->count());
    EXPECT_EQ(QStringLiteral("Night"), combo->currentText());
    EXPECT_EQ(QStringLiteral("Night"), combo->toolTip());
    EXPECT_EQ(0, chosen.count());

    bar->findChild<QPushButton*>(QStringLiteral("pbtnOverTask"))->click();
    ASSERT_EQ(-1, task.runningTask);
    EXPECT_EQ(0, bar->ReloadTaskList());
    EXPECT_EQ(0, combo->currentIndex());
    ASSERT_EQ(1, chosen.count());
    EXPECT_EQ(1, chosen[0][0].toInt());
}

// The bar's refusals reach the operator through the module's prompts: the
// start button with no task or plan at all, the stop button with none running.
TEST_F(LiveModule, TheBarsRefusalsGoToTheModulesPrompts)
{
    QRealMonitorBar* bar = BarOf(module);
    auto* start = bar->findChild<QPushButton*>(QStringLiteral("pBtnStart"));
    auto* stop = bar->findChild<QPushButton*>(QStringLiteral("pbtnOverTask"));
    ASSERT_TRUE(start && stop);
    stop->click();
    EXPECT_EQ(QStringList{QStringLiteral("there is no running task/plan")}, module.messages);
    bar->TaskCombo()->clear();
    module.messages.clear();
    start->click();
    EXPECT_EQ(QStringList{QStringLiteral("there is no task/plan")}, module.messages);
    stop->click();
    EXPECT_EQ(QStringLiteral("there is no running task/plan"), module.messages.value(1));
    EXPECT_TRUE(task.calls.empty());
}

// Project notices add and remove the bar's project items; a deletion removes
// every item of that name, and a deleted current item gives way to the first.
TEST_F(LiveModule, ProjectNoticesAddAndRemoveEveryItemOfTheName)
{
    QComboBox* combo = BarOf(module)->TaskCombo();
    ASSERT_EQ(4, combo->count()); // Lobby tour, Night, Day, Empty
    int other = 0;
    module.OnVideoProjNotify(QStringLiteral("Day"), 16, &other); // added, from whichever module
    module.OnVideoProjNotify(QStringLiteral("Day"), 16, &other);
    ASSERT_EQ(6, combo->count());
    EXPECT_EQ(-1, combo->itemData(5).toInt());
    combo->setCurrentIndex(5);
    ASSERT_EQ(5, combo->currentIndex());
    module.OnVideoProjNotify(QStringLiteral("Day"), 18, &other);
    EXPECT_EQ(-1, combo->findText(QStringLiteral("Day")));
    EXPECT_EQ(3, combo->count());
    EXPECT_EQ(0, combo->currentIndex());
    // A task called like a project stays.
    module.OnVideoProjNotify(QStringLiteral("Night"), 18, &other);
    EXPECT_EQ(1, combo->findText(QStringLiteral("Night")));
}

TEST_F(LiveModule, OpeningGuardsAndUnknownChannels)
{
    // A running task blocks tree opening with its message.
    task.runningTask = 2;
    module.OnTreeItemDbClicked(nullptr, nullptr);
    EXPECT_EQ(QStringList{QStringLiteral("Task is running")}, module.messages);
    task.runningTask = -1;
    task.runningProj = "Day";
    module.OnItemDrag(nullptr, 0, 0, OrgTreeOf(module));
    EXPECT_EQ(QStringLiteral("Proj is running"), module.messages.value(1));
    task.runningProj.clear();

    // A task opening a channel that is not in the organisation clears the window with the device text.
    module.OnOpenVideo(QStringLiteral("9999$1$0$1"), 1, 2);
    RealWndInfo info;
    ASSERT_EQ(0, module.Grid()->GetWndInfo(2, &info));
    EXPECT_TRUE(info.strCameraId.isEmpty());
    module.OnOpenVideo(QStringLiteral("1000001$1$0$1"), 1, 99); // window out of range: nothing
    module.OnOpenVideo(QString(), 1, 0);

    // Shares: another module's list is ignored; a running task asks first, Cancel keeps it.
    QSignalSpy shown(&module, &QRealMonitorCtrl::sgnRealSwitchShowCtrl);
    module.OnOpenShareVideoByChannelID({QStringLiteral("1000001$1$0$1")}, nullptr);
    EXPECT_EQ(0, shown.count());
    task.runningTask = 1;
    module.answer = 2;
    module.OnOpenShareVideoByChannelID({QStringLiteral("1000001$1$0$1")}, &module);
    EXPECT_EQ(QStringLiteral("Task is running,do you want to close them!"), module.messages.last());
    EXPECT_EQ(1, task.runningTask);
    EXPECT_EQ(0, shown.count());
    module.answer = 1;
    module.OnOpenShareVideoByChannelID({QStringLiteral("bad"), QStringLiteral("1000001$1$0$1")}, &module);
    EXPECT_EQ(-1, task.runningTask);
    EXPECT_EQ(1, shown.count());

    // The assist-stream menu entry on a one-stream device.
    module.OnOpenAssistStream(QStringLiteral("1000002$1$0$1"));
    EXPECT_EQ(QStringLiteral("This device has no AssisStream!"), module.messages.last());
    module.OnOpenThirdStream(QStringLiteral("1000001$1$0$1"));
    EXPECT_EQ(QStringLiteral("This device has no third stream!"), module.messages.last());
}

TEST_F(LiveModule, ClosingSavesNothingWithoutPlayingWindowsAndStopsARunningTask)
{
    module.CloseModule();
    EXPECT_TRUE(std::find(task.calls.begin(), task.calls.end(), "Save RealMonitorInfo") == task.calls.end());
    BarOf(module)->TaskCombo()->setCurrentIndex(0);
    BarOf(module)->OnStartVideoTask();
    ASSERT_EQ(1, task.runningTask);
    module.CloseModule();
    EXPECT_EQ(-1, task.runningTask);
    module.OnSaveTaskClicked();
    EXPECT_EQ(QStringLiteral("No camera is playing in all windows!"), module.messages.last());
}

TEST_F(LiveModule, ConfigurationProgramGetsOneArgumentWithoutAShell)
{
    module.OnOpenSysConfigDlg(QStringLiteral("1000001"));
    EXPECT_TRUE(module.program.endsWith(QStringLiteral("/TolvaDevSystemCfg.exe")));
    EXPECT_EQ(QStringList{QStringLiteral("DevIP:10.1.1.1 DevPort:37777 UserName:admin Password: DevType:1")},
              module.arguments);
    EXPECT_EQ(QStringLiteral("secret-pw"), module.password);
    module.program.clear();
    module.OnOpenSysConfigDlg(QStringLiteral("nope"));
    module.OnOpenSysConfigDlg(QString());
    EXPECT_TRUE(module.program.isEmpty());
}

TEST_F(LiveModule, DeviceAnswersShowTheirWindowsOrMessages)
{
    DeviceInfoMsg_s info{};
    module.OnShowDeviceInfo(&info, 0);
    module.OnShowDeviceInfo(&info, 5);
    module.OnShowDeviceStatus(nullptr, 0);
    EXPECT_EQ(QStringList{QStringLiteral("DeviceInfo")}, module.infoTitles);
    EXPECT_EQ((QStringList{QStringLiteral("Get Device Info failed!"), QStringLiteral("Get Device State Info failed!")}),
              module.messages);
    module.OnDealWithDeviceOperResult(DEVICE_SIGNAL_1, 0);
    module.OnDealWithDeviceOperResult(DeviceSignal_s(9), 0);
    EXPECT_EQ(QStringLiteral("StartManualRecording successful"), module.messages.last());
    EXPECT_EQ(3, module.messages.size());
    module.OnShowChnlInfo(QStringLiteral("1000001$1$0$1")); // no extension record: nothing
    EXPECT_EQ(3, module.messages.size());
}

// The eight device commands go through the PTZ panel to the PTZ component,
// and the panel's answers come back to the module's information window.
TEST_F(LiveModule, DeviceCommandsReachThePanelAndItsAnswersComeBack)
{
    using Slot = void (QRealMonitorCtrl::*)(QString, QString);
    const struct {
        Slot slot;
        const char* call;
        const char* failure;
    } cases[] = {
        {&QRealMonitorCtrl::OnDeviceReboot, "DeviceReboot", "RestartDevice failed"},
        {&QRealMonitorCtrl::OnStartManualRecording, "StartManualRecording", "StartManualRecording failed"},
        {&QRealMonitorCtrl::OnStopManualRecording, "StopManualRecording", "StopManualRecording failed"},
        {&QRealMonitorCtrl::OnDeviceRecovery, "DeviceRecovery", "DeviceRecovery failed"},
        {&QRealMonitorCtrl::OnStopRecovery, "StopRecovery", "StopRecovery failed"},
        {&QRealMonitorCtrl::OnDeviceAlarmReset, "DeviceAlarmReset", "DeviceAlarmReset failed"},
        {&QRealMonitorCtrl::OnGetDeviceInfo, "GetDeviceInfo", "GetDeviceInfo failed"},
        {&QRealMonitorCtrl::OnGetDeviceStatus, "GetDeviceStatus", "GetDeviceStatusInfo failed"},
    };
    // Without a PTZ component the panel refuses: each command shows its failure.
    for (const auto& c : cases)
        (module.*c.slot)(QStringLiteral("1000001"), QStringLiteral("1000001$1$0$1"));
    QStringList failures;
    for (const auto& c : cases)
        failures << QLatin1String(c.failure);
    EXPECT_EQ(failures, module.messages);

    ASSERT_EQ(0, module.SetPtzComponent(&ptz, nullptr));
    module.messages.clear();
    ptz.Clear();
    for (const auto& c : cases)
        (module.*c.slot)(QStringLiteral("1000001"), QStringLiteral("7"));
    (module.*cases[0].slot)(QString(), QStringLiteral("7")); // no device: nothing
    QStringList calls;
    for (const auto& c : cases)
        calls << QStringLiteral("%1(1000001,7)")
                     .arg(QLatin1String(c.call) == QLatin1String("GetDeviceStatus")
                              ? QStringLiteral("GetDeviceStatusInfo")
                              : QLatin1String(c.call));
    EXPECT_EQ(calls, ptz.calls);
    EXPECT_TRUE(module.messages.isEmpty()) << module.messages.join(QLatin1Char('|')).toStdString();

    ASSERT_FALSE(ptz.listeners.empty()); // the panel's comes first
    DeviceInfoMsg_s info{};
    std::strcpy(info.text[0], "1000001");
    DeviceStatusInfoMsg_s status{};
    ptz.listeners[0]->OnDeviceInfoResult(&info, 0);
    ptz.listeners[0]->OnDeviceStatusInfoResult(&status, 0);
    ptz.listeners[0]->OnDeviceRebootResult(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return module.infoTitles.size() == 2 && !module.messages.isEmpty(); }, 3000));
    EXPECT_EQ((QStringList{QStringLiteral("DeviceInfo"), QStringLiteral("DeviceStatusInfo")}), module.infoTitles);
    EXPECT_EQ(QStringList{QStringLiteral("DeviceReboot successful")}, module.messages);
}

// The information window is the module's two-pairs-a-line dialog.
TEST(LiveModuleInfoWindow, IsTheDeviceInformationDialog)
{
    struct Module : QRealMonitorCtrl {
        struct Yes : LiveViewPrompts {
            using LiveViewPrompts::LiveViewPrompts;
            int ShowMessage(const QString&, int) override { return 1; }
        };
        Module() { m_prompts = std::make_unique<Yes>(this, findChild<QAddDevInfoDlg*>()); }
    } module;
    DeviceInfoMsg_s info{};
    std::strcpy(info.text[0], "1000001");
    module.OnShowDeviceInfo(&info, 0);
    auto* dlg = module.findChild<QAddDevInfoDlg*>();
    ASSERT_NE(nullptr, dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(QStringLiteral("DeviceInfo"), dlg->labelTitle->text());
    EXPECT_EQ(QStringLiteral("DevId:"), dlg->label[0]->text());
    EXPECT_EQ(QStringLiteral("1000001"), dlg->Info[0]->text());
    EXPECT_TRUE(dlg->label[11]->isVisibleTo(dlg));
    EXPECT_FALSE(dlg->label[12]->isVisibleTo(dlg));
    dlg->close();
}

TEST_F(LiveModule, IntelligentVideoNoticeFreesItsBuffers)
{
    EXPECT_EQ(-1, module.OnAlarmIvsNotify(QString(), 579, 0, QString(), QString(), 0, QString(), new char[4], 4,
                                          new char[8], 8));
    EXPECT_EQ(0, module.OnAlarmIvsNotify(QString(), 1, 0, QString(), QString(), 0, QString(), nullptr, 0, nullptr, 0));
}

} // namespace

// Each page of the camera-function area takes its own height under the trees,
// and the tree keeps the rest of the column; kind 3 (none) hides the area.
TEST_F(LiveModule, CameraFunctionAreaSitsUnderTheTreesAtThePagesHeight)
{
    module.resize(1280, 800);
    module.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&module));
    QWidget* area = module.findChild<QWidget*>(QStringLiteral("wgtCameraFun"));
    QWidget* tree = module.findChild<QWidget*>(QStringLiteral("m_pTreeWnd"));
    QWidget* column = module.findChild<QWidget*>(QStringLiteral("wgtRightBar"));
    auto rectOf = [&](QWidget* w) { return QRect(w->mapTo(&module, QPoint(0, 0)), w->size()); };
    struct Case {
        int kind;
        const char* page;
        int height;
    } cases[] = {{0, "pgPtz", 235}, {1, "pgFishEye", 230}, {2, "pgFocusControl", 135}, {3, nullptr, 0}};
    for (const Case& c : cases) {
        LiveViewProbe::CameraFunArea(module).SwitchCameraFunPage(c.kind);
        // The page is laid out: the area shows, or not, at its height.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            return c.page ? area->isVisible() && area->height() == c.height : !area->isVisible();
        })) << c.kind;
        if (!c.page) {
            EXPECT_FALSE(area->isVisible());
            EXPECT_GT(tree->height(), 600) << "the tree takes the column when the area is hidden";
            continue;
        }
        ASSERT_TRUE(area->isVisible()) << c.kind;
        EXPECT_EQ(c.page, module.findChild<QStackedWidget*>(QStringLiteral("stkCameraFun"))
                              ->currentWidget()
                              ->objectName()
                              .toStdString());
        EXPECT_EQ(c.height, area->height()) << c.kind;
        const QRect a = rectOf(area), t = rectOf(tree), col = rectOf(column);
        EXPECT_GE(a.top(), t.bottom()) << "the area lies under the tree";
        EXPECT_LE(a.bottom(), col.bottom()) << "the area is not cut off";
        EXPECT_GT(t.height(), 250) << "the tree stays usable beside page " << c.page;
        if (c.kind == 0) {
            const QString dir =
                qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/../tests/ui_realmonitor/screens");
            QDir().mkpath(dir);
            module.grab().save(dir + QStringLiteral("/camerafun-ptz.png"));
        }
    }
}

// An alarm-analysis component that records its listeners.
class FakeAlarm : public IAlarmAnalyseComponent {
public:
    std::vector<IAlarmListener*> listeners;
    int deleted = 0;
    int Attach(const HubComponents&) override { return 0; }
    void Detach() override {}
    int Init(Pavo::IPavoEntity*, IDeviceInfoComponent*) override { return 0; }
    int SetInitCallback(IInitCallback*) override { return 0; }
    int InitAlarmScheme() override { return 0; }
    int UnInit() override { return 0; }
    int GetTimeTemplateList(TimeTemplateMap&) override { return -1; }
    int GetAlarmSchemeList(SchemeInfoMap&) override { return -1; }
    int GetAlarmSchemeById(int32_t, AlarmSchemeData*) override { return -1; }
    int GetAlarmConfigBySchemeName(const char*, AlarmConfig*) override { return -1; }
    int SaveAlarmScheme(const char*, int32_t, int32_t, const char*, uint64_t, AlarmSchemeData*) override { return -1; }
    int DelAlarmScheme(int32_t) override { return -1; }
    int GetLinkVideoIds(const char*, int32_t, int64_t, std::list<std::string>&) override { return 0; }
    int QueryIvsbAlarmPic(int32_t, const char*, const char*, const char*) override { return -1; }
    int QueryAlarm(const Pavo::AlarmQueryCond*, int32_t, int32_t, const char*) override { return -1; }
    int ConfirmAlarm(const Pavo::ConfirmAlarmParam*) override { return -1; }
    int UnInitComponent() override { return 0; }
    int SetAnalyseEnable(bool) override { return 0; }
    int AddListen(IAlarmListener* l) override
    {
        listeners.push_back(l);
        return 0;
    }
    int DeleteListen(IAlarmListener* l) override
    {
        deleted += int(std::count(listeners.begin(), listeners.end(), l));
        listeners.erase(std::remove(listeners.begin(), listeners.end(), l), listeners.end());
        return 0;
    }
};

TEST_F(LiveModule, AlarmListenerJoinsTheAlarmComponentOnceAndLeavesAtLogout)
{
    FakeAlarm alarm;
    EXPECT_EQ(0, module.SetAlarmAnalyseComponent(&alarm));
    EXPECT_EQ(0, module.SetAlarmAnalyseComponent(&alarm));
    ASSERT_EQ(1u, alarm.listeners.size());
    EXPECT_EQ(static_cast<IAlarmListener*>(module.findChild<QAlarmListener*>()), alarm.listeners[0]);
    // A notice on the component's thread reaches the module queued, with copies of both blocks.
    QSignalSpy spy(module.findChild<QAlarmListener*>(), &QAlarmListener::sgnAlarmIvsNotify);
    const char data[] = {1, 2, 3};
    std::thread([&] {
        alarm.listeners[0]->OnAlarmIvsNotify("1000001$1$0$1", 305, 1, "Gate", "Dev", 77, "rule", data, 3, nullptr, 0);
    }).join();
    ASSERT_EQ(1, spy.count());
    const QList<QVariant> args = spy.takeFirst();
    EXPECT_EQ(QStringLiteral("1000001$1$0$1"), args[0].toString());
    EXPECT_EQ(305, args[1].toInt());
    char* copy = args[7].value<char*>();
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(data, copy);
    EXPECT_EQ(0, std::memcmp(data, copy, 3));
    EXPECT_EQ(3, args[8].toInt());
    EXPECT_EQ(nullptr, args[9].value<char*>());
    EXPECT_EQ(0, args[10].toInt());
    delete[] copy;
    module.UnInitModule();
    EXPECT_EQ(1, alarm.deleted);
    EXPECT_TRUE(alarm.listeners.empty());
}

// The fish-eye page switches the focused window's fish-eye rendering on; the
// PTZ and focus pages switch a rendering one off and leave others alone.
TEST_F(LiveModule, CameraFunctionPagesSwitchTheFocusWindowsFishEye)
{
    QRealMonitorWnd* grid = module.Grid();
    ASSERT_EQ(0, grid->SelectWnd(2));
    auto record = [&](int wnd) {
        RealWndInfo info;
        grid->GetWndInfo(wnd, &info);
        return info;
    };
    LiveViewProbe::CameraFunArea(module).SwitchCameraFunPage(0);
    EXPECT_FALSE(record(2).bFishRender);
    EXPECT_EQ(3, record(2).nCameraFun) << "a window that never rendered a fish-eye keeps its kind";
    LiveViewProbe::CameraFunArea(module).SwitchCameraFunPage(1);
    EXPECT_TRUE(record(2).bFishRender);
    EXPECT_EQ(1, record(2).nCameraFun);
    EXPECT_FALSE(record(0).bFishRender) << "only the focused window";
    LiveViewProbe::CameraFunArea(module).SwitchCameraFunPage(2);
    EXPECT_FALSE(record(2).bFishRender);
    EXPECT_EQ(1, record(2).nCameraFun) << "stopping the rendering keeps the kind";
}

// Each configuration setter of the module lands on the grid, converted where the grid counts otherwise.
TEST_F(LiveModule, ConfigurationSettersReachTheGrid)
{
    QRealMonitorWnd* grid = module.Grid();
    ASSERT_NE(nullptr, grid);
    const struct {
        const char* name;
        std::function<int()> set;
        std::function<bool()> landed;
    } rows[] = {
        {"SetPlayMode", [&] { return module.SetPlayMode(2); }, [&] { return grid->PlayMode() == 2; }},
        {"SetConnectType", [&] { return module.SetConnectType(2); }, [&] { return grid->ConnectType() == 2; }},
        {"SetDelayTime", [&] { return module.SetDelayTime(900); }, [&] { return grid->DelayTime() == 900; }},
        {"SetPtzBtnShow", [&] { return module.SetPtzBtnShow(true); }, [&] { return grid->PtzBtnShow(); }},
        {"SetShowFps", [&] { return module.SetShowFps(true); }, [&] { return grid->ShowFps(); }},
        {"SetShowErrorInfo", [&] { return module.SetShowErrorInfo(true); }, [&] { return grid->ShowErrorInfo(); }},
        {"SetRecordMaxTime", [&] { return module.SetRecordMaxTime(5); }, [&] { return grid->RecordMaxTime() == 300; }},
        {"SetRecordPath", [&] { return module.SetRecordPath(QStringLiteral("/tmp/rec")); },
         [&] { return grid->RecordPath() == QLatin1String("/tmp/rec"); }},
        {"SetMultiCast", [&] { return module.SetMultiCast(true); }, [&] { return grid->MultiCastEnabled(); }},
        {"SetInstantPlayback",
         [&] {
             module.SetInstantPlayback(true);
             return 0;
         },
         [&] { return grid->InstantPlayback() && grid->InstantPlaybackEnabled(); }},
        {"SetPlaybackTime",
         [&] {
             module.SetPlaybackTime(40);
             return 0;
         },
         [&] { return grid->PlaybackTime() == 40; }},
        {"SetShowLastFrame",
         [&] {
             module.SetShowLastFrame(true);
             return 0;
         },
         [&] { return grid->ShowLastFrame(); }},
    };
    for (const auto& r : rows) {
        ASSERT_FALSE(r.landed()) << r.name << ": the fixture already holds the value";
        EXPECT_EQ(0, r.set()) << r.name;
        EXPECT_TRUE(r.landed()) << r.name;
    }
    EXPECT_EQ(-1, module.SetRecordPath(QString())) << "an empty folder keeps the folder";
    EXPECT_EQ(QStringLiteral("/tmp/rec"), grid->RecordPath());
    module.SetInstantPlayback(false);
    EXPECT_FALSE(grid->InstantPlayback());
    EXPECT_FALSE(grid->InstantPlaybackEnabled());
    EXPECT_EQ(-1, module.SetTalkStreamComponent(nullptr));
}

// Without a caller's menu the grid gets the live-window menu; the grid's favourite request reaches the module.
TEST_F(LiveModule, GridGetsItsMenuAndAsksTheModuleForFavourites)
{
    EXPECT_NE(nullptr, module.findChild<QRMRClickAction*>());
    EXPECT_EQ(nullptr, module.findChild<QFavouriteAddWnd*>());
    emit module.Grid()->sgnAddToFavorite(false);
    EXPECT_NE(nullptr, module.findChild<QFavouriteAddWnd*>());
}

// The organisation tree shows the device kinds live view plays, and nothing else.
TEST_F(LiveModule, OrganisationTreeShowsTheLiveDeviceKinds)
{
    module.InitTrees();
    const struct {
        int deviceType;
        bool shown;
    } rows[] = {
        {1, true},    {2, true},    {3, true},    {5, true},    {6, true},    {7, true},    {9, true},    {10, true},
        {12, true},   {14, true},   {301, true},  {401, true},  {402, true},  {403, true},  {404, true},  {405, true},
        {406, true},  {501, true},  {504, true},  {505, true},  {4, false},   {101, false}, {201, false}, {202, false},
        {205, false}, {506, false}, {601, false}, {701, false}, {801, false}, {901, false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.shown, OrgTreeOf(module)->IsDeviceTypeShown(r.deviceType)) << r.deviceType;
    const NodeTypeMask kinds = LiveTreeKinds::Organisation();
    for (int bit : {0, 1, 2, 6, 7, 8})
        EXPECT_TRUE(kinds.Test(bit)) << bit;
    for (int bit : {3, 4, 5, 9, 10, 54})
        EXPECT_FALSE(kinds.Test(bit)) << bit;
}

// The organisation tree's node kinds, whole: these bits and no other of the 96.
TEST(LiveTreeKindsTest, TheOrganisationTreesKindsExactly)
{
    const std::set<int> want{0,  1,  2,  6,  7,  8,  14, 15, 16, 18, 19, 23, 24, 25, 26,
                             27, 28, 30, 31, 32, 33, 34, 37, 38, 39, 45, 46, 49, 50, 51};
    const NodeTypeMask kinds = LiveTreeKinds::Organisation();
    for (int bit = 0; bit < 96; ++bit)
        EXPECT_EQ(want.count(bit) == 1, kinds.Test(bit)) << bit;
}

// The trees' right-click menu gets the device-information component and wears the live view's menu skin.
TEST_F(LiveModule, TreeMenuGetsTheDeviceComponent)
{
    auto* action = module.findChild<QDevTreeRClickAction*>();
    ASSERT_NE(nullptr, action);
    EXPECT_EQ(static_cast<IDeviceInfoComponent*>(&devices), action->Menu()->DeviceInfo());
    EXPECT_EQ(QStringLiteral("QDevTreeMenu"), action->Menu()->objectName());
}

TEST_F(LiveModule, TreeDeviceCommandsReachTheirHandlers)
{
    auto* action = module.findChild<QDevTreeRClickAction*>();
    ASSERT_NE(nullptr, action);
    const QString dev = QStringLiteral("1000001"), sn = QStringLiteral("SN1");
    const struct {
        void (QDevTreeRClickAction::*signal)(QString, QString);
        const char* message;
    } rows[] = {
        {&QDevTreeRClickAction::sgnDeviceReboot, "RestartDevice failed"},
        {&QDevTreeRClickAction::sgnOpenManualKinescope, "StartManualRecording failed"},
        {&QDevTreeRClickAction::sgnCloseManualKinescope, "StopManualRecording failed"},
        {&QDevTreeRClickAction::sgnOpenDeviceContral, "DeviceRecovery failed"},
        {&QDevTreeRClickAction::sgnCloseDeviceContral, "StopRecovery failed"},
        {&QDevTreeRClickAction::sgnDeviceAlarmReset, "DeviceAlarmReset failed"},
        {&QDevTreeRClickAction::sgnDeviceInfoQuery, "GetDeviceInfo failed"},
        {&QDevTreeRClickAction::sgnDeviceStatusQuery, "GetDeviceStatusInfo failed"},
    };
    for (const auto& r : rows) {
        module.messages.clear();
        emit(action->*r.signal)(dev, sn);
        EXPECT_EQ(QStringList{QString::fromLatin1(r.message)}, module.messages);
    }
    module.messages.clear();
    emit action->sgnShowSysConfig(dev);
    EXPECT_TRUE(module.program.endsWith(QStringLiteral("/TolvaDevSystemCfg.exe"))) << module.program.toStdString();
    emit action->sgnShowChnlInfo(QStringLiteral("1000001$1$0$1")); // no extension record: nothing
    EXPECT_TRUE(module.messages.isEmpty());
}

// The grid's notices reach the module's popup under the title of their kind.
TEST_F(LiveModule, GridNoticesKeepTheirKind)
{
    QRealMonitorWnd* grid = module.Grid();
    ASSERT_NE(nullptr, grid);
    emit grid->sgnshowNotify(QStringLiteral("Record start!"), Wyn::QNotifyDlg::NoticeInformation);
    auto* popup = module.findChild<Wyn::QNotifyDlg*>();
    ASSERT_NE(nullptr, popup);
    ASSERT_EQ(QStringLiteral("Record start!"), popup->CurrentNotice());
    EXPECT_EQ(QStringLiteral("Notice"), popup->TitleText());
}

TEST_F(LiveModule, GridPauseSharingAndPtzButtonAreWiredToTheModule)
{
    QRealMonitorWnd* grid = module.Grid();
    ASSERT_NE(nullptr, grid);
    EXPECT_NE(nullptr, grid->PtzBtnMgr());

    // The task's pause marks of every window follow pause and resume.
    ASSERT_EQ(0, TasksOf(module).StartTask(1));
    TasksOf(module).PauseTask();
    for (int w : {0, 17, 63}) {
        RealWndInfo info;
        ASSERT_EQ(0, grid->GetWndInfo(w, &info));
        EXPECT_TRUE(info.bTaskPause) << w;
    }
    TasksOf(module).ResumeTask();
    RealWndInfo info;
    ASSERT_EQ(0, grid->GetWndInfo(17, &info));
    EXPECT_FALSE(info.bTaskPause);

    // One window paused by the operator reaches the task component.
    grid->SetTaskRunning(true);
    task.calls.clear();
    ASSERT_EQ(0, grid->PauseWndTask(5, true));
    ASSERT_EQ(0, grid->PauseWndTask(5, false));
    EXPECT_EQ((std::vector<std::string>{"PauseWnd 5 on", "PauseWnd 5 off"}), task.calls);

    // A window's sharing offer leaves the module with the module as its source.
    QSignalSpy share(&module, &QRealMonitorCtrl::sgnOpenUserNotifyDlg);
    auto* records = new Pavo::ShareVideoInfo[1];
    emit grid->sgnOpenShareVideoDlg(records, 1);
    ASSERT_EQ(1, share.count());
    EXPECT_EQ(static_cast<QWidget*>(&module), share.at(0).at(0).value<QWidget*>());
    EXPECT_EQ(1, share.at(0).at(2).toInt());
    delete[] records;
}

// The grid's lock notices leave the module unchanged, once even after a second wiring.
TEST_F(LiveModule, GridLockNoticesAreRelayedByTheModule)
{
    QRealMonitorWnd* grid = module.Grid();
    ASSERT_NE(nullptr, grid);
    module.InitConnections();
    QSignalSpy locked(&module, &QRealMonitorCtrl::sgnLockVideoNotify);
    QSignalSpy failed(&module, &QRealMonitorCtrl::sgnLockVideoFailed);
    emit grid->sgnLockVideoNotify(QStringLiteral("1000001$1$0$1"));
    emit grid->sgnLockVideoFailed(QStringLiteral("1000002$1$0$3"));
    ASSERT_EQ(1, locked.count());
    ASSERT_EQ(1, failed.count());
    EXPECT_EQ(QStringLiteral("1000001$1$0$1"), locked.at(0).at(0).toString());
    EXPECT_EQ(QStringLiteral("1000002$1$0$3"), failed.at(0).at(0).toString());
}

// At logout the last task is told while the PTZ panel still holds its component.
TEST_F(LiveModule, LogoutTellsTheLastTaskBeforeThePanelLetsGo)
{
    ASSERT_EQ(0, module.SetPtzComponent(&ptz, nullptr));
    ASSERT_EQ(0, TasksOf(module).StartTask(2));
    std::vector<std::pair<int, bool>> told;
    QObject listening; // gone before the fixture's own logout
    QObject::connect(&module, &QRealMonitorCtrl::sgnSaveLastTaskId, &listening,
                     [&](int id) { told.emplace_back(id, PtzPanelOf(module)->GetPtzComponent() != nullptr); });
    EXPECT_EQ(0, module.UnInitModule());
    EXPECT_EQ((std::vector<std::pair<int, bool>>{{2, true}}), told);
    EXPECT_EQ(nullptr, PtzPanelOf(module)->GetPtzComponent());
}

// The keyboard moves the focus left and right at every split; up and down only
// where the split is a square.
TEST_F(LiveModule, KeyboardFocusMovesFollowTheSplitsShape)
{
    module.show();
    struct Row {
        int split, from, key, to; // key: 0 right, -1 left, -2 up, -3 down
    } rows[] = {
        {6, 1, -2, 1}, {6, 1, -3, 1}, {6, 1, 0, 2}, {6, 2, -1, 1},
        {9, 4, -2, 1}, {9, 4, -3, 7}, {9, 4, 0, 5}, {9, 4, -1, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.split << " " << r.from << " " << r.key);
        module.OnSplitOrSelWnd(r.split, false);
        ASSERT_EQ(r.split, module.Grid()->GetSplitNum());
        module.OnSplitOrSelWnd(r.from + 1, true);
        module.OnSplitOrSelWnd(r.key, true);
        int focus = -1;
        module.Grid()->GetFocusWnd(&focus, nullptr);
        EXPECT_EQ(r.to, focus);
    }
}
