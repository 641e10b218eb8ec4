// Runtime status of the tree items: media sessions, offline channels, alarm
// hosts and zones, doors; each change goes to every listener as a document.
#include <cstring>

#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "model/DeviceInfo.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoPec.h"
#include "sdk/Src/PavoRecords.h"
#include "ui/DeviceTree/CTreeXmlBuilder.h"
#include "ui/DeviceTree/ITreeMsgListener.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"

namespace Wyn {

namespace {

const char* kLog = "TreeMsgTransfer";
const char* kDesync = "m_mapItemStatus and m_mapSessionToID is not synchronous";

std::string Fixed(const char* text, size_t size)
{
    return std::string(text, strnlen(text, size));
}

// A report of type T carrying an item id and its state.
template <class T, class Id, class State>
bool IdAndStatus(Pavo::PavoCBMessage* msg, TreeStatusMsg* m, Id id, State state)
{
    auto* r = dynamic_cast<T*>(msg);
    if (!r)
        return false;
    m->strId = Fixed(r->*id, sizeof(r->*id));
    m->nStatus = r->*state;
    return true;
}

// A media session opened on a camera.
template <class T>
bool SessionStart(const T* r, TreeStatusMsg* m)
{
    if (!r)
        return false;
    m->strId = Fixed(r->szCameraId, sizeof r->szCameraId);
    m->nSession = r->nSessionId;
    return true;
}

// A media session closed or broken.
template <class T>
bool SessionEnd(const T* r, TreeStatusMsg* m)
{
    if (!r)
        return false;
    m->nSession = r->nSessionId;
    return true;
}

} // namespace

int CTreeMsgTransfer::GetItemStatus(const char* id, int deviceStatus, int deviceType)
{
    auto it = id ? m_mapItemStatus.find(qbx::DStr(id)) : m_mapItemStatus.end();
    if (it == m_mapItemStatus.end())
        return deviceStatus == -1 ? 0 : deviceStatus;
    TreeItemStatus& s = it->second;
    if (deviceType != 6 && deviceType != 10 && deviceType != 14 && deviceType != -1)
        s.bOffline = 0;
    if (deviceStatus == -1)
        return s.nStatus;
    if (s.bOffline)
        return 0;
    return deviceStatus | s.nStatus;
}

// ---- translation (SDK callback thread) ----

bool CTreeMsgTransfer::TranslateStatus(Pavo::PavoCBMessage* msg)
{
    using namespace Pavo;
    auto* m = new TreeStatusMsg;
    m->nStatusCmd = msg->nCmd;
    bool post = true;
    switch (msg->nCmd) {
    case PAVO_CMD_DEV_STATUS_NOTIFY:
        post = IdAndStatus<DevStatusNotifyMsg>(msg, m, &DevStatusNotifyMsg::szDeviceId, &DevStatusNotifyMsg::nStatus);
        break;
    case PAVO_CMD_CHNL_STATUS_NOTIFY:
        post =
            IdAndStatus<ChnlStatusNotifyMsg>(msg, m, &ChnlStatusNotifyMsg::szChannelId, &ChnlStatusNotifyMsg::nStatus);
        break;
    case PAVO_CMD_PEC_DEVICE_STATUS:
        post = IdAndStatus<PecDevStatusNotifyMsg>(msg, m, &PecDevStatusNotifyMsg::deviceId,
                                                  &PecDevStatusNotifyMsg::devStatus);
        break;
    case PAVO_CMD_DCTRL_REPORT:
        post = IdAndStatus<DCtrlReportMsg>(msg, m, &DCtrlReportMsg::deviceId, &DCtrlReportMsg::doorState);
        break;
    case PAVO_CMD_AHOST_REPORT:
        post = IdAndStatus<AHostReportMsg>(msg, m, &AHostReportMsg::deviceId, &AHostReportMsg::reportState);
        if (post) {
            auto* r = static_cast<AHostReportMsg*>(msg);
            m->nReportKind = r->reportKind;
            m->nZoneState = r->reportValue;
        }
        break;
    case PAVO_CMD_OPEN_VIDEO_EX:
        if (auto* r = dynamic_cast<OpenVideoExMsg*>(msg); r && !r->bDevAndChannel)
            post = SessionStart(r, m);
        else
            post = false;
        break;
    case PAVO_CMD_START_TALK_EX: post = SessionStart(dynamic_cast<StartTalkExMsg*>(msg), m); break;
    case PAVO_CMD_START_PIC_MONITOR_EX: post = SessionStart(dynamic_cast<StartPicMonitorExMsg*>(msg), m); break;
    case PAVO_CMD_START_PB_BY_FILE_EX: post = SessionStart(dynamic_cast<StartPbByFileExMsg*>(msg), m); break;
    case PAVO_CMD_START_PB_BY_TIME_EX: post = SessionStart(dynamic_cast<StartPbByTimeExMsg*>(msg), m); break;
    case PAVO_CMD_CLOSE_VIDEO_EX: post = SessionEnd(dynamic_cast<CloseVideoExMsg*>(msg), m); break;
    case PAVO_CMD_STOP_PLAYBACK_EX: post = SessionEnd(dynamic_cast<StopPlaybackExMsg*>(msg), m); break;
    case PAVO_CMD_STOP_PIC_MONITOR_EX: post = SessionEnd(dynamic_cast<StopPicMonitorExMsg*>(msg), m); break;
    case PAVO_CMD_VIDEO_EXPCTION: post = SessionEnd(dynamic_cast<VideoExpctionMsg*>(msg), m); break;
    case PAVO_CMD_STOP_TALK_EX: post = SessionEnd(dynamic_cast<StopTalkExMsg*>(msg), m); break;
    case PAVO_CMD_VIDEO_RTSP_DISCONNECT:
        if (auto* r = dynamic_cast<VideoRtspDisconnectMsg*>(msg)) {
            static const int kByKind[] = {-1, PAVO_CMD_CLOSE_VIDEO_EX, PAVO_CMD_STOP_PLAYBACK_EX, PAVO_CMD_STOP_TALK_EX,
                                          PAVO_CMD_STOP_PIC_MONITOR_EX};
            m->nStatusCmd = r->nSessionKind >= 1 && r->nSessionKind <= 4 ? kByKind[r->nSessionKind] : -1;
            m->nSession = r->nSessionId;
        } else
            post = false;
        break;
    case PAVO_CMD_PEC_QUERY_AHOST_DEFENCE:
        // The integer after the host id carries the answer's error; only a clean answer counts.
        if (auto* r = dynamic_cast<QueryDefInfoMsg*>(msg); r && r->pesParam == 0) {
            m->strId = Fixed(r->deviceId, sizeof r->deviceId);
            const size_t n = std::min(r->defEntries.size(), size_t(std::max(0, r->defCount)));
            for (size_t i = 0; i < n; ++i) {
                TreeZoneRecord z;
                qbx::DStr::strncpy_x(z.szId, sizeof z.szId, r->defEntries[i].channelId,
                                     sizeof r->defEntries[i].channelId);
                z.nValue1 = r->defEntries[i].defValue;
                z.nValue2 = r->defEntries[i].defSpecial;
                z.bFlag1 = r->defEntries[i].armState;
                z.bFlag2 = r->defEntries[i].bypassState;
                m->pZones.push_back(z);
            }
            m->nZoneCount = int(m->pZones.size());
        } else
            post = false;
        break;
    case PAVO_CMD_PEC_QUERY_DOORINFO:
        if (auto* r = dynamic_cast<QueryDoorInfoMsg*>(msg)) {
            m->strId = Fixed(r->deviceId, sizeof r->deviceId);
            const size_t n = std::min(r->doorData.size(), size_t(std::max(0, r->doorCount)));
            for (size_t i = 0; i < n; ++i) {
                TreeDoorRecord d;
                qbx::DStr::strncpy_x(d.szId, sizeof d.szId, r->doorData[i].channelId, sizeof r->doorData[i].channelId);
                d.nState = r->doorData[i].doorStatus;
                m->pDoors.push_back(d);
            }
            m->nDoorCount = int(m->pDoors.size());
        } else
            post = false;
        break;
    default: post = false; break;
    }
    if (!post) {
        m->release();
        return false;
    }
    Post(m);
    return true;
}

// ---- handling (queue thread) ----

void CTreeMsgTransfer::NotifyStatus(int level, const qbx::DStr& text)
{
    ForEachListener([&](ITreeMsgListener* l, int) { l->NotifyStatusChange(level, text); });
}

void CTreeMsgTransfer::ChannelDoc(const char* id, qbx::DStr& out)
{
    Zqo::DGroupParser* store = Store();
    if (store)
        store->Lock();
    CTreeXmlBuilder builder(this);
    builder.BuildChannelStatusDoc(id, store);
    if (store)
        store->Unlock();
    builder.ToString(out);
}

void CTreeMsgTransfer::DeviceDoc(const char* id, int value, bool withStore, qbx::DStr& out)
{
    Zqo::DGroupParser* store = withStore ? Store() : nullptr;
    if (store)
        store->Lock();
    CTreeXmlBuilder builder(this);
    builder.BuildDeviceStatusDoc(id, value, store);
    if (store)
        store->Unlock();
    builder.ToString(out);
}

void CTreeMsgTransfer::SessionOpened(const TreeStatusMsg& m, int TreeItemStatus::*count, int bit)
{
    m_mapSessionToID[m.nSession] = m.strId;
    auto it = m_mapItemStatus.find(m.strId);
    if (it != m_mapItemStatus.end()) {
        if (++(it->second.*count) != 1)
            return;
        it->second.nStatus |= bit;
    } else {
        TreeItemStatus s;
        s.*count = 1;
        s.nStatus = bit;
        m_mapItemStatus[m.strId] = s;
    }
    qbx::DStr doc;
    ChannelDoc(m.strId.c_str(), doc);
    NotifyStatus(1, doc);
}

void CTreeMsgTransfer::SessionClosed(const TreeStatusMsg& m, int TreeItemStatus::*count, int bit)
{
    auto session = m_mapSessionToID.find(m.nSession);
    if (session == m_mapSessionToID.end())
        return;
    auto it = m_mapItemStatus.find(session->second);
    if (it == m_mapItemStatus.end()) {
        QBX_ERROR(kLog, "%s", kDesync);
        return;
    }
    if (--(it->second.*count) != 0) {
        m_mapSessionToID.erase(session);
        return;
    }
    it->second.nStatus ^= bit;
    qbx::DStr doc;
    ChannelDoc(session->second.c_str(), doc);
    m_mapSessionToID.erase(session);
    NotifyStatus(1, doc);
}

int CTreeMsgTransfer::QueryDoor(const char* deviceId)
{
    Pavo::IPavoPec* pec = Pec();
    const int r = pec ? pec->QueryDoorInfo(deviceId) : -1;
    if (r < 0)
        QBX_ERROR(kLog, "Fail to QueryDoorStatus, Id = %s,nRet = %d", deviceId, r);
    return r;
}

void CTreeMsgTransfer::OnHandleTreeStatusMsg(qbx::DMessage* base)
{
    using namespace Pavo;
    const TreeStatusMsg& m = *static_cast<TreeStatusMsg*>(base);
    const char* id = m.strId.c_str();
    // The organisation's texts show statuses.
    DropOrgTexts();
    qbx::DStr doc;
    switch (m.nStatusCmd) {
    case PAVO_CMD_OPEN_VIDEO_EX: SessionOpened(m, &TreeItemStatus::nVideoCount, 2); return;
    case PAVO_CMD_START_PB_BY_FILE_EX:
    case PAVO_CMD_START_PB_BY_TIME_EX: SessionOpened(m, &TreeItemStatus::nPlaybackCount, 4); return;
    case PAVO_CMD_START_PIC_MONITOR_EX: SessionOpened(m, &TreeItemStatus::nPicMonitorCount, 32); return;
    case PAVO_CMD_CLOSE_VIDEO_EX:
    case PAVO_CMD_VIDEO_EXPCTION: SessionClosed(m, &TreeItemStatus::nVideoCount, 2); return;
    case PAVO_CMD_STOP_PLAYBACK_EX: SessionClosed(m, &TreeItemStatus::nPlaybackCount, 4); return;
    case PAVO_CMD_STOP_PIC_MONITOR_EX: SessionClosed(m, &TreeItemStatus::nPicMonitorCount, 32); return;
    case PAVO_CMD_START_TALK_EX: {
        m_mapSessionToID[m.nSession] = m.strId;
        auto it = m_mapItemStatus.find(m.strId);
        if (it != m_mapItemStatus.end())
            it->second.nStatus |= 4;
        else
            m_mapItemStatus[m.strId].nStatus = 4;
        DeviceDoc(id, 4, false, doc);
        NotifyStatus(0, doc);
        return;
    }
    case PAVO_CMD_STOP_TALK_EX: {
        auto session = m_mapSessionToID.find(m.nSession);
        if (session == m_mapSessionToID.end())
            return;
        auto it = m_mapItemStatus.find(session->second);
        if (it == m_mapItemStatus.end()) {
            QBX_ERROR(kLog, "%s", kDesync);
            return;
        }
        it->second.nStatus ^= 4;
        DeviceDoc(session->second.c_str(), 0, true, doc);
        m_mapSessionToID.erase(session);
        NotifyStatus(0, doc);
        return;
    }
    case PAVO_CMD_DEV_STATUS_NOTIFY:
        DeviceDoc(id, m.nStatus, true, doc);
        NotifyStatus(0, doc);
        return;
    case PAVO_CMD_CHNL_STATUS_NOTIFY:
        m_mapItemStatus[m.strId].bOffline = m.nStatus != 1 ? 1 : 0;
        ChannelDoc(id, doc);
        NotifyStatus(1, doc);
        return;
    case PAVO_CMD_PEC_QUERY_AHOST_DEFENCE: {
        if (!Store()) {
            NotifyStatus(0, qbx::DStr());
            return;
        }
        int host = 8;
        for (const TreeZoneRecord& z : m.pZones) {
            m_mapItemStatus[qbx::DStr(z.szId)].nStatus = z.bFlag1 == 1 ? 8 : (z.bFlag2 == 1 ? 2 : 4);
            host = z.bFlag2 == 1 ? 8 : 16;
        }
        m_mapItemStatus[m.strId].nStatus = host;
        DeviceDoc(id, host, true, doc);
        NotifyStatus(0, doc);
        return;
    }
    case PAVO_CMD_PEC_QUERY_DOORINFO: {
        for (const TreeDoorRecord& d : m.pDoors) {
            TreeItemStatus& s = m_mapItemStatus[qbx::DStr(d.szId)];
            if (d.nState == 0)
                s.nStatus = 4;
            else if (d.nState == 1)
                s.nStatus = 2;
        }
        if (!Store()) {
            NotifyStatus(0, qbx::DStr());
            return;
        }
        DeviceDoc(id, 1, true, doc);
        NotifyStatus(0, doc);
        return;
    }
    case PAVO_CMD_PEC_DEVICE_STATUS: {
        Zqo::DGroupParser* store = Store();
        if (!m_bGroupLoaded) {
            Zqo::DeviceInfo device;
            if (m.nStatus == 1 && store && store->GetDeviceInfo(&device, id) == 0)
                m_mapPendingQuery[m.strId] = device.nType;
            return;
        }
        if (m.nStatus == 2) {
            for (auto& item : m_mapItemStatus)
                if (item.first != m.strId && item.first.str().find(m.strId.str()) != std::string::npos)
                    item.second.nStatus = 0;
        }
        DeviceDoc(id, m.nStatus, true, doc);
        pugi::xml_document parsed;
        parsed.load_string(doc.c_str());
        pugi::xml_node device = parsed.child("Device");
        if (device && m.nStatus == 1 && device.attribute("type").as_int(0) == 701)
            QueryDoor(id);
        NotifyStatus(0, doc);
        return;
    }
    case PAVO_CMD_AHOST_REPORT: {
        Zqo::DGroupParser* store = Store();
        if (m.nReportKind == 1) {
            const int host = m.nStatus == 1 ? 8 : (m.nStatus == 2 ? 16 : 0);
            const int zone = m.nStatus == 1 ? 2 : (m.nStatus == 2 ? 4 : 0);
            m_mapItemStatus[m.strId].nStatus = host;
            if (!store)
                return;
            const int n = store->GetChnlCount(id, 3, 0);
            for (int p = 0; p < n; ++p) {
                Zqo::AlarmInChannelInfo c;
                if (store->GetChnlInfoByPos(id, 3, 0, p, &c) != 0)
                    continue;
                auto it = m_mapItemStatus.find(c.strChannelId);
                if (it == m_mapItemStatus.end())
                    m_mapItemStatus[c.strChannelId].nStatus = zone;
                else if (it->second.nStatus != 8)
                    it->second.nStatus = zone;
            }
            DeviceDoc(id, host, true, doc);
            NotifyStatus(0, doc);
        } else if (m.nReportKind == 2) {
            auto it = m_mapItemStatus.find(m.strId);
            if (it != m_mapItemStatus.end()) {
                if (m.nZoneState == 1) {
                    it->second.nStatus = 2;
                } else if (m.nZoneState == 2 && m.nStatus == 1) {
                    it->second.nStatus = 8;
                } else if (m.nZoneState == 2 && m.nStatus == 2) {
                    qbx::DStr hostId;
                    if (store && store->GetDevIdOfChnl(id, hostId) == 0) {
                        auto h = m_mapItemStatus.find(hostId);
                        if (h != m_mapItemStatus.end())
                            it->second.nStatus = h->second.nStatus == 8 ? 2 : 4;
                    }
                }
            } else if (m.nZoneState == 1) {
                m_mapItemStatus[m.strId].nStatus = 2;
            } else if (m.nZoneState == 2 && m.nStatus == 1) {
                m_mapItemStatus[m.strId].nStatus = 4;
            }
            ChannelDoc(id, doc);
            NotifyStatus(1, doc);
        }
        return;
    }
    case PAVO_CMD_DCTRL_REPORT: {
        TreeItemStatus& s = m_mapItemStatus[m.strId];
        if (m.nStatus == 0)
            s.nStatus = 4;
        else if (m.nStatus == 1)
            s.nStatus = 2;
        ChannelDoc(id, doc);
        NotifyStatus(1, doc);
        return;
    }
    default: return;
    }
}

} // namespace Wyn
