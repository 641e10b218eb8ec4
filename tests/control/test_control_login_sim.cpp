// The control's Login against tolva-sim with the build's own login, device
// information, tree data and alarm-analysis components (the other kinds are
// the recording stand-ins): the step machine runs to "Client Init OK" and the
// page gets switchMenu(-1); a wrong password shows its failure text only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>

#include <cstdio>
#include <fstream>

#include "control/TolvaOcxQt.h"
#include "model/DGroupParser.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/IPavoGeneral.h"
#include "control/WynData/WynData.h"
#include "tests/control/HubFakes.h"
#include "ui/emap/IEmapCtrl.h"
#include "tests/simulator/SimProcess.h"

void RegisterLoginComponent();
void RegisterDeviceInfoComponent();
void RegisterTreeDataComponent();
void RegisterAlarmAnalyseComponent();
void RegisterANPRMonitorComponent();
void TolvaRegisterPlateModule();
void UnInitProgress();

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

class LoginAgainstSim : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.startDefault());
        control = new TolvaOcxQt();
        fakes::RegisterAll();
        RegisterLoginComponent();
        RegisterDeviceInfoComponent();
        RegisterTreeDataComponent();
        RegisterAlarmAnalyseComponent();
        menu = new QSignalSpy(control, &TolvaOcxQt::switchMenu);
    }
    void TearDown() override
    {
        delete menu;
        delete control;
        UnInitProgress();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sim.stop();
    }
    void login(const char* password)
    {
        control->Login(QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("admin"), QString::fromLatin1(password),
                       QStringLiteral("en"));
    }

    simtest::SimProcess sim;
    TolvaOcxQt* control = nullptr;
    QSignalSpy* menu = nullptr;
};

TEST_F(LoginAgainstSim, ClientInitOkSwitchesThePageMenu)
{
    login("s3cret");
    ASSERT_TRUE(menu->wait(50000));
    ASSERT_EQ(1, menu->count());
    EXPECT_EQ(-1, menu->at(0).at(0).toInt());
    EXPECT_TRUE(control->Hub()->IsLoginComplete());
}

TEST_F(LoginAgainstSim, WrongPasswordShowsItsFailureAndNoMenu)
{
    login("wrong");
    QElapsedTimer t;
    t.start();
    while (progressText() != QLatin1String("Login Fail - Invalid Password") && t.elapsed() < 50000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(QStringLiteral("Login Fail - Invalid Password"), progressText());
    // Nothing more follows the failure.
    EXPECT_FALSE(menu->wait(1000));
    EXPECT_FALSE(control->Hub()->IsLoginComplete());
}

// Leaving after a complete login, by the page's Logout or by the control's
// end (the page closed), logs out of the central server: tolva-sim sees the
// "cuLogout" of the logged-in session, not only the connection closed.
TEST_F(LoginAgainstSim, LeavingAfterACompleteLoginLogsOutOfTheCentralServer)
{
    for (const bool byLogout : {true, false}) {
        login("s3cret");
        ASSERT_TRUE(menu->wait(50000)) << byLogout;
        if (byLogout) {
            control->Logout();
        } else {
            delete menu;
            delete control;
            control = new TolvaOcxQt();
            menu = new QSignalSpy(control, &TolvaOcxQt::switchMenu);
        }
        std::string line;
        bool loggedOut = false;
        QElapsedTimer t;
        t.start();
        while (!loggedOut && t.elapsed() < 10000 && sim.readLine(line, 10000))
            loggedOut =
                line.rfind("session ", 0) == 0 && line.size() > 7 && line.compare(line.size() - 7, 7, " logout") == 0;
        EXPECT_TRUE(loggedOut) << byLogout;
        menu->clear();
    }
}

// The map's plate pop-ups (the entrance window and the mini monitor, the build's
// own) listen to the build's plate monitor: a logout while they are open
// ends their listening before the plate monitor goes (an ASan or valgrind run
// sees any use of the freed monitor).
TEST_F(LoginAgainstSim, LogoutWithTheMapsPlatePopupsOpen)
{
    RegisterANPRMonitorComponent();
    TolvaRegisterPlateModule();
    login("s3cret");
    ASSERT_TRUE(menu->wait(50000));
    control->UiMainCall(3, QString());
    auto* map = qobject_cast<fakes::FakeModule*>(control->Hub()->Module(Wyn::MOD_MAP));
    ASSERT_NE(nullptr, map);
    Wyn::EMapOpenAnprVideo records[2] = {};
    strcpy(records[0].channelId, "1000018$1$0$1");
    strcpy(records[1].channelId, "1000007$1$0$1");
    emit map->SgnOpenPicture(records, 2);
    QStringList shown;
    for (QWidget* w : map->findChildren<QWidget*>())
        if (w->isVisible() && w->isWindow())
            shown << QLatin1String(w->metaObject()->className());
    shown.sort();
    ASSERT_EQ(QStringList({"Wyn::QANPRForEntrance", "Wyn::QMiniAnprMonitorWnd"}), shown);
    control->Logout();
    EXPECT_EQ(nullptr, control->Hub()->Module(Wyn::MOD_MAP));
}

// Device details whose body does not unpack fail the device-information step:
// the operator reads the failure and the page never gets switchMenu(-1).
TEST_F(LoginAgainstSim, DeviceDetailsThatDoNotUnpackShowTheFailureAndNoMenu)
{
    sim.stop();
    ASSERT_TRUE(sim.startDefault({"--garble", "cuGetDevTreeEx"}));
    login("s3cret");
    QElapsedTimer t;
    t.start();
    while (progressText() != QLatin1String("Init DeviceInfo Fail - Unknow") && t.elapsed() < 50000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(QStringLiteral("Init DeviceInfo Fail - Unknow"), progressText());
    EXPECT_FALSE(menu->wait(2000));
    EXPECT_EQ(0, menu->count());
    EXPECT_FALSE(control->Hub()->IsLoginComplete());
}

// An organisation 300 levels deep: the 256 levels below the root load, the
// rest is logged and the operator is told once, also after a second login.
TEST_F(LoginAgainstSim, TooDeepAnOrganisationIsToldOnce)
{
    std::string doc =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Organization><Department coding=\"001\" name=\"root\">";
    for (int i = 0; i < 300; ++i)
        doc += "<Department coding=\"d" + std::to_string(i) + "\" name=\"level " + std::to_string(i + 1) + "\">";
    for (int i = 0; i < 300; ++i)
        doc += "</Department>";
    doc += "</Department><Devices/><ChannelRight/></Organization>\n";
    const std::string path = std::string(::testing::TempDir()) + "/deep-org.xml";
    {
        std::ofstream out(path, std::ios::trunc);
        out << doc;
    }
    sim.stop();
    ASSERT_TRUE(sim.startDefault({"--org", path}));
    fakes::ClearJournal();
    login("s3cret");
    ASSERT_TRUE(menu->wait(50000));
    const QStringList told = {QStringLiteral("QNotifyDlg.ShowNotify(The organisation is deeper than 256 levels: 44 "
                                             "departments below were not loaded, the first is \"level 257\")")};
    EXPECT_EQ(told, fakes::JournalOf(QStringLiteral("QNotifyDlg.ShowNotify")));
    auto* general = dynamic_cast<Pavo::IPavoGeneral*>(control->Hub()->Entity()->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL));
    ASSERT_NE(nullptr, general);
    Zqo::DepInfo dep;
    EXPECT_EQ(0, general->GetOrgParser()->GetDepInfo("d255", dep));
    EXPECT_EQ(-1, general->GetOrgParser()->GetDepInfo("d256", dep));
    control->Logout();
    menu->clear();
    login("s3cret");
    ASSERT_TRUE(menu->wait(50000));
    EXPECT_EQ(told, fakes::JournalOf(QStringLiteral("QNotifyDlg.ShowNotify")));
    std::remove(path.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
