#pragma once
// Bridge of the plate-monitor component's listener: every call becomes a
// signal; a completed car set is decoded into images first, on the calling
// (pool) thread.
#include <QObject>

#include <condition_variable>
#include <mutex>
#include <set>

#include "components/ANPRMonitor/IANPRMonitorListener.h"
#include "ui/plate/QImageNotify.h"

namespace Wyn {

class QANPRListener : public QObject, public IANPRMonitorListener {
    Q_OBJECT
public:
    explicit QANPRListener(QObject* parent = nullptr);

    int OnGetANPRMonitorResult(int result, long sessionId, long filter) override;
    int OnCloseANPRMonitorResult(int result, long sessionId, long filter) override;
    int OnANPRMonitorRtpState(int result, long sessionId, long filter) override;
    // Records of the sessions added here go to sgnPushANPRDataToCtrl, whose
    // receiver keeps or releases them (1); others are ignored (0): the
    // listener of another grid owns them.
    int OnPushANPRData(int sessionId, const char* channelId, ICCarPicInfo* record) override;
    int OnPCSClose(int result) override;
    int OnPCSLogin(int result) override;
    int OnDpalarmNotify(void* alarm) override;
    int OnWantedNotify(void* wanted) override;
    int OnGetEmapIpAddress(char* address, int port) override;

    // The sessions its grid opened; any thread. A record may come before its
    // session's number is known to the grid: between BeginOpen and EndOpen a
    // record of an unknown session waits (at most kOpenWaitMs) for the open to end.
    void BeginOpen();
    void EndOpen(int sessionId);
    void AddSession(int sessionId);
    void DelSession(int sessionId);
    bool HasSession(int sessionId);

signals:
    long sgnGetANPRMonitorResult(int result, long sessionid, long callbackstate);
    long sgnCloseANPRMonitorResult(int result, long sessionid, long callbackstate);
    long sgnANPRMonitorRtpState(int result, long sessionid, long callbackstate);
    long sgnPushANPRDataToCtrl(int sessionid, const char* cameraid, void* pCarInfo, QImageNotifyPtr imageNotify);
    long sgnPCSClose(int result);
    long sgnPCSLogin(int result);
    long sgnDpalarmNotify(void* pDpalarmInfo);
    long sgnWantedNotify(void* pWantedInfo);
    long sgnGetEmapIpAddress(void* pIpStr, int iPort);

private:
    static const int kOpenWaitMs = 3000;
    bool OwnsSession(int sessionId);

    std::mutex m_sessionLock;
    std::condition_variable m_opened;
    std::set<int> m_sessions;
    int m_opening = 0;
};

} // namespace Wyn
