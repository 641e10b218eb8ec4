// The module hub with recording components and modules: creation and
// teardown order, failing steps, the login relay and its completion, the
// UiMainCall table, broadcasts, settings, relays and page video actions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>

#include "HubFakes.h"
#include "control/TolvaOcxQt.h"
#include "ui/emap/IEmapCtrl.h"
#include "control/WynData/WynData.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "tests/fakes/TestLog.h"
#include "ui/common/QMessageBoxEx.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']';
}
QT_END_NAMESPACE

using namespace Wyn;
using fakes::Journal;
using fakes::JournalOf;

namespace {

QString progressText()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("ProgressPanel") && w->isVisible()) {
            if (auto* label = w->findChild<QLabel*>(QStringLiteral("ProgressText")))
                return label->text();
        }
    }
    return QString();
}

bool progressOpen()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("ProgressPanel") && w->isVisible())
            return true;
    }
    return false;
}

// Waits for the queued deliveries of the bridges.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class Hub : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The control registers the build's own components once; the fakes replace them.
        control = new TolvaOcxQt();
        fakes::RegisterAll();
        fakes::ClearJournal();
        fakes::g_loginScript.clear();
        fakes::g_intSettings.clear();
        fakes::g_strSettings.clear();
        fakes::g_devices = fakes::DeviceData();
        hub = control->Hub();
        menu = new QSignalSpy(control, &TolvaOcxQt::switchMenu);
    }

    void TearDown() override
    {
        delete menu;
        delete control;
        UnInitProgressForTests();
        // Pop-ups closed with deleteLater go now, not in a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void UnInitProgressForTests();

    // Logs in through the control with the given script of login statuses.
    void login(std::vector<QPair<int, QByteArray>> script)
    {
        fakes::g_loginScript = std::move(script);
        control->Login(QStringLiteral("10.0.0.1"), 9000, QStringLiteral("admin"), QStringLiteral("pw"),
                       QStringLiteral("en"));
        if (fakes::LastLogin())
            fakes::LastLogin()->Join();
        settle();
    }

    void loginOk() { login({{10, "Init PrePoint OK"}, {100, "Client Init OK"}}); }

    QWidget* module(int kind) { return qobject_cast<QWidget*>(hub->Module(kind)); }

    TolvaOcxQt* control = nullptr;
    WynData* hub = nullptr;
    QSignalSpy* menu = nullptr;
};

} // namespace

#include "ProgressPanel/ProgressPanel.h"
void Hub::UnInitProgressForTests()
{
    UnInitProgress();
}

TEST_F(Hub, InitCreatesTheComponentsInOrderAndUnInitTearsThemDown)
{
    ASSERT_TRUE(hub->Init("192.168.100.200-and-a-long-tail"));
    EXPECT_NE(hub->Entity(), nullptr);
    EXPECT_EQ(JournalOf(QStringLiteral("attach:")), QStringList({"attach:login",
                                                                 "attach:render",
                                                                 "attach:live stream",
                                                                 "attach:device information",
                                                                 "attach:tree data",
                                                                 "attach:tree message transfer",
                                                                 "attach:picture up/download",
                                                                 "attach:record query",
                                                                 "attach:PTZ",
                                                                 "attach:playback",
                                                                 "attach:picture access",
                                                                 "attach:local recording",
                                                                 "attach:tasks",
                                                                 "attach:talk",
                                                                 "attach:plate monitoring",
                                                                 "attach:download",
                                                                 "attach:alarm analysis",
                                                                 "attach:operation log",
                                                                 "attach:intelligent-video drawing",
                                                                 "attach:TV-wall tasks"}));
    const QStringList wiring = JournalOf(QStringLiteral("login."));
    EXPECT_EQ(wiring, QStringList({"login.SetIDeviceInfoComponent(1)", "login.SetIPtzComponent(1)",
                                   "login.SetAlarmAnalyse(1)", "login.SetITreeDataMgrComponent(1)"}));
    EXPECT_TRUE(Journal().contains(QStringLiteral("task.SetMaxWndNum(64)")));
    EXPECT_TRUE(Journal().contains(QStringLiteral("ivs.SetPeopleCountLabels(people in,people out)")));
    EXPECT_TRUE(Journal().contains(QStringLiteral("QNKBCommunicate.SetEnable(0)")));
    EXPECT_TRUE(Journal().contains(QStringLiteral("QNKBCommunicate.SetComPort(4)")));

    fakes::ClearJournal();
    EXPECT_TRUE(hub->UnInit());
    EXPECT_EQ(hub->Entity(), nullptr);
    EXPECT_EQ(
        JournalOf(QStringLiteral("detach:")),
        QStringList({"detach:login", "detach:live stream", "detach:render", "detach:tree data",
                     "detach:device information", "detach:picture up/download", "detach:record query", "detach:PTZ",
                     "detach:local recording", "detach:playback", "detach:tasks", "detach:talk",
                     "detach:alarm analysis", "detach:plate monitoring", "detach:download", "detach:operation log",
                     "detach:TV-wall tasks", "detach:picture access", "detach:tree message transfer"}));
    const QStringList all = Journal();
    EXPECT_LT(all.indexOf(QStringLiteral("device.DeleteListen")),
              all.indexOf(QStringLiteral("detach:device information")));
    EXPECT_EQ(JournalOf(QStringLiteral("delete:")).first(), QStringLiteral("delete:tree message transfer"));
    EXPECT_EQ(JournalOf(QStringLiteral("delete:")).size(), 20);
    EXPECT_TRUE(all.contains(QStringLiteral("alarm.SetAnalyseEnable(0)")));

    // A second UnInit does nothing.
    fakes::ClearJournal();
    EXPECT_TRUE(hub->UnInit());
    EXPECT_TRUE(Journal().isEmpty());
}

// A holder that records its calls and owns a recording device-information component.
class RecordingHolder : public IHubComponentHolder {
public:
    ~RecordingHolder() override
    {
        fakes::Record(QStringLiteral("holder.delete"));
        delete m_component;
    }
    IHubComponent* GetHubComponent() override
    {
        fakes::Record(QStringLiteral("holder.GetHubComponent"));
        if (!m_component)
            m_component = new fakes::FakeDeviceInfo();
        return m_component;
    }
    static IHubComponentHolder* Make() { return new RecordingHolder(); }

private:
    fakes::FakeDeviceInfo* m_component = nullptr;
};

TEST_F(Hub, AComponentRegisteredThroughItsHolderIsOwnedByTheHolder)
{
    RegisterHubComponentHolder(HUB_DEVICE_INFO, &RecordingHolder::Make);
    ASSERT_TRUE(hub->Init("10.0.0.1"));
    const QStringList made = Journal();
    const int asked = made.indexOf(QStringLiteral("holder.GetHubComponent"));
    ASSERT_GE(asked, 0);
    EXPECT_EQ(made.indexOf(QStringLiteral("attach:device information")), asked + 1);
    EXPECT_EQ(made.count(QStringLiteral("holder.GetHubComponent")), 1);
    EXPECT_TRUE(made.contains(QStringLiteral("login.SetIDeviceInfoComponent(1)")));

    fakes::ClearJournal();
    EXPECT_TRUE(hub->UnInit());
    const QStringList gone = Journal();
    const int dropped = gone.indexOf(QStringLiteral("holder.delete"));
    ASSERT_GE(dropped, 0);
    EXPECT_LT(gone.indexOf(QStringLiteral("detach:device information")), dropped);
    EXPECT_EQ(gone.indexOf(QStringLiteral("delete:device information")), dropped + 1);
    EXPECT_EQ(gone.count(QStringLiteral("delete:device information")), 1);

    // A plain creator registered again replaces the holder.
    fakes::RegisterAll();
    ASSERT_TRUE(hub->Init("10.0.0.1"));
    EXPECT_FALSE(Journal().contains(QStringLiteral("holder.GetHubComponent")));
    hub->UnInit();
}

TEST_F(Hub, TheEntityTakesItsSwitchesFromTheLocalSettings)
{
    // The control made its module directory the current directory.
    QFile::remove(QStringLiteral("Localcfg.ini"));
    struct Case {
        const char* ini;
        int compress;
    };
    const Case cases[] = {{"", 1},
                          {"[DevinfoCompress]\ncompress=0\n", 0},
                          {"[DevinfoCompress]\ncompress=3\n", 1},
                          {"[DevinfoCompress]\ncompress=-1\n", 0}};
    int n = 0;
    for (const Case& c : cases) {
        QFile ini(QStringLiteral("Localcfg.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(c.ini);
        // A size of its own per case: the settings cache re-reads a file whose size changed.
        ini.write("[Pad]\nn=" + QByteArray(++n * 3, 'x') + "\n");
        ini.close();
        ASSERT_TRUE(hub->Init("10.0.0.1"));
        auto* entity = dynamic_cast<Pavo::PavoEntityImpl*>(hub->Entity());
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->GetDevInfoCompress(), c.compress) << c.ini;
        hub->UnInit();
    }
    QFile::remove(QStringLiteral("Localcfg.ini"));
}

// The entity's switches are read as every local setting is: a damaged file
// (broken UTF-8, a NUL byte) gives the defaults and is kept aside.
TEST_F(Hub, TheEntitySwitchesOfADamagedSettingsFileAreTheDefaults)
{
    QFile::remove(QStringLiteral("Localcfg.ini"));
    const QByteArray cases[] = {QByteArray("[DevinfoCompress]\ncompress=0\n[Login]\nAllowPlainPassword=1\n\xff\n"),
                                QByteArray("[DevinfoCompress]\ncompress=0\n\0[Login]\nAllowPlainPassword=1\n", 59)};
    for (const QByteArray& content : cases) {
        {
            QFile ini(QStringLiteral("Localcfg.ini"));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ini.write(content);
        }
        ASSERT_TRUE(hub->Init("10.0.0.1"));
        auto* entity = dynamic_cast<Pavo::PavoEntityImpl*>(hub->Entity());
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->GetDevInfoCompress(), 1) << content.toStdString();
        EXPECT_FALSE(entity->GetPlainLoginAllowed()) << content.toStdString();
        hub->UnInit();
        QFile kept(QStringLiteral("Localcfg.ini.bad"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), content);
        kept.remove();
    }
    QFile::remove(QStringLiteral("Localcfg.ini"));
}

TEST_F(Hub, TheNetworkTimeSwitchGoesToTheGeneralModuleOfTheEntity)
{
    // The switch is a slot of the hub, reached as the settings broadcast reaches it.
    auto setSync = [this](bool on) {
        bool done = false;
        EXPECT_TRUE(QMetaObject::invokeMethod(hub, "OnSetSyncNetTime", Qt::DirectConnection, Q_RETURN_ARG(bool, done),
                                              Q_ARG(bool, on)));
        return done;
    };
    EXPECT_FALSE(setSync(true));
    ASSERT_TRUE(hub->Init("10.0.0.1"));
    ASSERT_NE(hub->Entity()->GetFuncMdl(1), nullptr);
    EXPECT_TRUE(setSync(true));
    EXPECT_TRUE(setSync(false));
    hub->UnInit();
    EXPECT_FALSE(setSync(true));
}

TEST_F(Hub, LoginTakesTheNetworkTimeSwitchFromConfigXml)
{
    // The control made its module directory the current directory.
    struct Case {
        const char* xml; // null: no file
        bool on;
    };
    const Case cases[] = {
        {"<BaseSettingInfo><NetTimeAdjust>1</NetTimeAdjust></BaseSettingInfo>", true},
        {nullptr, false},
        // The first element of that name decides.
        {"<BaseSettingInfo><Other>0</Other><NetTimeAdjust>1</NetTimeAdjust><NetTimeAdjust>0</NetTimeAdjust>"
         "</BaseSettingInfo>",
         true},
        {"<BaseSettingInfo><NetTimeAdjust>0</NetTimeAdjust></BaseSettingInfo>", false},
        {"<BaseSettingInfo><NetTimeAdjust>7</NetTimeAdjust></BaseSettingInfo>", true},
    };
    const QString path = QStringLiteral("Config.xml");
    for (const Case& c : cases) {
        QFile::remove(path);
        if (c.xml) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.xml);
        }
        ASSERT_TRUE(hub->Init("10.0.0.1"));
        auto* entity = dynamic_cast<Pavo::PavoEntityImpl*>(hub->Entity());
        ASSERT_NE(entity, nullptr);
        auto* cms = dynamic_cast<Pavo::CMSClientMdl*>(entity->GetServerModule(Pavo::PAVO_MDL_CMS));
        ASSERT_NE(cms, nullptr);
        if (c.on) {
            // The switch travels to the module as a request on its own thread.
            const QDeadlineTimer deadline(5000);
            while (!cms->GroupState().timeSyncEnabled && !deadline.hasExpired())
                QTest::qWait(5);
        }
        EXPECT_EQ(cms->GroupState().timeSyncEnabled, c.on) << (c.xml ? c.xml : "no file");
        hub->UnInit();
    }
    QFile::remove(path);
}

TEST_F(Hub, AMissingRequiredComponentFailsItsStepWithAProgressTextAndALogLine)
{
    struct Case {
        int kind;
        const char* text;
        const char* lastAttached;
    };
    const Case cases[] = {
        {HUB_LOGIN, "Login Fail - component login not available", nullptr},
        {HUB_DEVICE_INFO, "Login Fail - component device information not available", "attach:live stream"},
        {HUB_TREE_DATA, "Login Fail - component tree data not available", "attach:device information"},
    };
    for (const Case& c : cases) {
        fakes::RegisterAll();
        RegisterHubComponent(c.kind, nullptr);
        fakes::ClearJournal();
        const testkit::LogMark mark;
        login({{100, "Client Init OK"}});
        EXPECT_EQ(progressText(), QLatin1String(c.text));
        EXPECT_TRUE(mark.Since().contains(c.text));
        const QStringList attached = JournalOf(QStringLiteral("attach:"));
        EXPECT_EQ(attached.isEmpty() ? QString() : attached.last(),
                  c.lastAttached ? QLatin1String(c.lastAttached) : QString());
        EXPECT_FALSE(JournalOf(QStringLiteral("login.Login")).size());
        EXPECT_FALSE(hub->IsLoginComplete());
        control->Logout();
        control->Logout();
    }
}

TEST_F(Hub, AComponentLeftOutOfTheBuildIsSkippedAndTheLoginGoesOn)
{
    for (int kind : {int(HUB_RENDER), int(HUB_PTZ), int(HUB_TVWALL_TASK)}) {
        fakes::RegisterAll();
        RegisterHubComponent(kind, nullptr);
        fakes::ClearJournal();
        const testkit::LogMark mark;
        loginOk();
        EXPECT_TRUE(hub->IsLoginComplete()) << HubComponentName(kind);
        EXPECT_TRUE(
            mark.Since().contains(QByteArray("component ") + HubComponentName(kind) + " is not part of this build"));
        EXPECT_FALSE(JournalOf(QStringLiteral("attach:"))
                         .contains(QStringLiteral("attach:") + QLatin1String(HubComponentName(kind))));
        EXPECT_EQ(JournalOf(QStringLiteral("login.Login")).size(), 1);
        control->Logout();
        control->Logout();
    }
}

TEST_F(Hub, ASecondInitWithoutUnInitFailsAtTheRenderStep)
{
    ASSERT_TRUE(hub->Init("10.0.0.1"));
    fakes::ClearJournal();
    const testkit::LogMark mark;
    EXPECT_FALSE(hub->Init("10.0.0.1"));
    EXPECT_TRUE(JournalOf(QStringLiteral("attach:")).isEmpty());
    EXPECT_TRUE(mark.Since().contains("component render exists already"));
}

TEST_F(Hub, FailuresOfTheLoginStepMachineShowInTheProgressWindowOnly)
{
    struct Case {
        int status;
        QByteArray text;
        QString shown;
    };
    const QByteArray longText = "Login Fail - " + QByteArray(300, 'x');
    const Case cases[] = {
        {59, "Login Fail - Unknow", QStringLiteral("Login Fail - Unknow")},
        {59, "Timeout", QStringLiteral("Timeout")},
        {60, "Login Fail - Unknow", QString()},
        {10, "Init PrePoint OK", QString()},
        {100, "Client Init", QString()},
        {20, longText, QString::fromLatin1(longText.left(255))},
    };
    for (const Case& c : cases) {
        control->Logout();
        login({{c.status, c.text}});
        EXPECT_TRUE(progressOpen()) << c.text.constData();
        EXPECT_EQ(progressText(), c.shown) << c.text.constData();
        EXPECT_FALSE(hub->IsLoginComplete());
        EXPECT_EQ(menu->count(), 0);
    }
    EXPECT_TRUE(JournalOf(QStringLiteral("login.SetLoginOnly(0)")).size() > 0);
}

TEST_F(Hub, ClientInitOkCompletesTheLogin)
{
    loginOk();
    ASSERT_TRUE(hub->IsLoginComplete());
    ASSERT_EQ(menu->count(), 1);
    EXPECT_EQ(menu->at(0).at(0).toInt(), -1);
    EXPECT_FALSE(progressOpen());
    for (int kind : {MOD_SNAP_PIC, MOD_LIVE_VIEW, MOD_TALK, MOD_LOCAL_CONFIG, MOD_ALARM_SEND}) {
        ASSERT_NE(module(kind), nullptr) << HubModuleName(kind);
        EXPECT_FALSE(module(kind)->isVisible()) << HubModuleName(kind);
    }
    for (int kind : {MOD_TIME_PLAYBACK, MOD_PLATE, MOD_MAP, MOD_TVWALL, MOD_IVSB, MOD_ISD, MOD_PEOPLE_COUNT})
        EXPECT_EQ(hub->Module(kind), nullptr) << HubModuleName(kind);
    const QStringList created = JournalOf(QStringLiteral("create:"));
    // The device tree module comes last, and stays hidden behind the live view.
    // Then the alarm centre and the alarm linkage, so that alarms are counted from the start.
    EXPECT_EQ(created.mid(1),
              QStringList({"create:QSnapPic", "create:QRealMonitorCtrl", "create:QTalkMonitorCtrl",
                           "create:QLocalConfigCtrl", "create:QAlarmSendCtrl", "create:QDeviceTreeModule",
                           "create:QAlarmManageCtrl", "create:QAlarmLinkCtrl"}));
    EXPECT_FALSE(module(MOD_ALARM_CENTRE)->isVisible());
    if (QWidget* tree = qobject_cast<QWidget*>(hub->Module(MOD_DEVICE_TREE))) {
        EXPECT_FALSE(tree->isVisible());
    }
    EXPECT_TRUE(Journal().contains(QStringLiteral("alarm.SetAnalyseEnable(1)")));
    EXPECT_TRUE(Journal().contains(QStringLiteral("task.Init(1,0,1)")));

    // Already logged in: nothing starts again.
    fakes::ClearJournal();
    EXPECT_EQ(hub->Login("10.0.0.1", 9000, "admin", "pw"), 0);
    EXPECT_TRUE(JournalOf(QStringLiteral("login.Login")).isEmpty());
}

TEST_F(Hub, LogoutThenLoginBuildsEverythingAnew)
{
    loginOk();
    QWidget* firstLive = module(MOD_LIVE_VIEW);
    ASSERT_NE(firstLive, nullptr);
    fakes::ClearJournal();
    control->Logout();
    EXPECT_FALSE(hub->IsLoginComplete());
    EXPECT_EQ(hub->Module(MOD_LIVE_VIEW), nullptr);
    EXPECT_EQ(JournalOf(QStringLiteral("QRealMonitorCtrl.")), QStringList({"QRealMonitorCtrl.UnInitModule"}));
    EXPECT_EQ(JournalOf(QStringLiteral("QSnapPic.")), QStringList({"QSnapPic.Release"}));
    EXPECT_EQ(JournalOf(QStringLiteral("QAlarmSendCtrl.")), QStringList({"QAlarmSendCtrl.Release"}));
    EXPECT_TRUE(JournalOf(QStringLiteral("QNKBCommunicate")).isEmpty()); // the keyboard stays

    fakes::ClearJournal();
    menu->clear();
    loginOk();
    EXPECT_TRUE(hub->IsLoginComplete());
    EXPECT_EQ(JournalOf(QStringLiteral("attach:")).size(), HUB_COMPONENT_COUNT);
    EXPECT_TRUE(JournalOf(QStringLiteral("create:QNKBCommunicate")).isEmpty());
    ASSERT_EQ(menu->count(), 1);
    EXPECT_EQ(menu->at(0).at(0).toInt(), -1);
    EXPECT_NE(hub->Module(MOD_LIVE_VIEW), nullptr);
}

TEST_F(Hub, ConnectionsMadeAtLoginCompletionAreNeverDoubled)
{
    fakes::g_intSettings = {{26, 5}, {27, 300}};
    loginOk();
    control->Logout();
    loginOk();
    fakes::ClearJournal();
    emit hub->sgnLocalConfigChange(26);
    EXPECT_EQ(Journal(), QStringList({"QSnapPic.SetMultiCaptureParam(300,5)"}));
}

TEST_F(Hub, LogoutOffersToSaveChangedFavourites)
{
    loginOk();
    struct Case {
        bool changed;
        bool ok;
        bool saved;
    };
    const Case cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const Case& c : cases) {
        fakes::g_favouritesChanged = c.changed;
        fakes::ClearJournal();
        bool asked = false;
        // The console's skinned box with OK and Cancel, on the control.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget())) {
                asked = box->m_txtMsg->text() == QLatin1String("favorite have changed, save it") &&
                        box->m_btnOk->isVisible() && box->m_btnCancel->isVisible() && box->parent() == control;
                (c.ok ? box->m_btnOk : box->m_btnCancel)->click();
            }
        });
        hub->SaveFavourite();
        settle();
        EXPECT_EQ(asked, c.changed);
        EXPECT_EQ(JournalOf(QStringLiteral("QRealMonitorCtrl.SaveFavourite")).size(), c.saved ? 1 : 0);
    }
    fakes::g_favouritesChanged = false;
}

TEST_F(Hub, UiMainCallShowsExactlyOneModuleOrLogsThatItIsNotAvailable)
{
    control->UiMainCall(0, QString());
    EXPECT_EQ(hub->Module(MOD_LIVE_VIEW), nullptr); // dropped before login

    RegisterHubModule(MOD_TVWALL, nullptr);
    loginOk();
    struct Case {
        int type;
        int shown; // -1: none
    };
    const Case cases[] = {
        {0, MOD_LIVE_VIEW},
        {1, MOD_TIME_PLAYBACK},
        {2, MOD_PLATE},
        {3, MOD_MAP},
        {4, MOD_TASK_MANAGER},
        {5, MOD_ALARM_SCHEME},
        {6, MOD_ALARM_CENTRE},
        {7, -1},
        {8, MOD_TALK},
        {9, MOD_IVSB},
        {10, MOD_IVSF},
        {11, MOD_ISD},
        {12, MOD_PEOPLE_COUNT},
        {13, -1},
        {14, MOD_LOCAL_RES},
        {15, -1},
        {16, MOD_LOCAL_CONFIG},
        {17, -1},
        {-1, -1},
        {-2, -1},
    };
    const int showable[] = {MOD_LIVE_VIEW,    MOD_TIME_PLAYBACK, MOD_LOCAL_PLAYBACK,
                            MOD_PLATE,        MOD_MAP,           MOD_TALK,
                            MOD_IVSB,         MOD_ISD,           MOD_PEOPLE_COUNT,
                            MOD_LOCAL_RES,    MOD_LOCAL_CONFIG,  MOD_TASK_MANAGER,
                            MOD_ALARM_SCHEME, MOD_ALARM_CENTRE,  MOD_IVSF};
    const testkit::LogMark mark;
    control->show();
    for (const Case& c : cases) {
        control->UiMainCall(c.type, QStringLiteral("ignored"));
        for (int kind : showable) {
            QWidget* w = module(kind);
            EXPECT_EQ(w && w->isVisible(), kind == c.shown) << "type " << c.type << " " << HubModuleName(kind);
        }
        EXPECT_FALSE(progressOpen());
    }
    EXPECT_NE(hub->Module(MOD_LOCAL_PLAYBACK), nullptr); // made with the time playback
    EXPECT_EQ(hub->Module(MOD_TVWALL), nullptr);
    EXPECT_TRUE(mark.Since().contains("UiMainCall 7: module QTVMatrixTaskCtrl not available"));
    EXPECT_TRUE(JournalOf(QStringLiteral("plate.SetFlushState(1)")).size() >= 20);

    // The map is centred on the stored channel each time.
    QMetaObject::invokeMethod(hub, "OnShowEmap", Q_ARG(QString, QStringLiteral("chn-7")));
    EXPECT_EQ(menu->last().at(0).toInt(), 3);
    control->UiMainCall(3, QString());
    control->UiMainCall(3, QString());
    EXPECT_EQ(JournalOf(QStringLiteral("QEmapCtrl.SetDevToMapCenter(chn-7)")).size(), 2);

    // SwitchTagPage(0) hides everything.
    control->SwitchTagPage(1);
    EXPECT_TRUE(module(MOD_MAP)->isVisible());
    control->SwitchTagPage(0);
    EXPECT_FALSE(module(MOD_MAP)->isVisible());
}

TEST_F(Hub, BroadcastsVisitTheModulesInTheirFixedOrders)
{
    loginOk();
    for (int type : {0, 1, 2, 3, 7, 8, 9, 11, 12, 14})
        control->UiMainCall(type, QString());
    Wyn::IDeviceInfoListener* bridge = fakes::LastDeviceInfo()->listener;
    ASSERT_NE(bridge, nullptr);

    // From the component's thread, with texts that die right after the call.
    auto fromThread = [&](std::function<void()> fn) {
        fakes::ClearJournal();
        std::thread t(fn);
        t.join();
        settle();
    };

    fromThread([&] {
        std::string id = "dev-1";
        bridge->OnStatusChange(id.c_str(), 1, 2);
        id.assign("XXXXX");
    });
    EXPECT_EQ(
        Journal(),
        QStringList({"QRealMonitorCtrl.OnDevStatusChange(dev-1,1,2)", "QTimePlayBackCtrl.OnDevStatusChange(dev-1,1,2)",
                     "QTalkMonitorCtrl.OnDevStatusChange(dev-1,1,2)", "QRealMonitorISD.OnDevStatusChange(dev-1,1,2)",
                     "QRealMonitorIVSB.OnDevStatusChange(dev-1,1,2)", "QIvsPcCtrl.OnDevStatusChange(dev-1,1,2)",
                     "QANPRMonitorCtrl.OnDevStatusChange(dev-1,1,2)"}));

    fromThread([&] { bridge->OnStatusChangeFromPcs("pcs-1", 4, 0); });
    EXPECT_EQ(Journal(), QStringList({"QANPRMonitorCtrl.OnDevStatusChange(pcs-1,4,0)"}));

    // The group change walks the module list in creation order.
    fromThread([&] { bridge->OnGroupChange(3, "dep-9"); });
    QStringList group;
    for (const char* n : {"QRealMonitorCtrl", "QTalkMonitorCtrl", "QLocalConfigCtrl", "QAlarmManageCtrl",
                          "QAlarmLinkCtrl", "QTimePlayBackCtrl", "QEmapCtrl", "QANPRMonitorCtrl", "QTVMatrixTaskCtrl",
                          "QRealMonitorIVSB", "QRealMonitorISD", "QIvsPcCtrl", "QLocalResMgrCtrl"})
        group << QLatin1String(n) + QStringLiteral(".OnGroupChange(3,dep-9)");
    EXPECT_EQ(Journal(), group);

    fromThread([&] { bridge->OnDeviceChange(2, "dep", "dev-2", "name", "chs"); });
    EXPECT_EQ(Journal(),
              QStringList({"QRealMonitorCtrl.OnDeviceChange(dev-2,2)", "QTimePlayBackCtrl.OnDeviceChange(dev-2,2)",
                           "QTalkMonitorCtrl.OnDeviceChange(dev-2,2)", "QRealMonitorISD.OnDeviceChange(dev-2,2)",
                           "QRealMonitorIVSB.OnDeviceChange(dev-2,2)", "QIvsPcCtrl.OnDeviceChange(dev-2,2)",
                           "QANPRMonitorCtrl.OnDeviceChange(dev-2,2)", "QTVMatrixTaskCtrl.OnDeviceChange(dev-2,2)"}));

    fromThread([&] { bridge->OnGrantChange(); });
    EXPECT_EQ(Journal(), QStringList({"QRealMonitorCtrl.OnGrantChange", "QTimePlayBackCtrl.OnGrantChange",
                                      "QTalkMonitorCtrl.OnGrantChange", "QRealMonitorISD.OnGrantChange",
                                      "QRealMonitorIVSB.OnGrantChange", "QIvsPcCtrl.OnGrantChange",
                                      "QANPRMonitorCtrl.OnGrantChange", "QTVMatrixTaskCtrl.OnGrantChange",
                                      "create:QNotifyDlg", "QNotifyDlg.ShowNotify(User right has been changed)"}));

    // Devices deleted in a batch: each live view tells the names, as they came.
    fromThread([&] { bridge->OnDeviceDeleteBatch("\xe5\xa4\xa7\xe9\x97\xa8,Gate"); });
    EXPECT_EQ(Journal(),
              QStringList({QString::fromUtf8("QRealMonitorCtrl.ShowDeleteDevice(\xe5\xa4\xa7\xe9\x97\xa8,Gate)"),
                           QString::fromUtf8("QRealMonitorIVSB.ShowDeleteDevice(\xe5\xa4\xa7\xe9\x97\xa8,Gate)"),
                           QString::fromUtf8("QRealMonitorISD.ShowDeleteDevice(\xe5\xa4\xa7\xe9\x97\xa8,Gate)"),
                           QString::fromUtf8("QIvsPcCtrl.ShowDeleteDevice(\xe5\xa4\xa7\xe9\x97\xa8,Gate)")}));

    fakes::ClearJournal();
    menu->clear();
    fakes::LastLogin()->CmsLost();
    settle();
    EXPECT_TRUE(hub->IsCmsOffline());
    // The page hears that the central server is lost.
    ASSERT_EQ(menu->count(), 1);
    EXPECT_EQ(menu->first().first().toInt(), int(WynData::PAGE_EVENT_CMS_LOST));
    EXPECT_EQ(Journal(), QStringList({"QNotifyDlg.ShowNotify(CMS is offline)", "QRealMonitorCtrl.OnCmsDisconnected",
                                      "QTimePlayBackCtrl.OnCmsDisconnected", "QANPRMonitorCtrl.OnCmsDisconnected",
                                      "QRealMonitorIVSB.OnCmsDisconnected", "QRealMonitorISD.OnCmsDisconnected",
                                      "QIvsPcCtrl.OnCmsDisconnected", "QEmapCtrl.OnCmsDisconnected",
                                      "QTalkMonitorCtrl.OnCmsDisconnected", "QAlarmLinkCtrl.OnCmsDisconnected"}));

    // The next Client Init OK tells the modules and the page again.
    fakes::ClearJournal();
    menu->clear();
    fakes::LastLogin()->Report(100, "Client Init OK");
    settle();
    EXPECT_FALSE(hub->IsCmsOffline());
    ASSERT_EQ(menu->count(), 1);
    EXPECT_EQ(JournalOf(QStringLiteral("Q")).filter(QStringLiteral("OnLoginComplete")),
              QStringList({"QRealMonitorCtrl.OnLoginComplete", "QTimePlayBackCtrl.OnLoginComplete",
                           "QAlarmManageCtrl.OnLoginComplete", "QAlarmLinkCtrl.OnLoginComplete",
                           "QRealMonitorIVSB.OnLoginComplete", "QRealMonitorISD.OnLoginComplete",
                           "QIvsPcCtrl.OnLoginComplete", "QANPRMonitorCtrl.OnLoginComplete",
                           "QEmapCtrl.OnLoginComplete", "QTalkMonitorCtrl.OnLoginComplete"}));

    // The user deleted on the platform: the page hears OnNotifyLogout.
    QSignalSpy logout(control, &TolvaOcxQt::OnNotifyLogout);
    fromThread([&] { bridge->OnUserDelete(5); });
    EXPECT_EQ(logout.count(), 1);
}

TEST_F(Hub, ACentralServerLossBeforeLoginCompletesTellsNobody)
{
    login({{10, "Initing DeviceInfo"}});
    fakes::ClearJournal();
    fakes::LastLogin()->CmsLost();
    settle();
    EXPECT_FALSE(hub->IsCmsOffline());
    EXPECT_TRUE(Journal().isEmpty());
}

TEST_F(Hub, SettingChangesReachTheirTargets)
{
    fakes::g_intSettings = {{1, 9}, {26, 5}, {27, 300}, {34, 30}, {37, 512}};
    fakes::g_strSettings = {{30, QStringLiteral("ftp://x")}};
    loginOk();
    control->UiMainCall(1, QString());
    control->UiMainCall(2, QString());

    struct Case {
        int key;
        QStringList expected;
    };
    const Case cases[] = {
        {1,
         {"QRealMonitorCtrl.SetSplitNum(9)", "QTimePlayBackCtrl.SetSplitFromConfig(9)",
          "QANPRMonitorCtrl.SetWindowCount(9)"}},
        {26, {"QSnapPic.SetMultiCaptureParam(300,5)"}},
        {27, {"QSnapPic.SetMultiCaptureParam(300,5)"}},
        {28, {}}, // empty text: no folder changes
        {30, {"QSnapPic.SetFtpPath(ftp://x)"}},
        {37, {"download.SetRecMaxSize(512)"}},
        {48, {}},
        {49, {}},
    };
    for (const Case& c : cases) {
        fakes::ClearJournal();
        QMetaObject::invokeMethod(hub, "OnConfigChange", Q_ARG(int, c.key));
        EXPECT_EQ(Journal(), c.expected) << "key " << c.key;
    }
    QMetaObject::invokeMethod(hub, "OnConfigChange", Q_ARG(int, 34));
    EXPECT_EQ(hub->LinkedRecordSpan(), 30);
}

TEST_F(Hub, EverySettingKeyReachesItsModulesInOrder)
{
    for (int key = 1; key <= 47; ++key)
        fakes::g_intSettings[key] = 100 + key;
    fakes::g_strSettings = {{28, QStringLiteral("/pics")},
                            {31, QStringLiteral("op")},
                            {32, QStringLiteral("pw")},
                            {35, QStringLiteral("/rec")}};
    loginOk();
    for (int type : {0, 1, 2, 3, 7, 8, 9, 11, 12, 14})
        control->UiMainCall(type, QString());

    const QStringList views = {"QRealMonitorCtrl", "QRealMonitorISD", "QRealMonitorIVSB", "QIvsPcCtrl"};
    auto each = [](const QStringList& names, const QString& call) {
        QStringList out;
        for (const QString& n : names)
            out << n + QLatin1Char('.') + call;
        return out;
    };
    struct Case {
        int key;
        QStringList expected;
    };
    const Case cases[] = {
        {1, QStringList({"QRealMonitorCtrl.SetSplitNum(101)", "QTimePlayBackCtrl.SetSplitFromConfig(101)",
                         "QRealMonitorISD.SetSplitNum(101)", "QRealMonitorIVSB.SetSplitNum(101)",
                         "QIvsPcCtrl.SetSplitNum(101)", "QANPRMonitorCtrl.SetWindowCount(101)"})},
        {2, each(views, "SetAutoAdapt(1)") << "QTalkMonitorCtrl.SetAutoAdapt(1)"},
        {3, each(views, "SetStreamType(103)") << "QTalkMonitorCtrl.SetStreamType(103)"},
        {4, each(views, "SetMultiCast(1)") << "QTVMatrixTaskCtrl.ChangeConfigInfo(1)"
                                           << "QEmapCtrl.ChangeConfigInfo(1)"
                                           << "QTalkMonitorCtrl.SetMultiCast(1)"
                                           << "QAlarmManageCtrl.SetMultiCast(1)"},
        {5, each(views, "SetConnectType(105)")},
        {7, each(views, "SetDelayTime(107)")},
        {8, each(views, "SetInstantPlayback(1)") << QStringLiteral("QAlarmLinkCtrl.SetInstantPlaybackEnable(1)")},
        {9, each(views, "SetPlaybackTime(109)")},
        {10, {"QRealMonitorCtrl.SetPtzBtnShow(1)"}},
        {11, each(views, "SetPlayMode(111)")},
        {12, {"transfer.SetShowDepWithoutDev(1)"}},
        {13, {"QTimePlayBackCtrl.SetPreviewEnabled(1)"}},
        {14, {}},
        {15,
         each({"QRealMonitorCtrl", "QRealMonitorIVSB", "QIvsPcCtrl", "QRealMonitorISD"}, "SetDblClickMainStream(1)")},
        {19, {"QNKBCommunicate.SetEnable(1)", "QNKBCommunicate.SetComPort(120)"}},
        {20, {"QNKBCommunicate.SetComPort(120)"}},
        {23, each(views, "SetShowFps(1)")},
        {24, each(views, "SetShowErrorInfo(1)")},
        {25, {"QSnapPic.SetShowSnapDialog(0)"}},
        {28, {"QSnapPic.SetPicPath(/pics)", "QANPRMonitorCtrl.SetPicFolder(/pics)"}},
        {29, {"QSnapPic.SetPicFormat(129)"}},
        {30, {}}, // empty text
        {31, {"QSnapPic.SetFtpUser(op)"}},
        {32, {"QSnapPic.SetFtpPassword(pw)"}},
        {33, each(views, "SetRecordMaxTime(133)")},
        {35, each(views, "SetRecordPath(/rec)") << "QTimePlayBackCtrl.SetRecordDir(/rec)"},
        {37, {"download.SetRecMaxSize(137)"}},
        {38, {"QAlarmManageCtrl.SetAlarmShowNum(138)"}},
        {40, {"QTalkMonitorCtrl.SetAutoAdjustTalk(1)"}},
        {47, each({"QRealMonitorCtrl", "QRealMonitorISD", "QRealMonitorIVSB"}, "SetShowLastFrame(1)")},
        {0, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        fakes::ClearJournal();
        QMetaObject::invokeMethod(hub, "OnConfigChange", Q_ARG(int, c.key));
        EXPECT_EQ(Journal(), c.expected) << "key " << c.key;
    }
}

TEST_F(Hub, ModuleSignalsReachTheirTargets)
{
    fakes::g_devices.channelNames = {{QStringLiteral("cam-1"), QStringLiteral("Gate")}};
    loginOk();
    control->UiMainCall(2, QString()); // the map, then the plate monitor
    control->UiMainCall(9, QString());
    // A second completion (after a lost central server) wires nothing twice.
    fakes::LastLogin()->Report(100, "Client Init OK");
    settle();
    auto* live = qobject_cast<fakes::FakeModule*>(module(MOD_LIVE_VIEW));
    auto* keyboard = qobject_cast<fakes::FakeModule*>(hub->Module(MOD_KEYBOARD));
    auto* send = qobject_cast<fakes::FakeModule*>(module(MOD_ALARM_SEND));
    auto* plate = qobject_cast<fakes::FakeModule*>(module(MOD_PLATE));
    auto* ivsb = qobject_cast<fakes::FakeModule*>(module(MOD_IVSB));
    auto* config = qobject_cast<fakes::FakeModule*>(module(MOD_LOCAL_CONFIG));
    auto* snap = qobject_cast<fakes::FakeModule*>(module(MOD_SNAP_PIC));
    ASSERT_TRUE(live && keyboard && send && plate && ivsb && config && snap);
    QSignalSpy upload(control, &TolvaOcxQt::UpLoadPicInfo);

    struct Case {
        const char* what;
        std::function<void()> emitIt;
        QStringList expected;
    };
    const Case cases[] = {
        {"keyboard split",
         [&] { emit keyboard->sgnMsgSplitOrSelWnd(4, true); },
         {"QRealMonitorCtrl.OnSplitOrSelWnd(4,1)"}},
        {"keyboard PTZ", [&] { emit keyboard->sgnMsgPtzOpr(1, 2, 3); }, {"QRealMonitorCtrl.OnNKBPtzOpr(1,2,3)"}},
        {"live share",
         [&] { emit live->sgnOpenUserNotifyDlg(nullptr, nullptr, 2); },
         {"QAlarmSendCtrl.OnOpenUserNotifyDlg(2)"}},
        {"ivsb share",
         [&] { emit ivsb->sgnOpenUserNotifyDlg(nullptr, nullptr, 3); },
         {"QAlarmSendCtrl.OnOpenUserNotifyDlg(3)"}},
        {"alarm send dialog", [&] { emit live->sgnShowAlarmSendDlg(nullptr); }, {"QAlarmSendCtrl.OnShowAlarmSendDlg"}},
        {"shared video",
         [&] {
             emit send->sngOpenShareVideo({"a", "b"}, nullptr);
         },
         {"QRealMonitorCtrl.OnOpenShareVideoByChannelID(a,b)"}},
        {"plate notice",
         [&] { emit plate->sgnSendANPRUserNotify({"p"}); },
         {"QAlarmSendCtrl.OnOpenANPRUserNotifyDlg(p)"}},
        {"plate picture",
         [&] { emit send->sngOpenANPRPicVideo({"q"}); },
         {"QANPRMonitorCtrl.OnOpenOpenAnprMonitor(q)"}},
        {"camera locked",
         [&] { emit live->sgnLockVideoNotify(QStringLiteral("cam-1")); },
         {"QNotifyDlg.ShowNotify(Camera [Gate] has been locked!)"}},
        {"lock failed",
         [&] { emit live->sgnLockVideoFailed(QStringLiteral("cam-1")); },
         {"QNotifyDlg.ShowNotify(Camera [Gate] lock failed!)"}},
        {"setting changed", [&] { emit config->sgnConfigChange(26); }, {"QSnapPic.SetMultiCaptureParam(0,0)"}},
    };
    hub->ShowNotice(QStringLiteral("warm")); // the notice exists before the cases
    for (const Case& c : cases) {
        fakes::ClearJournal();
        c.emitIt();
        settle();
        EXPECT_EQ(Journal(), c.expected) << c.what;
    }
    // An operator of user kind 1 is told of no lock.
    fakes::LastLogin()->userKind = 1;
    fakes::ClearJournal();
    emit live->sgnLockVideoNotify(QStringLiteral("cam-1"));
    emit live->sgnLockVideoFailed(QStringLiteral("cam-1"));
    settle();
    EXPECT_TRUE(JournalOf(QStringLiteral("QNotifyDlg.ShowNotify")).isEmpty())
        << Journal().join(QLatin1Char('|')).toStdString();
    fakes::LastLogin()->userKind = 0;
    emit snap->sgnUploadPicInfo(QStringLiteral("pic-1"));
    ASSERT_EQ(upload.count(), 1);
    EXPECT_EQ(upload.at(0).at(0).toString(), QStringLiteral("pic-1"));
}

TEST_F(Hub, PopupsCloseOnTheirOwnSignals)
{
    fakes::g_devices.channelNames = {{QStringLiteral("cam-1"), QStringLiteral("Gate")}};
    fakes::g_devices.channelDevice = {{QStringLiteral("cam-gate"), QStringLiteral("dev-gate")},
                                      {QStringLiteral("cam-road"), QStringLiteral("dev-road")}};
    fakes::g_devices.deviceNames = {{QStringLiteral("dev-gate"), QStringLiteral("Gate")},
                                    {QStringLiteral("dev-road"), QStringLiteral("Road")}};
    fakes::g_devices.deviceTypes = {{QStringLiteral("dev-gate"), 508}, {QStringLiteral("dev-road"), 1}};
    loginOk();
    control->UiMainCall(2, QString());
    auto find = [](const char* name) -> fakes::FakeModule* {
        for (auto* m : QApplication::allWidgets()) {
            auto* f = qobject_cast<fakes::FakeModule*>(m);
            if (f && f->name == QLatin1String(name))
                return f;
        }
        return nullptr;
    };

    control->OpenVideoWindows(QStringLiteral("cam-1"), 0, 0);
    fakes::FakeModule* real = find("QRealPlayWnd");
    ASSERT_NE(real, nullptr);
    fakes::ClearJournal();
    emit real->SgnCloseRealPlay(int(real->args.id));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hub->RealPlayPopupCount(), 0);
    EXPECT_EQ(Journal(), QStringList({"destroy:QRealPlayWnd"}));

    EMapOpenAnprVideo records[2] = {};
    strcpy(records[0].channelId, "cam-gate");
    strcpy(records[1].channelId, "cam-road");
    emit qobject_cast<fakes::FakeModule*>(module(MOD_MAP))->SgnOpenPicture(records, 2);
    fakes::FakeModule* entrance = find("QANPRForEntrance");
    fakes::FakeModule* mini = find("QMiniAnprMonitorWnd");
    ASSERT_TRUE(entrance && mini);
    fakes::ClearJournal();
    emit entrance->sgnNotifyCarDetailInfo(QStringLiteral("A123"), 1, QStringLiteral("cam-gate"), 2, QStringLiteral("t"),
                                          QStringLiteral("p"));
    EXPECT_EQ(Journal(), QStringList({"QEmapCtrl.onNotifyCarDetailInfo(A123,1,cam-gate,2,t,p)"}));
    fakes::ClearJournal();
    emit mini->sgnWndClose();
    emit entrance->sgnWndClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The fake has every interface, so the plain pop-up is asked to drop its callback too.
    EXPECT_EQ(Journal(), QStringList({"QMiniAnprMonitorWnd.UnInitModule", "QMiniAnprMonitorWnd.RemoveCallback",
                                      "QANPRForEntrance.UnInitModule", "QANPRForEntrance.RemoveCallback",
                                      "destroy:QMiniAnprMonitorWnd", "destroy:QANPRForEntrance"}));
    // The map's own signal hides and closes what is left.
    emit qobject_cast<fakes::FakeModule*>(module(MOD_MAP))->SgnOpenPicture(records, 1);
    emit qobject_cast<fakes::FakeModule*>(module(MOD_MAP))->SgnCloseAllPicture();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(find("QANPRForEntrance"), nullptr);
}

TEST_F(Hub, AModuleWithoutItsInterfacesIsRefused)
{
    RegisterHubModule(MOD_TALK, [](QWidget* parent, const HubComponents&, const ModuleArgs&) -> QObject* {
        fakes::Record(QStringLiteral("create:plain widget"));
        return new QWidget(parent);
    });
    const testkit::LogMark mark;
    loginOk();
    EXPECT_TRUE(hub->IsLoginComplete());
    EXPECT_EQ(JournalOf(QStringLiteral("create:plain")).size(), 2); // preloaded twice, refused each time
    EXPECT_EQ(hub->Module(MOD_TALK), nullptr);
    EXPECT_TRUE(mark.Since().contains("module QTalkMonitorCtrl does not implement IModuleComponent: not used"));
}

// A kind the hub does not know by name, given by one descriptor: the page
// call shows it with a progress window, another page hides it, the module
// list broadcasts reach it and the logout tears it down.
constexpr int kExtraKind = MOD_KIND_COUNT + 3;
fakes::FakeModule* NewExtraModule(QWidget* parent, const HubComponents&, const ModuleArgs& args)
{
    QString title; // of the progress window open while the module is made
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("ProgressPanel") && w->isVisible())
            if (auto* label = w->findChild<QLabel*>(QStringLiteral("ProgressTitle")))
                title = label->text();
    }
    fakes::Record(QStringLiteral("progress:") + title);
    auto* m = new fakes::FakeModule(kExtraKind, parent, args);
    QObject::connect(m, &QObject::destroyed, [] { fakes::Record(QStringLiteral("extra gone")); });
    return m;
}

TEST_F(Hub, AModuleKindGivenByOneDescriptorIsShownBroadcastAndTornDown)
{
    HubModuleDescriptor d = DescribeHubModule<&NewExtraModule, IModuleComponent>(kExtraKind, "QExtraCtrl");
    d.callType = 40;
    d.progressText = "Showing extra...";
    d.paged = d.listed = true;
    ASSERT_EQ(RegisterHubModule(d), 0);
    loginOk();
    Wyn::IDeviceInfoListener* bridge = fakes::LastDeviceInfo()->listener;
    ASSERT_NE(bridge, nullptr);
    control->show();
    control->resize(640, 480);
    EXPECT_TRUE(hub->CanShow(40));

    fakes::ClearJournal();
    control->UiMainCall(40, QString());
    QWidget* extra = module(kExtraKind);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(JournalOf(QStringLiteral("progress:")), QStringList({"progress:Showing extra..."}));
    EXPECT_EQ(JournalOf(QStringLiteral("create:")), QStringList({"create:QExtraCtrl"}));
    EXPECT_TRUE(extra->isVisible());
    EXPECT_EQ(extra->geometry(), control->rect());
    EXPECT_FALSE(progressOpen());

    control->UiMainCall(0, QString());
    EXPECT_FALSE(extra->isVisible());
    EXPECT_TRUE(module(MOD_LIVE_VIEW)->isVisible());

    fakes::ClearJournal();
    std::thread([&] { bridge->OnGroupChange(3, "dep-9"); }).join();
    settle();
    EXPECT_TRUE(Journal().contains(QStringLiteral("QExtraCtrl.OnGroupChange(3,dep-9)")))
        << Journal().join(QLatin1Char(' ')).toStdString();

    fakes::ClearJournal();
    control->Logout();
    EXPECT_TRUE(Journal().contains(QStringLiteral("QExtraCtrl.UnInitModule")))
        << Journal().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(Journal().contains(QStringLiteral("extra gone"))) << Journal().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(hub->Module(kExtraKind), nullptr);
    RegisterHubModule(kExtraKind, nullptr);
}

TEST_F(Hub, AlarmBurstsReachThePageAtMostOncePerPeriod)
{
    QSignalSpy sound(control, &TolvaOcxQt::EnbaleAlarmSound);
    QSignalSpy count(control, &TolvaOcxQt::UpdateAlarmCount);
    for (int i = 1; i <= 50; ++i)
        QMetaObject::invokeMethod(hub, "OnAlarmCount", Q_ARG(int, i));
    QMetaObject::invokeMethod(hub, "OnAlarmTimer");
    QMetaObject::invokeMethod(hub, "OnAlarmTimer");
    ASSERT_EQ(sound.count(), 1);
    ASSERT_EQ(count.count(), 1);
    EXPECT_EQ(count.at(0).at(0).toInt(), 50);

    QMetaObject::invokeMethod(hub, "OnAlarmOpenSound");
    QMetaObject::invokeMethod(hub, "OnAlarmTimer");
    ASSERT_EQ(count.count(), 2);
    EXPECT_EQ(count.at(1).at(0).toInt(), 50);
    EXPECT_EQ(sound.count(), 2);

    // Handling lowers the count: the page gets it, with no sound.
    for (int left : {49, 0}) {
        QMetaObject::invokeMethod(hub, "OnAlarmCount", Q_ARG(int, left));
        QMetaObject::invokeMethod(hub, "OnAlarmTimer");
        EXPECT_EQ(count.last().at(0).toInt(), left);
        EXPECT_EQ(sound.count(), 2) << left;
    }
    QMetaObject::invokeMethod(hub, "OnAlarmCount", Q_ARG(int, 1));
    QMetaObject::invokeMethod(hub, "OnAlarmTimer");
    EXPECT_EQ(sound.count(), 3) << "a new alarm sounds again";
}

TEST_F(Hub, ModulesAskingToBeShownSwitchThePageMenu)
{
    const QPair<int, int> cases[] = {{1, 0}, {16, 2}, {2, -99}, {0, -99}};
    for (const auto& c : cases) {
        menu->clear();
        QMetaObject::invokeMethod(hub, "OnSwitchShowCtrl", Q_ARG(int, c.first), Q_ARG(QWidget*, nullptr));
        if (c.second == -99)
            EXPECT_EQ(menu->count(), 0) << c.first;
        else
            EXPECT_EQ(menu->value(0).value(0).toInt(), c.second) << c.first;
    }
    QMetaObject::invokeMethod(hub, "OnShowAlarmManage");
    EXPECT_EQ(menu->last().at(0).toInt(), 6);
}

// The alarm centre and the alarm linkage, made at Client Init OK, reach the page through the hub.
TEST_F(Hub, TheAlarmModulesReachThePage)
{
    hub->SetNetFlag(1);
    loginOk();
    auto* centre = qobject_cast<fakes::FakeModule*>(hub->Module(MOD_ALARM_CENTRE));
    auto* link = qobject_cast<fakes::FakeModule*>(hub->Module(MOD_ALARM_LINK));
    ASSERT_NE(centre, nullptr);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(JournalOf(QStringLiteral("QAlarmManageCtrl.SetNetFlag")).contains("QAlarmManageCtrl.SetNetFlag(0)"));
    // The linkage window has no parent and stands 100 pixels into the control.
    EXPECT_EQ(link->parentWidget(), nullptr);
    EXPECT_EQ(link->pos(), control->mapToGlobal(QPoint(100, 100)));
    // At every resize of the control it moves 150 pixels into the control from its left and its
    // top, keeping its size.
    const QSize linkSize = link->size();
    control->move(170, 40);
    control->show();
    control->resize(control->width() + 20, control->height() + 10);
    settle();
    EXPECT_EQ(link->pos(), control->mapToGlobal(QPoint(150, 150)));
    EXPECT_EQ(link->size(), linkSize);

    QSignalSpy sound(control, &TolvaOcxQt::EnbaleAlarmSound);
    QSignalSpy count(control, &TolvaOcxQt::UpdateAlarmCount);
    emit centre->sgnSendAlarmCount(7);
    emit link->sgnSoundOpen();
    QMetaObject::invokeMethod(hub, "OnAlarmTimer");
    ASSERT_EQ(count.count(), 1);
    EXPECT_EQ(count.at(0).at(0).toInt(), 7);
    EXPECT_EQ(sound.count(), 1);

    fakes::ClearJournal();
    control->CloseAlarmSound();
    EXPECT_EQ(Journal(), QStringList({"QAlarmLinkCtrl.OnDealALarmSound"}));

    menu->clear();
    emit link->sgnShowAlarmMgr();
    ASSERT_EQ(menu->count(), 1);
    EXPECT_EQ(menu->at(0).at(0).toInt(), 6);

    // A second login makes the links once, with the new windows.
    control->Logout();
    loginOk();
    fakes::ClearJournal();
    control->CloseAlarmSound();
    EXPECT_EQ(Journal(), QStringList({"QAlarmLinkCtrl.OnDealALarmSound"}));
}

// After a logout the alarm timer runs again for the next login.
TEST_F(Hub, AlarmCountsReachThePageAfterALogoutAndLogin)
{
    loginOk();
    control->Logout();
    loginOk();
    QSignalSpy count(control, &TolvaOcxQt::UpdateAlarmCount);
    emit qobject_cast<fakes::FakeModule*>(hub->Module(MOD_ALARM_CENTRE))->sgnSendAlarmCount(3);
    ASSERT_TRUE(count.wait(5000));
    EXPECT_EQ(count.at(0).at(0).toInt(), 3);
}

TEST_F(Hub, TheTaskEntranceMakesTheLiveViewFirst)
{
    // A registered task module is created with the live view it works in.
    control->show();
    loginOk();
    control->UiMainCall(-2, QString());
    delete hub->Module(MOD_LIVE_VIEW);
    fakes::ClearJournal();
    control->UiMainCall(4, QString());
    EXPECT_EQ(JournalOf(QStringLiteral("create:")),
              QStringList({"create:QRealMonitorCtrl", "create:QTaskCtrlManager"}));
    auto* tasks = qobject_cast<fakes::FakeModule*>(hub->Module(MOD_TASK_MANAGER));
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(tasks->args.liveView, hub->Module(MOD_LIVE_VIEW));
    EXPECT_FALSE(module(MOD_LIVE_VIEW)->isVisible());
    EXPECT_EQ(tasks->geometry(), control->rect());
    control->UiMainCall(10, QString());
    EXPECT_TRUE(module(MOD_IVSF)->isVisible());
    EXPECT_FALSE(tasks->isVisible());
}

// The instant-playback setting reaches the task module (for its editor's
// preview); the multicast setting does not.
TEST_F(Hub, TheInstantPlaybackSettingReachesTheTaskModule)
{
    loginOk();
    control->UiMainCall(4, QString());
    ASSERT_NE(hub->Module(MOD_TASK_MANAGER), nullptr);
    struct Case {
        int key;
        int value;
        QStringList expected;
    } cases[] = {
        {8, 1, {"QTaskCtrlManager.ChangeConfigInfo(1)"}},
        {8, 0, {"QTaskCtrlManager.ChangeConfigInfo(0)"}},
        {4, 1, {}},
    };
    for (const Case& c : cases) {
        fakes::g_intSettings[c.key] = c.value;
        fakes::ClearJournal();
        QMetaObject::invokeMethod(hub, "OnConfigChange", Q_ARG(int, c.key));
        EXPECT_EQ(JournalOf(QStringLiteral("QTaskCtrlManager.")), c.expected) << "key " << c.key;
    }
}

// Which menu entries the page enables follows what the build registered.
TEST_F(Hub, CanShowFollowsTheRegisteredModules)
{
    const int types[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16};
    for (int type : types)
        EXPECT_TRUE(WynData::CanShow(type)) << type;
    for (int type : {-2, -1, 13, 15, 17})
        EXPECT_FALSE(WynData::CanShow(type)) << type;
    struct Case {
        int kind;
        int type;
    } absent[] = {{MOD_ALARM_CENTRE, 6}, {MOD_TASK_MANAGER, 4}, {MOD_LIVE_VIEW, 4}, {MOD_IVSF, 10}, {MOD_TVWALL, 7}};
    for (const Case& c : absent) {
        fakes::RegisterAll();
        RegisterHubModule(c.kind, nullptr);
        EXPECT_FALSE(WynData::CanShow(c.type)) << HubModuleName(c.kind);
    }
    fakes::RegisterAll();
}

// Without alarm modules in the build the login completes and nothing is made for them.
TEST_F(Hub, AlarmModulesLeftOutOfTheBuildAreSkippedAtLogin)
{
    RegisterHubModule(MOD_ALARM_CENTRE, nullptr);
    RegisterHubModule(MOD_ALARM_LINK, nullptr);
    const testkit::LogMark mark;
    loginOk();
    EXPECT_TRUE(hub->IsLoginComplete());
    EXPECT_EQ(hub->Module(MOD_ALARM_CENTRE), nullptr);
    EXPECT_EQ(hub->Module(MOD_ALARM_LINK), nullptr);
    EXPECT_TRUE(mark.Since().contains("module QAlarmLinkCtrl is not part of this build"));
    control->CloseAlarmSound(); // nothing to reach
    control->UiMainCall(6, QString());
    EXPECT_TRUE(mark.Since().contains("UiMainCall 6: module QAlarmManageCtrl not available"));
}

// A failed login's progress window closes at the logout that follows.
TEST_F(Hub, LogoutClosesTheProgressWindowOfAFailedLogin)
{
    login({{20, "Login Fail - Invalid Password"}});
    ASSERT_TRUE(progressOpen());
    control->Logout();
    EXPECT_FALSE(progressOpen());
    loginOk();
    EXPECT_TRUE(hub->IsLoginComplete());
}

TEST_F(Hub, TaskNotificationsOfTypeZeroSaveTheTaskList)
{
    loginOk();
    fakes::ClearJournal();
    Wyn::ITaskListener* listener = fakes::LastTask()->listener;
    std::thread([&] {
        listener->OnTaskNotify(4, 1, nullptr, "p");
        listener->OnTaskNotify(5, 0, nullptr, "proj");
    }).join();
    settle();
    EXPECT_EQ(JournalOf(QStringLiteral("task.")), QStringList({"task.SaveTaskToServer"}));

    // With the task manager module open, it keeps the list: the hub saves nothing.
    control->UiMainCall(4, QString());
    ASSERT_NE(nullptr, hub->Module(MOD_TASK_MANAGER));
    fakes::ClearJournal();
    std::thread([&] { listener->OnTaskNotify(6, 0, nullptr, "proj"); }).join();
    settle();
    EXPECT_EQ(JournalOf(QStringLiteral("task.")), QStringList());
}

TEST(HubPopups, PlacementFollowsTheDesktopGrid)
{
    const QRect avail(QPoint(0, 0), QPoint(1919, 1039));
    const QRect popup(0, 0, 400, 300);
    const QPair<int, QPoint> cases[] = {
        {1, QPoint(0, 739)},   {5, QPoint(1520, 739)}, {6, QPoint(0, 439)},
        {16, QPoint(10, 740)}, {31, QPoint(10, 0)},    {100000, QPoint(1520, 359)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WynData::GetPopupPos(c.first, popup, avail), c.second) << c.first;
    // A pop-up taller than the area never wraps (and never loops): its top left corner stays in the area.
    EXPECT_EQ(WynData::GetPopupPos(3, QRect(0, 0, 400, 2000), avail), QPoint(800, 0));
    // Every place lies wholly in the area, also on a second screen with a panel at its top.
    const QRect second(QPoint(1920, 40), QPoint(3199, 1023));
    for (int n : {1, 2, 7, 13, 30, 31, 999})
        EXPECT_TRUE(second.contains(QRect(WynData::GetPopupPos(n, popup, second), popup.size()))) << n;
}

// The snapshot object takes the FTP settings the local-settings module announces, only
// while the local resources module exists, and never an empty one.
TEST_F(Hub, AnnouncedFtpSettingsReachTheSnapshotObjectWithLocalResourcesOpen)
{
    fakes::g_strSettings = {{30, QStringLiteral("ftp://10.0.0.9/pics")},
                            {31, QStringLiteral("operator")},
                            {32, QString()},
                            {33, QStringLiteral("other")}};
    loginOk();
    auto* config = qobject_cast<fakes::FakeModule*>(module(MOD_LOCAL_CONFIG));
    ASSERT_NE(config, nullptr);
    fakes::ClearJournal();
    emit config->sgnSetInitInfo(30);
    settle();
    EXPECT_TRUE(JournalOf(QStringLiteral("QSnapPic.SetFtp")).isEmpty());

    control->UiMainCall(14, QString());
    ASSERT_NE(module(MOD_LOCAL_RES), nullptr);
    fakes::ClearJournal();
    for (int key : {30, 31, 32, 33, 29})
        emit config->sgnSetInitInfo(key);
    settle();
    EXPECT_EQ(JournalOf(QStringLiteral("QSnapPic.SetFtp")),
              QStringList({"QSnapPic.SetFtpPath(ftp://10.0.0.9/pics)", "QSnapPic.SetFtpUser(operator)"}));
}

TEST_F(Hub, OpenVideoWindowsKeepsOnePopupPerChannel)
{
    fakes::g_devices.channelNames = {{QStringLiteral("ch-1"), QStringLiteral("Gate")}};
    loginOk();
    control->OpenVideoWindows(QStringLiteral("ch-1"), 10, 20);
    control->OpenVideoWindows(QStringLiteral("ch-1"), 300, 400);
    // The pop-up is a window of the desktop, moved to the second position with its size kept.
    QWidget* popup = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<fakes::FakeModule*>(w); f && f->name == QLatin1String("QRealPlayWnd"))
            popup = f;
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isWindow());
    EXPECT_EQ(popup->pos(), QPoint(300, 400));
    // An unknown channel is told in the console's skinned box on the control, with OK only,
    // and the call waits for the operator.
    QString told;
    bool okOnly = false;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget())) {
            told = box->m_txtMsg->text();
            okOnly = box->parent() == control && box->m_btnOk->isVisible() && !box->m_btnCancel->isVisible();
            box->m_btnOk->click();
        }
    });
    control->OpenVideoWindows(QStringLiteral("nope"), 0, 0);
    EXPECT_EQ(told, QStringLiteral("This Chanel not exist!"));
    EXPECT_TRUE(okOnly);
    control->OpenVideoWindows(QString(), 0, 0);
    EXPECT_EQ(hub->RealPlayPopupCount(), 1);
    EXPECT_EQ(JournalOf(QStringLiteral("create:QRealPlayWnd")).size(), 1);
    EXPECT_EQ(JournalOf(QStringLiteral("QRealPlayWnd.OpenChannel(ch-1)")).size(), 1);
    int rc = 0;
    QMetaObject::invokeMethod(hub, "OnCloseRealPlay", Q_RETURN_ARG(int, rc), Q_ARG(int, 7));
    EXPECT_EQ(rc, -1);
    QMetaObject::invokeMethod(hub, "OnCloseRealPlay", Q_RETURN_ARG(int, rc), Q_ARG(int, 0));
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(hub->RealPlayPopupCount(), 0);
    control->CloseAllVideoWindows();
    // Closed: the channel opens a new pop-up with the next id.
    control->OpenVideoWindows(QStringLiteral("ch-1"), 1, 2);
    EXPECT_EQ(hub->RealPlayPopupCount(), 1);
    control->CloseAllVideoWindows();
    EXPECT_EQ(hub->RealPlayPopupCount(), 0);
}

TEST_F(Hub, BayLinkRecordRequestsTheLinkedRecordings)
{
    Wyn::BayChannel_Info noLinks;
    noLinks.strName = "Bay-A";
    noLinks.strLinkChl2 = "cam-1"; // a later link does not count without the first
    Wyn::BayChannel_Info links;
    links.strName = "Bay-B";
    links.strLinkChl1 = "cam-1";
    links.strLinkChl2 = "cam-unknown";
    links.strLinkChl3 = "cam-off";
    links.strRecordLocation = "1";
    Wyn::BayChannel_Info onPlatform = links; // kept on the platform: an offline device is still asked
    onPlatform.strName = "Bay-C";
    onPlatform.strLinkChl2.clear();
    onPlatform.strRecordLocation = "3";
    fakes::g_devices.bays = {
        {QStringLiteral("bay-a"), noLinks}, {QStringLiteral("bay-b"), links}, {QStringLiteral("bay-c"), onPlatform}};
    fakes::g_devices.channelDevice = {{QStringLiteral("cam-1"), QStringLiteral("dev-1")},
                                      {QStringLiteral("cam-off"), QStringLiteral("dev-off")}};
    fakes::g_devices.deviceState = {{QStringLiteral("dev-1"), 1}, {QStringLiteral("dev-off"), 2}};
    fakes::g_devices.deviceNames = {{QStringLiteral("dev-off"), QStringLiteral("Camera Off")}};
    fakes::g_intSettings = {{34, 20}}; // the linked-record span, applied once at login
    loginOk();

    fakes::ClearJournal();
    control->BayLinkRecord(QStringLiteral("bay-a,2024-04-11-06-00-11,,,"));
    EXPECT_EQ(JournalOf(QStringLiteral("QNotifyDlg.ShowNotify")),
              QStringList({"QNotifyDlg.ShowNotify(Bay-A has no linked record!)"}));
    EXPECT_EQ(hub->PlaybackPopupCount(), 0);

    // The capture time is read as the console's local time without the
    // daylight-saving hour (daylight saving is off in the local settings).
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    fakes::ClearJournal();
    control->BayLinkRecord(QStringLiteral("bay-b,2024-04-11-06-00-11,x,y,z"));
    const uint t = QDateTime(QDate(2024, 4, 11), QTime(6, 0, 11)).toSecsSinceEpoch() + 3600;
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
    EXPECT_EQ(JournalOf(QStringLiteral("QNotifyDlg.ShowNotify")),
              QStringList({"QNotifyDlg.ShowNotify(Camera Off is offline, donot support playbacking!)",
                           "QNotifyDlg.ShowNotify(cam-unknowndevice can not find!)"}));
    EXPECT_EQ(JournalOf(QStringLiteral("QMultiPlaybackCommonctrl.")),
              QStringList({"QMultiPlaybackCommonctrl.SetWindowCount(1)",
                           QStringLiteral("QMultiPlaybackCommonctrl.StartPlayback(cam-1[%1..%2]src2@100,200)")
                               .arg(t - 10)
                               .arg(t + 10)}));
    EXPECT_EQ(hub->PlaybackPopupCount(), 1);

    fakes::ClearJournal();
    control->BayLinkRecord(QStringLiteral("bay-c,1970-01-01-00-00-40,,,"));
    EXPECT_EQ(JournalOf(QStringLiteral("QNotifyDlg.ShowNotify")), QStringList());
    EXPECT_EQ(JournalOf(QStringLiteral("QMultiPlaybackCommonctrl.StartPlayback")),
              QStringList({QStringLiteral("QMultiPlaybackCommonctrl.StartPlayback(cam-1[%1..%2]src3@100,200;"
                                          "cam-off[%1..%2]src3@500,280)")
                               .arg(QDateTime(QDate(1970, 1, 1), QTime(0, 0, 40)).toSecsSinceEpoch() - 10)
                               .arg(QDateTime(QDate(1970, 1, 1), QTime(0, 0, 40)).toSecsSinceEpoch() + 10)}));
    EXPECT_EQ(hub->PlaybackPopupCount(), 2);

    // Bad texts are refused, not read past their end.
    for (const char* bad : {"", "bay-b", "bay-b,2024-04-11", "bay-b,2024-13-40-99-99-99", "bay-b,a-b-c-d-e-f"})
        control->BayLinkRecord(QLatin1String(bad));
    EXPECT_EQ(hub->PlaybackPopupCount(), 2);
    int rc = 0;
    QMetaObject::invokeMethod(hub, "OnClosePlayback", Q_RETURN_ARG(int, rc), Q_ARG(int, 0));
    EXPECT_EQ(rc, 0);
    QMetaObject::invokeMethod(hub, "OnClosePlayback", Q_RETURN_ARG(int, rc), Q_ARG(int, 0));
    EXPECT_EQ(rc, -1);
}

TEST_F(Hub, OnCloseCtrlClosesOneExistingModule)
{
    control->OnCloseCtrl(0); // before the live view exists: nothing
    loginOk();
    for (int type : {1, 2, 9, 11, 12})
        control->UiMainCall(type == 1 ? 1 : type == 2 ? 2 : type, QString());
    const QPair<int, const char*> cases[] = {
        {0, "QRealMonitorCtrl.CloseVideo"},
        {1, "QTimePlayBackCtrl.CloseVideo"},
        {2, "QANPRMonitorCtrl.CloseVideo"},
        {9, "QRealMonitorIVSB.CloseVideo"},
        {11, "QRealMonitorISD.CloseVideo"},
        {12, "QIvsPcCtrl.CloseVideo"},
        {3, nullptr},
        {5, nullptr},
        {8, nullptr},
        {10, nullptr},
        {13, nullptr},
        {-1, nullptr},
    };
    for (const auto& c : cases) {
        fakes::ClearJournal();
        control->OnCloseCtrl(c.first);
        EXPECT_EQ(Journal(), c.second ? QStringList(QLatin1String(c.second)) : QStringList()) << c.first;
    }
}

TEST_F(Hub, MapPicturesOpenOnePlatePopupPerCamera)
{
    fakes::g_devices.channelDevice = {{QStringLiteral("cam-gate"), QStringLiteral("dev-gate")},
                                      {QStringLiteral("cam-road"), QStringLiteral("dev-road")}};
    fakes::g_devices.deviceNames = {{QStringLiteral("dev-gate"), QStringLiteral("Gate")},
                                    {QStringLiteral("dev-road"), QStringLiteral("Road")}};
    fakes::g_devices.deviceTypes = {{QStringLiteral("dev-gate"), 508}, {QStringLiteral("dev-road"), 1}};
    loginOk();
    control->UiMainCall(2, QString()); // creates the map, then the plate monitor
    ASSERT_NE(hub->Module(MOD_MAP), nullptr);
    EMapOpenAnprVideo records[3] = {};
    strcpy(records[0].channelId, "cam-gate");
    strcpy(records[1].channelId, "cam-road");
    strcpy(records[2].channelId, "cam-road");
    fakes::ClearJournal();
    QMetaObject::invokeMethod(hub, "OnOpenAnprMonitor", Q_ARG(void*, records), Q_ARG(int, 3));
    EXPECT_EQ(JournalOf(QStringLiteral("create:")),
              QStringList({"create:QANPRForEntrance", "create:QMiniAnprMonitorWnd"}));
    EXPECT_EQ(JournalOf(QStringLiteral("Q")).filter(QStringLiteral("SetCamera")),
              QStringList({"QANPRForEntrance.SetCamera(cam-gate)", "QMiniAnprMonitorWnd.SetCamera(cam-road)"}));

    // Broadcast relays reach the plain plate pop-ups only.
    fakes::ClearJournal();
    QByteArray id = "dev-9";
    QMetaObject::invokeMethod(hub, "OnAnprChangeStatus", Q_ARG(char*, id.data()), Q_ARG(int, 1), Q_ARG(int, 2));
    EXPECT_EQ(Journal(), QStringList({"QMiniAnprMonitorWnd.OnDevStatusChange(dev-9,1,2)"}));

    fakes::ClearJournal();
    QMetaObject::invokeMethod(hub, "OnCloseAllAnprMonitor");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(JournalOf(QStringLiteral("destroy:")),
              QStringList({"destroy:QMiniAnprMonitorWnd", "destroy:QANPRForEntrance"}));
    QMetaObject::invokeMethod(hub, "OnOpenAnprMonitor", Q_ARG(void*, nullptr), Q_ARG(int, 5));
    QMetaObject::invokeMethod(hub, "OnOpenAnprMonitor", Q_ARG(void*, records), Q_ARG(int, -1));
    EXPECT_TRUE(JournalOf(QStringLiteral("create:")).isEmpty());
}

TEST_F(Hub, MapOpensPlatePopupsBeforeThePlateMonitorExists)
{
    fakes::g_devices.channelDevice = {{QStringLiteral("cam-road"), QStringLiteral("dev-road")}};
    fakes::g_devices.deviceTypes = {{QStringLiteral("dev-road"), 1}};
    loginOk();
    control->UiMainCall(3, QString());
    ASSERT_NE(hub->Module(MOD_MAP), nullptr);
    ASSERT_EQ(hub->Module(MOD_PLATE), nullptr);
    EMapOpenAnprVideo record = {};
    strcpy(record.channelId, "cam-road");
    fakes::ClearJournal();
    emit qobject_cast<fakes::FakeModule*>(hub->Module(MOD_MAP))->SgnOpenPicture(&record, 1);
    EXPECT_EQ(JournalOf(QStringLiteral("create:")), QStringList({"create:QMiniAnprMonitorWnd"}));
    fakes::ClearJournal();
    emit qobject_cast<fakes::FakeModule*>(hub->Module(MOD_MAP))->SgnCloseAllPicture();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(JournalOf(QStringLiteral("destroy:")), QStringList({"destroy:QMiniAnprMonitorWnd"}));
}

// The map's plate pop-ups listen to the plate monitor: a logout while they are
// open lets them go before the plate monitor, not with the map after it.
TEST_F(Hub, LogoutWithTheMapsPlatePopupsOpenClosesThemBeforeThePlateMonitor)
{
    fakes::g_devices.channelDevice = {{QStringLiteral("cam-gate"), QStringLiteral("dev-gate")},
                                      {QStringLiteral("cam-road"), QStringLiteral("dev-road")}};
    fakes::g_devices.deviceNames = {{QStringLiteral("dev-gate"), QStringLiteral("Gate")},
                                    {QStringLiteral("dev-road"), QStringLiteral("Road")}};
    fakes::g_devices.deviceTypes = {{QStringLiteral("dev-gate"), 508}, {QStringLiteral("dev-road"), 1}};
    loginOk();
    control->UiMainCall(2, QString()); // creates the map, then the plate monitor
    ASSERT_NE(hub->Module(MOD_MAP), nullptr);
    EMapOpenAnprVideo records[2] = {};
    strcpy(records[0].channelId, "cam-gate");
    strcpy(records[1].channelId, "cam-road");
    fakes::ClearJournal();
    emit qobject_cast<fakes::FakeModule*>(hub->Module(MOD_MAP))->SgnOpenPicture(records, 2);
    ASSERT_EQ(JournalOf(QStringLiteral("create:")),
              QStringList({"create:QANPRForEntrance", "create:QMiniAnprMonitorWnd"}));
    fakes::ClearJournal();
    control->Logout();
    const QStringList order = Journal();
    const int plate = int(order.indexOf(QStringLiteral("delete:plate monitoring")));
    ASSERT_GE(plate, 0) << order.join(QLatin1Char(' ')).toStdString();
    for (const char* popup : {"QANPRForEntrance", "QMiniAnprMonitorWnd"}) {
        const int uninit = int(order.indexOf(QLatin1String(popup) + QStringLiteral(".UnInitModule")));
        EXPECT_GE(uninit, 0) << popup;
        EXPECT_LT(uninit, plate) << popup;
        EXPECT_LT(int(order.indexOf(QLatin1String(popup) + QStringLiteral(".RemoveCallback"))), plate) << popup;
    }
}

TEST(HubLinkedRecords, ASpanOfTwentyRequestsTenSecondsEachSide)
{
    const auto requests = WynData::LinkedRequests(1000, 20, 1);
    ASSERT_EQ(requests.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(requests[i].begin, 990u);
        EXPECT_EQ(requests[i].end, 1010u);
        EXPECT_EQ(requests[i].source, 2);
        EXPECT_EQ(requests[i].x, 100 + 200 * i);
        EXPECT_EQ(requests[i].y, 200 + 40 * i);
    }
    EXPECT_EQ(WynData::LinkedRequests(1000, 21, 0)[0].begin, 989u); // 989.5 and 1010.5 cut toward zero
    EXPECT_EQ(WynData::LinkedRequests(1000, 21, 0)[0].end, 1010u);
    EXPECT_EQ(WynData::LinkedRequests(1000, 21, 0)[0].source, 3);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const testkit::OwnLogFolder logFolder("test_control_hub");
    return RUN_ALL_TESTS();
}
