// The plate monitor module offscreen, with a scripted plate component and
// device records: tool bar, car list, detail dialog, device reactions, the
// tree menu and the rule-setting program.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QTranslator>
#include <QWebView>

#include <set>

#include <gtest/gtest.h>

#include "components/ANPRMonitor/CCarPicInfo.h"
#include "components/ANPRMonitor/CCarPicInfoPool.h"
#include "components/ANPRMonitor/IANPRMonitorComponent.h"
#include "sdk/Src/IPavoEntity.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/fakes/PictureLook.h"
#include "tests/ui_tree/GeneratedTree.h"
#include "tests/ui_tree/WorkerFixture.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/QSliderX.h"
#include "ui/plate/QANPRDevTreeMenu.h"
#include "ui/plate/QANPRListener.h"
#include "ui/plate/QANPRPicPlayMenu.h"
#include "ui/plate/QANPRMonitorCtrl.h"
#include "ui/plate/QPicPlayWnd.h"
#include "ui/plate/QMiniAnprMonitorWnd.h"
#include "ui/plate/QPicViewWnd.h"

namespace {

using namespace Wyn;

QByteArray Jpeg(const char* name)
{
    QFile f(QStringLiteral(TOLVA_CAR_PICTURES_DIR "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Anpr : IANPRMonitorComponent {
    int Attach(const HubComponents&) override { return 0; }
    void Detach() override {}
    int Init(Pavo::IPavoEntity*) override { return 0; }
    int GetANPRMonitor(const char*, const char*) override { return ++session; }
    int CloseANPRMonitor(int) override { return 1; }
    int UnInit() override { return 0; }
    int Close() override { return 0; }
    int AddListener(IANPRMonitorListener*, int) override { return 0; }
    int DelListener(IANPRMonitorListener*, int) override { return 0; }
    int SetFlushState(int state) override
    {
        flush.push_back(state);
        return 0;
    }
    int GetEmapIpAddress(char* address, int* port) override
    {
        ++emapAsked;
        std::strncpy(address, emapText.c_str(), 99);
        *port = emapPort;
        return 0;
    }
    int AddBayNoticeListener(IBayNoticeListener*) override { return 0; }
    int DelBayNoticeListener(IBayNoticeListener*) override { return 0; }
    int session = 0;
    std::vector<int> flush;
    std::string emapText;
    int emapPort = 0;
    int emapAsked = 0;
};

// Devices "D1" (type 501) and "D5" (type 505, with an account), one plate channel each.
struct Devices : DeviceInfoFake {
    int GetBayChnlInfo(const char* id, BayChannelInfo* out) override
    {
        const std::string s(id);
        out->strChannelId = s;
        out->strName = "Lane " + s;
        out->strDeviceId = s.substr(0, s.find('$'));
        out->nChannelType = 3;
        out->nRights = 0x2000;
        return 0;
    }
    int GetBayChnlInfoByIndex(const char* devId, int, int pos, BayChannelInfo* out) override
    {
        return pos == 0 ? GetBayChnlInfo((std::string(devId) + "$1$0$1").c_str(), out) : -1;
    }
    int GetDevChnlTotal(const char*, int) override { return 1; }
    int GetDeviceInfo(const char* id, DeviceInfo* out) override
    {
        out->strDeviceId = id;
        out->strName = std::string("Device ") + id;
        out->nType = std::string(id) == "D5" ? 505 : 501;
        out->strIp = "10.1.2.3";
        out->nPort = 37793;
        out->strUser = "ruleadmin";
        out->strPassword = "lane-rule-7";
        out->nStatus = status[id];
        return 0;
    }
    int GetChnlDeviceInfo(const char* channel, DeviceInfo* out) override
    {
        const std::string s(channel);
        return GetDeviceInfo(s.substr(0, s.find('$')).c_str(), out);
    }
    int GetDeviceStatus(const char* id, int* out) override
    {
        *out = status[id];
        return 0;
    }
    bool IsIdInDep(const char*, const char* id, bool) override { return inOrg.count(id) != 0; }
    int IsGroupLoaded() override { return groupLoaded; }
    std::map<std::string, int> status{{"D1", 1}, {"D5", 1}};
    std::set<std::string> inOrg;
    int groupLoaded = 0;
};

bool WaitFor(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class MonitorTest : public ::testing::Test {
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
        // The module reads "AscriptionOfCar.ini" and starts the rule program from the current folder.
        m_cwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ASSERT_TRUE(QFile::link(qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/skin"),
                                QStringLiteral("skin")));
        QFile ini(QStringLiteral("AscriptionOfCar.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[AscriptionCarInfo]\r\n\xE4\xBA\xAC"
                  "A=\xE5\x8C\x97\xE4\xBA\xAC\xE5\xB8\x82\r\n");
        ini.close();
        entity = Pavo::PavoFactory::CreateSDKEntity(0);
        module.reset(new QANPRMonitorCtrl(nullptr, 0));
        module->resize(1045, 670);
        ASSERT_EQ(0, module->Init(&anpr, entity, &devices, nullptr, nullptr, nullptr, 0, nullptr, worker, nullptr));
        module->Grid()->SetPicPath(dir.path() + "/Picture");
        module->show();
    }
    void TearDown() override
    {
        module->UnInitModule();
        module.reset();
        Pavo::PavoFactory::ReleaseSDKEntity(entity);
        worker->UnInit();
        QDir::setCurrent(m_cwd);
    }
    QPushButton* Button(const char* name) { return module->findChild<QPushButton*>(QString::fromLatin1(name)); }
    QString Cell(int row, int column) { return module->CarModel()->index(row, column).data().toString(); }
    QString BayText(int cell) { return module->Grid()->Cells()->Cell(cell)->Text(); }
    // A car of the channel, pushed for the session through the grid's bridge.
    void Car(int session, const char* channel, const char* plate, std::vector<QByteArray> jpegs = {},
             const char* place = "Gate Lane In")
    {
        CCarPicInfo* r = pool.Take();
        r->SetPool(&pool, &poolLock);
        CAR_INFO_EX_T block{};
        std::strncpy(block.info.szPlate, plate, sizeof block.info.szPlate - 1);
        block.info.nPlateColor = 1;
        block.info.nCarColor = 5;
        block.info.nSpeed = 80;
        block.info.nCapTime = 1767225600;
        block.info.nPicCount = int(jpegs.size());
        std::strncpy(block.szChannelName, place, sizeof block.szChannelName - 1);
        r->Fill(block, channel);
        for (size_t i = 0; i < jpegs.size(); ++i)
            r->AddPicture(jpegs[i].constData(), jpegs[i].size(), int(i));
        r->SetPicNo(numbers++ % 100);
        module->Grid()->Listener()->OnPushANPRData(session, channel, r);
        ASSERT_TRUE(WaitFor([&] { return module->Grid()->GetCarPicInfo(r->GetPicNo()) == r; }));
    }
    int OpenChannel(const char* channel)
    {
        module->OpenAnprMonitor(channel);
        return module->Grid()->FindBayByCameraId(channel);
    }

    QString m_cwd;
    QTemporaryDir dir;
    Anpr anpr;
    Devices devices;
    CTreeMsgTransfer* worker = new CTreeMsgTransfer;
    Pavo::IPavoEntity* entity = nullptr;
    CCarPicInfoPool pool;
    qbx::DMutex poolLock;
    int numbers = 0;
    std::unique_ptr<QANPRMonitorCtrl> module;
};

TEST_F(MonitorTest, ToolBarSplitsScalesAndPausesRefreshing)
{
    QPicPlayWnd* grid = module->Grid();
    auto* slider = module->findChild<QSliderX*>(QStringLiteral("SplitSlider"));
    EXPECT_EQ(4, grid->GetSplitNum());
    EXPECT_EQ(1, slider->value());
    Button("buttonMaxSplit")->click();
    EXPECT_EQ(36, grid->GetSplitNum());
    EXPECT_EQ(9, slider->value());
    Button("buttonMinSlip")->click();
    EXPECT_EQ(4, grid->GetSplitNum());
    slider->setValue(5);
    EXPECT_EQ(13, grid->GetSplitNum());
    // A count outside the table: the slider clamps to index 0, one bay.
    module->SetWndSplit(7);
    EXPECT_EQ(0, slider->value());
    EXPECT_EQ(1, grid->GetSplitNum());

    auto* scale = module->findChild<QComboBox*>(QStringLiteral("m_CmbScale"));
    ASSERT_EQ(8, scale->count());
    EXPECT_EQ(QStringLiteral("full screen"), scale->itemText(0));
    EXPECT_EQ(QStringLiteral("16:9"), scale->itemText(6));
    EXPECT_EQ(6, scale->itemData(6).toInt());

    QPushButton* refresh = Button("buttonPicRefresh");
    EXPECT_EQ(QStringLiteral("UnRefresh"), refresh->text());
    refresh->click();
    EXPECT_TRUE(module->IsFlushStopped());
    EXPECT_EQ(QStringLiteral("StartRefresh"), refresh->text());
    ASSERT_FALSE(anpr.flush.empty());
    EXPECT_EQ(1, anpr.flush.back());
    // Opening a channel while paused resumes refreshing.
    ASSERT_GE(OpenChannel("D1$1$0$1"), 0);
    EXPECT_FALSE(module->IsFlushStopped());
    EXPECT_EQ(0, anpr.flush.back());
    EXPECT_EQ(QStringLiteral("UnRefresh"), refresh->text());
}

namespace {

// Where the child lies in a picture of the window.
QRect InWindow(QWidget* window, QWidget* child)
{
    return QRect(child->mapTo(window, QPoint(0, 0)), child->size());
}

// Each named button of the window has no text and draws, inside its edge, a picture of its own.
void ExpectOwnPictures(QWidget* window, std::initializer_list<const char*> names)
{
    const QImage shot = window->grab().toImage();
    QList<QImage> pictures;
    for (const char* name : names) {
        auto* b = window->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(nullptr, b) << name;
        EXPECT_TRUE(b->text().isEmpty()) << name;
        const QImage picture = shot.copy(InWindow(window, b).adjusted(4, 4, -4, -4));
        EXPECT_GT(looktest::DrawnPixels(picture), 15) << name << " draws one flat colour";
        for (const QImage& other : pictures)
            EXPECT_NE(other, picture) << name << " looks like another button";
        pictures << picture;
    }
}

} // namespace

// The tool bar's split and full-screen buttons and the detail dialog's three
// title buttons draw their pictures from the skin; the dialog is dark with light texts.
TEST_F(MonitorTest, PictureButtonsDrawAndTheDetailDialogIsDark)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(module.get()));
    ExpectOwnPictures(module.get(), {"buttonMinSlip", "buttonMaxSplit", "buttonFullScreen"});
    QPicViewWnd* detail = module->Grid()->DetailDialog();
    detail->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(detail));
    ExpectOwnPictures(detail, {"m_btnMin", "m_btnMax", "m_btnClose"});
    const QImage shot = detail->grab().toImage();
    shot.save(QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR")).filePath(QStringLiteral("plate_detail.png")));
    // The body under the picture area, where the texts stand.
    QWidget* pictures = detail->PictureArea();
    const QRect below(0, InWindow(detail, pictures).bottom() + 4, shot.width(), shot.height());
    EXPECT_GT(looktest::DarkShare(shot.copy(below)), 0.8);
    for (const char* name : {"label1", "label1_3", "label1_6", "label1_7", "m_btnFindCarInfo"}) {
        auto* w = detail->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(nullptr, w) << name;
        EXPECT_GE(looktest::TextContrast(shot.copy(InWindow(detail, w))), 4.5) << name;
    }
    detail->hide();
}

TEST_F(MonitorTest, CarListKeepsOneHundredRowsAndNamesTheRegion)
{
    ASSERT_GE(OpenChannel("D1$1$0$1"), 0);
    const int session = anpr.session;
    Car(session, "D1$1$0$1",
        "\xE4\xBA\xAC"
        "A12345");
    EXPECT_EQ(QStringLiteral("1"), Cell(0, 0));
    EXPECT_EQ(QString::fromUtf8("\xE4\xBA\xAC"
                                "A12345"),
              Cell(0, 3));
    EXPECT_EQ(QString::fromUtf8("\xE5\x8C\x97\xE4\xBA\xAC\xE5\xB8\x82"), Cell(0, 8));
    EXPECT_EQ(QStringLiteral("80"), Cell(0, 6));
    EXPECT_EQ(QStringLiteral("Gate Lane In"), Cell(0, 2));
    EXPECT_FALSE(Cell(0, 4).isEmpty());
    EXPECT_FALSE(Cell(0, 5).isEmpty());
    EXPECT_EQ(QString(), Cell(0, 10)); // no speed limit

    for (int i = 1; i < 100; ++i)
        Car(session, "D1$1$0$1",
            "\xE6\xB2\xAA"
            "B00001");
    EXPECT_EQ(QStringLiteral("100"), Cell(99, 0));
    EXPECT_EQ(QStringLiteral("Unrecognized"), Cell(99, 8)); // no region for this prefix
    // The 101st car, without plate text, overwrites row 0 and is selected.
    Car(session, "D1$1$0$1", "");
    EXPECT_EQ(QStringLiteral("1"), Cell(0, 0));
    EXPECT_EQ(QStringLiteral("Unrecognized"), Cell(0, 3));
    EXPECT_EQ(QStringLiteral("Unrecognized"), Cell(0, 8));
    EXPECT_EQ(0, module->CarModel()->index(0, 0).data(Qt::UserRole).toInt());
    EXPECT_EQ(0, module->CarList()->currentIndex().row());
}

TEST_F(MonitorTest, CarListTextsWiderThanTheirColumnsReadWholeInTheirToolTips)
{
    // Texts longer than the columns' widths: the place, the plate and the region's fallback text.
    struct Case {
        const char* place;
        const char* plate;
        int column;
    };
    const Case cases[] = {
        {"North Gatehouse Entrance Lane Two Inbound", "\xE4\xBA\xAC"
                                                      "A12345",
         2},
        {"Gate Lane In",
         "\xE4\xBA\xAC"
         "A123456789ABCDE",
         3},
    };
    ASSERT_GE(OpenChannel("D1$1$0$1"), 0);
    QTableView* list = module->CarList();
    int row = 0;
    for (const Case& c : cases) {
        Car(anpr.session, "D1$1$0$1", c.plate, {}, c.place);
        const QModelIndex cell = module->CarModel()->index(row++, c.column);
        const QString text = cell.data().toString();
        ASSERT_GT(list->fontMetrics().horizontalAdvance(text), list->columnWidth(c.column)) << c.place;
        EXPECT_EQ(text.toStdString(), cell.data(Qt::ToolTipRole).toString().toStdString()) << c.place;
    }
}

// The capture time is never cut: its column widens to the time the first car brings.
TEST_F(MonitorTest, CarListShowsTheCaptureTimeWhole)
{
    ASSERT_GE(OpenChannel("D1$1$0$1"), 0);
    QTableView* list = module->CarList();
    list->setStyleSheet(QStringLiteral("QTableView { font-size: 16px; }"));
    Car(anpr.session, "D1$1$0$1", "\xE4\xBA\xAC" "A12345");
    const QModelIndex cell = module->CarModel()->index(0, 1);
    ASSERT_EQ(cell.data().toString().size(), 19);
    // The cell draws inside the grid line, with the item's margins.
    EXPECT_GE(list->visualRect(cell).width(), list->sizeHintForIndex(cell).width());
    EXPECT_GE(list->columnWidth(1), 130);
}

TEST_F(MonitorTest, DoubleClickedRowOpensTheDetailDialog)
{
    ASSERT_GE(OpenChannel("D1$1$0$1"), 0);
    const QByteArray red = Jpeg("car_red.jpg");
    ASSERT_FALSE(red.isEmpty());
    Car(anpr.session, "D1$1$0$1",
        "\xE4\xBA\xAC"
        "A12345",
        {red, red, red, red});
    QTableView* table = module->CarList();
    const QRect row = table->visualRect(module->CarModel()->index(0, 1));
    // The view takes a double click on the item it saw pressed.
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QPicViewWnd* detail = module->Grid()->DetailDialog();
    ASSERT_TRUE(WaitFor([&] { return detail->isVisible(); }));
    EXPECT_EQ(QString::fromUtf8("\xE4\xBA\xAC"
                                "A12345"),
              detail->Field("m_editPlateNo")->text());
    EXPECT_EQ(QString::fromUtf8("\xE5\x8C\x97\xE4\xBA\xAC\xE5\xB8\x82"), detail->Field("m_editRegion")->text());
    EXPECT_EQ(QStringLiteral("80 Km/h"), detail->Field("m_editSpeed")->text());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(detail->Field("m_editTime")->text())
                    .hasMatch());
    EXPECT_EQ(4, detail->PictureArea()->Cell(0)->PixmapCount());
    EXPECT_FALSE(detail->findChild<QPushButton*>(QStringLiteral("m_btnFindCarInfo"))->isVisible());
    // An empty plate reads "Unrecognized" in plate and region.
    CAR_INFO_EX_T empty{};
    detail->InitPicInfo(empty);
    EXPECT_EQ(QStringLiteral("Unrecognized"), detail->Field("m_editPlateNo")->text());
    EXPECT_EQ(QStringLiteral("Unrecognized"), detail->Field("m_editRegion")->text());
    // Finding without a plate number asks for one in a box closed with its OK button.
    detail->Field("m_editPlateNo")->clear();
    QString asked;
    bool okShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBoxEx*>(w))
                if (box->isVisible()) {
                    watch.stop();
                    asked = box->m_txtMsg->text();
                    okShown = box->m_btnOk->isVisible();
                    (okShown ? box->m_btnOk : box->m_btnClose)->click();
                }
    });
    watch.start(10);
    detail->findChild<QPushButton*>(QStringLiteral("m_btnFindCarInfo"))->click();
    EXPECT_EQ(QStringLiteral("please input carnum!"), asked);
    EXPECT_TRUE(okShown);

    // An unrecognised plate is no plate number to look for: the same box, no request.
    int requests = 0;
    QObject::connect(detail, &QPicViewWnd::sgnFindCarInfo, [&] { ++requests; });
    detail->InitPicInfo(empty);
    asked.clear();
    okShown = false;
    watch.start(10);
    detail->findChild<QPushButton*>(QStringLiteral("m_btnFindCarInfo"))->click();
    EXPECT_EQ(QStringLiteral("please input carnum!"), asked);
    EXPECT_TRUE(okShown);
    EXPECT_EQ(0, requests);

    // The module's teardown at logout takes the open dialog away.
    ASSERT_TRUE(detail->isVisible());
    module->UnInitModule();
    EXPECT_FALSE(detail->isVisible());
}

// The detail dialog of a double-clicked car in the console's languages: its captions and
// values, in the dialog's own size, each stand whole and at least 12 pixels clear of one another.
class DetailLayoutTest : public MonitorTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        const QString language = QLatin1String(GetParam());
        ASSERT_TRUE(translator.load(qEnvironmentVariable("TOLVA_BIN_DIR") + "/Language/Language_" + language +
                                    "/UiPlate_" + language + ".qm"));
        QCoreApplication::installTranslator(&translator);
        MonitorTest::SetUp();
    }
    void TearDown() override
    {
        MonitorTest::TearDown();
        QCoreApplication::removeTranslator(&translator);
    }
    QTranslator translator;
};

TEST_P(DetailLayoutTest, LabelsAndValuesNeverOverlap)
{
    ASSERT_GE(OpenChannel("D1$1$0$1"), 0);
    const QByteArray red = Jpeg("car_red.jpg");
    Car(anpr.session, "D1$1$0$1",
        "\xE4\xBA\xAC"
        "A12345",
        {red});
    QTableView* table = module->CarList();
    const QRect row = table->visualRect(module->CarModel()->index(0, 1));
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QPicViewWnd* detail = module->Grid()->DetailDialog();
    ASSERT_TRUE(WaitFor([&] { return detail->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(detail));
    detail->grab().save(QDir(qEnvironmentVariable("TOLVA_SCREEN_DIR"))
                            .filePath(QStringLiteral("plate_detail_fields_%1.png").arg(GetParam())));
    ASSERT_FALSE(detail->Field("m_editTime")->text().isEmpty());
    QList<QLabel*> shown;
    for (QLabel* l : detail->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty() &&
            (l->objectName().startsWith(QLatin1String("label1")) ||
             l->objectName().startsWith(QLatin1String("m_edit"))))
            shown << l;
    ASSERT_GE(shown.size(), 12);
    const int kGap = 12;
    for (QLabel* l : shown) {
        const QRect at(l->mapTo(detail, QPoint(0, 0)), l->size());
        const int needs = l->fontMetrics().horizontalAdvance(l->text());
        EXPECT_GE(l->contentsRect().width(), needs)
            << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\" cut";
        EXPECT_TRUE(detail->rect().contains(at)) << l->objectName().toStdString();
        for (QLabel* other : shown) {
            if (other == l)
                continue;
            // What each draws: its text's width from where its alignment puts it.
            auto drawn = [detail](QLabel* w) {
                const QRect r(w->mapTo(detail, w->contentsRect().topLeft()), w->contentsRect().size());
                const int width = qMin(r.width(), w->fontMetrics().horizontalAdvance(w->text()));
                return w->alignment() & Qt::AlignRight ? QRect(r.right() - width + 1, r.top(), width, r.height())
                                                       : QRect(r.left(), r.top(), width, r.height());
            };
            // Texts side by side keep a clear gap, so that a value never reads into the next caption.
            EXPECT_FALSE(drawn(l)
                             .adjusted(-kGap / 2, 0, kGap / 2, 0)
                             .intersects(drawn(other).adjusted(-kGap / 2, 0, kGap / 2, 0)))
                << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\" runs into "
                << other->objectName().toStdString() << " \"" << other->text().toStdString() << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DetailLayoutTest, ::testing::Values("en", "zh"));

TEST_F(MonitorTest, DeviceOfflineRemovedAndBackOnline)
{
    const int cell = OpenChannel("D1$1$0$1");
    ASSERT_GE(cell, 0);
    devices.status["D1"] = 2;
    EXPECT_EQ(0, module->OnDevStatusChange("D1", 1, 2));
    EXPECT_EQ(-1, module->Grid()->FindBayByCameraId("D1$1$0$1"));
    EXPECT_EQ(QStringLiteral("device offline"), BayText(cell));
    ASSERT_EQ(1u, module->Grid()->ReopenList().size());
    // A single channel of an offline device shows the text in bay 0 and opens nothing.
    module->OpenAnprMonitor("D1$1$0$1");
    EXPECT_EQ(-1, module->Grid()->FindBayByCameraId("D1$1$0$1"));

    devices.status["D1"] = 1;
    EXPECT_EQ(0, module->OnDevStatusChange("D1", 1, 1));
    EXPECT_EQ(cell, module->Grid()->FindBayByCameraId("D1$1$0$1"));
    EXPECT_TRUE(module->Grid()->ReopenList().empty());

    EXPECT_EQ(0, module->OnDeviceChange("D1", 1));
    EXPECT_EQ(-1, module->Grid()->FindBayByCameraId("D1$1$0$1"));
    EXPECT_EQ(QStringLiteral("Device has been removed"), BayText(cell));
    EXPECT_TRUE(module->Grid()->ReopenList().empty());

    // A changed device closes the bay and queues it; the batch status reopens it.
    ASSERT_GE(OpenChannel("D1$1$0$1"), 0);
    const int again = module->Grid()->FindBayByCameraId("D1$1$0$1");
    EXPECT_EQ(0, module->OnDeviceChange("D1", 2));
    EXPECT_EQ(-1, module->Grid()->FindBayByCameraId("D1$1$0$1"));
    module->RefreshPicStatus();
    EXPECT_EQ(again, module->Grid()->FindBayByCameraId("D1$1$0$1"));
}

TEST_F(MonitorTest, CentralServerLossReopensTheBaysWhenTheDeviceIsBack)
{
    ASSERT_GE(OpenChannel("D1$1$0$1"), 0);
    ASSERT_GE(OpenChannel("D5$1$0$1"), 0);
    EXPECT_EQ(0, module->OnCmsDisconnected());
    EXPECT_EQ(-1, module->Grid()->FindBayByCameraId("D1$1$0$1"));
    EXPECT_EQ(2u, module->Grid()->ReopenList().size());
    module->RefreshPicStatus();
    EXPECT_EQ(0, module->Grid()->FindBayByCameraId("D1$1$0$1"));
    EXPECT_EQ(1, module->Grid()->FindBayByCameraId("D5$1$0$1"));
    // A rights change closes and reopens every bay in its cell.
    const int before = anpr.session;
    EXPECT_EQ(0, module->OnGrantChange());
    EXPECT_EQ(before + 2, anpr.session);
    EXPECT_EQ(0, module->Grid()->FindBayByCameraId("D1$1$0$1"));
}

TEST_F(MonitorTest, SharedChannelsSwitchTheSplitAndAllBaysAreSharedInCellOrder)
{
    for (const char* c : {"D1$1$0$1", "D1$1$0$2", "D1$1$0$3"})
        ASSERT_GE(OpenChannel(c), 0);
    module->OnOpenOpenAnprMonitor({"D1$1$0$9", "D1$1$0$8", "D1$1$0$7", "D1$1$0$6", "D1$1$0$5", "D1$1$0$1"});
    EXPECT_EQ(8, module->Grid()->GetSplitNum());
    EXPECT_EQ(0, module->Grid()->FindBayByCameraId("D1$1$0$1"));
    QStringList shared;
    QObject::connect(module.get(), &QANPRMonitorCtrl::sgnSendANPRUserNotify, [&](QStringList l) { shared = l; });
    module->Grid()->ShareAllBays();
    ASSERT_EQ(8, shared.size());
    EXPECT_EQ(QStringLiteral("D1$1$0$1"), shared[0]);
    EXPECT_EQ(QStringLiteral("D1$1$0$5"), shared[3]);
    EXPECT_EQ(QStringLiteral("D1$1$0$9"), shared[7]);
}

TEST_F(MonitorTest, MenuEntriesFollowTheBits)
{
    QANPRDevTreeMenu* menu = module->TreeMenu();
    auto texts = [&] {
        QStringList t;
        for (QAction* a : menu->actions())
            t << a->text();
        return t;
    };
    menu->BuildMenu({false, 0x1C0, true});
    EXPECT_EQ(QStringList({"Open all bays", "Close all bays"}), texts());
    menu->BuildMenu({false, 0x41, false});
    EXPECT_EQ(QStringList({"Close Bay"}), texts());
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    menu->BuildMenu({true, 0x3FFF, false});
    EXPECT_EQ(QStringList({"Show IVSDev", "Show IVSChnl", "Close Bay", "Open little Map", "Go to EMap", "Show Device",
                           "Hide Device", "Open all bays", "Close all bays"}),
              texts());
    EXPECT_EQ(0, menu->OnMenuAction(nullptr));
}

TEST_F(MonitorTest, DepartmentMenuOffersWhatTheTreeDoesNotShow)
{
    TreeItem department(nullptr, nullptr);
    department.SetTypeMask(NodeTypeMask::Bits({52}));
    auto entries = [&] {
        QStringList t;
        QTimer::singleShot(50, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions())
                    t << a->text();
                menu->close();
            }
        });
        emit module->Tree()->sgnItemRClicked(&department, module->Tree());
        return t;
    };
    EXPECT_EQ(QStringList({"Hide Device", "Open all bays", "Close all bays"}), entries());
    // The tree's own menu hid the devices: the module offers to show them.
    module->Tree()->ReloadTree(false);
    ASSERT_FALSE(module->Tree()->IsDeviceShown());
    EXPECT_EQ(QStringList({"Show Device", "Open all bays", "Close all bays"}), entries());
}

// Texts of a menu's entries, "-" before a disabled one, submenus in brackets.
QString MenuTexts(QMenu* menu)
{
    QStringList t;
    for (QAction* a : menu->actions()) {
        QString text = (a->isEnabled() ? "" : "-") + a->text();
        if (a->menu())
            text += "[" + MenuTexts(a->menu()) + "]";
        t << text;
    }
    return t.join(',');
}

// Right-clicks a cell and picks the entry named, or closes the menu without a choice.
void PickFromBayMenu(QPicPlayWnd* grid, int cell, const char* objectName, QString* shown)
{
    QTimer::singleShot(50, [=] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        *shown = MenuTexts(menu);
        QAction* a = objectName ? menu->findChild<QAction*>(QString::fromLatin1(objectName)) : nullptr;
        if (!a) {
            menu->close();
            return;
        }
        menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    emit grid->Cells()->sgnRClick(cell, 0, 0);
}

TEST_F(MonitorTest, BayMenuEntriesFollowTheCellAndRunTheirCommands)
{
    QPicPlayWnd* grid = module->Grid();
    QString shown;
    PickFromBayMenu(grid, 0, nullptr, &shown);
    EXPECT_EQ(
        QStringLiteral("-Close bay,-Close ALL bays,-save,Full screen,-VideoShare[VideoShareCurrent,VideoShareAll]"),
        shown);
    QANPRPicPlayMenu* menu = grid->BayMenu();
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(nullptr, menu->findChild<QAction*>(QStringLiteral("ITEM_ANPRVIDEOSHARE")));

    const struct {
        bool cellHasBay, anyBay, fullScreen;
        const char* texts;
    } cases[] = {
        {true, true, false, "Close bay,Close ALL bays,save,Full screen,VideoShare[VideoShareCurrent,VideoShareAll]"},
        {false, true, true,
         "-Close bay,Close ALL bays,-save,Exit full screen,-VideoShare[VideoShareCurrent,VideoShareAll]"},
    };
    for (const auto& c : cases) {
        menu->BuildMenu(c.cellHasBay, c.anyBay, c.fullScreen);
        EXPECT_EQ(QString::fromUtf8(c.texts), MenuTexts(menu));
    }
    menu->BuildMenu(true, true, false);
    QStringList values;
    for (QAction* a : menu->actions())
        values << a->data().toString() + ":" + a->objectName();
    EXPECT_EQ(QStringList({"1:MENU_CLOSE_BAY", "2:MENU_CLOSE_ALL_BAY", "4:MENU_SAVE", "8:MENU_FULL_SCREEN",
                           ":MENU_VIDEO_SHARE"}),
              values);

    ASSERT_EQ(0, OpenChannel("D1$1$0$1"));
    ASSERT_EQ(1, OpenChannel("D1$1$0$2"));
    QStringList shared;
    QObject::connect(module.get(), &QANPRMonitorCtrl::sgnSendANPRUserNotify, [&](QStringList l) { shared = l; });
    // The submenu entry itself carries no command.
    menu->OnMenuAction(menu->findChild<QAction*>(QStringLiteral("MENU_VIDEO_SHARE")));
    menu->OnMenuAction(nullptr);
    EXPECT_TRUE(shared.isEmpty());
    grid->SetFocusBay(0);
    QMenu* share = menu->findChild<QAction*>(QStringLiteral("MENU_VIDEO_SHARE"))->menu();
    menu->OnMenuAction(share->actions()[0]);
    EXPECT_EQ(QStringList({"D1$1$0$1"}), shared);
    menu->OnMenuAction(share->actions()[1]);
    EXPECT_EQ(QStringList({"D1$1$0$1", "D1$1$0$2"}), shared);

    grid->SetFocusBay(1);
    PickFromBayMenu(grid, 1, "MENU_CLOSE_BAY", &shown);
    EXPECT_FALSE(grid->IsBayOpen(1));
    EXPECT_TRUE(grid->IsBayOpen(0));
    PickFromBayMenu(grid, 1, "MENU_FULL_SCREEN", &shown);
    EXPECT_TRUE(grid->FullScreenFlag());
    PickFromBayMenu(grid, 1, "MENU_EXIT_FULL_SCREEN", &shown);
    EXPECT_FALSE(grid->FullScreenFlag());
    EXPECT_TRUE(shown.contains(QStringLiteral("Exit full screen")));
    PickFromBayMenu(grid, 0, "MENU_CLOSE_ALL_BAY", &shown);
    EXPECT_FALSE(grid->IsBayOpen(0));
}

TEST_F(MonitorTest, RuleProgramGetsTheAccountInItsEnvironmentOnly)
{
    TreeItem device(nullptr, nullptr);
    device.SetId(QStringLiteral("D5"));
    device.SetTypeMask(NodeTypeMask::Bits({1, 39}));
    TreeItem channel(nullptr, nullptr);
    channel.SetId(QStringLiteral("D5$1$0$3"));
    channel.SetTypeMask(NodeTypeMask::Bits({2, 37}));

    // Without the program: a notice, nothing started.
    EXPECT_EQ(-1, module->ShowIVSDevSetting(module.get(), &device));
    auto* notice = module->findChild<QNotifyDlg*>(QStringLiteral("RuleSetupNotice"));
    ASSERT_NE(nullptr, notice);

    const QString record = dir.path() + "/started.txt";
    QFile program(QStringLiteral("QRuleSetupDlg.exe"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(QStringLiteral("#!/bin/sh\n{ echo \"ARGS:$#:$1\"; env; } > '%1.tmp' && mv '%1.tmp' '%1'\n")
                      .arg(record)
                      .toUtf8());
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QStringList expected[] = {{"ARGS:1:10.1.2.3,37793,,,2,0,1,1,"}, {"ARGS:1:10.1.2.3,37793,,,2,3,2,1,"}};
    for (int i = 0; i < 2; ++i) {
        QFile::remove(record);
        EXPECT_EQ(0, i == 0 ? module->ShowIVSDevSetting(module.get(), &device)
                            : module->ShowIVSChnlSetting(module.get(), &channel));
        ASSERT_TRUE(WaitFor([&] { return QFile::exists(record); }));
        QFile f(record);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(text.startsWith(expected[i][0] + "\n")) << text.left(80).toStdString();
        EXPECT_EQ(1, text.count(QStringLiteral("lane-rule-7")));
        EXPECT_TRUE(text.contains(QStringLiteral("\nTOLVA_DEVICE_PASSWORD=lane-rule-7\n")));
        EXPECT_TRUE(text.contains(QStringLiteral("\nTOLVA_DEVICE_USER=ruleadmin\n")));
    }
    // Other device kinds start nothing.
    device.SetTypeMask(NodeTypeMask::Bits({1, 31}));
    EXPECT_EQ(-1, module->ShowIVSDevSetting(module.get(), &device));
}

} // namespace

namespace {

TEST_F(MonitorTest, MiniMonitorShowsOneChannelAndClosesItsBay)
{
    auto* mini = new QMiniAnprMonitorWnd(nullptr, QPoint(40, 30));
    ASSERT_NE(nullptr, mini->Monitor());
    ASSERT_EQ(0, mini->Init(&anpr, entity, &devices, nullptr, nullptr, nullptr, 0, nullptr, worker, nullptr));
    mini->show();
    EXPECT_EQ(1, mini->Monitor()->Grid()->GetSplitNum());
    EXPECT_FALSE(mini->Monitor()->Tree()->isVisible());
    mini->SetCamera(QStringLiteral("D1$1$0$1"));
    EXPECT_EQ(0, mini->Monitor()->Grid()->FindBayByCameraId("D1$1$0$1"));
    EXPECT_EQ(QStringLiteral("Lane D1$1$0$1"), mini->Title());

    QString shown;
    PickFromBayMenu(mini->Monitor()->Grid(), 0, nullptr, &shown);
    EXPECT_EQ(QStringLiteral("Close bay,save,Full screen,VideoShareCurrent"), shown);
    ASSERT_NE(nullptr, mini->Monitor()->Grid()->BayMenu()->findChild<QAction*>(QStringLiteral("ITEM_ANPRVIDEOSHARE")));

    const QRect normal = mini->geometry();
    QTest::keyClick(mini, Qt::Key_Escape);
    EXPECT_TRUE(mini->isVisible());
    QTest::mouseDClick(mini, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    EXPECT_EQ(QPoint(0, 0), mini->geometry().topLeft());
    mini->move(200, 200);
    QTest::mouseDClick(mini, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    EXPECT_EQ(normal, mini->geometry());

    bool closed = false;
    QPointer<QMiniAnprMonitorWnd> alive(mini);
    mini->ConnectWndClose(
        module.get(), [&] { closed = true; }, Qt::DirectConnection);
    mini->findChild<QPushButton*>(QStringLiteral("m_btnClose"))->click();
    EXPECT_TRUE(closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()); // deleted on close
}

TEST_F(MonitorTest, MapPanelPicksTheReachableAddressOnceAndKeepsItInTheGrid)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress(QStringLiteral("127.0.0.1"))));
    // The first candidate refuses the connection, the second listens.
    anpr.emapText = "127.0.0.2|127.0.0.1";
    anpr.emapPort = server.serverPort();
    module->SetEmapShow(true);
    module->LoadEmapLocation();
    EXPECT_EQ(1, anpr.emapAsked);
    EXPECT_EQ(QString("127.0.0.1"), module->Grid()->EmapAddress());
    EXPECT_EQ(int(server.serverPort()), module->Grid()->EmapPort());
    EXPECT_TRUE(module->findChild<QWidget*>("m_widgetWebBack")->isVisible());
    EXPECT_FALSE(module->findChild<QWidget*>("m_widgetEmapHide")->isVisible());

    // While the page loads, a second request does nothing; after it the
    // kept address is used without asking the component again.
    module->LoadEmapLocation();
    QWebView* web = module->findChild<QWebView*>("widgetWeb");
    ASSERT_NE(nullptr, web);
    ASSERT_TRUE(QMetaObject::invokeMethod(web, "loadFinished", Q_ARG(bool, true)));
    module->LoadEmapLocation();
    EXPECT_EQ(1, anpr.emapAsked);
}

TEST_F(MonitorTest, MapPanelWithoutReachableAddressLoadsNothing)
{
    anpr.emapText = "127.0.0.2";
    anpr.emapPort = 1;
    module->SetEmapShow(true);
    module->LoadEmapLocation();
    EXPECT_EQ(1, anpr.emapAsked);
    EXPECT_TRUE(module->Grid()->EmapAddress().isEmpty());
}

} // namespace

namespace {

// A department of plate channels D1$1$0$<k> (kind 37); status 0 is offline.
struct Department {
    TreeItem root{nullptr, nullptr};
    explicit Department(const std::vector<std::pair<int, int>>& channels)
    {
        root.SetTypeMask(NodeTypeMask::Bits({0}));
        for (const auto& c : channels) {
            auto* item = new TreeItem(nullptr, &root);
            item->SetId(QStringLiteral("D1$1$0$%1").arg(c.first));
            item->SetName(QStringLiteral("Lane %1").arg(c.first));
            item->SetTypeMask(NodeTypeMask::Bits({2, 37}));
            item->SetStatus(c.second);
            root.appendChild(item);
        }
    }
};

} // namespace

// A double click on a department opens its online plate channels in ascending
// id order from the focused bay on, as many as there are bays.
TEST_F(MonitorTest, ADepartmentOpensItsOnlineChannelsFromTheFocusedBay)
{
    QPicPlayWnd* grid = module->Grid();
    ASSERT_EQ(0, grid->SetSplitNum(4));
    ASSERT_EQ(0, grid->SetFocusBay(1));
    // The first four online channels in tree order (channel 0 is offline) are
    // taken, then opened in ascending id order.
    Department dep({{5, 1}, {2, 1}, {0, 0}, {6, 1}, {1, 1}, {3, 1}, {4, 1}});
    emit module->Tree()->sgnItemDbClicked(&dep.root, module->Tree());
    EXPECT_EQ(1, grid->FindBayByCameraId("D1$1$0$1"));
    EXPECT_EQ(2, grid->FindBayByCameraId("D1$1$0$2"));
    EXPECT_EQ(3, grid->FindBayByCameraId("D1$1$0$5"));
    EXPECT_EQ(0, grid->FindBayByCameraId("D1$1$0$6"));
    for (const char* left : {"D1$1$0$0", "D1$1$0$3", "D1$1$0$4"})
        EXPECT_EQ(-1, grid->FindBayByCameraId(left)) << left;
    EXPECT_EQ(4, anpr.session);
    EXPECT_EQ(1, grid->GetFocusBay());

    // Again: every bay shows a channel of the batch; one turn round the grid and it stops.
    emit module->Tree()->sgnItemDbClicked(&dep.root, module->Tree());
    EXPECT_EQ(4, anpr.session);
    EXPECT_EQ(2, grid->FindBayByCameraId("D1$1$0$2"));
    EXPECT_EQ(1, grid->GetFocusBay());
}

// Bays showing a channel of the same batch are passed over; a channel that has
// a bay already is refused by the grid and the batch goes on.
TEST_F(MonitorTest, ABatchPassesOverTheBaysOfItsOwnChannels)
{
    QPicPlayWnd* grid = module->Grid();
    ASSERT_EQ(0, grid->SetSplitNum(4));
    ASSERT_EQ(0, grid->SetFocusBay(2));
    Department first({{3, 1}});
    emit module->Tree()->sgnItemDbClicked(&first.root, module->Tree());
    ASSERT_EQ(2, grid->FindBayByCameraId("D1$1$0$3"));
    ASSERT_EQ(0, grid->SetFocusBay(1));
    QStringList boxes;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            for (QLabel* l : box->findChildren<QLabel*>())
                if (!l->text().isEmpty())
                    boxes << l->text();
            box->close();
        }
    });
    closer.start(10);
    Department batch({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    emit module->Tree()->sgnItemDbClicked(&batch.root, module->Tree());
    // $1 takes bay 1; $2 finds bay 2 showing $3 of the batch and takes bay 3; $3
    // passes over bay 3 and is refused, having its bay; $4 takes bay 0.
    EXPECT_EQ(1, grid->FindBayByCameraId("D1$1$0$1"));
    EXPECT_EQ(2, grid->FindBayByCameraId("D1$1$0$3"));
    EXPECT_EQ(3, grid->FindBayByCameraId("D1$1$0$2"));
    EXPECT_EQ(0, grid->FindBayByCameraId("D1$1$0$4"));
    EXPECT_EQ(4, anpr.session);
    EXPECT_EQ(QStringList{QStringLiteral("Lane 3 already opened!")}, boxes.filter(QStringLiteral("already")));
}

// With no focused bay a batch from the tree opens nothing.
TEST_F(MonitorTest, ABatchWithoutAFocusedBayOpensNothing)
{
    QPicPlayWnd* grid = module->Grid();
    ASSERT_EQ(0, grid->SetSplitNum(4));
    ASSERT_EQ(0, grid->Cells()->SetFocusWnd(-1));
    ASSERT_LT(grid->GetFocusBay(), 0);
    Department dep({{1, 1}, {2, 1}});
    emit module->Tree()->sgnItemDbClicked(&dep.root, module->Tree());
    EXPECT_EQ(0, anpr.session);
    EXPECT_EQ(-1, grid->FindBayByCameraId("D1$1$0$1"));
}

namespace {

// The module with its tree read from an organisation by the tree worker.
class MonitorOrgTest : public MonitorTest {
protected:
    void SetUp() override
    {
        org = treetest::NewOrgEntity(treetest::GeneratedOrgText(1, 1, 2).c_str());
        ASSERT_NE(nullptr, org);
        worker->Init(org);
        MonitorTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(WaitFor([&] { return module->Tree()->IsTreeLoaded(); }));
    }
    void TearDown() override
    {
        MonitorTest::TearDown();
        treetest::ReleaseOrgEntity(org);
    }
    Pavo::IPavoEntity* org = nullptr;
};

} // namespace

// An organisation change closes the bays whose channels left the organisation
// and says so in them; only for changes of type 1 or 2 outside "001", with the
// organisation loaded.
TEST_F(MonitorOrgTest, BaysOfChannelsLeavingTheOrganisationClose)
{
    QPicPlayWnd* grid = module->Grid();
    ASSERT_EQ(0, grid->SetSplitNum(4));
    ASSERT_EQ(0, grid->SetFocusBay(0));
    Department dep({{1, 1}, {2, 1}});
    emit module->Tree()->sgnItemDbClicked(&dep.root, module->Tree());
    ASSERT_EQ(0, grid->FindBayByCameraId("D1$1$0$1"));
    ASSERT_EQ(1, grid->FindBayByCameraId("D1$1$0$2"));
    devices.inOrg = {"D1$1$0$2"};
    struct Case {
        int type;
        const char* code;
        int loaded;
    } const ignored[] = {{0, "002", 1}, {3, "002", 1}, {1, "001", 1}, {2, "0013", 1}, {1, "002", 0}};
    for (const Case& c : ignored) {
        devices.groupLoaded = c.loaded;
        EXPECT_EQ(0, module->OnGroupChange(c.type, QString::fromLatin1(c.code)));
        EXPECT_EQ(0, grid->FindBayByCameraId("D1$1$0$1")) << c.type << " " << c.code << " " << c.loaded;
    }
    devices.groupLoaded = 1;
    EXPECT_EQ(0, module->OnGroupChange(2, QStringLiteral("002")));
    EXPECT_EQ(-1, grid->FindBayByCameraId("D1$1$0$1"));
    EXPECT_FALSE(grid->IsBayOpen(0));
    EXPECT_EQ(QStringLiteral("STR_CHNL_REMOVED"), BayText(0));
    EXPECT_EQ(1, grid->FindBayByCameraId("D1$1$0$2"));
}
