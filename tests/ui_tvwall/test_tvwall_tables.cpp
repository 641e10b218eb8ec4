// The channel table's header, batch panels, delegate and view, and the
// thumbnail tiles of the wall and task strips.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ui/common/QMessageBoxEx.h"
#include "ui/common/QZVLineEdit.h"
#include "ui/tvwall/QButtonHeaderTV.h"
#include "ui/tvwall/QMultiDeleteTV.h"
#include "ui/tvwall/QMultiSetStreamTypeDlgTV.h"
#include "ui/tvwall/QScreenThumbnail.h"
#include "ui/tvwall/QTVMatrixTableView.h"
#include "ui/tvwall/QTVMatrixTaskListDelegate.h"

using namespace Wyn;

namespace {

TEST(HeaderTV, PictureSectionsAndClicks)
{
    QStandardItemModel model(2, 9);
    QButtonHeaderTV header(Qt::Horizontal);
    header.setModel(&model);
    QSignalSpy rows(&header, &QButtonHeaderTV::checkAllRows);
    header.Clicked(0);
    EXPECT_EQ(0, rows.count()) << "section 0 has no picture";
    EXPECT_EQ(QStyle::State(QStyle::State_None), header.SectionState(4));
    header.SetSectionChecked(4, false);
    EXPECT_EQ(QStyle::State(QStyle::State_Off), header.SectionState(4));
    header.Clicked(4);
    ASSERT_EQ(1, rows.count());
    EXPECT_EQ(4, rows.at(0).at(0).toInt());
    EXPECT_FALSE(rows.at(0).at(1).toBool());
    EXPECT_EQ(QStyle::State(QStyle::State_Off), header.SectionState(4)) << "a click does not change the state";
    EXPECT_EQ(QRect(QPoint(80, 3), QPoint(94, 17)), QButtonHeaderTV::PictureRect(QRect(0, 0, 101, 20)));
    header.SetCheckSections({});
    EXPECT_TRUE(header.HasOption(8));
    header.SetCheckSections({1});
    EXPECT_FALSE(header.HasOption(8));
    EXPECT_TRUE(header.HasOption(1));
}

TEST(PanelsTV, StreamTypeByDataAndDeleteAll)
{
    QMultiSetStreamTypeDlgTV stream;
    stream.Box()->setCurrentIndex(3);
    EXPECT_EQ(5, stream.GetStreamType());
    stream.Box()->setCurrentIndex(2);
    QString text;
    stream.GetStreamText(&text);
    EXPECT_EQ(QStringLiteral("sub stream 2"), text);
    QSignalSpy chosen(&stream, &QMultiSetStreamTypeDlgTV::SetSteamTypeFinished);
    stream.OkButton()->click();
    EXPECT_EQ(1, chosen.count());
    stream.CancelButton()->click();
    EXPECT_EQ(1, stream.GetStreamType()) << "main stream at the next opening";

    QMultiDeleteTV all;
    QSignalSpy deleted(&all, &QMultiDeleteTV::SetDeleteAllFinished);
    all.OkButton()->click();
    EXPECT_EQ(1, deleted.count());
}

// A delegate whose pictures are 10 x 10 (operation pictures) squares.
class DelegateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        old = QDir::currentPath();
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("skin/theme/QTaskCtrl"));
        QImage square(10, 10, QImage::Format_RGB32);
        square.fill(Qt::red);
        for (const char* f : {"play.png", "up.png", "dw.png", "de.png"})
            ASSERT_TRUE(square.save(dir.path() + QStringLiteral("/skin/theme/QTaskCtrl/") + QLatin1String(f)));
        QDir::setCurrent(dir.path());
        delegate = new QTVMatrixTaskListDelegate;
        QDir::setCurrent(old);
    }
    void TearDown() override { delete delegate; }
    QString old;
    QTemporaryDir dir;
    QTVMatrixTaskListDelegate* delegate = nullptr;
};

TEST_F(DelegateTest, OperationPicturesAndTheGapsBetweenThem)
{
    QStandardItemModel model(1, 9);
    // Cell 101 x 20: x0 = (100 - 40 - 20) / 2 = 20; pictures at 20, 37, 54, 71; y from 5 to 14.
    const QRect cell(0, 0, 101, 20);
    const struct {
        int x, y, code;
    } cases[] = {{20, 5, 0}, {29, 14, 0}, {30, 10, -1}, {36, 10, -1}, {37, 10, 1},
                 {54, 5, 2}, {80, 14, 3}, {81, 10, -1}, {71, 4, -1},  {71, 15, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.code, delegate->HitTestOperation(QPoint(c.x, c.y), cell, model.index(0, 8))) << c.x << "," << c.y;
    EXPECT_EQ(-1, delegate->HitTestOperation(QPoint(20, 5), cell, model.index(0, 7))) << "other columns";
}

TEST_F(DelegateTest, AClickCountsOnlyWhenPressAndReleaseHitTheSamePicture)
{
    QStandardItemModel model(2, 9);
    QTVMatrixTableView view;
    view.setModel(&model);
    view.setItemDelegate(delegate);
    view.setColumnWidth(8, 101);
    view.resize(1200, 200);
    view.show();
    const QRect cell = view.visualRect(model.index(1, 8));
    const QPoint down = cell.topLeft() + QPoint(54, cell.height() / 2);
    const QPoint del = cell.topLeft() + QPoint(71, cell.height() / 2);
    QSignalSpy clicks(&view, &QTVMatrixTableView::sgnOnMouseClickEvent);
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, down);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, del);
    EXPECT_EQ(0, clicks.count());
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, del);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, del);
    ASSERT_EQ(1, clicks.count());
    EXPECT_EQ(3, clicks.at(0).at(0).toInt());
    EXPECT_EQ(1, clicks.at(0).at(1).toInt());
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::ControlModifier, del);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::ControlModifier, del);
    EXPECT_EQ(1, clicks.count()) << "with Ctrl nothing is reported";
    view.setItemDelegate(nullptr);
}

TEST(DelegateSkin, TheShippedOperationPicturesDrawOnASelectedRowAndAreHit)
{
    // The suite runs in a folder holding the console's skin.
    QTVMatrixTaskListDelegate delegate;
    QStandardItemModel model(1, 9);
    // Four 16 x 16 pictures in a cell 101 x 20: x0 = (100 - 64 - 20) / 2 = 8, then 31, 54, 77; y from 2 to 17.
    const QRect cell(0, 0, 101, 20);
    const struct {
        int x, y, code;
    } cases[] = {{8, 2, 0}, {23, 17, 0}, {24, 10, -1}, {31, 10, 1}, {54, 10, 2}, {92, 17, 3}, {93, 10, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.code, delegate.HitTestOperation(QPoint(c.x, c.y), cell, model.index(0, 8))) << c.x << "," << c.y;

    // Drawn only while the row is selected.
    auto draw = [&](bool selected) {
        QImage img(cell.size(), QImage::Format_RGB32);
        img.fill(QColor(0x2f, 0x7d, 0xd1));
        QPainter p(&img);
        QStyleOptionViewItem option;
        option.rect = cell;
        option.state = selected ? QStyle::State_Selected | QStyle::State_Enabled : QStyle::State_Enabled;
        delegate.paint(&p, option, model.index(0, 8));
        p.end();
        int white = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 8; x < 24; ++x)
                white += img.pixel(x, y) == qRgb(255, 255, 255);
        return white;
    };
    EXPECT_GT(draw(true), 20) << "the play picture on a selected row";
    EXPECT_EQ(draw(false), 0);
}

TEST(Tile, EditingInPlaceSelectionAndDelete)
{
    QScreenThumbnail wall(nullptr, 0, 120, 120);
    QScreenThumbnail task(nullptr, 1, 120, 120);
    EXPECT_TRUE(wall.RemoveButton()->isHidden());
    EXPECT_FALSE(task.RemoveButton()->isHidden());
    task.SetSelected(true);
    EXPECT_FALSE(task.IsSelected()) << "no mark without a screen id";
    task.SetScreenInfo(7, QStringLiteral("Morning"), QString());
    task.SetSelected(true);
    task.show();
    EXPECT_TRUE(task.IsSelected());
    EXPECT_TRUE(task.SelectMark()->isVisible());

    wall.SetScreenInfo(1, QStringLiteral("Wall"), QString());
    wall.show();
    QTest::mouseDClick(wall.LineInfo(), Qt::LeftButton);
    EXPECT_TRUE(wall.LineInfo()->isReadOnly()) << "mode 0 does not edit";

    QSignalSpy ops(&task, &QScreenThumbnail::sgnThumbnailOperator);
    QTest::mouseDClick(task.LineInfo(), Qt::LeftButton);
    ASSERT_FALSE(task.LineInfo()->isReadOnly());
    task.LineInfo()->selectAll();
    QTest::keyClicks(task.LineInfo(), QStringLiteral("Evening"));
    QTest::keyClick(task.LineInfo(), Qt::Key_Return);
    QTest::keyClick(task.LineInfo(), Qt::Key_Return);
    ASSERT_EQ(1, ops.count()) << "the edit is reported once";
    EXPECT_EQ(2, ops.at(0).at(2).toInt());
    EXPECT_EQ(QStringLiteral("Evening"), ops.at(0).at(4).toString());

    // Cancelling the delete question reports nothing.
    QTimer::singleShot(50, [] {
        if (auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget()))
            box->m_btnCancel->click();
    });
    task.RemoveButton()->click();
    EXPECT_EQ(1, ops.count());
}

} // namespace
