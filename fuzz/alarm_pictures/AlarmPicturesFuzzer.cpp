// The first input byte picks the path, the rest are its bytes:
//   0 an alarm's picture file (picture, event information, length trailer)
//     as the alarm picture dialog reads it: the rule drawer's loader, then
//     the picture decoded and scaled to the dialog's label as it draws it;
//   1 a snapshot as the snapshot window takes it (its size shown);
//   2 a face alarm for the face picture writer: a camera id, the face
//     block's picture places and candidates, then the picture data.
// Pictures are decoded as the dialogs decode them, with the bound on the
// pixels a picture may claim. The bay picture dialog hands its pictures to a web view by address and
// decodes none itself: its bytes are not read here.
// Oracle: a loaded alarm picture lies inside the file before its trailer, and
// a decoded one scales to the label's size; the snapshot window refuses
// exactly the empty or cut snapshots and shows the size the picture decodes
// to; the face writer writes only under its root, at most one face and five
// candidate files an alarm, each holding exactly the bytes one of the
// record's places names inside the payload; no picture takes seconds.
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "components/recordaccess/SnapPicInfo.h"
#include "fuzz/common/ScratchFolder.h"
#include "hub/ClientInfo.h"
#include "protocol/CFLIvsAlarmTypes.h"
#include "qbx/DPrintLog.h"
#include "qbx/DRefObj.h"
#include "ui/RealMonitor/face/AddIvsPicInfo.h"
#include "ui/RealMonitor/face/CIVSAlarmPicThread.h"
#include "ui/RealMonitor/face/CIvsAlarmListen.h"
#include "ui/RealMonitor/face/MatchPicInfo.h"
#include "ui/common/PictureFile.h"
#include "ui/common/QIvsPicRuleDrawer.h"
#include "ui/localres/CapPicInfo.h"
#include "ui/localres/QSnapPicCtrl.h"

namespace {

void Fail(const char* what)
{
    fprintf(stderr, "alarm_pictures: %s\n", what);
    abort();
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void AlarmPicture(const QString& path, const uint8_t* data, size_t size)
{
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    Wyn::QIvsPicRuleDrawer drawer;
    if (drawer.LoadPicInfo(QFile::encodeName(path).constData()) != 0)
        return;
    const int length = drawer.GetPicLen();
    if (length < 0 || size_t(length) > size - 8 || (length > 0 && !drawer.GetPicData()) ||
        memcmp(drawer.GetPicData(), data, size_t(length)) != 0)
        Fail("loaded picture is not the file's head before its trailer");
    // As the dialog draws it, into its 493 x 370 label.
    QPixmap picture;
    if (PictureFile::LoadData(drawer.GetPicData(), length, &picture)) {
        if (picture.width() <= 0 || picture.height() <= 0)
            Fail("a decoded picture without a size");
        const QPixmap scaled = picture.scaled(493, 370, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (scaled.size() != QSize(493, 370))
            Fail("picture not scaled to the label");
    }
}

// The picture of bytes when it claims no more pixels than a camera takes.
QImage Bounded(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QSize claimed = reader.size();
    // A GIF is decoded at the size of its screen.
    if (bytes.size() >= 10 && bytes.startsWith("GIF8"))
        claimed = claimed.expandedTo(
            QSize(int(uchar(bytes[6])) | int(uchar(bytes[7])) << 8, int(uchar(bytes[8])) | int(uchar(bytes[9])) << 8));
    if (qAbs(qint64(claimed.width())) * qAbs(qint64(claimed.height())) > PictureFile::kMaxPixels)
        return QImage();
    return reader.read();
}

void Snapshot(Wyn::QSnapPicCtrl* window, const uint8_t* data, size_t size)
{
    if (size < 2)
        return;
    CapPicInfo_t picture;
    // The announced length: the bytes' own, or cut, or past them.
    const int shift = int(int8_t(data[0]));
    picture.bytes = QByteArray(reinterpret_cast<const char*>(data + 1), int(size - 1));
    picture.nLength = shift == 0 ? picture.bytes.size() : picture.bytes.size() + shift;
    Wyn::ClientInfo client;
    Wyn::SnapPicInfo info;
    info.strChnlName = "channel";
    info.strDevName = "device";
    QLabel* shown = window->findChild<QLabel*>(QStringLiteral("m_editPictureSize"));
    if (!shown)
        Fail("no picture size field");
    shown->setText(QStringLiteral("none"));
    const bool bad = picture.nLength <= 0 || picture.bytes.size() < picture.nLength || picture.bytes.at(0) == 0;
    const int rc = window->SetSnapInfo(&picture, &client, &info);
    if (rc != (bad ? -1 : 0))
        Fail("snapshot refused or taken against its bytes");
    if (bad)
        return;
    const QImage decoded = Bounded(picture.bytes.left(picture.nLength));
    const QString expected =
        decoded.isNull() ? QStringLiteral("none") : QStringLiteral("%1*%2").arg(decoded.width()).arg(decoded.height());
    if (shown->text() != expected)
        Fail("shown size is not the picture's");
}

struct Listener : Wyn::CIvsAlarmListen {
    std::mutex mutex;
    std::condition_variable changed;
    int markers = 0;
    void OnFaceNotify(const char* camera, const char*) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (strcmp(camera, "marker") == 0)
            ++markers;
        changed.notify_all();
    }
    void OnMatchNotify(Wyn::MatchPicInfo*) override {}
    bool Wait(int count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(8), [&] { return markers >= count; });
    }
};

uint32_t Le32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void Put32(unsigned char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = (unsigned char)(v >> (8 * i));
}

// One alarm pushed to the writer; false when it could not be queued.
bool Push(Wyn::CIVSAlarmPicThread* writer, const std::string& camera, const QByteArray& pictureData,
          const unsigned char* faceBlock, size_t blockLength)
{
    const int id =
        writer->StorePicData(reinterpret_cast<const unsigned char*>(pictureData.constData()), pictureData.size());
    if (id < 0)
        return false;
    auto info = qbx::DRef<Wyn::AddIvsPicInfo>::adopt(new Wyn::AddIvsPicInfo);
    info->strCameraId = camera;
    info->strDeviceName = "device";
    info->strChannelName = "channel";
    info->nAlarmType = IVS_ALARM_FACE;
    info->nPicBlockId = id;
    info->nTime = 1399366987;
    memcpy(info->alarmData, faceBlock, blockLength < sizeof info->alarmData ? blockLength : sizeof info->alarmData);
    if (writer->PushMsg(info.get()) != 0) {
        writer->DropPicData(id);
        return false;
    }
    return true;
}

// What one face alarm may have left in the writer's folder.
struct Written {
    const QString& root;
    const QByteArray* payload;
    const std::vector<std::pair<int64_t, int64_t>>* places;
    int files = 0;
};
Written* g_written = nullptr;

// One walk over the writer's folder, deepest first: each file is checked and
// removed, each folder below it removed once empty (the root too, as the
// writer finds it at an alarm's start).
int CheckAndRemove(const char* name, const struct stat*, int kind, struct FTW* at)
{
    if (at->level == 0)
        return 0;
    if (kind == FTW_DP) {
        rmdir(name);
        return 0;
    }
    const Written& w = *g_written;
    const QString path = QFile::decodeName(name);
    if (!path.startsWith(w.root + QLatin1Char('/')))
        Fail("a picture written outside the root");
    if (!path.startsWith(w.root + QStringLiteral("/FaceDetect/marker/"))) {
        ++g_written->files;
        const QByteArray content = ReadAll(path);
        bool named = false;
        for (const auto& p : *w.places)
            named = named || (p.first >= 0 && p.second >= 0 && p.first + p.second <= w.payload->size() &&
                              w.payload->mid(int(p.first), int(p.second)) == content);
        if (!named)
            Fail("a picture file holds bytes no place of the record names");
    }
    unlink(name);
    return 0;
}

void FaceAlarm(const uint8_t* data, size_t size)
{
    static const int kFacePicOffset = 600, kCandidateNum = 852, kCandidateBase = 856, kCandidateSize = 2072;
    // The writer's folder, walked after each alarm: nothing else is in it.
    static const QString* dir = [] {
        auto* path = new QString(QString::fromStdString(fuzzkit::ScratchFolder("pictures")) + QStringLiteral("/faces"));
        if (mkdir(QFile::encodeName(*path).constData(), 0700) != 0)
            abort();
        return path;
    }();
    static Listener* listener = new Listener;
    static Wyn::CIVSAlarmPicThread* writer = [] {
        auto* w = new Wyn::CIVSAlarmPicThread; // lives as long as the process
        w->SetRootFolder(*dir + QStringLiteral("/root"));
        w->SetClock([] { return QDateTime(QDate(2014, 5, 6), QTime(9, 3, 7, 15)); });
        w->SetListener(listener);
        w->Start();
        return w;
    }();
    static int markers = 0;
    static std::vector<unsigned char> block(Wyn::CIVSAlarmPicThread::kFaceBlockSize);
    // camera id length, camera id, tag switch, face place, candidate count and places, payload.
    if (size < 2)
        return;
    size_t at = 0;
    const size_t cameraLength = data[at++] % 48;
    if (size < at + cameraLength + 1 + 12)
        return;
    const std::string camera(reinterpret_cast<const char*>(data + at), cameraLength);
    at += cameraLength;
    // The marker's camera is the harness's own: an alarm of it would be counted as the marker.
    if (std::strcmp(camera.c_str(), "marker") == 0)
        return;
    const bool tagged = (data[at++] & 1) == 0;
    std::fill(block.begin(), block.end(), 0);
    std::vector<std::pair<int64_t, int64_t>> places;
    for (int i = 0; i < 3; ++i, at += 4)
        Put32(&block[size_t(kFacePicOffset + 4 * i)], Le32(data + at));
    places.emplace_back(int32_t(Le32(&block[kFacePicOffset])), int32_t(Le32(&block[kFacePicOffset + 4])));
    const int32_t candidates = int32_t(Le32(&block[kCandidateNum]));
    for (int i = 0; i < 5 && i < candidates && size >= at + 8 + 2; ++i, at += 10) {
        unsigned char* c = &block[size_t(kCandidateBase + kCandidateSize * i)];
        memcpy(c + 56, data + at, 8);
        c[53] = data[at + 8];
        c[1656] = data[at + 9];
        memset(c, 'N', 19);
        places.emplace_back(int32_t(Le32(c + 56)), int32_t(Le32(c + 60)));
    }
    const QByteArray payload(reinterpret_cast<const char*>(data + at), int(size - at));
    QByteArray pictureData = (tagged ? QByteArray("IVSPIC") : QByteArray("IVSPIX")) + QByteArray(122, '\0') + payload;

    const QString root = *dir + QStringLiteral("/root");
    if (!Push(writer, camera, pictureData, block.data(), block.size()))
        return;
    // A marker alarm after it: once its notice came, this alarm was handled.
    std::vector<unsigned char> marker(Wyn::CIVSAlarmPicThread::kFaceBlockSize, 0);
    Put32(&marker[kFacePicOffset + 4], 1);
    if (!Push(writer, "marker", QByteArray("IVSPIC") + QByteArray(122, '\0') + QByteArray("M"), marker.data(),
              marker.size()) ||
        !listener->Wait(++markers))
        Fail("the writer did not come back");

    Written written{root, &payload, &places};
    g_written = &written;
    nftw(QFile::encodeName(*dir).constData(), CheckAndRemove, 16, FTW_DEPTH | FTW_PHYS);
    g_written = nullptr;
    const int files = written.files;
    // The face picture under FaceDetect and under FaceRecognition, and up to five candidates.
    if (files > 7)
        Fail("more pictures than an alarm has");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_alarm_pictures";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv); // never destroyed: the platform plugin leaks at exit
    static const QString picture =
        QString::fromStdString(fuzzkit::ScratchFolder("pictures")) + QStringLiteral("/alarm.jpg");
    static Wyn::QSnapPicCtrl* snapshot = [] {
        qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
        return new Wyn::QSnapPicCtrl;
    }();
    (void)offscreen;
    (void)app;
    if (size < 1 || size > (256 << 10))
        return 0;
    switch (data[0] % 3) {
    case 0: AlarmPicture(picture, data + 1, size - 1); break;
    case 1: Snapshot(snapshot, data + 1, size - 1); break;
    default: FaceAlarm(data + 1, size - 1); break;
    }
    return 0;
}
