#include "ui/AlarmManage/QAlarmManageDetailPlayDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstring>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/AlarmManage/QAlarmManagePicShowDlg.h"
#include "ui/AlarmManage/QAlarmManagePlaybackDlg.h"
#include "ui/AlarmManage/QAlarmManageRealVideoDlg.h"
#include "ui/common/QCommonDevice.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QNotifyDlg.h"

namespace Wyn {

QAlarmManageDetailPlayDlg::QAlarmManageDetailPlayDlg(QWidget* parent)
    : QWidget(parent), m_pNotifyDlg(new QNotifyDlg(this)), m_pRadioRecordFile(new QRadioButton(this)),
      m_pRadioRealVideo(new QRadioButton(this)), m_pRadioPictureShow(new QRadioButton(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmManageDetailPlayDlg"));
    resize(508, 443);
    auto* layout = new QVBoxLayout(this);
    auto* radios = new QHBoxLayout;
    const struct {
        QRadioButton* radio;
        const char* name;
        const char* text;
    } forms[] = {{m_pRadioRecordFile, "m_pRadioRecordFile", QT_TR_NOOP("RecordFile")},
                 {m_pRadioRealVideo, "m_pRadioRealVideo", QT_TR_NOOP("RealVideo")},
                 {m_pRadioPictureShow, "m_pRadioPictureShow", QT_TR_NOOP("PictureShow")}};
    for (const auto& f : forms) {
        f.radio->setObjectName(QLatin1String(f.name));
        f.radio->setText(tr(f.text));
        radios->addWidget(f.radio);
        connect(f.radio, &QRadioButton::clicked, this, &QAlarmManageDetailPlayDlg::OnRadioClicked);
    }
    layout->addLayout(radios);
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("m_groupBoxDetailPlayBk"));
    layout->addWidget(box, 1);
    auto* panes = new QHBoxLayout(box);
    panes->setContentsMargins(11, 11, 11, 11);
    panes->setSpacing(6);
    m_pAlarmManageRealVideoDlg = new QAlarmManageRealVideoDlg(box);
    m_pAlarmManageRealVideoDlg->setObjectName(QStringLiteral("m_pAlarmManageRealVideoDlg"));
    m_pAlarmManagePicShowDlg = new QAlarmManagePicShowDlg(box);
    m_pAlarmManagePicShowDlg->setObjectName(QStringLiteral("m_pAlarmManagePicShowDlg"));
    m_pAlarmManagePlaybackDlg = new QAlarmManagePlaybackDlg(box);
    m_pAlarmManagePlaybackDlg->setObjectName(QStringLiteral("m_pAlarmManagePlaybackDlg"));
    panes->addWidget(m_pAlarmManageRealVideoDlg);
    panes->addWidget(m_pAlarmManagePicShowDlg);
    panes->addWidget(m_pAlarmManagePlaybackDlg);
    connect(m_pAlarmManagePlaybackDlg, &QAlarmManagePlaybackDlg::sgnStartPlay, this,
            &QAlarmManageDetailPlayDlg::sgnStartPlay);
    m_pRadioRecordFile->setChecked(true);
    ShowPane(m_pAlarmManagePlaybackDlg);
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
}

void QAlarmManageDetailPlayDlg::Init(const AlarmDetailComponents& c)
{
    m_pDeviceInfo = c.deviceInfo;
    m_pAlarmManageRealVideoDlg->Init(c.live, c.render, c.talk, c.deviceInfo, c.record, c.ptz, c.snap, c.ivsDraw);
    m_pAlarmManagePlaybackDlg->Init(c.playback, c.render, c.deviceInfo);
    m_pAlarmManagePlaybackDlg->SetIvsDrawComponent(c.ivsDraw);
}

void QAlarmManageDetailPlayDlg::UnInit()
{
    m_pAlarmManageRealVideoDlg->UnInit();
    m_pAlarmManagePlaybackDlg->UnInit();
    m_pDeviceInfo = nullptr;
}

void QAlarmManageDetailPlayDlg::SetAlarmInfo(const Alarm_Info* alarm)
{
    m_pAlarmManagePicShowDlg->SetAlarmInfo(alarm);
    m_strAlarmChannel = alarm ? alarm->strSourceId : QString();
    if (m_pAlarmManageRealVideoDlg->isVisibleTo(this))
        OpenAlarmChannel();
}

void QAlarmManageDetailPlayDlg::StopAll()
{
    m_pAlarmManageRealVideoDlg->StopVideo();
    m_pAlarmManagePlaybackDlg->StopAllPlayback();
    m_bLiveAsked = false;
}

void QAlarmManageDetailPlayDlg::OpenAlarmChannel()
{
    // The live page plays the alarm's own channel until the operator picks a linked camera.
    if (!m_bLiveAsked && !m_strAlarmChannel.isEmpty())
        OnOpenRealVideo(m_strAlarmChannel.toUtf8().constData(), 1);
}

void QAlarmManageDetailPlayDlg::QueryPicDataResultNotify(Pavo::QueryIvsbAlarmPicMsg* msg)
{
    m_pAlarmManagePicShowDlg->QueryPicDataResultNotify(msg);
}

void QAlarmManageDetailPlayDlg::ShowPane(QWidget* shown)
{
    for (QWidget* w :
         {static_cast<QWidget*>(m_pAlarmManageRealVideoDlg), static_cast<QWidget*>(m_pAlarmManagePicShowDlg),
          static_cast<QWidget*>(m_pAlarmManagePlaybackDlg)})
        w->setVisible(w == shown);
}

void QAlarmManageDetailPlayDlg::OnRadioClicked()
{
    if (sender() == m_pRadioRealVideo) {
        ShowPane(m_pAlarmManageRealVideoDlg);
        emit sgnShowTypeChanged(1);
        OpenAlarmChannel();
    } else if (sender() == m_pRadioPictureShow) {
        ShowPane(m_pAlarmManagePicShowDlg);
        emit sgnShowTypeChanged(2);
    } else {
        ShowPane(m_pAlarmManagePlaybackDlg);
        emit sgnShowTypeChanged(0);
    }
}

void QAlarmManageDetailPlayDlg::OnOpenRealVideo(const char* szCameraID, int nStreamType)
{
    if (!szCameraID)
        return;
    m_strCameraId = QString::fromUtf8(szCameraID);
    m_bLiveAsked = true;
    m_pAlarmManageRealVideoDlg->OpenRealVideo(m_strCameraId.toStdString(), nStreamType);
}

void QAlarmManageDetailPlayDlg::OnOpenRecordFile(RecordFile_t* pFileInfo)
{
    if (!pFileInfo || !m_pDeviceInfo)
        return;
    const std::string devId(pFileInfo->szDeviceId, strnlen(pFileInfo->szDeviceId, sizeof pFileInfo->szDeviceId));
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfo(devId.c_str(), &device) != 0) {
        m_pNotifyDlg->ShowNotify(tr("Device has been removed!"));
        m_pNotifyDlg->show();
        return;
    }
    const int count = m_pDeviceInfo->GetChnlCount(devId.c_str(), 1, 0);
    for (int pos = 0; pos < count; ++pos) {
        EncChannelInfo channel;
        if (m_pDeviceInfo->GetChnlInfoByIndex(devId.c_str(), 1, 0, pos, &channel) != 0 ||
            channel.nChannelIndex != pFileInfo->nChannelNo)
            continue;
        const RecordFile_t& f = *pFileInfo;
        const std::string fileName(f.szFileName, strnlen(f.szFileName, sizeof f.szFileName));
        const std::string diskId(f.szDiskId, strnlen(f.szDiskId, sizeof f.szDiskId));
        m_pAlarmManagePlaybackDlg->OpenRecordFile(channel.strChannelId.c_str(), fileName.c_str(), f.nSsId,
                                                  diskId.c_str(), f.nFileHandle, nullptr, f.nBeginTime, 0, f.nEndTime,
                                                  0);
        return;
    }
}

int QAlarmManageDetailPlayDlg::OnCloseVideo(char* szId, IDeviceInfoComponent*)
{
    std::string devId;
    QCommon::GetDeviceIdFromChannelId(m_strCameraId.toStdString(), devId);
    if (!szId || devId != szId)
        return -1;
    m_pAlarmManageRealVideoDlg->CloseRealVideo();
    return 0;
}

void QAlarmManageDetailPlayDlg::OnResetPlayBtn()
{
    m_pAlarmManagePlaybackDlg->ResetPlayBtn();
}

void QAlarmManageDetailPlayDlg::SendChangeGrantMsg()
{
    m_pAlarmManageRealVideoDlg->SendChangeGrantMsg();
}

} // namespace Wyn
