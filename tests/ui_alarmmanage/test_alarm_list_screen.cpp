// The live alarm list as drawn: rows of three levels, the selected row with
// its process icon; saved as screens/alarmlist.png.
#include <gtest/gtest.h>

#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "tests/ui_alarmmanage/AlarmManageFakes.h"
#include "ui/AlarmManage/QAlarmManageAlarmShowDlg.h"
#include "ui/AlarmManage/QAlarmManageTableView.h"

namespace alarmtest {
namespace {

TEST(AlarmListScreen, SelectedRowShowsItsProcessIcon)
{
    DevicesFake devices;
    Wyn::QAlarmManageAlarmShowDlg list(nullptr);
    list.SetDeviceInfoComponent(&devices);
    list.resize(1000, 400);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    for (int level : {3, 1, 5, 3}) {
        Wyn::Alarm_Info a;
        a.nLevel = level;
        a.nAlarmType = 100;
        a.strDevName = QStringLiteral("Lobby");
        a.strChannelName = QStringLiteral("Gate");
        list.AddAlarm(&a);
    }
    // Alarms in quick succession are painted together a moment later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.updatesEnabled(); }, 5000));
    Wyn::QAlarmManageTableView* view = list.Page(0).view;
    view->selectRow(1);
    QCoreApplication::processEvents();
    const QImage shot = list.grab().toImage();
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/alarmlist-offscreen.png")));

    // The icon's green at the centre of the operation cell of the selected row only.
    const QModelIndex selected = list.Page(0).model->index(1, 9);
    const QModelIndex other = list.Page(0).model->index(0, 9);
    auto at = [&](const QModelIndex& index) {
        const QPoint p = view->viewport()->mapTo(&list, view->visualRect(index).center() + QPoint(-2, -4));
        return shot.pixelColor(p * shot.devicePixelRatio());
    };
    const QColor icon = at(selected);
    EXPECT_LT(std::abs(icon.red() - 0x2E), 24) << icon.name().toStdString();
    EXPECT_LT(std::abs(icon.green() - 0xA0), 24) << icon.name().toStdString();
    EXPECT_LT(std::abs(icon.blue() - 0x43), 24) << icon.name().toStdString();
    EXPECT_NE(at(other).name(), icon.name());
    EXPECT_EQ(list.Page(0).model->item(1, 0)->text(), "5-1");
}

// A left click released on the icon reports its row; elsewhere in the cell, with
// another button or with a modifier it reports nothing.
TEST(AlarmListScreen, ProcessIconClickReportsItsRow)
{
    DevicesFake devices;
    Wyn::QAlarmManageAlarmShowDlg list(nullptr);
    list.SetDeviceInfoComponent(&devices);
    list.resize(1000, 400);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    for (int level : {3, 1}) {
        Wyn::Alarm_Info a;
        a.nLevel = level;
        list.AddAlarm(&a);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.Page(0).model->rowCount() == 2; }, 5000));
    Wyn::QAlarmManageTableView* view = list.Page(0).view;
    QSignalSpy clicks(view, &Wyn::QAlarmManageTableView::sgnProcessClicked);
    const QRect cell = view->visualRect(list.Page(0).model->index(1, 9));
    const QPoint centre = cell.center();
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, centre);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, centre);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 1, centre.y()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(list.Page(0).model->index(1, 8)).center());
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
}

} // namespace
} // namespace alarmtest
