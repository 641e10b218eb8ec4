// Listener bridges: calls from a component's thread become queued signals
// whose arguments are owned copies (the caller's data is gone by then).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <cstring>
#include <thread>

#include "control/WynData/CLogin.h"
#include "ui/common/QDeviceInfoListener.h"
#include "ui/Ptz/QPtzListener.h"
#include "ui/localres/QSnapPicListener.h"
#include "ui/RealMonitor/QTaskListener.h"

using namespace Wyn;

namespace {

// Receives on the test's thread, through queued connections.
class Receiver : public QObject {
    Q_OBJECT
public:
    QStringList got;
    QByteArray capture;
    PicCapRetTempInfoPtr kept;

public slots:
    void devStatus(QString id, int node, int status)
    {
        got << QStringLiteral("status %1 %2 %3").arg(id).arg(node).arg(status);
    }
    void deviceChange(int type, QString dep, QString id, QString name, QString chs)
    {
        got << QStringLiteral("change %1 %2 %3 %4 %5").arg(type).arg(dep, id, name, chs);
    }
    void grant() { got << QStringLiteral("grant"); }
    void initStatus(int status, char* text)
    {
        got << QStringLiteral("init %1 %2").arg(status).arg(QString::fromUtf8(text));
        delete[] text;
    }
    void captured(int seq, Wyn::PicCapRetTempInfoPtr info)
    {
        got << QStringLiteral("capture %1 %2 %3 %4").arg(seq).arg(info->value1).arg(info->value2).arg(info->length);
        capture = info->data ? QByteArray(info->data, info->length) : QByteArray();
    }
    void keep(int, Wyn::PicCapRetTempInfoPtr info) { kept = info; }
    void deviceOperation(Wyn::DeviceSignal_s style, int result)
    {
        got << QStringLiteral("op %1 %2").arg(int(style)).arg(result);
    }
    void lockResult(int type, QString camera, QString user, int result)
    {
        got << QStringLiteral("lock %1 %2 %3 %4").arg(type).arg(camera, user).arg(result);
    }
    void taskNotify(int id, int type, void*, QString project)
    {
        got << QStringLiteral("task %1 %2 %3").arg(id).arg(type).arg(project);
    }
    void playWnd(int wnd, int sw) { got << QStringLiteral("wnd %1 %2").arg(wnd).arg(sw); }
};

void deliver()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Runs fn on another thread, as a component does, and waits for it.
template <class Fn>
void onComponentThread(Fn fn)
{
    std::thread t(fn);
    t.join();
}

} // namespace

TEST(Bridges, DeviceInformationTextsAreCopiedBeforeTheCallerFreesThem)
{
    QDeviceInfoListener bridge;
    Receiver r;
    QObject::connect(&bridge, &QDeviceInfoListener::SgnDevStatusChange, &r, &Receiver::devStatus, Qt::QueuedConnection);
    QObject::connect(&bridge, &QDeviceInfoListener::sgnStatusChangeFromPCS, &r, &Receiver::devStatus,
                     Qt::QueuedConnection);
    QObject::connect(&bridge, &QDeviceInfoListener::SgnDeviceChange, &r, &Receiver::deviceChange, Qt::QueuedConnection);
    QObject::connect(&bridge, &QDeviceInfoListener::SgnGrantChange, &r, &Receiver::grant, Qt::QueuedConnection);
    onComponentThread([&] {
        char* id = strdup("dev-\xe4\xb8\xad"); // UTF-8 text
        IDeviceInfoListener* l = &bridge;
        EXPECT_EQ(l->OnStatusChange(id, 1, 2), 0);
        EXPECT_EQ(l->OnStatusChangeFromPcs(id, 3, 4), 0);
        memset(id, 'X', strlen(id));
        free(id);
        char* texts[4] = {strdup("dep"), strdup("d-1"), strdup("North gate"), strdup("c1,c2")};
        EXPECT_EQ(l->OnDeviceChange(7, texts[0], texts[1], texts[2], texts[3]), 0);
        for (char* t : texts) {
            memset(t, 'Y', strlen(t));
            free(t);
        }
        EXPECT_EQ(l->OnGrantChange(), 0);
        EXPECT_EQ(l->OnDeviceChangeEx(7, "dep", "d-1", "c1"), 0);
        EXPECT_EQ(l->OnLinkResourceChange("d-1"), 0);
        EXPECT_EQ(l->OnStatusChange(nullptr, 0, 0), 0);
    });
    EXPECT_TRUE(r.got.isEmpty()); // nothing before the receiver's thread runs its queue
    deliver();
    EXPECT_EQ(r.got, QStringList({QStringLiteral("status dev-\u4e2d 1 2"), QStringLiteral("status dev-\u4e2d 3 4"),
                                  "change 7 dep d-1 North gate c1,c2", "grant", "status  0 0"}));
}

TEST(Bridges, LoginStatusTextsTravelAsBoundedHeapCopies)
{
    CLogin relay;
    Receiver r;
    QObject::connect(&relay, &CLogin::sgnInitStatus, &r, &Receiver::initStatus, Qt::QueuedConnection);
    onComponentThread([&] {
        QByteArray text = "Client Init OK";
        relay.OnInitStatus(nullptr, 100, text.data(), 0);
        text.fill('#');
        QByteArray longText(400, 'a');
        relay.OnInitStatus(nullptr, 5, longText.data(), -1);
        relay.OnInitStatus(nullptr, 6, nullptr, -1);
    });
    deliver();
    ASSERT_EQ(r.got.size(), 3);
    EXPECT_EQ(r.got[0], QStringLiteral("init 100 Client Init OK"));
    EXPECT_EQ(r.got[1], QStringLiteral("init 5 ") + QString(255, QLatin1Char('a')));
    EXPECT_EQ(r.got[2], QStringLiteral("init 6 "));
    EXPECT_EQ(relay.SetClientInit(nullptr), -1);
    EXPECT_FALSE(relay.Login("a", 1, "u", "p"));
}

TEST(Bridges, CapturesAreCopiedAndFreedWithTheirLastReference)
{
    QSnapPicListener bridge;
    Receiver r;
    QObject::connect(&bridge, &QSnapPicListener::SgnCaptureResult, &r, &Receiver::captured, Qt::QueuedConnection);
    QObject::connect(&bridge, &QSnapPicListener::SgnCaptureResult, &r, &Receiver::keep, Qt::QueuedConnection);
    onComponentThread([&] {
        char* data = static_cast<char*>(malloc(4));
        memcpy(data, "JPEG", 4);
        PicCapRet_t cap;
        cap.value1 = 7;
        cap.value2 = 9;
        cap.length = 4;
        cap.data = data;
        EXPECT_EQ(bridge.OnCaptureResult(1, &cap), 0);
        memset(data, 0, 4);
        free(data);
        PicCapRet_t empty; // length 0: the record keeps its defaults
        EXPECT_EQ(bridge.OnCaptureResult(2, &empty), 0);
        PicCapRet_t zeroFirst;
        zeroFirst.length = 3;
        zeroFirst.data = "\0ab";
        EXPECT_EQ(bridge.OnCaptureResult(3, &zeroFirst), 0);
        PicCapRet_t noData;
        noData.length = 5;
        EXPECT_EQ(bridge.OnCaptureResult(4, &noData), 0);
        EXPECT_EQ(bridge.OnCaptureResult(5, nullptr), 0);
    });
    deliver();
    ASSERT_EQ(r.got.size(), 5);
    EXPECT_EQ(r.got[0], QStringLiteral("capture 1 7 9 4"));
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(r.got[i], QStringLiteral("capture %1 1 1 0").arg(i + 1));
    // The receiver that kept the last record holds its only reference.
    ASSERT_TRUE(bool(r.kept));
    EXPECT_EQ(r.kept->refcount(), 1);
}

TEST(Bridges, PtzResultsKeepTheirStyleAndTexts)
{
    QPtzListener bridge;
    Receiver r;
    QObject::connect(&bridge, &QPtzListener::sgnDiviceOperationResult, &r, &Receiver::deviceOperation,
                     Qt::QueuedConnection);
    QObject::connect(&bridge, &QPtzListener::sgnPtzLockResult, &r, &Receiver::lockResult, Qt::QueuedConnection);
    onComponentThread([&] {
        IPtzListener* l = &bridge;
        l->OnStartManualRecordResult(10);
        l->OnStopManualRecordResult(20);
        l->OnDeviceRecoveryResult(30);
        l->OnStopRecoveryResult(40);
        l->OnDeviceAlarmResetResult(50);
        l->OnDeviceRebootResult(60);
        l->OnDeviceAlarmNotify(70);
        std::string cam = "cam-1", user = "ops";
        l->OnPtzLockResult(2, cam.c_str(), user.c_str(), 0);
        cam.assign("#####");
        user.assign("###");
    });
    deliver();
    EXPECT_EQ(r.got, QStringList({"op 1 10", "op 2 20", "op 3 30", "op 4 40", "op 5 50", "op 6 60", "op 7 70",
                                  "lock 2 cam-1 ops 0"}));
}

TEST(Bridges, TaskCallsBecomeSignals)
{
    QTaskListener bridge;
    Receiver r;
    QObject::connect(&bridge, &QTaskListener::sgnOnTaskNotify, &r, &Receiver::taskNotify, Qt::QueuedConnection);
    QObject::connect(&bridge, &QTaskListener::sgnOnGetPlayWndInfo, &r, &Receiver::playWnd, Qt::QueuedConnection);
    onComponentThread([&] {
        ITaskListener* l = &bridge;
        std::string project = "night";
        l->OnTaskNotify(3, 0, nullptr, project.c_str());
        project.assign("#####");
        int videoSwitch = 6;
        l->OnGetPlayWndInfo(2, &videoSwitch);
        videoSwitch = 0;
        l->OnGetPlayWndInfo(4, nullptr);
    });
    deliver();
    EXPECT_EQ(r.got, QStringList({"task 3 0 night", "wnd 2 6", "wnd 4 0"}));
    EXPECT_FALSE(bridge.Flag());
    bridge.SetFlag(true);
    EXPECT_TRUE(bridge.Flag());
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "test_control_bridges.moc"
