// The editor's channel table: the header sections with a picture, the three
// batch panels under them, and in-place editing of stay time and stream.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "TaskUiFixture.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/task/QButtonHeader.h"
#include "ui/task/QMultiDealWith.h"
#include "ui/task/QMultiDelete.h"
#include "ui/task/QMultiSetStreamTypeDlg.h"
#include "ui/task/QMoveItemToOtherWnd.h"
#include "ui/task/QTabelViewAcceptVideoDrop.h"
#include "ui/task/QTaskTableOperateWidget.h"
#include "ui/task/QTaskLayouttDrawerCtrl.h"
#include "ui/task/QWndSchemeDlg.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QWndSplitTable.h"
#include "ui/task/QTaskSetDlg.h"
#include "ui/task/TaskEditRules.h"

using namespace Wyn;

namespace {

// Every channel is an encoder channel; its unit offers 3 streams unless listed.
class StreamDevices : public tasktest::KnownChannels {
public:
    int GetUnitTypeOfChnl(const std::string&) override { return 1; }
    int GetChnlBaseInfo(const char* id, ChannelInfo* out) override
    {
        out->strDeviceId = TaskEditRules::DeviceIdOfChannel(id).c_str();
        return 0;
    }
    int GetEncUnitParam(const char* dev, int, int* streams) override
    {
        auto it = unitStreams.find(dev);
        *streams = it == unitStreams.end() ? 3 : it->second;
        return 0;
    }
    std::map<std::string, int> unitStreams;
};

// The texts of the message boxes, once one opened (the editor opens it after
// the cell editor's signal has returned).
QStringList Shown(const kittest::MessageBoxAnswerer& answers)
{
    // Empty when no box came: the caller's check fails on it.
    (void)QTest::qWaitFor([&] { return !answers.Texts().isEmpty(); }, 10000);
    return answers.Texts();
}

Task_Chnl_Info Channel(const char* id)
{
    Task_Chnl_Info c;
    c.channelId = id;
    c.text = id;
    c.streamType = 1;
    c.stayTime = 15;
    return c;
}

class TaskTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, dlg.Init(&c.engine, &c.ptz, nullptr, nullptr, nullptr, &devices, &c.oprLog, nullptr));
        dlg.ResetTask();
        dlg.resize(927, 646);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        devices.unitStreams["200"] = 1;
        for (const char* id : {"100$1$0$1", "200$1$0$1", "100$1$0$2"})
            dlg.AddChannelToWnd(Channel(id), -1, 1);
    }
    QString Cell(int row, int column) const { return dlg.TableModel()->item(row, column)->text(); }
    std::vector<Task_Chnl_Info> Channels() const
    {
        const auto& list = dlg.Window(0).channels;
        return {list.begin(), list.end()};
    }
    QWidget* CellEditor(int row, int column) const
    {
        return dlg.Table()->indexWidget(dlg.TableModel()->index(row, column));
    }

    tasktest::Components c;
    StreamDevices devices;
    QTaskSetDlg dlg{nullptr};
};

} // namespace

TEST(TaskHeader, OnlyPictureSectionsReportClicksAndKeepTheirState)
{
    QButtonHeader header(Qt::Horizontal, nullptr);
    QSignalSpy spy(&header, &QButtonHeader::checkAllRows);
    header.Clicked(1);
    EXPECT_EQ(0, spy.count());
    header.SetSectionChecked(4, false);
    header.Clicked(4);
    ASSERT_EQ(1, spy.count());
    EXPECT_EQ(4, spy[0][0].toInt());
    EXPECT_FALSE(spy[0][1].toBool());
    EXPECT_EQ(int(QStyle::State_Off), header.SectionState(4));
    header.SetSectionChecked(2, true);
    header.Clicked(2);
    EXPECT_TRUE(spy[1][1].toBool());
    // A state for a section without a button and an empty list change nothing.
    header.SetSectionChecked(3, true);
    EXPECT_FALSE(header.HasButton(3));
    header.SetCheckSections({});
    EXPECT_TRUE(header.HasButton(6));
    header.SetCheckSections({1});
    EXPECT_TRUE(header.HasButton(1));
    EXPECT_FALSE(header.HasButton(2));
}

TEST(TaskBatchPanels, StayTimePanelChecksItsText)
{
    QWidget editor;
    QMultiDealWith panel(&editor);
    EXPECT_TRUE(panel.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(panel.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(QStringLiteral("15"), panel.GetStayTime());
    const char* range = "Be true that the stay time is not in 10s-12h";
    const char* digits = "Be true that the stay time is Digital";
    const std::pair<const char*, const char*> cases[] = {
        {"10", ""},      {"43200", ""},   {"9", range},    {"43201", range},       {"", range},
        {" 15", digits}, {"1.5", digits}, {"-10", digits}, {"99999999999", range},
    };
    for (auto k : cases) {
        panel.show();
        panel.StayTimeEdit()->setText(QLatin1String(k.first));
        QSignalSpy done(&panel, &QMultiDealWith::SetFinished);
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        panel.OnBtnClickedOk();
        if (*k.second) {
            EXPECT_EQ(QStringList{QLatin1String(k.second)}, answers.Texts()) << k.first;
            EXPECT_EQ(0, done.count()) << k.first;
            EXPECT_EQ(QLatin1String(k.first), panel.GetStayTime());
        } else {
            EXPECT_TRUE(answers.Texts().isEmpty()) << k.first;
            EXPECT_EQ(1, done.count()) << k.first;
        }
        EXPECT_FALSE(panel.isHidden()) << k.first;
    }
    panel.StayTimeEdit()->setText(QStringLiteral("60"));
    QSignalSpy done(&panel, &QMultiDealWith::SetFinished);
    panel.OnBtnClickedCancel();
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(0, done.count());
    EXPECT_EQ(QStringLiteral("15"), panel.GetStayTime());
}

TEST(TaskBatchPanels, StreamAndDeletePanels)
{
    QWidget editor;
    QMultiSetStreamTypeDlg stream(&editor);
    ASSERT_EQ(3, stream.Combo()->count());
    EXPECT_EQ(QStringLiteral("main stream"), stream.Combo()->itemText(0));
    EXPECT_EQ(3, stream.Combo()->itemData(2).toInt());
    stream.Combo()->setCurrentIndex(2);
    EXPECT_EQ(QStringLiteral("third stream"), stream.GetStreamText());
    EXPECT_EQ(2, stream.GetStreamTypeIndex());
    QSignalSpy chosen(&stream, &QMultiSetStreamTypeDlg::SetSteamTypeFinished);
    stream.OnBtnClickedCancel();
    EXPECT_EQ(0, chosen.count());
    EXPECT_EQ(QStringLiteral("main stream"), stream.GetStreamText());
    stream.OnBtnClickedOk();
    EXPECT_EQ(1, chosen.count());

    QMultiDelete all(&editor);
    QSignalSpy deleted(&all, &QMultiDelete::SetDeleteAllFinished);
    all.OnBtnClickedOk();
    EXPECT_EQ(1, deleted.count());
    all.show();
    all.OnBtnClickedCancel();
    EXPECT_TRUE(all.isHidden());
    EXPECT_EQ(1, deleted.count());
}

TEST_F(TaskTable, HeaderClicksOpenOnePanelUnderTheColumn)
{
    EXPECT_EQ(int(QStyle::State_Off), dlg.Header()->SectionState(QTaskSetDlg::COL_STAY));
    dlg.StreamPopup()->Combo()->setCurrentIndex(2);
    dlg.Header()->Clicked(QTaskSetDlg::COL_STREAM);
    EXPECT_FALSE(dlg.StreamPopup()->isHidden());
    EXPECT_EQ(0, dlg.StreamPopup()->GetStreamTypeIndex());
    dlg.StayTimePopup()->StayTimeEdit()->setText(QStringLiteral("77"));
    dlg.Header()->Clicked(QTaskSetDlg::COL_STAY);
    EXPECT_FALSE(dlg.StayTimePopup()->isHidden());
    EXPECT_TRUE(dlg.StreamPopup()->isHidden());
    EXPECT_EQ(QStringLiteral("15"), dlg.StayTimePopup()->GetStayTime());
    // The panel stands just left of the column's right edge, under the header.
    QHeaderView* header = dlg.Table()->horizontalHeader();
    const int right =
        dlg.Table()->mapTo(&dlg, QPoint(header->sectionViewportPosition(2) + header->sectionSize(2), 0)).x();
    EXPECT_EQ(right - 94, dlg.StayTimePopup()->x());
    EXPECT_EQ(dlg.height() - dlg.Table()->height() - 81, dlg.StayTimePopup()->y());
    dlg.Header()->Clicked(1);
    EXPECT_FALSE(dlg.StayTimePopup()->isHidden());
    dlg.hide();
    EXPECT_TRUE(dlg.StayTimePopup()->isHidden());
}

TEST_F(TaskTable, BatchStayTimeAndDeleteReachEveryRow)
{
    dlg.Header()->Clicked(QTaskSetDlg::COL_STAY);
    dlg.StayTimePopup()->StayTimeEdit()->setText(QStringLiteral("0060"));
    dlg.StayTimePopup()->OnBtnClickedOk();
    EXPECT_TRUE(dlg.StayTimePopup()->isHidden());
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(QStringLiteral("60"), Cell(row, QTaskSetDlg::COL_STAY));
    for (const Task_Chnl_Info& ch : Channels())
        EXPECT_EQ(60, ch.stayTime);
    EXPECT_EQ("200$1$0$1", Channels()[1].channelId);

    dlg.Header()->Clicked(QTaskSetDlg::COL_OPERATION);
    dlg.DeletePopup()->OnBtnClickedOk();
    EXPECT_EQ(0, dlg.TableModel()->rowCount());
    EXPECT_TRUE(Channels().empty());
    EXPECT_TRUE(dlg.DeletePopup()->isHidden());
}

TEST_F(TaskTable, BatchStreamSkipsUnitsWithoutItAndSaysSo)
{
    struct Case {
        int index;
        const char* notice; // "" none
        std::vector<int> types;
    } cases[] = {
        {1, "Some devices have not set sub stream!", {2, 1, 2}},
        {2, "Some devices have not set sub stream 2!", {3, 1, 3}},
        {0, "", {1, 1, 1}},
    };
    for (const Case& k : cases) {
        dlg.Header()->Clicked(QTaskSetDlg::COL_STREAM);
        dlg.StreamPopup()->Combo()->setCurrentIndex(k.index);
        dlg.StreamPopup()->OnBtnClickedOk();
        EXPECT_TRUE(dlg.StreamPopup()->isHidden());
        auto* notify = dlg.findChild<QNotifyDlg*>();
        const QStringList shown = notify ? QStringList(notify->Notices()) << notify->CurrentNotice() : QStringList();
        if (*k.notice) {
            EXPECT_TRUE(shown.contains(QLatin1String(k.notice))) << k.index;
            ASSERT_TRUE(notify);
            EXPECT_TRUE(notify->isVisible()) << "the notice is shown, not only queued";
        }
        std::vector<int> types;
        for (const Task_Chnl_Info& ch : Channels())
            types.push_back(ch.streamType);
        EXPECT_EQ(k.types, types) << k.index;
        EXPECT_EQ(Cell(1, QTaskSetDlg::COL_STREAM), QStringLiteral("main stream"));
    }
}

TEST_F(TaskTable, StayTimeEditedInPlace)
{
    const std::pair<const char*, const char*> cases[] = {
        {"60", ""},
        {"9", "Be true that the stay time is not in 10s-12h"},
        {"abc", "Be true that the stay time is Digital"},
        {"43200", ""},
    };
    for (auto k : cases) {
        SCOPED_TRACE(k.first);
        const QString before = Cell(0, QTaskSetDlg::COL_STAY);
        dlg.OnTableItemEdit(dlg.TableModel()->index(0, QTaskSetDlg::COL_STAY));
        auto* edit = qobject_cast<QLineEdit*>(CellEditor(0, QTaskSetDlg::COL_STAY));
        ASSERT_TRUE(edit);
        EXPECT_EQ(5, edit->maxLength());
        EXPECT_EQ(before, edit->text());
        edit->setText(QLatin1String(k.first));
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        dlg.EditFinished();
        EXPECT_FALSE(CellEditor(0, QTaskSetDlg::COL_STAY));
        if (*k.second) {
            EXPECT_EQ(QStringList{QLatin1String(k.second)}, Shown(answers));
            EXPECT_EQ(before, Cell(0, QTaskSetDlg::COL_STAY));
        } else {
            QTest::qWait(50);
            EXPECT_TRUE(answers.Texts().isEmpty()) << k.first;
            EXPECT_EQ(QLatin1String(k.first), Cell(0, QTaskSetDlg::COL_STAY));
            EXPECT_EQ(QString::fromLatin1(k.first).toInt(), Channels()[0].stayTime);
        }
    }
    EXPECT_EQ(15, Channels()[1].stayTime);
}

TEST_F(TaskTable, StreamEditedInPlaceOnlyWhereTheUnitOffersIt)
{
    struct Case {
        int row, index;
        const char* message; // "" taken
    } cases[] = {
        {1, 1, "This device has no AssisStream!"},
        {1, 2, "This device has no ThirdStream!"},
        {0, 2, ""},
        {0, 1, ""},
    };
    for (const Case& k : cases) {
        const QString before = Cell(k.row, QTaskSetDlg::COL_STREAM);
        dlg.OnTableItemEdit(dlg.TableModel()->index(k.row, QTaskSetDlg::COL_STREAM));
        auto* combo = qobject_cast<QComboBox*>(CellEditor(k.row, QTaskSetDlg::COL_STREAM));
        ASSERT_TRUE(combo);
        EXPECT_EQ(before, combo->currentText());
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        combo->setCurrentIndex(k.index);
        EXPECT_FALSE(CellEditor(k.row, QTaskSetDlg::COL_STREAM));
        if (*k.message) {
            EXPECT_EQ(QStringList{QLatin1String(k.message)}, Shown(answers));
            EXPECT_EQ(before, Cell(k.row, QTaskSetDlg::COL_STREAM));
        } else {
            QTest::qWait(50);
            EXPECT_TRUE(answers.Texts().isEmpty());
            EXPECT_EQ(k.index + 1, Channels()[size_t(k.row)].streamType);
        }
    }
    // The preset editor of a camera that is not a dome lists only "null", no preset.
    dlg.OnTableItemEdit(dlg.TableModel()->index(0, QTaskSetDlg::COL_PRESET));
    auto* presets = qobject_cast<QComboBox*>(CellEditor(0, QTaskSetDlg::COL_PRESET));
    ASSERT_TRUE(presets);
    EXPECT_EQ(1, presets->count());
    EXPECT_EQ(QStringLiteral("null"), presets->itemText(0));
    EXPECT_EQ(0, presets->itemData(0).toInt());
}

// The drag handlers called as a drag over the viewport would call them.
struct DropProbe : QTabelViewAcceptVideoDrop {
    DropProbe() : QTabelViewAcceptVideoDrop(nullptr) {}
    using QTabelViewAcceptVideoDrop::dragMoveEvent;
    using QTabelViewAcceptVideoDrop::dropEvent;
};

TEST(TaskTableView, DropsRightPressesAndRowRuns)
{
    DropProbe view;
    QStandardItemModel model(8, 8);
    view.setModel(&model);
    view.resize(600, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy dropped(&view, &QTabelViewAcceptVideoDrop::sgnTabelViewActive);
    auto drop = [&](const QByteArray& data, QPoint at) {
        QMimeData mime;
        mime.setData(QStringLiteral("QTreeWnd-Dragdrop"), data);
        QDragMoveEvent move(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        view.dragMoveEvent(&move);
        QDropEvent e(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        view.dropEvent(&e);
    };
    drop("12,34", view.visualRect(model.index(3, 0)).center());
    ASSERT_EQ(1, dropped.count());
    EXPECT_EQ(quintptr(12), quintptr(dropped[0][0].value<void*>()));
    EXPECT_EQ(quintptr(34), quintptr(dropped[0][1].value<void*>()));
    EXPECT_EQ(3, dropped[0][2].toInt());
    drop("1,2,3", view.visualRect(model.index(3, 0)).center());
    EXPECT_EQ(1, dropped.count());
    drop("5,6", QPoint(10, 390));
    ASSERT_EQ(2, dropped.count());
    EXPECT_EQ(-1, dropped[1][2].toInt());

    QSignalSpy pressed(&view, &QTabelViewAcceptVideoDrop::sgnMoveItemToOtherWnd);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(2, 0)).center());
    EXPECT_EQ(0, pressed.count());
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, view.visualRect(model.index(2, 0)).center());
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, QPoint(10, 390));
    ASSERT_EQ(2, pressed.count());
    EXPECT_EQ(2, pressed[0][0].toInt());
    EXPECT_EQ(-1, pressed[1][0].toInt());

    view.SelectRows(2, 5);
    const QModelIndexList chosen = view.selectionModel()->selectedIndexes();
    EXPECT_EQ(32, chosen.size());
    for (const QModelIndex& i : chosen)
        EXPECT_TRUE(i.row() >= 2 && i.row() <= 5);
}

TEST(TaskMoveDialog, ListsTheOtherWindows)
{
    QMoveItemToOtherWnd dlg(nullptr);
    QSignalSpy chosen(&dlg, &QMoveItemToOtherWnd::sgnSendChangeWnd);
    dlg.OnSetComboNum(4, 2);
    QStringList items;
    for (int i = 0; i < dlg.Combo()->count(); ++i)
        items << dlg.Combo()->itemText(i);
    EXPECT_EQ((QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}), items);
    dlg.Combo()->setCurrentIndex(1);
    dlg.OnOkBtn();
    ASSERT_EQ(1, chosen.count());
    EXPECT_EQ(3, chosen[0][0].toInt());
    dlg.OnSetComboNum(1, 1);
    EXPECT_EQ(0, dlg.Combo()->count());
    dlg.show();
    dlg.OnOkBtn();
    EXPECT_EQ(1, chosen.count());
    EXPECT_FALSE(dlg.isVisible());
}

TEST(TaskOperateCell, ButtonsBetweenStretchesWithTheirRow)
{
    QTaskTableOperateWidget cell(nullptr, 7);
    cell.AddButton(nullptr);
    auto* open = new QPushButton(&cell);
    auto* up = new QPushButton(&cell);
    cell.AddButton(open);
    cell.AddButton(up);
    cell.LayoutButtons();
    auto* box = qobject_cast<QHBoxLayout*>(cell.layout());
    ASSERT_TRUE(box);
    EXPECT_EQ(QMargins(5, 2, 1, 5), box->contentsMargins());
    EXPECT_EQ(5, box->spacing());
    ASSERT_EQ(4, box->count());
    EXPECT_EQ(open, box->itemAt(1)->widget());
    EXPECT_EQ(up, box->itemAt(2)->widget());
    QSignalSpy row(&cell, &QTaskTableOperateWidget::sgnOpenVideoClicked);
    cell.sltOpenVideoClicked();
    ASSERT_EQ(1, row.count());
    EXPECT_EQ(7, row[0][0].toInt());
}

TEST_F(TaskTable, SelectedRowsGetAnOperationCellAndMoveToAnotherWindow)
{
    auto* combo = dlg.findChild<QComboBox*>(QStringLiteral("m_cmbWindowNum"));
    const int item = combo->findData(4);
    combo->setCurrentIndex(item);
    dlg.OnCurrentIndexChangedAlarmType(item);
    static_cast<QTabelViewAcceptVideoDrop*>(dlg.Table())->SelectRows(1, 2);
    EXPECT_FALSE(CellEditor(0, QTaskSetDlg::COL_OPERATION));
    ASSERT_TRUE(CellEditor(1, QTaskSetDlg::COL_OPERATION));
    EXPECT_TRUE(CellEditor(1, QTaskSetDlg::COL_OPERATION)->findChild<QPushButton*>(QStringLiteral("deleteBtn")));

    // A full target window takes nothing.
    for (int i = 0; i < 36; ++i)
        dlg.AddChannelToWnd(Channel("300$1$0$1"), -1, 3);
    dlg.OnTabBtnClicked(1, false);
    static_cast<QTabelViewAcceptVideoDrop*>(dlg.Table())->SelectRows(1, 2);
    {
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        dlg.OnChangeWndNum(3);
        EXPECT_EQ(QStringList{QStringLiteral("the window bind channel num is over 36 limit,move failed!")},
                  answers.Texts());
    }
    EXPECT_EQ(3, dlg.TableModel()->rowCount());

    dlg.OnShowMoveItemToOtherWnd(1);
    ASSERT_TRUE(dlg.MoveDialog()->isVisible());
    EXPECT_EQ(3, dlg.MoveDialog()->Combo()->count());
    dlg.MoveDialog()->Combo()->setCurrentIndex(0); // window 2
    dlg.MoveDialog()->OnOkBtn();
    EXPECT_EQ(1, dlg.TableModel()->rowCount());
    ASSERT_EQ(2u, dlg.Window(1).channels.size());
    EXPECT_EQ("200$1$0$1", dlg.Window(1).channels.front().channelId);
    EXPECT_EQ("100$1$0$2", dlg.Window(1).channels.back().channelId);
    EXPECT_EQ(1u, dlg.Window(0).channels.size());
}

TEST(TaskWndScheme, AddDeleteAndCancel)
{
    QWndSchemeDlg dlg;
    EXPECT_EQ(QSize(619, 519), dlg.size());
    EXPECT_EQ(QStringLiteral("window num"), dlg.GetSchemeModel()->headerData(0, Qt::Horizontal).toString());
    EXPECT_EQ(QStringLiteral("time span"), dlg.GetWindowModel()->headerData(1, Qt::Horizontal).toString());
    QStandardItemModel* layouts = dlg.GetWindowModel();
    for (const char* count : {"1", "4", "9"})
        layouts->appendRow({new QStandardItem(QLatin1String(count)), new QStandardItem(QStringLiteral("10"))});
    QStandardItemModel* scheme = dlg.GetSchemeModel();
    dlg.AddOneSchemeToList();
    EXPECT_EQ(0, scheme->rowCount());
    dlg.WindowView()->setCurrentIndex(layouts->index(1, 1));
    dlg.AddOneSchemeToList();
    dlg.AddOneSchemeToList();
    dlg.WindowView()->setCurrentIndex(layouts->index(2, 0));
    dlg.AddOneSchemeToList();
    ASSERT_EQ(3, scheme->rowCount());
    EXPECT_EQ(QStringLiteral("4"), scheme->index(0, 0).data().toString());
    EXPECT_EQ(QStringLiteral("4"), scheme->index(1, 0).data().toString());
    EXPECT_EQ(QStringLiteral("10"), scheme->index(1, 1).data().toString());
    EXPECT_EQ(QStringLiteral("9"), scheme->index(2, 0).data().toString());
    EXPECT_EQ(Qt::ItemIsEditable, scheme->flags(scheme->index(0, 0)));

    dlg.DeleteOneSchemeFromList();
    EXPECT_EQ(3, scheme->rowCount());
    dlg.SchemeView()->setCurrentIndex(scheme->index(1, 1));
    dlg.DeleteOneSchemeFromList();
    ASSERT_EQ(2, scheme->rowCount());
    EXPECT_EQ(QStringLiteral("9"), scheme->index(1, 0).data().toString());

    dlg.show();
    dlg.OnCancelBtnClicked();
    EXPECT_EQ(0, scheme->rowCount());
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(TaskTable, TheSchemeIsSavedWithTheTaskWhenSwitchedOn)
{
    auto* combo = dlg.findChild<QComboBox*>(QStringLiteral("m_cmbWindowNum"));
    const int item = combo->findData(9);
    combo->setCurrentIndex(item);
    dlg.OnCurrentIndexChangedAlarmType(item);
    auto* on = dlg.findChild<QCheckBox*>(QStringLiteral("m_openWndScheme"));
    auto* button = dlg.findChild<QPushButton*>(QStringLiteral("m_btnWndScheme"));
    on->setChecked(true);
    EXPECT_TRUE(button->isEnabled());
    button->click();
    QWndSchemeDlg* scheme = dlg.SchemeDialog();
    ASSERT_TRUE(scheme->isVisible());
    // Layouts up to the chosen count: 1, 4, 6, 8, 9.
    ASSERT_EQ(5, scheme->GetWindowModel()->rowCount());
    EXPECT_EQ(QStringLiteral("9"), scheme->GetWindowModel()->index(4, 0).data().toString());
    scheme->WindowView()->setCurrentIndex(scheme->GetWindowModel()->index(1, 1));
    scheme->AddOneSchemeToList();
    scheme->WindowView()->setCurrentIndex(scheme->GetWindowModel()->index(4, 1));
    scheme->AddOneSchemeToList();
    scheme->close();

    dlg.findChild<QLineEdit*>(QStringLiteral("m_editTaskName"))->setText(QStringLiteral("Cycle"));
    kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
    dlg.SaveTask();
    WndSchemeList steps;
    ASSERT_TRUE(c.engine.GetWndSchemeMap().GetTaskWndScheme("Cycle", steps));
    ASSERT_EQ(2u, steps.size());
    EXPECT_EQ(4, steps[0].wndnum);
    EXPECT_EQ(10, steps[0].timespan);
    EXPECT_EQ(9, steps[1].wndnum);

    on->setChecked(false);
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(TaskTable, ACustomLayoutSetsTheWindowsAndIsStored)
{
    QWndSplitTable::ResetToBuiltIn();
    auto* combo = dlg.findChild<QComboBox*>(QStringLiteral("m_cmbWindowNum"));
    const int custom = combo->count() - 1;
    ASSERT_EQ(-1, combo->itemData(custom).toInt());
    dlg.OnCustomSplitChanged(99);
    EXPECT_EQ(1, dlg.WndCount());
    QWndSplitTable::CustomSplits()[1] = QWndSplitTable::PlainSplit(2, 3);
    const SmartWnd_SplitInfo_t* layout = QWndSplitTable::CustomSplit(101);
    ASSERT_TRUE(layout);
    ASSERT_EQ(6, layout->count);
    dlg.OnCustomSplitChanged(101);
    EXPECT_EQ(layout->count, dlg.WndCount());
    EXPECT_EQ(layout->count, dlg.Grid()->GetWndCount());
    EXPECT_EQ(3u, dlg.Window(0).channels.size());

    dlg.findChild<QLineEdit*>(QStringLiteral("m_editTaskName"))->setText(QStringLiteral("Custom"));
    kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
    dlg.SaveTask();
    Task_Info saved;
    ASSERT_EQ(0, c.engine.LoadTaskToInfoListEx(c.IdOf("Custom"), saved));
    EXPECT_EQ(layout->count, saved.split.count);
    EXPECT_EQ(size_t(layout->count), saved.windows.size());
    QWndSplitTable::ResetToBuiltIn();
}

TEST(TaskLayoutPicture, StandardCustomAndEmptyLayouts)
{
    QWndSplitTable::ResetToBuiltIn();
    SmartWnd_SplitInfo_t none;
    none.count = -1;
    SmartWnd_SplitInfo_t custom = QWndSplitTable::PlainSplit(2, 3);
    struct Case {
        SmartWnd_SplitInfo_t split;
        int windows;
        int cells;
        int entry; // standard entry drawn, -1 none
    } cases[] = {
        {none, 4, 4, 1},   {none, 6, 6, 2},    {none, 8, 8, 3},
        {none, 13, 13, 5}, {none, 20, 20, 7},  {none, 64, 64, 11},
        {none, 7, 1, 0},   {custom, 4, 6, -1}, {SmartWnd_SplitInfo_t(), 4, 0, -1},
    };
    cases[8].split.count = 0;
    SmartWnd_SplitInfo_t below = none;
    below.count = -2;
    QTaskLayouttDrawerCtrl picture(nullptr);
    for (const Case& k : cases) {
        picture.ShowTaskLayout(k.split, k.windows);
        const QList<QRectF> cells = picture.Cells();
        EXPECT_EQ(k.cells, cells.size()) << k.windows << " " << k.split.count;
        if (k.entry >= 0) {
            QTaskLayouttDrawerCtrl standard(nullptr);
            standard.ShowTaskLayout(QWndSplitTable::NormalSplits()[k.entry], 0);
            EXPECT_EQ(standard.Cells(), cells) << k.windows;
        }
    }
    picture.ShowTaskLayout(below, 4);
    EXPECT_TRUE(picture.Cells().isEmpty());
    // The standard 6 is one large cell and five small ones, not a 3 x 3 grid cut short.
    picture.ShowTaskLayout(none, 6);
    double largest = 0;
    for (const QRectF& c : picture.Cells())
        largest = std::max(largest, c.width() * c.height());
    EXPECT_GT(largest, 0.3);
}

TEST(TaskLayoutPicture, ThumbnailModeDrawsFramesAndReports)
{
    QWndSplitTable::ResetToBuiltIn();
    QTaskLayouttDrawerCtrl picture(nullptr);
    picture.resize(120, 90);
    picture.SetBackColor(QColor(10, 20, 30));
    picture.SetSplitInfo(QWndSplitTable::PlainSplit(2, 2));
    // Editable, a press selects a cell and nothing is reported.
    QSignalSpy clicked(&picture, &QEditSplitControl::sgnThumbnailClicked);
    QSignalSpy moved(&picture, &QTaskLayouttDrawerCtrl::sgnMove);
    QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(90, 70));
    QTest::mouseRelease(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(90, 70));
    EXPECT_EQ(QRect(1, 1, 1, 1), picture.Selection());
    EXPECT_EQ(0, clicked.count());

    // Thumbnail mode: the selection goes, the mouse edits nothing and a release reports.
    picture.ShowTaskLayout(QWndSplitTable::PlainSplit(2, 2), 4);
    EXPECT_TRUE(picture.IsThumbnail());
    EXPECT_TRUE(picture.Selection().isEmpty());
    EXPECT_EQ(QColor(219, 221, 225), picture.LineColor());
    QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(picture.Selection().isEmpty());
    // A move within the start-drag distance is no drag; beyond it is.
    const int d = QApplication::startDragDistance();
    QMouseEvent near(QEvent::MouseMove, QPointF(10 + d, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&picture, &near);
    EXPECT_EQ(0, moved.count());
    QMouseEvent far(QEvent::MouseMove, QPointF(11 + d, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&picture, &far);
    EXPECT_EQ(1, moved.count());
    QTest::mouseRelease(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(1, clicked.count());

    // Background, 1-pixel cell outlines in the line colour, and the blue frame only under the mouse.
    auto image = [&] {
        QPixmap pix(picture.size());
        picture.render(&pix);
        return pix.toImage();
    };
    QImage plain = image();
    EXPECT_EQ(QColor(10, 20, 30), plain.pixelColor(30, 20));
    EXPECT_EQ(QColor(219, 221, 225), plain.pixelColor(2, 20));
    EXPECT_EQ(QColor(10, 20, 30), plain.pixelColor(0, 20));
    picture.setAttribute(Qt::WA_UnderMouse, true);
    EXPECT_TRUE(picture.HoverFrameShown());
    QImage framed = image();
    EXPECT_EQ(QColor(34, 120, 195), framed.pixelColor(1, 45));
    EXPECT_EQ(QColor(34, 120, 195), framed.pixelColor(118, 45));
    EXPECT_EQ(QColor(10, 20, 30), framed.pixelColor(30, 20));
    picture.setEnabled(false);
    EXPECT_FALSE(picture.HoverFrameShown());
    picture.setEnabled(true);
    QTest::mousePress(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(picture.HoverFrameShown()); // pressed
    QTest::mouseRelease(&picture, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(picture.HoverFrameShown());
}
