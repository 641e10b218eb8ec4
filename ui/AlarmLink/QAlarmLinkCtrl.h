#pragma once
// The alarm-linkage window: takes the analysed alarms whose scheme links
// cameras or alarm outputs, sounds or speaks them, shows itself and hands
// them to its source list, which opens the cameras in its video windows and
// switches the outputs.
#include <QPointer>

#include "components/AlarmAnalyse/IAlarmListener.h"
#include "hub/IModuleComponent.h"
#include "ui/AlarmLink/IAlarmLinkCtrl.h"
#include "ui/common/QBmpDialog.h"

class QLabel;
class QPushButton;
class QSound;

namespace Pavo {
class IPavoEntity;
struct ShareVideoInfo;
} // namespace Pavo

Q_DECLARE_METATYPE(Wyn::AlarmLinkInfo*)

namespace Wyn {

class IAlarmAnalyseComponent;
class IDeviceInfoComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITalkStreamComponent;
class QAlarmLinkControlBtnDlg;
class QAlarmLinkListShowDlg;
class QAlarmLinkVideoWndDlg;
class QAlarmSound;

class QAlarmLinkCtrl : public QBmpDialog, public IAlarmListener, public IModuleComponent, public IAlarmLinkCtrl {
    Q_OBJECT
public:
    explicit QAlarmLinkCtrl(QWidget* parent = nullptr);
    ~QAlarmLinkCtrl() override;

    // -1 without effect when any component but the device information is missing.
    int Init(Pavo::IPavoEntity* entity, IRealStreamComponent* live, IRenderComponent* render,
             ITalkStreamComponent* talk, IPtzComponent* ptz, IAlarmAnalyseComponent* analyse,
             IDeviceInfoComponent* deviceInfo, IOprLogHandleComponent* oprLog, IIvsDrawComponent* ivsDraw);
    int PlayAlarmSound(const AlarmLinkInfo* info);

    QAlarmLinkVideoWndDlg* VideoWnds() const { return m_pAlarmLinkVideoWndDlg; }
    QAlarmLinkListShowDlg* SourceList() const { return m_pAlarmLinkListShowDlg; }
    QAlarmLinkControlBtnDlg* ControlBtns() const { return m_pAlarmLinkControlBtnDlg; }
    QSound* CurrentSound() const { return m_pSound; }
    void SetSpeechWidget(QAlarmSound* speech);
    bool IsCmsLost() const { return m_bCmsLost; }

    // IAlarmListener
    int OnAlarmNotify(AlarmLinkInfo* info) override;
    int OnSaveAlarmScheme(int, long long, const char*) override { return 0; }
    int OnDelAlarmScheme(int, long long, const char*) override { return 0; }
    int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e, int, const char*) override { return 0; }
    int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e, long long, const char*, const char*) override { return 0; }
    int OnQueryIvsbPicData(Pavo::QueryIvsbAlarmPicMsg*) override { return 0; }

    // IModuleComponent
    int UnInitModule() override;
    int OnCmsDisconnected() override;
    int OnLoginComplete() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* devId, int changeType) override;
    int OnDevStatusChange(const char* id, int nodeType, int status) override;
    int OnGroupChange(int, QString) override { return 0; }

    // IAlarmLinkCtrl
    void OnDealALarmSound() override;
    int SetInstantPlaybackEnable(bool on) override;
    QMetaObject::Connection ConnectShowAlarmMgr(QObject* receiver, std::function<void()> slot,
                                                Qt::ConnectionType type) override;
    QMetaObject::Connection ConnectSoundOpen(QObject* receiver, std::function<void()> slot,
                                             Qt::ConnectionType type) override;
    QMetaObject::Connection ConnectOpenUserNotifyDlg(QObject* receiver,
                                                     std::function<void(QWidget*, Pavo::ShareVideoInfo*, int)> slot,
                                                     Qt::ConnectionType type) override;

signals:
    void sgnHandleAlarmNotify(AlarmLinkInfo* pAlarmLinkInfo);
    void sgnDisconnectCms();
    void sgnReConnectCms();
    void sgnChangeGrant();
    void sgnChangeDevice(char* szId, int operationType);
    void sgnChangeStatus(char* szId, int nodeType);
    void sgnSoundOpen();
    void sgnSoundClosed();
    void sgnShowAlarmMgr();
    void sgnOpenUserNotifyDlg(QWidget*, Pavo::ShareVideoInfo*, int);

public slots:
    void OnSendAlarmChannelID(QString str, int streamType, int ntype);
    void OnHandleAlarmNotify(AlarmLinkInfo* info);
    void OnDealALarmSound(bool bSelf);
    void OnAlarmMgrBtnClicked();
    void OnBtnClose();
    void OnShowAlarmLink();

private:
    void StopCurrentSound();

    IAlarmAnalyseComponent* m_pAlarmAnalyse = nullptr;
    QSound* m_pSound = nullptr;
    bool m_bCmsLost = false;
    QPointer<QAlarmSound> m_pSpeech;

    QLabel* label = nullptr;
    QPushButton* m_btnClose = nullptr;
    QAlarmLinkVideoWndDlg* m_pAlarmLinkVideoWndDlg = nullptr;
    QAlarmLinkListShowDlg* m_pAlarmLinkListShowDlg = nullptr;
    QAlarmLinkControlBtnDlg* m_pAlarmLinkControlBtnDlg = nullptr;
};

} // namespace Wyn
