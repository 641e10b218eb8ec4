#include "ui/plate/QANPRListener.h"

#include "ui/plate/JpegPicture.h"

#include <list>

#include "components/ANPRMonitor/ICCarPicInfo.h"
#include "qbx/DPrintLog.h"

namespace Wyn {

QANPRListener::QANPRListener(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<QImageNotifyPtr>("QImageNotifyPtr");
}

int QANPRListener::OnGetANPRMonitorResult(int result, long sessionId, long filter)
{
    emit sgnGetANPRMonitorResult(result, sessionId, filter);
    return 0;
}

int QANPRListener::OnCloseANPRMonitorResult(int result, long sessionId, long filter)
{
    emit sgnCloseANPRMonitorResult(result, sessionId, filter);
    return 0;
}

int QANPRListener::OnANPRMonitorRtpState(int result, long sessionId, long filter)
{
    emit sgnANPRMonitorRtpState(result, sessionId, filter);
    return 0;
}

int QANPRListener::OnPushANPRData(int sessionId, const char* channelId, ICCarPicInfo* record)
{
    if (!record)
        return -1;
    if (!OwnsSession(sessionId))
        return 0;
    QImageNotifyPtr notify = QImageNotifyPtr::adopt(new QImageNotify);
    record->Lock();
    const std::list<ANPR_PIC_DATA> pictures = record->GetPicList();
    record->Unlock();
    for (const ANPR_PIC_DATA& p : pictures) {
        if (p._ibufLen <= 0)
            continue;
        QImage* image = new QImage;
        if (JpegPicture::Decode(reinterpret_cast<const uchar*>(p._buf.data()), p._ibufLen, image)) {
            notify->m_images.append(image);
        } else {
            QBX_ERROR("QANPRListener", "picture %d of session %d does not decode (%d bytes)", p._iIndex, sessionId,
                      p._ibufLen);
            delete image;
        }
    }
    emit sgnPushANPRDataToCtrl(sessionId, channelId, record, notify);
    return 1;
}

void QANPRListener::BeginOpen()
{
    std::lock_guard<std::mutex> g(m_sessionLock);
    ++m_opening;
}

void QANPRListener::EndOpen(int sessionId)
{
    {
        std::lock_guard<std::mutex> g(m_sessionLock);
        if (m_opening > 0)
            --m_opening;
        if (sessionId > 0)
            m_sessions.insert(sessionId);
    }
    m_opened.notify_all();
}

void QANPRListener::AddSession(int sessionId)
{
    std::lock_guard<std::mutex> g(m_sessionLock);
    m_sessions.insert(sessionId);
}

void QANPRListener::DelSession(int sessionId)
{
    std::lock_guard<std::mutex> g(m_sessionLock);
    m_sessions.erase(sessionId);
}

bool QANPRListener::HasSession(int sessionId)
{
    std::lock_guard<std::mutex> g(m_sessionLock);
    return m_sessions.count(sessionId) > 0;
}

bool QANPRListener::OwnsSession(int sessionId)
{
    std::unique_lock<std::mutex> g(m_sessionLock);
    m_opened.wait_for(g, std::chrono::milliseconds(kOpenWaitMs),
                      [&] { return m_sessions.count(sessionId) > 0 || m_opening == 0; });
    return m_sessions.count(sessionId) > 0;
}

int QANPRListener::OnPCSClose(int result)
{
    emit sgnPCSClose(result);
    return 0;
}

int QANPRListener::OnPCSLogin(int result)
{
    emit sgnPCSLogin(result);
    return 0;
}

int QANPRListener::OnDpalarmNotify(void* alarm)
{
    emit sgnDpalarmNotify(alarm);
    return 0;
}

int QANPRListener::OnWantedNotify(void* wanted)
{
    emit sgnWantedNotify(wanted);
    return 0;
}

int QANPRListener::OnGetEmapIpAddress(char* address, int port)
{
    emit sgnGetEmapIpAddress(address, port);
    return 0;
}

} // namespace Wyn
