// The picture bay grid and its listener bridge, with a scripted plate
// component, the demo JPEGs of tolva-sim and a real picture catalogue.
// The suite runs in a folder holding the console's skin.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "components/ANPRMonitor/CCarPicInfo.h"
#include "components/ANPRMonitor/CCarPicInfoPool.h"
#include "components/ANPRMonitor/CPicPoolThread.h"
#include "components/ANPRMonitor/IANPRMonitorComponent.h"
#include "components/picaccess/CDBHandler.h"
#include "components/picaccess/CFileSave.h"
#include "components/picaccess/CPicAccessOperation.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/plate/QANPRListener.h"
#include "ui/plate/QPicPlayWnd.h"
#include "ui/plate/QPicViewWnd.h"

namespace {

QByteArray Jpeg(const char* name)
{
    QFile f(QStringLiteral(TOLVA_CAR_PICTURES_DIR "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Anpr : Wyn::IANPRMonitorComponent {
    int Attach(const Wyn::HubComponents&) override { return 0; }
    void Detach() override {}
    int Init(Pavo::IPavoEntity*) override { return 0; }
    int GetANPRMonitor(const char*, const char*) override
    {
        ++requests;
        return next;
    }
    int CloseANPRMonitor(int session) override
    {
        closed.push_back(session);
        return 1;
    }
    int UnInit() override { return 0; }
    int Close() override { return 0; }
    int AddListener(Wyn::IANPRMonitorListener*, int) override { return 0; }
    int DelListener(Wyn::IANPRMonitorListener*, int) override { return 0; }
    int SetFlushState(int) override { return 0; }
    int GetEmapIpAddress(char*, int*) override { return 0; }
    int AddBayNoticeListener(Wyn::IBayNoticeListener*) override { return 0; }
    int DelBayNoticeListener(Wyn::IBayNoticeListener*) override { return 0; }
    int next = 5;
    int requests = 0;
    std::vector<int> closed;
};

struct Devices : Wyn::DeviceInfoFake {
    int GetBayChnlInfo(const char* id, Wyn::BayChannelInfo* out) override
    {
        out->strChannelId = id;
        out->strName = "Entry Lane";
        out->strDeviceId = "1000009";
        out->nChannelType = 3;
        out->nRights = rights;
        return 0;
    }
    int GetDeviceInfo(const char*, Wyn::DeviceInfo* out) override
    {
        out->strDeviceId = "1000009";
        out->strName = "Parking Plate Camera";
        out->nStatus = status;
        return 0;
    }
    int GetChnlDeviceInfo(const char*, Wyn::DeviceInfo* out) override { return GetDeviceInfo("", out); }
    int GetDeviceStatus(const char*, int* out) override
    {
        *out = status;
        return 0;
    }
    int64_t rights = 0x2000;
    int status = 1;
};

class GridTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        if (!qApp)
            new QApplication(argc, argv);
    }
    void SetUp() override
    {
        grid.resize(800, 600);
        grid.SetPicPath(dir.path() + "/Picture");
        ASSERT_EQ(0, grid.SetComponents(&anpr, &devices, nullptr));
    }
    void TearDown() override { grid.UnInit(); }
    QString Text(int cell) { return grid.Cells()->Cell(cell)->Text(); }
    int Pictures(int cell) { return grid.Cells()->Cell(cell)->PixmapCount(); }
    // A car record of three pictures (the given JPEG bytes) pushed through the bridge.
    Wyn::CCarPicInfo* Car(int session, std::vector<QByteArray> jpegs)
    {
        Wyn::CCarPicInfo* r = pool.Take();
        r->SetPool(&pool, &poolLock);
        Wyn::CAR_INFO_EX_T block{};
        block.info.nPicCount = int(jpegs.size());
        block.info.nCapTime = 1767225600;
        r->Fill(block, "1000009$1$0$1");
        for (size_t i = 0; i < jpegs.size(); ++i)
            r->AddPicture(jpegs[i].constData(), jpegs[i].size(), int(i));
        r->SetPicNo(numbers++);
        grid.Listener()->OnPushANPRData(session, "1000009$1$0$1", r);
        QCoreApplication::processEvents();
        return r;
    }

    QTemporaryDir dir;
    Anpr anpr;
    Devices devices;
    Wyn::CCarPicInfoPool pool;
    qbx::DMutex poolLock;
    int numbers = 0;
    Wyn::QPicPlayWnd grid;
};

TEST_F(GridTest, BridgeDecodesTheSoundPicturesInOrder)
{
    Wyn::QANPRListener bridge;
    std::vector<int> sizes;
    QObject::connect(&bridge, &Wyn::QANPRListener::sgnPushANPRDataToCtrl,
                     [&](int, const char*, void*, QImageNotifyPtr n) {
                         for (QImage* image : n->m_images)
                             sizes.push_back(image->pixel(10, 10) == QImage(*n->m_images.front()).pixel(10, 10));
                         sizes.push_back(n->m_images.size());
                     });
    EXPECT_EQ(-1, bridge.OnPushANPRData(1, "c", nullptr));
    EXPECT_TRUE(sizes.empty());
    bridge.AddSession(1);
    Wyn::CCarPicInfo* r = pool.Take();
    r->SetPool(&pool, &poolLock);
    const QByteArray red = Jpeg("car_red.jpg"), blue = Jpeg("car_blue.jpg");
    ASSERT_FALSE(red.isEmpty());
    r->AddPicture(red.constData(), red.size(), 0);
    r->AddPicture("not a jpeg", 10, 1);
    r->AddPicture("", 0, 2);
    r->AddPicture(blue.constData(), blue.size(), 3);
    EXPECT_EQ(0, bridge.OnPushANPRData(2, "c", r)); // not a session of its grid
    EXPECT_TRUE(sizes.empty());
    EXPECT_EQ(1, bridge.OnPushANPRData(1, "c", r));
    EXPECT_EQ((std::vector<int>{1, 0, 2}), sizes); // red, then blue
    r->Release();
}

// The grid registers its listener once however often it is given the
// component, and a grid that goes without UnInit takes it off the component.
TEST_F(GridTest, TheListenerIsRegisteredOnceAndLeavesWithTheGrid)
{
    struct Holding : Anpr {
        int AddListener(Wyn::IANPRMonitorListener* l, int) override
        {
            held.insert(l);
            return 0;
        }
        int DelListener(Wyn::IANPRMonitorListener* l, int) override
        {
            held.erase(held.find(l));
            return 0;
        }
        std::multiset<Wyn::IANPRMonitorListener*> held;
    } holding;
    {
        Wyn::QPicPlayWnd other;
        ASSERT_EQ(0, other.SetComponents(&holding, &devices, nullptr));
        ASSERT_EQ(0, other.SetComponents(&holding, &devices, nullptr));
        EXPECT_EQ(1u, holding.held.count(other.Listener()));
    }
    EXPECT_TRUE(holding.held.empty());
}

// A plate component whose pool thread hands every record to every grid.
struct PooledAnpr : Anpr {
    PooledAnpr() : thread(new Wyn::CPicPoolThread) {}
    ~PooledAnpr()
    {
        thread->Stop();
        thread->release();
    }
    int GetANPRMonitor(const char*, const char*) override { return next++; }
    int AddListener(Wyn::IANPRMonitorListener* l, int filter) override
    {
        thread->AddListener(l, filter);
        return 0;
    }
    int DelListener(Wyn::IANPRMonitorListener* l, int) override
    {
        thread->DelListener(l);
        return 0;
    }
    Wyn::CPicPoolThread* thread;
};

TEST_F(GridTest, TwoGridsKeepOnlyTheRecordsOfTheirOwnSessions)
{
    PooledAnpr shared;
    Wyn::QPicPlayWnd first, second;
    ASSERT_EQ(0, first.SetComponents(&shared, &devices, nullptr));
    ASSERT_EQ(0, second.SetComponents(&shared, &devices, nullptr));
    ASSERT_EQ(0, first.OpenBay("1000009$1$0$1", "Entry Lane")); // session 5
    ASSERT_EQ(0, second.OpenBay("1000010$1$0$1", "Exit Lane")); // session 6
    const QByteArray red = Jpeg("car_red.jpg");
    std::vector<Wyn::CCarPicInfo*> records;
    for (int session : {5, 6, 5}) {
        Wyn::CCarPicInfo* r = pool.Take();
        r->SetPool(&pool, &poolLock);
        Wyn::CAR_INFO_EX_T block{};
        block.info.nPicCount = 1;
        r->Fill(block, "c");
        r->AddPicture(red.constData(), red.size(), 0);
        records.push_back(r);
        auto* msg = new Wyn::CPushPicDataMsg(session, "c", r);
        ASSERT_EQ(0, shared.thread->PushMsg(msg));
        msg->release();
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto arrived = [&] {
        return first.GetCarPicInfo(2) == records[2] && second.GetCarPicInfo(1) == records[1] &&
               first.GetCarPicInfo(0) == records[0];
    };
    while (!arrived() && std::chrono::steady_clock::now() < until)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(arrived());
    QCoreApplication::processEvents();
    // Nothing went back to the pool while a grid holds it; each grid holds its own.
    EXPECT_EQ(0, pool.FreeCount());
    EXPECT_EQ(nullptr, first.GetCarPicInfo(1));
    EXPECT_EQ(nullptr, second.GetCarPicInfo(0));
    EXPECT_EQ(nullptr, second.GetCarPicInfo(2));
    for (Wyn::CCarPicInfo* r : records) {
        r->Lock();
        EXPECT_EQ(1u, r->GetPicList().size());
        r->Unlock();
    }
    EXPECT_EQ(1, first.Cells()->Cell(0)->PixmapCount());
    EXPECT_EQ(1, second.Cells()->Cell(0)->PixmapCount());
    first.UnInit();
    second.UnInit();
    EXPECT_EQ(3, pool.FreeCount());
}

// The colour at the middle of a free cell: the camera body of the skin's
// default picture, drawn at its natural size in the cell's centre.
QRgb CellMiddle(Wyn::QSmartWndVideo* cell)
{
    const QImage image = cell->grab().toImage();
    return image.pixel(image.width() / 2, image.height() / 2) & 0xffffff;
}

TEST_F(GridTest, FreeCellsShowTheDefaultPictureOnce)
{
    const QImage skin(QStringLiteral("skin/theme/public/wnd_default.png"));
    ASSERT_FALSE(skin.isNull());
    const QRgb body = skin.pixel(skin.width() / 2, skin.height() / 2) & 0xffffff;
    ASSERT_NE(0u, body);
    // Under the console's style sheet, whose background every plain widget takes.
    QFile style(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(style.open(QIODevice::ReadOnly));
    grid.setStyleSheet(QString::fromUtf8(style.readAll()));
    for (int split : {1, 4, 9, 36, 4}) {
        ASSERT_EQ(0, grid.SetSplitNum(split)) << split;
        for (int cell = 0; cell < split; ++cell) {
            EXPECT_EQ(body, CellMiddle(grid.Cells()->Cell(cell))) << split << " cell " << cell;
            EXPECT_EQ(1, Pictures(cell)) << split << " cell " << cell;
        }
    }
    // Away from the picture the cell stays black.
    const QImage corner = grid.Cells()->Cell(1)->grab().toImage();
    EXPECT_EQ(0u, corner.pixel(5, 5) & 0xffffff);

    // A bay shows its car; closed, the cell is free again.
    ASSERT_EQ(0, grid.OpenBay("1000009$1$0$1", "Entry Lane"));
    Car(5, {Jpeg("car_red.jpg")});
    EXPECT_NE(body, CellMiddle(grid.Cells()->Cell(0)));
    grid.CloseBay(0);
    EXPECT_EQ(body, CellMiddle(grid.Cells()->Cell(0)));
    EXPECT_EQ(1, Pictures(0));
    grid.setStyleSheet(QString());
}

TEST_F(GridTest, FailureTexts)
{
    struct Case {
        int result;
        const char* text;
    } const reasons[] = {{7, "no rights"},
                         {8, "unknow device"},
                         {9, "unknow channel"},
                         {10, "device offline"},
                         {11, "rtsp connect failed"},
                         {12, "rtp listen failed"},
                         {13, "rtp connect failed"},
                         {99, "99"}};
    for (const Case& c : reasons)
        EXPECT_EQ(QString(c.text), Wyn::QPicPlayWnd::GetMonitorResultText(c.result)) << c.result;

    // Picture server not logged in.
    anpr.next = -1;
    EXPECT_EQ(-1, grid.OpenBay("1000009$1$0$1", "Entry Lane"));
    EXPECT_EQ(QString("login PCS failed"), Text(0));
    EXPECT_TRUE(grid.IsFailed(0));
    anpr.next = -7;
    grid.SetFocusBay(1);
    EXPECT_EQ(-1, grid.OpenBay("1000009$1$0$1", "Entry Lane"));
    EXPECT_EQ(QString("Request failed"), Text(1));
    // No right: a refused bay that counts as taken.
    anpr.next = 5;
    devices.rights = 0;
    grid.SetFocusBay(2);
    EXPECT_EQ(-1, grid.OpenBay("1000009$1$0$1", "Entry Lane"));
    EXPECT_EQ(QString("Open device Failed: No Right"), Text(2));
    EXPECT_TRUE(grid.IsBayOpen(2));
    EXPECT_EQ(3, grid.GetFocusBay());
    grid.CloseBay(2);
    // Device offline.
    devices.rights = 0x2000;
    devices.status = 2;
    grid.SetFocusBay(3);
    EXPECT_EQ(-1, grid.OpenBay("1000009$1$0$1", "Entry Lane"));
    EXPECT_EQ(QString("device offline"), Text(3));
    // Stream broken while the device is online; a failed answer.
    devices.status = 1;
    grid.SetFocusBay(0);
    ASSERT_EQ(0, grid.OpenBay("1000009$1$0$1", "Entry Lane"));
    grid.OnANPRMonitorRtpState(0, 5, -1);
    EXPECT_EQ(QString("RTSP connection break off!"), Text(0));
    grid.OnGetANPRMonitorResult(99, 5, -1);
    EXPECT_EQ(QString("Open device Failed: 99"), Text(0));
    EXPECT_TRUE(grid.IsBayOpen(0));
}

TEST_F(GridTest, CarPicturesSideBySideAndSwapping)
{
    ASSERT_EQ(36 > 0, grid.SetSplitNum(36) == 0);
    EXPECT_EQ(-1, grid.SetSplitNum(64));
    EXPECT_EQ(36, grid.GetSplitNum());
    ASSERT_EQ(0, grid.OpenBay("1000009$1$0$1", "Entry Lane"));
    EXPECT_EQ(QString("Requesting ..."), Text(0));
    EXPECT_EQ(1, grid.GetFocusBay());
    Car(5, {Jpeg("car_red.jpg"), Jpeg("car_green.jpg"), Jpeg("car_blue.jpg")});
    EXPECT_EQ(3, Pictures(0));
    EXPECT_TRUE(grid.GetBayInfo(0)->carReceived);
    // A record of a session no bay holds is not the grid's to keep or give back.
    const int freeBefore = pool.FreeCount();
    Wyn::CCarPicInfo* other = Car(77, {Jpeg("car_red.jpg")});
    EXPECT_EQ(freeBefore, pool.FreeCount());
    EXPECT_NE(other, grid.GetCarPicInfo(other->GetPicNo()));
    other->Release();
    // Dragging the bay onto a free cell moves it and its pictures.
    grid.OnWndSwitched(0, 7);
    EXPECT_FALSE(grid.IsBayOpen(0));
    ASSERT_TRUE(grid.IsBayOpen(7));
    EXPECT_EQ(3, Pictures(7));
    EXPECT_EQ(7, grid.GetFocusBay());
    // Two bays exchange.
    anpr.next = 6;
    grid.SetFocusBay(2);
    ASSERT_EQ(0, grid.OpenBay("1000010$1$0$1", "Exit Lane"));
    grid.OnWndSwitched(2, 7);
    EXPECT_EQ(6, grid.GetBayInfo(7)->sessionId);
    EXPECT_EQ(QString("Requesting ..."), Text(7));
    EXPECT_EQ(5, grid.GetBayInfo(2)->sessionId);
    EXPECT_EQ(3, Pictures(2));
    grid.CloseAllBays();
    EXPECT_EQ((std::vector<int>{5, 6}), anpr.closed);
}

TEST_F(GridTest, LayoutsByPictureCount)
{
    QPixmap pixmap(40, 30);
    pixmap.fill(Qt::red);
    for (int n : {1, 2, 3, 5, 7, 9, 10}) {
        QList<QPixmap*> list;
        for (int i = 0; i < n; ++i)
            list.append(&pixmap);
        grid.SetBayPixmaps(4 % grid.GetSplitNum(), list);
        EXPECT_EQ(n <= 9 ? n : 0, Pictures(0)) << n;
    }
}

TEST_F(GridTest, SharingAndTheEmapAddress)
{
    QStringList shared;
    QObject::connect(&grid, &Wyn::QPicPlayWnd::sgnOpenANPRUserNotifyDlg, [&](QStringList ids) { shared = ids; });
    EXPECT_EQ(-1, grid.ShareAllBays());
    EXPECT_EQ(QString("Failed to Share video!"), grid.LastNotice());
    ASSERT_EQ(0, grid.OpenBay("1000009$1$0$1", "Entry Lane"));
    anpr.next = 6;
    ASSERT_EQ(0, grid.OpenBay("1000010$1$0$1", "Exit Lane"));
    EXPECT_EQ(0, grid.ShareAllBays());
    EXPECT_EQ(QStringList({"1000009$1$0$1", "1000010$1$0$1"}), shared);
    grid.SetFocusBay(1);
    EXPECT_EQ(0, grid.ShareCurrentBay());
    EXPECT_EQ(QStringList({"1000010$1$0$1"}), shared);
    // The address comes from the component's thread and lands on this one queued.
    char address[] = "10.1.2.3";
    std::thread([&] { grid.Listener()->OnGetEmapIpAddress(address, 8080); }).join();
    EXPECT_TRUE(grid.EmapAddress().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(QString("10.1.2.3"), grid.EmapAddress());
    EXPECT_EQ(8080, grid.EmapPort());
}

TEST_F(GridTest, SavedNamesCarryTheCleanedChannelId)
{
    ASSERT_EQ(0, grid.OpenBay("../../etc$1", "Odd Lane"));
    Car(5, {Jpeg("car_red.jpg")});
    grid.SetFocusBay(0);
    ASSERT_EQ(0, grid.SaveBayPictures());
    const QStringList files = QDir(dir.path() + "/Picture").entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(1, files.size());
    EXPECT_EQ(QStringList{"Picture"}, QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot));
    EXPECT_FALSE(files[0].startsWith(".."));
}

TEST_F(GridTest, TheHundredFirstCarReleasesTheFirst)
{
    ASSERT_EQ(0, grid.OpenBay("1000009$1$0$1", "Entry Lane"));
    const QByteArray red = Jpeg("car_red.jpg");
    for (int i = 0; i < 100; ++i)
        Car(5, {red});
    EXPECT_EQ(0, pool.FreeCount());
    numbers = 0;
    Car(5, {red});
    EXPECT_EQ(1, pool.FreeCount());
}

TEST_F(GridTest, SavingWritesPicturesAndCatalogueRowsOnce)
{
    Wyn::CDBHandler db;
    ASSERT_EQ(0, db.Open((dir.path() + "/").toUtf8().constData(), "srv", nullptr));
    Wyn::CPicAccessOperation access;
    Wyn::CFileSave fileSave;
    access.SetDBHandler(&db);
    access.SetFileSave(&fileSave);
    grid.SetComponents(&anpr, &devices, &access);
    ASSERT_EQ(0, grid.OpenBay("1000009$1$0$1", "Entry Lane"));
    Car(5, {Jpeg("car_red.jpg"), Jpeg("car_green.jpg"), Jpeg("car_blue.jpg")});
    grid.SetFocusBay(0);
    ASSERT_EQ(0, grid.SaveBayPictures());
    EXPECT_EQ(QString("Success to save picture!"), grid.LastNotice());
    const QStringList files = QDir(dir.path() + "/Picture").entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(3, files.size());
    EXPECT_TRUE(files[0].startsWith("1000009$1$0$1-")) << files[0].toStdString();
    EXPECT_TRUE(files[0].endsWith("-0.jpg"));
    auto rows = [&] {
        QProcess sql;
        sql.start("sqlite3", {dir.path() + "/srv.db",
                              "SELECT count(*), min(szRemark), min(szChnlID), min(szDevTitle) FROM PicCapture;"});
        sql.waitForFinished(30000);
        return QString::fromUtf8(sql.readAllStandardOutput()).trimmed();
    };
    EXPECT_EQ(QString("3|BayPic|1000009$1$0$1|Parking Plate Camera"), rows());
    ASSERT_EQ(0, grid.SaveBayPictures());
    EXPECT_EQ(QString("3|BayPic|1000009$1$0$1|Parking Plate Camera"), rows());
    // A picture folder whose parent is missing.
    grid.SetPicPath(dir.path() + "/missing/Picture");
    EXPECT_EQ(-1, grid.SaveBayPictures());
    EXPECT_EQ(QString("Failed to save picture, directory created failed!"), grid.LastNotice());
    grid.UnInit();
    access.UnInit();
}

} // namespace

TEST_F(GridTest, DoubleClickOpensTheDetailDialogOnlyForABayWithACar)
{
    ASSERT_EQ(0, grid.OpenBay("1000009$1$0$1", "Entry Lane"));
    Wyn::QPicViewWnd* detail = grid.DetailDialog();
    ASSERT_TRUE(detail);
    struct Case {
        int cell;
        int result;
    };
    // No cell, a free cell, a bay still waiting for its first car.
    for (const Case& c : {Case{-1, -1}, Case{3, -2}, Case{0, 0}}) {
        EXPECT_EQ(c.result, grid.OnLDblClick(c.cell, 0, 0, 0)) << c.cell;
        EXPECT_FALSE(detail->isVisible()) << c.cell;
    }
    Car(5, {Jpeg("car_red.jpg"), Jpeg("car_green.jpg")});
    // Through the cell grid, as the operator's double click arrives.
    emit grid.Cells()->sgnDBClick(0, 10, 10, 0);
    EXPECT_TRUE(detail->isVisible());
    // The module's teardown takes the dialog away with the cars.
    grid.UnInit();
    EXPECT_FALSE(detail->isVisible());
}

namespace {

// Answers every modal box the grid shows with its close, noting its texts.
class ModalTexts {
public:
    ModalTexts()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            QStringList texts;
            for (QLabel* l : box->findChildren<QLabel*>())
                if (!l->text().isEmpty())
                    texts << l->text();
            seen << texts.join(QLatin1Char('|'));
            box->close();
        });
        m_timer.start(10);
    }
    QStringList seen;

private:
    QTimer m_timer;
};

} // namespace

TEST_F(GridTest, AChannelWithABayIsNotOpenedTwice)
{
    ASSERT_EQ(0, grid.SetSplitNum(4));
    ASSERT_EQ(0, grid.OpenBay("1000009$1$0$1", "Entry Lane"));
    Car(5, {Jpeg("car_red.jpg")});
    grid.SetFocusBay(2);
    ModalTexts boxes;
    EXPECT_EQ(-1, grid.OpenBay("1000009$1$0$1", "Entry Lane"));
    ASSERT_EQ(1, boxes.seen.size());
    EXPECT_TRUE(boxes.seen.at(0).contains(QStringLiteral("Entry Lane already opened!"))) << boxes.seen.at(0).toStdString();
    // Nothing changed: one request, the bay where it was, the focus cell free.
    EXPECT_EQ(1, anpr.requests);
    EXPECT_TRUE(grid.IsBayOpen(0));
    EXPECT_EQ(1, Pictures(0));
    EXPECT_TRUE(grid.GetBayInfo(0)->carReceived);
    EXPECT_FALSE(grid.IsBayOpen(2));
    EXPECT_EQ(2, grid.GetFocusBay());
    EXPECT_TRUE(anpr.closed.empty());
}

// Fewer cells keep the bays beyond the new count open; they show again, and
// still take their cars, when the count grows back. Cells without a bay, a
// failed one too, show their default picture.
TEST_F(GridTest, ASmallerSplitKeepsTheBaysBeyondIt)
{
    ASSERT_EQ(0, grid.SetSplitNum(16));
    grid.SetFocusBay(10);
    ASSERT_EQ(0, grid.OpenBay("1000009$1$0$1", "Entry Lane"));
    Car(5, {Jpeg("car_red.jpg"), Jpeg("car_green.jpg")});
    anpr.next = -1; // picture server not logged in
    grid.SetFocusBay(1);
    EXPECT_EQ(-1, grid.OpenBay("1000010$1$0$1", "Exit Lane"));
    ASSERT_TRUE(grid.IsFailed(1));
    anpr.next = 6;
    grid.SetFocusBay(3);
    ASSERT_EQ(0, grid.OpenBay("1000011$1$0$1", "Side Lane"));

    ASSERT_EQ(0, grid.SetSplitNum(4));
    EXPECT_EQ(0, grid.GetFocusBay());
    EXPECT_TRUE(anpr.closed.empty());
    EXPECT_TRUE(grid.IsBayOpen(10));
    EXPECT_EQ(5, grid.GetBayInfo(10)->sessionId);
    EXPECT_TRUE(grid.IsBayOpen(3));
    EXPECT_EQ(1, Pictures(1)) << "the failed cell shows no default picture";
    EXPECT_EQ(1, Pictures(2));
    Car(5, {Jpeg("car_blue.jpg"), Jpeg("car_red.jpg"), Jpeg("car_green.jpg")});

    ASSERT_EQ(0, grid.SetSplitNum(16));
    ASSERT_TRUE(grid.IsBayOpen(10));
    EXPECT_TRUE(grid.GetBayInfo(10)->carReceived);
    EXPECT_EQ(3, Pictures(10));
    EXPECT_EQ(QString("Requesting ..."), Text(3));
    EXPECT_EQ(1, Pictures(15));
    grid.CloseAllBays();
    EXPECT_EQ((std::vector<int>{6, 5}), anpr.closed); // in cell order
}
