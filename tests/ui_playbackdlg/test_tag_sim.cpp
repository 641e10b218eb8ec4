// The tag road against tolva-sim through the playback component: the tag
// dialog adds a tag, the tag manager lists the simulator's tags with the new
// one, modifies and deletes them; texts from the platform show as they are.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <condition_variable>
#include <mutex>

#include "components/Playback/Playback.h"
#include "components/Query/CQueryComponent.h"
#include "tests/components/LoginSimFixture.h"
#include "tests/ui_common/KitTestEnv.h"
#include "tests/ui_playbackdlg/CountingPlayback.h"
#include "tests/ui_playbackdlg/DlgTestKit.h"
#include "tests/ui_playbackdlg/PlaybackDlgFakes.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/playbackdlg/QTagDlg.h"
#include "ui/playbackdlg/QTagMgrDlg.h"

using namespace dlgtest;

namespace {

const char kRoofNorth[] = "1000001$1$0$1";
const int64_t kBegin = 1704441600; // the range the tags are asked for
const int64_t kEnd = kBegin + 3 * 3600;

class TagSubscriber : public Wyn::IQuerySubsscriber {
public:
    int QueryInfoNotify(Wyn::QueryRecFileSet_t*) override { return 0; }
    int QueryHasRecordDate(const char*, const char*, int, int, int) override { return 0; }
    int QueryRecordTagNotify(Wyn::QueryRecTagSet_t* set) override
    {
        std::lock_guard<std::mutex> l(lock);
        sets.push_back(*set);
        cv.notify_all();
        return 0;
    }
    std::mutex lock;
    std::condition_variable cv;
    std::vector<Wyn::QueryRecTagSet_t> sets;
};

struct Notice {
    int result, operation, tagId, sequence;
    QString subject;
};

class TagSim : public logintest::LoginSimFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartAll());
        ASSERT_EQ(0, Login("s3cret"));
        ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
        // The organisation reaches the device information on its own thread.
        ASSERT_TRUE(WaitUntil(
            [&] {
                Wyn::DeviceInfo d;
                return device->GetChnlDeviceInfo(kRoofNorth, &d) == 0;
            },
            20000));
        ASSERT_EQ(0, playback.Init(entity, nullptr, 0));
        ASSERT_EQ(0, query.SetPxkPlayBack(entity));
        Wyn::QPlayBackListener::RegisterMetaTypes();
        ASSERT_EQ(0, playback.AddListen(&ownerBridge, 0));
        QObject::connect(&ownerBridge, &Wyn::QPlayBackListener::SgnOnRecordTagNotify, &ownerBridge,
                         [this](int r, int op, int id, QString subject, QString, int seq, Wyn::IPlaybackListener*) {
                             notices.push_back({r, op, id, seq, subject});
                         });
        owner.channel = kRoofNorth;
        owner.source = 3;
        owner.playTime = kBegin + 600;
    }
    void TearDown() override
    {
        playback.DeleteListen(&ownerBridge);
        query.StopQuery();
        playback.DetachComponent();
        LoginSimFixture::TearDown();
    }
    // The tags the platform lists for Roof North.
    std::vector<Pavo::RecordTagInfo> QueryTags()
    {
        Wyn::RecordTagQuery q;
        q.nRecordSource = 3;
        q.channelIds = {kRoofNorth};
        q.nBeginTime = kBegin;
        q.nEndTime = kEnd;
        q.pSubscriber = &subscriber;
        const size_t before = subscriber.sets.size();
        EXPECT_EQ(0, query.QueryRecordTag(&q));
        std::unique_lock<std::mutex> l(subscriber.lock);
        EXPECT_TRUE(
            subscriber.cv.wait_for(l, std::chrono::seconds(10), [&] { return subscriber.sets.size() > before; }));
        if (subscriber.sets.size() <= before || subscriber.sets.back().lists.empty())
            return {};
        return subscriber.sets.back().lists[0].tags;
    }
    bool WaitNotice(int operation, size_t count = 1)
    {
        return WaitUntil([&] {
            return size_t(std::count_if(notices.begin(), notices.end(),
                                        [&](const Notice& n) { return n.operation == operation; })) >= count;
        });
    }

    Wyn::Playback playback;
    CountingPlayback counted{&playback};
    Wyn::CQueryComponent query;
    TagSubscriber subscriber;
    Wyn::QPlayBackListener ownerBridge;
    std::vector<Notice> notices;
    TestOwner owner;
};

TEST_F(TagSim, AddListModifyAndDeleteThroughThePlatform)
{
    // add: the tag dialog on the owner's play position
    Wyn::QTagDlg add(&owner, Wyn::QTagDlg::MODE_ADD);
    ASSERT_EQ(0, add.SetComponents(&counted, login, device));
    add.SetPlayBackCtrl(&owner, &ownerBridge);
    add.SetCameraId(kRoofNorth);
    EXPECT_EQ("Device:HQ Roof Encoder:Channel:Roof North", add.contentEdit->text());
    add.nameEdit->setText("Ladder");
    add.show();
    add.okBtn->click();
    ASSERT_EQ(1u, owner.added.size());
    const int sequence = owner.added[0].nTagId;
    EXPECT_GE(sequence, 0);
    EXPECT_GT(owner.added[0].nOwner, 0) << "the logged-in user's id";
    ASSERT_TRUE(WaitNotice(1));
    EXPECT_EQ(0, notices[0].result);
    EXPECT_EQ(sequence, notices[0].sequence);
    const int newId = notices[0].tagId;
    EXPECT_GT(newId, 200) << "the simulator's id";

    // the manager with the simulator's two tags and the new one
    Wyn::QTagMgrDlg mgr;
    mgr.CreateChildren();
    ASSERT_EQ(0, mgr.SetComponents(&counted, device, login));
    Wyn::BaseWndInfo info;
    info.vecTagList = QueryTags();
    ASSERT_EQ(3u, info.vecTagList.size());
    mgr.FillTagList(&info);
    mgr.resize(820, 228);
    mgr.show();
    QStandardItemModel* model = mgr.Model();
    auto cell = [&](int r, int c) { return model->index(r, c).data().toString(); };
    EXPECT_EQ("Van at the gate", cell(0, 1));
    EXPECT_EQ("Person at the fence", cell(1, 1));
    EXPECT_EQ("Ladder", cell(2, 1));
    EXPECT_EQ("Roof North", cell(2, 3));
    EXPECT_EQ(QNoDstDateTime::fromTime_t(uint(kBegin + 600)).toString("yyyy-MM-dd hh:mm:ss"), cell(2, 4));
    QTableView* table = mgr.Form().tagMgrTableView;
    auto clickRow = [&](int row) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(model->index(row, 1)).center());
    };
    auto button = [&](int row, const char* name) {
        QWidget* w = table->indexWidget(model->index(row, 7));
        return w ? w->findChild<QPushButton*>(name) : nullptr;
    };

    // modify one of the simulator's tags: name, content and Tag Time change on success
    clickRow(1);
    ASSERT_NE(nullptr, button(1, "modifyBtn"));
    const QString oldTagTime = cell(1, 6);
    {
        ModalAnswerer<Wyn::QTagDlg> answer([](Wyn::QTagDlg* d) {
            d->nameEdit->setText("Climber");
            d->contentEdit->setText("against the north wall");
            d->okBtn->click();
        });
        button(1, "modifyBtn")->click();
        ASSERT_EQ(1, answer.Count());
    }
    ASSERT_TRUE(WaitUntil([&] { return cell(1, 1) == "Climber"; }));
    EXPECT_EQ("against the north wall", cell(1, 2));
    EXPECT_NE(oldTagTime, cell(1, 6));
    EXPECT_EQ(QNoDstDateTime::fromTime_t(uint(mgr.TagList()[1].nOwnerTime)).toString("yyyy-MM-dd hh:mm:ss"),
              cell(1, 6));
    EXPECT_EQ((std::vector<int>{1, 2}), counted.operations) << "add, then modify";
    EXPECT_EQ(2, counted.operations.back());

    // Cancel sends nothing; OK deletes: row gone, rows renumbered, no row current
    clickRow(0);
    const size_t sent = counted.operations.size();
    {
        ModalAnswerer<QMessageBoxEx> no([](QMessageBoxEx* box) { box->m_btnCancel->click(); });
        button(0, "delBtn")->click();
        ASSERT_EQ(1, no.Count());
    }
    EXPECT_EQ(sent, counted.operations.size());
    {
        ModalAnswerer<QMessageBoxEx> yes([](QMessageBoxEx* box) { box->m_btnOk->click(); });
        button(0, "delBtn")->click();
        ASSERT_EQ(1, yes.Count());
    }
    ASSERT_EQ(sent + 1, counted.operations.size());
    EXPECT_EQ(3, counted.operations.back());
    ASSERT_TRUE(WaitUntil([&] { return model->rowCount() == 2; }));
    EXPECT_EQ("Climber", cell(0, 1));
    EXPECT_EQ("Ladder", cell(1, 1));
    EXPECT_EQ("1", cell(0, 0));
    EXPECT_EQ("2", cell(1, 0));
    EXPECT_EQ(-1, mgr.CurrentRow());
    EXPECT_EQ(nullptr, table->indexWidget(model->index(0, 7)));
    EXPECT_EQ(nullptr, table->indexWidget(model->index(1, 7)));
    mgr.UnInit();
}

// A tag subject holding markup, listed by the platform, shows as those characters.
class TagSimMarkup : public TagSim {
protected:
    void SetUp() override
    {
        setenv("TOLVA_SIM_TAG_SUBJECT", "<b>&'x", 1);
        TagSim::SetUp();
        unsetenv("TOLVA_SIM_TAG_SUBJECT");
    }
};

TEST_F(TagSimMarkup, SubjectFromThePlatformShowsAsItsCharacters)
{
    Wyn::QTagMgrDlg mgr;
    mgr.CreateChildren();
    ASSERT_EQ(0, mgr.SetComponents(&playback, device, login));
    Wyn::BaseWndInfo info;
    info.vecTagList = QueryTags();
    ASSERT_EQ(2u, info.vecTagList.size());
    EXPECT_STREQ("<b>&'x", info.vecTagList[1].szSubject);
    mgr.FillTagList(&info);
    EXPECT_EQ("<b>&'x", mgr.Model()->index(1, 1).data().toString());
    mgr.resize(820, 228);
    mgr.show();
    QTableView* table = mgr.Form().tagMgrTableView;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(mgr.Model()->index(1, 1)).center());
    ASSERT_NE(nullptr, table->indexWidget(mgr.Model()->index(1, 7)));
    const QImage shot = mgr.grab().toImage();
    EXPECT_TRUE(shot.save(ScreensDir() + "/tag_manager.png"));
    mgr.UnInit();
}

} // namespace
