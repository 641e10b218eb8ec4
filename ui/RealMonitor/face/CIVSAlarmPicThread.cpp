#include "ui/RealMonitor/face/CIVSAlarmPicThread.h"

#include <cstring>
#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include "ui/RealMonitor/face/AddIvsPicInfo.h"
#include "protocol/CFLIvsAlarmTypes.h"
#include "qbx/DPrintLog.h"
#include "ui/RealMonitor/face/CIvsAlarmListen.h"
#include "ui/RealMonitor/face/CIvsPicBlockPool.h"
#include "ui/RealMonitor/face/MatchPicInfo.h"
#include "ui/common/QCommonText.h"

namespace Wyn {

namespace {
// Offsets in the face block and in a candidate record.
const int kFacePicOffset = 600;
const int kFacePicLength = 604;
const int kCandidateNum = 852;
const int kCandidateBase = 856;
const int kCandidateSize = 2072;
const int kCandName = 0;
const int kCandIdCode = 20;
const int kCandSex = 53;
const int kCandPicOffset = 56;
const int kCandPicLength = 60;
const int kCandSimilarity = 1656;
const int kEventTypeBase = 300;

qint32 ReadInt32(const unsigned char* p)
{
    return qint32(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
}

std::string ReadText(const unsigned char* p, size_t limit)
{
    const char* s = reinterpret_cast<const char*>(p);
    return std::string(s, strnlen(s, limit));
}

// The fields the writer uses of the face block and of a candidate record, read one by one.
struct FaceBlockFields {
    qint32 nPicOffset;
    qint32 nPicLength;
    qint32 nCandidateNum;
};

FaceBlockFields ReadFaceBlock(const unsigned char* block)
{
    return {ReadInt32(block + kFacePicOffset), ReadInt32(block + kFacePicLength), ReadInt32(block + kCandidateNum)};
}

struct CandidateFields {
    std::string szName;
    std::string szIdCode;
    quint8 bySex;
    qint32 nPicOffset;
    qint32 nPicLength;
    quint8 bySimilarity;
};

CandidateFields ReadCandidate(const unsigned char* c)
{
    return {ReadText(c + kCandName, kCandIdCode - kCandName),
            ReadText(c + kCandIdCode, kCandSex - kCandIdCode),
            c[kCandSex],
            ReadInt32(c + kCandPicOffset),
            ReadInt32(c + kCandPicLength),
            c[kCandSimilarity]};
}
} // namespace

struct CIVSAlarmPicThread::FaceAlarmRecord {
    char szCameraId[32];
    quint32 nFileIndex;
    qint32 nFolderIndex;
    qint64 nTime;
    qint32 nEventType;
    qint32 reserved;
    unsigned char faceBlock[kFaceBlockSize];

    const unsigned char* Candidate(int i) const { return faceBlock + kCandidateBase + kCandidateSize * i; }
};

CIVSAlarmPicThread::CIVSAlarmPicThread() : m_root(DefaultRootFolder()), m_queue("IVSAlarmPic")
{
    // The local clock reading with its milliseconds, which the names carry.
    m_clock = [] { return QDateTime::currentDateTime(); };
}

CIVSAlarmPicThread::~CIVSAlarmPicThread()
{
    Stop();
    delete[] m_work;
    delete m_pool;
}

QString CIVSAlarmPicThread::DefaultRootFolder()
{
    Dl_info info{};
    QString folder;
    if (dladdr(reinterpret_cast<void*>(&CIVSAlarmPicThread::DefaultRootFolder), &info) && info.dli_fname)
        folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    return folder + QStringLiteral("/FacePictures");
}

int CIVSAlarmPicThread::Start()
{
    return m_queue.Start();
}

void CIVSAlarmPicThread::Stop()
{
    m_queue.Stop();
    m_waiting = 0;
}

int CIVSAlarmPicThread::PushMsg(qbx::DMessage* msg)
{
    if (!msg)
        return -1;
    if (m_waiting.load() >= kMaxWaiting) {
        QBX_ERROR("CIVSAlarmPicThread", "queue full (%d messages), message %d refused", kMaxWaiting, msg->GetMsgType());
        return -1;
    }
    ++m_waiting;
    qbx::DRef<qbx::DMessage> held(msg);
    if (m_queue.Post([this, held] {
            --m_waiting;
            Dispatch(held.get());
        }) != 0) {
        --m_waiting;
        return -1;
    }
    return 0;
}

void CIVSAlarmPicThread::Dispatch(qbx::DMessage* msg)
{
    // One message type; others are ignored.
    if (msg->GetMsgType() == AddIvsPicInfo::kType)
        OnAddIvsPicInfo(msg);
}

int CIVSAlarmPicThread::SetListener(CIvsAlarmListen* listener)
{
    if (!listener)
        return -1;
    m_listener = listener;
    return 0;
}

int CIVSAlarmPicThread::StorePicData(const unsigned char* data, int length)
{
    if (length > kWorkBufferSize)
        return -1;
    if (!m_pool)
        m_pool = new CIvsPicBlockPool;
    return m_pool->Store(length, data);
}

void CIVSAlarmPicThread::DropPicData(int id)
{
    unsigned char none = 0;
    if (m_pool)
        m_pool->Fetch(id, &none, 0);
}

void CIVSAlarmPicThread::OnAddIvsPicInfo(qbx::DMessage* msg)
{
    auto* info = dynamic_cast<AddIvsPicInfo*>(msg);
    if (!info)
        return;
    if (!m_work)
        m_work = new unsigned char[kWorkBufferSize];
    int length = -1;
    if (m_pool)
        length = m_pool->Fetch(info->nPicBlockId, m_work, kWorkBufferSize);
    ParsePicData(info, length);
}

void CIVSAlarmPicThread::ParsePicData(AddIvsPicInfo* info, int length)
{
    if (length <= 0 || info->nAlarmType != IVS_ALARM_FACE || length < 6 || memcmp(m_work, "IVSPIC", 6) != 0)
        return;
    auto* record = new FaceAlarmRecord;
    memset(record, 0, sizeof(*record));
    strncpy(record->szCameraId, info->strCameraId.c_str(), sizeof(record->szCameraId) - 1);
    record->nTime = info->nTime;
    record->nEventType = info->nAlarmType - kEventTypeBase;
    memcpy(record->faceBlock, info->alarmData, kFaceBlockSize);
    SaveRecognitionPics(info, *record, m_work + kPicHeaderSize, length - kPicHeaderSize);
    delete record;
}

QString CIVSAlarmPicThread::Folder(const char* kind, const FaceAlarmRecord& record) const
{
    // The camera id comes from the peer: one plain folder name, never a path.
    const QString camera = QCommon::CleanFileName(QString::fromUtf8(record.szCameraId));
    return QStringLiteral("%1/%2/%3/%4/").arg(m_root, QLatin1String(kind), camera).arg(qint64(record.nFolderIndex) + 1);
}

QString CIVSAlarmPicThread::PictureName(const QString& folder, const QDateTime& now,
                                        const FaceAlarmRecord& record) const
{
    const QDate d = now.date();
    const QTime t = now.time();
    return QString::asprintf("[%04d_%02d_%02d]_[%02d_%02d_%02d_%03d]_[%d]_[%u]", d.year(), d.month(), d.day(), t.hour(),
                             t.minute(), t.second(), t.msec(), int(record.nEventType), unsigned(record.nFileIndex))
        .prepend(folder);
}

bool CIVSAlarmPicThread::WritePicture(const QString& path, const unsigned char* payload, int payloadLength, int offset,
                                      int length)
{
    // Offsets and lengths come from the camera: only bytes inside the payload are written.
    if (offset < 0 || length < 0 || qint64(offset) + length > payloadLength)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool ok = file.write(reinterpret_cast<const char*>(payload + offset), length) == length;
    file.close();
    return ok;
}

int CIVSAlarmPicThread::SaveDetectPic(const FaceAlarmRecord& record, const unsigned char* payload, int payloadLength)
{
    if (!payload || payloadLength <= 0 || !m_listener)
        return -1;
    const QString folder = Folder("FaceDetect", record);
    QDir().mkpath(folder);
    const QString name = PictureName(folder, m_clock(), record) + QStringLiteral(".jpg");
    const FaceBlockFields face = ReadFaceBlock(record.faceBlock);
    if (!WritePicture(name, payload, payloadLength, face.nPicOffset, face.nPicLength))
        return -1;
    m_listener->OnFaceNotify(record.szCameraId, QFile::encodeName(name).constData());
    return 0;
}

int CIVSAlarmPicThread::SaveRecognitionPics(AddIvsPicInfo* info, const FaceAlarmRecord& record,
                                            const unsigned char* payload, int payloadLength)
{
    if (!payload || payloadLength <= 0 || !m_listener)
        return -1;
    SaveDetectPic(record, payload, payloadLength);
    const FaceBlockFields face = ReadFaceBlock(record.faceBlock);
    const int candidates = face.nCandidateNum;
    if (candidates <= 0)
        return 0;
    const QString folder = Folder("FaceRecognition", record);
    QDir().mkpath(folder);

    MatchPicInfo match;
    match.nTime = record.nTime;
    match.strCameraId = record.szCameraId;
    match.strChannelName = info->strChannelName;
    match.strDeviceName = info->strDeviceName;
    const CandidateFields first = ReadCandidate(record.Candidate(0));
    match.strName = first.szName;
    match.strIdCode = first.szIdCode;
    match.strSex = (first.bySex == 0 ? QObject::tr("man") : QObject::tr("woman")).toUtf8().toStdString();

    const QDateTime now = m_clock();
    // The folder ends with a separator and each name adds one, as the names have always been.
    const QString base = PictureName(folder + QLatin1Char('/'), now, record);
    const QString detect = base + QStringLiteral("_Detect.jpg");
    if (!WritePicture(detect, payload, payloadLength, face.nPicOffset, face.nPicLength))
        return -1;
    match.strDetectPic = QFile::encodeName(detect).toStdString();

    const int count = candidates < kMaxCandidates ? candidates : kMaxCandidates;
    for (int i = 0; i < count; ++i) {
        const CandidateFields c = ReadCandidate(record.Candidate(i));
        const QString name = base + QStringLiteral("_Candidate_%1.jpg").arg(i);
        if (!WritePicture(name, payload, payloadLength, c.nPicOffset, c.nPicLength))
            return -1;
        match.bySimilarity[i] = c.bySimilarity;
        if (i < 3)
            match.strCandidatePic[i] = QFile::encodeName(name).toStdString();
    }
    m_listener->OnMatchNotify(&match);
    return 0;
}

} // namespace Wyn
