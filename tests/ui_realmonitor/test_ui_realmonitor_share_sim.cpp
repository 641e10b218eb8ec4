// Two operators logged in to tolva-sim through the SDK: one shares a channel
// from the online-user dialog, the simulator receives the exact share, and
// the other operator's received-share list shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "ShareFakes.h"
#include "qbx/DStr.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoFuncModules.h"
#include "tests/simulator/SimProcess.h"
#include "ui/RealMonitor/CFLSendAlarmListDlg.h"
#include "ui/RealMonitor/QAlarmSendCtrl.h"
#include "ui/RealMonitor/QRealMonitorUserNotify.h"

using Wyn::CFLSendAlarmListDlg;
using Wyn::QAlarmSendCtrl;
using Wyn::QRealMonitorUserNotify;

namespace {

void Shot(QWidget* w, const char* name)
{
    const QString dir = qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/../tests/ui_realmonitor/screens");
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + QLatin1String(name));
}

// While alive, runs what once for the first modal dialog of type T that opens.
template <class T>
class WhenModal {
public:
    explicit WhenModal(std::function<void(T*)> what) : m_what(std::move(what))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || seen)
                return;
            ++seen;
            m_what(d);
            if (d->isVisible())
                d->reject();
        });
        m_timer.start(10);
    }
    int seen = 0;

private:
    std::function<void(T*)> m_what;
    QTimer m_timer;
};

// One operator: an SDK entity logged in as user, and its sharing controller.
class Operator {
public:
    bool LogIn(int port, const char* user)
    {
        entity = Pavo::PavoFactory::CreateSDKEntity(1);
        if (!entity)
            return false;
        entity->Init();
        entity->SetInitOptions(1, 0, 0, 0);
        // The shortcut of a plain login, which the local setting allows here.
        entity->SetPlainLoginAllowed(true);
        general = dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL));
        if (!general)
            return false;
        general->AddCallbackInfo(&Operator::OnLogin, this);
        if (general->Login("127.0.0.1", port, user, "s3cret", 1) < 0)
            return false;
        std::unique_lock<std::mutex> l(m_lock);
        m_cv.wait_for(l, std::chrono::seconds(20), [&] { return m_result != 1; });
        return m_result == 0;
    }
    void StartSharing()
    {
        ctrl = new QAlarmSendCtrl(&owner);
        ctrl->CreateDialogs();
        ctrl->SetDeviceInfoComponent(&devices);
        ctrl->SetRealMonitorCtrl(&live);
        ctrl->SetSkipPictureShares(true);
        ASSERT_EQ(0, ctrl->SetPavoEntity(entity));
    }
    ~Operator()
    {
        if (ctrl)
            ctrl->UnInit();
        if (general)
            general->DelCallbackInfo(&Operator::OnLogin, this);
        delete ctrl;
        if (entity)
            Pavo::PavoFactory::ReleaseSDKEntity(entity);
    }

    QWidget owner;
    QWidget live;
    sharetest::FakeDeviceInfo devices;
    Pavo::IPavoEntity* entity = nullptr;
    Pavo::IPavoGeneral* general = nullptr;
    QAlarmSendCtrl* ctrl = nullptr;

private:
    static int OnLogin(int, Pavo::PavoCBMessage* msg, void* user)
    {
        auto* self = static_cast<Operator*>(user);
        if (msg && msg->nCmd == Pavo::PAVO_CMD_LOGIN && msg->nKind == Pavo::PAVO_KIND_RESPONSE) {
            std::lock_guard<std::mutex> l(self->m_lock);
            self->m_result = msg->nResult == 0 ? 0 : -1;
            self->m_cv.notify_all();
        }
        return 0;
    }
    std::mutex m_lock;
    std::condition_variable m_cv;
    int m_result = 1; // 1 waiting, 0 logged in, -1 refused
};

TEST(ShareThroughSimulator, OneOperatorSharesAndTheOtherIsReminded)
{
    Pavo::RegisterFuncModules();
    Pavo::RegisterCmsModule();
    simtest::SimProcess sim;
    ASSERT_TRUE(sim.startDefault({"--quiet"}));
    Operator colleague, admin;
    ASSERT_TRUE(colleague.LogIn(sim.port(), "operator2"));
    colleague.StartSharing();
    ASSERT_TRUE(admin.LogIn(sim.port(), "admin"));
    admin.devices.devices["1000001"] = {"Gate recorder", 6};
    admin.devices.channelNames["1000001$1$0$1"] = "Gate 1";
    colleague.devices.channelNames["1000001$1$0$1"] = "Gate 1";
    admin.StartSharing();
    ASSERT_TRUE(QTest::qWaitFor([&] { return admin.ctrl->UserOrgText().contains("operator2"); }, 20000));

    // operator2's reminder is closed as soon as it opens, which may be before the server's report
    // is read below (a modal dialog left open would hold the test).
    QStringList row;
    WhenModal<CFLSendAlarmListDlg> remind([&](CFLSendAlarmListDlg* d) {
        Shot(d, "share_remind.png");
        for (int c = 0; c < d->Model()->columnCount(); ++c)
            if (c != CFLSendAlarmListDlg::ColSerial && c != CFLSendAlarmListDlg::ColTime)
                row << d->Model()->item(0, c)->text();
    });

    // The admin picks operator2 and sends the channel with a remark.
    bool online = false;
    QString device;
    WhenModal<QRealMonitorUserNotify> send([&](QRealMonitorUserNotify* d) {
        QTreeWidgetItem* user = d->UserItem(1002);
        online = user && !user->isDisabled();
        if (!online)
            return;
        device = d->DeviceInfoLineEdit->toolTip();
        user->setCheckState(0, Qt::Checked);
        d->DiscribeTextEdit->setPlainText(QStringLiteral("north gate"));
        Shot(d, "share_send.png");
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    auto* records = new Pavo::ShareVideoInfo[1];
    qbx::DStr::strcpy_x(records[0].channelId, sizeof records[0].channelId, "1000001$1$0$1");
    admin.ctrl->OnOpenUserNotifyDlg(&admin.live, records, 1);
    ASSERT_EQ(1, send.seen);
    ASSERT_TRUE(online);
    EXPECT_EQ(QStringLiteral("Gate recorder"), device);

    // What the central server received, as the operator command shows it.
    const std::string body =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\\n<Video>\\n  <Message>north gate</Message>\\n"
        "  <Name>admin</Name>\\n  <VideoList id=\"1000001$1$0$1\" type=\"1\" subStream=\"1\" mobile=\"0\">\\n"
        "    <planID>0</planID>\\n    <playbackTime>0</playbackTime>\\n  </VideoList>\\n</Video>\\n"
        "<userId>\\n  <userIdList id=\"1002\" />\\n</userId>\\n";
    std::string report;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            report = sim.command("shares");
            return report != "ok shares count=0";
        },
        20000));
    EXPECT_EQ("ok shares count=1 last=" + body, report);

    // operator2 is reminded with the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return remind.seen == 1; }, 20000));
    EXPECT_EQ(QStringList({"1000001$1$0$1", "RealVedio", "Gate 1", "admin", "north gate"}), row);
    EXPECT_EQ(0, admin.ctrl->SendAlarmListDlg()->Model()->rowCount());
}

} // namespace

// A colleague who logs in after the tree was read can be picked at once, and
// not once the colleague has left.
TEST(ShareThroughSimulator, AColleagueWhoLogsInLaterCanBePickedUntilLeaving)
{
    Pavo::RegisterFuncModules();
    Pavo::RegisterCmsModule();
    simtest::SimProcess sim;
    ASSERT_TRUE(sim.startDefault({"--quiet", "--user-states"}));
    Operator admin;
    ASSERT_TRUE(admin.LogIn(sim.port(), "admin"));
    admin.StartSharing();
    ASSERT_TRUE(QTest::qWaitFor([&] { return admin.ctrl->UserOrgText().contains("operator2"); }, 20000));
    EXPECT_TRUE(admin.ctrl->UserOrgText().contains("loginName=\"operator2\" status=\"0\""))
        << admin.ctrl->UserOrgText().toStdString();
    QRealMonitorUserNotify* dlg = admin.ctrl->UserNotifyDlg();
    ASSERT_NE(dlg, nullptr);
    const auto pickable = [&](bool want) {
        return QTest::qWaitFor(
            [&] {
                QTreeWidgetItem* user = dlg->UserItem(1002);
                return user && user->isDisabled() != want;
            },
            20000);
    };
    auto colleague = std::make_unique<Operator>();
    ASSERT_TRUE(colleague->LogIn(sim.port(), "operator2"));
    EXPECT_TRUE(pickable(true));
    colleague.reset();
    EXPECT_TRUE(pickable(false));
}
