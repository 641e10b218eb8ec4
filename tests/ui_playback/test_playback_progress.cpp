// The playback progress module: row layout and paging, the shared zoom and
// the time scroll bar, and the relays of the rows' signals with their index.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include "TestApp.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "ui/playback/QPlaybackProgressModule.h"

using namespace Wyn;

namespace {

QNoDstDateTime Noon()
{
    return QNoDstDateTime(QDate(2024, 3, 12), QTime(12, 0, 0));
}

class Progress : public ::testing::Test {
protected:
    void SetUp() override
    {
        playbacktest::App();
        QNoDstDateTime::RegisterMetaType();
        qRegisterMetaType<int64_t>("int64_t");
        // an even axis width (w - 225) puts the axis middle on a whole column
        module.resize(1001, 116);
        module.Init(Noon(), 36, 4);
        module.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&module));
        module.resize(1001, 120); // the resize layout
    }
    QPlaybackProgressModule module;
};

} // namespace

TEST_F(Progress, RowsAfterInitAndResize)
{
    ASSERT_EQ(module.RowCount(), 36);
    EXPECT_EQ(module.objectName(), QStringLiteral("QPlayProgressModule"));
    const int ys[] = {15, 48, 62, 76};
    for (int i = 0; i < 4; ++i) {
        QPlaybackProgressBar* row = module.Row(i);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->isVisible()) << i;
        EXPECT_EQ(row->geometry().topLeft(), QPoint(15, ys[i])) << i;
        EXPECT_EQ(row->width(), 951) << i;
        EXPECT_EQ(row->height(), i == 0 ? 36 : ys[i] + 16) << i;
        EXPECT_EQ(row->GetCheckButton()->text(), QStringLiteral("Window%1").arg(i));
    }
    for (int i = 4; i < 36; ++i)
        EXPECT_FALSE(module.Row(i)->isVisible()) << i;
    EXPECT_EQ(module.Row(36), nullptr);
    EXPECT_EQ(module.VerticalScrollBar()->maximum(), 32);
    EXPECT_EQ(module.GetCurTime(), Noon());
    EXPECT_EQ(module.DateLabel()->text(), QStringLiteral("2024-03-12 12:00:00"));
    EXPECT_EQ(module.DateLabel()->geometry(), QRect((1001 - 120) / 2 + 60, 2, 150, 20));
    EXPECT_EQ(module.Row(0)->GetLeftTime(), Noon().addSecs(-43200)); // axis from column 155
}

// The play time that the module gives the rows once a second leaves the view
// where the operator moved it, inside it or not.
TEST_F(Progress, PlayTimesLeaveTheOperatorsView)
{
    module.SliderValueChanged(49); // about half a day in view
    auto* later = module.findChild<QPushButton*>(QStringLiteral("m_btnTimeBackward"));
    ASSERT_NE(later, nullptr);
    later->click();
    const QNoDstDateTime centre = module.GetCurTime();
    ASSERT_GT(centre.toTime_t(), Noon().toTime_t());
    const QString day = module.DateLabel()->text();
    for (int s = 0; s < 5; ++s) {
        const QNoDstDateTime t = Noon().addSecs(-6 * 3600 + s);
        module.SetPlayTime(0, t);
        module.SetPlayTime(1, t);
        EXPECT_EQ(module.Row(0)->PlayTime(), t);
    }
    EXPECT_EQ(module.GetCurTime(), centre);
    EXPECT_EQ(module.DateLabel()->text(), day);
    EXPECT_EQ(module.Row(1)->GetCenterTime(), centre);
}

TEST_F(Progress, SelectRowPagesTheView)
{
    module.SelectRow(6);
    EXPECT_EQ(module.TopRow(), 4);
    EXPECT_EQ(module.VerticalScrollBar()->value(), 4);
    EXPECT_TRUE(module.Row(6)->GetCheckButton()->isChecked());
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(module.Row(i)->isVisible(), i >= 4 && i < 8) << i;
    EXPECT_EQ(module.Row(4)->geometry().topLeft(), QPoint(15, 15));
    EXPECT_EQ(module.Row(5)->geometry().topLeft(), QPoint(15, 48));
    module.SelectRow(5);
    EXPECT_EQ(module.TopRow(), 4);
    EXPECT_TRUE(module.Row(5)->GetCheckButton()->isChecked());
    EXPECT_FALSE(module.Row(6)->GetCheckButton()->isChecked()); // one check at a time
    module.SelectRow(40);                                       // no such row
    EXPECT_EQ(module.TopRow(), 4);
    // the vertical bar pages the rows one by one
    module.VerticalScrollBar()->setValue(9);
    EXPECT_EQ(module.TopRow(), 9);
    EXPECT_TRUE(module.Row(12)->isVisible());
    EXPECT_FALSE(module.Row(8)->isVisible());
}

TEST_F(Progress, TimeScrollBarFollowsTheZoom)
{
    QScrollBar* bar = module.TimeScrollBar();
    EXPECT_EQ(module.ZoomLevel(), 1);
    module.ZoomSlider()->setValue(1);
    EXPECT_EQ(bar->maximum(), 0);
    module.ZoomSlider()->setValue(96);
    EXPECT_EQ(module.ZoomLevel(), 96);
    EXPECT_EQ(bar->maximum(), 86400 - 900);
    EXPECT_EQ(bar->value(), 43200 - 450); // the view's left edge from 00:00
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(module.Row(i)->ZoomLevel(), 96) << i;
    // one span later and back
    QPushButton* later = module.findChild<QPushButton*>(QStringLiteral("m_btnTimeBackward"));
    ASSERT_NE(later, nullptr);
    later->click();
    EXPECT_EQ(bar->value(), 43200 - 450 + 900);
    EXPECT_EQ(module.GetCurTime(), Noon().addSecs(900));
    EXPECT_EQ(module.Row(20)->GetCenterTime(), Noon().addSecs(900)); // hidden rows move too
    module.findChild<QPushButton*>(QStringLiteral("m_btnTimeForward"))->click();
    EXPECT_EQ(module.GetCurTime(), Noon());
}

TEST_F(Progress, LeftSpanAtLevelOneIsClamped)
{
    module.findChild<QPushButton*>(QStringLiteral("m_btnTimeForward"))->click();
    EXPECT_EQ(module.TimeScrollBar()->value(), 0);
    EXPECT_EQ(module.GetCurTime(), Noon());
}

TEST_F(Progress, WheelStepsStopAt96)
{
    module.ZoomSlider()->setValue(94);
    ASSERT_EQ(module.ZoomLevel(), 94);
    const int middle = (1001 - 225) / 2 + 155;
    emit module.Row(0)->wheelSignal(module.Row(0), 5, middle);
    EXPECT_EQ(module.ZoomLevel(), 96);
    EXPECT_EQ(module.ZoomSlider()->value(), 96);
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(module.Row(i)->ZoomLevel(), 96) << i;
    EXPECT_DOUBLE_EQ(module.Row(0)->GetZoomFactor(), 96.0);
    // the zoom buttons stop at the limits as well
    module.findChild<QPushButton*>(QStringLiteral("m_btnRight"))->click();
    EXPECT_EQ(module.ZoomLevel(), 96);
    for (int i = 0; i < 95; ++i)
        module.findChild<QPushButton*>(QStringLiteral("m_btnLeft"))->click();
    EXPECT_EQ(module.ZoomLevel(), 1);
    module.findChild<QPushButton*>(QStringLiteral("m_btnLeft"))->click();
    EXPECT_EQ(module.ZoomLevel(), 1);
    EXPECT_EQ(module.Row(3)->ZoomLevel(), 1);
}

TEST_F(Progress, RelaysCarryTheRow)
{
    QSignalSpy filter(&module, &QPlaybackProgressModule::FilterBtnClicked);
    QSignalSpy selected(&module, &QPlaybackProgressModule::ProgressSelectes);
    QSignalSpy dbl(&module, &QPlaybackProgressModule::ProgressBarDoubleClicked);
    QSignalSpy right(&module, &QPlaybackProgressModule::sgnProgressBarRightClicked);
    QSignalSpy show(&module, &QPlaybackProgressModule::ShowRealTimePlayBack);
    QSignalSpy hide(&module, &QPlaybackProgressModule::HideRealTimePlayBack);
    const QNoDstDateTime t = Noon().addSecs(125);

    emit module.Row(2)->FilterBtnClicked(module.Row(2));
    module.findChild<QPushButton*>(QStringLiteral("m_btnAlarmType"))->click();
    ASSERT_EQ(filter.count(), 2);
    EXPECT_EQ(filter.at(0).at(0).toInt(), 2);
    EXPECT_EQ(filter.at(1).at(0).toInt(), -1);

    module.Row(3)->GetCheckButton()->click();
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 3);

    emit module.Row(9)->doubleclickSignal(module.Row(9), t);
    ASSERT_EQ(dbl.count(), 1);
    EXPECT_EQ(dbl.at(0).at(0).toInt(), 9);
    EXPECT_EQ(dbl.at(0).at(1).value<int64_t>(), int64_t(t.toTime_t()));
    EXPECT_EQ(module.TopRow(), 8);
    EXPECT_TRUE(module.Row(9)->GetCheckButton()->isChecked());

    emit module.Row(30)->sgnRightClickSignal(module.Row(30), t);
    ASSERT_EQ(right.count(), 1);
    EXPECT_EQ(right.at(0).at(0).toInt(), 30);
    EXPECT_EQ(right.at(0).at(1).value<int64_t>(), int64_t(t.toTime_t()));
    EXPECT_EQ(module.TopRow(), 8); // no selection

    emit module.Row(11)->MouseStayTimeUp(t.toTime_t(), 400, 300);
    ASSERT_EQ(show.count(), 1);
    EXPECT_EQ(show.at(0).at(0).toUInt(), t.toTime_t());
    EXPECT_EQ(show.at(0).at(1).toInt(), 11);
    EXPECT_EQ(show.at(0).at(2).toInt(), 400);
    EXPECT_EQ(show.at(0).at(3).toInt(), 300);
    emit module.Row(11)->MouseMove();
    emit module.Row(11)->MouseLeave();
    EXPECT_EQ(hide.count(), 2);

    // senders that are not rows
    QPlaybackProgressBar stranger;
    QObject::connect(&stranger, &QPlaybackProgressBar::MouseStayTimeUp, &module,
                     &QPlaybackProgressModule::OnMouseStayTimeUp);
    QObject::connect(&stranger, &QPlaybackProgressBar::doubleclickSignal, &module,
                     &QPlaybackProgressModule::OnProgressDoubleClicked);
    QObject::connect(&stranger, &QPlaybackProgressBar::FilterBtnClicked, &module,
                     &QPlaybackProgressModule::OnProgressFilterClicked);
    emit stranger.MouseStayTimeUp(1, 2, 3);
    emit stranger.doubleclickSignal(&stranger, t);
    emit stranger.FilterBtnClicked(&stranger);
    module.OnMouseStayTimeUp(1, 2, 3); // no sender at all
    module.OnProgressChecked(module.Row(1));
    EXPECT_EQ(show.count(), 1);
    EXPECT_EQ(dbl.count(), 1);
    EXPECT_EQ(filter.count(), 2);
    EXPECT_EQ(selected.count(), 1);
}

TEST_F(Progress, RowOperationsAndRange)
{
    QPixmap green(8, 8);
    green.fill(Qt::green);
    EXPECT_EQ(module.AddRecordRange(1, 1, Noon().toTime_t(), Noon().toTime_t() + 600), -1); // not registered
    module.SetRecordTypePixmap(1, green);
    const QNoDstDateTime dayBefore = Noon().addDays(-1);
    EXPECT_EQ(module.AddRecordRange(1, 1, dayBefore.toTime_t(), Noon().toTime_t()), 0);
    EXPECT_EQ(module.AddRecordRange(40, 1, 0, 10), -1);
    EXPECT_EQ(module.AddRecordRange(-1, 1, 0, 10), -1);
    // the range now starts at noon the day before: 36 hours, one day of them shown
    EXPECT_EQ(module.TimeScrollBar()->maximum(), 43200);

    EXPECT_TRUE(module.Row(1)->SetPlayTime(Noon()));
    module.SetPlayTime(2, Noon().addSecs(60));
    EXPECT_EQ(module.Row(2)->PlayTime(), Noon().addSecs(60));
    module.ResetRow(2);
    EXPECT_EQ(module.Row(2)->PlayTime(), QNoDstDateTime(QDate(1970, 1, 1), QTime(0, 0, 0)));
    Pavo::RecordTagInfo tag;
    tag.nTime = Noon().toTime_t();
    module.AddTagMark(0, 7, &tag);
    module.AddTagMark(0, 8, nullptr);
    module.ReplaceTagMarkId(0, 7, 70);
    module.RemoveTagMark(0, 70);
    module.ClearTagMarks(0);
    module.SetRowText(0, QStringLiteral("Window1 Channel:Gate"));
    EXPECT_EQ(module.Row(0)->GetCheckButton()->toolTip(), QStringLiteral("Window1 Channel:Gate"));
    module.SetCtrlEnabled(false);
    EXPECT_FALSE(module.ZoomSlider()->isEnabled());
    EXPECT_FALSE(module.Row(35)->GetCheckButton()->isEnabled());
    EXPECT_TRUE(module.TimeScrollBar()->isEnabled());
    module.SetCtrlEnabled(true);
    EXPECT_TRUE(module.Row(35)->GetCheckButton()->isEnabled());
    // operations on rows that do not exist do nothing
    module.SetPlayTime(36, Noon());
    module.ResetRow(99);
    module.RefreshRow(-3);
    module.SetCurTime(Noon().addSecs(3600));
    EXPECT_EQ(module.GetCurTime(), Noon().addSecs(3600));
}

TEST(ProgressCounts, OutOfRangeCountsAreBounded)
{
    playbacktest::App();
    QPlaybackProgressModule module;
    module.resize(800, 120);
    module.Init(Noon(), 50, 0); // at most 36 rows, at least one visible
    EXPECT_EQ(module.RowCount(), 36);
    EXPECT_EQ(module.VisibleRows(), 1);
    module.SelectRow(35);
    EXPECT_EQ(module.TopRow(), 35);
    module.Init(Noon(), -3, 4);
    EXPECT_EQ(module.RowCount(), 0);
    EXPECT_EQ(module.Row(0), nullptr);
    module.resize(900, 120);
    module.SelectRow(0);
    module.SetCurTime(Noon());
    module.ZoomSlider()->setValue(50);
    module.findChild<QPushButton*>(QStringLiteral("m_btnTimeBackward"))->click();
    EXPECT_TRUE(module.GetCurTime().isNull());
    EXPECT_EQ(module.AddRecordRange(0, 1, 0, 10), -1);
}
