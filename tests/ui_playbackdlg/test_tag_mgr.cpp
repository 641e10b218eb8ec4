// The record tag manager with a fake playback component: the table, the
// operation buttons that follow the current row, play, delete and modify,
// and the results that come back through its own bridge.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include "tests/ui_common/KitTestEnv.h"
#include "tests/ui_playbackdlg/DlgTestKit.h"
#include "tests/ui_playbackdlg/PlaybackDlgFakes.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/playbackdlg/IRecordTagListListener.h"
#include "ui/playbackdlg/QTableOperateWidget.h"
#include "ui/playbackdlg/QTagDlg.h"
#include "ui/playbackdlg/QTagMgrDlg.h"

using namespace dlgtest;
using Wyn::QTagMgrDlg;

namespace {

class TagListListener final : public Wyn::IRecordTagListListener {
public:
    int PlayRecordTag(Pavo::RecordTagInfo tag, int) override
    {
        played.push_back(tag);
        return 0;
    }
    void OnRecordTagDeleted(Pavo::RecordTagInfo tag) override { deleted.push_back(tag); }
    void OnRecordTagModified(Pavo::RecordTagInfo tag) override { modified.push_back(tag); }
    std::vector<Pavo::RecordTagInfo> played, deleted, modified;
};

Pavo::RecordTagInfo Tag(int id, const char* name, int source, int64_t time)
{
    Pavo::RecordTagInfo t;
    t.nTagId = id;
    t.nSource = source;
    std::strcpy(t.szCameraId, "1000001$1$0$1");
    t.nTime = time;
    std::strncpy(t.szSubject, name, sizeof t.szSubject - 1);
    std::strcpy(t.szContent, "marked");
    t.nOwner = 3;
    t.nOwnerTime = time + 60;
    return t;
}

QString TimeText(int64_t t)
{
    return QNoDstDateTime::fromTime_t(uint(t)).toString("yyyy-MM-dd hh:mm:ss");
}

class TagMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        devices.channels["1000001$1$0$1"] = {"Roof North", "HQ Roof Encoder"};
        mgr.CreateChildren();
        ASSERT_EQ(0, mgr.SetComponents(&playback, &devices, &client));
        mgr.SetTagListListener(&listener);
        info.vecTagList = {Tag(100, "Van at the gate", 2, 1704441600), Tag(101, "Person", 1, 1704445200),
                           Tag(102, "Dog", 3, 1704448800)};
        mgr.FillTagList(&info);
        mgr.resize(820, 228);
        mgr.show();
    }
    QTableView* Table() { return mgr.Form().tagMgrTableView; }
    QString Cell(int row, int column) { return mgr.Model()->index(row, column).data().toString(); }
    void ClickRow(int row)
    {
        const QRect r = Table()->visualRect(mgr.Model()->index(row, 1));
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    Wyn::QTableOperateWidget* Buttons(int row)
    {
        return qobject_cast<Wyn::QTableOperateWidget*>(Table()->indexWidget(mgr.Model()->index(row, 7)));
    }
    QPushButton* Button(int row, const char* name)
    {
        auto* w = Buttons(row);
        return w ? w->findChild<QPushButton*>(name) : nullptr;
    }
    // Delivers a result and waits until the manager's queued slot ran.
    void Result(int result, int operation, int tagId, const char* subject = "", const char* content = "")
    {
        QSignalSpy spy(mgr.Bridge(), &Wyn::QPlayBackListener::SgnOnRecordTagNotify);
        playback.Deliver(result, operation, tagId, subject, content, 5);
        ASSERT_EQ(1, spy.size());
        QApplication::processEvents();
    }
    QStringList Notices()
    {
        QStringList all = mgr.NotifyDlg()->Notices();
        if (!mgr.NotifyDlg()->CurrentNotice().isEmpty() && !all.contains(mgr.NotifyDlg()->CurrentNotice()))
            all.prepend(mgr.NotifyDlg()->CurrentNotice());
        return all;
    }

    FakePlayback playback;
    FakeClientInit client;
    FakeDeviceInfo devices;
    TagListListener listener;
    Wyn::BaseWndInfo info;
    QTagMgrDlg mgr;
};

TEST_F(TagMgrTest, FormAndTable)
{
    EXPECT_EQ("QTagMgrDlg", mgr.objectName());
    EXPECT_EQ("QTagMgrDlg", mgr.windowTitle());
    EXPECT_EQ("tag manage", mgr.Form().labelvideodownload->text());
    EXPECT_EQ("bgex", mgr.Form().bgex->objectName());
    EXPECT_EQ("wgtBtnAnTable", mgr.Form().wgtBtnAnTable->objectName());
    EXPECT_EQ("m_btnClose", mgr.Form().m_btnClose->objectName());
    EXPECT_EQ(QSize(20, 21), mgr.Form().m_btnClose->minimumSize());
    const QStringList headers = {"Sequence",    "Name",          "Content",  "Channel name",
                                 "Record Time", "Record Source", "Tag Time", "Operation"};
    const int widths[] = {50, 120, 120, 140, 140, 100, 140};
    ASSERT_EQ(8, mgr.Model()->columnCount());
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(headers[c], mgr.Model()->headerData(c, Qt::Horizontal).toString());
        EXPECT_EQ(int(Qt::AlignLeft | Qt::AlignVCenter),
                  mgr.Model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        // The form's width, wider only where the title needs more.
        if (c < 7) {
            EXPECT_EQ(qMax(widths[c], Table()->horizontalHeader()->sectionSizeHint(c)), Table()->columnWidth(c)) << c;
        }
    }
    EXPECT_TRUE(Table()->horizontalHeader()->stretchLastSection());
    EXPECT_FALSE(Table()->verticalHeader()->isVisible());
    EXPECT_EQ(QAbstractItemView::EditKeyPressed, int(Table()->editTriggers()));
    EXPECT_EQ(QAbstractItemView::SelectRows, Table()->selectionBehavior());

    ASSERT_EQ(3, mgr.Model()->rowCount());
    const QStringList row0 = {"1",      "Van at the gate",   "marked", "Roof North", TimeText(1704441600),
                              "Device", TimeText(1704441660)};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(row0[c], Cell(0, c)) << c;
    EXPECT_EQ("Center", Cell(1, 5)) << "source 1";
    EXPECT_EQ("Center", Cell(2, 5)) << "source 3";
    EXPECT_EQ("3", Cell(2, 0));
    EXPECT_EQ(102u, mgr.Model()->index(2, 0).data(Qt::UserRole).toUInt());
    EXPECT_EQ(-1, mgr.CurrentRow());
}

TEST_F(TagMgrTest, ButtonsFollowTheCurrentRow)
{
    ClickRow(1);
    EXPECT_EQ(1, mgr.CurrentRow());
    auto* w = Buttons(1);
    ASSERT_NE(nullptr, w);
    ASSERT_EQ(3u, w->Buttons().size());
    const char* names[] = {"playBtn", "delBtn", "modifyBtn"};
    const char* tips[] = {"Play", "Delete", "Modify"};
    const int x0 = w->Buttons()[0]->x();
    for (int i = 0; i < 3; ++i) {
        QWidget* b = w->Buttons()[size_t(i)];
        EXPECT_EQ(names[i], b->objectName());
        EXPECT_EQ(tips[i], b->toolTip());
        EXPECT_EQ(QRect(x0 + 20 * i, 3, 16, 16), b->geometry());
    }
    ClickRow(2);
    EXPECT_EQ(2, mgr.CurrentRow());
    EXPECT_EQ(nullptr, Buttons(1));
    ASSERT_NE(nullptr, Button(2, "playBtn"));
    Button(2, "playBtn")->click();
    ASSERT_EQ(1u, listener.played.size());
    EXPECT_EQ(102, listener.played[0].nTagId);
    EXPECT_STREQ("Dog", listener.played[0].szSubject);
}

TEST_F(TagMgrTest, DeleteAsksAndTheResultRemovesTheRow)
{
    ClickRow(1);
    {
        ModalAnswerer<QMessageBoxEx> no([](QMessageBoxEx* box) { box->m_btnCancel->click(); });
        Button(1, "delBtn")->click();
        EXPECT_EQ(1, no.Count());
    }
    EXPECT_TRUE(playback.ops.empty()) << "Cancel sends nothing";
    QStringList asked;
    {
        ModalAnswerer<QMessageBoxEx> yes([&](QMessageBoxEx* box) {
            asked << box->m_txtMsg->text();
            box->m_btnOk->click();
        });
        Button(1, "delBtn")->click();
    }
    EXPECT_EQ(QStringList{"Are you sure delete this Tag?"}, asked);
    ASSERT_EQ(1u, playback.ops.size());
    EXPECT_EQ(3, playback.ops[0].operation);
    EXPECT_EQ(101, playback.ops[0].tag.nTagId);
    EXPECT_STREQ("Person", playback.ops[0].tag.szSubject);
    EXPECT_EQ(1704445260, playback.ops[0].tag.nOwnerTime);
    EXPECT_EQ(3, mgr.Model()->rowCount()) << "the row stays until the result";

    Result(7, 3, 101);
    EXPECT_EQ(3, mgr.Model()->rowCount());
    EXPECT_EQ(QStringList{"Fail to delete record tag"}, Notices());

    Result(0, 3, 101);
    ASSERT_EQ(2, mgr.Model()->rowCount());
    EXPECT_EQ("Van at the gate", Cell(0, 1));
    EXPECT_EQ("Dog", Cell(1, 1));
    EXPECT_EQ("1", Cell(0, 0));
    EXPECT_EQ("2", Cell(1, 0));
    EXPECT_EQ(-1, mgr.CurrentRow());
    EXPECT_FALSE(Table()->currentIndex().isValid());
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(nullptr, Buttons(r));
    ASSERT_EQ(1u, listener.deleted.size());
    EXPECT_EQ(101, listener.deleted[0].nTagId);
    EXPECT_TRUE(Notices().contains("Succeed to delete record tag"));
    EXPECT_EQ(2u, mgr.TagList().size());

    // the same result again, and one for a tag never listed: nothing
    const QStringList before = Notices();
    Result(0, 3, 101);
    Result(0, 3, 555);
    EXPECT_EQ(2, mgr.Model()->rowCount());
    EXPECT_EQ(1u, listener.deleted.size());
    EXPECT_EQ(before, Notices());
    // the opener's form with an entry still tells the listener
    mgr.HandleDeleteTag(0, 555, Tag(555, "gone", 2, 1));
    EXPECT_EQ(2u, listener.deleted.size());
    EXPECT_EQ(2, mgr.Model()->rowCount());
}

TEST_F(TagMgrTest, ModifyThroughTheTagDialog)
{
    ClickRow(0);
    QStringList proposed;
    {
        ModalAnswerer<Wyn::QTagDlg> cancel([&](Wyn::QTagDlg* d) {
            proposed << d->nameEdit->text() << d->contentEdit->text();
            d->cancelBtn->click();
        });
        Button(0, "modifyBtn")->click();
        ASSERT_EQ(1, cancel.Count());
    }
    EXPECT_EQ(QStringList({"Van at the gate", "marked"}), proposed);
    EXPECT_TRUE(playback.ops.empty());

    uint stamped = 0;
    {
        ModalAnswerer<Wyn::QTagDlg> ok([&](Wyn::QTagDlg* d) {
            EXPECT_EQ(Wyn::QTagDlg::MODE_MODIFY, d->Mode());
            d->nameEdit->setText("Van");
            d->contentEdit->setText("white van, two men");
            stamped = QNoDstDateTime::currentDateTime().toTime_t();
            d->okBtn->click();
        });
        Button(0, "modifyBtn")->click();
        ASSERT_EQ(1, ok.Count());
    }
    ASSERT_EQ(1u, playback.ops.size());
    const Pavo::RecordTagInfo& sent = playback.ops[0].tag;
    EXPECT_EQ(2, playback.ops[0].operation);
    EXPECT_EQ(100, sent.nTagId);
    EXPECT_STREQ("Van", sent.szSubject);
    EXPECT_STREQ("white van, two men", sent.szContent);
    EXPECT_EQ(3, sent.nOwner) << "the request keeps the previous owner";
    EXPECT_EQ(1704441660, sent.nOwnerTime);
    // the stored entry took the dialog's user and time; the table waits for the result
    EXPECT_EQ(7, mgr.TagList()[0].nOwner);
    EXPECT_NEAR(double(stamped), double(mgr.TagList()[0].nOwnerTime), 5);
    EXPECT_EQ("Van at the gate", Cell(0, 1));

    Result(0, 2, 100, "Van", "white van, two men");
    EXPECT_EQ("Van", Cell(0, 1));
    EXPECT_EQ("white van, two men", Cell(0, 2));
    EXPECT_EQ(TimeText(mgr.TagList()[0].nOwnerTime), Cell(0, 6));
    ASSERT_EQ(1u, listener.modified.size());
    EXPECT_STREQ("Van", listener.modified[0].szSubject);
    EXPECT_TRUE(Notices().contains("Succeed to modify record tag"));

    Result(3, 2, 100, "x", "y");
    EXPECT_EQ("Van", Cell(0, 1));
    EXPECT_TRUE(Notices().contains("Fail to modify record tag"));
}

TEST_F(TagMgrTest, ResultsOfOthersAndOddAnswers)
{
    // a success for a tag that is not listed shows nothing
    Result(0, 2, 999, "x", "y");
    EXPECT_TRUE(Notices().isEmpty());
    EXPECT_TRUE(listener.modified.empty());
    // additions are not the manager's
    Result(0, 1, 100, "x", "y");
    EXPECT_EQ("Van at the gate", Cell(0, 1));
    // null texts from the component
    Result(0, 2, 101, nullptr, nullptr);
    EXPECT_EQ("", Cell(1, 1));
    EXPECT_EQ("", Cell(1, 2));
    // a report meant for another listener is ignored
    Wyn::QPlayBackListener otherBridge;
    QSignalSpy spy(mgr.Bridge(), &Wyn::QPlayBackListener::SgnOnRecordTagNotify);
    mgr.Bridge()->OnRecordTagNotify(0, 3, 100, "", "", 1, &otherBridge);
    ASSERT_EQ(1, spy.size());
    QApplication::processEvents();
    EXPECT_EQ(3, mgr.Model()->rowCount());
}

TEST_F(TagMgrTest, PlatformTextsShowAsTheirCharacters)
{
    info.vecTagList = {Tag(7, "<b>&'x", 2, 1704441600)};
    std::strcpy(info.vecTagList[0].szContent, "<i>a</i> & \"b\"");
    mgr.FillTagList(&info);
    ASSERT_EQ(1, mgr.Model()->rowCount());
    EXPECT_EQ("<b>&'x", Cell(0, 1));
    EXPECT_EQ("<i>a</i> & \"b\"", Cell(0, 2));
    // the hover tip of a clipped cell reads as the same characters
    Table()->setColumnWidth(1, 12);
    mgr.OnEnterTagView(mgr.Model()->index(0, 1));
    ASSERT_TRUE(WaitUntil([] { return QToolTip::isVisible(); }, 3000));
    QTextDocument doc;
    doc.setHtml(QToolTip::text());
    EXPECT_EQ("<b>&'x", doc.toPlainText());
    // a cell that fits hides it
    mgr.OnEnterTagView(mgr.Model()->index(0, 0));
    EXPECT_TRUE(WaitUntil([] { return !QToolTip::isVisible(); }, 3000));
}

TEST_F(TagMgrTest, TextsAreCutAtACharacterBoundary)
{
    const QString euro = QString::fromUtf8("€"); // three bytes
    // 42 x 3 = 126 bytes, and a two-byte letter that no longer fits in 127
    const QString name = euro.repeated(42) + QString::fromUtf8("é");
    const QString content = euro.repeated(85) + "x"; // 255 bytes fit, the 256th does not
    ASSERT_EQ(0, mgr.UpdateTagInfo(101, name, content, 9, 1704500000));
    const Pavo::RecordTagInfo& t = mgr.TagList()[1];
    EXPECT_EQ(euro.repeated(42).toUtf8(), QByteArray(t.szSubject));
    EXPECT_EQ(euro.repeated(85).toUtf8(), QByteArray(t.szContent));
    EXPECT_EQ(9, t.nOwner);
    EXPECT_EQ(1704500000, t.nOwnerTime);
    EXPECT_EQ("Person", Cell(1, 1)) << "the table is not touched";
    EXPECT_EQ(-1, mgr.UpdateTagInfo(101, "", "c", 1, 1));
    EXPECT_EQ(-1, mgr.UpdateTagInfo(404, "n", "c", 1, 1));

    // a long subject from the platform
    Result(0, 2, 102, (euro.repeated(50)).toUtf8().constData(), "c");
    EXPECT_EQ(euro.repeated(42), Cell(2, 1));
}

TEST_F(TagMgrTest, EmptyListNeverShowsButtons)
{
    Wyn::BaseWndInfo none;
    mgr.FillTagList(&none);
    mgr.FillTagList(nullptr);
    EXPECT_EQ(0, mgr.Model()->rowCount());
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(-1, mgr.CurrentRow());
    mgr.OnPlayBtnClicked();
    mgr.OnDelBtnClicked();
    mgr.OnModiBtnClikced();
    EXPECT_TRUE(listener.played.empty());
    EXPECT_TRUE(playback.ops.empty());
}

TEST_F(TagMgrTest, ComponentsCloseAndUnInit)
{
    QTagMgrDlg bare;
    bare.CreateChildren();
    EXPECT_EQ(-1, bare.SetComponents(&playback, nullptr, &client));
    EXPECT_EQ(nullptr, bare.Bridge());
    EXPECT_EQ(1u, playback.listeners.size());
    EXPECT_EQ(static_cast<Wyn::IPlaybackListener*>(mgr.Bridge()), playback.listeners[0]);

    QSignalSpy closed(&mgr, &QTagMgrDlg::sgnDlgClose);
    mgr.Form().m_btnClose->click();
    EXPECT_FALSE(mgr.isVisible());
    EXPECT_EQ(0, mgr.result());
    EXPECT_EQ(1, closed.size());
    mgr.show();
    QTest::keyClick(&mgr, Qt::Key_Escape);
    EXPECT_EQ(2, closed.size());
    EXPECT_EQ(3, mgr.Model()->rowCount()) << "the table stays until the next filling";

    mgr.UnInit();
    EXPECT_TRUE(playback.listeners.empty());
    EXPECT_EQ(1, playback.deleted);
    ClickRow(0);
    mgr.OnDelBtnClicked();
    EXPECT_TRUE(playback.ops.empty()) << "no component after UnInit";
}

// Setting the components again keeps the one bridge and its one registration;
// a manager that goes takes its bridge off the component.
TEST_F(TagMgrTest, OneBridgeRegisteredOnceAndTakenAlongWithTheManager)
{
    Wyn::QPlayBackListener* bridge = mgr.Bridge();
    ASSERT_EQ(0, mgr.SetComponents(&playback, &devices, &client));
    EXPECT_EQ(bridge, mgr.Bridge());
    EXPECT_EQ(1u, playback.listeners.size());
    {
        QTagMgrDlg other;
        other.CreateChildren();
        ASSERT_EQ(0, other.SetComponents(&playback, &devices, &client));
        EXPECT_EQ(2u, playback.listeners.size());
    }
    ASSERT_EQ(1u, playback.listeners.size());
    EXPECT_EQ(static_cast<Wyn::IPlaybackListener*>(bridge), playback.listeners[0]);
    Result(0, 3, 101);
    EXPECT_EQ(2, mgr.Model()->rowCount());
}

} // namespace
