// The checkpoint picture window: which alarms it takes, the texts it shows,
// the URLs it builds, six pictures from a loopback HTTP server, the queue
// that "Next" steps through, and a picture server that never answers.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebView>
#include <vector>

#include "tests/ui_alarmmanage/AlarmManageFakes.h"
#include "ui/AlarmManage/QAlarmManageBayPicShowDlg.h"
#include "ui/AlarmManage/QAlarmManageCtrl.h"

namespace alarmtest {
namespace {

using Wyn::QAlarmManageBayPicShowDlg;

const QColor kColours[6] = {QColor(220, 30, 30),  QColor(30, 200, 40),  QColor(30, 60, 220),
                            QColor(230, 210, 20), QColor(200, 30, 200), QColor(20, 200, 210)};

// Answers GET /pic/N.png with a large picture of colour N; counts the requests.
class PictureServer : public QTcpServer {
public:
    PictureServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { Answer(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        listen(QHostAddress::LocalHost);
    }
    QStringList paths;

private:
    void Answer(QTcpSocket* s)
    {
        const QByteArray request = s->readAll();
        const QList<QByteArray> words = request.split(' ');
        const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
        paths << path;
        QByteArray body;
        const int n = path.mid(5, 1).toInt();
        if (path.startsWith(QLatin1String("/pic/")) && n >= 1 && n <= 6) {
            QImage img(900, 600, QImage::Format_RGB32);
            img.fill(kColours[n - 1]);
            QBuffer buffer(&body);
            buffer.open(QIODevice::WriteOnly);
            img.save(&buffer, "PNG");
        }
        const QByteArray head = body.isEmpty() ? "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n"
                                               : "HTTP/1.0 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                                                     QByteArray::number(body.size()) + "\r\n\r\n";
        s->write(head + body);
        s->disconnectFromHost();
    }
};

// A port of a loopback address whose accept queue is full: connections to it are never accepted.
class SilentPort {
public:
    explicit SilentPort(const char* address)
    {
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, address, &a.sin_addr);
        socklen_t len = sizeof a;
        if (bind(m_listen, reinterpret_cast<sockaddr*>(&a), len) != 0 || listen(m_listen, 0) != 0 ||
            getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        port = ntohs(a.sin_port);
        for (int i = 0; i < 4; ++i) {
            int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
            m_fillers.push_back(fd);
        }
        QTest::qWait(100);
    }
    ~SilentPort()
    {
        for (int fd : m_fillers)
            close(fd);
        close(m_listen);
    }
    int port = 0;

private:
    int m_listen = -1;
    std::vector<int> m_fillers;
};

Wyn::Alarm_Info BayAlarm(int type, const QString& plate, int port, const QString& address = "127.0.0.1")
{
    Wyn::Alarm_Info a;
    a.nAlarmType = type;
    a.strPlateNo = plate;
    a.strChannelName = QStringLiteral("North gate lane camera of the east car park");
    a.nCarColor = 2;
    a.nPlateColor = 5;
    a.nLane = 3;
    a.tmAlarmTime = QNoDstDateTime::fromTime_t(1700000000);
    a.strPicAddr1 = address;
    a.nPicPort1 = port;
    a.strPicAddr2 = QStringLiteral("127.0.0.2");
    a.nPicPort2 = 1;
    for (int i = 0; i < 6; ++i)
        a.strPicPath[i] = QStringLiteral("srv/pic/%1.png").arg(i + 1);
    a.bPicLink = true;
    return a;
}

QString Value(const QWidget& w, const char* name)
{
    return w.findChild<QLabel*>(QLatin1String(name))->text();
}

TEST(BayPictureTexts, TypesColoursPathsAndUrls)
{
    for (int type : {321, 325, 327, 571, 573, 580, 583})
        EXPECT_TRUE(QAlarmManageBayPicShowDlg::IsBayAlarmType(type)) << type;
    for (int type : {320, 326, 572, 574, 577, 579, 584, 0, -1})
        EXPECT_FALSE(QAlarmManageBayPicShowDlg::IsBayAlarmType(type)) << type;

    const char* cars[] = {"White", "Black", "Red", "Yellow", "Gray", "Blue", "Green"};
    const char* plates[] = {"Blue", "Yellow", "White", "Black", "White", "White", "White"};
    for (int code = 0; code < 7; ++code) {
        EXPECT_EQ(QAlarmManageBayPicShowDlg::CarColorText(code), cars[code]) << code;
        EXPECT_EQ(QAlarmManageBayPicShowDlg::PlateColorText(code), plates[code]) << code;
    }
    for (int code : {-1, 7, 100}) {
        EXPECT_EQ(QAlarmManageBayPicShowDlg::CarColorText(code), "White");
        EXPECT_EQ(QAlarmManageBayPicShowDlg::PlateColorText(code), "White");
    }

    struct Cut {
        const char* path;
        bool ok;
        const char* cut;
    } cuts[] = {{"srv/pic/a.jpg", true, "pic/a.jpg"},
                {"d:\\pic\\a.jpg", true, "pic\\a.jpg"},
                {"a.jpg", false, ""},
                {"/a.jpg", true, "a.jpg"}};
    for (const Cut& c : cuts) {
        QString out;
        EXPECT_EQ(QAlarmManageBayPicShowDlg::CutPicturePath(QString::fromUtf8(c.path), out), c.ok) << c.path;
        if (c.ok) {
            EXPECT_EQ(out, QString::fromUtf8(c.cut)) << c.path;
        }
    }

    struct Url {
        const char* address;
        int port;
        const char* path;
        const char* url; // empty: refused
    } urls[] = {
        {"10.1.2.3", 80, "pic/a.jpg", "http://10.1.2.3:80/pic/a.jpg"},
        {"10.1.2.3", 8080, "pic\\a.jpg", "http://10.1.2.3:8080/pic%5Ca.jpg"},
        {"10.1.2.3", 8080, "a b?c#d%.jpg", "http://10.1.2.3:8080/a%20b%3Fc%23d%25.jpg"},
        {"::1", 81, "p.jpg", "http://[::1]:81/p.jpg"},
        {"picture.server", 80, "p.jpg", ""},
        {"10.1.2.3/x", 80, "p.jpg", ""},
        {"", 80, "p.jpg", ""},
        {"10.1.2.3", 0, "p.jpg", ""},
        {"10.1.2.3", 65536, "p.jpg", ""},
        {"10.1.2.3", 80, "../etc/passwd", ""},
        {"10.1.2.3", 80, "pic/../../x", ""},
        {"10.1.2.3", 80, "pic\\..\\x", ""},
    };
    for (const Url& u : urls) {
        const QUrl url =
            QAlarmManageBayPicShowDlg::PictureUrl(QString::fromUtf8(u.address), u.port, QString::fromUtf8(u.path));
        EXPECT_EQ(QString::fromLatin1(url.toEncoded()), QString::fromUtf8(u.url)) << u.address << " " << u.path;
    }
}

class BayPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        dialog.move(0, 0);
    }
    QColor Centre(const QImage& shot, int view) const
    {
        QWebView* v = dialog.View(view);
        const QPoint p = v->mapTo(&dialog, v->rect().center());
        return shot.pixelColor(p * shot.devicePixelRatio());
    }
    static bool Near(const QColor& a, const QColor& b)
    {
        return std::abs(a.red() - b.red()) < 30 && std::abs(a.green() - b.green()) < 30 &&
               std::abs(a.blue() - b.blue()) < 30;
    }

    PictureServer server;
    QAlarmManageBayPicShowDlg dialog;
};

TEST_F(BayPictures, SixServedPicturesTheQueueAndNext)
{
    std::vector<std::unique_ptr<QSignalSpy>> loads;
    for (int i = 0; i < 6; ++i)
        loads.emplace_back(new QSignalSpy(dialog.View(i), &QWebView::loadFinished));
    const Wyn::Alarm_Info first = BayAlarm(321, QStringLiteral("A12345"), server.serverPort());
    dialog.ShowBayAlarm(&first);
    ASSERT_TRUE(dialog.isVisible());
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(QTest::qWaitFor([&] { return loads[size_t(i)]->size() >= 1; }, 20000)) << i;
    EXPECT_EQ(server.paths.size(), 6);
    EXPECT_TRUE(server.paths.contains(QStringLiteral("/pic/6.png")));
    QTest::qWait(300);
    const QImage shot = dialog.grab().toImage();
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/baypic.png")));
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Near(Centre(shot, i), kColours[i])) << i << " " << Centre(shot, i).name().toStdString();
    EXPECT_EQ(Value(dialog, "m_labelCarNOValue"), "A12345");
    EXPECT_EQ(Value(dialog, "m_labelCarColorValue"), "Red");
    EXPECT_EQ(Value(dialog, "m_labelCarBkColorValue"), "White");
    EXPECT_EQ(Value(dialog, "m_labelWayValue"), "3");
    EXPECT_TRUE(Value(dialog, "m_labelDesValue").contains(QStringLiteral("...")));
    EXPECT_EQ(dialog.findChild<QLabel*>("m_labelDesValue")->toolTip(), first.strChannelName);
    EXPECT_FALSE(Value(dialog, "m_labelTimeValue").isEmpty());
    EXPECT_EQ(Value(dialog, "m_labelNumValue"), "0");

    // While open: further alarms wait, the display stays.
    Wyn::Alarm_Info second = BayAlarm(583, QStringLiteral("B777"), server.serverPort());
    second.strPicPath[1].clear();
    dialog.ShowBayAlarm(&second);
    const Wyn::Alarm_Info refused = BayAlarm(326, QStringLiteral("C1"), server.serverPort());
    dialog.ShowBayAlarm(&refused);
    EXPECT_EQ(Value(dialog, "m_labelNumValue"), "1");
    EXPECT_EQ(Value(dialog, "m_labelCarNOValue"), "A12345");
    // "Next": the queued one, from the cached server without a new check; an empty path hides its view.
    dialog.OnBtnNextClicked();
    EXPECT_EQ(dialog.PendingChecks(), 0);
    EXPECT_EQ(Value(dialog, "m_labelCarNOValue"), "B777");
    EXPECT_EQ(Value(dialog, "m_labelNumValue"), "0");
    EXPECT_TRUE(dialog.View(1)->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.paths.size() == 11; }, 20000)) << server.paths.size();
    dialog.OnBtnNextClicked();
    EXPECT_EQ(Value(dialog, "m_labelCarNOValue"), "B777");

    // Closing empties the queue and the display.
    dialog.ShowBayAlarm(&first);
    EXPECT_EQ(dialog.QueueSize(), 1);
    dialog.OnClose();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.QueueSize(), 0);
    EXPECT_EQ(Value(dialog, "m_labelCarNOValue"), "");
}

TEST_F(BayPictures, ServerThatNeverAnswersLeavesViewsAndEventLoopAlone)
{
    SilentPort first("127.0.0.3"), second("127.0.0.4");
    ASSERT_TRUE(first.port > 0 && second.port > 0);
    // A shown record whose pictures came from the working server.
    std::vector<std::unique_ptr<QSignalSpy>> loads;
    for (int i = 0; i < 6; ++i)
        loads.emplace_back(new QSignalSpy(dialog.View(i), &QWebView::loadFinished));
    const Wyn::Alarm_Info shown = BayAlarm(400, QStringLiteral("OK1"), server.serverPort());
    dialog.ShowBayAlarm(&shown);
    QList<QUrl> before;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return loads[size_t(i)]->size() >= 1; }, 20000)) << i;
        before << dialog.View(i)->url();
        EXPECT_FALSE(before.last().isEmpty()) << i;
    }

    // The next one names two silent servers, and a path without separator.
    Wyn::Alarm_Info silent = BayAlarm(400, QStringLiteral("S1"), first.port, QStringLiteral("127.0.0.3"));
    silent.strPicAddr2 = QStringLiteral("127.0.0.4");
    silent.nPicPort2 = second.port;
    silent.strPicPath[2] = QStringLiteral("nopath.png");
    dialog.ShowBayAlarm(&silent);
    QSignalSpy checked(&dialog, &QAlarmManageBayPicShowDlg::sgnServerChecked);
    QElapsedTimer turn;
    qint64 longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { longest = std::max(longest, turn.restart()); });
    turn.start();
    tick.start(5);
    dialog.OnBtnNextClicked();
    longest = std::max(longest, turn.restart());
    EXPECT_EQ(dialog.PendingChecks(), 1);
    ASSERT_TRUE(checked.wait(20000));
    tick.stop();
    EXPECT_EQ(Value(dialog, "m_labelCarNOValue"), "S1");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dialog.View(i)->url(), before[i]) << i;
    // Far from the three seconds the check may take; measured, the machine may be loaded.
    EXPECT_LT(longest, 1000);
    RecordProperty("longest_event_loop_turn_ms", int(longest));
    std::printf("longest event-loop turn during the check: %lld ms\n", static_cast<long long>(longest));
}

TEST_F(BayPictures, CentreHandsOnlyPictureLinkedAlarmsToTheWindow)
{
    DevicesFake devices;
    AnalyseFake analyse;
    Wyn::QAlarmManageCtrl centre(nullptr);
    AttachCentre(centre, &devices, &analyse);
    auto notify = [&](int type, bool picLink) {
        auto* info = new Wyn::AlarmLinkInfo;
        info->m_strSourceId = "dev1$1$0$0";
        info->m_nAlarmType = type;
        info->m_nAlarmLevel = 2;
        info->m_strAlarmId = std::to_string(type);
        info->m_bAutoShowPic = picLink;
        info->m_strPtsIp = "127.0.0.1";
        info->m_nPicPort = server.serverPort();
        // Each alarm's own picture: the server's log tells which reached the window.
        info->m_strPicPath[0] = "srv/pic/1.png?alarm=" + std::to_string(type) + (picLink ? "l" : "");
        info->m_strPicMessage = "P" + std::to_string(type);
        EXPECT_EQ(centre.OnAlarmNotify(info), 0);
        info->release();
    };
    // No picture window (and none of its web views) until a checkpoint alarm with pictures:
    // the net flag set before it is the window's once it is made.
    const auto pictureWindows = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == QLatin1String("QAlarmManageBayPicShowDlg");
        return n;
    };
    const int others = pictureWindows();
    centre.SetNetFlag(0);
    notify(400, false);
    notify(100, true);
    QTest::qWait(300);
    EXPECT_EQ(pictureWindows(), others);
    centre.SetNetFlag(1);
    EXPECT_FALSE(centre.BayPictures()->isVisible());
    EXPECT_TRUE(centre.BayPictures()->NetFlag());
    EXPECT_EQ(pictureWindows(), others + 1);
    // The marker: a picture-linked alarm after them. Once its picture is asked for and shown,
    // the two before it would have been handled: neither asked for its picture.
    notify(400, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return centre.BayPictures()->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.paths.isEmpty(); }, 5000));
    EXPECT_EQ(server.paths.size(), 1) << server.paths.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(server.paths.first().endsWith(QLatin1String("alarm=400l"))) << server.paths.first().toStdString();
    EXPECT_EQ(Value(*centre.BayPictures(), "m_labelCarNOValue"), "P400");
    centre.SetNetFlag(0);
    EXPECT_FALSE(centre.BayPictures()->NetFlag());
    centre.OnCmsDisconnected();
    EXPECT_FALSE(centre.BayPictures()->isVisible());
    centre.UnInitModule();
}

} // namespace
} // namespace alarmtest
