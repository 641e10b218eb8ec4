#include "ui/VideoWnd/QLocalRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <mutex>
#include <set>
#include <vector>

#include "components/RealStream/IRealStreamComponent.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "qbx/DPrintLog.h"

namespace Wyn {

struct QLocalRecord::Sink {
    QFile file;
    QPointer<QLocalRecord> owner;
    int session = 0;
    qint64 written = 0;
    bool failed = false;
};

namespace {
// Sinks the stream thread may still write to; guarded by g_sinkLock.
std::mutex g_sinkLock;
std::set<void*> g_sinks;
} // namespace

// The component's notices, handed to the user-interface thread.
struct QLocalRecord::Bridge : IRecordAccessListen {
    QPointer<QLocalRecord> owner;
    int OnRecordStatus(int, const Record_Status_t*) override { return 0; }
    int OnRecordResult(int, const Record_Result_t* result) override
    {
        if (!result || !owner)
            return -1;
        const int session = result->sessionId, reason = result->result;
        QPointer<QLocalRecord> o = owner;
        QMetaObject::invokeMethod(
            o.data(),
            [o, session, reason] {
                if (!o)
                    return;
                // A receiver may stop the recording, which changes the map.
                std::vector<unsigned> ended;
                for (const auto& entry : o->m_records)
                    if (entry.second == session)
                        ended.push_back(unsigned(entry.first));
                for (unsigned stream : ended)
                    if (o)
                        emit o->sgnStopRecord(stream, reason);
            },
            Qt::QueuedConnection);
        return 0;
    }
};

QLocalRecord::QLocalRecord(IRealStreamComponent* live, QObject* parent) : QObject(parent), m_pLive(live) {}

QLocalRecord::~QLocalRecord()
{
    StopAll();
}

int QLocalRecord::SetRecordAccess(IRecordAccessComponent* record)
{
    if (!record)
        return -1;
    if (m_pRecord)
        return 0;
    m_pRecord = record;
    m_pBridge.reset(new Bridge);
    m_pBridge->owner = this;
    if (record->AddListener(m_pBridge.get(), -1) == 0)
        m_listening = Subscription(record, [record, bridge = m_pBridge.get()] { record->DelListener(bridge); });
    return 0;
}

int QLocalRecord::StartRecord(const QString& cameraId, int streamType, const QString& folder, int fileKind)
{
    if (!m_pLive || !m_pRecord || cameraId.isEmpty() || folder.isEmpty())
        return 0;
    const QByteArray id = cameraId.toUtf8();
    const int session = m_pLive->GetStream(id.constData(), streamType, m_pRecord->GetDataCallback(),
                                           static_cast<IRecordAccessComponent*>(m_pRecord), 0, 0);
    if (session <= 0) {
        QBX_ERROR("videownd", "record stream of %s refused: %d", id.constData(), session);
        return 0;
    }
    const QByteArray dir = QFile::encodeName(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
    const int record = m_pRecord->CreateRecordSession(session, id.constData(), dir.constData(), -1, fileKind, 0);
    if (record == 0 || record == -1) {
        m_pLive->CloseStream(session);
        return 0;
    }
    // Data that comes before the start is queued by the session.
    if (m_pRecord->StartRecordSession(record) == -1) {
        m_pRecord->StopRecordSession(record);
        m_pLive->CloseStream(session);
        return 0;
    }
    m_records[session] = record;
    return session;
}

int QLocalRecord::Start(const QString& cameraId, int streamType, const QString& filePath, int maxSeconds)
{
    if (!m_pLive || cameraId.isEmpty() || filePath.isEmpty())
        return 0;
    auto sink = std::make_shared<Sink>();
    sink->owner = this;
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    sink->file.setFileName(filePath);
    if (!sink->file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        QBX_ERROR("videownd", "record file %s not made: %s", qPrintable(filePath),
                  qPrintable(sink->file.errorString()));
        return 0;
    }
    {
        std::lock_guard<std::mutex> lock(g_sinkLock);
        g_sinks.insert(sink.get());
    }
    const QByteArray id = cameraId.toUtf8();
    const int session = m_pLive->GetStream(id.constData(), streamType, &QLocalRecord::OnData, sink.get(), 0, 0);
    if (session <= 0) {
        {
            std::lock_guard<std::mutex> lock(g_sinkLock);
            g_sinks.erase(sink.get());
        }
        sink->file.remove();
        QBX_ERROR("videownd", "record stream of %s refused: %d", id.constData(), session);
        return 0;
    }
    {
        std::lock_guard<std::mutex> lock(g_sinkLock);
        sink->session = session;
    }
    m_sinks[session] = sink;
    if (maxSeconds > 0)
        QTimer::singleShot(maxSeconds * 1000, this, [this, session] {
            if (m_sinks.count(session))
                emit sgnStopRecord(unsigned(session), Finished);
        });
    QBX_INFO("videownd", "recording %s into %s (session %d)", id.constData(), qPrintable(filePath), session);
    return session;
}

void QLocalRecord::OnData(int32_t, int32_t, const char*, int32_t, const unsigned char* data, int32_t length, void* user)
{
    if (!data || length <= 0)
        return;
    std::lock_guard<std::mutex> lock(g_sinkLock);
    if (!g_sinks.count(user))
        return;
    Sink* sink = static_cast<Sink*>(user);
    if (sink->failed)
        return;
    if (sink->file.write(reinterpret_cast<const char*>(data), length) == length) {
        sink->written += length;
        return;
    }
    sink->failed = true;
    const unsigned session = unsigned(sink->session);
    QPointer<QLocalRecord> owner = sink->owner;
    if (owner)
        QMetaObject::invokeMethod(
            owner.data(),
            [owner, session] {
                if (owner)
                    emit owner->sgnStopRecord(session, WriteFailed);
            },
            Qt::QueuedConnection);
}

int QLocalRecord::Stop(int session)
{
    auto rec = m_records.find(session);
    if (rec != m_records.end()) {
        if (m_pLive)
            m_pLive->CloseStream(session);
        m_pRecord->StopRecordSession(rec->second);
        m_records.erase(rec);
        return 0;
    }
    auto it = m_sinks.find(session);
    if (it == m_sinks.end())
        return -1;
    std::shared_ptr<Sink> sink = it->second;
    m_sinks.erase(it);
    if (m_pLive)
        m_pLive->CloseStream(session);
    std::lock_guard<std::mutex> lock(g_sinkLock);
    g_sinks.erase(sink.get());
    sink->file.close();
    QBX_INFO("videownd", "recording session %d stopped, %lld bytes", session, static_cast<long long>(sink->written));
    return 0;
}

void QLocalRecord::StopAll()
{
    while (!m_records.empty())
        Stop(m_records.begin()->first);
    while (!m_sinks.empty())
        Stop(m_sinks.begin()->first);
}

QString QLocalRecord::FilePath(int session) const
{
    auto it = m_sinks.find(session);
    return it == m_sinks.end() ? QString() : it->second->file.fileName();
}

qint64 QLocalRecord::BytesWritten(int session) const
{
    auto it = m_sinks.find(session);
    if (it == m_sinks.end())
        return -1;
    std::lock_guard<std::mutex> lock(g_sinkLock);
    return it->second->written;
}

} // namespace Wyn
