// The task editor offscreen on the task engine: the save checks as a table
// of cases, channels leaving with their device, drops the editor refuses,
// and the default stay time and stream type kept in "Localcfg.ini".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QStandardItemModel>
#include <QSignalSpy>
#include <QTest>

#include "TaskUiFixture.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/common/QLocalIni.h"
#include "ui/task/QTaskSetDlg.h"
#include "ui/task/QWndSchemeDlg.h"
#include <QCheckBox>
#include <QTableView>

using namespace Wyn;
using tasktest::Window;

namespace {

Task_Chnl_Info Channel(const char* id)
{
    Task_Chnl_Info c;
    c.channelId = id;
    c.text = id;
    c.streamType = 1;
    c.stayTime = 15;
    return c;
}

class TaskEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, dlg.Init(&c.engine, &c.ptz, nullptr, nullptr, nullptr, &c.devices, &c.oprLog, nullptr));
        dlg.ResetTask();
    }
    QLineEdit* Field(const char* name) { return dlg.findChild<QLineEdit*>(QLatin1String(name)); }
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
            ids << dlg.TableModel()->item(r, QTaskSetDlg::COL_ID)->text();
        return ids;
    }
    QString CellText(int cell) const
    {
        QStringList texts;
        for (QLabel* l : dlg.Grid()->Cell(cell)->findChildren<QLabel*>())
            texts << l->text();
        return texts.join(QLatin1Char(' '));
    }
    void ChooseWindows(int count)
    {
        auto* combo = dlg.findChild<QComboBox*>(QStringLiteral("m_cmbWindowNum"));
        const int item = combo->findData(count);
        combo->setCurrentIndex(item);
        dlg.OnCurrentIndexChangedAlarmType(item);
    }

    tasktest::Components c;
    QTaskSetDlg dlg{nullptr};
};

} // namespace

TEST_F(TaskEditor, SaveChecksTheNameAndDescriptionFirst)
{
    ASSERT_EQ(0, c.AddTask("Taken", 1));
    const QString four = QString::fromUtf8("\xf0\x9f\x93\xb7");
    struct Case {
        QString name, desp;
        const char* message; // "" saves
    } cases[] = {
        {QString(20, QLatin1Char('n')), QString(80, QLatin1Char('d')), ""},
        {QString(21, QLatin1Char('n')), QString(), "Task name is not longer than 20!"},
        {QStringLiteral("Desc"), QString(81, QLatin1Char('d')), "Task description is not longer than 80!"},
        {QStringLiteral("a<b"), QString(), "Be true that the schemeName is not include \\%\"&<>'"},
        {QStringLiteral("Fine"), QStringLiteral("50%"), "Be true that the schemedes is not include \\%\"&<>'"},
        {QStringLiteral("   "), QString(), "task cannot be null!"},
        {four.repeated(21), QString(), "Task name is not longer than 20!"},
        {four.repeated(16), QString(), "Task name is not longer than 20!"},
        {QStringLiteral("Taken"), QString(), "task cannot be renamed!"},
        {QStringLiteral(" Spaced "), QStringLiteral("two\nlines"), ""},
    };
    for (const Case& k : cases) {
        dlg.ResetTask();
        Field("m_editTaskName")->setText(k.name);
        Field("m_editDescription")->setText(k.desp);
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        QSignalSpy left(&dlg, &QTaskSetDlg::sgnChangeShowWnd);
        dlg.SaveTask();
        if (*k.message) {
            EXPECT_EQ(QStringList{QString::fromUtf8(k.message)}, answers.Texts()) << k.name.toStdString();
            EXPECT_EQ(0, left.count());
        } else {
            EXPECT_TRUE(answers.Texts().isEmpty()) << k.name.toStdString();
            EXPECT_EQ(1, left.count());
            EXPECT_NE(-1, c.IdOf(k.name.trimmed().toStdString())) << k.name.toStdString();
        }
    }
    EXPECT_EQ("two lines", c.engine.GetTaskDesp(c.IdOf("Spaced")));
}

TEST_F(TaskEditor, SavedWindowsReachTheTaskAndReopen)
{
    ChooseWindows(4);
    dlg.AddChannelToWnd(Channel("1000007$1$0$2"), -1, 1);
    dlg.AddChannelToWnd(Channel("1000007$1$0$3"), -1, 2);
    dlg.AddChannelToWnd(Channel("1000001$1$0$1"), -1, 2);
    Field("m_editTaskName")->setText(QStringLiteral("Gates"));
    dlg.SaveTask();
    const int id = c.IdOf("Gates");
    ASSERT_NE(-1, id);
    Task_Info saved;
    ASSERT_EQ(0, c.engine.LoadTaskToInfoListEx(id, saved));
    ASSERT_EQ(4u, saved.windows.size());
    EXPECT_EQ(-1, saved.split.count);

    dlg.ResetTask();
    ASSERT_EQ(0, dlg.LoadTask(id));
    EXPECT_EQ(4, dlg.WndCount());
    EXPECT_EQ(QStringList{QStringLiteral("1000007$1$0$2")}, Ids(0));
    EXPECT_EQ((QStringList{QStringLiteral("1000007$1$0$3"), QStringLiteral("1000001$1$0$1")}), Ids(1));
    EXPECT_EQ(QStringLiteral("1 video binded"), CellText(0));
    EXPECT_EQ(QStringLiteral("2 video binded"), CellText(1));
    EXPECT_EQ(QStringLiteral("No video binded"), CellText(2));
    // Unchanged, Save stores nothing and says nothing.
    kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
    dlg.SaveTask();
    EXPECT_TRUE(answers.Texts().isEmpty());
    EXPECT_FALSE(dlg.IsModified());
}

// A stay time typed into a cell's editor that was never finished is committed
// by Save, so the task keeps what the operator typed.
TEST_F(TaskEditor, SaveCommitsTheOpenCellEditor)
{
    dlg.AddChannelToWnd(Channel("1000007$1$0$2"), -1, 1);
    dlg.AddChannelToWnd(Channel("1000007$1$0$3"), -1, 1);
    Field("m_editTaskName")->setText(QStringLiteral("Typed"));
    const QModelIndex stay = dlg.TableModel()->index(1, QTaskSetDlg::COL_STAY);
    dlg.OnTableItemEdit(stay);
    auto* edit = qobject_cast<QLineEdit*>(dlg.Table()->indexWidget(stay));
    ASSERT_NE(nullptr, edit);
    edit->setText(QStringLiteral("25"));
    dlg.findChild<QPushButton*>(QStringLiteral("m_btnOK"))->click();
    const int id = c.IdOf("Typed");
    ASSERT_NE(-1, id);
    Task_Info saved;
    ASSERT_EQ(0, c.engine.LoadTaskToInfoListEx(id, saved));
    ASSERT_EQ(1u, saved.windows.size());
    std::vector<int> stays;
    for (const Task_Chnl_Info& ch : saved.windows.front().channels)
        stays.push_back(ch.stayTime);
    EXPECT_EQ((std::vector<int>{15, 25}), stays);
}

// With the window scheme on, Save keeps the scheme also for an opened task
// saved without other changes.
TEST_F(TaskEditor, TheWindowSchemeIsSavedForAnUnchangedTask)
{
    ChooseWindows(4);
    Field("m_editTaskName")->setText(QStringLiteral("Tour"));
    dlg.SaveTask();
    const int id = c.IdOf("Tour");
    ASSERT_NE(-1, id);
    dlg.ResetTask();
    ASSERT_EQ(0, dlg.LoadTask(id));
    dlg.findChild<QCheckBox*>(QStringLiteral("m_openWndScheme"))->setChecked(true);
    QStandardItemModel* scheme = dlg.SchemeDialog()->GetSchemeModel();
    scheme->appendRow({new QStandardItem(QStringLiteral("4")), new QStandardItem(QStringLiteral("30"))});
    scheme->appendRow({new QStandardItem(QStringLiteral("1")), new QStandardItem(QStringLiteral("10"))});
    kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
    dlg.SaveTask();
    EXPECT_TRUE(answers.Texts().isEmpty()) << "nothing else changed: no task stored";
    WndSchemeList steps;
    ASSERT_TRUE(c.engine.GetWndSchemeMap().GetTaskWndScheme("Tour", steps));
    ASSERT_EQ(2u, steps.size());
    EXPECT_EQ(4, steps.front().wndnum);
    EXPECT_EQ(30, steps.front().timespan);
    EXPECT_EQ(1, steps.back().wndnum);
}

TEST_F(TaskEditor, ADeletedDeviceTakesOnlyItsOwnChannels)
{
    ChooseWindows(4);
    dlg.AddChannelToWnd(Channel("100$1$0$1"), -1, 1);
    dlg.AddChannelToWnd(Channel("1000$1$0$1"), -1, 1);
    dlg.AddChannelToWnd(Channel("100$1$0$2"), -1, 1);
    dlg.AddChannelToWnd(Channel("1000$1$0$2"), -1, 2);
    dlg.AddChannelToWnd(Channel("100$1$0$3"), -1, 2);
    ASSERT_EQ(3, dlg.TableModel()->rowCount());
    EXPECT_EQ(-1, dlg.OnDeviceChange("", 1));
    EXPECT_EQ(-1, dlg.OnDeviceChange("100", 0));
    dlg.OnDeviceChange("100", 1);
    EXPECT_EQ(QStringList{QStringLiteral("1000$1$0$1")}, Ids(0));
    EXPECT_EQ(QStringList{QStringLiteral("1000$1$0$2")}, Ids(1));
    EXPECT_EQ(QStringList{QStringLiteral("1000$1$0$1")}, TableIds());
    EXPECT_EQ(QStringLiteral("1 video binded"), CellText(1));
}

TEST_F(TaskEditor, TreeDropsFromOutsideOrWithBadDataAddNothing)
{
    ChooseWindows(4);
    const QPoint cell = dlg.Grid()->WndRect(0).center();
    // "1,2" is well-formed: only its outside source refuses it.
    for (const QByteArray& data : {QByteArray("1,2"), QByteArray("1,2,3"), QByteArray("x")}) {
        QMimeData mime;
        mime.setData(QStringLiteral("QTreeWnd-Dragdrop"), data);
        QDropEvent drop(cell, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dlg.Grid(), &drop);
        EXPECT_FALSE(drop.isAccepted()) << data.constData();
    }
    EXPECT_TRUE(Ids(0).isEmpty());
    // Items are taken only from the editor's own tree, and only ones it holds.
    dlg.OnItemDrag(nullptr, 0, 0, dlg.Tree());
    dlg.OnItemDrag(reinterpret_cast<TreeItem*>(quintptr(16)), 0, 0, nullptr);
    EXPECT_TRUE(Ids(0).isEmpty());
}

TEST_F(TaskEditor, DefaultStayTimeAndStreamTypeAreCheckedAndKept)
{
    auto* spin = Field("lineEditSpinTimes");
    const std::pair<const char*, const char*> cases[] = {{"9", "Be true that the stay time is not in 10s-12h"},
                                                         {"43201", "Be true that the stay time is not in 10s-12h"},
                                                         {"abc", "Be true that the stay time is Digital"},
                                                         {"10", ""},
                                                         {"43200", ""}};
    for (auto k : cases) {
        spin->setText(QLatin1String(k.first));
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        dlg.OnLineEditSpinTimesFinished();
        if (*k.second) {
            EXPECT_EQ(QStringList{QLatin1String(k.second)}, answers.Texts()) << k.first;
        } else {
            EXPECT_TRUE(answers.Texts().isEmpty()) << k.first;
            EXPECT_EQ(QString::fromLatin1(k.first).toInt(), dlg.DefaultStayTime());
        }
    }
    QLocalIni ini(QLocalIni::DefaultPath());
    EXPECT_EQ(43200, ini.ReadInt(QStringLiteral("TaskConfig"), QStringLiteral("spinTimes"), 0));
    auto* stream = dlg.findChild<QComboBox*>(QStringLiteral("cmbStreamType"));
    stream->setCurrentIndex(2);
    EXPECT_EQ(3, ini.ReadInt(QStringLiteral("TaskConfig"), QStringLiteral("streamType"), 0));

    // Out-of-range values read back become the defaults.
    ini.WriteInt(QStringLiteral("TaskConfig"), QStringLiteral("streamType"), 7);
    ini.WriteInt(QStringLiteral("TaskConfig"), QStringLiteral("spinTimes"), 5);
    QTaskSetDlg fresh(nullptr);
    EXPECT_EQ(1, fresh.DefaultStreamType());
    EXPECT_EQ(10, fresh.DefaultStayTime());
    ini.WriteInt(QStringLiteral("TaskConfig"), QStringLiteral("spinTimes"), 600);
    QTaskSetDlg kept(nullptr);
    EXPECT_EQ(600, kept.DefaultStayTime());
}

// The form's containers as laid out: each widget under its own container, the
// containers' layouts and margins, and the two group boxes in their colour.
TEST_F(TaskEditor, TheFormNestsItsWidgetsInItsContainers)
{
    const std::pair<const char*, const char*> nesting[] = {
        {"QTaskSetDlg", "widget_7"},
        {"widget_7", "widget_6"},
        {"widget_6", "widget_5"},
        {"widget_6", "widget_10"},
        {"widget_5", "wgtHide"},
        {"widget_5", "m_pTopBack"},
        {"widget_5", "widget_9"},
        {"wgtHide", "m_openWndScheme"},
        {"wgtHide", "m_btnWndScheme"},
        {"wgtHide", "m_checkBox"},
        {"m_pTopBack", "widget_8"},
        {"m_pTopBack", "wgtDefault"},
        {"widget_8", "widget_01"},
        {"widget_8", "widget_02"},
        {"widget_01", "m_pTaskName"},
        {"widget_01", "m_editTaskName"},
        {"widget_01", "m_pWndNum"},
        {"widget_01", "m_cmbWindowNum"},
        {"widget_02", "m_pDescrip"},
        {"widget_02", "m_editDescription"},
        {"wgtDefault", "widget_15"},
        {"wgtDefault", "widget_16"},
        {"widget_15", "label_3"},
        {"widget_15", "cmbStreamType"},
        {"widget_16", "label_4"},
        {"widget_16", "lineEditSpinTimes"},
        {"widget_9", "m_pBottomBack"},
        {"widget_9", "widget_2"},
        {"widget_2", "widget_4"},
        {"m_pBottomBack", "widget_14"},
        {"widget_14", "m_bTaskCtrlWnd"},
        {"widget_14", "m_bTaskCtrlHideWidget"},
        {"widget_14", "m_listWndInfo"},
        {"m_bTaskCtrlHideWidget", "label"},
        {"m_bTaskCtrlHideWidget", "label_2"},
        {"widget_10", "widget_11"},
        {"widget_10", "widget_12"},
        {"widget_11", "widget_3"},
        {"widget_11", "m_pRightBack"},
        {"m_pRightBack", "wgtTreeTop"},
        {"m_pRightBack", "widget"},
        {"wgtTreeTop", "m_pDevTreeCtrl"},
        {"widget", "m_videoPreview"},
        {"widget", "m_pRealMonitorWnd"},
        {"widget_12", "m_btnOK"},
        {"widget_12", "m_btnCancel"},
    };
    auto find = [&](const char* name) -> QWidget* {
        if (dlg.objectName() == QLatin1String(name))
            return &dlg;
        if (QLatin1String(name) == QLatin1String("widget")) {
            QWidget* right = dlg.findChild<QWidget*>(QStringLiteral("m_pRightBack"));
            return right ? right->findChild<QWidget*>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly) : nullptr;
        }
        return dlg.findChild<QWidget*>(QLatin1String(name));
    };
    for (const auto& n : nesting) {
        QWidget* parent = find(n.first);
        ASSERT_NE(nullptr, parent) << n.first;
        EXPECT_NE(nullptr, parent->findChild<QWidget*>(QLatin1String(n.second), Qt::FindDirectChildrenOnly))
            << n.second << " in " << n.first;
    }
    const struct {
        const char* widget;
        const char* layout;
        QMargins margins;
    } layouts[] = {
        {"QTaskSetDlg", "verticalLayout_9", {0, 0, 0, 0}},
        {"widget_7", "verticalLayout_8", {5, 20, 5, 12}},
        {"widget_6", "horizontalLayout_5", {0, 0, 0, 0}},
        {"widget_5", "verticalLayout_7", {0, 0, 0, 0}},
        {"wgtHide", "horizontalLayout_6", {11, 11, 11, 11}},
        {"m_pTopBack", "horizontalLayout_7", {0, 2, 20, 2}},
        {"widget_8", "verticalLayout_6", {0, 8, 0, 8}},
        {"widget_01", "horizontalLayout_3", {0, 0, 0, 0}},
        {"widget_02", "horizontalLayout_4", {0, 0, 0, 0}},
        {"wgtDefault", "verticalLayout_14", {0, 8, 2, 8}},
        {"widget_15", "horizontalLayout_10", {0, 0, 0, 0}},
        {"widget_16", "horizontalLayout_11", {0, 0, 0, 0}},
        {"widget_9", "verticalLayout_10", {1, 1, 1, 1}},
        {"m_pBottomBack", "verticalLayout_13", {1, 1, 1, 1}},
        {"widget_14", "verticalLayout", {1, 1, 1, 1}},
        {"m_bTaskCtrlHideWidget", "horizontalLayout", {0, 0, 0, 0}},
        {"widget_2", "verticalLayout_12", {0, 0, 0, 0}},
        {"widget_4", "horizontalLayout_2", {0, 0, 0, 0}},
        {"widget_10", "verticalLayout_11", {0, 0, 0, 0}},
        {"widget_11", "horizontalLayout_8", {0, 0, 0, 0}},
        {"widget_3", "verticalLayout_5", {0, 0, 0, 0}},
        {"m_pRightBack", "verticalLayout_4", {0, 0, 0, 0}},
        {"wgtTreeTop", "verticalLayout_2", {2, 10, 0, 8}},
        {"widget", "verticalLayout_3", {0, 0, 0, 0}},
        {"widget_12", "horizontalLayout_9", {0, 13, 0, 13}},
    };
    for (const auto& l : layouts) {
        QWidget* w = find(l.widget);
        ASSERT_NE(nullptr, w) << l.widget;
        ASSERT_NE(nullptr, w->layout()) << l.widget;
        EXPECT_EQ(QLatin1String(l.layout), w->layout()->objectName()) << l.widget;
        EXPECT_EQ(l.margins, w->layout()->contentsMargins()) << l.widget;
    }
    // The form's 188, wider once shown when the stream type box needs more for its text.
    EXPECT_LE(188, find("wgtDefault")->minimumWidth());
    EXPECT_EQ(49, find("widget_12")->maximumHeight());
    EXPECT_EQ(5, find("widget_2")->maximumHeight());
    auto* preview = qobject_cast<QLabel*>(find("m_videoPreview"));
    ASSERT_NE(nullptr, preview);
    EXPECT_EQ(15, preview->maximumHeight());
    EXPECT_LE(80, preview->width());
    EXPECT_LE(preview->fontMetrics().horizontalAdvance(preview->text()), preview->width()) << "the text is whole";
    EXPECT_TRUE(find("m_bTaskCtrlHideWidget")->findChildren<QPushButton*>().isEmpty()) << "the bar only tells";

    dlg.resize(927, 646);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_TRUE(find("wgtHide")->isHidden());
    // The captions on the console's dark boxes are light, whole and readable.
    for (const char* name : {"m_pTaskName", "m_pWndNum", "m_pDescrip", "label_3", "label_4", "label", "label_2"}) {
        // "label" and "label_2" are the bar's; the names recur deeper in the grid.
        auto* caption =
            find("m_bTaskCtrlHideWidget")->findChild<QLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (!caption)
            caption = qobject_cast<QLabel*>(find(name));
        ASSERT_NE(nullptr, caption) << name;
        EXPECT_EQ(QColor("#D8DDE6"), caption->palette().color(QPalette::WindowText)) << name;
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width()) << name;
    }
    const QImage shot = dlg.grab().toImage();
    for (const char* box : {"m_pTopBack", "m_pBottomBack"}) {
        QWidget* w = find(box);
        // Inside the border, clear of the children (the top box's right margin, the bottom box's frame).
        const QPoint at = w->mapTo(&dlg, QString(box) == "m_pTopBack" ? QPoint(w->width() - 8, w->height() / 2)
                                                                      : QPoint(w->width() / 2, w->height() - 1 - 1));
        EXPECT_EQ(QColor("#2B3240").rgb() & 0xffffff, shot.pixel(at) & 0xffffff) << box;
    }
}
