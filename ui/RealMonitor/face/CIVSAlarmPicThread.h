#pragma once
// Face picture writer: a queue thread that turns each face alarm into picture
// files under FaceDetect and FaceRecognition and tells its listener. The
// alarms are handled in order on the components' queue thread.
//
// The root that the pictures' "C:" stands for is RootFolder(): by default the
// folder "FacePictures" in the control's directory (the directory of the
// library holding this code).
#include <QDateTime>
#include <QString>
#include <atomic>
#include <functional>

#include "components/Common/CTaskThread.h"
#include "qbx/DMessage.h"
#include "qbx/DRefObj.h"

namespace Wyn {

class AddIvsPicInfo;
class CIvsAlarmListen;
class CIvsPicBlockPool;
struct MatchPicInfo;

class CIVSAlarmPicThread : public virtual qbx::DRefObj {
public:
    // Messages waiting at most; a push beyond it fails.
    static const int kMaxWaiting = 1024;
    static const int kWorkBufferSize = 1048576;
    static const int kPicHeaderSize = 128;
    static const int kFaceBlockSize = 105480;
    static const int kMaxCandidates = 5;

    CIVSAlarmPicThread();

    // 0, or -1 when already running.
    int Start();
    // Drops what still waits and joins; no handler runs after it returns.
    void Stop();
    // Queues a message (the queue holds its own reference until it is handled): 0, or -1 for a
    // null message or a full or stopped queue.
    int PushMsg(qbx::DMessage* msg);

    // -1 for a null listener, else 0.
    int SetListener(CIvsAlarmListen* listener);
    // Called on the user-interface thread; the block id, or -1 when the pool
    // is full or the data would not fit the work buffer.
    int StorePicData(const unsigned char* data, int length);
    // Frees the stored data of a message that could not be queued.
    void DropPicData(int id);

    // Set before Start.
    void SetRootFolder(const QString& folder) { m_root = folder; }
    QString RootFolder() const { return m_root; }
    static QString DefaultRootFolder();
    // The clock that names the pictures; local time by default.
    void SetClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    CIvsPicBlockPool* Pool() const { return m_pool; }

protected:
    ~CIVSAlarmPicThread() override;

private:
    struct FaceAlarmRecord;

    void Dispatch(qbx::DMessage* msg);
    void OnAddIvsPicInfo(qbx::DMessage* msg);
    void ParsePicData(AddIvsPicInfo* info, int length);
    int SaveRecognitionPics(AddIvsPicInfo* info, const FaceAlarmRecord& record, const unsigned char* payload,
                            int payloadLength);
    int SaveDetectPic(const FaceAlarmRecord& record, const unsigned char* payload, int payloadLength);

    QString Folder(const char* kind, const FaceAlarmRecord& record) const;
    QString PictureName(const QString& folder, const QDateTime& now, const FaceAlarmRecord& record) const;
    static bool WritePicture(const QString& path, const unsigned char* payload, int payloadLength, int offset,
                             int length);

    CIvsPicBlockPool* m_pool = nullptr;
    CIvsAlarmListen* m_listener = nullptr;
    unsigned char* m_work = nullptr;
    QString m_root;
    std::function<QDateTime()> m_clock;
    CTaskThread m_queue;
    std::atomic<int> m_waiting{0};
};

} // namespace Wyn
