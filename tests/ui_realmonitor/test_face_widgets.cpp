// Face pop-up, face strip and match list, offscreen: the pictures given to
// them are what they show.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include "FaceAlarmMaker.h"
#include "RealMonitorTestEnv.h"
#include "ui/RealMonitor/face/CFaceListDlg.h"
#include "ui/RealMonitor/face/CIvsFDlg.h"
#include "ui/RealMonitor/face/CMatchListDlg.h"
#include "ui/RealMonitor/face/QMatchItemView.h"
#include "ui/RealMonitor/face/QMatchView.h"
#include "ui/RealMonitor/face/QPixmapWidget.h"

using namespace Wyn;
using rmtest::Near;

namespace {

const QColor kFill(22, 27, 34);

class FaceWidgets : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // A picture file of one colour.
    QString Picture(const QString& name, const QColor& colour)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(rmtest::SolidJpeg(colour));
        return path;
    }
    static QColor Colour(int i) { return QColor::fromHsv((i * 37) % 360, 220, 230); }
    static QColor PixelAt(QWidget* top, QWidget* child, const QPoint& inChild)
    {
        return top->grab().toImage().pixelColor(child->mapTo(top, inChild));
    }
    static QColor Centre(QWidget* top, QWidget* child) { return PixelAt(top, child, child->rect().center()); }
    static void Enter(QWidget* w)
    {
        QEvent e(QEvent::Enter);
        QCoreApplication::sendEvent(w, &e);
    }
    static void Leave(QWidget* w)
    {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }

    QTemporaryDir m_dir;
};

TEST_F(FaceWidgets, TileShowsItsPictureOrItsEmptyLookAndOwnsItsFile)
{
    const QColor red(220, 30, 30);
    const QString path = Picture(QStringLiteral("tile.jpg"), red);
    struct Case {
        int mode;
        QColor empty;
    };
    for (const Case& c : {Case{0, kFill}, Case{1, rmtest::InvalidFaceColour()}}) {
        auto* tile = new QPixmapWidget(nullptr, c.mode);
        tile->resize(111, 131);
        EXPECT_TRUE(Near(tile->grab().toImage().pixelColor(55, 65), c.empty, 2)) << c.mode;
        tile->SetPicture(m_dir.path() + QStringLiteral("/missing.jpg"));
        EXPECT_TRUE(Near(tile->grab().toImage().pixelColor(55, 65), c.empty, 2)) << c.mode;
        delete tile;
    }
    auto* tile = new QPixmapWidget(nullptr, 1);
    tile->resize(111, 131);
    tile->SetPicture(path);
    EXPECT_TRUE(Near(tile->grab().toImage().pixelColor(55, 65), red));
    EXPECT_TRUE(QFile::exists(path));
    delete tile;
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(FaceWidgets, StripTakesOneFacePerTickNewestAtTheRight)
{
    CFaceListDlg strip;
    strip.resize(937, 142);
    QStringList paths;
    for (int i = 0; i < 9; ++i) {
        paths << Picture(QStringLiteral("face%1.jpg").arg(i), Colour(i));
        strip.AddFace("cam", QFile::encodeName(paths.last()).constData());
    }
    EXPECT_EQ(strip.Waiting().size(), 9);
    for (int t = 0; t < 8; ++t)
        strip.OnUpdateTimerOut();
    const QImage after8 = strip.grab().toImage();
    for (int s = 0; s < 8; ++s) {
        EXPECT_EQ(strip.Ring()[s]->geometry(), CFaceListDlg::SlotRect(s));
        EXPECT_TRUE(Near(after8.pixelColor(CFaceListDlg::SlotRect(s).center()), Colour(s))) << s;
    }
    EXPECT_EQ(CFaceListDlg::SlotRect(7), QRect(818, 6, 111, 131));

    strip.OnUpdateTimerOut(); // the ninth face pushes the first out
    EXPECT_FALSE(QFile::exists(paths[0]));
    EXPECT_TRUE(QFile::exists(paths[1]));
    const QImage after9 = strip.grab().toImage();
    EXPECT_TRUE(Near(after9.pixelColor(CFaceListDlg::SlotRect(0).center()), Colour(1)));
    EXPECT_TRUE(Near(after9.pixelColor(CFaceListDlg::SlotRect(7).center()), Colour(8)));
    EXPECT_TRUE(strip.Waiting().isEmpty());
}

TEST_F(FaceWidgets, PointerOnATileFreezesTheStripAndRefusesFaces)
{
    CFaceListDlg strip;
    strip.AddFace("cam", QFile::encodeName(Picture(QStringLiteral("a.jpg"), Colour(1))).constData());
    strip.AddFace("cam", QFile::encodeName(Picture(QStringLiteral("b.jpg"), Colour(2))).constData());
    strip.OnUpdateTimerOut();
    QPixmapWidget* tile = strip.Ring()[3];
    Enter(tile);
    EXPECT_EQ(tile->geometry(), QRect(QPoint(6 + 116 * 3 - 3, 3), QSize(116, 136)));
    strip.AddFace("cam", "refused.jpg");
    strip.OnUpdateTimerOut();
    EXPECT_EQ(strip.Waiting().size(), 1);
    EXPECT_EQ(strip.Ring()[7]->PicturePath(), m_dir.path() + QStringLiteral("/a.jpg"));
    Leave(tile);
    EXPECT_EQ(tile->geometry(), QRect(QPoint(6 + 116 * 3, 6), QSize(110, 130)));
    strip.OnUpdateTimerOut();
    EXPECT_EQ(strip.Ring()[7]->PicturePath(), m_dir.path() + QStringLiteral("/b.jpg"));
    EXPECT_EQ(tile->geometry(), CFaceListDlg::SlotRect(2)); // moved on, back to its slot size
}

TEST_F(FaceWidgets, StripQueueKeepsTheHundredNewestAndItsTimerMovesFaces)
{
    CFaceListDlg strip;
    for (int i = 0; i < 101; ++i)
        strip.AddFace("cam", QByteArray("face") + QByteArray::number(i));
    ASSERT_EQ(strip.Waiting().size(), 100);
    EXPECT_EQ(strip.Waiting().first().strImgPath, QStringLiteral("face1"));
    EXPECT_EQ(strip.Waiting().last().strImgPath, QStringLiteral("face100"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip.Waiting().size() == 99; }, 3000)) << strip.Waiting().size();
    EXPECT_EQ(strip.Ring()[7]->PicturePath(), QStringLiteral("face1"));
}

MatchPicInfo Match(const QString& detect, const QStringList& candidates, int similarity0)
{
    MatchPicInfo m;
    m.strDetectPic = QFile::encodeName(detect).toStdString();
    for (int i = 0; i < candidates.size() && i < 3; ++i)
        m.strCandidatePic[i] = QFile::encodeName(candidates[i]).toStdString();
    m.strName = "Lin Mei";
    m.strIdCode = "ID-0042-77";
    m.strSex = "woman";
    m.strDeviceName = "Gate device";
    m.strChannelName = "Gate channel";
    m.strCameraId = "17$1$0$2";
    m.bySimilarity[0] = (unsigned char)similarity0;
    m.bySimilarity[1] = 70;
    m.bySimilarity[2] = 60;
    m.nTime = 1399366987;
    return m;
}

TEST_F(FaceWidgets, MatchItemShowsItsPicturesCaptionsAndPersonData)
{
    CMatchListDlg list;
    list.resize(950, 388);
    const QString detect = Picture(QStringLiteral("d.jpg"), Colour(1));
    const QStringList cands = {Picture(QStringLiteral("c0.jpg"), Colour(2)),
                               Picture(QStringLiteral("c1.jpg"), Colour(3)),
                               Picture(QStringLiteral("c2.jpg"), Colour(4))};
    list.AddMatch(Match(detect, cands, 87));
    QMatchView* view = list.View();
    EXPECT_EQ(view->WaitingCount(), 1);
    EXPECT_TRUE(view->Items().isEmpty());
    view->OnUpdateTimerOut();
    ASSERT_EQ(view->Items().size(), 1);
    EXPECT_EQ(view->height(), 198);
    QMatchItemView* item = view->Items()[0];
    EXPECT_EQ(item->geometry(), QRect(QPoint(6, 6), QPoint(view->width() - 12, 198)));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(item->Tile(k)->geometry(), QRect(QPoint(10 + 145 * k, 8), QPoint(140 + 145 * k, 153)));
        EXPECT_TRUE(Near(Centre(view, item->Tile(k)), Colour(k + 1))) << k;
    }
    EXPECT_EQ(item->Caption(0)->text(), QStringLiteral("DetectionFace"));
    EXPECT_EQ(item->Caption(1)->text(), QStringLiteral("candidate(conform:87%%)"));
    EXPECT_EQ(item->Caption(2)->text(), QStringLiteral("candidate(conform:70%%)"));
    const QStringList texts = {"The target information in DB",
                               "Name:",
                               "Lin Mei",
                               "ID Code:",
                               "ID-0042-77",
                               "Sex:",
                               "woman",
                               "Video information",
                               "Device Name:",
                               "Gate device",
                               "Channel Name:",
                               "Gate channel",
                               "Detect Time:",
                               "2014-05-06 09:03:07"}; // the test runs in UTC
    for (int k = 0; k < 14; ++k)
        EXPECT_EQ(item->Info(k)->text(), texts[k]) << k;
    EXPECT_EQ(item->Info(2)->geometry(), QRect(QPoint(700, 26), QPoint(849, 45)));
    EXPECT_TRUE(item->Info(7)->font().bold());
    // Not hovered: the item's own fill around its tiles.
    EXPECT_TRUE(Near(PixelAt(view, item, QPoint(5, 100)), QColor(45, 54, 67), 2));
    Enter(item);
    EXPECT_TRUE(Near(PixelAt(view, item, QPoint(5, 100)), QColor(54, 65, 79), 2));
    Leave(item);
}

TEST_F(FaceWidgets, ResultWithoutCandidatePicturesShowsInvalidFacesAndPlainCaptions)
{
    QMatchView view;
    view.resize(950, 10);
    view.LayoutSlots();
    view.AddMatch(Match(Picture(QStringLiteral("d.jpg"), Colour(5)), {}, 0));
    view.OnUpdateTimerOut();
    ASSERT_EQ(view.Items().size(), 1);
    QMatchItemView* item = view.Items()[0];
    EXPECT_EQ(item->Caption(1)->text(), QStringLiteral("candidate(good)"));
    EXPECT_EQ(item->Caption(2)->text(), QStringLiteral("candidate(preferably)"));
    EXPECT_EQ(item->Caption(3)->text(), QStringLiteral("candidate(normal)"));
    for (int k = 1; k < 4; ++k)
        EXPECT_TRUE(Near(Centre(&view, item->Tile(k)), rmtest::InvalidFaceColour(), 2)) << k;
    EXPECT_TRUE(Near(Centre(&view, item->Tile(0)), Colour(5)));
}

TEST_F(FaceWidgets, ListKeepsTwentyNewestAndDeletesTheFilesOfTheOldest)
{
    QMatchView view;
    view.resize(950, 10);
    view.LayoutSlots();
    QStringList detects;
    for (int i = 0; i < 21; ++i) {
        detects << Picture(QStringLiteral("d%1.jpg").arg(i), Colour(i));
        view.AddMatch(Match(detects.last(), {Picture(QStringLiteral("c%1.jpg").arg(i), Colour(i + 1))}, 50 + i));
        view.OnUpdateTimerOut();
    }
    ASSERT_EQ(view.Items().size(), 20);
    EXPECT_EQ(view.height(), 20 * 198);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(view.Items()[k]->Tile(0)->PicturePath(), detects[20 - k]) << k;
    EXPECT_FALSE(QFile::exists(detects[0]));
    EXPECT_FALSE(QFile::exists(m_dir.path() + QStringLiteral("/c0.jpg")));
    EXPECT_TRUE(QFile::exists(detects[1]));
    EXPECT_EQ(view.Items()[19]->geometry().top(), 6 + 198 * 19);

    // Pointer on an item: results are dropped until it leaves.
    Enter(view.Items()[0]);
    view.AddMatch(Match(detects[20], {}, 1));
    EXPECT_EQ(view.WaitingCount(), 0);
    Leave(view.Items()[0]);
    view.AddMatch(Match(detects[20], {}, 1));
    EXPECT_EQ(view.WaitingCount(), 1);
}

class FacePopup : public FaceWidgets {
protected:
    int Send(CIvsFDlg& dlg, const rmtest::FaceAlarm& alarm, int alarmDataLength = -1)
    {
        QByteArray data = alarm.AlarmData();
        if (alarmDataLength > data.size())
            data.append(QByteArray(alarmDataLength - data.size(), 'z'));
        QByteArray pic = alarm.PicData();
        return dlg.AddFacePic(QStringLiteral("17$1$0$2"), 579, 279, QStringLiteral("Gate channel"),
                              QStringLiteral("Gate device"), 1399366987, QStringLiteral("face"), data.data(),
                              data.size(), pic.data(), pic.size());
    }
    rmtest::FaceAlarm Alarm(const QColor& face, const QColor& candidate)
    {
        rmtest::FaceAlarm alarm;
        alarm.face = rmtest::SolidJpeg(face);
        rmtest::Candidate c;
        c.name = "Lin Mei";
        c.similarity = 87;
        c.picture = rmtest::SolidJpeg(candidate);
        alarm.candidates << c;
        return alarm;
    }
};

TEST_F(FacePopup, AlarmPicturesReachTheStripAndTheMatchList)
{
    const QString root = m_dir.path() + QStringLiteral("/pictures");
    auto* dlg = new CIvsFDlg(nullptr, root);
    EXPECT_FALSE(dlg->isVisible()); // faces arrive while hidden
    EXPECT_EQ(dlg->objectName(), QStringLiteral("QIvsFDialog"));
    const QColor face(230, 40, 40), candidate(40, 40, 230);
    ASSERT_EQ(Send(*dlg, Alarm(face, candidate), 300000), 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dlg->FaceList()->Waiting().size() == 1 && dlg->MatchList()->View()->WaitingCount() == 1; }, 5000));
    dlg->FaceList()->OnUpdateTimerOut();
    dlg->MatchList()->View()->OnUpdateTimerOut();
    dlg->show();

    QPixmapWidget* newest = dlg->FaceList()->Ring()[7];
    EXPECT_TRUE(Near(Centre(dlg, newest), face));
    ASSERT_EQ(dlg->MatchList()->View()->Items().size(), 1);
    QMatchItemView* item = dlg->MatchList()->View()->Items()[0];
    EXPECT_TRUE(Near(Centre(dlg, item->Tile(0)), face));
    EXPECT_TRUE(Near(Centre(dlg, item->Tile(1)), candidate));
    EXPECT_EQ(item->Caption(1)->text(), QStringLiteral("candidate(conform:87%%)"));
    EXPECT_EQ(item->Info(2)->text(), QStringLiteral("Lin Mei"));
    const QImage shot = dlg->grab().toImage();
    shot.save(rmtest::ScreenshotPath(QStringLiteral("face_popup.png")));
    EXPECT_TRUE(Near(shot.pixelColor(5, 30), QColor(219, 221, 225), 2));

    const QString stripFile = newest->PicturePath();
    const QString matchFile = item->Tile(1)->PicturePath();
    EXPECT_TRUE(stripFile.startsWith(root + QStringLiteral("/FaceDetect/17$1$0$2/1/")));
    EXPECT_TRUE(QFile::exists(stripFile));
    EXPECT_TRUE(QFile::exists(matchFile));
    delete dlg;
    EXPECT_FALSE(QFile::exists(stripFile));
    EXPECT_FALSE(QFile::exists(matchFile));
}

TEST_F(FacePopup, LayoutFollowsTheWidthAndExpandCollapseClose)
{
    CIvsFDlg dlg(nullptr, m_dir.path());
    dlg.show();
    const int w = 1000;
    EXPECT_EQ(dlg.size(), QSize(1000, 635));
    EXPECT_EQ(dlg.FaceList()->geometry(), QRect(QPoint(31, 45), QPoint(w - 33, 186)));
    EXPECT_EQ(dlg.ExpandButton()->geometry(), QRect(QPoint(w / 2 - 75, 197), QPoint(w / 2 + 73, 214)));
    EXPECT_EQ(dlg.CloseButton()->geometry(), QRect(QPoint(w - 25, 5), QPoint(w - 9, 20)));
    const QRect listRect(QPoint(25, 230), QPoint(w - 26, 617));
    EXPECT_EQ(dlg.MatchList()->geometry(), listRect);

    QTest::mouseClick(dlg.ExpandButton(), Qt::LeftButton);
    EXPECT_FALSE(dlg.IsExpanded());
    EXPECT_EQ(dlg.size(), QSize(1000, 218));
    EXPECT_EQ(dlg.MatchList()->geometry(), listRect); // left where it was, outside the view
    QTest::mouseClick(dlg.ExpandButton(), Qt::LeftButton);
    EXPECT_TRUE(dlg.IsExpanded());
    EXPECT_EQ(dlg.size(), QSize(1000, 635));
    EXPECT_EQ(dlg.MatchList()->geometry(), listRect);

    QTest::mouseClick(dlg.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(FacePopup, DestroyingWhileAlarmsAreInFlightDoesNotWait)
{
    for (int round = 0; round < 3; ++round) {
        auto* dlg = new CIvsFDlg(nullptr, m_dir.path() + QStringLiteral("/r%1").arg(round));
        for (int i = 0; i < 20; ++i)
            ASSERT_EQ(Send(*dlg, Alarm(Colour(i), Colour(i + 1))), 0);
        if (round > 0) { // let the writer reach a notice that waits for this thread
            ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->FaceList()->Waiting().isEmpty(); }, 5000));
        }
        delete dlg;
    }
}

} // namespace
