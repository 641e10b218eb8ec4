#pragma once
// Sends shares (channels with a remark) to other operators who are online,
// and brings the shares they send to this operator to the screen: the
// online-user dialog, the received-share list and the SDK's general module.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

#include "sdk/Src/PavoRecordsGeneral.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "ui/RealMonitor/IAlarmSendCtrl.h"

namespace Pavo {
class IPavoEntity;
class IPavoGeneral;
} // namespace Pavo

class QWidget;

namespace Wyn {

class CFLSendAlarmListDlg;
class IDeviceInfoComponent;
class QRealMonitorUserNotify;

class QAlarmSendCtrl : public QObject, public IAlarmSendCtrl {
    Q_OBJECT
public:
    explicit QAlarmSendCtrl(QObject* parent = nullptr);
    ~QAlarmSendCtrl() override;

    // Creates both dialogs once, with the controller's parent as their parent.
    void CreateDialogs();
    // Registers with the general module and asks for the user tree; -1 for null.
    int SetPavoEntity(Pavo::IPavoEntity* entity);
    int SetDeviceInfoComponent(IDeviceInfoComponent* component);
    void SetRealMonitorCtrl(QWidget* liveView);
    void UnInit();
    // Received plate-picture shares are not listed while set.
    void SetSkipPictureShares(bool on) { m_bSkipPicShares = on; }

    // Runs on the SDK's callback thread: copies the notice and queues it.
    static int PavoMsgCallBack(int, Pavo::PavoCBMessage* msg, void* user);

    QRealMonitorUserNotify* UserNotifyDlg() const { return m_pUserNotify; }
    CFLSendAlarmListDlg* SendAlarmListDlg() const { return m_pList; }
    QString UserOrgText() const { return m_strUserOrg; }

    // IAlarmSendCtrl
    void Release() override;
    void SetLiveView(QWidget* liveView) override { SetRealMonitorCtrl(liveView); }
    QMetaObject::Connection ConnectOpenShareVideo(QObject* receiver, std::function<void(QStringList, QWidget*)> slot,
                                                  Qt::ConnectionType type) override;
    QMetaObject::Connection ConnectOpenANPRPicVideo(QObject* receiver, std::function<void(QStringList)> slot,
                                                    Qt::ConnectionType type) override;

signals:
    void sgnHandlePavoMessage(int nCmd, Pavo::PavoCBMessage* cbMsg);
    void sngOpenShareVideo(QStringList ChannelIDList, QWidget* pShareVideoSrc);
    void sngOpenANPRPicVideo(QStringList ChannelIDList);
    void sngOpenSharePlaybackVideo(QString ChannelID, int Src, QString strTime);

public slots:
    void OnHandlePavoMessage(int nCmd, Pavo::PavoCBMessage* cbMsg);
    void OnsetUserOrgInfo(Pavo::UserOrgInfoMsg* msg);
    void OnSetVideoShareInfo(Pavo::ShareVideoNotifyMsg* msg);
    void OnChangeUserSatus(Pavo::UserStateNotifyMsg* msg);
    // Takes over records (allocated with new[]) in every case.
    void OnOpenUserNotifyDlg(QWidget* pShareVideoSrc, Pavo::ShareVideoInfo* pShareVideoInfo, int nCount) override;
    void OnOpenANPRUserNotifyDlg(QStringList strCameraidList) override;
    void OnVideoShare(Pavo::ShareVideoInfo* pVideoInfo, int nVideoCount, int* pUserId, int nUserCount,
                      const char* szMsg);
    void OnShowAlarmSendDlg(QWidget* pShareVideoSrc) override;
    void OnOpenShareVideoByChannelID(QStringList ChannelIDList);
    void OnOpenSharePlaybackVideo(QString ChannelID, int Src, QString strTime);

private:
    void BuildTreeOnce();

    Pavo::IPavoGeneral* m_pGeneral = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QRealMonitorUserNotify* m_pUserNotify = nullptr;
    CFLSendAlarmListDlg* m_pList = nullptr;
    QString m_strUserOrg;
    QString m_strShareMessage;
    int m_nUserId = 0;
    std::vector<Pavo::ShareVideoInfo> m_received;
    int m_nState = 0;
    bool m_bTreeBuilt = false;
    char m_szSender[64] = {};
    QPointer<QWidget> m_pShareSrc;
    QPointer<QWidget> m_pRealMonitor;
    bool m_bSkipPicShares = false;
};

// A channel id from a peer is taken only when it cannot name a path: no
// '/', '\\', "..", and no control characters.
bool IsCleanChannelId(const char* id, size_t width);

} // namespace Wyn
