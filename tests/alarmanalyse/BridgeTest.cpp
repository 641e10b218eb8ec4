// The hub's Qt bridge under the engine's thread: every listener call becomes
// a queued signal carrying copies, for each of two bridges.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <cstring>

#include "components/AlarmAnalyse/QAlarmListener.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "tests/alarmanalyse/EngineFixture.h"

using namespace alarmtest;

namespace {

QCoreApplication* App()
{
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return app;
}

// Collects on the main thread what the bridge's queued signals carry.
struct Sink : QObject {
    std::vector<AlarmLinkInfoPtr> alarms;
    std::vector<QString> ivsCameras;
    std::vector<std::pair<int, QString>> updates;
};

bool Until(const std::function<bool()>& done, int timeoutMs = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace

class Bridge : public EngineFixture {
protected:
    void SetUp() override
    {
        App();
        EngineFixture::SetUp();
    }
};

TEST_F(Bridge, TwoBridgesCarryCopiesQueued)
{
    Wyn::QAlarmListener first, second;
    Sink sinks[2];
    Wyn::QAlarmListener* bridges[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        Sink* s = &sinks[i];
        QObject::connect(
            bridges[i], &Wyn::QAlarmListener::sgnAlarmNotify, s, [s](AlarmLinkInfoPtr p) { s->alarms.push_back(p); },
            Qt::QueuedConnection);
        QObject::connect(
            bridges[i], &Wyn::QAlarmListener::sgnAlarmIvsNotify, s,
            [s](QString cam, int, int, QString, QString, long long, QString, char* data, int, char* pic, int) {
                s->ivsCameras.push_back(cam);
                delete[] data;
                delete[] pic;
            },
            Qt::QueuedConnection);
        QObject::connect(
            bridges[i], &Wyn::QAlarmListener::sgnUpdateAlarmScheme, s,
            [s](AlarmCtrl_Notify_MsgType_e k, long long, QString name, QString) {
                s->updates.emplace_back(int(k), name);
            },
            Qt::QueuedConnection);
        ASSERT_EQ(0, engine.AddListen(bridges[i]));
    }
    GiveList({{"A", 1}});
    GiveScheme(1, 1, "A",
               SchemeText(5, "A", 2, Rule(5, 0, Type(305), "<Device id=\"D1\"><Channel num=\"5\"/></Device>")));
    engine.SetAnalyseEnable(true);
    const int kAlarms = 20;
    for (int i = 0; i < kAlarms; ++i)
        Report("D1$1$0$5", 305, 1700000000 + i);
    ASSERT_TRUE(Until([&] { return sinks[0].alarms.size() == kAlarms && sinks[1].alarms.size() == kAlarms; }));
    for (Sink& s : sinks) {
        EXPECT_EQ(size_t(kAlarms), s.ivsCameras.size());
        ASSERT_EQ(1u, s.updates.size());
        EXPECT_EQ(4, s.updates[0].first);
        for (int i = 0; i < kAlarms; ++i) {
            EXPECT_EQ("D1$1$0$5", s.alarms[size_t(i)]->m_strSourceId);
            EXPECT_EQ(1700000000 + i, s.alarms[size_t(i)]->m_nAlarmTime);
            EXPECT_EQ("A", s.alarms[size_t(i)]->m_strSchemeName);
        }
    }
    // Each bridge made its own copy.
    EXPECT_NE(sinks[0].alarms[0].data(), sinks[1].alarms[0].data());
    engine.DeleteListen(&first);
    engine.DeleteListen(&second);
    EXPECT_EQ(-1, first.OnAlarmNotify(nullptr));
    EXPECT_EQ(-1, first.OnQueryIvsbPicData(nullptr));
}

TEST_F(Bridge, GpsReportTravelsAsItsOwnSignalWithACopy)
{
    Wyn::QAlarmListener bridge;
    std::vector<ADSReportAlarmInfoPtr> gps, reports;
    QObject::connect(
        &bridge, &Wyn::QAlarmListener::sgnGpsNotify, &bridge, [&](ADSReportAlarmInfoPtr p) { gps.push_back(p); },
        Qt::QueuedConnection);
    QObject::connect(
        &bridge, &Wyn::QAlarmListener::sgnADSReportAlarm, &bridge,
        [&](ADSReportAlarmInfoPtr p) { reports.push_back(p); }, Qt::QueuedConnection);
    EXPECT_EQ(-1, bridge.OnGpsNotify(nullptr));
    Pavo::ADSReportAlarmMsg msg;
    std::strcpy(msg.szSourceId, "van");
    std::strcpy(msg.szMessage, "longitude(116.5)latidude(39.9)");
    msg.nAlarmType = 8;
    ASSERT_EQ(0, bridge.OnGpsNotify(&msg));
    std::strcpy(msg.szSourceId, "changed");
    ASSERT_TRUE(Until([&] { return gps.size() == 1; }));
    EXPECT_TRUE(reports.empty());
    EXPECT_NE(static_cast<Pavo::ADSReportAlarmMsg*>(gps[0].data()), &msg);
    EXPECT_STREQ("van", gps[0]->szSourceId);
    EXPECT_STREQ("longitude(116.5)latidude(39.9)", gps[0]->szMessage);
    EXPECT_EQ(8, gps[0]->nAlarmType);
}

// A receiver may connect to the short form of the scheme update by its signature; a system
// alarm is ignored, with or without a record.
TEST_F(Bridge, SchemeUpdateHasAShortFormAndSystemAlarmsAreIgnored)
{
    Wyn::QAlarmListener bridge;
    EXPECT_GE(bridge.metaObject()->indexOfSignal("sgnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e,long long,QString)"),
              0);
    QSignalSpy shortForm(&bridge, SIGNAL(sgnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e, long long, QString)));
    ASSERT_TRUE(shortForm.isValid());
    EXPECT_EQ(0, bridge.OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e(2), 5000000000LL, "Gate", "changed"));
    ASSERT_EQ(1, shortForm.count());
    EXPECT_EQ(5000000000LL, shortForm.at(0).at(1).toLongLong());
    EXPECT_EQ(QStringLiteral("Gate"), shortForm.at(0).at(2).toString());

    auto* info = new Wyn::AlarmLinkInfo;
    EXPECT_EQ(0, bridge.OnSystemAlarmNotify(info));
    info->release();
    EXPECT_EQ(0, bridge.OnSystemAlarmNotify(nullptr));
}
