#pragma once
// The centre of the alarm detail window: radio buttons switching between the
// record-file playback, the live video of a linked camera and the alarm picture.
#include <QString>
#include <QWidget>

#include "components/Query/QueryRecords.h"
#include "ui/AlarmManage/AlarmDetailComponents.h"
#include "ui/AlarmManage/Alarm_Info.h"

class QRadioButton;

namespace Pavo {
class QueryIvsbAlarmPicMsg;
}

namespace Wyn {

class QAlarmManagePicShowDlg;
class QAlarmManagePlaybackDlg;
class QAlarmManageRealVideoDlg;
class QNotifyDlg;

class QAlarmManageDetailPlayDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmManageDetailPlayDlg(QWidget* parent = nullptr);

    void Init(const AlarmDetailComponents& components);
    void UnInit();
    void SetAlarmInfo(const Alarm_Info* alarm);
    void StopAll();
    void QueryPicDataResultNotify(Pavo::QueryIvsbAlarmPicMsg* msg);

    QAlarmManagePlaybackDlg* PlaybackPane() const { return m_pAlarmManagePlaybackDlg; }
    QAlarmManageRealVideoDlg* RealVideoPane() const { return m_pAlarmManageRealVideoDlg; }
    QAlarmManagePicShowDlg* PicturePane() const { return m_pAlarmManagePicShowDlg; }
    QRadioButton* RecordRadio() const { return m_pRadioRecordFile; }
    QRadioButton* RealRadio() const { return m_pRadioRealVideo; }
    QRadioButton* PictureRadio() const { return m_pRadioPictureShow; }
    QNotifyDlg* Notice() const { return m_pNotifyDlg; }
    QString ShownCamera() const { return m_strCameraId; }

signals:
    void sgnShowTypeChanged(int nType);
    void sgnStartPlay();

public slots:
    void OnRadioClicked();
    void OnOpenRealVideo(const char* szCameraID, int nStreamType);
    void OnOpenRecordFile(RecordFile_t* pFileInfo);
    int OnCloseVideo(char* szId, IDeviceInfoComponent* deviceInfo);
    void OnResetPlayBtn();
    void SendChangeGrantMsg();

private:
    void ShowPane(QWidget* shown);
    void OpenAlarmChannel();

    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QString m_strCameraId = QStringLiteral(" ");
    QString m_strAlarmChannel; // the source channel of the alarm shown
    bool m_bLiveAsked = false; // a live video was asked for since the alarm was opened
    QNotifyDlg* m_pNotifyDlg;
    QRadioButton* m_pRadioRecordFile;
    QRadioButton* m_pRadioRealVideo;
    QRadioButton* m_pRadioPictureShow;
    QAlarmManageRealVideoDlg* m_pAlarmManageRealVideoDlg;
    QAlarmManagePicShowDlg* m_pAlarmManagePicShowDlg;
    QAlarmManagePlaybackDlg* m_pAlarmManagePlaybackDlg;
};

} // namespace Wyn
