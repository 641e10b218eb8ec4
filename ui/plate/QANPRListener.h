#pragma once
// Bridge of the plate-monitor component's listener: every call becomes a
// signal; a completed car set is decoded into images first, on the calling
// (pool) thread.
#include <QObject>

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
    // The receiver of sgnPushANPRDataToCtrl keeps or releases the record;
    // 1 while any receiver is connected, so the record is not pooled under it.
    int OnPushANPRData(int sessionId, const char* channelId, ICCarPicInfo* record) override;
    int OnPCSClose(int result) override;
    int OnPCSLogin(int result) override;
    int OnDpalarmNotify(void* alarm) override;
    int OnWantedNotify(void* wanted) override;
    int OnGetEmapIpAddress(char* address, int port) override;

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
};

} // namespace Wyn
