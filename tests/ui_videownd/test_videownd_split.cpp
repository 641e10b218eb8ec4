// Split geometry of the grid, "WndSplit.xml" and the custom split dialog.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "VideoTestEnv.h"
#include "ui/VideoWnd/QCustomSplitDlg.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSplitEditArea.h"
#include "ui/VideoWnd/QWndSplitTable.h"

using namespace Wyn;

namespace {

QVector<QRect> GridRects(QSmartWnd& grid)
{
    QVector<QRect> out;
    for (int i = 0; i < grid.VisibleWndCount(); ++i)
        out.append(grid.WndRect(i));
    return out;
}

struct SplitCase {
    int split;
    QSize size;
    QVector<QRect> rects;
};

} // namespace

TEST(VideoWndSplit, UnevenSplitsGiveTheirWindowsAtHandWrittenRectangles)
{
    QWndSplitTable::ResetToBuiltIn();
    const SplitCase cases[] = {
        {1, {800, 600}, {{0, 0, 800, 600}}},
        {4, {1001, 757}, {{0, 0, 500, 378}, {500, 0, 501, 378}, {0, 378, 500, 379}, {500, 378, 501, 379}}},
        // one large window over 2 x 2 of 3 x 3, five small ones
        {6,
         {800, 600},
         {{0, 0, 533, 400},
          {533, 0, 267, 200},
          {533, 200, 267, 200},
          {0, 400, 266, 200},
          {266, 400, 267, 200},
          {533, 400, 267, 200}}},
        // one large window over 3 x 3 of 4 x 4, seven small ones
        {8,
         {800, 600},
         {{0, 0, 600, 450},
          {600, 0, 200, 150},
          {600, 150, 200, 150},
          {600, 300, 200, 150},
          {0, 450, 200, 150},
          {200, 450, 200, 150},
          {400, 450, 200, 150},
          {600, 450, 200, 150}}},
        // a large centre of 4 x 4, twelve around
        {13,
         {800, 600},
         {{0, 0, 200, 150},
          {200, 0, 200, 150},
          {400, 0, 200, 150},
          {600, 0, 200, 150},
          {0, 150, 200, 150},
          {200, 150, 400, 300},
          {600, 150, 200, 150},
          {0, 300, 200, 150},
          {600, 300, 200, 150},
          {0, 450, 200, 150},
          {200, 450, 200, 150},
          {400, 450, 200, 150},
          {600, 450, 200, 150}}},
    };
    for (const SplitCase& c : cases) {
        QSmartWnd grid;
        grid.resize(c.size);
        grid.show();
        ASSERT_EQ(grid.SetSplitNum(c.split), 0) << c.split;
        EXPECT_EQ(GridRects(grid), c.rects) << "split " << c.split;
    }
}

TEST(VideoWndSplit, EverySplitTilesTheGridForATableOfSizes)
{
    QWndSplitTable::ResetToBuiltIn();
    // split -> rows of its grid and the number of large windows with their size in cells
    struct Shape {
        int split, side, large, largeSide;
    };
    const Shape shapes[] = {{1, 1, 0, 0},  {4, 2, 0, 0},  {6, 3, 1, 2},  {8, 4, 1, 3},  {9, 3, 0, 0},  {13, 4, 1, 2},
                            {16, 4, 0, 0}, {20, 6, 2, 3}, {25, 5, 0, 0}, {36, 6, 0, 0}, {64, 8, 0, 0}, {100, 10, 0, 0}};
    const QSize sizes[] = {{800, 600}, {1920, 1080}, {1001, 757}, {97, 61}};
    for (const Shape& s : shapes) {
        for (const QSize& size : sizes) {
            QSmartWnd grid;
            grid.resize(size);
            grid.show();
            ASSERT_EQ(grid.SetSplitNum(s.split), 0);
            const QVector<QRect> rects = GridRects(grid);
            ASSERT_EQ(rects.size(), s.split) << s.split;
            QRegion covered;
            long area = 0;
            int large = 0;
            for (int i = 0; i < rects.size(); ++i) {
                const QRect& r = rects[i];
                EXPECT_TRUE(QRect(QPoint(), size).contains(r)) << s.split << " window " << i;
                EXPECT_FALSE(covered.intersects(r)) << s.split << " window " << i << " overlaps";
                covered += r;
                area += long(r.width()) * r.height();
                // each window spans whole columns: its left edge is a column boundary
                const int col = (r.x() * s.side + size.width() - 1) / size.width();
                EXPECT_EQ(r.x(), col * size.width() / s.side) << s.split << " window " << i;
                if (r.width() > size.width() / s.side + 1) {
                    ++large;
                    const int right = col + s.largeSide;
                    EXPECT_EQ(r.right() + 1, right * size.width() / s.side) << s.split << " window " << i;
                }
            }
            EXPECT_EQ(area, long(size.width()) * size.height()) << s.split << " at " << size.width();
            EXPECT_EQ(large, s.large) << s.split;
        }
    }
}

TEST(VideoWndSplit, SplitNumbersOutsideTheListAreRefusedWithALogLine)
{
    QSmartWnd grid;
    grid.resize(400, 300);
    ASSERT_EQ(grid.SetSplitNum(9), 0);
    vwtest::NewLogText();
    for (int bad : {0, -1, 2, 3, 5, 10, 49, 65, 99, 101, 1000}) {
        EXPECT_EQ(grid.SetSplitNum(bad), -1) << bad;
        EXPECT_EQ(grid.GetSplitNum(), 9);
        EXPECT_EQ(grid.VisibleWndCount(), 9);
        EXPECT_TRUE(vwtest::NewLogText().contains(QString("split number %1 refused").arg(bad))) << bad;
    }
}

TEST(VideoWndSplit, HandWrittenFileGivesItsSplitsToTheGrid)
{
    QWndSplitTable::ResetToBuiltIn();
    // Four windows as one wide window over three small ones; custom layout 102
    // as one 2 x 2 window and two small ones beside it.
    const QByteArray file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<WndSplit>\n"
                            "  <NormalSplit>\n"
                            "    <Split id=\"1\" row=\"2\" col=\"3\" count=\"4\">\n"
                            "      <Wnd id=\"0\" enable=\"1\" combine=\"1\" x1=\"0\" y1=\"0\" x2=\"2\" y2=\"0\" />\n"
                            "      <Wnd id=\"1\" enable=\"0\" combine=\"0\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\" />\n"
                            "      <Wnd id=\"2\" enable=\"0\" combine=\"0\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\" />\n"
                            "      <Wnd id=\"3\" enable=\"1\" combine=\"0\" x1=\"0\" y1=\"1\" x2=\"0\" y2=\"1\" />\n"
                            "      <Wnd id=\"4\" enable=\"1\" combine=\"0\" x1=\"1\" y1=\"1\" x2=\"1\" y2=\"1\" />\n"
                            "      <Wnd id=\"5\" enable=\"1\" combine=\"0\" x1=\"2\" y1=\"1\" x2=\"2\" y2=\"1\" />\n"
                            "    </Split>\n"
                            "  </NormalSplit>\n"
                            "  <CustomSplit>\n"
                            "    <Split id=\"102\" row=\"2\" col=\"3\" count=\"3\">\n"
                            "      <Wnd id=\"0\" enable=\"1\" combine=\"1\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" />\n"
                            "      <Wnd id=\"2\" enable=\"1\" combine=\"0\" x1=\"2\" y1=\"0\" x2=\"2\" y2=\"0\" />\n"
                            "      <Wnd id=\"5\" enable=\"1\" combine=\"0\" x1=\"2\" y1=\"1\" x2=\"2\" y2=\"1\" />\n"
                            "    </Split>\n"
                            "  </CustomSplit>\n"
                            "</WndSplit>\n";
    vwtest::WriteFile("WndSplit.xml", file);
    ASSERT_EQ(QWndSplitTable::Load(vwtest::WorkDir() + "/WndSplit.xml"), 0);

    const SmartWnd_SplitInfo_t& four = QWndSplitTable::NormalSplits()[1];
    EXPECT_EQ(four.row, 2);
    EXPECT_EQ(four.col, 3);
    EXPECT_EQ(four.count, 4);
    // entries the file leaves out stay built in
    EXPECT_TRUE(QWndSplitTable::NormalSplits()[4] == QWndSplitTable::BuiltInSplit(4));

    QSmartWnd grid;
    grid.resize(600, 400);
    grid.show();
    ASSERT_EQ(grid.SetSplitNum(4), 0);
    EXPECT_EQ(GridRects(grid),
              (QVector<QRect>{{0, 0, 600, 200}, {0, 200, 200, 200}, {200, 200, 200, 200}, {400, 200, 200, 200}}));

    const SmartWnd_SplitInfo_t* custom = QWndSplitTable::CustomSplit(102);
    ASSERT_NE(custom, nullptr);
    grid.SetCustomSplitFlag(true);
    ASSERT_EQ(grid.SetCustomSplit(*custom), 0);
    EXPECT_EQ(grid.GetSplitNum(), 3);
    EXPECT_EQ(GridRects(grid), (QVector<QRect>{{0, 0, 400, 400}, {400, 0, 200, 200}, {400, 200, 200, 200}}));
    QWndSplitTable::ResetToBuiltIn();
}

TEST(VideoWndSplit, CorruptFilesGiveTheBuiltInSplitsAndALogLine)
{
    const QByteArray head = "<?xml version=\"1.0\"?>\n<WndSplit><NormalSplit>";
    const QByteArray tail = "</NormalSplit></WndSplit>";
    const QByteArray goodCell = "<Wnd id=\"0\" enable=\"1\" combine=\"0\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\"/>";
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"not XML", "<WndSplit><NormalSplit>"},
        {"other root", "<?xml version=\"1.0\"?><Splits/>"},
        {"row with garbage", head + "<Split id=\"0\" row=\"1x\" col=\"1\" count=\"1\">" + goodCell + "</Split>" + tail},
        {"missing count", head + "<Split id=\"0\" row=\"1\" col=\"1\">" + goodCell + "</Split>" + tail},
        {"too many cells", head + "<Split id=\"0\" row=\"9\" col=\"8\" count=\"72\"></Split>" + tail},
        {"count not the windows",
         head + "<Split id=\"0\" row=\"1\" col=\"1\" count=\"2\">" + goodCell + "</Split>" + tail},
        {"wrong count for the entry",
         head + "<Split id=\"2\" row=\"1\" col=\"1\" count=\"1\">" + goodCell + "</Split>" + tail},
        {"entry outside the table",
         head + "<Split id=\"12\" row=\"1\" col=\"1\" count=\"1\">" + goodCell + "</Split>" + tail},
        {"cell id outside",
         head + "<Split id=\"0\" row=\"1\" col=\"1\" count=\"1\">" +
             "<Wnd id=\"1\" enable=\"1\" combine=\"0\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\"/></Split>" + tail},
        {"combined beyond the grid",
         head + "<Split id=\"1\" row=\"2\" col=\"2\" count=\"4\">" +
             "<Wnd id=\"0\" enable=\"1\" combine=\"1\" x1=\"0\" y1=\"0\" x2=\"2\" y2=\"0\"/></Split>" + tail},
        {"overlapping windows",
         head + "<Split id=\"0\" row=\"1\" col=\"2\" count=\"1\">" +
             "<Wnd id=\"0\" enable=\"1\" combine=\"1\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"/>" +
             "<Wnd id=\"1\" enable=\"1\" combine=\"0\" x1=\"1\" y1=\"0\" x2=\"1\" y2=\"0\"/></Split>" + tail},
    };
    for (const Case& c : cases) {
        QWndSplitTable::ResetToBuiltIn();
        QWndSplitTable::NormalSplits()[1] = QWndSplitTable::PlainSplit(1, 4); // a changed entry goes back too
        vwtest::WriteFile("WndSplit.xml", c.bytes);
        vwtest::NewLogText();
        EXPECT_EQ(QWndSplitTable::Load(vwtest::WorkDir() + "/WndSplit.xml"), -1) << c.what;
        for (int i = 0; i < QWndSplitTable::kEntries; ++i) {
            EXPECT_TRUE(QWndSplitTable::NormalSplits()[i] == QWndSplitTable::BuiltInSplit(i)) << c.what << " " << i;
            EXPECT_TRUE(QWndSplitTable::CustomSplits()[i] == QWndSplitTable::BuiltInSplit(i)) << c.what << " " << i;
        }
        EXPECT_TRUE(vwtest::NewLogText().contains("is corrupt")) << c.what;
    }
    EXPECT_EQ(QWndSplitTable::Load(vwtest::WorkDir() + "/NoSuchFile.xml"), 1);
}

TEST(VideoWndSplit, CustomSplitWrittenByTheDialogIsReadBackIntoTheSameCells)
{
    QWndSplitTable::ResetToBuiltIn();
    const QString path = vwtest::WorkDir() + "/WndSplit.xml";
    QFile::remove(path);
    QCustomSplitDlg dlg(QWndSplitTable::CustomSplits(), nullptr, 64);
    dlg.SetFilePath(path);
    dlg.show();
    ASSERT_EQ(dlg.SelectId(104), 0); // nine windows, 3 x 3
    QSplitEditArea* area = dlg.EditArea();
    area->resize(300, 300);
    // drag over the top-left 2 x 2 cells and merge them
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QMouseEvent move(QEvent::MouseMove, QPoint(180, 180), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(180, 180));
    EXPECT_EQ(area->Selection(), QRect(0, 0, 2, 2));
    QTest::mouseClick(dlg.MergeButton(), Qt::LeftButton);
    EXPECT_EQ(area->SplitInfo().count, 6);
    // a selection that cuts the merged window cannot be merged
    area->SetSelection(QRect(1, 1, 2, 1));
    EXPECT_FALSE(area->MergeSelection());

    QSignalSpy chosen(&dlg, &QCustomSplitDlg::sgnOnCustomSplit);
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 104);
    const SmartWnd_SplitInfo_t written = *QWndSplitTable::CustomSplit(104);

    QWndSplitTable::ResetToBuiltIn();
    ASSERT_EQ(QWndSplitTable::Load(path), 0);
    EXPECT_TRUE(*QWndSplitTable::CustomSplit(104) == written);
    const QByteArray bytes = vwtest::ReadFile("WndSplit.xml");
    EXPECT_TRUE(bytes.contains("<Split id=\"104\" row=\"3\" col=\"3\" count=\"6\">")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("<Wnd id=\"0\" enable=\"1\" combine=\"1\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" />"));
    EXPECT_TRUE(bytes.contains("<Wnd id=\"4\" enable=\"0\" combine=\"0\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\" />"));

    QSmartWnd grid;
    grid.resize(300, 300);
    grid.show();
    grid.SetCustomSplitFlag(true);
    ASSERT_EQ(grid.SetCustomSplit(*QWndSplitTable::CustomSplit(104)), 0);
    EXPECT_EQ(GridRects(grid), (QVector<QRect>{{0, 0, 200, 200},
                                               {200, 0, 100, 100},
                                               {200, 100, 100, 100},
                                               {0, 200, 100, 100},
                                               {100, 200, 100, 100},
                                               {200, 200, 100, 100}}));
    QWndSplitTable::ResetToBuiltIn();
}

// Frameless, the dialog draws its own title: a caption on the band at its top,
// whole, above the layout choice.
TEST(VideoWndSplit, CustomSplitDialogShowsItsTitle)
{
    QCustomSplitDlg dlg(QWndSplitTable::CustomSplits(), nullptr, 64);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_TRUE(dlg.windowFlags() & Qt::FramelessWindowHint);
    const QLabel* caption = nullptr;
    for (const QLabel* l : dlg.findChildren<QLabel*>())
        if (l->isVisible() && l->text() == QStringLiteral("Custom Split"))
            caption = l;
    ASSERT_NE(caption, nullptr);
    const QRect at(caption->mapTo(&dlg, QPoint(0, 0)), caption->size());
    EXPECT_LT(at.bottom(), 30);
    EXPECT_GE(at.width(), caption->fontMetrics().horizontalAdvance(caption->text()));
    const QComboBox* layouts = dlg.findChild<QComboBox*>();
    ASSERT_NE(layouts, nullptr);
    EXPECT_GT(layouts->mapTo(&dlg, QPoint(0, 0)).y(), at.bottom());
}
