// The task editor offscreen on the task engine: the save checks as a table
// of cases, channels leaving with their device, drops the editor refuses,
// and the default stay time and stream type kept in "Localcfg.ini".
#include <gtest/gtest.h>

#include <QComboBox>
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
