#include "ui/AlarmManage/QAlarmManageDetailInfoDlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "ui/AlarmManage/QAlarmManageDetailDealWithDlg.h"
#include "ui/AlarmManage/QAlarmManageDetailListDlg.h"
#include "ui/AlarmManage/QAlarmManageDetailPlayDlg.h"
#include "ui/AlarmManage/QAlarmManageRealVideoDlg.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

QAlarmManageDetailInfoDlg::QAlarmManageDetailInfoDlg(QWidget* parent)
    : QBmpDialog(parent), m_labelTitle(new QLabel(this)), m_btnClose(new QPushButton(this)),
      m_pAlarmManageDetailListDlg(new QAlarmManageDetailListDlg(this)),
      m_pAlarmManageDetailPlayDlg(new QAlarmManageDetailPlayDlg(this)),
      m_pAlarmManageAlarmDealWithDlg(new QAlarmManageDetailDealWithDlg(this))
{
    setWindowFlags(windowFlags() | Qt::Dialog);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmManageDetailInfoDlg"));
    setFixedSize(800, 700);
    setWindowTitle(QCoreApplication::translate("QAlarmManageDetailInfoDlg", "QAlarmManageDetailInfoDlg"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 2, 0, 0);
    auto* layout = new QVBoxLayout;
    layout->setObjectName(QStringLiteral("verticalLayout"));
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(m.left(), m.top(), m.right(), 10);
    outer->addLayout(layout);
    auto* title = new QHBoxLayout;
    title->setObjectName(QStringLiteral("horizontalLayout"));
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    m_labelTitle->setFixedHeight(20);
    m_labelTitle->setText(QCoreApplication::translate("QAlarmManageDetailInfoDlg", "Alarm detail"));
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(50, 23);
    title->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    title->addWidget(m_labelTitle);
    title->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    title->addWidget(m_btnClose);
    layout->addLayout(title);
    layout->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto* middle = new QHBoxLayout;
    middle->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_pAlarmManageDetailListDlg->setObjectName(QStringLiteral("m_pAlarmManageDetailListDlg"));
    // The form's 200 unless its radio buttons need more.
    TextWidth::AtLeast(m_pAlarmManageDetailListDlg, 200);
    m_pAlarmManageDetailPlayDlg->setObjectName(QStringLiteral("m_pAlarmManageDetailPlayDlg"));
    middle->addItem(new QSpacerItem(0, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    middle->addWidget(m_pAlarmManageDetailListDlg);
    middle->addWidget(m_pAlarmManageDetailPlayDlg, 1);
    middle->addItem(new QSpacerItem(0, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->addLayout(middle, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_pAlarmManageAlarmDealWithDlg->setObjectName(QStringLiteral("m_pAlarmManageAlarmDealWithDlg"));
    m_pAlarmManageAlarmDealWithDlg->setFixedHeight(130);
    bottom->addItem(new QSpacerItem(0, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    bottom->addWidget(m_pAlarmManageAlarmDealWithDlg, 1);
    bottom->addItem(new QSpacerItem(0, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->addLayout(bottom);
    m_pAlarmManageAlarmDealWithDlg->SetSender(ALARM_SENDER_DETAIL);

    auto* list = m_pAlarmManageDetailListDlg;
    auto* play = m_pAlarmManageDetailPlayDlg;
    connect(play, &QAlarmManageDetailPlayDlg::sgnShowTypeChanged, list, &QAlarmManageDetailListDlg::OnShowTypeChanged);
    connect(play, &QAlarmManageDetailPlayDlg::sgnStartPlay, list, &QAlarmManageDetailListDlg::OnStartPlay);
    connect(list, &QAlarmManageDetailListDlg::sgnOpenRealVideo, play, &QAlarmManageDetailPlayDlg::OnOpenRealVideo);
    connect(list, &QAlarmManageDetailListDlg::sgnOpenRecordFile, play, &QAlarmManageDetailPlayDlg::OnOpenRecordFile);
    connect(list, &QAlarmManageDetailListDlg::sgnResetPlayBtn, play, &QAlarmManageDetailPlayDlg::OnResetPlayBtn);
    connect(m_pAlarmManageAlarmDealWithDlg, &QAlarmManageDetailDealWithDlg::sgnBtnOkClicked, this,
            &QAlarmManageDetailInfoDlg::sgnAlarmDealWith);
    connect(this, &QAlarmManageDetailInfoDlg::sgnDeviceChangeGrant, play,
            &QAlarmManageDetailPlayDlg::SendChangeGrantMsg);
    connect(m_btnClose, &QPushButton::clicked, this, &QAlarmManageDetailInfoDlg::OnClose);
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
}

void QAlarmManageDetailInfoDlg::SetComponents(const AlarmDetailComponents& components)
{
    if (!components.Complete())
        return;
    m_pAlarmManageDetailPlayDlg->Init(components);
    m_pAlarmManageDetailListDlg->SetDeviceInfoComponent(components.deviceInfo);
}

int QAlarmManageDetailInfoDlg::SetMultiCast(int multicast)
{
    QAlarmManageRealVideoDlg* live =
        m_pAlarmManageDetailPlayDlg ? m_pAlarmManageDetailPlayDlg->RealVideoPane() : nullptr;
    if (!live || !live->PlayerWnd())
        return -1;
    live->PlayerWnd()->SetInstantPlaybackEnable(multicast != 0);
    return 0;
}

void QAlarmManageDetailInfoDlg::UnInit()
{
    m_pAlarmManageDetailPlayDlg->UnInit();
    m_pAlarmManageDetailListDlg->ClearDeviceInfoComponent();
}

void QAlarmManageDetailInfoDlg::SetAlarmInfo(const Alarm_Info* alarm)
{
    if (!alarm)
        return;
    // The alarm's own fields; its description and picture fields stay behind.
    Alarm_Info shown(alarm->tmAlarmTime);
    shown.nSequence = alarm->nSequence;
    shown.nDealState = alarm->nDealState;
    shown.nAlarmType = alarm->nAlarmType;
    shown.nEventKind = alarm->nEventKind;
    shown.strDevId = alarm->strDevId;
    shown.strDevName = alarm->strDevName;
    shown.strSourceId = alarm->strSourceId;
    shown.strChannelName = alarm->strChannelName;
    shown.nLevel = alarm->nLevel;
    shown.strDealIdea = alarm->strDealIdea;
    shown.vecLinkIds = alarm->vecLinkIds;
    shown.strAlarmId = alarm->strAlarmId;
    m_alarm = shown;
    m_pAlarmManageDetailPlayDlg->SetAlarmInfo(&m_alarm);
    m_pAlarmManageDetailListDlg->SetAlarmInfo(&m_alarm);
    m_pAlarmManageAlarmDealWithDlg->SetAlarmInfo(&m_alarm);
}

int QAlarmManageDetailInfoDlg::GetAlarmInfo(Alarm_Info* out) const
{
    if (!out)
        return -1;
    *out = m_alarm;
    return 0;
}

int QAlarmManageDetailInfoDlg::SetLinkChannels(const std::vector<std::string>& cameraIds)
{
    return m_pAlarmManageDetailListDlg->SetLinkCameras(cameraIds);
}

void QAlarmManageDetailInfoDlg::AddRecordFile(const RecordFile_t* entry)
{
    m_pAlarmManageDetailListDlg->AddRecordFile(entry);
}

void QAlarmManageDetailInfoDlg::Clear()
{
    m_pAlarmManageDetailListDlg->ClearLists();
    m_pAlarmManageDetailPlayDlg->StopAll();
}

void QAlarmManageDetailInfoDlg::StopAll()
{
    m_pAlarmManageDetailPlayDlg->StopAll();
}

void QAlarmManageDetailInfoDlg::QueryPicDataResultNotify(Pavo::QueryIvsbAlarmPicMsg* msg)
{
    m_pAlarmManageDetailPlayDlg->QueryPicDataResultNotify(msg);
}

void QAlarmManageDetailInfoDlg::OnConfirmResult(const QString& alarmId, const Alarm_Info& confirmed, int result)
{
    if (result != 0 || alarmId != m_alarm.strAlarmId)
        return;
    m_alarm.nDealState = confirmed.nDealState;
    m_alarm.strDealIdea = confirmed.strDealIdea;
    m_pAlarmManageAlarmDealWithDlg->SetAlarmInfo(&m_alarm);
}

void QAlarmManageDetailInfoDlg::SetEnabled(bool on)
{
    m_pAlarmManageAlarmDealWithDlg->SetEnabled(on);
}

void QAlarmManageDetailInfoDlg::DeviceChange(const char* devId, int kind)
{
    const int kDeviceRemoved = 1;
    QAlarmManageRealVideoDlg* live = m_pAlarmManageDetailPlayDlg->RealVideoPane();
    if (live && devId && kind == kDeviceRemoved)
        live->DeviceDeleted(QString::fromUtf8(devId));
}

void QAlarmManageDetailInfoDlg::DeviceStatusChange(const char* devId, int nodeType)
{
    QAlarmManageRealVideoDlg* live = m_pAlarmManageDetailPlayDlg->RealVideoPane();
    if (live && devId)
        live->DeviceStatusChange(QString::fromUtf8(devId), nodeType);
}

void QAlarmManageDetailInfoDlg::OnClose()
{
    m_pAlarmManageDetailPlayDlg->StopAll();
    hide();
}

void QAlarmManageDetailInfoDlg::closeEvent(QCloseEvent* event)
{
    m_pAlarmManageDetailPlayDlg->StopAll();
    QBmpDialog::closeEvent(event);
}

} // namespace Wyn
