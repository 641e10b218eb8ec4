// The entrance window offscreen: its pages, the car table fed through its
// notice listener, its registration with the plate-monitor component, picture
// addresses against loopback servers, and its network guard.
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTcpServer>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "components/ANPRMonitor/IANPRMonitorComponent.h"
#include "sdk/Src/PavoRecordsBay.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "ui/plate/QANPRForEntrance.h"
#include "ui/plate/QPictureNetAccess.h"

namespace {

using namespace Wyn;

struct Devices : DeviceInfoFake {
    int GetBayChnlInfo(const char* id, BayChannelInfo* out) override
    {
        if (std::string(id) != "E1$1$0$1")
            return -1;
        out->strChannelId = id;
        out->strName = "North Gate In";
        out->strDeviceId = "E1";
        out->nChannelType = channelType;
        out->nRights = rights;
        return 0;
    }
    int GetDeviceInfo(const char*, DeviceInfo* out) override
    {
        out->strDeviceId = "E1";
        out->nType = 508;
        out->nStatus = status;
        return 0;
    }
    int GetDeviceStatus(const char*, int*) override { return -1; } // the record's status counts
    int channelType = 3;
    int64_t rights = 0x1F2000;
    int status = 1;
};

bool WaitFor(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// One car notice as the SDK hands it over.
struct Notice {
    Pavo::BayCarInfoNotifyMsg* r = new Pavo::BayCarInfoNotifyMsg;
    Notice(const char* channel, const char* plate)
    {
        std::strcpy(r->strChnlNo, channel);
        std::strcpy(r->strPlateNumber, plate);
        std::strcpy(r->strOwnerName, "\xE6\x9D\x8E\xE5\x9B\x9B"); // 李四
        std::strcpy(r->strOwnerTel, "13800000000");
        std::strcpy(r->strCardID, "CARD-9");
        r->nLicenType = 2;
        r->nCarDirect = 1;
        r->nCapTime = (int64_t(7) << 32) | 1767225600; // high bits ignored: 2026-01-01 00:00:00 UTC
        r->nAlarmType = 1;
        std::strcpy(r->strCarImgUrl, "PTS:/pic/car.jpg");
        std::strcpy(r->strPTSIP, "127.0.0.1");
        std::strcpy(r->strPTSIPY, "127.0.0.2");
    }
    ~Notice() { r->release(); }
};

class EntranceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        if (!qApp)
            new QApplication(argc, argv);
        qputenv("TZ", "UTC");
        tzset();
    }
    void SetUp() override
    {
        ASSERT_TRUE(first.listen(QHostAddress("127.0.0.1")));
        ASSERT_TRUE(second.listen(QHostAddress("127.0.0.2")));
        window = new QANPRForEntrance(nullptr, QPoint(30, 40));
        ASSERT_EQ(0, window->Init(nullptr, &devices));
    }
    void TearDown() override { delete window.data(); }
    // A notice through the listener, as the plate-monitor component's thread delivers it.
    void Deliver(Notice& n, int port1, int port2)
    {
        n.r->nPicPort = port1;
        n.r->nPicPortY = port2;
        window->OnBayCarNotice(n.r);
    }
    QString Cell(int row, int column) { return window->Model()->index(row, column).data().toString(); }
    int Rows() { return window->Model()->rowCount(); }

    Devices devices;
    QTcpServer first, second;
    QPointer<QANPRForEntrance> window;
};

TEST_F(EntranceTest, PagesAreTheFixedTexts)
{
    EXPECT_EQ(QStringLiteral("<div style='background:#5C6576;position:absolute;left:0px;top:0px;width:100%%;"
                             "height:100%%'>\t\t\t\t\t\t\t  </div>"),
              window->PageHtml());
    EXPECT_EQ(QStringLiteral("<div style='position:absolute;left:0px;top:0px;width:100%%;height:100%%'>\t\t\t\t\t\t "
                             "<img src='http://1.2.3.4:80/a.jpg' width=100%% height=100%%/></div>"),
              QANPRForEntrance::PicturePage("http://1.2.3.4:80/a.jpg"));
    const QString noRight = QANPRForEntrance::NoRightPage("No Right");
    EXPECT_EQ(QStringLiteral("<html>\t\t\t\t<body style='margin:0;padding:0;'>\t\t\t\t<div style='background:#5C6576;"
                             "position:relative;left:0px;top:0px;width:100%;height:100%;margin:0;padding:0;'>\t\t\t\t"
                             "<div style='text-align:center;vertical-align:middle;position:relative;width:100%;"
                             "height:0%;top:50%;'>\t\t\t\t<font size='5'color='#C2C2C5'>No Right</font>\t\t\t\t</div>"
                             "\t\t\t\t</div>\t\t\t\t</body>\t\t\t\t</html>"),
              noRight);
    const QString g = QStringLiteral("\t\t\t\t\t\t\t\t\t  ");
    EXPECT_EQ("<html>" + g + "<body style='margin:0;padding:0;'>" + g +
                  "<div style='background:#5C6576;position:relative;left:0px;top:0px;width:100%;height:100%;"
                  "margin:0;padding:0;'>" +
                  g +
                  "<div style='text-align:center;vertical-align:middle;position:relative;width:100%;height:0%;"
                  "top:50%;'>" +
                  g + "<font size='5'color='#C2C2C5'>Device is offline</font>" + g + "</div>" + g + "</div>" + g +
                  "</body>" + g + "</html>",
              QANPRForEntrance::OfflinePage("Device is offline"));
    // A quote in an address cannot end the attribute.
    EXPECT_EQ(QStringLiteral("<div style='position:absolute;left:0px;top:0px;width:100%%;height:100%%'>\t\t\t\t\t\t "
                             "<img src='a&#39; onerror=&quot;x&quot;' width=100%% height=100%%/></div>"),
              QANPRForEntrance::PicturePage("a' onerror=\"x\""));
}

TEST_F(EntranceTest, ChannelStateChoosesThePage)
{
    const struct {
        const char* channel;
        int channelType, status;
        int64_t rights;
        const char* label;
        QString page;
        int channelRights;
    } cases[] = {
        {"E1$1$0$1", 3, 1, 0x1F2000, "North Gate In", QANPRForEntrance::BlankPage(), 0x1F2000},
        {"E1$1$0$1", 2, 1, 0x1000, "North Gate In", QANPRForEntrance::NoRightPage("No Right"), 0x1000},
        {"E1$1$0$1", 3, 2, 0x1000, "North Gate In", QANPRForEntrance::OfflinePage("Device is offline"), 0x2000},
        {"E1$1$0$1", 3, 0, 0x1000, "North Gate In", QANPRForEntrance::OfflinePage("Device is offline"), 0x2000},
        {"E1$1$0$1", 1, 1, 0x1000, "", QANPRForEntrance::BlankPage(), 0x2000},
        {"X9$1$0$1", 3, 1, 0x1000, "", QANPRForEntrance::BlankPage(), 0x2000},
    };
    for (const auto& c : cases) {
        delete window.data();
        window = new QANPRForEntrance(nullptr, QPoint(30, 40));
        window->Init(nullptr, &devices);
        devices.channelType = c.channelType;
        devices.status = c.status;
        devices.rights = c.rights;
        window->SetChannel(c.channel);
        window->SetChannel(nullptr);
        EXPECT_EQ(QString::fromLatin1(c.label), window->Label()->text()) << c.channel << " " << c.channelType;
        EXPECT_EQ(c.page, window->PageHtml()) << c.channelType << " " << c.status;
        EXPECT_EQ(c.channelRights, window->ChannelRights());
    }
}

TEST_F(EntranceTest, NoticesOfTheChannelFillTheTableNewestLast)
{
    window->SetChannel("E1$1$0$1");
    EXPECT_EQ(QRect(30, 40, 480, 450), window->geometry());
    for (int c = 5; c < 9; ++c)
        EXPECT_TRUE(window->Table()->isColumnHidden(c));
    // The form's 75, or the width its title needs when that is more.
    EXPECT_EQ(qMax(75, window->Table()->horizontalHeader()->sectionSizeHint(0)), window->Table()->columnWidth(0));
    QStringList headers;
    for (int c = 0; c < 9; ++c)
        headers << window->Model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(
        QStringList({"PlateNum", "CarOwner", "Phone", "CarType", "CapTime", "ChnlNo", "CarColor", "CarDirect", "Url"}),
        headers);

    // Another channel changes nothing.
    Notice other("E1$1$0$2", "A0");
    Deliver(other, first.serverPort(), second.serverPort());
    QTest::qWait(200);
    EXPECT_EQ(0, Rows());

    const QString url = QStringLiteral("http://127.0.0.1:%1/pic/car.jpg").arg(first.serverPort());
    for (int i = 1; i <= 101; ++i) {
        Notice n("E1$1$0$1", QByteArray("A").append(QByteArray::number(i)).constData());
        n.r->nAlarmType = i == 101 ? 1 : i == 100 ? 2 : 7;
        Deliver(n, first.serverPort(), second.serverPort());
    }
    ASSERT_TRUE(WaitFor([&] { return Cell(Rows() - 1, 0) == "A101"; }));
    EXPECT_EQ(100, Rows());
    EXPECT_EQ(QStringLiteral("A2"), Cell(0, 0));
    const QStringList last = {
        "A101", "\xE6\x9D\x8E\xE5\x9B\x9B", "13800000000", "内部车", "2026-01-01 00:00:00", "E1$1$0$1", "2", "1", url};
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(last[c], Cell(99, c)) << c;
    EXPECT_EQ(QStringLiteral("外部车"), Cell(98, 3));
    EXPECT_EQ(QString(), Cell(97, 3));
    EXPECT_EQ(QList<int>({99}), [&] {
        QList<int> rows;
        for (const QModelIndex& i : window->Table()->selectionModel()->selectedRows())
            rows << i.row();
        return rows;
    }());
    EXPECT_EQ(QANPRForEntrance::PicturePage(url), window->PageHtml());

    // A double click hands over the hidden columns.
    QList<QVariantList> detail;
    QObject::connect(window.data(), &QANPRForEntrance::sgnNotifyCarDetailInfo,
                     [&](QString plate, int kind, QString channel, int direction, QString time, QString picture) {
                         detail << QVariantList{plate, kind, channel, direction, time, picture};
                     });
    emit window->Table()->doubleClicked(window->Model()->index(99, 2));
    ASSERT_EQ(1, detail.size());
    EXPECT_EQ((QVariantList{"A101", 2, "E1$1$0$1", 1, "2026-01-01 00:00:00", url}), detail[0]);
}

TEST_F(EntranceTest, WithoutTheViewRightNoticesAreDropped)
{
    devices.rights = 0x1000;
    window->SetChannel("E1$1$0$1");
    Notice n("E1$1$0$1", "A1");
    Deliver(n, first.serverPort(), second.serverPort());
    QTest::qWait(300);
    EXPECT_EQ(0, Rows());
    EXPECT_EQ(QANPRForEntrance::NoRightPage("No Right"), window->PageHtml());
}

TEST_F(EntranceTest, PictureAddressComesFromTheFirstReachableServer)
{
    window->SetChannel("E1$1$0$1");
    QTcpServer gone;
    ASSERT_TRUE(gone.listen(QHostAddress("127.0.0.1")));
    const int closed = gone.serverPort();
    gone.close();
    const int p1 = first.serverPort(), p2 = second.serverPort();

    // Neither reachable: the first address and port only; nothing is remembered.
    Notice down("E1$1$0$1", "A1");
    std::strcpy(down.r->strPTSIPY, "127.0.0.1");
    Deliver(down, closed, closed);
    ASSERT_TRUE(WaitFor([&] { return Rows() == 1; }));
    EXPECT_EQ(QStringLiteral("http://127.0.0.1:%1").arg(closed), Cell(0, 8));

    // Only the second reachable: it is taken and remembered with the second port.
    Notice viaSecond("E1$1$0$1", "A2");
    Deliver(viaSecond, closed, p2);
    ASSERT_TRUE(WaitFor([&] { return Rows() == 2; }));
    EXPECT_EQ(QStringLiteral("http://127.0.0.2:%1/pic/car.jpg").arg(p2), Cell(1, 8));

    // Once known, later notices use it without a test, with each notice's port;
    // short paths give no path, other characters are percent-encoded.
    Notice known("E1$1$0$1", "A3");
    std::strcpy(known.r->strCarImgUrl, "PTS:/a b'\"<x>@evil.example/c.jpg");
    known.r->nPicPort = p1;
    known.r->nPicPortY = 9;
    EXPECT_EQ(QStringLiteral("http://127.0.0.2:9/a%20b%27%22%3Cx%3E%40evil.example/c.jpg"),
              window->BuildPictureUrl(known.r));
    std::strcpy(known.r->strCarImgUrl, "PTS:");
    EXPECT_EQ(QStringLiteral("http://127.0.0.2:9"), window->BuildPictureUrl(known.r));
    EXPECT_EQ(QString(), window->BuildPictureUrl(nullptr));
    // A notice naming no numeric address gives no address at all.
    std::strcpy(known.r->strPTSIP, "evil.example");
    std::strcpy(known.r->strPTSIPY, "127.0.0.1' x='");
    EXPECT_EQ(QString(), window->BuildPictureUrl(known.r));

    // A fresh window with both reachable takes the first.
    delete window.data();
    window = new QANPRForEntrance(nullptr, QPoint(30, 40));
    window->Init(nullptr, &devices);
    window->SetChannel("E1$1$0$1");
    Notice both("E1$1$0$1", "A4");
    Deliver(both, p1, p2);
    ASSERT_TRUE(WaitFor([&] { return Rows() == 1; }));
    EXPECT_EQ(QStringLiteral("http://127.0.0.1:%1/pic/car.jpg").arg(p1), Cell(0, 8));
}

TEST_F(EntranceTest, PictureViewReachesOnlyTheNoticesServerOverHttp)
{
    QPictureNetAccess* access = window->NetAccess();
    EXPECT_FALSE(access->Allowed(QUrl("http://127.0.0.1:8080/a.jpg")));
    access->Allow("127.0.0.1", 8080);
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"http://127.0.0.1:8080/a.jpg", true},  {"https://127.0.0.1:8080/a.jpg", false},
        {"file:///etc/passwd", false},          {"http://127.0.0.1:8081/a.jpg", false},
        {"http://127.0.0.2:8080/a.jpg", false}, {"http://u:p@127.0.0.1:8080/a.jpg", false},
        {"ftp://127.0.0.1:8080/a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.allowed, access->Allowed(QUrl(QString::fromLatin1(c.url)))) << c.url;
}

TEST_F(EntranceTest, EscapeIsIgnoredAndCloseUnregistersFirst)
{
    window->SetChannel("E1$1$0$1");
    window->show();
    QTest::keyClick(window.data(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    int closes = 0;
    window->ConnectWndClose(
        window.data(), [&] { ++closes; }, Qt::DirectConnection);
    window->findChild<QPushButton*>(QStringLiteral("m_btnClose"))->click();
    EXPECT_EQ(1, closes);
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// The plate-monitor component's notice listeners: the window is one from
// Init to UnInit (once, however often it is initialised), and what the
// component delivers is listed.
class NoticeSource : public IANPRMonitorComponent {
public:
    int Init(Pavo::IPavoEntity*) override { return 0; }
    int GetANPRMonitor(const char*, const char*) override { return -1; }
    int CloseANPRMonitor(int) override { return -1; }
    int UnInit() override { return 0; }
    int Close() override { return 0; }
    int AddListener(IANPRMonitorListener*, int) override { return 0; }
    int DelListener(IANPRMonitorListener*, int) override { return 0; }
    int SetFlushState(int) override { return 0; }
    int GetEmapIpAddress(char*, int*) override { return 0; }
    int Attach(const HubComponents&) override { return 0; }
    void Detach() override {}
    // Held once, as the component holds its listeners.
    int AddBayNoticeListener(IBayNoticeListener* l) override
    {
        if (std::find(listeners.begin(), listeners.end(), l) == listeners.end())
            listeners.push_back(l);
        return 0;
    }
    int DelBayNoticeListener(IBayNoticeListener* l) override
    {
        const auto it = std::find(listeners.begin(), listeners.end(), l);
        if (it == listeners.end())
            return -1;
        listeners.erase(it);
        return 0;
    }
    std::vector<IBayNoticeListener*> listeners;
};

TEST_F(EntranceTest, TheWindowListensToThePlateMonitorComponentFromInitToUnInit)
{
    NoticeSource anpr;
    ASSERT_EQ(0, window->Init(&anpr, &devices));
    ASSERT_EQ(0, window->Init(&anpr, &devices));
    ASSERT_EQ(1u, anpr.listeners.size());
    EXPECT_EQ(static_cast<IBayNoticeListener*>(window.data()), anpr.listeners[0]);
    window->SetChannel("E1$1$0$1");
    Notice n("E1$1$0$1", "A7");
    n.r->nPicPort = first.serverPort();
    n.r->nPicPortY = second.serverPort();
    anpr.listeners[0]->OnBayCarNotice(n.r);
    ASSERT_TRUE(WaitFor([&] { return Rows() == 1; }));
    EXPECT_EQ(QStringLiteral("A7"), Cell(0, 0));
    window->UnInit();
    EXPECT_TRUE(anpr.listeners.empty());
    // A window closed while registered leaves the component with it.
    ASSERT_EQ(0, window->Init(&anpr, &devices));
    ASSERT_EQ(1u, anpr.listeners.size());
    delete window.data();
    EXPECT_TRUE(anpr.listeners.empty());
}

} // namespace
