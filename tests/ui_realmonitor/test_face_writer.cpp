// Face picture writer: files and notices for face alarms made byte by byte.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "FaceAlarmMaker.h"
#include "FaceTestListener.h"
#include "qbx/DRefObj.h"
#include "ui/RealMonitor/face/AddIvsPicInfo.h"
#include "ui/RealMonitor/face/CIVSAlarmPicThread.h"
#include "ui/RealMonitor/face/CIvsPicBlockPool.h"

using rmtest::Candidate;
using rmtest::FaceAlarm;
using Wyn::AddIvsPicInfo;
using Wyn::CIVSAlarmPicThread;

namespace {

const char* const kCamera = "17$1$0$2";

QByteArray Bytes(char c, int n)
{
    return QByteArray(n, c);
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList FilesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(root.size());
    files.sort();
    return files;
}

class FaceWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path() + QStringLiteral("/root");
        m_writer = qbx::DRef<CIVSAlarmPicThread>::adopt(new CIVSAlarmPicThread);
        m_writer->SetRootFolder(m_root);
        m_writer->SetClock([] { return QDateTime(QDate(2014, 5, 6), QTime(9, 3, 7, 15)); });
        ASSERT_EQ(m_writer->SetListener(nullptr), -1);
        ASSERT_EQ(m_writer->SetListener(&m_listener), 0);
        ASSERT_EQ(m_writer->Start(), 0);
    }
    void TearDown() override { m_writer->Stop(); }

    int Push(const FaceAlarm& alarm, const char* camera = kCamera, int type = 579)
    {
        const QByteArray pic = alarm.PicData();
        const int id = m_writer->StorePicData(reinterpret_cast<const unsigned char*>(pic.constData()), pic.size());
        if (id < 0)
            return id;
        auto info = qbx::DRef<AddIvsPicInfo>::adopt(new AddIvsPicInfo);
        info->strCameraId = camera;
        info->strDeviceName = "Gate device";
        info->strChannelName = "Gate channel";
        info->nAlarmType = type;
        info->nPicBlockId = id;
        info->nTime = 1399366987;
        const QByteArray data = alarm.AlarmData();
        memcpy(info->alarmData, data.constData(), size_t(data.size()));
        return m_writer->PushMsg(info.get());
    }
    // A marker alarm after others: once its notice arrived, the ones before were handled.
    void PushMarkerAndWait(int noticesBefore)
    {
        FaceAlarm marker;
        marker.face = Bytes('M', 10);
        ASSERT_EQ(Push(marker, "marker"), 0);
        ASSERT_TRUE(m_listener.WaitNotices(noticesBefore + 1));
        QDir(m_root + QStringLiteral("/FaceDetect/marker")).removeRecursively();
    }

    QTemporaryDir m_dir;
    QString m_root;
    rmtest::FaceTestListener m_listener;
    qbx::DRef<CIVSAlarmPicThread> m_writer;
};

TEST_F(FaceWriter, AlarmWithoutCandidatesWritesOneFaceDetectPicture)
{
    FaceAlarm alarm;
    alarm.face = Bytes('F', 300);
    ASSERT_EQ(Push(alarm), 0);
    ASSERT_TRUE(m_listener.WaitNotices(1));
    const QString name = QStringLiteral("/FaceDetect/17$1$0$2/1/[2014_05_06]_[09_03_07_015]_[279]_[0].jpg");
    EXPECT_EQ(FilesUnder(m_root), QStringList{name});
    EXPECT_EQ(ReadAll(m_root + name), alarm.face);
    ASSERT_EQ(m_listener.faces.size(), 1u);
    EXPECT_EQ(m_listener.faces[0].camera, kCamera);
    EXPECT_EQ(QString::fromStdString(m_listener.faces[0].path), m_root + name);
    EXPECT_TRUE(m_listener.matches.empty());
    EXPECT_EQ(m_writer->Pool()->FreeBlocks(), m_writer->Pool()->AllocatedBlocks());
}

TEST_F(FaceWriter, SevenCandidatesGiveFiveCandidatePicturesAndOneMatch)
{
    FaceAlarm alarm;
    alarm.face = Bytes('F', 500);
    for (int i = 0; i < 7; ++i) {
        Candidate c;
        c.name = i == 0 ? "Lin Mei" : "other";
        c.idCode = i == 0 ? "ID-0042-77" : "x";
        c.sex = i == 0 ? 1 : 0;
        c.similarity = (unsigned char)(90 - i);
        c.picture = Bytes(char('a' + i), 100 + i);
        alarm.candidates << c;
    }
    ASSERT_EQ(Push(alarm), 0);
    ASSERT_TRUE(m_listener.WaitNotices(2));

    const QString stamp = QStringLiteral("[2014_05_06]_[09_03_07_015]_[279]_[0]");
    const QString rec = QStringLiteral("/FaceRecognition/17$1$0$2/1//") + stamp;
    QStringList expected = {QStringLiteral("/FaceDetect/17$1$0$2/1/") + stamp + QStringLiteral(".jpg")};
    for (int i = 0; i < 5; ++i)
        expected << QStringLiteral("/FaceRecognition/17$1$0$2/1/") + stamp + QStringLiteral("_Candidate_%1.jpg").arg(i);
    expected << QStringLiteral("/FaceRecognition/17$1$0$2/1/") + stamp + QStringLiteral("_Detect.jpg");
    expected.sort();
    EXPECT_EQ(FilesUnder(m_root), expected);

    ASSERT_EQ(m_listener.matches.size(), 1u);
    const Wyn::MatchPicInfo& m = m_listener.matches[0];
    EXPECT_EQ(QString::fromStdString(m.strDetectPic), m_root + rec + QStringLiteral("_Detect.jpg"));
    EXPECT_EQ(ReadAll(QString::fromStdString(m.strDetectPic)), alarm.face);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(QString::fromStdString(m.strCandidatePic[i]),
                  m_root + rec + QStringLiteral("_Candidate_%1.jpg").arg(i));
        EXPECT_EQ(ReadAll(QString::fromStdString(m.strCandidatePic[i])), alarm.candidates[i].picture);
    }
    EXPECT_EQ(ReadAll(m_root + rec + QStringLiteral("_Candidate_4.jpg")), alarm.candidates[4].picture);
    const unsigned char similarities[5] = {90, 89, 88, 87, 86};
    EXPECT_EQ(0, memcmp(m.bySimilarity, similarities, 5));
    EXPECT_EQ(m.strName, "Lin Mei");
    EXPECT_EQ(m.strIdCode, "ID-0042-77");
    EXPECT_EQ(m.strSex, "woman");
    EXPECT_EQ(m.strDeviceName, "Gate device");
    EXPECT_EQ(m.strChannelName, "Gate channel");
    EXPECT_EQ(m.strCameraId, kCamera);
    EXPECT_EQ(m.nTime, 1399366987);
    ASSERT_EQ(m_listener.faces.size(), 1u);
}

TEST_F(FaceWriter, SecondAlarmInTheSameMillisecondReplacesTheFirstFiles)
{
    FaceAlarm first;
    first.face = Bytes('1', 200);
    FaceAlarm second;
    second.face = Bytes('2', 150);
    ASSERT_EQ(Push(first), 0);
    ASSERT_EQ(Push(second), 0);
    ASSERT_TRUE(m_listener.WaitNotices(2));
    const QStringList files = FilesUnder(m_root);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(ReadAll(m_root + files[0]), second.face);
}

TEST_F(FaceWriter, AlarmsThatAreNotFacePicturesLeaveNoFileAndFreeTheirBlocks)
{
    FaceAlarm untagged;
    untagged.face = Bytes('F', 20000);
    untagged.tag = "JPGPIC";
    ASSERT_EQ(Push(untagged), 0);
    FaceAlarm otherType;
    otherType.face = Bytes('F', 100);
    ASSERT_EQ(Push(otherType, kCamera, 578), 0);
    auto other = qbx::DRef<qbx::DMessage>::adopt(new qbx::DMessage(5));
    ASSERT_EQ(m_writer->PushMsg(other.get()), 0);
    PushMarkerAndWait(0);
    EXPECT_TRUE(FilesUnder(m_root).filter(QStringLiteral("17$1$0$2")).isEmpty());
    EXPECT_EQ(m_listener.faces.size(), 1u); // the marker's
    EXPECT_EQ(m_writer->Pool()->FreeBlocks(), m_writer->Pool()->AllocatedBlocks());
}

TEST_F(FaceWriter, PicturesOutsideThePayloadAreNotWritten)
{
    // The face picture reaches one byte past the payload: neither it nor its
    // copy under FaceRecognition is written, so no notice at all.
    FaceAlarm badFace;
    badFace.face = Bytes('F', 100);
    badFace.faceOffsetShift = 51; // payload: 100 face bytes and 50 candidate bytes
    Candidate c;
    c.picture = Bytes('c', 50);
    badFace.candidates << c;
    ASSERT_EQ(Push(badFace), 0);

    // A good face with a candidate whose picture points past the payload:
    // the face notice comes, the match notice does not.
    FaceAlarm badCandidate;
    badCandidate.face = Bytes('G', 100);
    Candidate far;
    far.picture = Bytes('d', 50);
    far.offsetShift = 1000000;
    badCandidate.candidates << far;
    ASSERT_EQ(Push(badCandidate, "cam2"), 0);

    PushMarkerAndWait(1);
    ASSERT_EQ(m_listener.faces.size(), 2u);
    EXPECT_EQ(m_listener.faces[0].camera, "cam2");
    EXPECT_TRUE(m_listener.matches.empty());
    EXPECT_TRUE(FilesUnder(m_root + QStringLiteral("/FaceDetect/17$1$0$2")).isEmpty());
}

TEST_F(FaceWriter, CameraIdWithAPathStaysOneFolderUnderTheRoot)
{
    struct Case {
        const char* camera;
    };
    const Case cases[] = {{"../../escape"}, {"/etc/passwd"}, {".."}, {"a/../../b"}};
    int n = 0;
    for (const Case& c : cases) {
        FaceAlarm alarm;
        alarm.face = Bytes('F', 10);
        ASSERT_EQ(Push(alarm, c.camera), 0);
        ASSERT_TRUE(m_listener.WaitNotices(++n)) << c.camera;
        const QString path = QString::fromStdString(m_listener.faces.back().path);
        const QString rel = path.mid(m_root.size() + QStringLiteral("/FaceDetect/").size());
        EXPECT_TRUE(path.startsWith(m_root + QStringLiteral("/FaceDetect/"))) << c.camera;
        EXPECT_EQ(rel.count(QLatin1Char('/')), 2) << c.camera << " " << rel.toStdString();
        EXPECT_FALSE(rel.split(QLatin1Char('/')).contains(QStringLiteral(".."))) << c.camera;
    }
    // Nothing outside the root.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"root"});
}

TEST_F(FaceWriter, PictureDataLargerThanTheWorkBufferIsRefusedAtStore)
{
    QByteArray big(CIVSAlarmPicThread::kWorkBufferSize + 1, 'x');
    EXPECT_EQ(m_writer->StorePicData(reinterpret_cast<const unsigned char*>(big.constData()), big.size()), -1);
    big.chop(1);
    EXPECT_GE(m_writer->StorePicData(reinterpret_cast<const unsigned char*>(big.constData()), big.size()), 0);
}

} // namespace

namespace {

// Holds the writer inside its first face notice until released.
class GatedListener : public Wyn::CIvsAlarmListen {
public:
    void OnFaceNotify(const char*, const char*) override
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_inside = true;
        m_cv.notify_all();
        m_cv.wait(lock, [&] { return m_open; });
    }
    void OnMatchNotify(Wyn::MatchPicInfo*) override {}
    bool WaitInside()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_cv.wait_for(lock, std::chrono::seconds(5), [&] { return m_inside; });
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_open = true;
        m_cv.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    bool m_inside = false;
    bool m_open = false;
};

qbx::DRef<AddIvsPicInfo> NoPicture()
{
    auto info = qbx::DRef<AddIvsPicInfo>::adopt(new AddIvsPicInfo);
    info->nAlarmType = 579;
    info->nPicBlockId = -1;
    return info;
}

} // namespace

// The writer's queue: messages wait in order behind the one in hand, at most
// 1024 of them; null messages and pushes before the start or after the stop fail.
TEST(FaceWriterQueue, HoldsAtMostTheBoundAndRefusesWhenStopped)
{
    QTemporaryDir dir;
    auto writer = qbx::DRef<CIVSAlarmPicThread>::adopt(new CIVSAlarmPicThread);
    writer->SetRootFolder(dir.path());
    GatedListener gate;
    writer->SetListener(&gate);
    EXPECT_EQ(-1, writer->PushMsg(NoPicture().get())) << "not started";
    ASSERT_EQ(0, writer->Start());
    EXPECT_EQ(-1, writer->Start());
    EXPECT_EQ(-1, writer->PushMsg(nullptr));

    FaceAlarm alarm;
    alarm.face = QByteArray(16, 'F');
    const QByteArray pic = alarm.PicData();
    const int id = writer->StorePicData(reinterpret_cast<const unsigned char*>(pic.constData()), pic.size());
    ASSERT_GE(id, 0);
    auto first = qbx::DRef<AddIvsPicInfo>::adopt(new AddIvsPicInfo);
    first->strCameraId = kCamera;
    first->nAlarmType = 579;
    first->nPicBlockId = id;
    const QByteArray data = alarm.AlarmData();
    memcpy(first->alarmData, data.constData(), size_t(data.size()));
    ASSERT_EQ(0, writer->PushMsg(first.get()));
    ASSERT_TRUE(gate.WaitInside());

    for (int i = 0; i < CIVSAlarmPicThread::kMaxWaiting; ++i)
        ASSERT_EQ(0, writer->PushMsg(NoPicture().get())) << i;
    auto refused = NoPicture();
    EXPECT_EQ(-1, writer->PushMsg(refused.get()));
    EXPECT_EQ(1, refused->refcount()) << "a refused message is not held";

    gate.Open();
    writer->Stop();
    EXPECT_EQ(-1, writer->PushMsg(NoPicture().get())) << "stopped";
}
