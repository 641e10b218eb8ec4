// The time playback module's tags, locks, cut positions, row texts, window
// swaps and next-file reports, driven through the signals of its query panel,
// grid, progress rows, cut menu and playback bridge, on components that only
// keep what they are asked.
#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QLibraryInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTranslator>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>

#include "FrameClock.h"
#include "TestApp.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Render/Render.h"
#include "tests/fakes/ClientInitStub.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/ui_playbackdlg/DlgTestKit.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QPlayBackListener.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/QPlaybackProgressBar.h"
#include "ui/playback/QCutPosMenu.h"
#include "ui/playback/QPlaybackProgressModule.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "tests/ui_playback/TimePlaybackParts.h"
#include "ui/playbackdlg/QDownloadByDlg.h"
#include "ui/playbackdlg/QLockDlg.h"
#include "ui/playbackdlg/QTagMgrDlg.h"
#include "ui/query/QQueryRecordCtrl.h"

using namespace Wyn;
using playbacktest::At;

namespace {

const char* const kGate = "1000001$1$0$1";
const char* const kYard = "1000004$1$0$2";

RecordFileItem Item(int64_t begin, int64_t end, int source = 3)
{
    RecordFileItem item;
    item.byCode = uint8_t(source);
    item.nValue2 = 6;
    item.nBeginTime = uint32_t(begin);
    item.nEndTime = uint32_t(end);
    return item;
}

RecordFileList List(const char* channel, std::vector<RecordFileItem> items, int index = 0)
{
    RecordFileList list;
    qstrncpy(list.szChannelId, channel, sizeof list.szChannelId);
    list.items = std::move(items);
    list.nCount = int32_t(list.items.size());
    list.nIndex = index;
    list.nResult = 0;
    return list;
}

QueryRecFileSetPtr Files(std::vector<RecordFileList> lists)
{
    auto set = std::make_shared<QueryRecFileSet_t>();
    set->nBeginTime = At(0);
    set->nEndTime = At(0) + 86400;
    set->lists = std::move(lists);
    set->nListCount = int32_t(set->lists.size());
    return set;
}

// One tag list per entry, each with the tag ids at 09:00.
QueryRecTagSetPtr Tags(std::vector<std::vector<int>> lists, const char* channel = kGate)
{
    auto set = std::make_shared<QueryRecTagSet_t>();
    for (const auto& ids : lists) {
        RecordTagList list;
        qstrncpy(list.szChannelId, channel, sizeof list.szChannelId);
        for (int id : ids) {
            Pavo::RecordTagInfo tag;
            tag.nTagId = id;
            tag.nTime = At(9);
            qstrncpy(tag.szCameraId, channel, sizeof tag.szCameraId);
            qstrncpy(tag.szSubject, "Van", sizeof tag.szSubject);
            list.tags.push_back(tag);
        }
        list.nCount = int32_t(list.tags.size());
        set->lists.push_back(list);
    }
    return set;
}

std::vector<int> TagIds(QTimePlayBackCtrl& m, int w)
{
    BaseWndInfo info;
    m.GetWndInfo(w, &info);
    std::vector<int> ids;
    for (const Pavo::RecordTagInfo& t : info.vecTagList)
        ids.push_back(t.nTagId);
    return ids;
}

bool Noticed(const QTimePlayBackCtrl& m, const QString& text)
{
    return timeplayback::NoticeWndOf(m)->CurrentNotice() == text || timeplayback::NoticeWndOf(m)->Notices().contains(text);
}

// A playback component that numbers its streams from 5 (session id + 72) and
// keeps the lock requests, tag operations and cleared series it is given.
class KeepingPlayback : public IPlaybackComponent {
public:
    int Init(Pavo::IPavoEntity*, IQueryComponent*, int) override { return 0; }
    void DetachComponent() override {}
    void SetRenderComponent(IRenderComponent*) override {}
    int AddListen(IPlaybackListener*, int) override { return 0; }
    int DeleteListen(IPlaybackListener*) override { return 0; }
    int GetStreamByTime(const char*, int, int64_t, int64_t, int, Pavo::fPavoMediaDataCallBack, void*,
                        IPlaybackListener*) override
    {
        return nextId++;
    }
    int GetCenterStreamByFile(const char*, const Pavo::PlaybackQueryParam&, Pavo::fPavoMediaDataCallBack, void*,
                              IPlaybackListener*) override
    {
        return -1;
    }
    int GetDeviceStreamByFile(const char*, const Pavo::PlaybackQueryParam&, Pavo::fPavoMediaDataCallBack, void*,
                              IPlaybackListener*) override
    {
        return -1;
    }
    int PauseStream(int) override { return 0; }
    int ContinueStream(int, float) override { return 0; }
    int SetStreamSpeed(int, float) override { return 0; }
    int SeekStream(int, int64_t) override { return 0; }
    int CloseStream(int) override { return 0; }
    int GetSessionId(int id) override { return id >= 5 ? id + 72 : -1; }
    int SetCenterSeriesPlayFiles(const QueryRecFileSet_t*) override { return 0; }
    int ClearCenterPlaySeriesFiles(int series) override
    {
        cleared.push_back(series);
        return 0;
    }
    int OperatorTagInfo(Pavo::RecordTagInfo, int) override { return 1; }
    int OperatorLockRecord(LockRecordParam p) override
    {
        locks.push_back(p);
        return int(locks.size()) + 40;
    }
    int SetDevicePlaybackMode(int) override { return 0; }
    int GetDevicePlaybackMode() override { return 2; }
    std::vector<LockRecordParam> locks;
    std::vector<int> cleared;
    int nextId = 5;
};

// A render whose ports only exist on paper: port 9 for everything, the
// frame time set by the test, re-binds and cleared file ends kept.
class PaperRender : public Render {
public:
    int CreatePort(int, QWidget*, int* port, int) override
    {
        *port = 9;
        return 0;
    }
    int FreePort(int, void*) override { return 0; }
    int BindPortSession(int, int) override { return 0; }
    int RebindPortSession(int port, int session) override
    {
        rebinds.push_back({port, session});
        return 0;
    }
    int PlayPort(int) override { return 0; }
    int StopPort(int) override { return 0; }
    int ClearPortFileEnd(int port) override
    {
        fileEndsCleared.push_back(port);
        return 0;
    }
    int GetProviderType(int) override { return 0; }
    int64_t GetFrameTime(int) override { return frameTime; }
    int64_t frameTime = 0;
    std::vector<std::pair<int, int>> rebinds;
    std::vector<int> fileEndsCleared;
};

class KeepingLog : public IOprLogHandleComponent {
public:
    int Init(Pavo::IPavoEntity*) override { return 0; }
    void DetachComponent() override {}
    int AddListen(IOprLogHandleListener*) override { return 0; }
    int DeleteListen(IOprLogHandleListener*) override { return 0; }
    int UploadOprLog(int, int64_t, const char*, const char*, int) override { return 0; }
    int UploadLog(int type, int64_t, const char* channel, const char* description, int) override
    {
        entries.push_back({type, std::string(channel) + "|" + description});
        return 3;
    }
    std::vector<std::pair<int, std::string>> entries;
};

class Operator : public testkit::ClientInitStub {
public:
    int GetClientInfo(ClientInfo* out) override
    {
        *out = ClientInfo();
        out->nUserId = 7;
        out->nLevel = level;
        qstrncpy(out->szUserName, "operator", sizeof out->szUserName);
        qstrncpy(out->szLocalIp, "10.0.0.5", sizeof out->szLocalIp);
        return 0;
    }
    int level = 1;
};

// Encoder channels whose records the test writes; a channel without a record
// is still an encoder channel.
class Channels : public DeviceInfoFake {
public:
    bool IsRight(const char*, int, int) override { return true; }
    int GetUnitTypeOfChnl(const std::string&) override { return 1; }
    int GetChnlInfo(const char* id, ChannelInfo* out, int) override { return Fill(id, out); }
    int GetChnlBaseInfo(const char* id, ChannelInfo* out) override { return Fill(id, out); }
    int Fill(const char* id, ChannelInfo* out)
    {
        const auto it = records.find(id ? id : "");
        if (it == records.end())
            return -1;
        out->strChannelId = id;
        out->strName = it->second.strName;
        out->strDeviceId = it->second.strDeviceId;
        out->nChannelIndex = it->second.nChannelIndex;
        return 0;
    }
    std::map<std::string, ChannelInfo> records;
};

// The module with every component the grid needs, shown, searching from window 0.
class MarksModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.playback = &playback;
        c.render = &render;
        c.deviceInfo = &channels;
        c.clientInit = &client;
        c.oprLog = &log;
        m.SetComponents(c);
        m.InitCtrl();
        m.resize(1200, 700);
        m.show();
        timeplayback::ProgressOf(m)->SetCurTime(QNoDstDateTime::fromTime_t(uint(At(12))));
    }
    // The operator searches n cameras from window first; the panel answers.
    void Search(int n, int first = 0)
    {
        timeplayback::QueryPanelOf(m)->SetCurWnd(first);
        timeplayback::QueryPanelOf(m)->ReadQueryTime();
        emit timeplayback::QueryPanelOf(m)->sgnBnSearchClicked(n);
    }
    void Answer(QueryRecFileSetPtr set) { emit timeplayback::QueryPanelOf(m)->SgnRecordQueryNotify(set); }
    // Tag and lock results come queued.
    void AnswerTags(QueryRecTagSetPtr set)
    {
        emit timeplayback::QueryPanelOf(m)->SgnTagQueryNotify(set);
        QCoreApplication::processEvents();
    }
    void AnswerLocks(QueryRecLockSetPtr set)
    {
        emit timeplayback::QueryPanelOf(m)->SgnLockRecordNotify(set);
        QCoreApplication::processEvents();
    }
    QString RowText(int w) { return timeplayback::ProgressOf(m)->Row(w)->GetCheckButton()->text(); }
    // The operator locks [begin, end] of window w, giving the reason in the lock dialog.
    int Lock(int w, int64_t begin, int64_t end, const QString& reason)
    {
        dlgtest::ModalAnswerer<QLockDlg> answer([&](QLockDlg* d) {
            d->m_TextEditReason->setPlainText(reason);
            d->m_btnLock->click();
        });
        QNoDstDateTime from = QNoDstDateTime::fromTime_t(uint(begin)), to = QNoDstDateTime::fromTime_t(uint(end));
        return m.OnLockCurrentRecord(w, from, to);
    }

    KeepingPlayback playback;
    PaperRender render;
    Channels channels;
    Operator client;
    KeepingLog log;
    TimePlaybackComponents c;
    QTimePlayBackCtrl m;
};

// Ends the test program when a step of the test does not come back in time:
// a hang then fails the test instead of stalling the run.
class Watchdog {
public:
    explicit Watchdog(int seconds, const char* what)
        : m_thread([this, seconds, what] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; })) {
                  fprintf(stderr, "hang: %s did not return within %d s\n", what, seconds);
                  fflush(stderr);
                  std::_Exit(3);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

} // namespace

// A new result stops what the windows showed and lets go of the centre
// series of each centre window it refills; device windows have none.
TEST_F(MarksModule, ANewResultDropsTheCentreSeriesOfTheWindowsItRefills)
{
    Search(2);
    Answer(Files({List(kGate, {Item(At(8), At(10), 3)}, 4), List(kYard, {Item(At(8), At(10), 2)}, 6)}));
    EXPECT_TRUE(playback.cleared.empty()) << "nothing was shown before";
    Search(2);
    Answer(Files({List(kGate, {Item(At(11), At(12), 3)}, 1), List(kYard, {Item(At(11), At(12), 2)}, 2)}));
    EXPECT_EQ(std::vector<int>{4}, playback.cleared);
    BaseWndInfo info;
    m.GetWndInfo(0, &info);
    EXPECT_EQ(1, info.nListIndex);
    EXPECT_EQ(At(11), info.nFirstBegin);
}

// A row names its channel only from the channel's record; a window swap
// names a channel only when the record has a name.
TEST_F(MarksModule, RowTextsNameTheChannelOnlyFromItsRecord)
{
    ChannelInfo named;
    named.strName = "Gate";
    channels.records[kGate] = named;
    ChannelInfo unnamed;
    channels.records["1000005$1$0$3"] = unnamed;
    Search(3);
    Answer(Files({List(kGate, {Item(At(8), At(10))}), List(kYard, {Item(At(8), At(10))}),
                  List("1000005$1$0$3", {Item(At(8), At(10))})}));
    EXPECT_EQ("Window1 Channel:Gate", RowText(0));
    EXPECT_EQ("Window2", RowText(1)) << "no record of the channel";
    EXPECT_EQ("Window3 Channel:", RowText(2)) << "a record without a name";

    // The grid swapped windows 0 and 2, then 1 and 0.
    const struct {
        int a, b;
        const char *textA, *textB;
    } swaps[] = {
        {0, 2, "Window1", "Window3 Channel:Gate"},
        {1, 0, "Window2", "Window1"},
    };
    for (const auto& s : swaps) {
        BaseWndInfo a, b;
        timeplayback::GridOf(m)->GetWndInfo(s.a, &a);
        timeplayback::GridOf(m)->GetWndInfo(s.b, &b);
        std::swap(a.nWndIndex, b.nWndIndex);
        timeplayback::GridOf(m)->SetWndInfo(s.a, b);
        timeplayback::GridOf(m)->SetWndInfo(s.b, a);
        emit timeplayback::GridOf(m)->sgnWndChange(s.a, s.b);
        EXPECT_EQ(s.textA, RowText(s.a)) << s.a << "<->" << s.b;
        EXPECT_EQ(s.textB, RowText(s.b)) << s.a << "<->" << s.b;
    }
}

// A centre series moving on to its next file: the hover preview's port is
// cleared and bound to the new session; a window's port likewise, and the
// window plays on from the file's begin.
TEST_F(MarksModule, TheNextFileOfASeriesPlaysOnThePreviewAndOnTheWindow)
{
    m.SetPreviewEnabled(true);
    Search(1);
    Answer(Files({List(kGate, {Item(At(8), At(10))})}));
    emit timeplayback::ProgressOf(m)->ShowRealTimePlayBack(uint(At(9)), 0, 300, 300);
    ASSERT_TRUE(timeplayback::GridOf(m)->IsPreviewing());
    const int previewId = timeplayback::GridOf(m)->PreviewId();
    const int port = timeplayback::GridOf(m)->PreviewPort();
    // Another listener's report is not the module's.
    QPlayBackListener other;
    m.OnCenterNextFilePlay(uint32_t(previewId), 78, uint64_t(At(9, 30)), &other);
    EXPECT_TRUE(render.fileEndsCleared.empty());
    m.OnCenterNextFilePlay(uint32_t(previewId), 78, uint64_t(At(9, 30)), timeplayback::PlaybackListenerOf(m));
    EXPECT_EQ(std::vector<int>{port}, render.fileEndsCleared);
    ASSERT_EQ(1u, render.rebinds.size());
    EXPECT_EQ(std::make_pair(port, 78), render.rebinds[0]);
    // The same session again: cleared, not bound again.
    m.OnCenterNextFilePlay(uint32_t(previewId), uint32_t(previewId), uint64_t(At(9, 40)), timeplayback::PlaybackListenerOf(m));
    EXPECT_EQ(2u, render.fileEndsCleared.size());
    EXPECT_EQ(1u, render.rebinds.size());
    BaseWndInfo info;
    m.GetWndInfo(0, &info);
    EXPECT_EQ(PLAY_IDLE, info.nPlayState) << "the preview is not the window";

    emit timeplayback::ProgressOf(m)->HideRealTimePlayBack();
    emit timeplayback::ProgressOf(m)->ProgressBarDoubleClicked(0, At(8, 30));
    m.GetWndInfo(0, &info);
    ASSERT_EQ(PLAY_PLAYING, info.nPlayState);
    const int windowId = info.nSessionId;
    ASSERT_GE(windowId, 5);
    render.fileEndsCleared.clear();
    render.rebinds.clear();
    m.OnCenterNextFilePlay(uint32_t(windowId), 95, uint64_t(At(9, 30)), timeplayback::PlaybackListenerOf(m));
    EXPECT_EQ(std::vector<int>{info.nPort}, render.fileEndsCleared);
    ASSERT_EQ(1u, render.rebinds.size());
    EXPECT_EQ(std::make_pair(info.nPort, 95), render.rebinds[0]);
    m.GetWndInfo(0, &info);
    EXPECT_TRUE(info.bOpened);
    EXPECT_EQ(PLAY_PLAYING, info.nPlayState);
    EXPECT_EQ(At(9, 30), info.nStreamStart);
    EXPECT_FALSE(info.bStreamRunning);
}

// Tag and lock results that wait for their search never hang the module,
// whatever windows they name; a complete one is applied, an incomplete one
// waits for its windows.
TEST_F(MarksModule, WaitingTagAndLockResultsNeverHang)
{
    Watchdog guard(20, "applying waiting tag and lock results");
    Search(2);
    AnswerTags(Tags({{1}, {2}, {3}})); // a third window that this search leaves unanswered
    AnswerTags(Tags({{4}, {5}}));
    AnswerLocks(std::make_shared<QueryRecLockSet_t>());
    Answer(Files({List(kGate, {Item(At(8), At(10))})})); // window 1 still unanswered
    EXPECT_TRUE(TagIds(m, 0).empty());
    Answer(Files({List(kGate, {Item(At(8), At(10))}), List(kGate, {Item(At(8), At(10))})}));
    EXPECT_EQ(std::vector<int>{4}, TagIds(m, 0));
    EXPECT_EQ(std::vector<int>{5}, TagIds(m, 1));
    // The three-window result waited; a search of three windows answers it.
    Search(3);
    Answer(Files(
        {List(kGate, {Item(At(8), At(10))}), List(kGate, {Item(At(8), At(10))}), List(kGate, {Item(At(8), At(10))})}));
    EXPECT_EQ(std::vector<int>{1}, TagIds(m, 0));
    EXPECT_EQ(std::vector<int>{2}, TagIds(m, 1));
    EXPECT_EQ(std::vector<int>{3}, TagIds(m, 2));
}

// A tag result refills the tag manager the operator has open, and leaves a
// closed one closed.
TEST_F(MarksModule, ATagResultRefillsTheOpenTagManager)
{
    Search(1);
    Answer(Files({List(kGate, {Item(At(8), At(10))})}));
    timeplayback::GridOf(m)->SetFocusWnd(0);
    auto* mgr = m.findChild<QTagMgrDlg*>();
    ASSERT_NE(nullptr, mgr);
    AnswerTags(Tags({{1}}));
    EXPECT_FALSE(mgr->isVisible());
    m.OpenTagMgrDlg();
    ASSERT_TRUE(mgr->isVisible());
    EXPECT_EQ(1, mgr->Model()->rowCount());
    AnswerTags(Tags({{2, 3}}));
    EXPECT_EQ(2, mgr->Model()->rowCount());
}

// The tag answers through the playback bridge: an add takes the server's id,
// a delete takes the tag off the window, the row and the manager, a modify
// goes to the manager; another listener's answers change nothing.
TEST_F(MarksModule, TagAnswersReachTheWindowsTheRowsAndTheManager)
{
    Search(1);
    Answer(Files({List(kGate, {Item(At(8), At(10))})}));
    timeplayback::GridOf(m)->SetFocusWnd(0);
    AnswerTags(Tags({{100, 101}}));
    m.OpenTagMgrDlg();
    auto* mgr = m.findChild<QTagMgrDlg*>();
    ASSERT_EQ(2, mgr->Model()->rowCount());
    IPlaybackListener* own = timeplayback::PlaybackListenerOf(m);
    QPlayBackListener other;
    m.OnRecordTagNotify(0, 3, 100, QString(), QString(), 0, &other);
    EXPECT_EQ((std::vector<int>{100, 101}), TagIds(m, 0));
    m.OnRecordTagNotify(0, 3, 100, QString(), QString(), 0, own);
    EXPECT_EQ(1, mgr->Model()->rowCount());
    EXPECT_EQ(QList<int>{101}, timeplayback::ProgressOf(m)->Row(0)->TagMarks().keys());
    m.OnRecordTagNotify(0, 2, 101, QStringLiteral("Truck"), QStringLiteral("at the gate"), 0, own);
    EXPECT_EQ(QStringLiteral("Truck"), mgr->Model()->index(0, 1).data().toString());
    // A tag played where the window has no record.
    Pavo::RecordTagInfo late;
    late.nTime = At(11);
    EXPECT_EQ(-1, m.PlayRecordTag(late));
    EXPECT_TRUE(Noticed(m, "No record at this time"));
}

// The proposal of a new tag: the picture name is made of the channel
// record's device id and channel number, the date and the time without
// leading zeros, and the module keeps it.
TEST_F(MarksModule, ATagProposalIsNamedAfterTheChannelRecord)
{
    ChannelInfo record;
    record.strDeviceId = "77";
    record.nChannelIndex = 3;
    channels.records[kGate] = record;
    Search(2);
    Answer(Files({List(kGate, {Item(At(8), At(10))}), List(kYard, {Item(At(8), At(10))})}));
    timeplayback::GridOf(m)->SetFocusWnd(0);
    Pavo::RecordTagInfo tag;
    EXPECT_EQ(-3, m.GetCurrentTagInfo(&tag)) << "no play time yet";
    render.frameTime = At(9);
    const QDateTime before = QDateTime::currentDateTime();
    ASSERT_EQ(0, m.GetCurrentTagInfo(&tag));
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_EQ(At(9), tag.nTime);
    EXPECT_STREQ(kGate, tag.szCameraId);
    const auto name = [](const QDateTime& t) {
        return QStringLiteral("77_3_%1_%2_%3_%4%5%6")
            .arg(t.date().year())
            .arg(t.date().month())
            .arg(t.date().day())
            .arg(t.time().hour())
            .arg(t.time().minute())
            .arg(t.time().second());
    };
    const QString got = QString::fromUtf8(tag.szUrl);
    EXPECT_TRUE(got == name(before) || got == name(now)) << got.toStdString();
    EXPECT_EQ(got, timeplayback::MarksOf(m)->LastTagText());
    // Without a record the channel id's own fields stand in.
    timeplayback::GridOf(m)->SetFocusWnd(1);
    ASSERT_EQ(0, m.GetCurrentTagInfo(&tag));
    EXPECT_TRUE(QString::fromUtf8(tag.szUrl).startsWith("1000004_2_")) << tag.szUrl;
}

// The operation log: the one-argument slot writes an empty description;
// without the log component both forms refuse.
TEST_F(MarksModule, OperationLogSlotsWriteOrRefuse)
{
    int r = 0;
    ASSERT_TRUE(QMetaObject::invokeMethod(&m, "HandleUploadLog", Qt::DirectConnection, Q_RETURN_ARG(int, r),
                                          Q_ARG(const char*, kGate)));
    EXPECT_EQ(3, r);
    ASSERT_TRUE(QMetaObject::invokeMethod(&m, "HandleUploadLog", Qt::DirectConnection, Q_RETURN_ARG(int, r),
                                          Q_ARG(const char*, kGate), Q_ARG(const char*, "Record Lock")));
    EXPECT_EQ(3, r);
    ASSERT_EQ(2u, log.entries.size());
    EXPECT_EQ(std::make_pair(5, std::string(kGate) + "|"), log.entries[0]);
    EXPECT_EQ(std::make_pair(5, std::string(kGate) + "|Record Lock"), log.entries[1]);
    EXPECT_EQ(-7001, m.HandleUploadLog(nullptr));

    QTimePlayBackCtrl bare;
    EXPECT_EQ(-7001, bare.HandleUploadLog(kGate));
    EXPECT_EQ(-7001, bare.HandleUploadLog(kGate, "Record Lock"));
}

// The cut menu, chosen by its items: a cut opens the download dialog with
// its range; a lock range asks for the reason and sends the lock, refused
// for a user below level 1 and for a window without records, and nothing is
// sent when the dialog is cancelled. Also with the Chinese texts installed.
TEST_F(MarksModule, TheCutMenuCutsAndLocks)
{
    QTranslator zh;
    const QString qm = qEnvironmentVariable("TOLVA_BIN_DIR") + "/Language/Language_zh/UiPlayback_zh.qm";
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "zh" : "en");
        if (chinese) {
            ASSERT_TRUE(zh.load(qm)) << qm.toStdString();
            QCoreApplication::installTranslator(&zh);
        }
        QTimePlayBackCtrl mod;
        mod.SetComponents(c);
        mod.InitCtrl();
        mod.show();
        if (chinese) {
            ASSERT_EQ(QString::fromUtf8("开始位置"), timeplayback::CutMenuOf(mod)->actions()[0]->text());
        }
        timeplayback::QueryPanelOf(mod)->SetCurWnd(0);
        timeplayback::QueryPanelOf(mod)->ReadQueryTime();
        emit timeplayback::QueryPanelOf(mod)->sgnBnSearchClicked(2);
        emit timeplayback::QueryPanelOf(mod)->SgnRecordQueryNotify(
            Files({List(kGate, {Item(At(8), At(10), 3)}), List(kYard, {Item(At(8), At(10), 3)})}));
        auto pick = [&](int w, int64_t t, int item) {
            emit timeplayback::ProgressOf(mod)->sgnProgressBarRightClicked(w, t);
            timeplayback::CutMenuOf(mod)->hide();
            timeplayback::CutMenuOf(mod)->actions()[item]->trigger();
        };
        pick(0, At(8, 10), 0);
        pick(0, At(8, 10), 1);
        EXPECT_FALSE(mod.findChild<QDownloadByDlg*>()->isVisible()) << "a stop at the start is refused";
        pick(0, At(8, 20), 1);
        EXPECT_TRUE(mod.findChild<QDownloadByDlg*>()->isVisible());
        mod.findChild<QDownloadByDlg*>()->hide();

        const size_t sent = playback.locks.size();
        QStringList reasons{QStringLiteral("evidence"), QString()};
        dlgtest::ModalAnswerer<QLockDlg> answer([&](QLockDlg* d) {
            const QString reason = reasons.takeFirst();
            if (reason.isEmpty()) {
                d->m_btnCancel->click();
                return;
            }
            d->m_TextEditReason->setPlainText(reason);
            d->m_btnLock->click();
        });
        pick(0, At(9), 2);
        pick(0, At(9, 30), 3);
        ASSERT_EQ(sent + 1, playback.locks.size());
        EXPECT_STREQ("evidence", playback.locks.back().szReason);
        EXPECT_EQ(1, timeplayback::MarksOf(mod)->PendingLockCount());
        EXPECT_EQ(1, answer.Count());
        // Cancelled: nothing sent.
        pick(1, At(8, 30), 2);
        pick(1, At(9), 3);
        EXPECT_EQ(2, answer.Count());
        EXPECT_EQ(sent + 1, playback.locks.size());
        if (chinese)
            QCoreApplication::removeTranslator(&zh);
    }
}

TEST_F(MarksModule, LocksAreRefusedBelowLevelOneAndWithoutRecords)
{
    Search(2);
    Answer(Files({List(kGate, {Item(At(8), At(10), 3)}), List(kYard, {}, 0)}));
    int dialogs = 0;
    dlgtest::ModalAnswerer<QLockDlg> answer([&](QLockDlg* d) {
        ++dialogs;
        d->m_btnCancel->click();
    });
    QNoDstDateTime begin = QNoDstDateTime::fromTime_t(uint(At(8, 30)));
    QNoDstDateTime end = QNoDstDateTime::fromTime_t(uint(At(9)));
    EXPECT_EQ(-2, m.OnLockCurrentRecord(1, begin, end)) << "no record files";
    EXPECT_EQ(0, m.OnLockCurrentRecord(0, begin, end)) << "cancelled";
    EXPECT_EQ(1, answer.Count());
    client.level = 2;
    EXPECT_EQ(-1, m.OnLockCurrentRecord(0, begin, end));
    EXPECT_TRUE(Noticed(m, QStringLiteral("The lower level user can not operator to lock record!")));
    EXPECT_EQ(1, answer.Count()) << "no dialog for a refusal";
    EXPECT_TRUE(playback.locks.empty());
    EXPECT_EQ(-1, m.OnLockCurrentRecord(36, begin, end));
}

TEST_F(MarksModule, LockRequestsTimeOutAfterTenTicksAndAnswersDrawTheLock)
{
    Search(2);
    Answer(Files({List(kGate, {Item(At(8), At(10), 3)}), List(kYard, {Item(At(8), At(10), 2)})}));
    EXPECT_EQ(-1, Lock(1, At(8), At(9), QStringLiteral("device"))); // no locks of device recordings
    EXPECT_TRUE(playback.locks.empty());
    const int first = Lock(0, At(8, 30), At(9), QStringLiteral("van"));
    ASSERT_EQ(41, first);
    ASSERT_EQ(1u, playback.locks.size());
    const LockRecordParam& p = playback.locks[0];
    ASSERT_EQ(1u, p.files.size());
    EXPECT_EQ("1000001$1$0$1", p.files[0].strChannelId);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(At(8, 30)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString(),
              p.files[0].strBeginTime);
    EXPECT_EQ(3, p.nRecordSource);
    EXPECT_EQ(1, p.nOperationType);
    EXPECT_STREQ("van", p.szReason);
    EXPECT_EQ(7, p.nUserId);
    EXPECT_STREQ("10.0.0.5", p.szClientIp);
    EXPECT_EQ(1, timeplayback::MarksOf(m)->PendingLockCount());
    for (int i = 0; i < 9; ++i)
        m.OnLockRecTimeOut();
    EXPECT_EQ(1, timeplayback::MarksOf(m)->PendingLockCount());
    m.OnLockRecTimeOut();
    EXPECT_EQ(0, timeplayback::MarksOf(m)->PendingLockCount());
    QCoreApplication::processEvents();
    EXPECT_TRUE(Noticed(m, "Lock Record timeout"));
    // A late answer finds nothing.
    m.OnGeneralJsonTransNotify(0, first, timeplayback::PlaybackListenerOf(m));
    // An answered lock is drawn over its part of the recording.
    timeplayback::ProgressOf(m)->SetCurTime(QNoDstDateTime::fromTime_t(uint(At(12))));
    const int second = Lock(0, At(8, 30), At(9, 30), QStringLiteral("van"));
    m.OnGeneralJsonTransNotify(0, second, timeplayback::PlaybackListenerOf(m));
    EXPECT_TRUE(Noticed(m, "Success to Lock Record"));
    QPlaybackProgressBar* bar = timeplayback::ProgressOf(m)->Row(0);
    const QImage img = bar->grab().toImage();
    const QRgb locked = img.pixel(bar->XOfTime(QNoDstDateTime::fromTime_t(uint(At(9)))), bar->height() / 2);
    const QRgb open = img.pixel(bar->XOfTime(QNoDstDateTime::fromTime_t(uint(At(8, 10)))), bar->height() / 2);
    EXPECT_GT(qBlue(locked), 150) << std::hex << locked;
    EXPECT_GT(qGreen(open), 150) << std::hex << open;
    const int third = Lock(0, At(8), At(9), QStringLiteral("x"));
    m.OnGeneralJsonTransNotify(1, third, timeplayback::PlaybackListenerOf(m));
    EXPECT_TRUE(Noticed(m, "Failed to Lock Record"));
}

// A lock over two record files makes one entry per file, each with its own
// id; a lock of another operator shows that operator, not the one logged in.
TEST_F(MarksModule, EachLockNamesItsOwnOperator)
{
    Search(1);
    Answer(Files({List(kGate, {Item(At(9), At(10, 10), 3), Item(At(10, 20), At(11), 3)})}));
    const int sequence = Lock(0, At(10), At(10, 30), QStringLiteral("van"));
    ASSERT_GT(sequence, 0);
    m.OnGeneralJsonTransNotify(0, sequence, timeplayback::PlaybackListenerOf(m));
    const std::vector<RecordLockInfo> locks = timeplayback::MarksOf(m)->WndLocks(0);
    ASSERT_EQ(2u, locks.size());
    const auto text = [](int64_t t) { return QDateTime::fromSecsSinceEpoch(t).toString("yyyy-MM-dd hh:mm:ss"); };
    EXPECT_EQ(text(At(10)), QString::fromLatin1(locks[0].szBeginTime));
    EXPECT_EQ(text(At(10, 10)), QString::fromLatin1(locks[0].szEndTime));
    EXPECT_EQ(text(At(10, 20)), QString::fromLatin1(locks[1].szBeginTime));
    EXPECT_EQ(text(At(10, 30)), QString::fromLatin1(locks[1].szEndTime));
    for (const RecordLockInfo& l : locks) {
        EXPECT_EQ(3, l.nSource);
        EXPECT_STREQ("operator", l.szUserName);
        EXPECT_STREQ("10.0.0.5", l.szClientIp);
        EXPECT_EQ(36u, strlen(l.szLockId)) << l.szLockId;
    }
    EXPECT_STRNE(locks[0].szLockId, locks[1].szLockId);
    QVector<LockRangeInfo> ranges = timeplayback::ProgressOf(m)->Row(0)->LockRanges();
    ASSERT_EQ(2, ranges.size());
    EXPECT_EQ(QStringLiteral("operator"), ranges[0].strOperator);
    EXPECT_EQ(QStringLiteral("10.0.0.5"), ranges[0].strOperatorIP);

    // The locks the platform holds for the window, one of them another operator's.
    auto found = std::make_shared<QueryRecLockSet_t>();
    RecordLockList list;
    qstrncpy(list.szChannelId, "1000001$1$0$1", sizeof list.szChannelId);
    RecordLockInfo other;
    qstrncpy(other.szChannelId, list.szChannelId, sizeof other.szChannelId);
    qstrncpy(other.szBeginTime, text(At(9, 15)).toLatin1().constData(), sizeof other.szBeginTime);
    qstrncpy(other.szEndTime, text(At(9, 45)).toLatin1().constData(), sizeof other.szEndTime);
    other.nUserId = 12;
    qstrncpy(other.szUserName, "night-desk", sizeof other.szUserName);
    qstrncpy(other.szClientIp, "10.0.0.9", sizeof other.szClientIp);
    qstrncpy(other.szReason, "evidence", sizeof other.szReason);
    list.locks.push_back(other);
    list.nCount = 1;
    list.nResult = 0;
    found->lists.push_back(list);
    found->nLockCount = 1;
    m.OnQueryRecordLockNotify(found);
    ranges = timeplayback::ProgressOf(m)->Row(0)->LockRanges();
    ASSERT_EQ(1, ranges.size());
    EXPECT_EQ(QStringLiteral("night-desk"), ranges[0].strOperator);
    EXPECT_EQ(QStringLiteral("10.0.0.9"), ranges[0].strOperatorIP);
    EXPECT_EQ(QStringLiteral("evidence"), ranges[0].strReason);
}

// Two operators' locks that overlap on one channel are two locks: each keeps
// its whole range and its operator on the row.
TEST_F(MarksModule, OverlappingLocksOfOneChannelKeepTheirOwnRanges)
{
    Search(1);
    Answer(Files({List(kGate, {Item(At(9), At(11), 3)})}));
    const auto text = [](int64_t t) { return QDateTime::fromSecsSinceEpoch(t).toString("yyyy-MM-dd hh:mm:ss"); };
    auto found = std::make_shared<QueryRecLockSet_t>();
    RecordLockList list;
    qstrncpy(list.szChannelId, "1000001$1$0$1", sizeof list.szChannelId);
    const struct {
        int64_t begin, end;
        const char* user;
        const char* id;
    } locks[] = {{At(9, 15), At(9, 45), "night-desk", "5d7a0c1e-0001"}, {At(9, 30), At(10), "day-desk", "5d7a0c1e-0002"},
                 {At(9, 20), At(9, 40), "auditor", "5d7a0c1e-0003"}};
    for (const auto& l : locks) {
        RecordLockInfo lock;
        qstrncpy(lock.szChannelId, list.szChannelId, sizeof lock.szChannelId);
        qstrncpy(lock.szBeginTime, text(l.begin).toLatin1().constData(), sizeof lock.szBeginTime);
        qstrncpy(lock.szEndTime, text(l.end).toLatin1().constData(), sizeof lock.szEndTime);
        qstrncpy(lock.szUserName, l.user, sizeof lock.szUserName);
        qstrncpy(lock.szLockId, l.id, sizeof lock.szLockId);
        list.locks.push_back(lock);
    }
    list.nCount = 3;
    found->lists.push_back(list);
    found->nLockCount = 3;
    m.OnQueryRecordLockNotify(found);
    const QVector<LockRangeInfo> ranges = timeplayback::ProgressOf(m)->Row(0)->LockRanges();
    ASSERT_EQ(3, ranges.size());
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(uint(locks[k].begin), ranges[k].begin) << k;
        EXPECT_EQ(uint(locks[k].end), ranges[k].end) << k;
        EXPECT_EQ(QString::fromLatin1(locks[k].user), ranges[k].strOperator) << k;
        EXPECT_EQ(QString::fromLatin1(locks[k].id), ranges[k].strLockId) << k;
    }
}

// A tag delete answer is taken only once this module's tag manager was opened.
TEST_F(MarksModule, ADeleteAnswerWithoutAnOpenedTagManagerChangesNothing)
{
    Search(1);
    Answer(Files({List(kGate, {Item(At(8), At(10))})}));
    timeplayback::GridOf(m)->SetFocusWnd(0);
    AnswerTags(Tags({{100, 101}}));
    IPlaybackListener* own = timeplayback::PlaybackListenerOf(m);
    m.OnRecordTagNotify(0, 3, 100, QString(), QString(), 0, own);
    EXPECT_EQ((QList<int>{100, 101}), timeplayback::ProgressOf(m)->Row(0)->TagMarks().keys());
    m.OpenTagMgrDlg();
    m.OnRecordTagNotify(0, 3, 100, QString(), QString(), 0, own);
    EXPECT_EQ(QList<int>{101}, timeplayback::ProgressOf(m)->Row(0)->TagMarks().keys());
}
