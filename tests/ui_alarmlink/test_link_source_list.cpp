// The alarm-source list: intake and merging of linked alarms, the open
// requests it sends, the alarm outputs it switches on and off, locking,
// deletion and the limit of 1000 sources.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QStyle>
#include <QTimer>
#include <iterator>
#include <memory>

#include "AlarmLinkFixture.h"
#include "ui/AlarmLink/QAlarmLinkListShowDlg.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/QNotifyDlg.h"

namespace {

using linktest::Devices;
using linktest::Journal;
using Wyn::AlarmLinkInfo;
using Wyn::AlarmSource_t;

qint64 g_now = 1798500000;
qint64 Now()
{
    return g_now;
}

void Release(AlarmLinkInfo* a)
{
    a->release();
}
typedef std::unique_ptr<AlarmLinkInfo, decltype(&Release)> AlarmPtr;
AlarmPtr Alarm(int source, int type, const std::map<std::string, int>& cameras,
               const std::map<std::string, int>& outputs = {})
{
    return AlarmPtr(linktest::Alarm(source, type, cameras, outputs), &Release);
}

class SourceList : public ::testing::Test {
protected:
    void SetUp() override
    {
        Wyn::SetAlarmLinkClock(&Now);
        g_now = 1798500000;
        Journal().clear();
        list = std::make_unique<Wyn::QAlarmLinkListShowDlg>();
        list->Init(&entity, &ptz, &devices);
        QObject::connect(list.get(), &Wyn::QAlarmLinkListShowDlg::sgnOpenVideo,
                         [](const AlarmSource_t& s, const char*, int stay, const char* camera) {
                             Journal() << QStringLiteral("open %1 %2 %3")
                                              .arg(QString::fromStdString(s.strAlarmSourceId), QLatin1String(camera))
                                              .arg(stay);
                         });
        QObject::connect(list.get(), QOverload<int>::of(&Wyn::QAlarmLinkListShowDlg::sgnUpdateWndInfo),
                         [](int w) { Journal() << QStringLiteral("refresh %1").arg(w); });
        QObject::connect(list.get(), QOverload<int, qint64, int>::of(&Wyn::QAlarmLinkListShowDlg::sgnUpdateWndInfo),
                         [](int w, qint64 start, int stay) {
                             Journal() << QStringLiteral("restart %1 %2 %3").arg(w).arg(start).arg(stay);
                         });
        QObject::connect(list.get(), &Wyn::QAlarmLinkListShowDlg::sgnListDlgCloseVideo,
                         [](int w) { Journal() << QStringLiteral("close %1").arg(w); });
    }
    void TearDown() override
    {
        list.reset();
        Wyn::SetAlarmLinkClock(nullptr);
    }
    QStandardItemModel* Sources() const { return list->SourceModel(); }
    QStandardItemModel* Outs() const { return list->OutModel(); }
    QStandardItemModel* Videos() const { return list->VideoModel(); }
    // The video window dialog's answer: camera opened in window w.
    void Opened(int source, const std::string& camera, int w, int result = 0)
    {
        Wyn::AlarmLinkVideoInfo v;
        v.nWndIndex = w;
        v.nState = 1;
        v.m_nStayTime = 10;
        const AlarmSource_t key{"src-" + std::to_string(source), 3};
        list->OnUpdateLinkVideoInfo(camera.c_str(), key, v);
        list->OnOpenVideoResult(key, camera.c_str(), result);
    }

    Devices devices;
    linktest::Entity entity;
    linktest::Ptz ptz;
    std::unique_ptr<Wyn::QAlarmLinkListShowDlg> list;
};

TEST_F(SourceList, FirstAlarmListsItsSourceOpensItsCamerasAndSwitchesItsOutputs)
{
    ASSERT_EQ(list->AddAlarmLinkInfo(nullptr), -1);
    const auto a =
        Alarm(1, 3, {{Devices::Camera(1), 10}, {Devices::Camera(2), 20}, {"gone$1$0$1", 5}},
              {{Devices::Output(1), 10}, {Devices::Output(9), 10}, {Devices::PowerOutput(1), 10}, {"gone$4$0$1", 10}});
    a->m_mapLinkVideo[Devices::Camera(1)].m_nPrePoint = 2;
    ASSERT_EQ(list->AddAlarmLinkInfo(a.get()), 0);
    ASSERT_EQ(Sources()->rowCount(), 1);
    EXPECT_EQ(Sources()->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(Sources()->item(0, 1)->text(), QStringLiteral("Source 1"));
    EXPECT_EQ(Sources()->item(0, 3)->text(), QStringLiteral("1"));
    // The unknown camera is neither listed nor opened; the unknown output and the one without
    // right are neither listed nor switched; the power device's output goes through the power module without the right.
    EXPECT_EQ(Journal(), QStringList({"open src-1 d1$1$0$1 10", "open src-1 d1$1$0$2 20", "out d2$4$0$1 1",
                                      "power p1 p1$4$0$1 1 1"}));
    ASSERT_EQ(Videos()->rowCount(), 2);
    EXPECT_EQ(Videos()->item(0, 4)->text(), QStringLiteral("close"));
    ASSERT_EQ(Outs()->rowCount(), 2);
    EXPECT_EQ(Outs()->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->PendingOutputs(), 2);
    EXPECT_TRUE(list->TimerRunning());
    EXPECT_EQ(list->AlarmTimeLabel()->text(),
              QNoDstDateTime::fromTime_t(1798500000).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));

    // The window dialog reports window 0, then the stream result: the preset is called, the row reads it.
    Journal().clear();
    Opened(1, Devices::Camera(1), 0);
    EXPECT_EQ(Journal(), QStringList({"preset d1$1$0$1 2"}));
    EXPECT_EQ(Videos()->item(0, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(Videos()->item(0, 4)->text(), QStringLiteral("open success"));
}

TEST_F(SourceList, RepeatedAlarmMovesItsRowDownAndRefreshesOpenWindows)
{
    list->AddAlarmLinkInfo(Alarm(1, 3, {{Devices::Camera(1), 10}}, {{Devices::Output(1), 10}}).get());
    list->AddAlarmLinkInfo(Alarm(2, 3, {{Devices::Camera(2), 10}}).get());
    Opened(1, Devices::Camera(1), 4);
    Journal().clear();
    g_now = 4102444800; // past 2038: start times are 64-bit seconds
    auto again = Alarm(1, 3, {{Devices::Camera(1), 30}}, {{Devices::Output(1), 10}});
    again->m_strSourceName = "Source one";
    list->AddAlarmLinkInfo(again.get());
    ASSERT_EQ(Sources()->rowCount(), 2);
    EXPECT_EQ(Sources()->item(1, 1)->text(), QStringLiteral("Source one"));
    EXPECT_EQ(Sources()->item(1, 3)->text(), QStringLiteral("2"));
    EXPECT_EQ(Sources()->item(0, 1)->text(), QStringLiteral("Source 2"));
    // No second open: the window's stay time restarts (64-bit seconds) and the output goes on again.
    EXPECT_EQ(Journal(), QStringList({QStringLiteral("restart 4 %1 30").arg(g_now), "refresh 4", "out d2$4$0$1 1"}));
    EXPECT_EQ(list->PendingOutputs(), 1);
    EXPECT_EQ(Videos()->item(0, 1)->text(), QStringLiteral("5"));
    // A repeat without the output switches it off before dropping it.
    Journal().clear();
    list->AddAlarmLinkInfo(Alarm(1, 3, {{Devices::Camera(1), 30}}).get());
    EXPECT_EQ(Journal(), QStringList({"out d2$4$0$1 0", QStringLiteral("restart 4 %1 30").arg(g_now), "refresh 4"}));
    EXPECT_EQ(list->PendingOutputs(), 0);
}

TEST_F(SourceList, OutputsGoOffWhenTheirRunningTimeIsOver)
{
    struct Case {
        int duration;
        int wait;
        bool off;
    };
    for (const Case& c : {Case{10, 9, false}, Case{10, 10, true}, Case{0, 0, true}, Case{10, -100, true}}) {
        SetUp();
        list->AddAlarmLinkInfo(Alarm(1, 3, {}, {{Devices::Output(1), c.duration}}).get());
        Journal().clear();
        g_now += c.wait;
        list->OnTimer();
        // The source is on show: its box is unticked, whose handler sends the off command once more.
        EXPECT_EQ(Journal(), c.off ? QStringList({"out d2$4$0$1 0", "out d2$4$0$1 0"}) : QStringList())
            << c.duration << " " << c.wait;
        EXPECT_EQ(Outs()->item(0, 0)->checkState(), c.off ? Qt::Unchecked : Qt::Checked) << c.wait;
        EXPECT_EQ(list->PendingOutputs(), c.off ? 0 : 1);
        TearDown();
    }
}

TEST_F(SourceList, OutputSwitchedByHandHasNoRunningTime)
{
    list->AddAlarmLinkInfo(Alarm(1, 3, {}, {{Devices::Output(1), 10}, {Devices::Output(2), 10}}).get());
    list->AddAlarmLinkInfo(Alarm(2, 3, {}, {{Devices::Output(3), 10}}).get());
    ASSERT_EQ(list->PendingOutputs(), 3);
    ASSERT_EQ(Outs()->rowCount(), 1);
    Journal().clear();
    Outs()->item(0, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Journal(), QStringList({"out d2$4$0$3 0"}));
    EXPECT_EQ(list->PendingOutputs(), 2);
    Outs()->item(0, 0)->setCheckState(Qt::Checked);
    Journal().clear();
    g_now += 100000;
    list->OnTimer();
    // Source 2's output stays on; source 1's go off, one a tick while source 2 is on show.
    EXPECT_EQ(Journal(), QStringList({"out d2$4$0$1 0"}));
    EXPECT_EQ(list->PendingOutputs(), 1);
    list->OnTimer();
    EXPECT_EQ(Journal(), QStringList({"out d2$4$0$1 0", "out d2$4$0$2 0"}));
    EXPECT_EQ(list->PendingOutputs(), 0);
    EXPECT_FALSE(list->TimerRunning());
}

// Past 1000 sources the newest runs its linkage and is dropped again: its
// opened video closes and its output goes off; the 1000 older rows stay.
TEST_F(SourceList, ANewSourceBeyondAThousandRunsItsLinkageAndIsDroppedAgain)
{
    for (int i = 0; i < Wyn::QAlarmLinkListShowDlg::kMaxSources; ++i)
        list->AddAlarmLinkInfo(Alarm(i, 3, {}).get());
    ASSERT_EQ(Sources()->rowCount(), 1000);
    Journal().clear();
    // The video window dialog answers the open request at once, as the window's does.
    const QMetaObject::Connection answer = QObject::connect(
        list.get(), &Wyn::QAlarmLinkListShowDlg::sgnOpenVideo,
        [this](const AlarmSource_t&, const char*, int, const char* camera) { Opened(5000, camera, 4); });
    list->AddAlarmLinkInfo(Alarm(5000, 3, {{Devices::Camera(1), 10}}, {{Devices::Output(1), 10}}).get());
    QObject::disconnect(answer);
    EXPECT_EQ(Sources()->rowCount(), 1000);
    EXPECT_EQ(list->Stored(AlarmSource_t{"src-5000", 3}), nullptr);
    EXPECT_EQ(Journal(),
              QStringList({"open src-5000 d1$1$0$1 10", "out d2$4$0$1 1", "close 4", "out d2$4$0$1 0"}));
    EXPECT_EQ(list->PendingOutputs(), 0);
    EXPECT_EQ(Sources()->item(0, 1)->text(), QStringLiteral("Source 0"));
    EXPECT_EQ(Sources()->item(999, 1)->text(), QStringLiteral("Source 999"));
    EXPECT_EQ(Videos()->rowCount(), 0);
    EXPECT_EQ(Outs()->rowCount(), 0);
    // A repeat of a listed source at 1000 keeps 1000 rows.
    Journal().clear();
    list->AddAlarmLinkInfo(Alarm(7, 3, {}, {{Devices::Output(1), 10}}).get());
    EXPECT_EQ(Sources()->rowCount(), 1000);
    EXPECT_EQ(Sources()->item(999, 3)->text(), QStringLiteral("2"));
    EXPECT_EQ(Journal(), QStringList({"out d2$4$0$1 1"}));
    ASSERT_NE(list->Stored(AlarmSource_t{"src-7", 3}), nullptr);
}

TEST_F(SourceList, LockingASourceNeedsAPlayingVideo)
{
    list->AddAlarmLinkInfo(Alarm(1, 3, {{Devices::Camera(1), 10}}).get());
    QList<bool> locks;
    QObject::connect(list.get(), &Wyn::QAlarmLinkListShowDlg::sgnLockAlarmSource,
                     [&](const AlarmSource_t&, bool on) { locks << on; });
    Sources()->item(0, 0)->setCheckState(Qt::Checked);
    list->OnListAlarmSourceClicked(Sources()->index(0, 0));
    EXPECT_TRUE(list->Notice()->isVisible());
    EXPECT_EQ(Sources()->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(locks.isEmpty());
    Opened(1, Devices::Camera(1), 0);
    Sources()->item(0, 0)->setCheckState(Qt::Checked);
    list->OnListAlarmSourceClicked(Sources()->index(0, 0));
    Sources()->item(0, 0)->setCheckState(Qt::Unchecked);
    list->OnListAlarmSourceClicked(Sources()->index(0, 0));
    EXPECT_EQ(locks, QList<bool>({true, false}));
}

TEST_F(SourceList, DeletingSourcesWithOpenVideoAsksAndNeverSwitchesOutputsOff)
{
    list->AddAlarmLinkInfo(Alarm(1, 3, {{Devices::Camera(1), 10}}, {{Devices::Output(1), 10}}).get());
    list->AddAlarmLinkInfo(Alarm(2, 3, {}).get());
    Opened(1, Devices::Camera(1), 3);
    for (bool ok : {false, true}) {
        Journal().clear();
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [ok] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                for (QPushButton* b : modal->findChildren<QPushButton*>())
                    if (b->objectName() == (ok ? QLatin1String("m_btnOk") : QLatin1String("m_btnCancel")))
                        b->click();
        });
        answer.start(50);
        list->DeleteAlarmSources({AlarmSource_t{"src-1", 3}, AlarmSource_t{"src-2", 3}});
        EXPECT_EQ(Sources()->rowCount(), ok ? 0 : 2);
        EXPECT_EQ(Journal(), ok ? QStringList({"close 3"}) : QStringList());
    }
    EXPECT_EQ(Videos()->rowCount(), 0);
}

// The video button closes every camera of the source on show that has a
// window while one has opened (also failed), else asks to open them all
// without stay time and without a channel look-up; its text follows. A failed
// open still moves the camera to its preset.
TEST_F(SourceList, VideoButtonClosesOrOpensTheShownSourcesCameras)
{
    QStringList texts;
    QObject::connect(list.get(), &Wyn::QAlarmLinkListShowDlg::sgnUpdateVideoBtnText,
                     [&](const QString& text, bool on) { texts << text + (on ? "" : " (off)"); });
    auto a = Alarm(1, 3, {{Devices::Camera(1), 10}, {Devices::Camera(2), 20}, {"gone$1$0$1", 5}});
    a->m_mapLinkVideo[Devices::Camera(1)].m_nPrePoint = 2;
    list->AddAlarmLinkInfo(a.get());
    ASSERT_EQ(Videos()->rowCount(), 2);
    EXPECT_EQ(texts.last(), QStringLiteral("open video"));
    Journal().clear();
    texts.clear();
    Opened(1, Devices::Camera(1), 3, -5);
    EXPECT_EQ(Journal(), QStringList({"preset d1$1$0$1 2"}));
    EXPECT_EQ(Videos()->item(0, 4)->text(), QStringLiteral("open failed"));
    EXPECT_EQ(Videos()->item(0, 1)->text(), QStringLiteral("4"));
    EXPECT_EQ(texts, QStringList({"open video", "close video"}));

    Journal().clear();
    texts.clear();
    list->OnLinkVideoBtnClicked();
    EXPECT_EQ(Journal(), QStringList({"close 3"}));
    EXPECT_EQ(Videos()->item(0, 4)->text(), QStringLiteral("close"));
    EXPECT_EQ(Videos()->item(0, 1)->text(), QString());
    EXPECT_EQ(texts, QStringList({"open video"}));

    Journal().clear();
    list->OnLinkVideoBtnClicked();
    EXPECT_EQ(Journal(), QStringList({"open src-1 d1$1$0$1 0", "open src-1 d1$1$0$2 0", "open src-1 gone$1$0$1 0"}));
    Opened(1, Devices::Camera(2), 5);
    EXPECT_EQ(Videos()->item(1, 4)->text(), QStringLiteral("open success"));
    EXPECT_EQ(texts.last(), QStringLiteral("close video"));
}

// The source table's context menu opens only on a selection; its "Delete"
// removes the selected sources, and the first remaining one is shown.
TEST_F(SourceList, ContextMenuOpensOnlyForSelectedSources)
{
    list->AddAlarmLinkInfo(Alarm(1, 3, {}, {{Devices::Output(1), 10}}).get());
    list->AddAlarmLinkInfo(Alarm(2, 3, {}).get());
    QStringList menus;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QStringList texts;
            for (QAction* a : menu->actions())
                texts << a->text();
            menus << texts.join(QLatin1Char('|'));
            menu->actions().value(0)->trigger();
            menu->close();
        }
    });
    watch.start(20);
    list->OnRightListAction(QPoint(5, 5));
    QTest::qWait(100);
    EXPECT_TRUE(menus.isEmpty()) << menus.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(Sources()->rowCount(), 2);

    list->SourceTable()->selectionModel()->select(Sources()->index(1, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->OnRightListAction(QPoint(5, 5));
    EXPECT_EQ(menus, QStringList{QStringLiteral("Delete")});
    ASSERT_EQ(Sources()->rowCount(), 1);
    EXPECT_NE(list->Stored(AlarmSource_t{"src-1", 3}), nullptr);
    EXPECT_EQ(list->Stored(AlarmSource_t{"src-2", 3}), nullptr);
    EXPECT_EQ(Outs()->rowCount(), 1) << "the remaining source is shown";
}

TEST_F(SourceList, ReportsOfUnknownSourcesAndCamerasAreIgnored)
{
    list->AddAlarmLinkInfo(Alarm(1, 3, {{Devices::Camera(1), 10}}).get());
    Journal().clear();
    const AlarmSource_t unknown{"src-9", 3};
    Wyn::AlarmLinkVideoInfo v;
    list->OnOpenVideoResult(unknown, Devices::Camera(1).c_str(), 0);
    list->OnCloseLinkVideo(unknown, Devices::Camera(1).c_str());
    list->OnUpdateLinkVideoInfo(Devices::Camera(1).c_str(), unknown, v);
    list->OnUpdateLinkVideoInfo("other", AlarmSource_t{"src-1", 3}, v);
    list->OnSwitchAlarmSource(3, unknown);
    list->OnListAlarmLinkVideoClicked(QModelIndex());
    EXPECT_EQ(Journal(), QStringList());
    EXPECT_EQ(Videos()->item(0, 4)->text(), QStringLiteral("close"));
}

} // namespace

namespace {

// A source's name and its alarm type show whole in their cells, the list scrolling sideways
// when the two need more than its width.
TEST_F(SourceList, SourceAndTypeNamesShowWhole)
{
    const struct {
        const char* name;
        int type;
    } cases[] = {
        {"HQ Reception IPC", 3},
        {"HQ Roof Encoder", 1},
        {"\xe4\xb8\x80\xe5\x8f\xb7\xe6\xa5\xbc\xe5\xa4\xa7\xe5\x8e\x85\xe6\x91\x84\xe5\x83\x8f\xe6\x9c\xba", 3},
        {"S", 3},
    };
    // The window is up when the alarms come, as it is when a second alarm arrives.
    list->resize(300, 600);
    list->show();
    QApplication::processEvents();
    int source = 1;
    for (const auto& c : cases) {
        auto a = Alarm(source++, c.type, {});
        a->m_strSourceName = c.name;
        list->AddAlarmLinkInfo(a.get());
    }
    QApplication::processEvents();
    auto* table = list->findChild<QTableView*>(QStringLiteral("m_listAlarmSource"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(Sources()->rowCount(), int(std::size(cases)));
    for (int row = 0; row < Sources()->rowCount(); ++row)
        for (int column : {1, 2}) {
            const QString text = Sources()->item(row, column)->text();
            // The cell's text with the view's margins on either side.
            const int need = table->fontMetrics().horizontalAdvance(text) +
                             2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
            EXPECT_GE(table->columnWidth(column), need) << text.toStdString();
        }
}

} // namespace
