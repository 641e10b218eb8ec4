// The file operator on real files and a real catalogue: copy, cut, delete and
// "Open Content" case by case, the questions asked before a copy or cut is
// queued, and the queue run in order on the worker thread.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <mutex>

#include "components/picaccess/CDBHandler.h"
#include "components/picaccess/CPicAccessOperation.h"
#include "components/recordaccess/CRecordAccess.h"
#include "tests/ui_common/KitTestEnv.h"
#include "ui/localres/FileOperatorListener.h"
#include "ui/localres/QFileOperator.h"

namespace {

using namespace Wyn;

// The folder dialog and the replace questions answered by the test.
class ScriptedOperator : public QFileOperator {
public:
    QString folder;
    QList<bool> replies;
    QStringList asked;

    void SelectDestDir(QString& out) override { out = folder; }

protected:
    bool AskReplace(const QString& name) override
    {
        asked << name;
        return !replies.isEmpty() && replies.takeFirst();
    }
};

struct Outcome {
    int type = 0, result = 0;
    ResFile_List all, failed;
    QString destination;
};

class Recorder : public FileOperatorListener {
public:
    void OnFileOperFinished(int type, int result, ResFile_List all, ResFile_List failed, QString destination) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back({type, result, all, failed, destination});
    }
    std::vector<Outcome> Seen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

private:
    std::mutex m_mutex;
    std::vector<Outcome> m_seen;
};

class FileOperator : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        src = dir.filePath(QStringLiteral("src"));
        dst = dir.filePath(QStringLiteral("dst"));
        ASSERT_TRUE(QDir().mkpath(src) && QDir().mkpath(dst));
        ASSERT_EQ(0, db.Open(dir.path().toUtf8().constData(), "LocalResDB", nullptr));
        pictures.SetDBHandler(&db);
        records = new CRecordAccess;
        records->SetDBHandler(&db);
        ASSERT_EQ(0, op.SetComponents(&pictures, records));
    }
    void TearDown() override
    {
        records->Shutdown();
        records->release();
    }
    // A picture file in src and its catalogue row.
    ResFileItem_Info_t Picture(const QString& name, const QByteArray& bytes = "picture")
    {
        PicCaptureInfo row;
        CopyField(row.szFilePath, (src + QLatin1Char('/')).toUtf8().constData());
        CopyField(row.szFileName, name.toUtf8().constData());
        CopyField(row.szChnlID, "1000001$1$0$0");
        row.nFinishTime = 1700000000;
        EXPECT_EQ(0, db.AddPicInfo(&row));
        PicCaptureInfoSet set;
        PicQueryCondition q;
        q.nEndTime = INT64_MAX;
        q.channelIds = {"1000001$1$0$0"};
        db.QueryPicInfo(&q, &set);
        QFile f(src + QLatin1Char('/') + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        ResFileItem_Info_t item;
        item.nId = set.rbegin()->second.nID;
        item.nResType = LOCALRES_PICTURE;
        item.SetName(name);
        item.SetFullPath(src + QLatin1Char('/') + name);
        return item;
    }
    QString StoredFolder(const ResFileItem_Info_t& item)
    {
        PicCaptureInfo row;
        EXPECT_EQ(0, pictures.GetPicInfo(item.nId, &row));
        return QString::fromUtf8(row.szFilePath);
    }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    QTemporaryDir dir;
    QString src, dst;
    CDBHandler db;
    CPicAccessOperation pictures;
    CRecordAccess* records = nullptr;
    ScriptedOperator op;
};

TEST_F(FileOperator, CutMovesByRenameRecordsTheFolderAndReportsClashesKeptByCancel)
{
    ResFileItem_Info_t first = Picture(QStringLiteral("a.bmp")), second = Picture(QStringLiteral("b.bmp"));
    QFile clash(dst + QStringLiteral("/a.bmp"));
    ASSERT_TRUE(clash.open(QIODevice::WriteOnly));
    clash.write("other");
    clash.close();
    struct stat before;
    ASSERT_EQ(0, stat(QFile::encodeName(second.FullPath()).constData(), &before));

    ResFile_List failed;
    QString reported;
    ASSERT_EQ(0, op.ResFileCut({first, second}, failed, dst, reported)); // first.bReplace is 0: Cancel
    EXPECT_EQ(reported, dst);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].SameItem(first));
    EXPECT_EQ(Read(dst + QStringLiteral("/a.bmp")), QByteArray("other"));
    EXPECT_TRUE(QFile::exists(first.FullPath()));
    EXPECT_EQ(StoredFolder(first), src + QLatin1Char('/'));
    // The second went by rename: the same inode, and its row names the new folder.
    struct stat after;
    ASSERT_EQ(0, stat(QFile::encodeName(dst + QStringLiteral("/b.bmp")).constData(), &after));
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_FALSE(QFile::exists(second.FullPath()));
    EXPECT_EQ(StoredFolder(second), dst + QLatin1Char('/'));
}

TEST_F(FileOperator, CopyCutDeleteAndOpenCases)
{
    ResFileItem_Info_t p = Picture(QStringLiteral("p.bmp"), "source");
    const struct {
        const char* name;
        int oper;
        const char* folder; // below the test folder; "" for none
        bool existing;      // a file "p.bmp" of other bytes in the folder
        int replace;
        int result;
        int failed;
        const char* sourceAfter; // bytes at the source afterwards
        const char* destAfter;   // bytes at folder/p.bmp afterwards
    } cases[] = {
        {"copy onto a file it may not replace: both left, nothing failed", 1, "dst", true, 0, 0, 0, "source", "other"},
        {"copy onto a file it may replace", 1, "dst", true, 1, 0, 0, "source", "source"},
        {"copy into a folder that is gone", 1, "gone", false, 0, -1, 0, "source", "<none>"},
        {"copy without a folder (dialog cancelled)", 1, "", false, 0, -1, 0, "source", "<none>"},
        {"cut into its own folder: untouched, counted as moved", 2, "src", false, 0, 0, 0, "source", "source"},
        {"cut into a folder that is gone", 2, "gone", false, 0, -1, 0, "source", "<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = *c.folder ? dir.filePath(QLatin1String(c.folder)) : QString();
        QFile::remove(dst + QStringLiteral("/p.bmp"));
        if (c.existing) {
            QFile f(folder + QStringLiteral("/p.bmp"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("other");
        }
        ResFileItem_Info_t item = p;
        item.bReplace = c.replace;
        ResFile_List failed;
        QString reported;
        const int rc =
            c.oper == 1 ? op.ResFileCopy({item}, failed, folder) : op.ResFileCut({item}, failed, folder, reported);
        EXPECT_EQ(rc, c.result);
        EXPECT_EQ(failed.size(), c.failed);
        EXPECT_EQ(Read(p.FullPath()), QByteArray(c.sourceAfter));
        if (!folder.isEmpty()) {
            EXPECT_EQ(Read(folder + QStringLiteral("/p.bmp")), QByteArray(c.destAfter));
        }
        EXPECT_EQ(StoredFolder(p), src + QLatin1Char('/'));
    }

    // A cut that may replace a path naming the source itself (another spelling): the
    // file is not removed, the item fails and the row keeps its folder.
    ResFileItem_Info_t self = p;
    self.bReplace = 1;
    ResFile_List failed;
    QString reported;
    EXPECT_EQ(0, op.ResFileCut({self}, failed, src + QStringLiteral("//"), reported));
    EXPECT_EQ(failed.size(), 1);
    EXPECT_EQ(Read(p.FullPath()), QByteArray("source"));
    EXPECT_TRUE(QFileOperator::SameFile(src + QStringLiteral("//p.bmp"), p.FullPath()));
    EXPECT_FALSE(QFileOperator::SameFile(src + QStringLiteral("/P.bmp"), p.FullPath())); // case counts here

    // Delete: the file and its row; a row that is gone already fails alone.
    ResFileItem_Info_t q = Picture(QStringLiteral("q.bmp"));
    ResFileItem_Info_t ghost = q;
    ghost.nId = 999;
    failed.clear();
    EXPECT_EQ(0, op.ResFileDel({q, ghost}, failed));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0].nId, 999);
    EXPECT_FALSE(QFile::exists(q.FullPath()));
    PicCaptureInfo row;
    pictures.GetPicInfo(q.nId, &row);
    EXPECT_NE(row.nID, q.nId);

    // "Open Content" on a file that is gone starts nothing.
    ResFileItem_Info_t gone = p;
    gone.SetFullPath(src + QStringLiteral("/missing.bmp"));
    EXPECT_FALSE(op.OpenResFileDir(gone));

    // Without components (after logout) cut and delete are refused; a copy still works.
    op.ForgetComponents();
    failed.clear();
    EXPECT_EQ(-1, op.ResFileDel({p}, failed));
    EXPECT_EQ(-1, op.ResFileCut({p}, failed, dst, reported));
    EXPECT_TRUE(QFile::exists(p.FullPath()));
    QFile::remove(dst + QStringLiteral("/p.bmp"));
    EXPECT_EQ(0, op.ResFileCopy({p}, failed, dst));
    EXPECT_EQ(Read(dst + QStringLiteral("/p.bmp")), QByteArray("source"));
}

TEST_F(FileOperator, QuestionsComeBeforeQueueingAndOperationsRunInOrderOnce)
{
    Recorder recorder;
    op.SetListener(&recorder);
    ResFileItem_Info_t a = Picture(QStringLiteral("a.bmp")), b = Picture(QStringLiteral("b.bmp"));
    QFile clash(dst + QStringLiteral("/a.bmp"));
    ASSERT_TRUE(clash.open(QIODevice::WriteOnly));
    clash.close();
    op.folder = dst + QLatin1Char('/');
    op.replies = {true};
    ASSERT_EQ(0, op.AddOperation(FILEOPER_COPY, {a, b}));
    EXPECT_EQ(op.asked, QStringList{"a.bmp"});
    op.folder.clear(); // the dialog cancelled: rejected without touching a file
    ASSERT_EQ(0, op.AddOperation(FILEOPER_CUT, {a}));
    ASSERT_EQ(0, op.AddOperation(FILEOPER_DELETE, {b}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.Seen().size() == 3; }, 20000));
    QTest::qWait(200);
    const std::vector<Outcome> seen = recorder.Seen();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].type, FILEOPER_COPY);
    EXPECT_EQ(seen[0].result, 0);
    ASSERT_EQ(seen[0].all.size(), 2);
    EXPECT_EQ(seen[0].all[0].bReplace, 1);
    EXPECT_EQ(Read(dst + QStringLiteral("/a.bmp")), QByteArray("picture"));
    EXPECT_EQ(seen[1].type, FILEOPER_CUT);
    EXPECT_EQ(seen[1].result, -1);
    EXPECT_TRUE(seen[1].destination.isEmpty());
    EXPECT_TRUE(QFile::exists(a.FullPath()));
    EXPECT_EQ(seen[2].type, FILEOPER_DELETE);
    EXPECT_EQ(seen[2].result, 0);
    EXPECT_TRUE(seen[2].failed.isEmpty());
    EXPECT_FALSE(QFile::exists(b.FullPath()));
}

TEST(FileOperatorPaths, DestinationPathsUseSlashesAndOneSeparator)
{
    const struct {
        const char* folder;
        bool cut;
        const char* path;
    } cases[] = {{"/d", false, "/d/n.bmp"},
                 {"/d/", false, "/d//n.bmp"},
                 {"/d", true, "/d/n.bmp"},
                 {"/d/", true, "/d/n.bmp"},
                 {"C:\\d\\", true, "C:/d/n.bmp"}};
    for (const auto& c : cases)
        EXPECT_EQ(QFileOperator::DestPath(QLatin1String(c.folder), QStringLiteral("n.bmp"), c.cut),
                  QLatin1String(c.path))
            << c.folder << " " << c.cut;
}

} // namespace
