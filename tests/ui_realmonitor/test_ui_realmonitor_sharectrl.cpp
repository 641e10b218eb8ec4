// The sharing controller: notices from the SDK's thread, the dialogs it
// opens, the rows it lists and what it hands to the live view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <thread>

#include "ShareFakes.h"
#include "tests/fakes/TestLog.h"
#include "qbx/DStr.h"
#include "ui/RealMonitor/CFLSendAlarmListDlg.h"
#include "ui/RealMonitor/QAlarmSendCtrl.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"
#include "ui/RealMonitor/QRealMonitorUserNotify.h"

using Wyn::CFLSendAlarmListDlg;
using Wyn::QAlarmSendCtrl;
using Wyn::QRealMonitorUserNotify;

namespace {

// While alive, runs what for each modal dialog of type T that opens, then closes it.
template <class T>
class WhenModal {
public:
    explicit WhenModal(std::function<void(T*)> what) : m_what(std::move(what))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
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

// Hands a notice to the controller's callback from a thread of its own, as the SDK does.
void deliver(QAlarmSendCtrl* ctrl, Pavo::PavoCBMessage* msg)
{
    std::thread t([&] { EXPECT_EQ(0, QAlarmSendCtrl::PavoMsgCallBack(0, msg, ctrl)); });
    t.join();
    msg->release();
}

Pavo::ShareVideoInfo* records(std::initializer_list<const char*> ids)
{
    auto* r = new Pavo::ShareVideoInfo[ids.size()];
    size_t i = 0;
    for (const char* id : ids) {
        qbx::DStr::strcpy_x(r[i].channelId, sizeof r[i].channelId, id);
        ++i;
    }
    return r;
}

class ShareCtrl : public ::testing::Test {
protected:
    void SetUp() override
    {
        devices.devices["1000001"] = {"Gate recorder", 6};
        devices.devices["1000513"] = {"Checkpoint 513", 513};
        devices.devices["1000514"] = {"Hub 514", 514};
        devices.channelNames["1000001$1$0$1"] = "Gate 1";
        devices.channelNames["1000513$1$0$1"] = "ordinary 513";
        devices.channelNames["1000514$1$0$1"] = "ordinary 514";
        devices.checkpointNames["1000513$1$0$1"] = "lane 513";
        devices.checkpointNames["1000514$1$0$1"] = "lane 514";
        ctrl = new QAlarmSendCtrl(&owner);
        ctrl->CreateDialogs();
        EXPECT_EQ(-1, ctrl->SetPavoEntity(nullptr));
        EXPECT_EQ(-1, ctrl->SetDeviceInfoComponent(nullptr));
        EXPECT_EQ(0, ctrl->SetDeviceInfoComponent(&devices));
        ctrl->SetRealMonitorCtrl(&live);
        ctrl->SetSkipPictureShares(true);
    }
    void TearDown() override { delete ctrl; }
    void giveUserTree()
    {
        deliver(ctrl, sharetest::NewUserOrgNotice(sharetest::UserOrgDocument()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ctrl->UserOrgText().isEmpty(); }));
    }
    QStringList listed(int column)
    {
        QStringList out;
        QStandardItemModel* m = ctrl->SendAlarmListDlg()->Model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->item(r, column)->text();
        return out;
    }

    QWidget owner;
    QWidget live;
    sharetest::FakeDeviceInfo devices;
    QAlarmSendCtrl* ctrl = nullptr;
};

TEST_F(ShareCtrl, CallbackRefusesANullControllerAndIgnoresOtherCommands)
{
    Pavo::UserStateNotifyMsg* m = sharetest::NewUserStateNotice(1, 1);
    EXPECT_EQ(-1, QAlarmSendCtrl::PavoMsgCallBack(0, m, nullptr));
    EXPECT_EQ(0, QAlarmSendCtrl::PavoMsgCallBack(0, nullptr, ctrl));
    m->release();
    auto* other = new Pavo::UserPswChangeMsg;
    EXPECT_EQ(0, QAlarmSendCtrl::PavoMsgCallBack(0, other, ctrl));
    other->release();
}

TEST_F(ShareCtrl, UserTreeBuiltOnFirstNeedFromTheLatestDocument)
{
    giveUserTree();
    QRealMonitorUserNotify* dlg = ctrl->UserNotifyDlg();
    EXPECT_EQ(0, dlg->RootItem()->childCount()); // stored only
    // An online-state notice builds the tree, then updates the user.
    deliver(ctrl, sharetest::NewUserStateNotice(1003, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->UserItem(1003) && !dlg->UserItem(1003)->isDisabled(); }));
    // From then on every document rebuilds it at once.
    deliver(ctrl, sharetest::NewUserOrgNotice("<UserOrgTree><Organization Name=\"South\">"
                                              "<User loginName=\"dan\" status=\"1\" id=\"1010\"/>"
                                              "</Organization></UserOrgTree>"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->UserItem(1010) != nullptr; }));
    EXPECT_EQ(nullptr, dlg->UserItem(1003));
    EXPECT_EQ(QStringLiteral("South"), dlg->RootItem()->text(0));
}

TEST_F(ShareCtrl, LiveShareOpensTheDialogWithTheFirstChannelsNames)
{
    // Before any user tree arrived nothing opens.
    {
        WhenModal<QRealMonitorUserNotify> early([](QRealMonitorUserNotify*) {});
        ctrl->OnOpenUserNotifyDlg(&live, records({"1000001$1$0$1"}), 1);
        EXPECT_EQ(0, early.seen);
    }

    giveUserTree();
    {
        WhenModal<QRealMonitorUserNotify> refused([](QRealMonitorUserNotify*) {});
        ctrl->OnOpenUserNotifyDlg(nullptr, records({"1000001$1$0$1"}), 1);
        ctrl->OnOpenUserNotifyDlg(&live, nullptr, 1);
        ctrl->OnOpenUserNotifyDlg(&live, records({"1000001$1$0$1"}), 0);
        EXPECT_EQ(0, refused.seen);
    }
    QString device, channel;
    int mode = 0, users = 0;
    size_t shared = 0;
    WhenModal<QRealMonitorUserNotify> modal([&](QRealMonitorUserNotify* d) {
        device = d->DeviceInfoLineEdit->toolTip();
        channel = d->ChannelInfoLineEdit->toolTip();
        mode = d->Mode();
        users = d->RootItem()->childCount();
        shared = d->ShareVideoInfo().size();
    });
    // The live path takes the ordinary channel record even of a checkpoint device.
    ctrl->OnOpenUserNotifyDlg(&live, records({"1000513$1$0$1", "1000001$1$0$1"}), 2);
    EXPECT_EQ(1, modal.seen);
    EXPECT_EQ(QStringLiteral("Checkpoint 513"), device);
    EXPECT_EQ(QStringLiteral("ordinary 513"), channel);
    EXPECT_EQ(1, mode);
    EXPECT_EQ(2, users);
    EXPECT_EQ(2u, shared);
}

TEST_F(ShareCtrl, LiveViewsShareRequestCrossesAQueuedConnection)
{
    giveUserTree();
    Wyn::QRealMonitorCtrl view;
    view.InitVideoWnd(nullptr, 1, nullptr, 0);
    view.ConnectOpenUserNotifyDlg(
        ctrl, [this](QWidget* from, Pavo::ShareVideoInfo* info, int n) { ctrl->OnOpenUserNotifyDlg(from, info, n); },
        Qt::QueuedConnection);
    QString channel;
    WhenModal<QRealMonitorUserNotify> modal(
        [&](QRealMonitorUserNotify* d) { channel = d->ChannelInfoLineEdit->toolTip(); });
    view.OnGetChannelID(records({"1000001$1$0$1"}), 1);
    EXPECT_EQ(0, modal.seen); // queued
    ASSERT_TRUE(QTest::qWaitFor([&] { return modal.seen == 1; }));
    EXPECT_EQ(QStringLiteral("Gate 1"), channel);
}

TEST_F(ShareCtrl, PlatePictureShareUsesTheCheckpointRule)
{
    giveUserTree();
    const struct {
        const char* id;
        const char* channel;
    } cases[] = {{"1000513$1$0$1", "lane 513"}, {"1000514$1$0$1", "ordinary 514"}, {"9999$1$0$1", ""}};
    for (const auto& c : cases) {
        QString channel;
        std::vector<Pavo::ShareVideoInfo> shared;
        int mode = 0;
        WhenModal<QRealMonitorUserNotify> modal([&](QRealMonitorUserNotify* d) {
            channel = d->ChannelInfoLineEdit->toolTip();
            shared = d->ShareVideoInfo();
            mode = d->Mode();
        });
        ctrl->OnOpenANPRUserNotifyDlg({QStringLiteral("1000001$1$0$1"), QString::fromLatin1(c.id)});
        ASSERT_EQ(1, modal.seen) << c.id;
        EXPECT_EQ(QString::fromLatin1(c.channel), channel) << c.id; // the last id's names
        EXPECT_EQ(3, mode);
        ASSERT_EQ(2u, shared.size());
        EXPECT_STREQ(c.id, shared[1].channelId);
        EXPECT_EQ(1, shared[1].shareParam1);
        EXPECT_EQ(1, shared[1].shareParam2);
        EXPECT_EQ(3, shared[1].shareParam4);
    }
    WhenModal<QRealMonitorUserNotify> none([](QRealMonitorUserNotify*) {});
    ctrl->OnOpenANPRUserNotifyDlg({});
    EXPECT_EQ(0, none.seen);
}

TEST_F(ShareCtrl, ReceivedShareListsItsChannelsAndShowsTheList)
{
    int shown = 0;
    WhenModal<CFLSendAlarmListDlg> modal([&](CFLSendAlarmListDlg*) { ++shown; });
    deliver(ctrl, sharetest::NewShareNotice({{"1000001$1$0$1", 1, 0}, {"1000513$1$0$1", 3, 2}, {"1000514$1$0$1", 1, 3}},
                                            "anna", "please look"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown == 1; }));
    // Newest first; the plate picture is not listed; channel names with the checkpoint rule.
    EXPECT_EQ(QStringList({"1000513$1$0$1", "1000001$1$0$1"}), listed(CFLSendAlarmListDlg::ColMonitorId));
    EXPECT_EQ(QStringList({"lane 513", "Gate 1"}), listed(CFLSendAlarmListDlg::ColChannelName));
    EXPECT_EQ(QStringList({"CenterPlayBackVideo", "RealVedio"}), listed(CFLSendAlarmListDlg::ColPlayType));
    EXPECT_EQ(QStringList({"anna", "anna"}), listed(CFLSendAlarmListDlg::ColSendUser));
    EXPECT_EQ(QStringList({"please look", "please look"}), listed(CFLSendAlarmListDlg::ColDescribe));

    // Shares of plate pictures only add nothing and show nothing.
    deliver(ctrl, sharetest::NewShareNotice({{"1000001$1$0$1", 1, 3}}, "anna", "plates"));
    QApplication::processEvents();
    EXPECT_EQ(2, ctrl->SendAlarmListDlg()->Model()->rowCount());
    EXPECT_EQ(1, shown);
}

TEST_F(ShareCtrl, SharesWithoutSenderOrWithPathsInIdsAreNotListed)
{
    int shown = 0;
    WhenModal<CFLSendAlarmListDlg> modal([&](CFLSendAlarmListDlg*) { ++shown; });
    deliver(ctrl, sharetest::NewShareNotice({{"1000001$1$0$1", 1, 0}}, "", "who am I"));
    deliver(ctrl, sharetest::NewShareNotice({{"../../etc/passwd", 1, 0},
                                             {"a/b$1$0$1", 1, 0},
                                             {"x\\y", 1, 0},
                                             {"1000001$1$0$1\n", 1, 0},
                                             {"1000001$1$0$1", 1, 0}},
                                            "mallory", "paths"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown == 1; }));
    EXPECT_EQ(QStringList({"1000001$1$0$1"}), listed(CFLSendAlarmListDlg::ColMonitorId));
    EXPECT_EQ(QStringList({"mallory"}), listed(CFLSendAlarmListDlg::ColSendUser));
    // An empty share.
    deliver(ctrl, sharetest::NewShareNotice({}, "anna", "nothing"));
    QApplication::processEvents();
    EXPECT_EQ(1, ctrl->SendAlarmListDlg()->Model()->rowCount());
}

TEST_F(ShareCtrl, PlayingFromTheListOpensInTheShareSource)
{
    QWidget otherView;
    QList<QPair<QStringList, QWidget*>> opened;
    QStringList plates;
    ctrl->ConnectOpenShareVideo(
        &live,
        [&](QStringList ids, QWidget* from) {
            opened.append({ids, from});
        },
        Qt::DirectConnection);
    ctrl->ConnectOpenANPRPicVideo(
        &live, [&](QStringList ids) { plates = ids; }, Qt::DirectConnection);
    CFLSendAlarmListDlg* list = ctrl->SendAlarmListDlg();
    list->OnInsertSendAlarm("1000001$1$0$1", "anna", {}, {}, 1, 1);
    list->OnInsertSendAlarm("1000001$1$0$2", "anna", {}, {}, 3, 1);
    WhenModal<CFLSendAlarmListDlg> modal([&](CFLSendAlarmListDlg* d) {
        d->OnCheckAll(0, true);
        QTest::mouseClick(d->btnOk, Qt::LeftButton);
    });
    ctrl->OnShowAlarmSendDlg(nullptr);
    EXPECT_EQ(0, modal.seen);
    ctrl->OnShowAlarmSendDlg(&otherView);
    ASSERT_EQ(1, modal.seen);
    ASSERT_EQ(1, opened.size());
    EXPECT_EQ(QStringList({"1000001$1$0$1"}), opened[0].first);
    EXPECT_EQ(&otherView, opened[0].second);
    EXPECT_EQ(QStringList({"1000001$1$0$2"}), plates);
}

TEST_F(ShareCtrl, SendingWithoutGeneralModuleDoesNothing)
{
    // Not sent, and the log says why.
    const testkit::OwnLogFolder logFolder("test_sharectrl");
    const testkit::LogMark mark;
    Pavo::ShareVideoInfo info;
    int user = 1002;
    ctrl->OnVideoShare(&info, 1, &user, 1, "x");
    EXPECT_TRUE(mark.Since().contains("share of 1 channels not sent: no general module")) << mark.Since().data();
    // Without the device information after UnInit a share notice lists nothing.
    ctrl->UnInit();
    Pavo::ShareVideoNotifyMsg* notice = sharetest::NewShareNotice({{"1000001$1$0$1", 1, 0}}, "anna", "late");
    ctrl->OnSetVideoShareInfo(notice);
    notice->release();
    ctrl->OnSetVideoShareInfo(nullptr);
    EXPECT_EQ(0, ctrl->SendAlarmListDlg()->Model()->rowCount());
    EXPECT_FALSE(ctrl->SendAlarmListDlg()->isVisible());
}

} // namespace
