#include "ui/AlarmManage/QAlarmManageCtrl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QTimer>
#include <QScreen>
#include <QVBoxLayout>
#include <cstring>
#include <mutex>

#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Query/IQueryComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/AlarmManage/QAlarmManageAlarmQueryDlg.h"
#include "ui/AlarmManage/QAlarmManageAlarmShowDlg.h"
#include "ui/AlarmManage/QAlarmManageBayPicShowDlg.h"
#include "ui/AlarmManage/IvsAlarmPicture.h"
#include "components/Login/IClientInitComponent.h"
#include "ui/AlarmManage/QAlarmManageBtnControlDlg.h"
#include "ui/AlarmManage/QAlarmManageDetailInfoDlg.h"
#include "ui/AlarmManage/QAlarmManageDetailPlayDlg.h"
#include "ui/AlarmManage/QAlarmManageStateDlg.h"
#include "ui/AlarmManage/QAlarmManageSystemEventDlg.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QNotifyDlg.h"

namespace Wyn {

namespace {

// A window of fixed size moves up and left as far as it must to stay on its screen, its title first.
void KeepOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    QRect at = window->frameGeometry();
    if (at.right() > room.right())
        at.moveRight(room.right());
    if (at.bottom() > room.bottom())
        at.moveBottom(room.bottom());
    if (at.left() < room.left())
        at.moveLeft(room.left());
    if (at.top() < room.top())
        at.moveTop(room.top());
    window->move(at.topLeft());
}

} // namespace

namespace {
bool IsDeviceLevelType(int type)
{
    return (type >= 5 && type <= 12) || type == 16 || (type >= 200 && type <= 216);
}

// A storm of alarms is listed and painted at most once per tick.
const int kArrivalTickMs = 100;

void CopyText(char* to, size_t size, const QByteArray& from)
{
    const size_t n = std::min(size - 1, size_t(from.size()));
    std::memcpy(to, from.constData(), n);
    to[n] = '\0';
}
} // namespace

QAlarmManageCtrl::QAlarmManageCtrl(QWidget* parent)
    : QWidget(parent), m_pAlarmManageBtnControlDlg(nullptr), m_stkAmMg(nullptr), m_pAlarmManageAlarmShowDlg(nullptr),
      m_pAlarmManageAlarmQueryDlg(nullptr), m_pAlarmManageSystemEventDlg(nullptr), m_pNotifyDlg(nullptr),
      m_pBayPicDlg(nullptr), m_pRecordSubscriber(new QQuerySubsscriber(this)), m_pArrivalTimer(new QTimer(this))
{
    qRegisterMetaType<AlarmInfoPtr>("AlarmInfoPtr");
    qRegisterMetaType<ConfirmAnswerPtr>("ConfirmAnswerPtr");
    qRegisterMetaType<IvsPicAnswerPtr>("IvsPicAnswerPtr");
    qRegisterMetaType<Alarm_DealWith_e>("Alarm_DealWith_e");
    qRegisterMetaType<Alarm_DealWith_Sender_e>("Alarm_DealWith_Sender_e");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmManageCtrl"));
    resize(562, 352);
    setWindowTitle(tr("QAlarmManageCtrl"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(1, 0, 1, 0);
    auto* root = new QWidget(this);
    root->setObjectName(QStringLiteral("wgtRoot"));
    outer->addWidget(root);
    auto* rootLayout = new QVBoxLayout(root);
    rootLayout->setObjectName(QStringLiteral("verticalLayout"));
    rootLayout->setSpacing(0);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QWidget(root);
    top->setObjectName(QStringLiteral("wgtTop"));
    top->setMinimumHeight(100);
    rootLayout->addWidget(top);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(10, 8, 10, 3);
    m_pAlarmManageBtnControlDlg = new QAlarmManageBtnControlDlg(top);
    m_pAlarmManageBtnControlDlg->setObjectName(QStringLiteral("m_pAlarmManageBtnControlDlg"));
    m_pAlarmManageBtnControlDlg->setFixedHeight(26);
    topLayout->addWidget(m_pAlarmManageBtnControlDlg);
    m_stkAmMg = new QStackedWidget(top);
    m_stkAmMg->setObjectName(QStringLiteral("stkAmMg"));
    topLayout->addWidget(m_stkAmMg);
    const char* const pageNames[] = {"pgAmListShow", "pgAmQuery", "pgAMSystemEvent", "pgAmState"};
    const char* const layoutNames[] = {"horizontalLayout", "horizontalLayout_2", "horizontalLayout_3",
                                       "horizontalLayout_4"};
    for (int i = 0; i < 4; ++i) {
        m_pgPages[i] = new QWidget(m_stkAmMg);
        m_pgPages[i]->setObjectName(QLatin1String(pageNames[i]));
        auto* l = new QHBoxLayout(m_pgPages[i]);
        l->setObjectName(QLatin1String(layoutNames[i]));
        l->setSpacing(0);
        m_stkAmMg->addWidget(m_pgPages[i]);
    }
    m_pAlarmManageAlarmShowDlg = new QAlarmManageAlarmShowDlg(m_pgPages[0]);
    m_pAlarmManageAlarmShowDlg->setObjectName(QStringLiteral("m_pAlarmManageAlarmShowDlg"));
    m_pgPages[0]->layout()->addWidget(m_pAlarmManageAlarmShowDlg);
    m_pAlarmManageAlarmQueryDlg = new QAlarmManageAlarmQueryDlg(m_pgPages[1]);
    m_pAlarmManageAlarmQueryDlg->setObjectName(QStringLiteral("m_pAlarmManageAlarmQueryDlg"));
    m_pgPages[1]->layout()->addWidget(m_pAlarmManageAlarmQueryDlg);
    m_pAlarmManageSystemEventDlg = new QAlarmManageSystemEventDlg(m_pgPages[2]);
    m_pAlarmManageSystemEventDlg->setObjectName(QStringLiteral("m_pAlarmManageSystemEventDlg"));
    m_pgPages[2]->layout()->addWidget(m_pAlarmManageSystemEventDlg);
    // The state page is built and connected, then hidden and let go: its page stays empty.
    auto* state = new QAlarmManageStateDlg(m_pgPages[3]);
    state->setObjectName(QStringLiteral("m_pAlarmManageStateDlg"));
    m_pgPages[3]->layout()->addWidget(state);
    connect(state, &QAlarmManageStateDlg::sgnSendStateAlarmCount, this, &QAlarmManageCtrl::OnReceiveStateAlarmCount);
    connect(state, &QAlarmManageStateDlg::sgnStateSoundOpen, this, &QAlarmManageCtrl::OnStateSoundOpen);
    state->hide();
    setStyleSheet(QStringLiteral("#wgtTop{background-color:#2D3643;} #stkAmMg{background:transparent;}"
                                 " #pgAmListShow,#pgAmQuery,#pgAMSystemEvent,#pgAmState{border-top-right-radius:13px;"
                                 "border-bottom-right-radius:13px;border-bottom-left-radius:13px;}"));
    m_stkAmMg->setCurrentWidget(m_pgPages[0]);
    m_pNotifyDlg = new QNotifyDlg(this);

    connect(this, &QAlarmManageCtrl::sgnHandleAlarmNotify, this, &QAlarmManageCtrl::OnHandleAlarmNotify,
            Qt::QueuedConnection);
    m_pArrivalTimer->setSingleShot(true);
    m_pArrivalTimer->setInterval(kArrivalTickMs);
    connect(m_pArrivalTimer, &QTimer::timeout, this, &QAlarmManageCtrl::ListArrivedAlarms);
    connect(this, &QAlarmManageCtrl::sgnHandleConfirmAlarmNotify, this, &QAlarmManageCtrl::OnHandleConfirmAlarmNotify,
            Qt::QueuedConnection);
    connect(this, &QAlarmManageCtrl::sgnHandleQueryIvsbPicDataNotify, this,
            &QAlarmManageCtrl::OnHandleQueryIvsbPicDataNotify, Qt::QueuedConnection);
    // The subscriber's signal comes on the record-query thread and is taken there.
    connect(
        m_pRecordSubscriber, &QQuerySubsscriber::SgnQueryInfoNotify, this,
        [this](QueryRecFileSetPtr set) { QueueAlarmRecords(std::move(set)); }, Qt::DirectConnection);
    connect(this, &QAlarmManageCtrl::sgnHandleQueryAlarmRecordNotify, this,
            &QAlarmManageCtrl::OnHandleQueryAlarmRecordNotify, Qt::QueuedConnection);
    connect(m_pAlarmManageAlarmQueryDlg, &QAlarmManageAlarmQueryDlg::sgnDbClickedAlarmInfo, this,
            &QAlarmManageCtrl::OnDbClickedAlarmInfo);
    connect(m_pAlarmManageAlarmShowDlg, &QAlarmManageAlarmShowDlg::sgnDbClickedAlarmInfo, this,
            &QAlarmManageCtrl::OnDbClickedAlarmInfo);
    connect(this, &QAlarmManageCtrl::sgnHandleSystemAlarmNotify, this, &QAlarmManageCtrl::OnHandleSystemAlarmNotify,
            Qt::QueuedConnection);
    connect(m_pAlarmManageSystemEventDlg, &QAlarmManageSystemEventDlg::sgnSystemAlarmCount, this,
            &QAlarmManageCtrl::OnReciveSystemAlarmCount);
    connect(m_pAlarmManageSystemEventDlg, &QAlarmManageSystemEventDlg::sgnSystemEventSoundOpen, this,
            &QAlarmManageCtrl::OnSystemEventSoundOpen);
    connect(m_pAlarmManageAlarmShowDlg, &QAlarmManageAlarmShowDlg::sgnUpdatePauseCount, m_pAlarmManageBtnControlDlg,
            &QAlarmManageBtnControlDlg::OnUpdatePauseCount);
    connect(m_pAlarmManageAlarmShowDlg, &QAlarmManageAlarmShowDlg::sgnAlarmStateChange, this,
            &QAlarmManageCtrl::OnDealWithBtnOkClicked);
    connect(m_pAlarmManageAlarmQueryDlg, &QAlarmManageAlarmQueryDlg::sgnAlarmStateChange, this,
            &QAlarmManageCtrl::OnDealWithBtnOkClicked);
    connect(m_pAlarmManageAlarmShowDlg, &QAlarmManageAlarmShowDlg::sgnAlarmCount, this,
            &QAlarmManageCtrl::OnReciveAlarmCount);
    connect(m_pAlarmManageBtnControlDlg, &QAlarmManageBtnControlDlg::sgnBtnAlarmListClicked, this,
            &QAlarmManageCtrl::OnBtnAlarmListClicked);
    connect(m_pAlarmManageBtnControlDlg, &QAlarmManageBtnControlDlg::sgnBtnQueryListClicked, this,
            &QAlarmManageCtrl::OnBtnQueryListClicked);
    connect(m_pAlarmManageBtnControlDlg, &QAlarmManageBtnControlDlg::sgnBtnSystemEventListClicked, this,
            &QAlarmManageCtrl::OnBtnSystemEventListClicked);
    connect(m_pAlarmManageBtnControlDlg, &QAlarmManageBtnControlDlg::sgnBtnStateEventListClicked, this,
            &QAlarmManageCtrl::OnBtnStateEventListClicked);
    connect(m_pAlarmManageBtnControlDlg, &QAlarmManageBtnControlDlg::sgnRefreshChanged, this,
            &QAlarmManageCtrl::OnRefreshChanged);
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
}

QAlarmManageCtrl::~QAlarmManageCtrl()
{
    delete m_pBayPicDlg;
}

void QAlarmManageCtrl::SetPicNetFlag(bool on)
{
    m_bPicNetFlag = on;
    if (m_pBayPicDlg)
        m_pBayPicDlg->SetNetFlag(on);
}

QAlarmManageBayPicShowDlg* QAlarmManageCtrl::BayPictures()
{
    // Its picture views are web views: made only when a site has checkpoint alarms.
    if (!m_pBayPicDlg) {
        m_pBayPicDlg = new QAlarmManageBayPicShowDlg(nullptr);
        m_pBayPicDlg->SetNetFlag(m_bPicNetFlag);
    }
    return m_pBayPicDlg;
}

int QAlarmManageCtrl::SetComponents(Pavo::IPavoEntity* entity, IQueryComponent* query, IRealStreamComponent* live,
                                    IRenderComponent* render, IPlaybackComponent* playback, IDownloadComponent*,
                                    IDeviceInfoComponent* deviceInfo, IAlarmAnalyseComponent* analyse,
                                    ITalkStreamComponent* talk, IRecordAccessComponent* record, IPtzComponent* ptz,
                                    ISnapPic* snap, IOprLogHandleComponent* oprLog, CTreeMsgTransfer* treeWorker,
                                    IIvsDrawComponent* ivsDraw)
{
    m_pAlarmManageAlarmShowDlg->SetDeviceInfoComponent(deviceInfo);
    m_pAlarmManageAlarmQueryDlg->SetPanelHelpers(oprLog, ptz, treeWorker);
    const int queryPage = m_pAlarmManageAlarmQueryDlg->SetComponents(entity, deviceInfo, analyse, oprLog, treeWorker);
    m_pDeviceInfo = deviceInfo;
    m_pDeviceInfoForClose = deviceInfo;
    m_pAlarmAnalyse = analyse;
    m_pQuery = query;
    m_detailComponents.live = live;
    m_detailComponents.render = render;
    m_detailComponents.deviceInfo = deviceInfo;
    m_detailComponents.playback = playback;
    m_detailComponents.talk = talk;
    m_detailComponents.record = record;
    m_detailComponents.ptz = ptz;
    m_detailComponents.snap = snap;
    m_detailComponents.oprLog = oprLog;
    m_detailComponents.ivsDraw = ivsDraw;
    if (m_pDetailDlg)
        m_pDetailDlg->SetComponents(m_detailComponents);
    if (!m_alarmListening.Through(analyse))
        m_alarmListening = Listen(analyse, static_cast<IAlarmListener*>(this));
    const int listening = m_alarmListening ? 0 : -1;
    QBX_TRACE("Wyn::QAlarmManageCtrl::SetComponents",
              "device information %s, alarm analysis %s (listening %d), query page init %d",
              deviceInfo ? "set" : "missing", analyse ? "set" : "missing", listening, queryPage);
    return 0;
}

void QAlarmManageCtrl::SetAlarmShowNum(int count)
{
    m_pAlarmManageAlarmShowDlg->SetRowCap(count);
}

int QAlarmManageCtrl::SetMultiCast(int multicast)
{
    m_nMultiCast = multicast;
    return m_pDetailDlg ? m_pDetailDlg->SetMultiCast(multicast) : -1;
}

QMetaObject::Connection QAlarmManageCtrl::ConnectSendAlarmCount(QObject* receiver, std::function<void(int)> slot,
                                                                Qt::ConnectionType type)
{
    return connect(this, &QAlarmManageCtrl::sgnSendAlarmCount, receiver, std::move(slot), type);
}

bool QAlarmManageCtrl::BuildAlarm(const AlarmLinkInfo& info, Alarm_Info* out) const
{
    IDeviceInfoComponent* devices = m_pDeviceInfo;
    if (!devices)
        return false;
    out->nDealState = ALARM_DEALWITH_UNPROCESSED;
    out->nAlarmType = info.m_nAlarmType;
    out->tmAlarmTime = QNoDstDateTime::fromTime_t(uint(info.m_nAlarmTime));
    out->nEventKind = info.m_nAlarmStatus;
    const std::string& source = info.m_strSourceId;
    if (IsDeviceLevelType(info.m_nAlarmType)) {
        EncChannelInfo first;
        if (devices->GetChnlInfoByIndex(source.c_str(), 1, 0, 0, &first) != 0)
            return false;
        out->strDevId = QString::fromStdString(source);
        out->strSourceId = QString::fromStdString(first.strChannelId);
    } else {
        DeviceInfo owner;
        if (devices->GetChnlDeviceInfo(source.c_str(), &owner) != 0)
            return false;
        out->strSourceId = QString::fromStdString(source);
        out->strDevId = QString::fromStdString(owner.strDeviceId);
    }
    const QByteArray devId = out->strDevId.toUtf8();
    const QByteArray channelId = out->strSourceId.toUtf8();
    DeviceInfo device;
    devices->GetDeviceInfo(devId.constData(), &device);
    out->strDevName = QString::fromStdString(device.strName);
    if (device.nType == 501) {
        BayChannelInfo bay;
        if (devices->GetBayChnlInfo(channelId.constData(), &bay) == 0)
            out->strChannelName = QString::fromStdString(bay.strName);
    } else {
        ChannelInfo channel;
        if (devices->GetChnlBaseInfo(channelId.constData(), &channel) == 0)
            out->strChannelName = QString::fromStdString(channel.strName);
    }
    out->nLevel = info.m_nAlarmLevel;
    out->strAlarmId = QString::fromStdString(info.m_strAlarmId);
    out->strDescription = QString::fromStdString(info.m_strMessage);
    out->vecLinkIds.clear();
    for (const auto& link : info.m_mapLinkVideo)
        out->vecLinkIds << QString::fromStdString(link.first);
    out->bPicLink = info.m_bAutoShowPic;
    out->nCarColor = info.m_nCarColor;
    out->nPlateColor = info.m_nCarNumColor;
    out->nLane = info.m_nWayNo;
    out->nPicPort1 = info.m_nPicPort;
    out->nPicPort2 = info.m_nPicPortY;
    out->strPicAddr1 = QString::fromStdString(info.m_strPtsIp);
    out->strPicAddr2 = QString::fromStdString(info.m_strPtsIpY);
    out->strPlateNo = QString::fromStdString(info.m_strPicMessage);
    for (int i = 0; i < 6; ++i)
        out->strPicPath[i] = QString::fromStdString(info.m_strPicPath[i]);
    return true;
}

int QAlarmManageCtrl::OnAlarmNotify(AlarmLinkInfo* info)
{
    if (!m_pDeviceInfo) {
        QBX_ERROR("Wyn::QAlarmManageCtrl::OnAlarmNotify", "Device module is null, alarm notify is ignored!");
        return -1;
    }
    if (!info)
        return -1;
    AlarmInfoPtr alarm = AdoptAlarm(new Alarm_Info);
    if (!BuildAlarm(*info, alarm.get())) {
        QBX_TRACE("Wyn::QAlarmManageCtrl::OnAlarmNotify", "alarm %s of %s dropped: source unknown",
                  info->m_strAlarmId.c_str(), info->m_strSourceId.c_str());
        return -1;
    }
    QBX_TRACE("Wyn::QAlarmManageCtrl::OnAlarmNotify", "alarm %s of %s, level %d", info->m_strAlarmId.c_str(),
              info->m_strSourceId.c_str(), info->m_nAlarmLevel);
    emit sgnHandleAlarmNotify(alarm);
    return 0;
}

int QAlarmManageCtrl::OnSystemAlarmNotify(AlarmLinkInfo* info)
{
    if (!info)
        return 0;
    AlarmInfoPtr event = AdoptAlarm(new Alarm_Info);
    event->strSourceId = QString::fromStdString(info->m_strSourceId);
    event->nAlarmType = info->m_nAlarmType;
    event->tmAlarmTime = QNoDstDateTime::fromTime_t(uint(info->m_nAlarmTime));
    event->strDescription = QString::fromStdString(info->m_strMessage);
    emit sgnHandleSystemAlarmNotify(event);
    return 0;
}

void QAlarmManageCtrl::OnHandleSystemAlarmNotify(AlarmInfoPtr event)
{
    if (event)
        m_pAlarmManageSystemEventDlg->AddSystemEvent(event.get());
}

void QAlarmManageCtrl::CloseSound()
{
    m_pAlarmManageSystemEventDlg->StopSound();
}

int QAlarmManageCtrl::OnConfirmAlarm(Pavo::ConfirmAlarmMsg* msg)
{
    if (!msg)
        return 0;
    ConfirmAnswerPtr answer(new ConfirmAnswer);
    answer->nResult = msg->nResult;
    answer->stParam = msg->stParam;
    emit sgnHandleConfirmAlarmNotify(answer);
    return 0;
}

void QAlarmManageCtrl::OnHandleAlarmNotify(AlarmInfoPtr alarm)
{
    if (!alarm)
        return;
    m_lstArrived.append(alarm);
    if (!m_pArrivalTimer->isActive())
        m_pArrivalTimer->start();
}

void QAlarmManageCtrl::ListArrivedAlarms()
{
    const QList<AlarmInfoPtr> arrived = m_lstArrived;
    m_lstArrived.clear();
    m_pAlarmManageAlarmShowDlg->AddAlarms(arrived);
    for (const AlarmInfoPtr& alarm : arrived) {
        if (alarm->bPicLink && QAlarmManageBayPicShowDlg::IsBayAlarmType(alarm->nAlarmType))
            BayPictures()->ShowBayAlarm(alarm.get());
    }
}

void QAlarmManageCtrl::OnDealWithBtnOkClicked(Alarm_DealWith_Sender_e nType, Alarm_DealWith_e nState, QString strIdea)
{
    QList<Alarm_Info> alarms;
    if (nType == ALARM_SENDER_LIST_BATCH) {
        m_pAlarmManageAlarmShowDlg->CollectSelectedAlarms(alarms);
    } else if (nType == ALARM_SENDER_LIST_SINGLE) {
        Alarm_Info one;
        m_pAlarmManageAlarmShowDlg->FillFromDealWithDialog(&one);
        alarms.append(one);
    } else if (nType == ALARM_SENDER_DETAIL) {
        // One record whenever the window exists: an empty one is refused further on, not taken for no selection.
        if (m_pDetailDlg) {
            Alarm_Info one;
            m_pDetailDlg->GetAlarmInfo(&one);
            alarms.append(one);
        }
    } else if (nType == ALARM_SENDER_QUERY_BATCH) {
        m_pAlarmManageAlarmQueryDlg->CollectSelectedAlarms(alarms);
    } else if (nType == ALARM_SENDER_QUERY_SINGLE) {
        Alarm_Info one;
        m_pAlarmManageAlarmQueryDlg->FillFromDealWithDialog(&one);
        alarms.append(one);
    }
    if (alarms.isEmpty()) {
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QAlarmManageCtrl", "Please select one alarm"),
                                QCommon::MsgOk);
        return;
    }
    if (!m_pAlarmAnalyse || nState < ALARM_DEALWITH_PENDING || nState > ALARM_DEALWITH_UNPROCESSED)
        return;
    const QByteArray idea = strIdea.toUtf8();
    ClientInfo client;
    if (!m_pLogin || m_pLogin->GetClientInfo(&client) != 0)
        client.Clear();
    for (const Alarm_Info& a : alarms) {
        Pavo::ConfirmAlarmParam record;
        CopyText(record.szChannelId, sizeof(record.szChannelId), a.strSourceId.toUtf8());
        record.nAlarmTime = a.tmAlarmTime.toTime_t();
        record.nConfirmTime = QDateTime::currentSecsSinceEpoch();
        record.nDealState = int64_t(1) << int(nState);
        record.nAlarmType = a.nAlarmType;
        CopyText(record.szMessage, sizeof(record.szMessage), idea);
        record.nStatus = a.nEventKind;
        CopyText(record.szAlarmId, sizeof(record.szAlarmId), a.strAlarmId.toUtf8());
        CopyText(record.szUserName, sizeof(record.szUserName),
                 QByteArray(client.szUserName, int(strnlen(client.szUserName, sizeof(client.szUserName)))));
        m_pAlarmAnalyse->ConfirmAlarm(&record);
    }
}

void QAlarmManageCtrl::OnHandleConfirmAlarmNotify(ConfirmAnswerPtr answer)
{
    if (!answer)
        return;
    Alarm_Info change;
    change.nDealState = DealStateFromBit(answer->stParam.nDealState);
    change.strDealIdea = QString::fromUtf8(answer->stParam.szMessage,
                                           int(strnlen(answer->stParam.szMessage, sizeof(answer->stParam.szMessage))));
    const QString id = QString::fromUtf8(answer->stParam.szAlarmId,
                                         int(strnlen(answer->stParam.szAlarmId, sizeof(answer->stParam.szAlarmId))));
    m_pAlarmManageAlarmShowDlg->UpdateAlarmState(id, change);
    m_pAlarmManageAlarmQueryDlg->UpdateAlarmState(id, change);
    if (m_pDetailDlg && m_pDetailDlg->isVisible())
        m_pDetailDlg->OnConfirmResult(id, change, answer->nResult);
    if (answer->nResult == 0 && m_pNotifyDlg) {
        m_pNotifyDlg->ShowNotify(QObject::tr("Alarm process successfully!"), QNotifyDlg::NoticeInformation);
        m_pNotifyDlg->show();
    }
}

void QAlarmManageCtrl::OnBtnAlarmListClicked()
{
    m_stkAmMg->setCurrentWidget(m_pgPages[0]);
}

void QAlarmManageCtrl::OnBtnQueryListClicked()
{
    m_stkAmMg->setCurrentWidget(m_pgPages[1]);
}

void QAlarmManageCtrl::OnBtnSystemEventListClicked()
{
    m_stkAmMg->setCurrentWidget(m_pgPages[2]);
}

void QAlarmManageCtrl::OnBtnStateEventListClicked()
{
    m_stkAmMg->setCurrentWidget(m_pgPages[3]);
}

void QAlarmManageCtrl::OnRefreshChanged(bool bPause)
{
    m_pAlarmManageAlarmShowDlg->SetPause(bPause);
}

void QAlarmManageCtrl::OnReciveAlarmCount(int count)
{
    emit sgnSendAlarmCount(count);
}

void QAlarmManageCtrl::OnReceiveStateAlarmCount(int count)
{
    emit sgnSendStateAlarmCount(count);
}

void QAlarmManageCtrl::OnStateSoundOpen()
{
    emit sgnSendStateAlarmSoundOpen();
}

void QAlarmManageCtrl::OnReciveSystemAlarmCount(int count)
{
    emit sgnSendSystemAlarmCount(count);
}

void QAlarmManageCtrl::OnSystemEventSoundOpen()
{
    emit sgnSendSystemAlarmSoundOpen();
}

void QAlarmManageCtrl::OnUnfoldChanged(bool bUnfold)
{
    if (m_pAlarmManageAlarmShowDlg && m_pAlarmManageAlarmQueryDlg)
        m_bUnfold = bUnfold;
}

void QAlarmManageCtrl::OnDbClickedAlarmInfo(Alarm_Info* pInfo)
{
    if (!pInfo)
        return;
    const Alarm_Info alarm = *pInfo;
    if (!m_pDetailDlg) {
        m_pDetailDlg = new QAlarmManageDetailInfoDlg(this);
        m_pDetailDlg->SetComponents(m_detailComponents);
        m_pDetailDlg->SetMultiCast(m_nMultiCast);
        m_pDetailDlg->hide();
        connect(m_pDetailDlg, &QAlarmManageDetailInfoDlg::sgnAlarmDealWith, this,
                &QAlarmManageCtrl::OnDealWithBtnOkClicked);
        connect(this, &QAlarmManageCtrl::sgnCloseVideo, m_pDetailDlg->PlayPage(),
                &QAlarmManageDetailPlayDlg::OnCloseVideo);
    }
    if (!m_pAlarmAnalyse)
        return;
    PlaceDetailWindow();
    m_pDetailDlg->show();
    m_pDetailDlg->raise();
    m_pDetailDlg->Clear();
    const QByteArray source = alarm.strSourceId.toUtf8();
    std::list<std::string> linked;
    m_pAlarmAnalyse->GetLinkVideoIds(source.constData(), alarm.nAlarmType, alarm.tmAlarmTime.toTime_t(), linked);
    m_pDetailDlg->SetLinkChannels(std::vector<std::string>(linked.begin(), linked.end()));
    m_pDetailDlg->SetAlarmInfo(&alarm);
    if (m_pQuery && !alarm.strAlarmId.isEmpty())
        m_pQuery->QueryAlarmRecord(alarm.strAlarmId.toUtf8().constData(), m_pRecordSubscriber);
    m_nPicSequence = -1;
    if (!IsIvsAlarmType(alarm.nAlarmType))
        return;
    QByteArray remote;
    const QString picture = alarm.strAlarmPicPath.isEmpty() ? alarm.strDescription : alarm.strAlarmPicPath;
    if (!IvsPictureRemotePath(picture, &remote)) {
        QBX_ERROR("Wyn::QAlarmManageCtrl", "IVS alarm picture path refused");
        return;
    }
    const QString local = IvsPictureLocalPath(QDir::currentPath(), alarm.strDevName, alarm.strChannelName,
                                              QCommon::CovertAlarmNameByType(alarm.nAlarmType), alarm.tmAlarmTime);
    QDir().mkpath(QFileInfo(local).absolutePath());
    m_nPicSequence =
        m_pAlarmAnalyse->QueryIvsbAlarmPic(1, source.constData(), remote.constData(), local.toLocal8Bit().constData());
}

void QAlarmManageCtrl::PlaceDetailWindow()
{
    // The window's fixed size prevails; it keeps the centre's place for it, (100, 200) inside the
    // centre and so over the control, as far as its screen allows.
    const QPoint at = mapToGlobal(QPoint(100, 200));
    m_pDetailDlg->setGeometry(at.x(), at.y(), qMax(width() - 400, 400), qMax(height() - 200, 300));
    KeepOnScreen(m_pDetailDlg);
}

void QAlarmManageCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pDetailDlg)
        PlaceDetailWindow();
}

void QAlarmManageCtrl::QueueAlarmRecords(QueryRecFileSetPtr set)
{
    if (!set)
        return;
    {
        std::lock_guard<qbx::DMutex> lock(m_recordsMutex);
        m_lstAlarmRecords.append(std::move(set));
    }
    emit sgnHandleQueryAlarmRecordNotify();
}

int QAlarmManageCtrl::PendingAlarmRecordSets()
{
    std::lock_guard<qbx::DMutex> lock(m_recordsMutex);
    return m_lstAlarmRecords.size();
}

void QAlarmManageCtrl::OnHandleQueryAlarmRecordNotify()
{
    QueryRecFileSetPtr set;
    {
        std::lock_guard<qbx::DMutex> lock(m_recordsMutex);
        if (m_lstAlarmRecords.isEmpty())
            return;
        set = m_lstAlarmRecords.takeFirst();
    }
    if (!m_pDetailDlg)
        return;
    // Only groups of record files (kind 0) that were found.
    for (const RecordFileList& list : set->lists) {
        if (list.byKind != 0 || list.nResult != QUERY_REC_OK)
            continue;
        for (const RecordFile_t& entry : list.items)
            m_pDetailDlg->AddRecordFile(&entry);
    }
}

int QAlarmManageCtrl::OnQueryIvsbPicData(Pavo::QueryIvsbAlarmPicMsg* msg)
{
    if (!msg)
        return -1;
    IvsPicAnswerPtr copy(new Pavo::QueryIvsbAlarmPicMsg, [](Pavo::QueryIvsbAlarmPicMsg* m) { m->release(); });
    copy->nSequence = msg->nSequence;
    copy->nResult = msg->nResult;
    copy->nOperType = msg->nOperType;
    std::memcpy(copy->szId, msg->szId, sizeof copy->szId);
    std::memcpy(copy->szRemoteName, msg->szRemoteName, sizeof copy->szRemoteName);
    std::memcpy(copy->szLocalPath, msg->szLocalPath, sizeof copy->szLocalPath);
    emit sgnHandleQueryIvsbPicDataNotify(copy);
    return 0;
}

void QAlarmManageCtrl::OnHandleQueryIvsbPicDataNotify(IvsPicAnswerPtr answer)
{
    if (!answer || !m_pDetailDlg || m_nPicSequence < 0 || answer->nSequence != m_nPicSequence)
        return;
    m_nPicSequence = -1;
    m_pDetailDlg->QueryPicDataResultNotify(answer.data());
}

int QAlarmManageCtrl::OnGrantChange()
{
    if (m_pDetailDlg)
        emit m_pDetailDlg->sgnDeviceChangeGrant();
    return 0;
}

int QAlarmManageCtrl::UnInitModule()
{
    if (m_pDetailDlg) {
        m_pDetailDlg->StopAll();
        m_pDetailDlg->UnInit();
        m_pDetailDlg->hide();
    }
    m_detailComponents = AlarmDetailComponents();
    m_pQuery = nullptr;
    m_pArrivalTimer->stop();
    m_lstArrived.clear();
    m_pAlarmManageSystemEventDlg->UnInit();
    m_pAlarmManageAlarmQueryDlg->UnInit();
    m_pAlarmManageAlarmShowDlg->ClearDeviceInfoComponent();
    m_alarmListening.Reset();
    m_pAlarmAnalyse = nullptr;
    m_pDeviceInfo = nullptr;
    return 0;
}

int QAlarmManageCtrl::OnCmsDisconnected()
{
    if (m_bCmsLost)
        return 0;
    m_bCmsLost = true;
    m_pAlarmManageAlarmShowDlg->SetControlsEnabled(false);
    m_pAlarmManageAlarmQueryDlg->SetControlsEnabled(false);
    m_pAlarmManageSystemEventDlg->SetTableEnabled(false);
    if (m_pBayPicDlg)
        m_pBayPicDlg->hide();
    if (m_pDetailDlg) {
        m_pDetailDlg->SetEnabled(false);
        m_pDetailDlg->hide();
    }
    return 0;
}

int QAlarmManageCtrl::OnLoginComplete()
{
    if (!m_bCmsLost)
        return 0;
    m_bCmsLost = false;
    m_pAlarmManageAlarmShowDlg->SetControlsEnabled(true);
    m_pAlarmManageAlarmQueryDlg->SetControlsEnabled(true);
    m_pAlarmManageSystemEventDlg->SetTableEnabled(true);
    if (m_pDetailDlg)
        m_pDetailDlg->SetEnabled(true);
    return 0;
}

int QAlarmManageCtrl::OnDeviceChange(const char* devId, int changeType)
{
    const int kDeviceRemoved = 1;
    if (!devId)
        return -1;
    if (changeType == kDeviceRemoved) {
        QByteArray id(devId);
        emit sgnCloseVideo(id.data(), m_pDeviceInfoForClose);
    }
    if (m_pDetailDlg)
        m_pDetailDlg->DeviceChange(devId, changeType);
    return 0;
}

int QAlarmManageCtrl::OnDevStatusChange(const char* id, int nodeType, int)
{
    if (m_pDetailDlg)
        m_pDetailDlg->DeviceStatusChange(id, nodeType);
    return 0;
}

} // namespace Wyn
