// The editor's channel table: rows made from the organisation's current
// records, the operation cell, moving rows up and down, adding from the tree
// up to the limit per window, and a move to a window that fills up.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "TaskUiFixture.h"
#include "ui/DeviceTree/NodeTypeMask.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/task/QMoveItemToOtherWnd.h"
#include "ui/task/QTabelViewAcceptVideoDrop.h"
#include "ui/task/QTaskSetDlg.h"

using namespace Wyn;

namespace {

// Channels "D$1$0$n" are named "Cam n"; channels of device 7 are ball cameras.
class NamedChannels : public tasktest::KnownChannels {
public:
    int GetChnlAndDevName(const char* id, std::string* channel, std::string* device) override
    {
        const std::string s(id);
        *channel = "Cam " + s.substr(s.rfind('$') + 1);
        *device = s.substr(0, s.find('$'));
        return 0;
    }
    int GetCameraType(const char* id, int* out) override
    {
        *out = std::string(id).rfind("7$", 0) == 0 ? 1 : 0;
        return 0;
    }
};

Task_Chnl_Info Channel(const std::string& id, int preset = 0)
{
    Task_Chnl_Info c;
    c.channelId = id;
    c.text = "stored " + id;
    c.streamType = 1;
    c.stayTime = 15;
    c.preset = preset;
    c.rotation = 90;
    return c;
}

TreeItem* ChannelItem(TreeItem* parent, const std::string& id)
{
    auto* item = new TreeItem(nullptr, parent);
    item->SetTypeMask(GetChannelKindMask(1, 1, 0, 0));
    item->SetId(QString::fromStdString(id));
    item->SetName(QString::fromStdString(id));
    if (parent)
        parent->appendChild(item);
    return item;
}

class TaskChannels : public ::testing::Test {
protected:
    void SetUp() override
    {
        PtzPrePoint two;
        two.number = 2;
        c.ptz.presets["7$1$0$1"] = {two};
        ASSERT_EQ(0, dlg.Init(&c.engine, &c.ptz, nullptr, nullptr, nullptr, &devices, &c.oprLog, nullptr));
        dlg.ResetTask();
        dlg.resize(927, 646);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    QString Cell(int row, int column) const { return dlg.TableModel()->item(row, column)->text(); }
    QStringList Ids(int window) const
    {
        QStringList ids;
        for (const Task_Chnl_Info& ch : dlg.Window(window).channels)
            ids << QString::fromStdString(ch.channelId);
        return ids;
    }
    QStringList TableIds() const
    {
        QStringList ids;
        for (int r = 0; r < dlg.TableModel()->rowCount(); ++r)
            ids << Cell(r, QTaskSetDlg::COL_ID);
        return ids;
    }
    void ChooseWindows(int count)
    {
        auto* combo = dlg.findChild<QComboBox*>(QStringLiteral("m_cmbWindowNum"));
        const int item = combo->findData(count);
        combo->setCurrentIndex(item);
        dlg.OnCurrentIndexChangedAlarmType(item);
    }
    void Select(int first, int last) { static_cast<QTabelViewAcceptVideoDrop*>(dlg.Table())->SelectRows(first, last); }
    QPushButton* OperateButton(int row, const char* name) const
    {
        QWidget* cell = dlg.Table()->indexWidget(dlg.TableModel()->index(row, QTaskSetDlg::COL_OPERATION));
        return cell ? cell->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
    }

    tasktest::Components c;
    NamedChannels devices;
    QTaskSetDlg dlg{nullptr};
};

} // namespace

TEST_F(TaskChannels, RowsShowTheOrganisationsNamesAndOnlyListedPresets)
{
    dlg.AddChannelToWnd(Channel("7$1$0$1", 2), -1, 1);
    dlg.AddChannelToWnd(Channel("7$1$0$1", 3), -1, 1);
    dlg.AddChannelToWnd(Channel("8$1$0$4", 2), -1, 1);
    ASSERT_EQ(3, dlg.TableModel()->rowCount());
    EXPECT_EQ(QStringLiteral("Cam 1"), Cell(0, QTaskSetDlg::COL_NAME));
    EXPECT_EQ(QStringLiteral("ball camera"), Cell(0, QTaskSetDlg::COL_NODE));
    EXPECT_EQ(QStringLiteral("2"), Cell(0, QTaskSetDlg::COL_PRESET)) << "preset 2 is in the camera's list";
    EXPECT_EQ(QStringLiteral("null"), Cell(1, QTaskSetDlg::COL_PRESET)) << "preset 3 is not: no preset";
    EXPECT_EQ(QStringLiteral("null"), Cell(2, QTaskSetDlg::COL_PRESET)) << "not a ball camera";

    // Any cell edit rewrites the row's entry from its cells: the current name, rotation 0.
    dlg.OnTableItemEdit(dlg.TableModel()->index(2, QTaskSetDlg::COL_NAME));
    dlg.OnTableItemChanged(dlg.TableModel()->index(0, QTaskSetDlg::COL_NAME));
    const Task_Chnl_Info& rewritten = dlg.Window(0).channels.back();
    EXPECT_EQ("8$1$0$4", rewritten.channelId);
    EXPECT_EQ("Cam 4", rewritten.text);
    EXPECT_EQ(0, rewritten.rotation);
    EXPECT_EQ(0, rewritten.preset) << "the empty cell reads as 0";
    EXPECT_EQ(15, rewritten.stayTime);
    EXPECT_EQ(1, rewritten.streamType);
    EXPECT_EQ(90, dlg.Window(0).channels.front().rotation) << "rows not rewritten keep theirs";
}

TEST_F(TaskChannels, OperationCellButtonsMoveAndDelete)
{
    for (const char* id : {"1$1$0$1", "1$1$0$2", "1$1$0$3", "1$1$0$4"})
        dlg.AddChannelToWnd(Channel(id), -1, 1);
    Select(1, 2);
    const struct {
        const char* name;
        const char* tip;
    } buttons[] = {{"openVideoBtn", "OpenVideo"}, {"upBtn", "Up"}, {"downBtn", "Down"}, {"deleteBtn", "Delete"}};
    for (const auto& b : buttons) {
        ASSERT_NE(nullptr, OperateButton(1, b.name)) << b.name;
        EXPECT_EQ(QLatin1String(b.tip), OperateButton(1, b.name)->toolTip()) << b.name;
    }
    QTest::mouseClick(OperateButton(1, "upBtn"), Qt::LeftButton);
    const QStringList up = {"1$1$0$2", "1$1$0$3", "1$1$0$1", "1$1$0$4"};
    EXPECT_EQ(up, TableIds());
    EXPECT_EQ(up, Ids(0));
    ASSERT_NE(nullptr, OperateButton(0, "downBtn")) << "the moved run stays selected";
    QTest::mouseClick(OperateButton(0, "downBtn"), Qt::LeftButton);
    QTest::mouseClick(OperateButton(1, "downBtn"), Qt::LeftButton);
    const QStringList down = {"1$1$0$1", "1$1$0$4", "1$1$0$2", "1$1$0$3"};
    EXPECT_EQ(down, TableIds());
    EXPECT_EQ(down, Ids(0));

    const struct {
        int first, last;
        const char* button;
        const char* text;
    } refusals[] = {{2, 3, "downBtn", "the selection has on the bottom of list!"},
                    {0, 0, "upBtn", "the selection has on the top of list!"}};
    for (const auto& r : refusals) {
        Select(r.first, r.last);
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        QTest::mouseClick(OperateButton(r.first, r.button), Qt::LeftButton);
        EXPECT_EQ(QStringList{QLatin1String(r.text)}, answers.Texts());
        EXPECT_EQ(down, Ids(0));
    }
    // Rows 1 and 3 are no run.
    dlg.Table()->clearSelection();
    dlg.Table()->selectionModel()->select(dlg.TableModel()->index(1, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    dlg.Table()->selectionModel()->select(dlg.TableModel()->index(3, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    {
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        QTest::mouseClick(OperateButton(3, "upBtn"), Qt::LeftButton);
        EXPECT_EQ(QStringList{QStringLiteral("the selection is not continuum!")}, answers.Texts());
    }
    QTest::mouseClick(OperateButton(1, "deleteBtn"), Qt::LeftButton);
    EXPECT_EQ((QStringList{"1$1$0$1", "1$1$0$2"}), Ids(0));
    EXPECT_EQ(Ids(0), TableIds());
}

TEST_F(TaskChannels, TreeItemsAddUpTo36PerWindow)
{
    ChooseWindows(4);
    // A department of 37 cameras, double-clicked with window 2 focused.
    TreeItem department(nullptr, nullptr);
    for (int i = 1; i <= 37; ++i)
        ChannelItem(&department, "5$1$0$" + std::to_string(i));
    QTest::mouseClick(dlg.Grid()->Cell(1), Qt::LeftButton);
    {
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        emit dlg.Tree()->sgnItemDbClicked(&department, dlg.Tree());
        EXPECT_EQ(QStringList{QStringLiteral("the window bind channel num is over 36 limit!")}, answers.Texts());
    }
    ASSERT_EQ(36, Ids(1).size());
    EXPECT_EQ(QStringLiteral("5$1$0$36"), Ids(1).last()) << "in tree order";
    EXPECT_EQ(36, dlg.TableModel()->rowCount()) << "the focused window is shown";
    EXPECT_EQ(35, dlg.Table()->currentIndex().row());

    // One camera by double click into window 1, then one dragged onto window 3 (the grid
    // focuses the cell under the drop, the tree answers with the item).
    std::unique_ptr<TreeItem> one(ChannelItem(nullptr, "6$1$0$1"));
    QTest::mouseClick(dlg.Grid()->Cell(0), Qt::LeftButton);
    emit dlg.Tree()->sgnItemDbClicked(one.get(), dlg.Tree());
    EXPECT_EQ(QStringList{QStringLiteral("6$1$0$1")}, Ids(0));
    EXPECT_EQ(Ids(0), TableIds());
    EXPECT_EQ("6$1$0$1", dlg.Window(0).channels.front().text) << "the item's name";
    dlg.Grid()->SetFocusWnd(2);
    emit dlg.Tree()->sgnItemDrag(one.get(), 0, 0, dlg.Tree());
    EXPECT_EQ(QStringList{QStringLiteral("6$1$0$1")}, Ids(2));
    EXPECT_EQ(Ids(2), TableIds());
}

TEST_F(TaskChannels, AMoveIntoAWindowThatFillsUpMovesWhatFits)
{
    ChooseWindows(4);
    for (int i = 1; i <= 35; ++i)
        dlg.AddChannelToWnd(Channel("9$1$0$" + std::to_string(i)), -1, 2);
    for (const char* id : {"1$1$0$1", "1$1$0$2", "1$1$0$3"})
        dlg.AddChannelToWnd(Channel(id), -1, 1);
    Select(0, 1);
    dlg.OnShowMoveItemToOtherWnd(0);
    ASSERT_TRUE(dlg.MoveDialog()->isVisible());
    for (int i = 0; i < dlg.MoveDialog()->Combo()->count(); ++i)
        EXPECT_NE(QStringLiteral("1"), dlg.MoveDialog()->Combo()->itemText(i)) << "never the shown window";
    dlg.MoveDialog()->Combo()->setCurrentIndex(dlg.MoveDialog()->Combo()->findText(QStringLiteral("2")));
    {
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        dlg.MoveDialog()->OnOkBtn();
        EXPECT_EQ(QStringList{QStringLiteral("the window bind channel num is over 36 limit!")}, answers.Texts());
    }
    EXPECT_EQ(36, Ids(1).size());
    EXPECT_EQ(QStringLiteral("1$1$0$1"), Ids(1).last());
    EXPECT_EQ((QStringList{"1$1$0$2", "1$1$0$3"}), Ids(0)) << "the second stays";
    EXPECT_EQ(Ids(0), TableIds());
}

TEST_F(TaskChannels, AClickOnTheShownWindowKeepsTheTableAsItIs)
{
    ChooseWindows(4);
    for (const char* id : {"1$1$0$1", "1$1$0$2"})
        dlg.AddChannelToWnd(Channel(id), -1, 1);
    dlg.AddChannelToWnd(Channel("2$1$0$1"), -1, 2);
    Select(1, 1);
    QStandardItem* row1 = dlg.TableModel()->item(1, QTaskSetDlg::COL_ID);
    ASSERT_NE(nullptr, OperateButton(1, "upBtn"));
    QTest::mouseClick(dlg.Grid()->Cell(0), Qt::LeftButton);
    EXPECT_EQ(row1, dlg.TableModel()->item(1, QTaskSetDlg::COL_ID)) << "the rows were not rebuilt";
    EXPECT_NE(nullptr, OperateButton(1, "upBtn")) << "the selected row keeps its operation cell";

    QTest::mouseClick(dlg.Grid()->Cell(1), Qt::LeftButton);
    EXPECT_EQ(QStringList{QStringLiteral("2$1$0$1")}, TableIds());
    QTest::mouseClick(dlg.Grid()->Cell(0), Qt::LeftButton);
    EXPECT_EQ((QStringList{"1$1$0$1", "1$1$0$2"}), TableIds());
}
