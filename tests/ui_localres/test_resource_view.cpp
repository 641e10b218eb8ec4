// The resource view's grid, items and zoom offscreen: layout, loading one
// picture a tick, selection, removal and moves; and the module's paging of a
// result list through deletions as the right-click action reports them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "tests/fakes/PictureLook.h"
#include "tests/ui_common/KitTestEnv.h"
#include "ui/localres/QLocalResMgrCtrl.h"
#include "ui/localres/QResMgrMenu.h"
#include "ui/localres/QResMgrRClickAction.h"
#include "ui/localres/QResBaseViewWidget.h"
#include "ui/localres/QResViewCtrl.h"
#include "ui/localres/QResViewWidget.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/localres/QResWnd.h"

namespace {

using namespace Wyn;

ResFileItem_Info_t Item(int id, int kind, const QString& path = QString())
{
    ResFileItem_Info_t item;
    item.nId = id;
    item.nResType = kind;
    item.SetName(QStringLiteral("item%1").arg(id));
    item.SetFullPath(path.isEmpty() ? QStringLiteral("/no/such/item%1.bmp").arg(id) : path);
    return item;
}

ResFile_List Items(int n, int firstRecord = 1 << 30)
{
    ResFile_List list;
    for (int i = 0; i < n; ++i)
        list << Item(i + 1, i >= firstRecord ? LOCALRES_RECORD : LOCALRES_PICTURE);
    return list;
}

class Grid : public ::testing::Test {
protected:
    void SetUp() override
    {
        area.setGeometry(0, 0, 501, 400); // right edge 500
        grid = new QResViewWidget(&area, true);
        grid->SetScrollArea(&area);
        area.setWidget(grid);
    }
    QScrollArea area;
    QResViewWidget* grid = nullptr;
};

TEST_F(Grid, RowsWrapAtTheScrollAreasRightEdge)
{
    grid->SetItemSize(100, 80);
    ASSERT_EQ(0, grid->SetItems(Items(6)));
    const int rights[] = {104, 209, 314, 419, 104, 209};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const QRect g = grid->Item(i)->geometry();
        EXPECT_EQ(g.right(), rights[i]);
        EXPECT_EQ(g.top(), i < 4 ? 5 : 5 + 80 + 5);
    }
    EXPECT_EQ(grid->minimumWidth(), 500 - 0 - 19);
    EXPECT_EQ(grid->minimumHeight(), grid->Item(5)->geometry().bottom());
    // A removal keeps the indices and closes the gap.
    QSignalSpy removed(grid, &QResViewWidget::sgnResFileDel);
    ASSERT_EQ(0, grid->RemoveItem(LOCALRES_PICTURE, 2));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][0].value<ResFile_List>().size(), 1);
    EXPECT_EQ(grid->NextItem(0), 2);
    EXPECT_EQ(grid->Item(2)->geometry().right(), 209);
    EXPECT_EQ(grid->Item(4)->geometry().top(), 5);      // the fifth moved up a row
    ASSERT_EQ(0, grid->RemoveItem(LOCALRES_RECORD, 3)); // kind differs: nothing matches
    EXPECT_TRUE(removed[1][0].value<ResFile_List>().isEmpty());
    EXPECT_EQ(-1, grid->SetItems({}));
    EXPECT_EQ(grid->ItemCount(), 0);
    EXPECT_FALSE(grid->IsLoading());
}

TEST_F(Grid, PicturesLoadOnePerTickAndRecordingsWithoutABackgroundAskNothing)
{
    QTemporaryDir dir;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("p.bmp"));
    ASSERT_TRUE(image.save(path));
    ResFile_List list;
    for (int i = 0; i < 5; ++i)
        list << Item(i + 1, i == 1 || i == 3 ? LOCALRES_RECORD : LOCALRES_PICTURE, path);
    grid->SetItemSize(100, 80);
    ASSERT_TRUE(grid->BackgroundPath().isEmpty());
    ASSERT_EQ(0, grid->SetItems(list));
    EXPECT_TRUE(grid->IsLoading());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid->IsLoading(); }, 5000));
    EXPECT_EQ(grid->LoadPosition(), 0);
    QTest::qWait(50); // the queued requests
    for (int i = 0; i < 5; ++i) {
        const bool record = i == 1 || i == 3;
        EXPECT_EQ(grid->Item(i)->PictureWnd()->Picture().isNull(), record) << i;
        EXPECT_EQ(grid->Item(i)->PictureWnd()->PicturePath().isEmpty(), record) << i;
    }
    // A move updates the recording's path and asks for no picture.
    ResFileItem_Info_t moved = list[1];
    moved.SetFullPath(QStringLiteral("/elsewhere/r.zav"));
    QSignalSpy cut(grid, &QResViewWidget::sgnResFileCut);
    ASSERT_EQ(0, grid->UpdateMovedItem(&moved));
    ASSERT_EQ(cut.count(), 1);
    EXPECT_EQ(cut[0][0].value<ResFile_List>()[0].FullPath(), QStringLiteral("/elsewhere/r.zav"));
    EXPECT_EQ(grid->Item(1)->Info().FullPath(), QStringLiteral("/elsewhere/r.zav"));
    QTest::qWait(50);
    EXPECT_TRUE(grid->Item(1)->PictureWnd()->PicturePath().isEmpty());
    // An empty path keeps the picture there is.
    emit grid->Item(0)->PictureWnd()->sgnSetPixmap(QString(), true);
    QTest::qWait(50);
    EXPECT_FALSE(grid->Item(0)->PictureWnd()->Picture().isNull());
}

// Without a background picture a recording the console wrote keeps the framed placeholder, though
// its video could be read; the picture after it loads.
TEST_F(Grid, RecordingsWithoutABackgroundKeepThePlaceholder)
{
    const QString data = qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/tests/ui_localres/data/");
    QTemporaryDir dir;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString picture = dir.filePath(QStringLiteral("p.bmp"));
    ASSERT_TRUE(image.save(picture));
    ResFile_List list;
    list << Item(1, LOCALRES_RECORD, data + QStringLiteral("roof_east.zav"))
         << Item(2, LOCALRES_RECORD, data + QStringLiteral("roof_north.zav")) << Item(3, LOCALRES_PICTURE, picture);
    ASSERT_TRUE(QFile::exists(list[0].FullPath()));
    grid->SetItemSize(252, 189);
    ASSERT_TRUE(grid->BackgroundPath().isEmpty());
    area.show();
    ASSERT_EQ(0, grid->SetItems(list));
    auto shown = [&](int i) { return !grid->Item(i)->PictureWnd()->Picture().isNull(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(2); }, 10000));
    EXPECT_FALSE(QTest::qWaitFor([&] { return shown(0) || shown(1); }, 2000));
    for (int i : {0, 1}) {
        const QImage drawn = grid->Item(i)->PictureWnd()->grab().toImage();
        EXPECT_LT(looktest::DarkShare(drawn), 0.2) << i;
    }
}

TEST_F(Grid, SelectionByClickCtrlShiftAndRightClick)
{
    grid->SetItemSize(100, 80);
    ASSERT_EQ(0, grid->SetItems(Items(6)));
    auto selected = [&] {
        QList<int> s;
        for (int i = grid->NextSelected(-1); i >= 0; i = grid->NextSelected(i))
            s << i;
        return s;
    };
    QSignalSpy clicked(grid, &QResViewWidget::sgnClickedItem);
    QSignalSpy rclicked(grid, &QResViewWidget::sgnRClickedItem);
    // Shift with no click before selects from 0.
    emit grid->Item(2)->PictureWnd()->sgnShiftClick(2);
    EXPECT_EQ(selected(), (QList<int>{0, 1, 2}));
    emit grid->Item(4)->PictureWnd()->sgnClick(4, 1, 1, false);
    EXPECT_EQ(selected(), QList<int>{4});
    emit grid->Item(1)->PictureWnd()->sgnClick(1, 1, 1, true);
    EXPECT_EQ(selected(), (QList<int>{1, 4}));
    EXPECT_EQ(grid->ClickList(), (QList<int>{4, 1}));
    emit grid->Item(4)->PictureWnd()->sgnClick(4, 1, 1, true); // Ctrl on a selected one
    EXPECT_EQ(selected(), QList<int>{1});
    EXPECT_EQ(grid->ClickList(), QList<int>{1});
    emit grid->Item(3)->PictureWnd()->sgnClick(3, 1, 1, true);
    EXPECT_EQ(clicked.count(), 4);
    // A right-click on an unselected item keeps a multiple selection, adds it, and
    // reports the lowest selected index.
    emit grid->Item(5)->PictureWnd()->sgnRClick(5, 7, 8);
    QTest::qWait(20);
    EXPECT_EQ(selected(), (QList<int>{1, 3, 5}));
    ASSERT_EQ(rclicked.count(), 1);
    EXPECT_EQ(rclicked[0][0].toInt(), 1);
    EXPECT_EQ(grid->Anchor(), 5);
    // With a single selection a right-click makes the clicked item the only one.
    emit grid->Item(0)->PictureWnd()->sgnClick(0, 1, 1, false);
    emit grid->Item(2)->PictureWnd()->sgnRClick(2, 7, 8);
    QTest::qWait(20);
    EXPECT_EQ(selected(), QList<int>{2});
}

// Inside the console's sheet, the pager's and the zoom's buttons draw their own pictures.
TEST(ResourceView, PagerAndZoomButtonsDrawTheirPictures)
{
    QFile console(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(console.open(QIODevice::ReadOnly));
    QWidget control;
    control.setStyleSheet(QString::fromUtf8(console.readAll()));
    control.resize(777, 398);
    auto* view = new QResViewCtrl(&control);
    view->resize(777, 398);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    const QImage shot = control.grab().toImage();
    QList<QImage> pictures;
    for (const char* name : {"m_btnPrePage", "m_btnNextPage", "m_btnZoomIn", "m_btnZoomOut"}) {
        auto* b = view->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(nullptr, b) << name;
        const QImage picture = shot.copy(QRect(b->mapTo(&control, QPoint(0, 0)), b->size()).adjusted(2, 2, -2, -2));
        EXPECT_GT(looktest::DrawnPixels(picture), 8) << name << " draws one flat colour";
        for (const QImage& other : pictures)
            EXPECT_NE(other, picture) << name << " looks like another button";
        pictures << picture;
    }
}

// Inside the console's sheet, a picture's file name under it reads against the dark ground (4.5:1 at least).
TEST(ResourceView, FileNameStripReadsOnTheDarkGround)
{
    QFile console(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(console.open(QIODevice::ReadOnly));
    QWidget control;
    control.setStyleSheet(QString::fromUtf8(console.readAll()));
    auto* item = new QResBaseViewWidget(0, &control, false, true);
    ResFileItem_Info_t info;
    info.SetName(QStringLiteral("North Site NVR_2026_12_31_18_01_54.bmp"));
    item->SetInfo(&info);
    item->resize(240, 200);
    item->SetSize(240, 200);
    control.resize(240, 200);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    ASSERT_FALSE(item->NameStrip()->text().isEmpty());
    const QImage strip =
        control.grab(QRect(item->NameStrip()->mapTo(&control, QPoint(0, 0)), item->NameStrip()->size())).toImage();
    EXPECT_GE(looktest::TextContrast(strip), 4.5);
}

TEST(ResourceView, ZoomLevelsGiveTheirItemSizesAndStopAtBothEnds)
{
    QResViewCtrl view;
    view.resize(777, 398);
    view.show();
    ASSERT_EQ(0, view.Grid()->SetItems(Items(3)));
    const QSize sizes[] = {{88, 66}, {120, 90}, {148, 111}, {252, 189}};
    EXPECT_EQ(view.ZoomLevel(), 4);
    EXPECT_EQ(view.Grid()->ItemSize(), sizes[3]);
    for (int level = 3; level >= 1; --level) {
        view.OnClickBtnZoomIn();
        EXPECT_EQ(view.ZoomLevel(), level);
        EXPECT_EQ(view.ZoomSlider()->value(), level);
        EXPECT_EQ(view.Grid()->ItemSize(), sizes[level - 1]);
        EXPECT_EQ(view.Grid()->Item(0)->size(), sizes[level - 1]);
    }
    view.OnClickBtnZoomIn();
    EXPECT_EQ(view.ZoomLevel(), 1);
    view.ZoomSlider()->setValue(4);
    EXPECT_EQ(view.Grid()->ItemSize(), sizes[3]);
    view.OnClickBtnZoomOut();
    EXPECT_EQ(view.ZoomLevel(), 4);
    view.SetDefaultThumbPath(QStringLiteral("/thumbs/"));
    EXPECT_EQ(view.Grid()->KindPixmapPath(LOCALRES_PICTURE), QStringLiteral("/thumbs/DefImage_252_189.bmp"));
    EXPECT_EQ(view.Grid()->KindPixmapPath(LOCALRES_RECORD), QStringLiteral("/thumbs/DefVideo_252_189.bmp"));
    // A press on the slider first sets the nearest level, an exact half going down;
    // presses outside it are swallowed.
    QSlider* slider = view.ZoomSlider();
    ASSERT_EQ(slider->width(), 120);
    const struct {
        int x, level;
        bool swallowed;
    } presses[] = {{0, 1, false},   {15, 1, false},  {46, 2, false}, {45, 1, false},
                   {105, 3, false}, {120, 4, false}, {121, 4, true}, {-1, 4, true}};
    for (const auto& c : presses) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(c.x, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        EXPECT_EQ(view.eventFilter(slider, &press), c.swallowed) << c.x;
        EXPECT_EQ(view.ZoomLevel(), c.level) << c.x;
    }
    // Page label and buttons.
    view.SetResInfo(3, 1, 1, 1);
    EXPECT_EQ(view.PageLabel()->text(), QStringLiteral("1/1"));
    EXPECT_EQ(view.PicLabel()->text(), QStringLiteral("Pic:3"));
    EXPECT_EQ(view.RecLabel()->text(), QStringLiteral("Rec:1"));
    EXPECT_FALSE(view.PrePageButton()->isEnabled());
    EXPECT_FALSE(view.NextPageButton()->isEnabled());
    view.SetResInfo(3, 1, 2, 3);
    EXPECT_TRUE(view.PrePageButton()->isEnabled());
    EXPECT_TRUE(view.NextPageButton()->isEnabled());
    // Files chosen from disk: pictures by their extension in any case.
    QSignalSpy video(&view, &QResViewCtrl::sgnOpenLocalVideo), image(&view, &QResViewCtrl::sgnOpenLocalImage);
    for (const char* path : {"/r/a.BMP", "/r/b.jpg", "/r/c.zav", "/r/d.HAV"})
        view.OpenChosenFile(QLatin1String(path));
    EXPECT_EQ(image.count(), 2);
    EXPECT_EQ(video.count(), 2);
}

// The module's paging through a result list of n pictures, as the right-click
// action reports deletions: sgnSubCurrentPage first, then one removal each.
class Paging : public ::testing::Test {
protected:
    void Show(int n)
    {
        PicCaptureInfoSet set;
        for (int i = 0; i < n; ++i) {
            PicCaptureInfo row;
            row.nID = i + 1;
            CopyField(row.szFilePath, (dir.path() + QLatin1Char('/')).toUtf8().constData());
            CopyField(row.szFileName, QStringLiteral("p%1.bmp").arg(i + 1).toUtf8().constData());
            QFile f(dir.filePath(QStringLiteral("p%1.bmp").arg(i + 1)));
            f.open(QIODevice::WriteOnly);
            set[i] = row;
        }
        QSignalSpy shown(&module, &QLocalResMgrCtrl::sgnResultShown);
        module.OnQueryResultNotify(set, RecordInfoSet(), 0);
        ASSERT_TRUE(shown.wait(10000));
    }
    void Delete(const QList<int>& ids)
    {
        module.OnSubCurrentPage(ids.size());
        for (int id : ids)
            module.OnResFileDel({Item(id, LOCALRES_PICTURE)});
    }
    QList<int> OnShow() const
    {
        QList<int> ids;
        QResViewWidget* grid = module.View()->Grid();
        for (int i = grid->NextItem(-1); i >= 0; i = grid->NextItem(i))
            ids << grid->GetItemInfo(i)->nId;
        return ids;
    }
    static QList<int> Range(int from, int to)
    {
        QList<int> r;
        for (int i = from; i <= to; ++i)
            r << i;
        return r;
    }
    QTemporaryDir dir;
    QLocalResMgrCtrl module;
};

TEST_F(Paging, PageCounts)
{
    const int cases[][2] = {{0, 1}, {1, 1}, {32, 1}, {33, 2}, {64, 2}, {65, 3}, {69, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(QLocalResMgrCtrl::PageCount(c[0]), c[1]) << c[0];
}

TEST_F(Paging, DeletingTheWholeLastPageShowsThePageBefore)
{
    ASSERT_NO_FATAL_FAILURE(Show(69));
    EXPECT_EQ(module.View()->PageLabel()->text(), QStringLiteral("1/3"));
    module.OnNextPgeClicked();
    module.OnNextPgeClicked();
    module.OnNextPgeClicked(); // stays on the last
    EXPECT_EQ(module.CurrentPage(), 3);
    EXPECT_EQ(OnShow(), Range(65, 69));
    Delete(Range(65, 69));
    EXPECT_EQ(module.CurrentPage(), 2);
    EXPECT_EQ(module.Pages(), 2);
    EXPECT_EQ(OnShow(), Range(33, 64));
    EXPECT_EQ(module.DeleteCountdown(), -1);
    EXPECT_EQ(module.View()->PageLabel()->text(), QStringLiteral("2/2"));
    EXPECT_EQ(module.View()->PicLabel()->text(), QStringLiteral("Pic:64"));
}

TEST_F(Paging, DeletingPartOfTheLastPageKeepsIt)
{
    ASSERT_NO_FATAL_FAILURE(Show(69));
    module.OnNextPgeClicked();
    module.OnNextPgeClicked();
    Delete({65, 67, 69});
    EXPECT_EQ(module.CurrentPage(), 3);
    EXPECT_EQ(module.Pages(), 3);
    EXPECT_EQ(module.Items().size(), 66);
    // The view took the items out itself; the module leaves the page as it is.
    module.OnPrePageClicked();
    module.OnNextPgeClicked();
    EXPECT_EQ(OnShow(), (QList<int>{66, 68}));
}

TEST_F(Paging, DeletingAllOfPageOneShowsTheItemsThatFollowed)
{
    ASSERT_NO_FATAL_FAILURE(Show(69));
    Delete(Range(1, 32));
    EXPECT_EQ(module.CurrentPage(), 1);
    EXPECT_EQ(module.Pages(), 2);
    EXPECT_EQ(OnShow(), Range(33, 64));
    module.OnPrePageClicked(); // stays on page 1
    EXPECT_EQ(module.CurrentPage(), 1);
}

TEST_F(Paging, MissingFilesAndRowsClimbingOutOfTheirFolderAreNotListed)
{
    PicCaptureInfoSet set;
    const char* names[] = {"here.bmp", "gone.bmp", "../here.bmp", "here.bmp"};
    const char* folders[] = {"/", "/", "/", "/sub/../"};
    QDir().mkpath(dir.filePath(QStringLiteral("sub")));
    QFile(dir.filePath(QStringLiteral("here.bmp"))).open(QIODevice::WriteOnly);
    for (int i = 0; i < 4; ++i) {
        PicCaptureInfo row;
        row.nID = i + 1;
        CopyField(row.szFilePath, (dir.path() + QLatin1String(folders[i])).toUtf8().constData());
        CopyField(row.szFileName, names[i]);
        set[i] = row;
    }
    RecordInfoSet records;
    LocalRecInfo rec;
    rec.nID = 7;
    CopyField(rec.szFilePath, dir.path().toUtf8().constData()); // no trailing separator
    CopyField(rec.szFileName, "here.bmp");
    records[0] = rec;
    QSignalSpy shown(&module, &QLocalResMgrCtrl::sgnResultShown);
    module.OnQueryResultNotify(set, records, 2);
    ASSERT_TRUE(shown.wait(10000));
    ASSERT_EQ(module.Items().size(), 2);
    EXPECT_EQ(module.Items()[0].nId, 1);
    EXPECT_EQ(module.Items()[0].FullPath(), dir.filePath(QStringLiteral("here.bmp")));
    EXPECT_EQ(module.Items()[1].nId, 7);
    EXPECT_EQ(module.Items()[1].FullPath(), dir.filePath(QStringLiteral("here.bmp")));
    EXPECT_EQ(module.PictureCount(), 1);
    EXPECT_EQ(module.RecordCount(), 1);
    EXPECT_TRUE(module.Notice()->Notices().isEmpty() && module.Notice()->CurrentNotice().isEmpty());
    // Nothing found of either kind: both notices, pictures first.
    module.OnQueryResultNotify({}, {}, 2);
    ASSERT_TRUE(shown.wait(10000));
    QStringList texts = module.Notice()->Notices();
    texts.prepend(module.Notice()->CurrentNotice());
    texts.removeAll(QString());
    texts.removeDuplicates(); // the one on show may still head the queue
    EXPECT_EQ(texts, (QStringList{"No Local picture", "No Local record"}));
    EXPECT_EQ(module.View()->PageLabel()->text(), QStringLiteral("1/1"));
}

} // namespace

namespace {

// The right-click action's checks before an operation is queued.
class Action : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        area.setGeometry(0, 0, 501, 400);
        grid = new QResViewWidget(&area, true);
        grid->SetScrollArea(&area);
        area.setWidget(grid);
        grid->SetItemSize(100, 80);
        action.SetView(grid);
    }
    // Files of these sizes (sparse), shown and all selected.
    void Show(const QList<qint64>& sizes, int records = 0)
    {
        ResFile_List list;
        for (int i = 0; i < sizes.size(); ++i) {
            const QString path = dir.filePath(QStringLiteral("f%1").arg(i));
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(sizes[i]));
            list << Item(i + 1, i < sizes.size() - records ? LOCALRES_PICTURE : LOCALRES_RECORD, path);
        }
        ASSERT_EQ(0, grid->SetItems(list));
        for (int i = 0; i < sizes.size(); ++i)
            grid->SetSelected(i, true);
    }
    QTemporaryDir dir;
    QScrollArea area;
    QResViewWidget* grid = nullptr;
    QResMgrRClickAction action{&area};
};

TEST_F(Action, LargeSelectionsAskFirstAndCancelLeavesNoMark)
{
    const qint64 limit = 20LL * 1024 * 1024;
    const struct {
        qint64 second;
        const char* answers;
        bool asked;
    } cases[] = {{limit - 1 - 1000, "cancel", false}, {limit - 1000, "cancel", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        ASSERT_NO_FATAL_FAILURE(Show({1000, c.second}));
        kittest::MessageBoxAnswerer answerer({QLatin1String(c.answers), QLatin1String(c.answers)});
        action.OnMenuAction(RESMENU_DELETE);
        QTest::qWait(50);
        const QStringList expected = c.asked ? QStringList{"This file is Over Large! Continu or Cancel"}
                                             : QStringList{"Are you sure to delete selected items?"};
        EXPECT_EQ(answerer.Texts(), expected);
        EXPECT_FALSE(action.IsBusy(*grid->GetItemInfo(0)));
        EXPECT_TRUE(QFile::exists(grid->GetItemInfo(0)->FullPath()));
    }
}

TEST_F(Action, ItemsUnderAnOperationAreNamedAndTheOthersGoAhead)
{
    // Without components the action hears no outcome: its first delete keeps its marks.
    ASSERT_NO_FATAL_FAILURE(Show({10, 20, 30}, 1));
    QSignalSpy closing(&action, &QResMgrRClickAction::sgnDeleteRecordFile);
    grid->SetSelected(1, false);
    {
        kittest::MessageBoxAnswerer answerer({"ok"});
        action.OnMenuAction(RESMENU_DELETE);
        QTest::qWait(50);
    }
    ASSERT_EQ(closing.count(), 1); // the recording, before the delete is queued
    EXPECT_TRUE(action.IsBusy(*grid->GetItemInfo(0)));
    EXPECT_FALSE(action.IsBusy(*grid->GetItemInfo(1)));
    grid->SetSelected(1, true);
    kittest::MessageBoxAnswerer answerer({"ok"});
    action.OnMenuAction(RESMENU_DELETE);
    QTest::qWait(50);
    ASSERT_NE(action.Notice(), nullptr);
    QStringList texts = action.Notice()->Notices();
    texts.prepend(action.Notice()->CurrentNotice());
    EXPECT_TRUE(texts.contains(QStringLiteral("those file  item1 item3 is operatoring, please wait!")))
        << texts.join('|').toStdString();
    EXPECT_TRUE(action.IsBusy(*grid->GetItemInfo(1))); // it went ahead
    EXPECT_EQ(closing.count(), 1);                     // the busy recording was not offered again
    // The menu: Open Content only for one item; Send Mail and Print never shown.
    QResMgrMenu* menu = action.Menu();
    menu->ResetMenu(true, true);
    EXPECT_FALSE(menu->Entry(RESMENU_OPEN_CONTENT)->isEnabled());
    menu->ResetMenu(true, false);
    EXPECT_TRUE(menu->Entry(RESMENU_OPEN_CONTENT)->isEnabled());
    EXPECT_FALSE(menu->Entry(RESMENU_SEND_MAIL)->isVisible());
    EXPECT_FALSE(menu->Entry(RESMENU_PRINT)->isVisible());
}

} // namespace
