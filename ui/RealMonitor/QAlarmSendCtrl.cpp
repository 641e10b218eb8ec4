#include "ui/RealMonitor/QAlarmSendCtrl.h"

#include <QWidget>

#include <cstring>
#include <new>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "ui/RealMonitor/CFLSendAlarmListDlg.h"
#include "ui/RealMonitor/LiveChannelNames.h"
#include "ui/RealMonitor/QRealMonitorUserNotify.h"
#include "ui/RealMonitor/ShareVideoMetaTypes.h"

namespace Wyn {

namespace {

void copyHeader(const Pavo::PavoCBMessage& from, Pavo::PavoCBMessage& to)
{
    to.nKind = from.nKind;
    to.nSequence = from.nSequence;
    to.nResult = from.nResult;
}

QString textOf(const char* text, size_t width)
{
    return QString::fromUtf8(text, int(strnlen(text, width)));
}

} // namespace

bool IsCleanChannelId(const char* id, size_t width)
{
    const size_t n = strnlen(id, width);
    if (n == 0)
        return false;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(id[i]);
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\')
            return false;
        if (c == '.' && i + 1 < n && id[i + 1] == '.')
            return false;
    }
    return true;
}

QAlarmSendCtrl::QAlarmSendCtrl(QObject* parent) : QObject(parent)
{
    RegisterShareVideoMetaTypes();
    connect(this, &QAlarmSendCtrl::sgnHandlePavoMessage, this, &QAlarmSendCtrl::OnHandlePavoMessage,
            Qt::QueuedConnection);
}

QAlarmSendCtrl::~QAlarmSendCtrl()
{
    UnInit();
    delete m_pUserNotify;
    delete m_pList;
}

void QAlarmSendCtrl::CreateDialogs()
{
    QWidget* owner = qobject_cast<QWidget*>(parent());
    if (!m_pList) {
        m_pList = new CFLSendAlarmListDlg(owner);
        m_pList->hide();
        connect(m_pList, &CFLSendAlarmListDlg::sgnOpenVideoByChannelID, this,
                &QAlarmSendCtrl::OnOpenShareVideoByChannelID);
        connect(m_pList, &CFLSendAlarmListDlg::sgnOpenPlayBackByChannelID, this,
                &QAlarmSendCtrl::OnOpenSharePlaybackVideo);
        connect(m_pList, &CFLSendAlarmListDlg::sgnOpenANPRByChannelID, this, &QAlarmSendCtrl::sngOpenANPRPicVideo);
    }
    if (!m_pUserNotify) {
        m_pUserNotify = new QRealMonitorUserNotify(owner);
        m_pUserNotify->hide();
        connect(m_pUserNotify, &QRealMonitorUserNotify::sgnVideoShareInfo, this, &QAlarmSendCtrl::OnVideoShare,
                Qt::DirectConnection);
    }
}

int QAlarmSendCtrl::SetPavoEntity(Pavo::IPavoEntity* entity)
{
    if (!entity)
        return -1;
    m_pGeneral = dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL));
    if (m_pGeneral) {
        m_pGeneral->AddCallbackInfo(&QAlarmSendCtrl::PavoMsgCallBack, this);
        m_pGeneral->GetUserOrgInfo();
    }
    return 0;
}

int QAlarmSendCtrl::SetDeviceInfoComponent(IDeviceInfoComponent* component)
{
    if (!component)
        return -1;
    m_pDeviceInfo = component;
    return 0;
}

void QAlarmSendCtrl::SetRealMonitorCtrl(QWidget* liveView)
{
    m_pRealMonitor = liveView;
}

void QAlarmSendCtrl::UnInit()
{
    m_pDeviceInfo = nullptr;
    if (m_pGeneral)
        m_pGeneral->DelCallbackInfo(&QAlarmSendCtrl::PavoMsgCallBack, this);
    m_pGeneral = nullptr;
}

void QAlarmSendCtrl::Release()
{
    UnInit();
}

QMetaObject::Connection QAlarmSendCtrl::ConnectOpenShareVideo(QObject* receiver,
                                                              std::function<void(QStringList, QWidget*)> slot,
                                                              Qt::ConnectionType type)
{
    return connect(this, &QAlarmSendCtrl::sngOpenShareVideo, receiver, std::move(slot), type);
}

QMetaObject::Connection QAlarmSendCtrl::ConnectOpenANPRPicVideo(QObject* receiver,
                                                                std::function<void(QStringList)> slot,
                                                                Qt::ConnectionType type)
{
    return connect(this, &QAlarmSendCtrl::sngOpenANPRPicVideo, receiver, std::move(slot), type);
}

int QAlarmSendCtrl::PavoMsgCallBack(int, Pavo::PavoCBMessage* msg, void* user)
{
    auto* self = static_cast<QAlarmSendCtrl*>(user);
    if (!self)
        return -1;
    if (!msg)
        return 0;
    Pavo::PavoCBMessage* copy = nullptr;
    switch (msg->nCmd) {
    case Pavo::PAVO_CMD_USER_ORG_INFO:
        if (auto* from = dynamic_cast<Pavo::UserOrgInfoMsg*>(msg)) {
            auto* to = new (std::nothrow) Pavo::UserOrgInfoMsg;
            if (to) {
                copyHeader(*from, *to);
                to->dataLen = from->dataLen;
                if (from->dataLen > 0)
                    to->data = from->data;
            }
            copy = to;
        }
        break;
    case Pavo::PAVO_CMD_SHARE_VIDEO_NOTIFY:
        if (auto* from = dynamic_cast<Pavo::ShareVideoNotifyMsg*>(msg)) {
            auto* to = new (std::nothrow) Pavo::ShareVideoNotifyMsg;
            if (to) {
                copyHeader(*from, *to);
                to->shareCount = from->shareCount;
                if (from->shareCount > 0)
                    to->shareItems = from->shareItems;
                std::memcpy(to->shareText, from->shareText, sizeof to->shareText);
                to->senderId = from->senderId;
                std::memcpy(to->senderName, from->senderName, sizeof to->senderName);
            }
            copy = to;
        }
        break;
    case Pavo::PAVO_CMD_USER_STATE_NOTIFY:
        if (auto* from = dynamic_cast<Pavo::UserStateNotifyMsg*>(msg)) {
            auto* to = new (std::nothrow) Pavo::UserStateNotifyMsg;
            if (to) {
                copyHeader(*from, *to);
                to->userId = from->userId;
                to->userState = from->userState;
                QBX_INFO("QAlarmSendCtrl", "PavoMsgCallBack: m_cmd[%d] nUserId[%d] nState[%d]", msg->nCmd, to->userId,
                         to->userState);
            }
            copy = to;
        }
        break;
    default: return 0;
    }
    if (copy)
        emit self->sgnHandlePavoMessage(msg->nCmd, copy);
    return 0;
}

void QAlarmSendCtrl::OnHandlePavoMessage(int nCmd, Pavo::PavoCBMessage* cbMsg)
{
    if (!cbMsg)
        return;
    switch (nCmd) {
    case Pavo::PAVO_CMD_USER_ORG_INFO: OnsetUserOrgInfo(dynamic_cast<Pavo::UserOrgInfoMsg*>(cbMsg)); break;
    case Pavo::PAVO_CMD_SHARE_VIDEO_NOTIFY: OnSetVideoShareInfo(dynamic_cast<Pavo::ShareVideoNotifyMsg*>(cbMsg)); break;
    case Pavo::PAVO_CMD_USER_STATE_NOTIFY:
        if (auto* state = dynamic_cast<Pavo::UserStateNotifyMsg*>(cbMsg)) {
            QBX_INFO("QAlarmSendCtrl", "OnHandlePavoMessage: m_cmd[%d] nUserId[%d] nState[%d]", nCmd, state->userId,
                     state->userState);
            OnChangeUserSatus(state);
        }
        break;
    default: break;
    }
    cbMsg->release();
}

void QAlarmSendCtrl::OnsetUserOrgInfo(Pavo::UserOrgInfoMsg* msg)
{
    if (!msg)
        return;
    const size_t length = std::min(msg->data.size(), size_t(std::max(msg->dataLen, 0)));
    m_strUserOrg = length ? QString::fromUtf8(msg->data.data(), int(strnlen(msg->data.data(), length))) : QString();
    if (m_bTreeBuilt && m_pUserNotify)
        m_pUserNotify->LoadUserOrgTree(m_strUserOrg);
}

void QAlarmSendCtrl::BuildTreeOnce()
{
    if (m_bTreeBuilt || !m_pUserNotify)
        return;
    m_pUserNotify->LoadUserOrgTree(m_strUserOrg);
    m_bTreeBuilt = true;
}

void QAlarmSendCtrl::OnChangeUserSatus(Pavo::UserStateNotifyMsg* msg)
{
    if (!msg)
        return;
    m_nUserId = msg->userId;
    m_nState = msg->userState;
    BuildTreeOnce();
    if (m_pUserNotify)
        m_pUserNotify->SetUserState(m_nUserId, m_nState);
}

void QAlarmSendCtrl::OnOpenUserNotifyDlg(QWidget* pShareVideoSrc, Pavo::ShareVideoInfo* pShareVideoInfo, int nCount)
{
    if (!pShareVideoInfo || nCount <= 0 || m_strUserOrg.isEmpty() || !m_pUserNotify || !pShareVideoSrc) {
        delete[] pShareVideoInfo;
        return;
    }
    m_pShareSrc = pShareVideoSrc;
    BuildTreeOnce();
    QString device, channel;
    LookUpChannelNames(m_pDeviceInfo, textOf(pShareVideoInfo[0].channelId, sizeof pShareVideoInfo[0].channelId), false,
                       device, channel);
    m_pUserNotify->SetMode(1);
    m_pUserNotify->OnSetChannelAndDeviceName(device, channel);
    m_pUserNotify->SetShareVideoInfo(pShareVideoInfo, nCount);
    m_pUserNotify->exec();
}

void QAlarmSendCtrl::OnOpenANPRUserNotifyDlg(QStringList strCameraidList)
{
    if (m_strUserOrg.isEmpty() || !m_pUserNotify || strCameraidList.isEmpty())
        return;
    BuildTreeOnce();
    const int count = strCameraidList.size();
    auto* records = new Pavo::ShareVideoInfo[size_t(count)];
    for (int i = 0; i < count; ++i) {
        const QByteArray id = strCameraidList.at(i).toUtf8();
        qbx::DStr::strcpy_x(records[i].channelId, sizeof records[i].channelId, id.constData());
        records[i].shareParam1 = 1;
        records[i].shareParam2 = 1;
        records[i].shareParam3 = 0;
        records[i].shareParam4 = 3;
        records[i].shareParam5 = 0;
        records[i].shareParam6 = 0;
        QString device, channel;
        LookUpChannelNames(m_pDeviceInfo, strCameraidList.at(i), true, device, channel);
        m_pUserNotify->SetMode(3);
        m_pUserNotify->OnSetChannelAndDeviceName(device, channel);
    }
    m_pUserNotify->SetShareVideoInfo(records, count);
    m_pUserNotify->exec();
}

void QAlarmSendCtrl::OnVideoShare(Pavo::ShareVideoInfo* pVideoInfo, int nVideoCount, int* pUserId, int nUserCount,
                                  const char* szMsg)
{
    if (!m_pGeneral) {
        QBX_ERROR("QAlarmSendCtrl", "share of %d channels not sent: no general module", nVideoCount);
        return;
    }
    static_assert(sizeof(int) == sizeof(int32_t), "user ids travel as 32-bit integers");
    m_pGeneral->ShareVideo(pVideoInfo, nVideoCount, reinterpret_cast<const int32_t*>(pUserId), nUserCount, szMsg);
}

void QAlarmSendCtrl::OnSetVideoShareInfo(Pavo::ShareVideoNotifyMsg* msg)
{
    if (!msg || !m_pDeviceInfo)
        return;
    const int count = std::min(msg->shareCount, int(msg->shareItems.size()));
    if (count <= 0)
        return;
    m_received.assign(size_t(count), Pavo::ShareVideoInfo());
    m_pShareSrc = m_pRealMonitor;
    m_strShareMessage = textOf(msg->shareText, sizeof msg->shareText);
    qbx::DStr::strncpy_x(m_szSender, sizeof m_szSender, msg->senderName, sizeof msg->senderName);
    const QString sender = textOf(m_szSender, sizeof m_szSender);
    if (sender.isEmpty()) {
        QBX_INFO("QAlarmSendCtrl", "share of %d channels from user %d without a sender name: not listed", count,
                 msg->senderId);
        return;
    }
    // The list opens when any record of the notice was listed.
    bool listed = false;
    for (int i = 0; i < count; ++i) {
        const Pavo::ShareVideoInfo& from = msg->shareItems[size_t(i)];
        Pavo::ShareVideoInfo& to = m_received[size_t(i)];
        if (!IsCleanChannelId(from.channelId, sizeof from.channelId)) {
            QBX_INFO("QAlarmSendCtrl", "shared channel %d from %s has no usable channel id: dropped", i, m_szSender);
            to.channelId[0] = '\0';
            continue;
        }
        qbx::DStr::strncpy_x(to.channelId, sizeof to.channelId, from.channelId, sizeof from.channelId);
        to.shareParam1 = from.shareParam1;
        to.shareParam2 = from.shareParam2;
        to.shareParam3 = from.shareParam3;
        to.shareParam4 = from.shareParam4;
        const QString cameraId = textOf(to.channelId, sizeof to.channelId);
        QString device, channel;
        LookUpChannelNames(m_pDeviceInfo, cameraId, true, device, channel);
        if (m_bSkipPicShares && to.shareParam4 == 3)
            continue;
        if (m_pList && m_pList->OnInsertSendAlarm(cameraId, sender, m_strShareMessage, channel, to.shareParam4,
                                                  to.shareParam1) == 1)
            listed = true;
    }
    if (listed && m_pList && !m_pList->isVisible())
        m_pList->exec();
}

void QAlarmSendCtrl::OnShowAlarmSendDlg(QWidget* pShareVideoSrc)
{
    if (!pShareVideoSrc)
        return;
    if (!m_pList) {
        QBX_ERROR("QAlarmSendCtrl", " ***** QAlarmSendCtrl::OnShowAlarmSendDlg m_pCFLSendAlarmListDlg = NULL");
        return;
    }
    m_pShareSrc = pShareVideoSrc;
    m_pList->exec();
}

void QAlarmSendCtrl::OnOpenShareVideoByChannelID(QStringList ChannelIDList)
{
    emit sngOpenShareVideo(ChannelIDList, m_pShareSrc.data());
}

void QAlarmSendCtrl::OnOpenSharePlaybackVideo(QString ChannelID, int Src, QString strTime)
{
    emit sngOpenSharePlaybackVideo(ChannelID, Src, strTime);
}

} // namespace Wyn
