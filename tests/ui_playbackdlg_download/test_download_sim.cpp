// The download road against tolva-sim: a record query of Roof North, its
// noon file downloaded by file through the download dialog and followed by
// the manager to the local catalogue; ranges by time with their refusals.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <set>

#include "components/Download/CDownloadOperator.h"
#include "components/OprLog/COprLogHandle.h"
#include "components/Playback/Playback.h"
#include "components/Query/CQueryComponent.h"
#include "components/picaccess/CDBHandler.h"
#include "components/recordaccess/CRecordAccess.h"
#include "sdk/Module/TransitModule.h"
#include "tests/components/LoginSimFixture.h"
#include "tests/ui_common/KitTestEnv.h"
#include "tests/ui_playbackdlg/DlgTestKit.h"
#include "tests/ui_playbackdlg_download/DownloadOwner.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QDownloadListener.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/playbackdlg/DownloadTaskRef.h"
#include "ui/playbackdlg/QDownloadByFileWnd.h"
#include "ui/playbackdlg/QDownloadByTimeWnd.h"

using namespace dlgtest;
using namespace dltest;

namespace {

const char kRoofNorth[] = "1000001$1$0$1";

int64_t LocalTime(int year, int month, int day, int hour, int minute = 0)
{
    struct tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return int64_t(mktime(&t));
}

QString Program(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString("failed: ") + p.readAllStandardError();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// ffprobe repeats a stream's entries once per program of a transport stream.
QString FirstLine(const QString& text)
{
    return text.split('\n').first().trimmed();
}

class Records : public Wyn::IQuerySubsscriber {
public:
    int QueryInfoNotify(Wyn::QueryRecFileSet_t* set) override
    {
        std::lock_guard<std::mutex> l(lock);
        sets.push_back(*set);
        cv.notify_all();
        return 0;
    }
    int QueryHasRecordDate(const char*, const char*, int, int, int) override { return 0; }
    int QueryRecordTagNotify(Wyn::QueryRecTagSet_t*) override { return 0; }
    std::mutex lock;
    std::condition_variable cv;
    std::vector<Wyn::QueryRecFileSet_t> sets;
};

class DownloadSim : public logintest::LoginSimFixture {
protected:
    void SetUp() override
    {
        // The simulator's recordings are made once, in the build's media folder.
        const QString bin = qEnvironmentVariable("TOLVA_BIN_DIR");
        if (!bin.isEmpty())
            qputenv("TOLVA_MEDIA_CACHE", QFileInfo(bin).absolutePath().toUtf8() + "/media");
        Pavo::RegisterTransitModule();
        ASSERT_NO_FATAL_FAILURE(StartAll());
        ASSERT_EQ(0, Login("s3cret"));
        ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
        ASSERT_TRUE(WaitUntil(
            [&] {
                Wyn::DeviceInfo d;
                return device->GetChnlDeviceInfo(kRoofNorth, &d) == 0;
            },
            20000));
        ASSERT_EQ(0, playback.Init(entity, nullptr, 0));
        ASSERT_EQ(0, download.InitDownload(&playback));
        ASSERT_EQ(0, query.SetPxkPlayBack(entity));
        ASSERT_EQ(0, oprlog.Init(entity));
        QDir(QDir::currentPath() + "/Record").removeRecursively();
        QDir(QDir::currentPath() + "/LocalRes").removeRecursively();
        QDir().mkpath("LocalRes");
        ASSERT_EQ(0, db.Open((QDir::currentPath() + "/LocalRes/").toUtf8().constData(), "srv", nullptr));
        records = new Wyn::CRecordAccess;
        records->SetDBHandler(&db);

        Wyn::QDownloadListener::RegisterMetaTypes();
        ASSERT_EQ(0, download.AddListen(&bridge, 0));
        owner.listener = &bridge;
        Wyn::QDownLoadMgrDlg* mgr = owner.mgr;
        connect(&bridge, &Wyn::QDownloadListener::sgnDownloadResult, mgr, &Wyn::QDownLoadMgrDlg::OnDownloadResult,
                Qt::QueuedConnection);
        connect(&bridge,
                QOverload<int, uint64_t, long, Wyn::IDownloadListener*, int>::of(
                    &Wyn::QDownloadListener::sgnDownloadProgressResult),
                mgr, &Wyn::QDownLoadMgrDlg::OnDownloadProgressResult, Qt::QueuedConnection);
        connect(&bridge, &Wyn::QDownloadListener::sgnCancelDownload, mgr, &Wyn::QDownLoadMgrDlg::OnCancelDownload,
                Qt::QueuedConnection);
        connect(&bridge, &Wyn::QDownloadListener::sgnReDownLoadResult, mgr, &Wyn::QDownLoadMgrDlg::OnReDownLoadResult,
                Qt::QueuedConnection);
        connect(&bridge, &Wyn::QDownloadListener::sgnFileDownloadFinish, mgr,
                &Wyn::QDownLoadMgrDlg::OnFileDownloadFinish, Qt::QueuedConnection);
        ASSERT_EQ(0, mgr->SetComponents(&download, device, records));
        ASSERT_EQ(0, owner.dlg->SetComponents(&download, device, &oprlog));
        // The free space is read from the download folder's file system.
        owner.dlg->FileWnd()->SetFreeSpaceReader([this](const QString& folder, uint64_t* a, uint64_t* t) {
            readFolders.insert(folder);
            *a = *t = freeBytes;
            return true;
        });
    }
    void TearDown() override
    {
        download.DeleteListen(&bridge);
        download.StopComponent();
        query.StopQuery();
        oprlog.DetachComponent();
        playback.DetachComponent();
        if (records) {
            records->Shutdown();
            records->release();
        }
        LoginSimFixture::TearDown();
    }
    template <class S, class R>
    static void connect(Wyn::QDownloadListener* from, S signal, Wyn::QDownLoadMgrDlg* to, R slot,
                        Qt::ConnectionType type)
    {
        QObject::connect(from, signal, to, slot, type);
    }

    // The window record of Roof North after a centre record query of one day.
    Wyn::BaseWndInfo QueryDay(int64_t dayBegin)
    {
        Wyn::RecordQueryItem item;
        strcpy(item.szChannelId, kRoofNorth);
        item.nRecordSource = 3;
        item.nBeginTime = dayBegin;
        item.nEndTime = dayBegin + 86399;
        item.pSubscriber = &answers;
        const size_t before = answers.sets.size();
        EXPECT_EQ(0, query.QueryRecord(&item, 1));
        {
            std::unique_lock<std::mutex> l(answers.lock);
            EXPECT_TRUE(answers.cv.wait_for(l, std::chrono::seconds(20), [&] { return answers.sets.size() > before; }));
        }
        Wyn::BaseWndInfo info;
        info.strChannelId = kRoofNorth;
        info.nRecordSource = 3;
        info.nRecordQueryId = int(++queryId);
        if (answers.sets.size() <= before || answers.sets.back().lists.empty())
            return info;
        for (const Wyn::RecordFileItem& f : answers.sets.back().lists[0].items)
            info.mapRecordFiles[f.nBeginTime] =
                qbx::DRef<Wyn::RecordfileInfo>::adopt(new Wyn::RecordfileInfo(kRoofNorth, f.nBeginTime, 0, &f));
        return info;
    }
    int RowOf(Wyn::QDownloadByFileWnd* w, const QString& suffix)
    {
        for (int r = 0; r < w->Model()->rowCount(); ++r) {
            const QVariant v = w->Model()->item(r, 0)->data(Qt::UserRole);
            const auto* rec = v.value<Wyn::RecordfileRef>().record.get();
            if (rec && QString(rec->fileInfo.szFileName).endsWith(suffix))
                return r;
        }
        return -1;
    }

    Wyn::Playback playback;
    Wyn::CDownloadOperator download;
    Wyn::CQueryComponent query;
    Wyn::COprLogHandle oprlog;
    Wyn::CDBHandler db;
    Wyn::CRecordAccess* records = nullptr;
    Wyn::QDownloadListener bridge;
    DownloadOwner owner;
    Records answers;
    uint64_t freeBytes = uint64_t(64) << 30;
    std::set<QString> readFolders;
    int queryId = 100;
};

TEST_F(DownloadSim, TheNoonFileByFileReachesTheCatalogue)
{
    const int64_t day = LocalTime(2024, 1, 5, 0);
    const Wyn::BaseWndInfo info = QueryDay(day);
    ASSERT_EQ(3u, info.mapRecordFiles.size());
    owner.mgr->show();
    owner.mgr->ReloadDownloadList();
    owner.dlg->show();
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&info));
    Wyn::QDownloadByFileWnd* w = owner.dlg->FileWnd();
    ASSERT_EQ(3, w->Model()->rowCount());
    const int row = RowOf(w, "_2024010512.dav");
    ASSERT_GE(row, 0);
    EXPECT_EQ("Not Downloaded", w->Model()->item(row, 4)->text());
    EXPECT_EQ("Center", w->Model()->item(row, 5)->text());
    // The refresh reads the download folder, then the space is enough.
    ASSERT_TRUE(WaitUntil([&] { return readFolders.count(owner.folder) > 0; }, 5000));
    w->Model()->item(row, 0)->setCheckState(Qt::Checked);

    QStringList seen;
    QStringList mgrStates;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString s = w->Model()->item(row, 4)->text();
        if (seen.isEmpty() || seen.back() != s)
            seen.append(s);
        if (owner.mgr->DownloadingModel()->rowCount() > 0)
            mgrStates.append(owner.mgr->DownloadingModel()->item(0, 4)->text());
    });
    watch.start(5);
    kittest::MessageBoxAnswerer boxes({});
    w->downloadBtn->click();
    ASSERT_TRUE(WaitUntil([&] { return owner.mgr->DownloadedModel()->rowCount() == 1; }, 90000))
        << seen.join("|").toStdString() << " boxes: " << boxes.Texts().join("|").toStdString()
        << " notices: " << owner.notices.join("|").toStdString();
    ASSERT_TRUE(WaitUntil([&] { return seen.contains("Finish Downloading"); }, 5000));
    watch.stop();
    seen.removeAll("Not Downloaded");
    EXPECT_EQ("Wait for Downloading|Downloading|Finish Downloading", seen.join("|"));
    EXPECT_EQ(0, owner.mgr->DownloadingModel()->rowCount());
    EXPECT_TRUE(owner.notices.contains("Finish Downloading"));
    owner.mgr->tabWidget->setCurrentIndex(1);
    owner.mgr->OnTimeout();
    EXPECT_TRUE(owner.mgr->grab().save(ScreensDir() + "/download_manager.png"));
    EXPECT_TRUE(owner.dlg->grab().save(ScreensDir() + "/download_by_file.png"));
    const QRegularExpression progress("^\\d+%\\(\\d+/\\d+\\)$");
    EXPECT_TRUE(std::any_of(mgrStates.begin(), mgrStates.end(), [&](const QString& s) {
        return progress.match(s).hasMatch();
    })) << mgrStates.join(" ").toStdString();

    // The MPEG-TS stream got its own extension.
    const QString base =
        owner.folder + "HQ Roof Encoder_Roof North_20240105120000_20240105140000_1000001_1_2024010512.dav";
    const QString expected = base + ".ts";
    ASSERT_TRUE(QFileInfo(expected).isFile()) << QDir(owner.folder).entryList().join(",").toStdString();
    EXPECT_FALSE(QFileInfo(base + ".zav").exists());
    EXPECT_EQ("h264,352,288",
              FirstLine(Program("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                            "stream=codec_name,width,height", "-of", "csv=p=0", expected})));
    const QString frames = Program("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                               "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", expected});
    EXPECT_EQ("200", FirstLine(frames)); // the simulator's recording: 8 s at 25 frames

    // One catalogue row, read by the sqlite3 shell.
    const QString dbPath = QDir::currentPath() + "/LocalRes/srv.db";
    const QStringList query = {dbPath, "SELECT nProvider, szDevID, szDevTitle, szChnlID, szChnlTitle, szFilePath, "
                                       "szFileName, szFileSNid, nStartTime, nEndTime, nLenth FROM LocalRec;"};
    const QString rowText = Program("sqlite3", query);
    const QStringList cols = rowText.split('|');
    ASSERT_EQ(11, cols.size()) << rowText.toStdString();
    EXPECT_EQ("1000001", cols[1]);
    EXPECT_EQ("HQ Roof Encoder", cols[2]);
    EXPECT_EQ(kRoofNorth, cols[3]);
    EXPECT_EQ("Roof North", cols[4]);
    EXPECT_EQ(owner.folder, cols[5]);
    EXPECT_EQ(QFileInfo(expected).fileName(), cols[6]);
    // The by-file key: record file name, its handle, its storage text.
    EXPECT_TRUE(cols[7].startsWith("1000001_1_2024010512.dav_" + QString::number(LocalTime(2024, 1, 5, 12) / 60) + "_"))
        << cols[7].toStdString();
    EXPECT_EQ(QString::number(LocalTime(2024, 1, 5, 12)), cols[8]);
    EXPECT_EQ(QString::number(LocalTime(2024, 1, 5, 14)), cols[9]);
    EXPECT_EQ(QString::number(QFileInfo(expected).size()), cols[10]);

    // A second finish notice for the same file adds no row.
    owner.mgr->OnFileDownloadFinish(0, expected, QFileInfo(expected).size(), LocalTime(2024, 1, 5, 12),
                                    LocalTime(2024, 1, 5, 14), 0, &bridge, 3);
    EXPECT_EQ("1", Program("sqlite3", {dbPath, "SELECT COUNT(*) FROM LocalRec;"}));
}

} // namespace

namespace {

void SetRange(Wyn::QDownloadByTimeWnd* w, int row, int64_t begin, int64_t end)
{
    w->startDateTime[row]->setDateTime(QDateTime::fromSecsSinceEpoch(begin));
    w->endDateTime[row]->setDateTime(QDateTime::fromSecsSinceEpoch(end));
    w->tmChkBox[row]->setChecked(true);
}

TEST_F(DownloadSim, ByTimeRefusesBadRangesAndDownloadsAGoodOne)
{
    const int64_t day = LocalTime(2024, 1, 5, 0);
    const Wyn::BaseWndInfo info = QueryDay(day);
    ASSERT_EQ(3u, info.mapRecordFiles.size());
    owner.dlg->show();
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&info));
    owner.dlg->SetDownloadDate(2024, 1, 5);
    owner.dlg->SetTimeBounds(day, day + 86399);
    Wyn::QDownloadByTimeWnd* w = owner.dlg->TimeWnd();
    w->OnDiskSpaceChangedNotify(uint64_t(64) << 30);
    const int64_t eight = LocalTime(2024, 1, 5, 8);
    {
        kittest::MessageBoxAnswerer boxes({"ok"});
        SetRange(w, 0, LocalTime(2024, 1, 5, 7), LocalTime(2024, 1, 5, 7, 30));
        w->downloadBtn->click();
        EXPECT_EQ(QStringList({"No record at this time"}), boxes.Texts());
        EXPECT_FALSE(w->tmChkBox[0]->isChecked());
        SetRange(w, 0, eight + 3600, eight + 3600);
        w->downloadBtn->click();
        EXPECT_EQ(QStringList({"No record at this time", "Time configure Wrong!"}), boxes.Texts());
        // Five seconds of a 256 KB/s record need 1280 KB.
        w->OnDiskSpaceChangedNotify(1279 * 1024);
        SetRange(w, 0, eight, eight + 5);
        w->downloadBtn->click();
        EXPECT_EQ("Space not Enough!", boxes.Texts().value(2));
        EXPECT_EQ(-1, w->Row(0).nDownloadId);
    }
    w->OnDiskSpaceChangedNotify(uint64_t(64) << 30);
    SetRange(w, 0, eight, eight + 8);
    w->downloadBtn->click();
    EXPECT_EQ("Wait for Downloading", w->tmChkBox[0]->text());
    const int id = w->Row(0).nDownloadId;
    ASSERT_GE(id, 0);
    ASSERT_TRUE(WaitUntil([&] { return w->tmChkBox[0]->text() == "Finish Downloading"; }, 90000))
        << w->tmChkBox[0]->text().toStdString();
    std::string log;
    ASSERT_TRUE(WaitUntil(
        [&] {
            log = sim.command("oprlog");
            return log.find("type=6") != std::string::npos;
        },
        10000))
        << log;
    EXPECT_NE(std::string::npos, log.find(std::string("channel=") + kRoofNorth)) << log;
    EXPECT_NE(std::string::npos,
              log.find("msg=Download center record by time,record information:[2024-01-05 08:00:00_2024-01-05 "
                       "08:00:08]"))
        << log;
    const QString file = owner.folder + "HQ Roof Encoder_Roof North_20240105080000_20240105080008_.ts";
    EXPECT_TRUE(QFileInfo(file).isFile()) << QDir(owner.folder).entryList().join(",").toStdString();

    // A clip range fills a new row about 100 ms later.
    ASSERT_TRUE(w->tmChkBox[1]->isHidden());
    owner.dlg->tabWidget->setCurrentIndex(0);
    owner.dlg->ShowTimeRange(QDateTime::fromSecsSinceEpoch(eight + 600), QDateTime::fromSecsSinceEpoch(eight + 660));
    EXPECT_EQ(1, owner.dlg->tabWidget->currentIndex());
    EXPECT_TRUE(w->tmChkBox[1]->isHidden());
    ASSERT_TRUE(WaitUntil([&] { return !w->tmChkBox[1]->isHidden(); }, 5000));
    EXPECT_TRUE(w->tmChkBox[1]->isChecked());
    EXPECT_EQ("Not Downloaded", w->tmChkBox[1]->text());
    EXPECT_EQ(eight + 600, w->startDateTime[1]->dateTime().toSecsSinceEpoch());
    EXPECT_EQ(eight + 660, w->endDateTime[1]->dateTime().toSecsSinceEpoch());

    // Cancelling a running download deletes its partial file.
    w->tmChkBox[0]->setChecked(false);
    SetRange(w, 1, eight + 600, eight + 608);
    w->downloadBtn->click();
    const int running = w->Row(1).nDownloadId;
    ASSERT_GE(running, 0);
    const QString partial = owner.folder + "HQ Roof Encoder_Roof North_20240105081000_20240105081008_.zav";
    EXPECT_TRUE(QFileInfo(partial).exists());
    w->unDownloadBtn->click();
    EXPECT_EQ("Not Downloaded", w->tmChkBox[1]->text());
    EXPECT_EQ(-1, w->Row(1).nDownloadId);
    EXPECT_FALSE(QFileInfo(partial).exists());
    qbx::DMutexGuard lock(download.GetTaskLock());
    EXPECT_EQ(0u, download.GetTaskTable().count(running));
}

} // namespace

namespace {

TEST_F(DownloadSim, SaveToAviRemuxesTheStream)
{
    const int64_t day = LocalTime(2024, 1, 5, 0);
    const Wyn::BaseWndInfo info = QueryDay(day);
    ASSERT_EQ(3u, info.mapRecordFiles.size());
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&info));
    owner.dlg->SetDownloadDate(2024, 1, 5);
    owner.dlg->SetTimeBounds(day, day + 86399);
    Wyn::QDownloadByTimeWnd* w = owner.dlg->TimeWnd();
    w->OnDiskSpaceChangedNotify(uint64_t(64) << 30);
    w->m_ckbtnAVI->click();
    const int64_t eight = LocalTime(2024, 1, 5, 8);
    SetRange(w, 0, eight, eight + 8);
    w->downloadBtn->click();
    ASSERT_GE(w->Row(0).nDownloadId, 0);
    ASSERT_TRUE(WaitUntil([&] { return w->tmChkBox[0]->text() == "Finish Downloading"; }, 90000));
    const QString file = owner.folder + "HQ Roof Encoder_Roof North_20240105080000_20240105080008_.avi";
    ASSERT_TRUE(QFileInfo(file).isFile()) << QDir(owner.folder).entryList().join(",").toStdString();
    EXPECT_FALSE(QFileInfo(file + ".stream").exists());
    EXPECT_EQ("avi",
              Program("ffprobe", {"-v", "error", "-show_entries", "format=format_name", "-of", "csv=p=0", file}));
    EXPECT_EQ("h264,352,288",
              FirstLine(Program("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                            "stream=codec_name,width,height", "-of", "csv=p=0", file})));
    EXPECT_EQ("200", FirstLine(Program("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                                   "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", file})));
    const QString dbPath = QDir::currentPath() + "/LocalRes/srv.db";
    EXPECT_EQ(QFileInfo(file).fileName(), Program("sqlite3", {dbPath, "SELECT szFileName FROM LocalRec;"}));
}

} // namespace

namespace {

// The redownload question is a nested event loop: while it waits for its
// answer, the engine's progress of another download reaches the manager.
TEST_F(DownloadSim, ProgressGoesOnWhileTheRedownloadQuestionIsOpen)
{
    const int64_t day = LocalTime(2024, 1, 5, 0);
    const Wyn::BaseWndInfo info = QueryDay(day);
    ASSERT_EQ(3u, info.mapRecordFiles.size());
    owner.mgr->show();
    owner.mgr->ReloadDownloadList();
    owner.dlg->show();
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&info));
    owner.dlg->SetDownloadDate(2024, 1, 5);
    owner.dlg->SetTimeBounds(day, day + 86399);
    Wyn::QDownloadByFileWnd* files = owner.dlg->FileWnd();
    const int row = RowOf(files, "_2024010512.dav");
    ASSERT_GE(row, 0);
    ASSERT_TRUE(WaitUntil([&] { return readFolders.count(owner.folder) > 0; }, 5000));
    files->Model()->item(row, 0)->setCheckState(Qt::Checked);
    files->downloadBtn->click();
    ASSERT_TRUE(WaitUntil([&] { return owner.mgr->DownloadedModel()->rowCount() == 1; }, 90000))
        << owner.notices.join("|").toStdString();

    // An eight-second range by time runs at the recording's own pace.
    Wyn::QDownloadByTimeWnd* times = owner.dlg->TimeWnd();
    times->OnDiskSpaceChangedNotify(uint64_t(64) << 30);
    const int64_t eight = LocalTime(2024, 1, 5, 8);
    SetRange(times, 0, eight, eight + 8);
    times->downloadBtn->click();
    ASSERT_GE(times->Row(0).nDownloadId, 0);
    QStandardItemModel* downloading = owner.mgr->DownloadingModel();
    ASSERT_EQ(1, downloading->rowCount());
    const QRegularExpression progress("^(\\d+)%\\(\\d+/\\d+\\)$");
    auto rowText = [&] { return downloading->rowCount() == 1 ? downloading->item(0, 4)->text() : QString(); };

    QString question, atOpen, whileOpen;
    bool progressed = false;
    ModalAnswerer<QMessageBoxEx> asked([&](QMessageBoxEx* box) {
        question = box->m_txtMsg->text();
        atOpen = rowText();
        progressed = WaitUntil(
            [&] {
                whileOpen = rowText();
                return box->isVisible() && whileOpen != atOpen && progress.match(whileOpen).hasMatch();
            },
            60000);
        // Later, from this timer, the question is answered: no redownload.
        QTest::mouseClick(box->m_btnCancel, Qt::LeftButton);
    });
    files->Model()->item(row, 0)->setCheckState(Qt::Checked);
    files->downloadBtn->click();
    EXPECT_EQ(1, asked.Count());
    EXPECT_EQ("File has been downloaded,redownload or not!", question);
    EXPECT_TRUE(progressed) << atOpen.toStdString() << " -> " << whileOpen.toStdString();
    const QRegularExpressionMatch before = progress.match(atOpen), after = progress.match(whileOpen);
    if (before.hasMatch() && after.hasMatch()) {
        EXPECT_LT(before.captured(1).toInt(), after.captured(1).toInt());
    }
    EXPECT_EQ(1, owner.mgr->DownloadedModel()->rowCount()) << "the finished file is kept";
    ASSERT_TRUE(WaitUntil([&] { return times->tmChkBox[0]->text() == "Finish Downloading"; }, 90000))
        << times->tmChkBox[0]->text().toStdString();
    EXPECT_EQ(2, owner.mgr->DownloadedModel()->rowCount());
}

} // namespace

// A range after this computer's clock that the listed recordings cover is downloaded: the
// servers' clock may be ahead of it.
TEST_F(DownloadSim, ByTimeDownloadsAListedRangeAfterTheLocalClock)
{
    const int64_t day = LocalTime(2030, 1, 4, 0);
    ASSERT_GT(day, QDateTime::currentSecsSinceEpoch());
    const Wyn::BaseWndInfo info = QueryDay(day);
    ASSERT_EQ(3u, info.mapRecordFiles.size());
    owner.dlg->show();
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&info));
    owner.dlg->SetDownloadDate(2030, 1, 4);
    owner.dlg->SetTimeBounds(day, day + 86399);
    Wyn::QDownloadByTimeWnd* w = owner.dlg->TimeWnd();
    w->OnDiskSpaceChangedNotify(uint64_t(64) << 30);
    const int64_t nine = LocalTime(2030, 1, 4, 9);
    {
        kittest::MessageBoxAnswerer boxes({"ok"});
        // 07:00 has no recording, future or not.
        SetRange(w, 0, LocalTime(2030, 1, 4, 7), LocalTime(2030, 1, 4, 7, 30));
        w->downloadBtn->click();
        EXPECT_EQ(QStringList({"No record at this time"}), boxes.Texts());
        SetRange(w, 0, nine, nine + 8);
        w->downloadBtn->click();
        EXPECT_EQ(1, boxes.Texts().size()) << boxes.Texts().join(", ").toStdString();
    }
    EXPECT_TRUE(w->tmChkBox[0]->isChecked());
    EXPECT_EQ("Wait for Downloading", w->tmChkBox[0]->text().toStdString());
    ASSERT_GE(w->Row(0).nDownloadId, 0);
    std::string log;
    ASSERT_TRUE(WaitUntil(
        [&] {
            log = sim.command("oprlog");
            return log.find("[2030-01-04 09:00:00_2030-01-04 09:00:08]") != std::string::npos;
        },
        10000))
        << log;
    w->unDownloadBtn->click();
    EXPECT_EQ("Not Downloaded", w->tmChkBox[0]->text().toStdString());
}
