// The hub's notifications: logout, server loss and return, rights, devices.
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QTalkStreamListener.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QCommonDevice.h"
#include "qbx/DPrintLog.h"
#include "ui/talk/QTalkMonitorBar.h"
#include "ui/talk/QTalkMonitorCtrl.h"
#include "ui/talk/TalkSession.h"
#include "ui/talk/TalkVideoWindows.h"
#include "ui/talk/QTalkMonitorRightPartWnd.h"

#include <QTableView>

namespace Wyn {

int QTalkMonitorCtrl::UnInitModule()
{
    const int status = TalkSession::RunStatus(m_pTalk);
    if (status == TALK_TALKING)
        StopCurrentTalk();
    else if (status == TALK_BROADCASTING)
        StopBroadcastAndReset();
    for (QDeviceTreeWnd* t : {m_pTalkTreeWnd, m_pBCTreeWnd, m_pFavTreeWnd})
        if (t)
            t->UnregisterTreeListener();
    m_pSoundTalkMonitor->UnInit();
    m_pBroadCastMonitor->UnInit();
    m_listening.Reset();
    m_pEntity = nullptr;
    m_pTalk = nullptr;
    m_pDeviceInfo = nullptr;
    m_devices.SetDeviceInfo(nullptr);
    m_pRender = nullptr;
    m_ports.Bind(nullptr, nullptr);
    m_pLive = nullptr;
    return 0;
}

int QTalkMonitorCtrl::OnCmsDisconnected()
{
    if (m_state.IsDisconnected())
        return 0;
    m_state.SetDisconnected(true);
    const int status = TalkSession::RunStatus(m_pTalk);
    if (status == TALK_TALKING)
        StopCurrentTalk();
    else if (status == TALK_BROADCASTING)
        StopBroadcastAndReset();
    m_broadcast.Entries().clear();
    RefreshBroadcastTable();
    for (QDeviceTreeWnd* t : {m_pTalkTreeWnd, m_pBCTreeWnd, m_pFavTreeWnd})
        if (t)
            t->ClearTree();
    m_pSoundTalkMonitor->CloseAllVideo(0);
    m_pBroadCastMonitor->CloseAllVideo(0);
    m_pTableBCInfo->setEnabled(false);
    m_pBar->SetBarEnabled(false);
    m_pRightBarWnd->SetButtonsEnabled(false);
    return 0;
}

int QTalkMonitorCtrl::OnLoginComplete()
{
    if (!m_state.IsDisconnected())
        return 0;
    m_state.SetDisconnected(false);
    m_pTableBCInfo->setEnabled(true);
    m_pBar->SetBarEnabled(true);
    m_pRightBarWnd->SetButtonsEnabled(true);
    return 0;
}

int QTalkMonitorCtrl::OnGrantChange()
{
    if (m_pTalk) {
        const int status = TalkSession::RunStatus(m_pTalk);
        if (status == TALK_TALKING) {
            const QString device = TalkSession::TalkingDevice(m_pTalk);
            StopCurrentTalk();
            // A stop still to be answered starts the talk again once it is.
            if (TalkSession::RunStatus(m_pTalk) == TALK_TALKING)
                m_strRestartTalk = device;
            else
                StartTalkWithSelection();
        } else if (status == TALK_BROADCASTING) {
            StopBroadcastAndReset();
            StartBroadcast();
        }
    }
    for (QRealMonitorWnd* w : {m_pSoundTalkMonitor, m_pBroadCastMonitor}) {
        w->CloseAllVideo(0);
        w->ReOpenAllVideo(1);
    }
    return 0;
}

int QTalkMonitorCtrl::OnDeviceChange(const char* devIdText, int changeType)
{
    if (!m_pSoundTalkMonitor || !m_pBroadCastMonitor || !m_pTalk || !m_pDeviceInfo || !m_pRender || !devIdText)
        return -1;
    const QString devId = QString::fromUtf8(devIdText);
    if (changeType == 1) {
        for (QRealMonitorWnd* w : {m_pSoundTalkMonitor, m_pBroadCastMonitor})
            TalkVideoWindows::CloseDeviceVideos(w, devId);
        if (TalkSession::RunStatus(m_pTalk) == TALK_TALKING && TalkSession::TalkingDevice(m_pTalk) == devId) {
            const int session = m_pTalk->StopTalk(devIdText, 1);
            m_ports.ReleaseTalkPort(session);
        }
        int lastPort = -1;
        bool removed = false;
        for (int i = m_broadcast.Entries().size() - 1; i >= 0; --i) {
            if (m_broadcast.Entries()[i].strDevId == devId) {
                lastPort = m_broadcast.Entries()[i].nPort;
                m_broadcast.Entries().removeAt(i);
                removed = true;
            }
        }
        if (removed && m_broadcast.Entries().isEmpty() && TalkSession::RunStatus(m_pTalk) == TALK_BROADCASTING) {
            StopBroadcastAndReset();
            RefreshBroadcastButton();
            if (lastPort > 0)
                m_ports.ReleasePort(lastPort);
        }
        if (removed)
            RefreshBroadcastTable();
        return 0;
    }
    if (changeType != 2)
        return -1;
    for (QRealMonitorWnd* w : {m_pSoundTalkMonitor, m_pBroadCastMonitor}) {
        for (int i = 0; i < w->WndCount(); ++i) {
            RealWndInfo info;
            if (w->GetWndInfo(i, &info) != 0 || !TalkVideoWindows::BelongsTo(info.strCameraId, devId))
                continue;
            EncChannelInfo channel;
            const QByteArray cam = info.strCameraId.toUtf8();
            if (m_pDeviceInfo->GetChnlInfo(cam.constData(), &channel) != 0)
                continue;
            if (info.nVideoState != RealWndInfo::VideoIdle && info.bMultiCast &&
                (QString::fromStdString(channel.strMulticastIp) != info.strMultiCastIp ||
                 channel.nMulticastPort != info.nMultiCastPort)) {
                w->CloseVideoByWnd(i);
                w->OpenVideo(info.strCameraId, 1, info.nManufacturer, i, 1);
            }
        }
    }
    const int status = TalkSession::RunStatus(m_pTalk);
    DeviceInfo dev;
    const bool known = m_devices.ReadDevice(devId, &dev);
    if (status == TALK_TALKING && TalkSession::TalkingDevice(m_pTalk) == devId) {
        int online = 0;
        m_pDeviceInfo->GetDeviceStatus(devIdText, &online);
        if (online == 0 || online == 2) {
            const int session = m_pTalk->StopTalk(devIdText, 1);
            m_ports.ReleaseTalkPort(session);
        } else if (online == 4) {
            RefreshTalkStatus();
        }
    }
    bool changed = false;
    if (known) {
        for (BroadcastDevInfo& e : m_broadcast.Entries()) {
            if (e.strDevId != devId)
                continue;
            e.strDevName = QString::fromStdString(dev.strName);
            e.strLocation = TalkDevices::DeviceAddress(dev);
            e.nDevType = dev.nType;
            changed = true;
        }
    }
    if (changed)
        RefreshBroadcastTable();
    return 0;
}

int QTalkMonitorCtrl::OnDevStatusChange(const char* id, int nodeType, int)
{
    if (!m_pDeviceInfo || !m_pRender || !m_pTalk || !m_pSoundTalkMonitor || !m_pBroadCastMonitor || !id)
        return -1;
    if (nodeType != 1)
        return 0;
    const QString devId = QString::fromUtf8(id);
    int online = 0;
    m_pDeviceInfo->GetDeviceStatus(id, &online);
    const int status = TalkSession::RunStatus(m_pTalk);
    if (online == 0 || online == 2) {
        if (status == TALK_TALKING && TalkSession::TalkingDevice(m_pTalk) == devId) {
            const int session = m_pTalk->StopTalk(id, 1);
            m_ports.ReleaseTalkPort(session);
        } else if (status == TALK_BROADCASTING) {
            bool changed = false;
            for (BroadcastDevInfo& e : m_broadcast.Entries()) {
                if (e.strDevId != devId)
                    continue;
                m_pTalk->StopTalk(id, 1);
                e.nState = BroadcastDevInfo::Offline;
                changed = true;
                QBX_INFO("talk", "broadcast device %s: %s", id,
                         TalkBroadcastList::StateText(e.nState).toUtf8().constData());
            }
            if (changed)
                RefreshBroadcastTable();
        }
        for (QRealMonitorWnd* w : {m_pSoundTalkMonitor, m_pBroadCastMonitor})
            TalkVideoWindows::CloseDeviceVideos(w, devId);
    } else if (online == 1 && status == TALK_BROADCASTING) {
        bool changed = false;
        for (BroadcastDevInfo& e : m_broadcast.Entries()) {
            if (e.strDevId == devId) {
                e.nState = BroadcastDevInfo::FailToOpen;
                changed = true;
            }
        }
        if (changed)
            RefreshBroadcastTable();
    }
    return 0;
}

int QTalkMonitorCtrl::OnGroupChange(int, QString)
{
    return 0;
}

} // namespace Wyn
