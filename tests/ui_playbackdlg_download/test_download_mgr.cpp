// The download dialogs and the manager over a scripted download component:
// texts and names written out by hand, the size estimate, the manager's
// lists, boxes and buttons, the engine's reports and the refusals.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <ctime>
#include <memory>
#include <thread>

#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/picaccess/CDBHandler.h"
#include "components/recordaccess/CRecordAccess.h"
#include "tests/ui_common/KitTestEnv.h"
#include "tests/ui_playbackdlg/DlgTestKit.h"
#include "tests/ui_playbackdlg_download/DownloadFakes.h"
#include "tests/ui_playbackdlg_download/DownloadOwner.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/common/QCheckBoxHeader.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/playbackdlg/DownloadJobs.h"
#include "ui/playbackdlg/DownloadTaskRef.h"
#include "ui/playbackdlg/QDownloadByFileWnd.h"
#include "ui/playbackdlg/QDownloadByTimeWnd.h"

using namespace dlgtest;
using namespace dltest;

namespace {

const char kCam1[] = "1000001$1$0$0";

int64_t At(int hour, int minute = 0, int second = 0)
{
    struct tm t = {};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return int64_t(mktime(&t));
}

qbx::DRef<Wyn::RecordfileInfo> Record(const char* channel, int64_t begin, int64_t end, uint32_t kb, int source = 3,
                                      const char* name = "rec.dav")
{
    Pavo::RecordFileInfo e;
    e.byCode = uint8_t(source);
    e.nValue2 = 6;
    e.nBeginTime = uint32_t(begin);
    e.nEndTime = uint32_t(end);
    e.nFileLength = kb;
    strcpy(e.szFileName, name);
    e.nFileHandle = 77;
    strcpy(e.szDiskId, "disk1");
    return qbx::DRef<Wyn::RecordfileInfo>::adopt(new Wyn::RecordfileInfo(channel, uint32_t(begin), 0, &e));
}

qbx::DRef<Wyn::PlayBackCtrl_DownLoad_Info> Task(int id, uint64_t totalKB, int state = Wyn::DOWNLOAD_RUNNING,
                                                const std::string& path = std::string())
{
    auto t = qbx::DRef<Wyn::PlayBackCtrl_DownLoad_Info>::adopt(new Wyn::PlayBackCtrl_DownLoad_Info);
    t->strChannelId = kCam1;
    t->nDownloadId = id;
    t->nTotalSize = totalKB;
    t->nState = state;
    t->strFilePath = path;
    t->strSerialId = "sn" + std::to_string(id);
    t->tmBegin.SetTimeMs(At(8) * 1000);
    t->tmEnd.SetTimeMs(At(9, 30) * 1000);
    return t;
}

class DownloadMgr : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(owner.folder).removeRecursively();
        QDir().mkpath(owner.folder);
        ASSERT_EQ(0, db.Open((dir.path() + "/").toUtf8().constData(), "srv", nullptr));
        records = new Wyn::CRecordAccess;
        records->SetDBHandler(&db);
        ASSERT_EQ(0, owner.mgr->SetComponents(&download, &org, records));
        ASSERT_EQ(0, owner.dlg->SetComponents(&download, &org, &oprlog));
    }
    void TearDown() override
    {
        records->Shutdown();
        records->release();
    }
    int CatalogueRows(const char* serial) { return records->GetRecordCountBySNid(serial); }
    void AddRow(const std::string& file, const char* serial)
    {
        Wyn::LocalRecInfo row;
        strcpy(row.szFilePath, owner.folder.toUtf8().constData());
        strcpy(row.szFileName, file.c_str());
        strcpy(row.szFileSNid, serial);
        ASSERT_GE(records->AddRecordInfo(&row), 0);
    }
    QString Cell(QStandardItemModel* m, int row, int col)
    {
        return m->item(row, col) ? m->item(row, col)->text() : "?";
    }

    struct OprLog : Wyn::IOprLogHandleComponent {
        int Init(Pavo::IPavoEntity*) override { return 0; }
        void DetachComponent() override {}
        int AddListen(Wyn::IOprLogHandleListener*) override { return 0; }
        int DeleteListen(Wyn::IOprLogHandleListener*) override { return 0; }
        int UploadOprLog(int type, int64_t, const char* channel, const char* text, int value) override
        {
            entries.push_back(std::to_string(type) + " " + channel + " " + text + " " + std::to_string(value));
            return 1;
        }
        int UploadLog(int, int64_t, const char*, const char*, int) override { return 0; }
        std::vector<std::string> entries;
    } oprlog;
    QTemporaryDir dir;
    Wyn::CDBHandler db;
    Wyn::CRecordAccess* records = nullptr;
    FakeDownload download;
    OrgFake org;
    DownloadOwner owner;
};

TEST(DownloadTexts, KeyTextNameAndTheByteLimit)
{
    auto record = Record(kCam1, At(8), At(9, 30), 100);
    auto job = Wyn::MakeDownloadJob(Wyn::DOWNLOAD_BY_TIME, "/x/y.zav", *record);
    EXPECT_EQ("1000001$1$0$0_3_20240105080000_20240105093000", job->strSerialId);
    EXPECT_EQ(-1, job->nDownloadId);
    EXPECT_EQ(100u, job->nTotalSize);
    auto byFile = Wyn::MakeDownloadJob(Wyn::DOWNLOAD_BY_FILE, "/x/y.zav", *record);
    EXPECT_EQ("rec.dav_77_disk1", byFile->strSerialId);
    EXPECT_EQ("Gate_Cam 1_20240105080000_20240105093000_.zav",
              Wyn::DownloadFileName("Gate", "Cam 1", At(8), At(9, 30), "", "zav"));
    EXPECT_EQ("G_a_t_e_Cam 1_20240105080000_20240105093000_.hav",
              Wyn::DownloadFileName("G/a:t*e", "Cam 1", At(8), At(9, 30), "", "hav"));
    // Long names are cut, whole characters only, so that the name fits one file name.
    QString longName;
    for (int i = 0; i < 200; ++i)
        longName += QChar(0x00E9);
    const std::string cut =
        Wyn::DownloadFileName(longName.toStdString(), "Cam 1", At(8), At(9, 30), std::string(300, 'r'), "zav");
    EXPECT_LE(cut.size(), 255u);
    EXPECT_EQ(cut, QString::fromUtf8(cut.c_str()).toStdString()) << "a character was split";
    EXPECT_NE(std::string::npos, cut.find("_Cam 1_20240105080000_20240105093000_"));
    EXPECT_EQ("ab", Wyn::Utf8Cut("ab\xC3\xA9", 3));
}

// Under the console's sheet, in English and in Chinese, the file list's buttons are as wide as their texts need.
TEST(DownloadTexts, TheFileListButtonsHoldTheirTexts)
{
    QString sheet;
    ASSERT_TRUE(Wyn::QCommon::ReadFileToString(QStringLiteral("skin/theme/style.qss"), sheet));
    QTranslator zh;
    ASSERT_TRUE(zh.load(qEnvironmentVariable("TOLVA_BIN_DIR") + "/Language/Language_zh/UiPlaybackDlg_zh.qm"));
    for (bool chinese : {false, true}) {
        if (chinese)
            QCoreApplication::installTranslator(&zh);
        QWidget console;
        console.setStyleSheet(sheet);
        console.resize(600, 520);
        new Wyn::QDownloadByFileWnd(&console);
        console.show();
        QApplication::processEvents();
        for (const char* name : {"downloadBtn", "unDownloadBtn"}) {
            auto* b = console.findChild<QPushButton*>(QLatin1String(name));
            ASSERT_NE(nullptr, b) << name;
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            EXPECT_LE(b->geometry().right(), console.width()) << b->text().toStdString();
        }
        QCoreApplication::removeTranslator(&zh);
    }
}

TEST_F(DownloadMgr, SizeEstimateOfTheRecordFiles)
{
    Wyn::BaseWndInfo info;
    info.strChannelId = kCam1;
    info.nRecordSource = 3;
    info.nRecordQueryId = 1;
    info.mapRecordFiles[At(10)] = Record(kCam1, At(10), At(11), 3600);
    info.mapRecordFiles[At(11)] = Record(kCam1, At(11), At(12), 1800);
    info.mapRecordFiles[At(13)] = Record(kCam1, At(13), At(13), 500); // begin equals end
    info.mapRecordFiles[At(14)] = Record("1000001$1$0$1", At(14), At(15), 9999);
    Wyn::QDownloadByTimeWnd* w = owner.dlg->TimeWnd();
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&info));
    const struct {
        int64_t b, e;
        int rc;
        uint64_t size;
    } cases[] = {
        {At(10, 30), At(11, 30), 0, 2700},
        {At(10), At(11), 0, 3600},
        {At(10, 30), At(10, 45), 0, 900},
        {At(12, 30), At(13, 30), 0, 500}, // the record of no length counts whole
        {At(7), At(8), -1, 0},            // before the first record
        {At(14), At(15), -1, 0},          // another channel's record
        {At(11), At(10), -1, 12345},      // end before begin: size untouched
    };
    for (const auto& c : cases) {
        uint64_t size = 12345;
        EXPECT_EQ(c.rc, w->EstimateDownloadSize(kCam1, c.b, c.e, &size)) << c.b - At(0);
        EXPECT_EQ(c.size, size) << c.b - At(0);
    }
}

TEST_F(DownloadMgr, RefreshTextsAndTheDownloadedSize)
{
    owner.mgr->show();
    EXPECT_EQ("0 M", owner.mgr->m_labelDownloadedSz->text());
    EXPECT_FALSE(owner.mgr->RefreshTimer()->isActive());
    auto unknown = Task(1, 0);
    unknown->nProgress = Wyn::DOWNLOAD_PROGRESS_UNKNOWN;
    unknown->nDownloadedSize = 512;
    auto full = Task(2, 300);
    full->nProgress = 40;
    full->nDownloadedSize = 300;
    auto part = Task(3, 300);
    part->nProgress = 33;
    part->nDownloadedSize = 100;
    for (auto* t : {unknown.get(), full.get(), part.get()})
        owner.mgr->AddDownloadingItem(t);
    EXPECT_TRUE(owner.mgr->RefreshTimer()->isActive());
    QStandardItemModel* m = owner.mgr->DownloadingModel();
    EXPECT_EQ("--", Cell(m, 0, 3));
    EXPECT_EQ("300", Cell(m, 1, 3));
    EXPECT_EQ("Gate", Cell(m, 0, 5));
    EXPECT_EQ("Cam 1", Cell(m, 0, 6));
    owner.mgr->OnTimeout();
    EXPECT_EQ("512kb", Cell(m, 0, 4));
    EXPECT_EQ("100%(300/300)", Cell(m, 1, 4));
    EXPECT_EQ("33%(100/300)", Cell(m, 2, 4));
    EXPECT_EQ("< 1M", owner.mgr->m_labelDownloadedSz->text());
    m->removeRows(0, m->rowCount());
    auto small = Task(4, 1000, Wyn::DOWNLOAD_FINISHED);
    owner.mgr->AddDownloadedItem(small.get());
    owner.mgr->OnTimeout();
    EXPECT_EQ("< 1M", owner.mgr->m_labelDownloadedSz->text());
    EXPECT_EQ("1000", Cell(owner.mgr->DownloadedModel(), 0, 3));
    auto zero = Task(5, 0, Wyn::DOWNLOAD_FINISHED);
    owner.mgr->AddDownloadedItem(zero.get());
    EXPECT_EQ("0", Cell(owner.mgr->DownloadedModel(), 1, 3));
    auto more = Task(6, 1048, Wyn::DOWNLOAD_FINISHED);
    owner.mgr->AddDownloadedItem(more.get());
    owner.mgr->OnTimeout();
    EXPECT_EQ("2M", owner.mgr->m_labelDownloadedSz->text());
    owner.mgr->DownloadedModel()->removeRows(0, 3);
    owner.mgr->OnTimeout();
    EXPECT_EQ("0", owner.mgr->m_labelDownloadedSz->text());
}

TEST_F(DownloadMgr, CheckBoxesOfTheHeaderAndTheSelection)
{
    owner.mgr->show();
    std::vector<qbx::DRef<Wyn::PlayBackCtrl_DownLoad_Info>> tasks;
    for (int i = 0; i < 3; ++i) {
        tasks.push_back(Task(i, 100));
        owner.mgr->AddDownloadingItem(tasks.back().get());
    }
    QStandardItemModel* m = owner.mgr->DownloadingModel();
    Wyn::QCheckBoxHeader* header = owner.mgr->DownloadingHeader();
    auto checked = [&] {
        QString s;
        for (int r = 0; r < m->rowCount(); ++r)
            s += m->item(r, 0)->checkState() == Qt::Checked ? "x" : ".";
        return s;
    };
    header->Clicked(0);
    EXPECT_EQ("xxx", checked());
    EXPECT_EQ(int(QStyle::State_On), header->CheckState(0));
    EXPECT_TRUE(owner.mgr->m_btnPause->isEnabled());
    EXPECT_FALSE(owner.mgr->m_btnDownload->isEnabled());
    for (int section : {1, 2, 3}) {
        header->SetChecked(0, false);
        header->Clicked(0);
        ASSERT_EQ("xxx", checked());
        header->Clicked(section);
        EXPECT_EQ("...", checked()) << section;
    }
    EXPECT_FALSE(owner.mgr->m_btnDel->isEnabled());
    // One box of an unselected row changes that row alone.
    owner.mgr->m_downloadinglst->selectRow(0);
    m->item(2, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ("..x", checked());
    // A box of a selected row follows to every selected row.
    owner.mgr->m_downloadinglst->setSelectionMode(QAbstractItemView::MultiSelection);
    owner.mgr->m_downloadinglst->selectRow(1);
    m->item(0, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ("xxx", checked());
    EXPECT_EQ(int(QStyle::State_On), header->CheckState(0));
    m->item(1, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ("..x", checked());
    EXPECT_EQ(int(QStyle::State_Off), header->CheckState(0));
}

TEST_F(DownloadMgr, PauseResumeAndDelete)
{
    owner.mgr->show();
    auto waiting = Task(0, 100, Wyn::DOWNLOAD_WAITING);
    auto running = Task(1, 100);
    for (auto* t : {waiting.get(), running.get()}) {
        download.tasks[t->nDownloadId] = qbx::DRef<Wyn::PlayBackCtrl_DownLoad_Info>(t);
        owner.mgr->AddDownloadingItem(t);
    }
    QStandardItemModel* m = owner.mgr->DownloadingModel();
    m->item(0, 0)->setCheckState(Qt::Checked);
    m->item(1, 0)->setCheckState(Qt::Checked);
    owner.mgr->m_btnPause->click();
    EXPECT_EQ(Wyn::DOWNLOAD_PAUSED, waiting->nState);
    EXPECT_EQ(Wyn::DOWNLOAD_PAUSED, running->nState);
    EXPECT_TRUE(owner.mgr->m_btnDownload->isEnabled());
    // A paused task stays paused through progress.
    owner.mgr->OnDownloadProgressResult(50, 50 * 1024, 1, nullptr, 3);
    EXPECT_EQ(Wyn::DOWNLOAD_PAUSED, running->nState);
    EXPECT_EQ(50, running->nProgress);
    m->item(0, 0)->setCheckState(Qt::Unchecked);
    owner.mgr->m_btnDownload->click();
    EXPECT_EQ(Wyn::DOWNLOAD_RUNNING, running->nState);
    EXPECT_EQ(Wyn::DOWNLOAD_PAUSED, waiting->nState);
    EXPECT_EQ(std::vector<std::string>({"pause 0", "pause 1", "continue 1"}), download.calls);

    // Delete a running task: row, table entry and catalogue rows go; the by-time row is reset.
    AddRow("r1.zav", "sn1");
    ASSERT_EQ(1, CatalogueRows("sn1"));
    download.calls.clear();
    owner.mgr->m_btnDel->click();
    EXPECT_EQ(1, m->rowCount());
    EXPECT_EQ("1", Cell(m, 0, 0));
    EXPECT_EQ(0u, download.tasks.count(1));
    EXPECT_EQ(std::vector<std::string>({"stop 1 1"}), download.calls);
    EXPECT_EQ(0, CatalogueRows("sn1"));

    // Delete a finished task: its file in the download folder goes too.
    const QString path = owner.folder + "done.ts";
    kittest::WriteFile(QDir::current().relativeFilePath(path), "data");
    auto done = Task(7, 10, Wyn::DOWNLOAD_FINISHED, path.toStdString());
    download.finished[7] = done;
    AddRow("done.ts", "sn7");
    owner.mgr->tabWidget->setCurrentIndex(1);
    owner.mgr->ReloadDownloadList();
    ASSERT_EQ(1, owner.mgr->DownloadedModel()->rowCount());
    owner.mgr->DownloadedModel()->item(0, 0)->setCheckState(Qt::Checked);
    owner.mgr->m_btnDel->click();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(0, CatalogueRows("sn7"));
    EXPECT_TRUE(download.finished.empty());
    EXPECT_EQ(0, owner.mgr->DownloadedModel()->rowCount());

    // A finished file outside the download folder is left on disk.
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + "/keep.ts";
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    download.finished[8] = Task(8, 10, Wyn::DOWNLOAD_FINISHED, outside.toStdString());
    owner.mgr->ReloadDownloadList();
    owner.mgr->DownloadedModel()->item(0, 0)->setCheckState(Qt::Checked);
    owner.mgr->m_btnDel->click();
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(download.finished.empty());
}

// Deleting a running by-time download gives its row's id back; deleting the
// finished one also resets the row to the whole day, "undownloaded".
TEST_F(DownloadMgr, DeleteResetsTheByTimeRow)
{
    Wyn::BaseWndInfo info;
    info.strChannelId = kCam1;
    info.nRecordSource = 3;
    info.nRecordQueryId = 4;
    info.mapRecordFiles[At(8)] = Record(kCam1, At(8), At(9, 30), 5400);
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&info));
    owner.dlg->SetDownloadDate(2024, 1, 5);
    owner.dlg->SetTimeBounds(At(0), At(23, 59, 59));
    Wyn::QDownloadByTimeWnd* w = owner.dlg->TimeWnd();
    w->OnDiskSpaceChangedNotify(uint64_t(64) << 30);
    owner.mgr->show();
    QStandardItemModel* downloading = owner.mgr->DownloadingModel();
    auto start = [&](int64_t begin, int64_t end) {
        w->startDateTime[0]->setDateTime(QDateTime::fromSecsSinceEpoch(begin));
        w->endDateTime[0]->setDateTime(QDateTime::fromSecsSinceEpoch(end));
        w->tmChkBox[0]->setChecked(true);
        w->downloadBtn->click();
        return w->Row(0).nDownloadId;
    };

    const int running = start(At(8, 10), At(8, 20));
    ASSERT_EQ(0, running);
    ASSERT_EQ(1, downloading->rowCount());
    downloading->item(0, 0)->setCheckState(Qt::Checked);
    owner.mgr->m_btnDel->click();
    EXPECT_EQ(0, downloading->rowCount());
    EXPECT_EQ(-1, w->Row(0).nDownloadId);
    EXPECT_EQ(0, w->Row(0).nState);
    EXPECT_EQ("undownloaded", w->tmChkBox[0]->text());
    EXPECT_EQ(At(8, 10), w->startDateTime[0]->dateTime().toSecsSinceEpoch()) << "a running job keeps its period";
    EXPECT_EQ(At(8, 20), w->endDateTime[0]->dateTime().toSecsSinceEpoch());

    const int done = start(At(8, 30), At(8, 40));
    ASSERT_EQ(1, done);
    const std::string path = download.paths.back();
    const std::string serial = download.tasks.at(done)->strSerialId;
    EXPECT_EQ("1000001$1$0$0_3_20240105083000_20240105084000", serial);
    // The engine ends a download with its file notice; the MPEG-TS stream gets ".ts".
    owner.mgr->OnFileDownloadFinish(0, QString::fromStdString(path), 4, At(8, 30), At(8, 40), done, nullptr, 3);
    const QString ts = QString::fromStdString(path).replace(".zav", ".ts");
    ASSERT_TRUE(QFileInfo(ts).isFile());
    ASSERT_EQ(1, CatalogueRows(serial.c_str()));
    ASSERT_EQ(1, owner.mgr->DownloadedModel()->rowCount());
    EXPECT_EQ("Finish Downloading", w->tmChkBox[0]->text());
    EXPECT_EQ(done, w->Row(0).nDownloadId);

    owner.mgr->tabWidget->setCurrentIndex(1);
    owner.mgr->DownloadedModel()->item(0, 0)->setCheckState(Qt::Checked);
    owner.mgr->m_btnDel->click();
    EXPECT_EQ(0, owner.mgr->DownloadedModel()->rowCount());
    EXPECT_FALSE(QFileInfo::exists(ts));
    EXPECT_EQ(0, CatalogueRows(serial.c_str()));
    EXPECT_TRUE(download.finished.empty());
    EXPECT_EQ(-1, w->Row(0).nDownloadId);
    EXPECT_EQ(0, w->Row(0).nState);
    EXPECT_EQ("undownloaded", w->tmChkBox[0]->text());
    EXPECT_EQ(At(0), w->startDateTime[0]->dateTime().toSecsSinceEpoch());
    EXPECT_EQ(At(23, 59, 59), w->endDateTime[0]->dateTime().toSecsSinceEpoch());
    // The row starts again.
    EXPECT_EQ(2, start(At(8, 30), At(8, 40)));
}

TEST_F(DownloadMgr, EngineReports)
{
    owner.mgr->show();
    auto task = Task(3, 100);
    task->strFilePath = (owner.folder + "a_.zav").toStdString();
    download.tasks[3] = task;
    owner.mgr->AddDownloadingItem(task.get());
    // Start results: 7 has its own reason, others the module's text, 0 none.
    owner.mgr->OnDownloadResult(0, 0, 3, nullptr);
    owner.mgr->OnDownloadResult(7, 0, 3, nullptr);
    owner.mgr->OnDownloadResult(-3, 0, 3, nullptr);
    owner.mgr->OnDownloadResult(7, 0, 99, nullptr); // unknown id
    const QString period = QStringLiteral(" 2024-01-05 08:00:00,2024-01-05 09:30:00 ");
    EXPECT_EQ(QStringList({"Cam 1" + period + "\nFail to Download  No right to download",
                           "Cam 1" + period + "\nFail to Download  error -3"}),
              owner.notices);
    owner.notices.clear();
    // 100 before completion shows 99; completion renames to the stream's extension and moves the row.
    owner.mgr->OnDownloadProgressResult(100, 100 * 1024, 3, nullptr, 3);
    EXPECT_EQ(99, task->nProgress);
    EXPECT_EQ(100u, task->nDownloadedSize);
    owner.mgr->OnDownloadProgressResult(-1, 100 * 1024, 3, nullptr, 3);
    EXPECT_EQ(Wyn::DOWNLOAD_FINISHED, task->nState);
    EXPECT_EQ((owner.folder + "a_.ts").toStdString(), task->strFilePath);
    EXPECT_EQ(0, owner.mgr->DownloadingModel()->rowCount());
    EXPECT_EQ(1, owner.mgr->DownloadedModel()->rowCount());
    EXPECT_EQ(1u, download.finished.count(3));
    EXPECT_TRUE(download.tasks.empty());
    EXPECT_EQ(QStringList({"Finish Downloading"}), owner.notices);
    // Reports of ids no table holds change nothing, neither the finished download
    // nor one still running beside them (a report taken for another id would reach it).
    owner.notices.clear();
    download.calls.clear();
    auto running = Task(5, 200);
    running->strFilePath = (owner.folder + "c_.zav").toStdString();
    running->nProgress = 30;
    running->nDownloadedSize = 60;
    download.tasks[5] = running;
    owner.mgr->AddDownloadingItem(running.get());
    owner.mgr->OnDownloadProgressResult(10, 1, 42, nullptr, 3);
    owner.mgr->OnCancelDownload(0, 0, 42, nullptr);
    owner.mgr->OnReDownLoadResult(41, 42, nullptr);
    owner.mgr->OnFileDownloadFinish(0, "/nowhere/x.zav", 1, 0, 0, 42, nullptr, 3);
    ASSERT_EQ(1, owner.mgr->DownloadingModel()->rowCount());
    EXPECT_EQ(running.get(), Wyn::TaskOfItem(owner.mgr->DownloadingModel()->item(0, 0)));
    EXPECT_EQ(1, owner.mgr->DownloadedModel()->rowCount());
    EXPECT_EQ(1u, download.finished.size());
    ASSERT_EQ(1u, download.tasks.size());
    EXPECT_EQ(running.get(), download.tasks.at(5).get());
    EXPECT_EQ(30, running->nProgress);
    EXPECT_EQ(60u, running->nDownloadedSize);
    EXPECT_EQ(200u, running->nTotalSize);
    EXPECT_EQ(Wyn::DOWNLOAD_RUNNING, running->nState);
    EXPECT_EQ((owner.folder + "c_.zav").toStdString(), running->strFilePath);
    EXPECT_EQ(std::vector<std::string>(), download.calls);
    EXPECT_EQ(0, CatalogueRows("sn5"));
    EXPECT_TRUE(owner.notices.isEmpty()) << owner.notices.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Wyn::DOWNLOAD_FINISHED, task->nState);
    EXPECT_EQ((owner.folder + "a_.ts").toStdString(), task->strFilePath);
    owner.mgr->OnCancelDownload(0, 0, 5, nullptr);
    EXPECT_EQ(0, owner.mgr->DownloadingModel()->rowCount());
    EXPECT_TRUE(download.tasks.empty());

    // An ".avi" file keeps its name; completion while hidden leaves the lists to the next reload.
    owner.mgr->hide();
    auto avi = Task(4, 10);
    avi->strFilePath = (owner.folder + "b_.avi").toStdString();
    download.tasks[4] = avi;
    owner.mgr->OnDownloadProgressResult(-1, 10 * 1024, 4, nullptr, 3);
    EXPECT_EQ((owner.folder + "b_.avi").toStdString(), avi->strFilePath);
    EXPECT_EQ(1, owner.mgr->DownloadedModel()->rowCount());
    owner.mgr->show();
    owner.mgr->ReloadDownloadList();
    EXPECT_EQ(2, owner.mgr->DownloadedModel()->rowCount());
}

TEST_F(DownloadMgr, ASeriesIsHeldBackUntilItsDownloadsEnd)
{
    for (int id : {1, 2}) {
        download.tasks[id] = Task(id, 10);
        download.series[id] = 5;
    }
    EXPECT_TRUE(owner.mgr->HasSeriesDownload(5, true));
    EXPECT_FALSE(owner.mgr->HasSeriesDownload(6, true));
    std::vector<int> cleared;
    QObject::connect(owner.mgr, &Wyn::QDownLoadMgrDlg::sgnClearCenterFile, [&](int s) { cleared.push_back(s); });
    owner.mgr->OnDownloadProgressResult(-1, 0, 1, nullptr, 0);
    EXPECT_EQ(std::vector<int>({5}), cleared);
    owner.mgr->OnDownloadProgressResult(-1, 0, 2, nullptr, 0);
    EXPECT_EQ(std::vector<int>({5, 5}), cleared);
}

TEST_F(DownloadMgr, OpeningTheFolderOfAFinishedFile)
{
    owner.mgr->show();
    const QString moved = owner.folder + "moved.ts";
    kittest::WriteFile(QDir::current().relativeFilePath(moved), "x");
    download.finished[1] = Task(1, 1, Wyn::DOWNLOAD_FINISHED, (owner.folder + "gone.ts").toStdString());
    download.finished[2] = Task(2, 1, Wyn::DOWNLOAD_FINISHED, (owner.folder + "gone2.ts").toStdString());
    AddRow("moved.ts", "sn1");
    owner.mgr->ReloadDownloadList();
    kittest::MessageBoxAnswerer boxes({"ok"});
    owner.mgr->OnDBClickOpen(owner.mgr->DownloadedModel()->index(0, 1));
    EXPECT_EQ(QStringList({moved}), owner.launcher.shown) << "the catalogue's folder of the serial id";
    owner.mgr->OnDBClickOpen(owner.mgr->DownloadedModel()->index(1, 1));
    EXPECT_EQ(QStringList({"The file is not existed!"}), boxes.Texts());
    EXPECT_EQ(1, owner.launcher.shown.size());
}

TEST_F(DownloadMgr, ByFileRefusalsAndTheRedownloadQuestion)
{
    Wyn::BaseWndInfo info;
    info.strChannelId = kCam1;
    info.nRecordSource = 3;
    info.nRecordQueryId = 9;
    info.mapRecordFiles[At(8)] = Record(kCam1, At(8), At(9), 900);
    info.mapRecordFiles[At(10)] = Record(kCam1, At(10), At(11), 900, 3, "b.dav");
    // A record without a file entry is not listed.
    info.mapRecordFiles[At(12)] =
        qbx::DRef<Wyn::RecordfileInfo>::adopt(new Wyn::RecordfileInfo(kCam1, uint32_t(At(12)), 0, nullptr));
    Wyn::QDownloadByFileWnd* w = owner.dlg->FileWnd();
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&info));
    ASSERT_EQ(2, w->Model()->rowCount());
    EXPECT_EQ("Time Record", w->Model()->item(0, 6)->text());
    {
        kittest::MessageBoxAnswerer boxes({"ok", "ok", "ok", "ok"});
        w->downloadBtn->click();
        EXPECT_EQ("Please select a file at least!", boxes.Texts().value(0));
        w->Model()->item(0, 0)->setCheckState(Qt::Checked);
        for (const QString& folder : {QString(), owner.folder + "missing/deeper/"}) {
            owner.folder = folder;
            w->downloadBtn->click();
        }
        EXPECT_EQ(QStringList(
                      {"Please select a file at least!", "DownLoad Path is not exist!", "DownLoad Path is not exist!"}),
                  boxes.Texts());
        owner.folder = QDir::currentPath() + "/Record/";
        org.noRight = kCam1;
        w->downloadBtn->click();
        EXPECT_EQ("No right to download", boxes.Texts().value(3));
        EXPECT_TRUE(download.paths.empty());
        org.noRight.clear();
    }

    w->downloadBtn->click();
    ASSERT_EQ(1u, download.paths.size());
    EXPECT_EQ((owner.folder + "Gate_Cam 1_20240105080000_20240105090000_rec.dav.zav").toStdString(), download.paths[0]);
    EXPECT_EQ("Wait for Downloading", w->Model()->item(0, 4)->text());
    ASSERT_EQ(1u, oprlog.entries.size());
    EXPECT_EQ("6 1000001$1$0$0 Download center record by file,record information:[2024-01-05 08:00:00_2024-01-05 "
              "09:00:00] -1",
              oprlog.entries[0]);
    // It finishes; downloading it again asks first, with the job lock free meanwhile.
    auto job = download.tasks.at(0);
    download.tasks.erase(0);
    job->nState = Wyn::DOWNLOAD_FINISHED;
    download.finished[0] = job;
    owner.mgr->AddDownloadedItem(job.get());
    bool lockFree = false;
    ModalAnswerer<QMessageBoxEx> asked([&](QMessageBoxEx* box) {
        std::thread engine([&] {
            if (download.lock.try_lock()) {
                lockFree = true;
                download.lock.unlock();
            }
        });
        engine.join();
        EXPECT_EQ("File has been downloaded,redownload or not!", box->m_txtMsg->text());
        QTest::mouseClick(box->m_btnOk, Qt::LeftButton);
    });
    w->downloadBtn->click();
    EXPECT_EQ(1, asked.Count());
    EXPECT_TRUE(lockFree);
    EXPECT_EQ(2u, download.paths.size());
    EXPECT_EQ(0u, download.finished.count(0)) << "the manager forgets the finished job";
}

// A by-file window of four record files of the first camera, of 1000, 23,
// 1024 and 1 kilobytes.
class ByFileRows : public DownloadMgr {
protected:
    void SetUp() override
    {
        DownloadMgr::SetUp();
        info.strChannelId = kCam1;
        info.nRecordSource = 3;
        info.nRecordQueryId = 5;
        const uint32_t kb[] = {1000, 23, 1024, 1};
        for (int i = 0; i < 4; ++i)
            info.mapRecordFiles[At(8 + i)] =
                Record(kCam1, At(8 + i), At(9 + i), kb[i], 3, (std::string("f") + char('0' + i) + ".dav").c_str());
        w = owner.dlg->FileWnd();
        w->SetFreeSpaceReader([this](const QString& folder, uint64_t* available, uint64_t* total) {
            readFolder = folder;
            *available = freeForCaller;
            *total = freeInAll;
            return readable;
        });
        ASSERT_EQ(0, owner.dlg->SetWndInfo(&info));
        ASSERT_EQ(4, w->Model()->rowCount());
    }
    void Tick(std::initializer_list<int> rows)
    {
        for (int r = 0; r < w->Model()->rowCount(); ++r)
            w->Model()->item(r, 0)->setCheckState(Qt::Unchecked);
        for (int r : rows)
            w->Model()->item(r, 0)->setCheckState(Qt::Checked);
    }
    QString Ticks() const
    {
        QString s;
        for (int r = 0; r < w->Model()->rowCount(); ++r)
            s += w->Model()->item(r, 0)->checkState() == Qt::Checked ? "x" : ".";
        return s;
    }
    QString State(int row) const { return w->Model()->item(row, Wyn::QDownloadByFileWnd::COL_STATE)->text(); }
    // The texts of the boxes a click on DownLoad opened.
    QStringList Download()
    {
        kittest::MessageBoxAnswerer boxes({"ok", "ok", "ok"});
        w->downloadBtn->click();
        return boxes.Texts();
    }

    Wyn::BaseWndInfo info;
    Wyn::QDownloadByFileWnd* w = nullptr;
    QString readFolder;
    uint64_t freeForCaller = 0, freeInAll = 0;
    bool readable = true;
};

// Once a second: the ticked files' size in whole megabytes, the free space
// for the caller on the window's and the manager's labels, the total free
// space to the by-time window; DownLoad is refused while the ticked files do
// not fit, and the first second keeps the construction's "enough".
TEST_F(ByFileRows, TheRefreshShowsTheSizesAndRefusesWhatDoesNotFit)
{
    qRegisterMetaType<uint64_t>("uint64_t");
    QSignalSpy space(w, &Wyn::QDownloadByFileWnd::sgnDiskSpaceSizeChanged);
    EXPECT_EQ("500M", w->fileSzLabel->text());
    EXPECT_EQ("1M", w->diskSzLabel->text());
    ASSERT_TRUE(w->RefreshTimer()->isActive());
    EXPECT_EQ(1000, w->RefreshTimer()->interval());
    // Nothing readable yet, but no tick has run: the first click starts.
    readable = false;
    Tick({1});
    EXPECT_TRUE(Download().isEmpty());
    ASSERT_EQ(1u, download.paths.size());
    // The timer's own tick.
    freeForCaller = (uint64_t(5) << 20) + 1;
    freeInAll = uint64_t(7) << 20;
    readable = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->diskSzLabel->text() == "5M"; }, 3000));
    EXPECT_EQ(owner.folder, readFolder);
    ASSERT_GE(space.count(), 1);
    EXPECT_EQ(uint64_t(7) << 20, space.last().at(0).value<uint64_t>());
    EXPECT_EQ("5M", owner.mgr->m_labelFreeDiskSz->text());
    EXPECT_EQ("< 1M", w->fileSzLabel->text());

    const struct {
        std::vector<int> rows;
        const char* size;
    } sizes[] = {{{}, "< 1M"}, {{0, 1}, "< 1M"}, {{2}, "1M"}, {{0, 1, 3}, "1M"}, {{0, 1, 2, 3}, "2M"}};
    for (const auto& c : sizes) {
        for (int r = 0; r < 4; ++r)
            w->Model()->item(r, 0)->setCheckState(
                std::find(c.rows.begin(), c.rows.end(), r) != c.rows.end() ? Qt::Checked : Qt::Unchecked);
        w->OnTimeout();
        EXPECT_EQ(c.size, w->fileSzLabel->text()) << c.rows.size();
    }

    // Ticked megabytes must be fewer than the total free ones.
    const struct {
        std::vector<int> rows;
        uint64_t available, total;
        bool readable;
        const char* disk;
        bool refused;
    } fits[] = {
        {{2}, uint64_t(1) << 20, uint64_t(1) << 20, true, "1M", true},
        {{3}, uint64_t(1) << 20, (uint64_t(1) << 20) - 1, true, "1M", true}, // one kilobyte, under a megabyte free
        {{3}, 0, 0, false, "0M", true},                                        // the drive cannot be read
        {{2}, uint64_t(3) << 20, uint64_t(2) << 20, true, "3M", false},
    };
    for (const auto& c : fits) {
        freeForCaller = c.available;
        freeInAll = c.total;
        readable = c.readable;
        for (int r = 0; r < 4; ++r)
            w->Model()->item(r, 0)->setCheckState(
                std::find(c.rows.begin(), c.rows.end(), r) != c.rows.end() ? Qt::Checked : Qt::Unchecked);
        w->OnTimeout();
        EXPECT_EQ(c.disk, w->diskSzLabel->text());
        EXPECT_EQ(c.disk, owner.mgr->m_labelFreeDiskSz->text());
        EXPECT_EQ(c.readable ? c.total : 0u, space.last().at(0).value<uint64_t>());
        const size_t started = download.paths.size();
        const QStringList boxes = Download();
        EXPECT_EQ(c.refused ? QStringList{"Space not Enough!"} : QStringList{}, boxes) << c.disk;
        EXPECT_EQ(started + (c.refused ? 0 : 1), download.paths.size()) << c.disk;
    }
}

// The header's box ticks every row whatever section reports it; a tick on a
// selected row (also by a double click) goes to every selected row; the
// header's box shows whether every row is ticked.
TEST_F(ByFileRows, TicksFollowTheHeaderTheSelectionAndDoubleClicks)
{
    Wyn::QCheckBoxHeader* header = static_cast<Wyn::QCheckBoxHeader*>(w->tableView->horizontalHeader());
    ASSERT_EQ(w->Header(), header);
    header->Clicked(0);
    EXPECT_EQ("xxxx", Ticks());
    EXPECT_EQ(int(QStyle::State_On), header->CheckState(0));
    for (int section : {0, 3, 6}) {
        emit header->checkAllRows(section, false);
        EXPECT_EQ("....", Ticks()) << section;
        EXPECT_EQ(int(QStyle::State_Off), header->CheckState(0)) << section;
        emit header->checkAllRows(section, true);
        EXPECT_EQ("xxxx", Ticks()) << section;
    }
    emit header->checkAllRows(0, false);

    // Rows 1 and 2 selected: a double click on row 2 ticks both.
    QItemSelectionModel* selection = w->tableView->selectionModel();
    for (int r : {1, 2})
        selection->select(w->Model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    emit w->tableView->doubleClicked(w->Model()->index(2, 3));
    EXPECT_EQ(".xx.", Ticks());
    emit w->tableView->doubleClicked(w->Model()->index(1, 5));
    EXPECT_EQ("....", Ticks());
    // A double click on an unselected row flips that row alone.
    emit w->tableView->doubleClicked(w->Model()->index(3, 1));
    EXPECT_EQ("...x", Ticks());
    // The box of a selected row goes to the whole selection; the header follows the rows.
    w->Model()->item(0, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ("x..x", Ticks());
    EXPECT_EQ(int(QStyle::State_Off), header->CheckState(0));
    w->Model()->item(1, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ("xxxx", Ticks());
    EXPECT_EQ(int(QStyle::State_On), header->CheckState(0));
    w->Model()->item(2, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ("x..x", Ticks());
    EXPECT_EQ(int(QStyle::State_Off), header->CheckState(0));
}

// A removed channel empties the table only when the kept window record is
// that channel's. The record of another camera's window replaces the kept one
// although its query id is the same (the dialog follows the window it is
// opened for), so the removal then names the other camera.
TEST_F(ByFileRows, ClearingTheRemovedChannelsRecords)
{
    Wyn::QDownloadByFileWnd fresh;
    EXPECT_EQ(-1, fresh.ClearChannelRecords(kCam1)) << "no window record yet";
    EXPECT_EQ(-1, w->ClearChannelRecords(QString()));
    EXPECT_EQ(-1, w->ClearChannelRecords("1000001$1$0$1"));
    EXPECT_EQ(4, w->Model()->rowCount());
    // A refill of the same query keeps the rows' camera.
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&info));
    EXPECT_EQ(-1, w->ClearChannelRecords("1000001$1$0$1"));
    EXPECT_EQ(0, owner.dlg->ClearChannelFiles(kCam1));
    EXPECT_EQ(0, w->Model()->rowCount());
    EXPECT_EQ(0, w->ClearChannelRecords(kCam1)) << "an empty table of that camera";

    Wyn::BaseWndInfo other;
    other.strChannelId = "1000001$1$0$1";
    other.nWndIndex = 3;
    other.nRecordSource = 3;
    other.nRecordQueryId = info.nRecordQueryId;
    other.mapRecordFiles[At(14)] = Record("1000001$1$0$1", At(14), At(15), 10);
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&other));
    ASSERT_EQ(1, w->Model()->rowCount());
    EXPECT_EQ(-1, w->ClearChannelRecords(kCam1));
    EXPECT_EQ(1, w->Model()->rowCount());
    EXPECT_EQ(0, w->ClearChannelRecords("1000001$1$0$1"));
    EXPECT_EQ(0, w->Model()->rowCount());
}

// DownLoad on rows whose files already download: a paused one goes on and
// waits again, waiting and running ones are left alone, nothing new starts;
// a finished file the manager deletes reads "Not Downloaded" again.
TEST_F(ByFileRows, APausedJobResumesAndADeletedFinishedFileIsNotDownloaded)
{
    Tick({0, 1, 2});
    ASSERT_TRUE(Download().isEmpty());
    ASSERT_EQ(3u, download.paths.size());
    ASSERT_EQ(3u, download.tasks.size());
    const int states[] = {Wyn::DOWNLOAD_PAUSED, Wyn::DOWNLOAD_RUNNING, Wyn::DOWNLOAD_WAITING};
    for (int id = 0; id < 3; ++id) {
        download.tasks.at(id)->nState = states[id];
        owner.dlg->UpdateDownloadState(kCam1, id, int(download.tasks.at(id)->nRecordKey), 10, states[id]);
    }
    EXPECT_EQ("Pause Download", State(0));
    EXPECT_EQ("Downloading", State(1));
    EXPECT_EQ("Wait for Downloading", State(2));
    download.calls.clear();
    EXPECT_TRUE(Download().isEmpty());
    EXPECT_EQ(3u, download.paths.size()) << "nothing new started";
    EXPECT_EQ(std::vector<std::string>{"continue 0"}, download.calls);
    EXPECT_EQ(Wyn::DOWNLOAD_WAITING, download.tasks.at(0)->nState);
    EXPECT_EQ(Wyn::DOWNLOAD_RUNNING, download.tasks.at(1)->nState);
    EXPECT_EQ("Wait for Downloading", State(0));
    EXPECT_EQ("Downloading", State(1));

    // Row 1 finishes; the manager deletes the finished file.
    auto job = download.tasks.at(1);
    download.tasks.erase(1);
    job->nState = Wyn::DOWNLOAD_FINISHED;
    download.finished[1] = job;
    owner.dlg->UpdateDownloadState(kCam1, 1, int(job->nRecordKey), Wyn::DOWNLOAD_PROGRESS_FINISHED, 2);
    EXPECT_EQ("Finish Downloading", State(1));
    w->OnDownloadedRemoved(7); // no such finished job
    EXPECT_EQ("Finish Downloading", State(1));
    owner.mgr->show();
    owner.mgr->AddDownloadedItem(job.get());
    owner.mgr->tabWidget->setCurrentIndex(1);
    owner.mgr->DownloadedModel()->item(0, 0)->setCheckState(Qt::Checked);
    owner.mgr->m_btnDel->click();
    EXPECT_EQ("Not Downloaded", State(1));
    EXPECT_EQ("Wait for Downloading", State(0));
    EXPECT_EQ("Wait for Downloading", State(2));
    EXPECT_TRUE(download.finished.empty());
}

// The Chinese texts of the download windows, next to the PTZ panel's, whose
// shared "Center" means another thing.
TEST_F(DownloadMgr, ChineseTexts)
{
    std::vector<std::unique_ptr<QTranslator>> translators;
    for (const char* module : {"UiPlaybackDlg", "UiPtz"}) {
        translators.push_back(std::make_unique<QTranslator>());
        ASSERT_TRUE(translators.back()->load(qEnvironmentVariable("TOLVA_BIN_DIR") +
                                             QString("/Language/Language_zh/%1_zh.qm").arg(module)));
        QCoreApplication::installTranslator(translators.back().get());
    }
    DownloadOwner zh;
    ASSERT_EQ(0, zh.mgr->SetComponents(&download, &org, records));
    ASSERT_EQ(0, zh.dlg->SetComponents(&download, &org, &oprlog));
    Wyn::BaseWndInfo info;
    info.strChannelId = kCam1;
    info.nRecordSource = 3;
    info.nRecordQueryId = 2;
    info.mapRecordFiles[At(8)] = Record(kCam1, At(8), At(9), 900, 3);
    info.mapRecordFiles[At(10)] = Record(kCam1, At(10), At(11), 900, 2, "b.dav");
    ASSERT_EQ(0, zh.dlg->SetWndInfo(&info));
    QStandardItemModel* files = zh.dlg->FileWnd()->Model();
    ASSERT_EQ(2, files->rowCount());
    EXPECT_EQ(QString::fromUtf8("序号"), files->headerData(0, Qt::Horizontal).toString());
    EXPECT_EQ(QString::fromUtf8("中心"), files->item(0, 5)->text());
    EXPECT_EQ(QString::fromUtf8("设备"), files->item(1, 5)->text());
    EXPECT_EQ(QString::fromUtf8("未下载"), files->item(0, 4)->text());
    EXPECT_EQ(QString::fromUtf8("按文件下载"), zh.dlg->tabWidget->tabText(0));
    EXPECT_EQ(QString::fromUtf8("未下载"), zh.dlg->TimeWnd()->tmChkBox[0]->text());
    EXPECT_EQ(QString::fromUtf8("正在下载"), zh.mgr->tabWidget->tabText(0));
    zh.mgr->show();
    auto center = Task(1, 10);
    center->nRecordSource = 3;
    auto device = Task(2, 10);
    device->nRecordSource = 2;
    zh.mgr->AddDownloadingItem(center.get());
    zh.mgr->AddDownloadingItem(device.get());
    EXPECT_EQ(QString::fromUtf8("中心"), Cell(zh.mgr->DownloadingModel(), 0, 7));
    EXPECT_EQ(QString::fromUtf8("设备录像"), Cell(zh.mgr->DownloadingModel(), 1, 7));
    EXPECT_EQ(QString::fromUtf8("序号"), zh.mgr->DownloadingModel()->headerData(0, Qt::Horizontal).toString());
    zh.mgr->OnTimeout();
    EXPECT_TRUE(zh.mgr->grab().save(ScreensDir() + "/download_manager_zh.png"));
    zh.dlg->show();
    EXPECT_TRUE(zh.dlg->grab().save(ScreensDir() + "/download_by_file_zh.png"));
}

} // namespace

class ByTimeRows : public DownloadMgr {
protected:
    void SetUp() override
    {
        DownloadMgr::SetUp();
        info.strChannelId = kCam1;
        info.nRecordSource = 3;
        info.nRecordQueryId = 6;
        info.mapRecordFiles[At(8)] = Record(kCam1, At(8), At(12), 5400);
        ASSERT_EQ(0, owner.dlg->SetWndInfo(&info));
        owner.dlg->SetDownloadDate(2024, 1, 5);
        owner.dlg->SetTimeBounds(At(0), At(23, 59, 59));
        w = owner.dlg->TimeWnd();
        w->OnDiskSpaceChangedNotify(uint64_t(64) << 30);
    }
    void SetRow(int row, int64_t begin, int64_t end, bool ticked)
    {
        w->startDateTime[row]->setDateTime(QDateTime::fromSecsSinceEpoch(begin));
        w->endDateTime[row]->setDateTime(QDateTime::fromSecsSinceEpoch(end));
        w->tmChkBox[row]->setChecked(ticked);
    }
    int ShownRows() const
    {
        int n = 0;
        for (int i = 0; i < Wyn::QDownloadByTimeWnd::ROW_COUNT; ++i)
            n += w->tmChkBox[i]->isHidden() ? 0 : 1;
        return n;
    }
    int64_t Begin(int row) const { return w->startDateTime[row]->dateTime().toSecsSinceEpoch(); }

    Wyn::BaseWndInfo info;
    Wyn::QDownloadByTimeWnd* w = nullptr;
};

// A report that arrives while the dialog is hidden keeps the rows that were
// shown; reopening the dialog for the same query shows just those.
TEST_F(ByTimeRows, AReportWhileHiddenKeepsTheShownRows)
{
    owner.dlg->show();
    w->addBtn[0]->click();
    ASSERT_EQ(2, ShownRows());
    SetRow(0, At(8, 10), At(8, 20), true);
    SetRow(1, At(10), At(11), false);
    w->downloadBtn->click();
    const int id = w->Row(0).nDownloadId;
    ASSERT_EQ(0, id);
    owner.dlg->hide();

    // The engine's progress reaches the window through the manager.
    owner.mgr->OnDownloadProgressResult(40, 100, id, nullptr, 0);
    ASSERT_EQ(Wyn::DOWNLOAD_RUNNING, w->Row(0).nState);
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&info));
    owner.dlg->show();
    EXPECT_EQ(2, ShownRows());
    EXPECT_EQ("downloading", w->tmChkBox[0]->text());
    EXPECT_EQ(At(8, 10), Begin(0));
    EXPECT_EQ(At(10), Begin(1));
    EXPECT_FALSE(w->tmChkBox[1]->isChecked());
    EXPECT_TRUE(w->addBtn[0]->isHidden());
    EXPECT_FALSE(w->addBtn[1]->isHidden());

    // The manager drops the job while the dialog is hidden: the same holds.
    owner.dlg->hide();
    owner.mgr->show();
    owner.mgr->ReloadDownloadList();
    ASSERT_EQ(1, owner.mgr->DownloadingModel()->rowCount());
    owner.mgr->DownloadingModel()->item(0, 0)->setCheckState(Qt::Checked);
    owner.mgr->m_btnDel->click();
    EXPECT_EQ(-1, w->Row(0).nDownloadId);
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&info));
    EXPECT_EQ(2, ShownRows());
    EXPECT_EQ(At(10), Begin(1));
}

// "+" and "-" of the rows: rows move up on a delete; a row that is
// downloading or downloaded refuses to go until it is cancelled.
TEST_F(ByTimeRows, AddDeleteAndTheirRefusals)
{
    owner.dlg->show();
    for (int k = 0; k < 3; ++k)
        w->addBtn[k]->click();
    ASSERT_EQ(4, ShownRows());
    SetRow(1, At(9), At(9, 30), false);
    SetRow(2, At(10), At(10, 30), true);
    SetRow(3, At(11), At(11, 30), false);
    w->delBtn[1]->click();
    EXPECT_EQ(3, ShownRows());
    EXPECT_EQ(At(10), Begin(1));
    EXPECT_TRUE(w->tmChkBox[1]->isChecked());
    EXPECT_EQ(At(11), Begin(2));
    EXPECT_TRUE(w->tmChkBox[3]->isHidden());
    EXPECT_FALSE(w->addBtn[2]->isHidden());
    EXPECT_TRUE(w->addBtn[1]->isHidden());

    // Row 1 starts; "-" refuses while it waits or runs, and once it finished.
    SetRow(0, At(8), At(8, 30), false);
    w->downloadBtn->click();
    const int id = w->Row(1).nDownloadId;
    ASSERT_GE(id, 0);
    {
        kittest::MessageBoxAnswerer boxes({"ok", "ok", "ok"});
        w->delBtn[1]->click();
        owner.dlg->UpdateDownloadState(kCam1, id, 0, 50, Wyn::DOWNLOAD_RUNNING);
        w->delBtn[1]->click();
        owner.dlg->UpdateDownloadState(kCam1, id, 0, Wyn::DOWNLOAD_PROGRESS_FINISHED, Wyn::DOWNLOAD_RUNNING);
        EXPECT_EQ("Finish Downloading", w->tmChkBox[1]->text());
        w->delBtn[1]->click();
        EXPECT_EQ(QStringList({"Downloading now,please cancel first", "Downloading now,please cancel first",
                               "Downloaded,please cancel first"}),
                  boxes.Texts());
    }
    EXPECT_EQ(3, ShownRows());
    EXPECT_EQ(id, w->Row(1).nDownloadId);
    // Cancelled, it goes.
    w->unDownloadBtn->click();
    EXPECT_EQ(-1, w->Row(1).nDownloadId);
    w->delBtn[1]->click();
    EXPECT_EQ(2, ShownRows());
    EXPECT_EQ(At(11), Begin(1));
}

// A by-time job names no by-file row: the first file of the list (record key
// 0, as a by-time job's record) neither reads its reports nor is blocked or
// cancelled by it.
TEST_F(ByTimeRows, AByTimeJobLeavesTheFileListAlone)
{
    Wyn::BaseWndInfo files = info;
    files.mapRecordFiles.clear();
    files.mapRecordFiles[At(8)] = qbx::DRef<Wyn::RecordfileInfo>::adopt(
        new Wyn::RecordfileInfo(kCam1, 0, 0, &Record(kCam1, At(8), At(12), 5400)->fileInfo));
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&files));
    Wyn::QDownloadByFileWnd* f = owner.dlg->FileWnd();
    ASSERT_EQ(1, f->Model()->rowCount());
    SetRow(0, At(8, 10), At(8, 20), true);
    w->downloadBtn->click();
    const int id = w->Row(0).nDownloadId;
    ASSERT_EQ(0, id);
    // The manager's progress and completion of the by-time job.
    owner.mgr->OnDownloadProgressResult(40, 100, id, nullptr, 0);
    owner.mgr->OnFileDownloadFinish(0, QString::fromStdString(download.paths.back()), 4096, At(8, 10), At(8, 20), id,
                                    nullptr, 3);
    EXPECT_EQ("Finish Downloading", w->tmChkBox[0]->text());
    EXPECT_EQ("Not Downloaded", f->Model()->item(0, 4)->text());
    // A refill while another by-time job runs, then the file itself downloads.
    SetRow(0, At(9), At(9, 10), true);
    w->downloadBtn->click();
    ASSERT_EQ(1, w->Row(0).nDownloadId);
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&files));
    EXPECT_EQ("Not Downloaded", f->Model()->item(0, 4)->text());
    f->Model()->item(0, 0)->setCheckState(Qt::Checked);
    f->OnTimeout();
    f->downloadBtn->click();
    EXPECT_EQ(3u, download.paths.size()) << "the file starts although a by-time job runs";
    EXPECT_EQ("Wait for Downloading", f->Model()->item(0, 4)->text());
    EXPECT_EQ(2u, download.tasks.size());
    // Cancelling the file stops the file's job, not the by-time one.
    f->unDownloadBtn->click();
    EXPECT_EQ("stop 2 1", download.calls.back());
    EXPECT_EQ(0, std::count(download.calls.begin(), download.calls.end(), "stop 1 1"));
    EXPECT_EQ(1u, download.tasks.count(1));
}

// The dialog follows the window it is opened for: a record of window 3 after
// one of window 0 (both of query id 0) makes the downloads window 3's, and
// the dialog names that camera.
TEST_F(ByTimeRows, TheDialogDownloadsTheWindowItIsOpenedFor)
{
    Wyn::BaseWndInfo roof;
    roof.nWndIndex = 3;
    roof.strChannelId = "1000001$1$0$1";
    roof.nRecordSource = 3;
    roof.nRecordQueryId = info.nRecordQueryId;
    roof.mapRecordFiles[At(8)] = Record("1000001$1$0$1", At(8), At(12), 5400);
    info.nWndIndex = 0;
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&info));
    EXPECT_EQ("Cam 1", owner.dlg->labelChannel->text());
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&roof));
    EXPECT_EQ("Cam 2", owner.dlg->labelChannel->text());
    owner.dlg->show();
    owner.dlg->tabWidget->setCurrentIndex(1);
    EXPECT_TRUE(owner.dlg->labelChannel->isVisible());
    EXPECT_TRUE(owner.dlg->grab().save(ScreensDir() + "/download_by_time_roof.png"));
    SetRow(0, At(8, 10), At(8, 20), true);
    w->downloadBtn->click();
    ASSERT_EQ(1u, download.paths.size());
    EXPECT_EQ((owner.folder + "Gate_Cam 2_20240105081000_20240105082000_.zav").toStdString(), download.paths[0]);
    EXPECT_EQ("1000001$1$0$1", download.tasks.at(0)->strChannelId);
}

// The manager lists a finished file with the size written, and shows the
// downloaded size when it is opened after the downloads ended.
TEST_F(ByTimeRows, TheManagerShowsTheWrittenSizes)
{
    for (int k = 0; k < 2; ++k) {
        SetRow(0, At(8 + k), At(8 + k, 30), true);
        w->downloadBtn->click();
        ASSERT_EQ(k, w->Row(0).nDownloadId);
        // Nominal: half an hour of the 5400 KB of four hours' record.
        EXPECT_EQ(675u, download.tasks.at(k)->nTotalSize);
        owner.mgr->OnFileDownloadFinish(0, QString::fromStdString(download.paths.back()), 3 * 1048576 + 1, At(8 + k),
                                        At(8 + k, 30), k, nullptr, 3);
    }
    ASSERT_EQ(2u, download.finished.size());
    owner.mgr->show();
    owner.mgr->ReloadDownloadList();
    QStandardItemModel* done = owner.mgr->DownloadedModel();
    ASSERT_EQ(2, done->rowCount());
    EXPECT_EQ("3073", Cell(done, 0, 3));
    EXPECT_EQ("3073", Cell(done, 1, 3));
    EXPECT_TRUE(WaitUntil([&] { return owner.mgr->m_labelDownloadedSz->text() == "6M"; }, 3000))
        << owner.mgr->m_labelDownloadedSz->text().toStdString();
}

// The dialog between the module, the manager and its two windows: a report
// without a channel reaches no window, the by-file window's free space reaches
// the by-time window on any tab, a cut period brings the by-time tab up, and
// the close button saves the by-time rows and reports the closing once.
TEST_F(ByTimeRows, TheDialogRelaysReportsAndSavesItsRowsOnClosing)
{
    owner.dlg->show();
    owner.dlg->tabWidget->setCurrentIndex(0);
    ASSERT_TRUE(owner.dlg->FileWnd()->isVisible());
    emit owner.dlg->FileWnd()->sgnDiskSpaceSizeChanged(1024);
    SetRow(0, At(8, 10), At(8, 20), true);
    {
        kittest::MessageBoxAnswerer boxes({"ok"});
        w->downloadBtn->click();
        EXPECT_EQ(QStringList({"Space not Enough!"}), boxes.Texts());
        EXPECT_EQ(-1, w->Row(0).nDownloadId);
    }
    emit owner.dlg->FileWnd()->sgnDiskSpaceSizeChanged(uint64_t(64) << 30);
    w->downloadBtn->click();
    const int id = w->Row(0).nDownloadId;
    ASSERT_EQ(0, id);
    const int state = w->Row(0).nState;
    owner.dlg->UpdateDownloadState(QString(), id, 0, 50, Wyn::DOWNLOAD_PAUSED);
    EXPECT_EQ(state, w->Row(0).nState);
    owner.dlg->UpdateDownloadState(kCam1, id, 0, 50, Wyn::DOWNLOAD_PAUSED);
    EXPECT_EQ(Wyn::DOWNLOAD_PAUSED, w->Row(0).nState);

    owner.dlg->tabWidget->setCurrentIndex(0);
    owner.dlg->ShowTimeRange(QDateTime::fromSecsSinceEpoch(At(9)), QDateTime::fromSecsSinceEpoch(At(9, 5)));
    EXPECT_EQ(1, owner.dlg->tabWidget->currentIndex());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(owner.dlg->FileWnd()->isVisible());

    // A row added after the last report is kept only by the save at closing.
    w->addBtn[0]->click();
    SetRow(1, At(10), At(11), false);
    QSignalSpy closed(owner.dlg, &Wyn::QDownloadByDlg::sgnDlgClose);
    owner.dlg->m_btnClose->click();
    EXPECT_FALSE(owner.dlg->isVisible());
    EXPECT_EQ(1, closed.count());
    ASSERT_EQ(0, owner.dlg->SetWndInfo(&info));
    EXPECT_EQ(2, ShownRows());
    EXPECT_EQ(At(8, 10), Begin(0));
    EXPECT_EQ(At(10), Begin(1));
    EXPECT_EQ(id, w->Row(0).nDownloadId);
}

namespace {

// Clicks into an edit at the first character of text within what it shows, as the operator does.
void ClickAt(QDateTimeEdit* edit, const QString& shownBefore)
{
    QLineEdit* line = edit->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    const int x = line->contentsRect().left() + 5 + line->fontMetrics().horizontalAdvance(shownBefore);
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x, line->height() / 2));
    QCoreApplication::processEvents();
}

} // namespace

// Download with no row ticked, or only rows outside the searched period, says
// why nothing starts; times typed into the rows within the period are fetched.
TEST_F(ByTimeRows, DownloadRefusesWithoutATickedRowAndTakesTypedTimes)
{
    owner.dlg->show();
    owner.dlg->tabWidget->setCurrentIndex(1);
    QApplication::setActiveWindow(owner.dlg);
    SetRow(0, At(8), At(9), false);
    {
        kittest::MessageBoxAnswerer boxes({"ok", "ok"});
        w->downloadBtn->click();
        // A ticked row of another day than the searched one has no record of it.
        SetRow(0, At(8) + 2 * 86400, At(9) + 2 * 86400, true);
        w->downloadBtn->click();
        EXPECT_EQ(QStringList({"Please select a file!", "No record at this time"}), boxes.Texts());
    }
    EXPECT_TRUE(download.paths.empty());

    // 10:20:30 to 11:45:00 typed over the row's times, hour, minute and second each.
    SetRow(0, At(0), At(23, 59, 59), false);
    const struct {
        QDateTimeEdit* edit;
        const char* before;
        const char* typed;
    } typing[] = {
        {w->startDateTime[0], "2024-01-05 ", "10"}, {w->startDateTime[0], "2024-01-05 10:", "20"},
        {w->startDateTime[0], "2024-01-05 10:20:", "30"}, {w->endDateTime[0], "2024-01-05 ", "11"},
        {w->endDateTime[0], "2024-01-05 11:", "45"},      {w->endDateTime[0], "2024-01-05 11:45:", "00"},
    };
    for (const auto& t : typing) {
        t.edit->setFocus();
        ClickAt(t.edit, QLatin1String(t.before));
        QTest::keyClicks(t.edit, QLatin1String(t.typed));
    }
    EXPECT_EQ(At(10, 20, 30), Begin(0));
    EXPECT_EQ(At(11, 45), w->endDateTime[0]->dateTime().toSecsSinceEpoch());
    QTest::mouseClick(w->tmChkBox[0], Qt::LeftButton, {}, QPoint(6, w->tmChkBox[0]->height() / 2));
    ASSERT_TRUE(w->tmChkBox[0]->isChecked());
    w->downloadBtn->click();
    ASSERT_EQ(1u, download.paths.size());
    EXPECT_NE(std::string::npos, download.paths[0].find("_20240105102030_20240105114500_.")) << download.paths[0];
}
