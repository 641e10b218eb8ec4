#pragma once
// Local recordings of live windows: each takes its own live stream of the
// channel and writes the stream's data as it comes into a file.
#include <QObject>
#include <QString>

#include <map>
#include <memory>

#include "components/Common/Subscription.h"

namespace Wyn {

class IRealStreamComponent;
class IRecordAccessComponent;

class QLocalRecord : public QObject {
    Q_OBJECT
public:
    enum Reason { Finished = 0, WriteFailed = 1, OpenFailed = 2 };

    explicit QLocalRecord(IRealStreamComponent* live, QObject* parent = nullptr);
    ~QLocalRecord() override;

    // The recording's stream session (above 0), or 0 when the file cannot be
    // made or the stream is refused. maxSeconds 0: until Stop.
    int Start(const QString& cameraId, int streamType, const QString& filePath, int maxSeconds);
    // 0, -1 for a session that does not record.
    int Stop(int session);
    void StopAll();
    QString FilePath(int session) const;

    // From now on recordings go through the local recording component, which
    // names, writes and catalogues the files; -1 for null, a second call keeps
    // the first component.
    int SetRecordAccess(IRecordAccessComponent* record);
    // A recording of the channel into folder through the component: the
    // stream session (above 0), or 0 when nothing was started.
    int StartRecord(const QString& cameraId, int streamType, const QString& folder, int fileKind);
    qint64 BytesWritten(int session) const;

signals:
    // The recording stopped by itself (time reached or the file failed).
    void sgnStopRecord(unsigned int session, int reason);

private:
    struct Sink;
    static void OnData(int32_t sessionId, int32_t kind, const char* cameraId, int32_t streamType,
                       const unsigned char* data, int32_t length, void* user);

    struct Bridge;
    IRealStreamComponent* m_pLive = nullptr;
    std::map<int, std::shared_ptr<Sink>> m_sinks;
    IRecordAccessComponent* m_pRecord = nullptr;
    std::unique_ptr<Bridge> m_pBridge;
    Subscription m_listening;     // m_pBridge's, with m_pRecord; undone before the bridge goes
    std::map<int, int> m_records; // stream session -> recording session
};

} // namespace Wyn
