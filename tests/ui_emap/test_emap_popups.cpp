// The map's pop-up commands with fake pop-ups: registries, the limit of ten,
// placement, presets, closing by channel and by page window, record queries.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../fakes/DeviceInfoFake.h"
#include "EmapComponents.h"
#include "components/Login/IClientInitComponent.h"
#include "tests/fakes/ClientInitStub.h"
#include "components/Query/IQueryComponent.h"
#include "ui/emap/EmapAddress.h"
#include "ui/emap/IEmapLivePopup.h"
#include "ui/emap/IEmapPlaybackPopup.h"
#include "ui/emap/IEmapPopupFactory.h"
#include "ui/emap/QEmapCtrl.h"

#include <cstring>
#include <map>
#include <set>

using namespace Wyn;

namespace {

struct Org : DeviceInfoFake {
    std::map<std::string, DeviceInfo> devices; // by channel
    std::map<std::string, int> status;         // by device
    std::map<std::string, std::vector<std::string>> links;
    std::set<std::string> noRight;
    int GetChnlDeviceInfo(const char* channel, DeviceInfo* out) override
    {
        auto it = devices.find(channel);
        if (it == devices.end())
            return -1;
        *out = it->second;
        return 0;
    }
    int GetDeviceStatus(const char* id, int* s) override
    {
        auto it = status.find(id);
        if (it == status.end())
            return -1;
        *s = it->second;
        return 0;
    }
    int GetChnlInfo(const char* channel, ChannelInfo* out, int) override
    {
        if (!devices.count(channel))
            return -1;
        out->strChannelId = channel;
        out->strName = std::string("cam ") + channel;
        return 0;
    }
    int GetChnlBaseInfo(const char* channel, ChannelInfo* out) override { return GetChnlInfo(channel, out, 1); }
    bool IsRight(const char* channel, int, int) override { return !noRight.count(channel); }
    int GetLinkResource(const char* id, std::vector<std::string>* out) override
    {
        auto it = links.find(id);
        if (it == links.end())
            return -7001;
        *out = it->second;
        return 0;
    }
    void Add(const std::string& channel, const std::string& device, int type, int devStatus)
    {
        DeviceInfo d;
        d.strDeviceId = device;
        d.strName = "dev " + device;
        d.nType = type;
        devices[channel] = d;
        status[device] = devStatus;
    }
};

using LoginFake = testkit::ClientInitStub;

std::vector<std::string> g_journal;
// The size a pop-up takes once it plays (its layout and bar laid out), when set.
QSize g_grownSize;

class LivePopup : public QWidget, public IEmapLivePopup {
    Q_OBJECT
public:
    explicit LivePopup(qint64 id) : m_id(id) { resize(300, 300); }
    ~LivePopup() override { g_journal.push_back("delete " + std::to_string(m_id)); }
    QWidget* Widget() override { return this; }
    void SetModuleName(const char* folder) override { this->folder = folder; }
    void SetMultiCast(bool) override {}
    void SetPtzBtnShow(bool show) override { ptzShown = show; }
    void SetGotoPrePoint(int preset, const std::string& name) override
    {
        g_journal.push_back("preset " + std::to_string(m_id) + " " + std::to_string(preset) + " " + name);
    }
    int OpenVideo(const EMapOpenVideo& e) override
    {
        g_journal.push_back("open " + std::to_string(m_id) + " " + e.channelId);
        if (g_grownSize.isValid())
            resize(g_grownSize);
        return 0;
    }
    int OpenLinkVideo(const std::string& channel, const std::vector<std::string>& cameras) override
    {
        g_journal.push_back("link " + std::to_string(m_id) + " " + channel + " " + std::to_string(cameras.size()));
        return 0;
    }
    void CloseAllVideo() override { g_journal.push_back("close " + std::to_string(m_id)); }
    void SetIvsInfo(const std::string& camera, int type, int, const std::string&, const char*, int length) override
    {
        g_journal.push_back("ivs " + std::to_string(m_id) + " " + camera + " " + std::to_string(type) + " " +
                            std::to_string(length));
    }
    void UnInit() override {}
    bool IsFullScreen() const override { return false; }
    int OnDeviceStatusChange(const std::string&, int) override { return 0; }
    int OnDeviceChange(const std::string&, int) override { return 0; }
    void OnGrantChange() override {}
    int OnCmsOffline() override { return 0; }
    void ReOpenVideo() override {}
    QMetaObject::Connection ConnectCloseRealPlay(QObject* r, std::function<void(int)> slot,
                                                 Qt::ConnectionType type) override
    {
        return connect(this, &LivePopup::SgnCloseRealPlay, r, std::move(slot), type);
    }
    QMetaObject::Connection ConnectSendMessToMap(QObject* r, std::function<void(int)> slot,
                                                 Qt::ConnectionType type) override
    {
        return connect(this, &LivePopup::SgnSendMessToMap, r, std::move(slot), type);
    }
    void CloseSelf() { emit SgnCloseRealPlay(int(m_id)); }
    std::string folder;
    bool ptzShown = true;

signals:
    void SgnCloseRealPlay(int id);
    void SgnSendMessToMap(int key);

private:
    qint64 m_id;
};

class PlaybackPopup : public QWidget, public IEmapPlaybackPopup {
    Q_OBJECT
public:
    explicit PlaybackPopup(qint64 id) : m_id(id) { resize(300, 300); }
    ~PlaybackPopup() override { g_journal.push_back("delete record " + std::to_string(m_id)); }
    QWidget* Widget() override { return this; }
    void FillQueryRequest(const EMapOpenRecord& e, RecordQueryItem*) override
    {
        if (g_grownSize.isValid())
            resize(g_grownSize);
        g_journal.push_back("fill " + std::to_string(m_id) + " " + e.channelId);
    }
    void StopAllPlayback() override { g_journal.push_back("stop " + std::to_string(m_id)); }
    void ShowQuerying(int, const std::string& channel) override
    {
        g_journal.push_back("querying " + std::to_string(m_id) + " " + channel);
    }
    void OnQueryInfoNotify(const QueryRecFileSet_t* set) override
    {
        g_journal.push_back("records " + std::to_string(m_id) + " " + std::to_string(set->lists.size()));
    }
    void UnInit() override {}
    int OnDeviceStatusChange(const std::string&, int) override { return 0; }
    int OnDeviceDelete(const std::string&, int) override { return 0; }
    int OnCmsOffline() override { return 0; }
    QMetaObject::Connection ConnectClosePlayback(QObject* r, std::function<void(int)> slot,
                                                 Qt::ConnectionType type) override
    {
        return connect(this, &PlaybackPopup::SgnClosePlayback, r, std::move(slot), type);
    }

signals:
    void SgnClosePlayback(int id);

private:
    qint64 m_id;
};

struct Factory : IEmapPopupFactory {
    std::map<qint64, LivePopup*> live;
    std::map<qint64, PlaybackPopup*> playback;
    IEmapLivePopup* CreateLive(qint64 id, QPoint at, QWidget*) override
    {
        auto* p = new LivePopup(id);
        p->move(at);
        live[id] = p;
        return p;
    }
    IEmapPlaybackPopup* CreatePlayback(qint64 id, QPoint at, QWidget*) override
    {
        auto* p = new PlaybackPopup(id);
        p->move(at);
        playback[id] = p;
        return p;
    }
};

struct QueryFake : IQueryComponent {
    std::vector<std::vector<std::string>> queries;
    std::vector<int> answers; // taken from the front, then 0
    int cancels = 0;
    int SetPxkPlayBack(Pavo::IPavoEntity*) override { return 0; }
    void StopQuery() override {}
    int QueryRecord(const RecordQueryItem* items, int count) override
    {
        std::vector<std::string> q;
        for (int i = 0; i < count; ++i)
            q.push_back(items[i].szChannelId);
        queries.push_back(q);
        if (answers.empty())
            return 0;
        const int a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    int QueryRecordDate(const char*, int, int, int64_t, int64_t, IQuerySubsscriber*) override { return 0; }
    int QueryRecordTag(const RecordTagQuery*) override { return 0; }
    int QueryRecordLock(const RecordLockQuery*) override { return 0; }
    int QueryAlarmRecord(const char*, IQuerySubsscriber*) override { return 0; }
    int CanncelQueryRequest() override { return ++cancels; }
    void SetQueryTimeout(int) override {}
};

QString Entries(const QString& key, int n, const QString& more = QString())
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << QStringLiteral("{\"channelId\":\"c%1\",\"%2\":1%3}").arg(i).arg(key, more);
    return QStringLiteral("{\"array\":[") + list.join(',') + QStringLiteral("]}");
}

struct EmapPopups : ::testing::Test {
    Org org;
    LoginFake login;
    Factory factory;
    QueryFake query;
    EmapComponents parts;
    QEmapCtrl map;
    QStringList messages;
    void SetUp() override
    {
        g_journal.clear();
        for (int i = 0; i < 12; ++i)
            org.Add("c" + std::to_string(i), "d" + std::to_string(i), 1, 1);
        parts.Init(map, &login, &org);
        map.SetPopupFactory(&factory);
        map.SetQueryComponent(&query);
        map.SetMessageHandler([this](const QString& t) {
            messages << t;
            return 1;
        });
        map.show();
    }
    int Count(const std::string& prefix) const
    {
        int n = 0;
        for (const std::string& j : g_journal)
            n += j.rfind(prefix, 0) == 0;
        return n;
    }
};

TEST_F(EmapPopups, TwelveVideosOpenTenPlacedFromTheBottomLeft)
{
    map.MainCall(QStringLiteral("openVedio"), Entries(QStringLiteral("windowID"), 12));
    EXPECT_EQ(map.LivePopupCount(), 10u);
    EXPECT_EQ(messages, QStringList{QStringLiteral("The max wnds of Video Played is 10!")});
    EXPECT_EQ(Count("open "), 10);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(factory.live.at(n - 1)->pos(), EmapAddress::SpreadPopupPos(area, n, 10, QRect(0, 0, 300, 300)))
            << n;
    // The record folder of the control's directory.
    EXPECT_TRUE(QString::fromStdString(factory.live.at(0)->folder).endsWith(QStringLiteral("/Record/")));

    // The same channel again: the pop-up moves, no new video.
    g_journal.clear();
    map.MainCall(QStringLiteral("closeAllVedio"), QString());
    EXPECT_EQ(Count("delete "), 10);
    map.MainCall(QStringLiteral("openVedio"),
                 QStringLiteral("{\"array\":[{\"channelId\":\"c1\",\"screenX\":40,\"screenY\":50}]}"));
    map.MainCall(QStringLiteral("openVedio"),
                 QStringLiteral("{\"array\":[{\"channelId\":\"c1\",\"screenX\":70,\"screenY\":80}]}"));
    EXPECT_EQ(map.LivePopupCount(), 1u);
    EXPECT_EQ(Count("open "), 1);
    EXPECT_EQ(factory.live.at(10)->geometry(), QRect(70, 80, 300, 300));
    // A hundred thousand entries: the first thousand are read, ten pop-ups at most.
    map.MainCall(QStringLiteral("closeAllVedio"), QString());
    messages.clear();
    map.MainCall(QStringLiteral("openVedio"), Entries(QStringLiteral("windowID"), 100000));
    EXPECT_EQ(map.LivePopupCount(), 10u);
    EXPECT_EQ(messages.size(), 1);
    map.MainCall(QStringLiteral("closeAllVedio"), QString());
    map.MainCall(QStringLiteral("openVedio"),
                 QStringLiteral("{\"array\":[{\"channelId\":\"c1\",\"screenX\":70,\"screenY\":80}]}"));
    // Unknown channels, values of the wrong type and bad texts open nothing.
    map.MainCall(QStringLiteral("openVedio"),
                 QStringLiteral("{\"array\":[{\"channelId\":\"nope\"},{\"channelId\":5}]}"));
    map.MainCall(QStringLiteral("openVedio"), QStringLiteral("not json"));
    EXPECT_EQ(map.LivePopupCount(), 1u);
}

TEST(EmapPtzButtons, TheSettingsFileDecidesForTheLivePopups)
{
    struct Case {
        const char* file; // null: no settings file
        bool shown;
    } const cases[] = {
        {nullptr, true},
        {"<Config><BaseSettingInfo><PtzBtnShow>0</PtzBtnShow></BaseSettingInfo></Config>", false},
        {"<Config><BaseSettingInfo><PtzBtnShow>1</PtzBtnShow></BaseSettingInfo></Config>", true},
        {"<Config><BaseSettingInfo><PtzBtnShow>2</PtzBtnShow></BaseSettingInfo></Config>", true},
        {"<Config><BaseSettingInfo><PtzBtnShow>abc</PtzBtnShow></BaseSettingInfo></Config>", false},
        {"<Config><BaseSettingInfo><PtzBtnShow>0</PtzBtnShow><PtzBtnShow>1</PtzBtnShow></BaseSettingInfo></Config>",
         false},
        {"<Config><BaseSettingInfo><SplitNum>4</SplitNum></BaseSettingInfo></Config>", true},
        {"<Config><BaseSettingInfo><PtzBtnShow>0", true},
    };
    const QString back = QDir::currentPath();
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        if (c.file) {
            QFile f(dir.filePath(QStringLiteral("Config.xml")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.file);
        }
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        {
            Org org;
            org.Add("c1", "d1", 1, 1);
            LoginFake login;
            Factory factory;
            EmapComponents parts;
            QEmapCtrl map;
            parts.Init(map, &login, &org);
            map.SetPopupFactory(&factory);
            map.MainCall(QStringLiteral("openVedio"), QStringLiteral("{\"array\":[{\"channelId\":\"c1\"}]}"));
            ASSERT_EQ(1u, factory.live.size()) << (c.file ? c.file : "no file");
            EXPECT_EQ(c.shown, factory.live.begin()->second->ptzShown) << (c.file ? c.file : "no file");
        }
        ASSERT_TRUE(QDir::setCurrent(back));
    }
}

TEST_F(EmapPopups, PresetGoesToTheNextPopupOfItsChannel)
{
    const QString preset =
        QStringLiteral("{\"array\":[{\"channelId\":\"c2\",\"prePoint\":4,\"prePointName\":\"Yard\"}]}");
    const QString open = QStringLiteral("{\"array\":[{\"channelId\":\"c2\"}]}");
    map.MainCall(QStringLiteral("runPreTask"), preset);
    map.MainCall(QStringLiteral("openVedio"), open);
    ASSERT_EQ(g_journal.size(), 2u);
    EXPECT_EQ(g_journal[0], "preset 0 4 Yard");
    EXPECT_EQ(g_journal[1], "open 0 c2");
    // Close-all forgets the preset.
    map.MainCall(QStringLiteral("runPreTask"), preset);
    map.MainCall(QStringLiteral("closeAllVedio"), QString());
    g_journal.clear();
    map.MainCall(QStringLiteral("openVedio"), open);
    EXPECT_EQ(g_journal, std::vector<std::string>{"open 1 c2"});
}

TEST_F(EmapPopups, ClosingByChannelByWindowAndByThePopup)
{
    map.MainCall(QStringLiteral("openVedio"), Entries(QStringLiteral("windowID"), 3));
    ASSERT_EQ(map.LivePopupCount(), 3u);
    // A list whose first entry has no pop-up closes nothing.
    map.MainCall(QStringLiteral("closeVedio"),
                 QStringLiteral("{\"array\":[{\"channelId\":\"x\"},{\"channelId\":\"c0\"}]}"));
    EXPECT_EQ(map.LivePopupCount(), 3u);
    map.MainCall(QStringLiteral("closeVedio"), QStringLiteral("{\"array\":[{\"channelId\":\"c0\"}]}"));
    EXPECT_EQ(map.LivePopupCount(), 2u);
    EXPECT_EQ(Count("delete 0"), 1);

    // The pop-up closes itself: deleted once, its channel opens a new one later.
    factory.live.at(1)->CloseSelf();
    ASSERT_TRUE(QTest::qWaitFor([&] { return map.LivePopupCount() == 1u; }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(Count("delete 1"), 1);
    EXPECT_EQ(map.OnCloseRealPlay(1), -1);
    map.MainCall(QStringLiteral("openVedio"), QStringLiteral("{\"array\":[{\"channelId\":\"c1\"}]}"));
    EXPECT_EQ(map.LivePopupCount(), 2u);

    // Window mode: window 3 shows c5, then c6 in the same pop-up, then c6 again.
    g_journal.clear();
    auto inWnd = [&](const char* channel) {
        map.MainCall(QStringLiteral("openVedio"),
                     QStringLiteral("{\"array\":[{\"channelId\":\"%1\",\"windowID\":3,\"dialogFlag\":1,\"screenX\":5,"
                                    "\"screenY\":6}]}")
                         .arg(QLatin1String(channel)));
    };
    inWnd("c5");
    inWnd("c6");
    inWnd("c6");
    EXPECT_EQ(map.LivePopupCount(), 3u);
    const std::vector<std::string> want = {"open 4 c5", "close 4", "open 4 c6"};
    EXPECT_EQ(g_journal, want);
    EXPECT_EQ(factory.live.at(4)->pos(), QPoint(5, 6));
    // Closing by window keeps the pop-up, with no video, twice over.
    for (int i = 0; i < 2; ++i)
        map.MainCall(QStringLiteral("closeVedio"),
                     QStringLiteral("{\"array\":[{\"channelId\":\"c6\",\"windowID\":3,\"dialogFlag\":1}]}"));
    EXPECT_EQ(map.LivePopupCount(), 3u);
    EXPECT_EQ(Count("close 4"), 3);
    map.MainCall(QStringLiteral("closeAllVedio"), QString());
    EXPECT_EQ(map.LivePopupCount(), 0u);
    EXPECT_EQ(Count("delete 4"), 1);
    EXPECT_EQ(map.MainCall(QStringLiteral("closeAllVedio"), QString()), -1);
}

TEST_F(EmapPopups, LinkedVideoOnlyForAlarmHostsAndDoors)
{
    org.Add("h$3$0$1", "h", 601, 1);
    org.Add("door$7$0$1", "door", 701, 1);
    org.links["door$7$0$1"] = {"c1", "c2"};
    map.MainCall(QStringLiteral("OnOpenLinkVideo"), QStringLiteral("{\"array\":[{\"channelId\":\"c0\"}]}"));
    EXPECT_EQ(map.LivePopupCount(), 0u);
    EXPECT_TRUE(messages.isEmpty());
    map.MainCall(QStringLiteral("OnOpenLinkVideo"), QStringLiteral("{\"array\":[{\"channelId\":\"h$3$0$1\"}]}"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("No Linking Camera!")});
    map.MainCall(QStringLiteral("OnOpenLinkVideo"),
                 QStringLiteral("{\"array\":[{\"channelId\":\"door$7$0$1\"},{\"channelId\":\"door$7$0$1\"}]}"));
    EXPECT_EQ(map.LivePopupCount(), 1u);
    EXPECT_EQ(g_journal, std::vector<std::string>{"link 0 door$7$0$1 2"});
}

TEST_F(EmapPopups, RecordsRefusalsBusyQueryAndResults)
{
    org.Add("off", "doff", 1, 2);
    org.Add("nr", "dnr", 1, 1);
    org.noRight.insert("nr");
    // Source 2 of an offline device; no playback right; source 1 of the offline device is queried.
    map.MainCall(QStringLiteral("openRecord"),
                 QStringLiteral("{\"array\":[{\"channelId\":\"off\",\"source\":2},{\"channelId\":\"nr\",\"source\":1},"
                                "{\"channelId\":\"off\",\"source\":1,\"beginTime\":\"2026-12-29\"}]}"));
    const QStringList want = {QStringLiteral("dev doff is offline, donot support playbacking!"),
                              QStringLiteral("cam nr has no right to playback!")};
    EXPECT_EQ(messages, want);
    ASSERT_EQ(query.queries.size(), 1u);
    EXPECT_EQ(query.queries[0], std::vector<std::string>{"off"});
    EXPECT_EQ(map.PlaybackPopupCount(), 1u);
    EXPECT_EQ(Count("querying 0 off"), 2); // once per entry of the channel

    // A busy query: one question, cancelled and sent again; the pop-ups are not told.
    messages.clear();
    g_journal.clear();
    query.answers = {-7308, 0};
    map.MainCall(QStringLiteral("openRecord"), QStringLiteral("{\"array\":[{\"channelId\":\"off\",\"source\":1}]}"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Querying now,cancel or not!")});
    EXPECT_EQ(query.cancels, 1);
    EXPECT_EQ(query.queries.size(), 3u);
    EXPECT_EQ(map.PlaybackPopupCount(), 1u);
    const std::vector<std::string> again = {"stop 0", "fill 0 off"};
    EXPECT_EQ(g_journal, again);

    // Results go per channel to the pop-up of that channel; others are ignored.
    g_journal.clear();
    QueryRecFileSet_t set;
    set.lists.resize(2);
    std::strcpy(set.lists[0].szChannelId, "off");
    std::strcpy(set.lists[1].szChannelId, "elsewhere");
    EXPECT_EQ(map.OnQueryInfoNotify(&set), 0);
    EXPECT_EQ(map.OnQueryInfoNotify(nullptr), 0);
    const std::vector<std::string> got = {"stop 0", "records 0 1"};
    EXPECT_EQ(g_journal, got);

    // Twelve channels: ten pop-ups and one message.
    messages.clear();
    map.MainCall(QStringLiteral("openRecord"), Entries(QStringLiteral("source"), 12));
    EXPECT_EQ(map.PlaybackPopupCount(), 10u);
    EXPECT_EQ(messages, QStringList{QStringLiteral("The max wnds of Record Played is 10!")});
    map.MainCall(QStringLiteral("closeAllRecord"), QString());
    EXPECT_EQ(map.PlaybackPopupCount(), 0u);
    EXPECT_EQ(Count("delete record "), 10);
}

// A pop-up opened or moved to a page point lies wholly on the map's screen,
// live and playback alike; a point inside keeps its place.
TEST_F(EmapPopups, PopupsAtAPagePointLieWhollyOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        QPoint at, want;
    } cases[] = {
        {{area.left() + 40, area.top() + 50}, {area.left() + 40, area.top() + 50}},
        {{area.right() - 10, area.bottom() - 10}, {area.right() + 1 - 300, area.bottom() + 1 - 300}},
        {{area.right() + 92, area.top() + 40}, {area.right() + 1 - 300, area.top() + 40}},
        {{-500, -109}, {area.left(), area.top()}},
        {{2147483647, -2147483647}, {area.right() + 1 - 300, area.top()}},
    };
    auto entry = [](const char* channel, QPoint p, const char* more) {
        return QStringLiteral("{\"array\":[{\"channelId\":\"%1\",\"screenX\":%2,\"screenY\":%3%4}]}")
            .arg(QLatin1String(channel))
            .arg(p.x())
            .arg(p.y())
            .arg(QLatin1String(more));
    };
    for (const auto& c : cases) {
        map.MainCall(QStringLiteral("closeAllVedio"), QString());
        map.MainCall(QStringLiteral("closeAllRecord"), QString());
        factory.live.clear();
        factory.playback.clear();
        map.MainCall(QStringLiteral("openVedio"), entry("c1", c.at, ""));
        ASSERT_EQ(factory.live.size(), 1u);
        EXPECT_EQ(factory.live.begin()->second->pos(), c.want) << c.at.x() << "," << c.at.y();
        // The same channel moved: still wholly on the screen.
        map.MainCall(QStringLiteral("openVedio"), entry("c1", c.at + QPoint(7, 9), ""));
        EXPECT_TRUE(area.contains(factory.live.begin()->second->geometry())) << c.at.x() << "," << c.at.y();
        map.MainCall(QStringLiteral("openRecord"), entry("c2", c.at, ",\"source\":1"));
        ASSERT_EQ(factory.playback.size(), 1u);
        EXPECT_EQ(factory.playback.begin()->second->pos(), c.want) << c.at.x() << "," << c.at.y();
    }
    // An empty list opens nothing; a channel named by 255 bytes of Chinese and a point
    // past any int open on the screen.
    map.MainCall(QStringLiteral("closeAllVedio"), QString());
    factory.live.clear();
    map.MainCall(QStringLiteral("openVedio"), QStringLiteral("{\"array\":[]}"));
    EXPECT_TRUE(factory.live.empty());
    std::string chinese;
    while (chinese.size() < 255)
        chinese += "\xe5\x8d\x97"; // 85 characters of three bytes
    org.Add(chinese, "d-cn", 1, 1);
    map.MainCall(QStringLiteral("openVedio"),
                 QStringLiteral("{\"array\":[{\"channelId\":\"%1\",\"screenX\":99999999999,\"screenY\":-99999999999}]}")
                     .arg(QString::fromStdString(chinese)));
    ASSERT_EQ(factory.live.size(), 1u);
    EXPECT_TRUE(area.contains(factory.live.begin()->second->geometry()));

    // Window mode keeps its pop-up on the screen when it moves it.
    map.MainCall(QStringLiteral("closeAllVedio"), QString());
    factory.live.clear();
    map.MainCall(QStringLiteral("openVedio"), entry("c1", QPoint(-900, -900), ",\"windowID\":3,\"dialogFlag\":1"));
    map.MainCall(QStringLiteral("openVedio"), entry("c2", QPoint(99999, 99999), ",\"windowID\":3,\"dialogFlag\":1"));
    ASSERT_EQ(factory.live.size(), 1u);
    EXPECT_EQ(factory.live.begin()->second->pos(), QPoint(area.right() + 1 - 300, area.bottom() + 1 - 300));
}

// A pop-up placed at a page point that then grows as it plays (its layout taking its size) is
// moved back to lie wholly on the map's screen; one that grows where there is room keeps its place.
TEST_F(EmapPopups, PopupsThatGrowAfterTheyArePlacedStayOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize grown(360, 420);
    g_grownSize = grown;
    const struct {
        QPoint at, want;
    } cases[] = {
        {{area.right() - 10, area.bottom() - 10},
         {area.right() + 1 - grown.width(), area.bottom() + 1 - grown.height()}},
        {{area.right() - 310, area.top() + 20}, {area.right() + 1 - grown.width(), area.top() + 20}},
        {{area.left() + 30, area.bottom() - 330}, {area.left() + 30, area.bottom() + 1 - grown.height()}},
        {{area.left() + 30, area.top() + 40}, {area.left() + 30, area.top() + 40}},
    };
    auto entry = [](const char* channel, QPoint p, const char* more) {
        return QStringLiteral("{\"array\":[{\"channelId\":\"%1\",\"screenX\":%2,\"screenY\":%3%4}]}")
            .arg(QLatin1String(channel))
            .arg(p.x())
            .arg(p.y())
            .arg(QLatin1String(more));
    };
    for (const auto& c : cases) {
        map.MainCall(QStringLiteral("closeAllVedio"), QString());
        map.MainCall(QStringLiteral("closeAllRecord"), QString());
        factory.live.clear();
        factory.playback.clear();
        map.MainCall(QStringLiteral("openVedio"), entry("c1", c.at, ""));
        ASSERT_EQ(factory.live.size(), 1u);
        QWidget* live = factory.live.begin()->second;
        EXPECT_EQ(live->size(), grown);
        EXPECT_EQ(live->pos(), c.want) << c.at.x() << "," << c.at.y();
        map.MainCall(QStringLiteral("openRecord"), entry("c2", c.at, ",\"source\":1"));
        ASSERT_EQ(factory.playback.size(), 1u);
        QWidget* playback = factory.playback.begin()->second;
        EXPECT_EQ(playback->size(), grown);
        EXPECT_EQ(playback->pos(), c.want) << c.at.x() << "," << c.at.y();
    }
    g_grownSize = QSize();
}

TEST_F(EmapPopups, IntelligentVideoDataGoesToEveryLivePopup)
{
    auto block = [] { return new char[4]{1, 2, 3, 4}; };
    EXPECT_EQ(map.OnAlarmIvsNotify(QStringLiteral("c1"), 305, 1, QString(), QString(), 0, QStringLiteral("m"), block(),
                                   4, block(), 4),
              -1);
    map.MainCall(QStringLiteral("openVedio"), Entries(QStringLiteral("windowID"), 2));
    g_journal.clear();
    EXPECT_EQ(map.OnAlarmIvsNotify(QStringLiteral("c1"), 579, 1, QString(), QString(), 0, QStringLiteral("m"), block(),
                                   4, nullptr, 0),
              -1);
    EXPECT_EQ(map.OnAlarmIvsNotify(QStringLiteral("c1"), 305, 1, QString(), QString(), 0, QStringLiteral("m"), nullptr,
                                   0, block(), 4),
              0);
    EXPECT_TRUE(g_journal.empty());
    EXPECT_EQ(map.OnAlarmIvsNotify(QStringLiteral("c1"), 305, 1, QString(), QString(), 0, QStringLiteral("m"), block(),
                                   4, nullptr, 0),
              0);
    const std::vector<std::string> want = {"ivs 0 c1 305 4", "ivs 1 c1 305 4"};
    EXPECT_EQ(g_journal, want);
}

} // namespace

#include "test_emap_popups.moc"
