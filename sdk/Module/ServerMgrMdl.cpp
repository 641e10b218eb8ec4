#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Module/ADSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/DMSClientRoute.h"
#include "sdk/Module/PESClientMdl.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoCmdRanges.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

namespace Pavo {

namespace {

// The modules of a map, taken under its lock.
template <class Map>
std::vector<qbx::DRef<ServerClientMdl>> Snapshot(qbx::DMutex& mutex, const Map& map)
{
    std::vector<qbx::DRef<ServerClientMdl>> modules;
    qbx::DMutexGuard guard(mutex);
    for (auto& m : map)
        modules.push_back(m.second);
    return modules;
}

// A fresh message of the record's command with the record's sequence number;
// to is its record, null when none could be made.
qbx::DRef<PavoMessage> FreshCopy(const PavoCBMessage* from, PavoCBMessage*& to)
{
    qbx::DRef<PavoMessage> copy = PavoMessage::Create(from->nCmd);
    to = copy.get() ? copy->GetInnerMsg() : nullptr;
    if (to)
        to->nSequence = from->nSequence;
    return copy;
}

bool In(int cmd, int first, int last)
{
    return cmd >= first && cmd <= last;
}

} // namespace

ServerMgrMdl::ServerMgrMdl(PavoEntityImpl* entity) : PavoModule(PAVO_MDL_SERVER_MGR, entity) {}

ServerMgrMdl::~ServerMgrMdl()
{
    StopMdlMgr();
    QBX_INFO("sdk", "[PXK] ServerMgrMdl::~ServerMgrMdl");
}

void ServerMgrMdl::SetLoginText(const std::string& text)
{
    qbx::DMutexGuard guard(m_modulesMutex);
    m_loginText = text;
}

ServerMgrMdl::Route ServerMgrMdl::RouteOf(int cmd)
{
    if (cmd == PAVO_CMD_HD_DEV_INFO || cmd == PAVO_CMD_HD_DEV_STATUS)
        return ROUTE_DMS;
    if (In(cmd, PAVO_CMD_PTZ_DIRECTION, PAVO_CMD_PTZ_RANGE_END))
        return ROUTE_DMS;
    if (cmd == PAVO_CMD_QUERY_NVR_CHNL_STATUS_INFO || cmd == PAVO_CMD_QUERY_DEVICE_VIEW_INFO)
        return ROUTE_EVERY_DMS;
    if (cmd == PAVO_CMD_QUERY_ALARM_CAMERA_STATUS)
        return ROUTE_EVERY_DMS_COPY;
    if (cmd == PAVO_CMD_QUERY_CHANNEL_VIEW_INFO || cmd == PAVO_CMD_SET_CHANNEL_VIEW_INFO)
        return ROUTE_DMS;
    if (cmd == PAVO_CMD_REQUEST_ALARM)
        return ROUTE_DMS;
    if (cmd == PAVO_CMD_SET_ALARM_ENABLE || cmd == PAVO_CMD_NOTIFY_SCHEME_INVALIDATE)
        return ROUTE_EVERY_ADS_COPY;
    if (In(cmd, PAVO_CMD_GET_SCHEME_LIST, PAVO_CMD_ALARM_RANGE_END))
        return ROUTE_FIRST_ADS;
    if (In(cmd, PAVO_CMD_GET_IVS_RULE, PAVO_CMD_IVS_RANGE_END))
        return ROUTE_DMS;
    if (In(cmd, PAVO_CMD_SET_DOOR_CMD, PAVO_CMD_POWER_GRID_REPORT) || cmd == PAVO_CMD_SET_ROAD_GATE_CMD)
        return ROUTE_PES;
    if (In(cmd, PAVO_CMD_ASK_FOR_AREA_INFO, PAVO_CMD_DEVICE_RANGE_END))
        return ROUTE_DMS;
    if (In(cmd, PAVO_CMD_ADJUST_TIME, PAVO_CMD_GBT_RANGE_END))
        return ROUTE_DMS;
    if (In(cmd, PAVO_CMD_SYNC_TIME, PAVO_CMD_INTERROGATION_RANGE_END))
        return ROUTE_DMS;
    if (cmd == PAVO_CMD_TODAY_VIDEO_ALARM || cmd == PAVO_CMD_VIDEO_ALARM_COUNT)
        return ROUTE_FIRST_ADS_OR_FAIL;
    if (In(cmd, PAVO_CMD_CHN_ALARM_TYPE_QUERY, PAVO_CMD_ALARM_HOST_RANGE_END))
        return ROUTE_DMS;
    if (In(cmd, PAVO_CMD_EXTRACT_FACE_PIC, PAVO_CMD_FACE_RANGE_END))
        return ROUTE_DMS;
    if (cmd == PAVO_CMD_POWER_ENERGY_CTRL || cmd == PAVO_CMD_POWER_ENERGY_GET_STATUS)
        return ROUTE_PES;
    return ROUTE_NONE;
}

std::string ServerMgrMdl::CutDeviceId(const std::string& channelId)
{
    std::vector<size_t> dollars;
    for (size_t i = 0; i < channelId.size(); ++i)
        if (channelId[i] == '$')
            dollars.push_back(i);
    std::string cut;
    if (dollars.size() >= 3)
        cut = channelId.substr(0, dollars[dollars.size() - 3]);
    else if (dollars.size() == 2)
        cut = channelId.substr(0, dollars[0]);
    else
        return channelId;
    return cut.size() > 47 ? channelId : cut;
}

std::string ServerMgrMdl::DeviceOf(const std::string& id, bool localParse)
{
    if (localParse && m_entity && m_entity->GetInitOptionD() == 1)
        return CutDeviceId(id);
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    if (!org)
        return id;
    qbx::DStr out;
    org->GetDevIdOfChnl(id.c_str(), out);
    return out.c_str();
}

bool ServerMgrMdl::KeyOf(PavoMessage* msg, int cmd, std::string& key, std::string& device, char*& serverId,
                         size_t& serverIdSize)
{
    PavoCBMessage* record = msg->GetInnerMsg();
    bool localParse = In(cmd, PAVO_CMD_PTZ_DIRECTION, PAVO_CMD_PTZ_RANGE_END);
    auto keyed = [&](const std::string& id, const std::string& dev, char* field, size_t fieldSize) {
        key = id;
        device = dev;
        serverId = field;
        serverIdSize = fieldSize;
        return true;
    };
    DMSClientRoute route;
    if (route.Of(record)) {
        std::string id = route.id;
        if (In(cmd, PAVO_CMD_SYNC_TIME, PAVO_CMD_INTERROGATION_RANGE_END))
            id = id.substr(0, 63);
        std::string dev = DeviceOf(id, localParse);
        if (route.deviceBack)
            qbx::DStr::strcpy_x(route.deviceBack, route.deviceBackSize, dev.c_str());
        return keyed(id, dev, route.serverId, route.serverIdSize);
    }
    // Peripheral-device requests carry no server id.
    if (PesBaseMsg* r = dynamic_cast<PesBaseMsg*>(record))
        return keyed(r->deviceId, DeviceOf(r->deviceId, false), nullptr, 0);
    PowerEnergyCtrlMsg* ctrl = dynamic_cast<PowerEnergyCtrlMsg*>(record);
    PowerEnergyGetStatusMsg* status = dynamic_cast<PowerEnergyGetStatusMsg*>(record);
    if (ctrl || status) {
        // A meter's channel, or the meter itself.
        std::string id = ctrl ? (ctrl->_ctrID[0] ? ctrl->_ctrID : ctrl->id) : status->deviceId;
        std::string dev = DeviceOf(id, false);
        return keyed(id, dev.empty() ? id : dev, nullptr, 0);
    }
    return false;
}

ServerClientMdl* ServerMgrMdl::FindModule(const std::string& device, bool dms, std::string& serverId)
{
    auto dev = m_devServers.find(device);
    if (dev == m_devServers.end())
        return nullptr;
    qbx::DMutexGuard guard(m_modulesMutex);
    if (!dms) {
        auto pes = m_pesModules.find(dev->second);
        if (pes == m_pesModules.end())
            return nullptr;
        serverId = dev->second;
        return pes->second.get();
    }
    auto key = m_serverKeys.find(dev->second);
    if (key == m_serverKeys.end())
        return nullptr;
    auto module = m_dmsModules.find(key->second);
    if (module == m_dmsModules.end())
        return nullptr;
    serverId = dev->second.substr(0, 31);
    return module->second.get();
}

int ServerMgrMdl::PassOn(PavoMessage* msg, PavoModule* target)
{
    PavoModule* callback = m_entity ? m_entity->GetCallbackModule() : nullptr;
    return msg->SendTo(callback, target, true);
}

// A JSON request's device is looked up among the peripheral-device servers
// when it is an alarm host, door controller or another peripheral, else
// among the device management servers.
int ServerMgrMdl::JsonLookupType(const std::string& device)
{
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    Zqo::DeviceInfo info;
    if (!org || org->GetDeviceInfo(&info, device.c_str()) != 0)
        return kServerTypeDms;
    int t = info.nType;
    bool pes = t == 601 || t == 701 || t == 1401 || (t >= 1201 && t <= 1203);
    return pes ? kServerTypePes : kServerTypeDms;
}

int ServerMgrMdl::RouteToServer(PavoMessage* msg, bool dms, const std::string& key, const std::string& device,
                                char* serverIdField, size_t serverIdSize)
{
    std::string serverId;
    qbx::DMutexGuard guard(m_pendingMutex);
    ServerClientMdl* module = FindModule(device, dms, serverId);
    if (!module) {
        int type = dms ? kServerTypeDms : kServerTypePes;
        // Only a JSON request (command 2) is typed by its device; the device
        // records share its record base but always name a management server.
        if (msg->GetInnerMsg()->nCmd == PAVO_CMD_GENERAL_JSON_TRANSPORT)
            type = JsonLookupType(device);
        Park(msg, key, device, type);
        return 0;
    }
    if (serverIdField && dms)
        qbx::DStr::strcpy_x(serverIdField, serverIdSize, serverId.c_str());
    if (PassOn(msg, module) != 0)
        return dms ? PAVO_RET_DMSSESSION_NOT_FOUND : PAVO_RET_PESSESSION_NOT_FOUND;
    return 0;
}

void ServerMgrMdl::Park(PavoMessage* msg, const std::string& key, const std::string& device, int serverType)
{
    // Pending mutex held by the caller.
    PavoCBMessage* record = msg->GetInnerMsg();
    char* field = nullptr;
    size_t size = 0;
    DMSClientRoute route;
    if (route.Of(record)) {
        field = route.serverId;
        size = route.serverIdSize;
    } else if (GeneralJsonTransportMsg* j = dynamic_cast<GeneralJsonTransportMsg*>(record)) {
        // The device management module sends a JSON request on the session of this id.
        field = j->serverId;
        size = sizeof j->serverId;
    }
    auto found = m_pending.find(key);
    if (found != m_pending.end()) {
        found->second.push_back({qbx::DRef<PavoMessage>(msg), field, size});
        return;
    }
    m_pending[key].push_back({qbx::DRef<PavoMessage>(msg), field, size});

    qbx::DRef<PavoMessage> lookup = PavoMessage::Create(PAVO_CMD_QUERY_DEV_SERVER);
    QueryDevServerMsg* query = RecordOf<QueryDevServerMsg>(lookup.get());
    PavoModule* cms = m_entity ? m_entity->GetServerModule(PAVO_MDL_CMS) : nullptr;
    if (query) {
        query->nSequence = m_entity ? m_entity->GetSequence() : 0;
        qbx::DStr::strcpy_x(query->szChannelId, sizeof query->szChannelId, key.c_str());
        qbx::DStr::strcpy_x(query->szDeviceId, sizeof query->szDeviceId, device.c_str());
        query->nServerType = serverType;
        query->nQueryMode = 1; // by device
    }
    if (!query || !cms || lookup->SendTo(this, cms, true) != 0) {
        // Nobody will answer the lookup: the parked requests fail now.
        QBX_ERROR("sdk", "[PXK] ServerMgrMdl: device lookup for [%s] could not be sent", key.c_str());
        int result = serverType == kServerTypeDms ? PAVO_RET_DMSSESSION_NOT_FOUND : PAVO_RET_PESSESSION_NOT_FOUND;
        std::list<Parked> parked;
        parked.swap(m_pending[key]);
        m_pending.erase(key);
        for (Parked& p : parked)
            p.msg->Reply(result);
    }
}

// Each DMS module gets its own message with the device text: as a
// notification, or as a request answered to the callback module.
void ServerMgrMdl::ToEveryDms(PavoMessage* msg, bool asNotify)
{
    PavoCBMessage* from = msg->GetInnerMsg();
    std::string device;
    if (QueryNVRChnlStatusInfoMsg* q = dynamic_cast<QueryNVRChnlStatusInfoMsg*>(from))
        device = q->szNvrDeviceId;
    else if (QueryDeviceViewInfoMsg* v = dynamic_cast<QueryDeviceViewInfoMsg*>(from))
        device = v->szDeviceId;
    for (auto& module : Snapshot(m_modulesMutex, m_dmsModules)) {
        PavoCBMessage* to = nullptr;
        qbx::DRef<PavoMessage> copy = FreshCopy(from, to);
        if (!to)
            continue;
        to->nCmd = from->nCmd; // 239 and 241 share the record class
        if (QueryNVRChnlStatusInfoMsg* q = dynamic_cast<QueryNVRChnlStatusInfoMsg*>(to))
            qbx::DStr::strcpy_x(q->szNvrDeviceId, sizeof q->szNvrDeviceId, device.c_str());
        else if (QueryDeviceViewInfoMsg* v = dynamic_cast<QueryDeviceViewInfoMsg*>(to))
            qbx::DStr::strcpy_x(v->szDeviceId, sizeof v->szDeviceId, device.c_str());
        if (asNotify) {
            to->nKind = PAVO_KIND_NOTIFY;
            copy->SendTo(nullptr, module.get(), true);
        } else {
            to->nKind = PAVO_KIND_REQUEST;
            PassOn(copy.get(), module.get());
        }
    }
}

void ServerMgrMdl::CopyToEveryAds(PavoMessage* msg)
{
    PavoCBMessage* from = msg->GetInnerMsg();
    for (auto& module : Snapshot(m_modulesMutex, m_adsModules)) {
        PavoCBMessage* to = nullptr;
        qbx::DRef<PavoMessage> copy = FreshCopy(from, to);
        if (!to)
            continue;
        to->nKind = from->nKind;
        to->nResult = from->nResult;
        SetAlarmEnableMsg* enableFrom = dynamic_cast<SetAlarmEnableMsg*>(from);
        SetAlarmEnableMsg* enableTo = dynamic_cast<SetAlarmEnableMsg*>(to);
        if (enableFrom && enableTo)
            enableTo->data.Set(enableFrom->data.Data(), enableFrom->data.Length());
        NotifySchemeInvalidateMsg* noteFrom = dynamic_cast<NotifySchemeInvalidateMsg*>(from);
        NotifySchemeInvalidateMsg* noteTo = dynamic_cast<NotifySchemeInvalidateMsg*>(to);
        if (noteFrom && noteTo) {
            noteTo->nSchemeId = noteFrom->nSchemeId;
            noteTo->nNotifyType = noteFrom->nNotifyType;
        }
        PassOn(copy.get(), module.get());
    }
}

ServerClientMdl* ServerMgrMdl::FirstAds()
{
    qbx::DMutexGuard guard(m_modulesMutex);
    return m_adsModules.empty() ? nullptr : m_adsModules.begin()->second.get();
}

int ServerMgrMdl::DealWithOneRequest(PavoMessage* msg)
{
    if (!msg || !msg->GetInnerMsg())
        return PAVO_RET_MSG_EMPTY;
    int cmd = msg->GetInnerMsg()->nCmd;
    QBX_INFO("sdk", "[PXK] ServerMgrMdl::DealWithOneRequest cmd[%d]", cmd);
    switch (RouteOf(cmd)) {
    case ROUTE_DMS:
    case ROUTE_PES: {
        std::string key, device;
        char* serverId = nullptr;
        size_t size = 0;
        if (!KeyOf(msg, cmd, key, device, serverId, size)) {
            QBX_ERROR("sdk", "[PXK] ServerMgrMdl: request %d names no device", cmd);
            return PAVO_RET_MSG_INVALID_CMD;
        }
        return RouteToServer(msg, RouteOf(cmd) == ROUTE_DMS, key, device, serverId, size);
    }
    case ROUTE_FIRST_ADS:
    case ROUTE_FIRST_ADS_OR_FAIL: {
        ServerClientMdl* ads = FirstAds();
        if (!ads) {
            // Answered rather than left waiting for ever.
            QBX_ERROR("sdk", "[PXK] PAVO_CMD_VIDEOALARM_QUERY m_ADSClientMdlMap is Empty!");
            return PAVO_RET_ADSSESSION_NOT_FOUND;
        }
        return PassOn(msg, ads) == 0 ? 0 : PAVO_RET_ADSSESSION_NOT_FOUND;
    }
    case ROUTE_EVERY_ADS_COPY: CopyToEveryAds(msg); return 0;
    case ROUTE_EVERY_DMS: ToEveryDms(msg, true); return 0;
    case ROUTE_EVERY_DMS_COPY: ToEveryDms(msg, false); return 0;
    case ROUTE_NONE: break;
    }
    return PAVO_RET_MSG_INVALID_CMD;
}

int ServerMgrMdl::DealWithOneResponse(PavoMessage* msg)
{
    if (!msg || !msg->GetInnerMsg())
        return PAVO_RET_MSG_EMPTY;
    PavoCBMessage* record = msg->GetInnerMsg();
    if (GetServerListMsg* list = dynamic_cast<GetServerListMsg*>(record))
        return OnServerList(list);
    if (QueryDevServerMsg* dev = dynamic_cast<QueryDevServerMsg*>(record))
        return OnDevServer(dev);
    record->nKind = PAVO_KIND_NOTIFY;
    PavoModule* callback = m_entity ? m_entity->GetCallbackModule() : nullptr;
    return callback ? msg->SendTo(nullptr, callback, true) : -1;
}

ServerClientSetup ServerMgrMdl::Setup() const
{
    ServerClientSetup setup;
    setup.engine = m_netEngine;
    if (m_entity) {
        PavoLoginIdentity identity = m_entity->GetLoginIdentity();
        setup.clientId = identity.userId;
        setup.userName = identity.userName;
    }
    setup.loginText = m_loginText;
    setup.timers = m_timers;
    return setup;
}

qbx::DRef<ServerClientMdl> ServerMgrMdl::NewModule(int moduleType, const char* threadName)
{
    ServerModuleCreator creator = FindServerModule(moduleType);
    PavoModule* made = creator ? creator(m_entity) : nullptr;
    qbx::DRef<PavoModule> owner = qbx::DRef<PavoModule>::adopt(made);
    ServerClientMdl* module = dynamic_cast<ServerClientMdl*>(made);
    if (!module) {
        QBX_ERROR("sdk", "[PXK] ServerMgrMdl: no client module of type %d", moduleType);
        return qbx::DRef<ServerClientMdl>();
    }
    module->Configure(Setup());
    module->SetThreadName(threadName);
    module->Start();
    return qbx::DRef<ServerClientMdl>(module);
}

void ServerMgrMdl::PushServer(ServerClientMdl* module, const std::string& serverId,
                              const std::vector<PavoServerEntry>& entries, int serverType)
{
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_SEVER_CHANGE_NOTIFY);
    SeverChangeNotifyMsg* change = RecordOf<SeverChangeNotifyMsg>(note.get());
    if (!change)
        return;
    change->nChangeKind = 1;
    change->nServerType = serverType;
    qbx::DStr::strcpy_x(change->szServerId, sizeof change->szServerId, serverId.c_str());
    change->servers = entries;
    note->SendTo(nullptr, module, true);
}

int ServerMgrMdl::OnServerList(GetServerListMsg* list)
{
    int type = int(list->nServerType & 0xffffffff);
    if (type != kServerTypeDms && type != kServerTypeAds && type != kServerTypePes)
        return 0;
    // The list holds one entry per address; group them by server.
    std::map<std::string, std::vector<PavoServerEntry>> servers;
    std::vector<std::string> order;
    for (const PavoServerEntry& e : list->servers) {
        if (!servers.count(e.serverId))
            order.push_back(e.serverId);
        servers[e.serverId].push_back(e);
    }
    if (type == kServerTypeDms) {
        m_devServers.clear();
        int handled = 0;
        for (const std::string& id : order) {
            if (m_serverKeys.count(id))
                continue;
            if (handled++ % m_serversPerModule != 0)
                continue;
            qbx::DRef<ServerClientMdl> module = NewModule(PAVO_MDL_DMS, "pDmsMdl");
            if (!module.get())
                return -1;
            int key = m_entity ? m_entity->GetSequence() : int(m_dmsModules.size() + 1);
            {
                qbx::DMutexGuard guard(m_modulesMutex);
                m_dmsModules[key] = module;
                m_serverKeys[id] = key;
            }
            PushServer(module.get(), id, servers[id], type);
        }
        return 0;
    }
    bool alarm = type == kServerTypeAds;
    for (const std::string& id : order) {
        {
            qbx::DMutexGuard guard(m_modulesMutex);
            if ((alarm ? m_adsModules : m_pesModules).count(id))
                continue;
        }
        qbx::DRef<ServerClientMdl> module = NewModule(alarm ? PAVO_MDL_ADS : PAVO_MDL_PES, alarm ? "adsMdl" : "PESMdl");
        if (!module.get())
            return -1;
        {
            qbx::DMutexGuard guard(m_modulesMutex);
            (alarm ? m_adsModules : m_pesModules)[id] = module;
        }
        PushServer(module.get(), id, servers[id], type);
    }
    return 0;
}

int ServerMgrMdl::OnDevServer(QueryDevServerMsg* answer)
{
    std::string key = answer->szChannelId;
    std::string device = answer->szDeviceId;
    std::string serverId = answer->nResult == 0 ? answer->szServerId : "";
    bool dms = answer->nServerType == kServerTypeDms;
    qbx::DMutexGuard guard(m_pendingMutex);
    m_devServers[device] = serverId;
    std::string found;
    ServerClientMdl* module = serverId.empty() ? nullptr : FindModule(device, dms, found);
    std::list<Parked> parked;
    auto entry = m_pending.find(key);
    if (entry != m_pending.end()) {
        parked.swap(entry->second);
        m_pending.erase(entry);
    }
    if (!module) {
        // An empty server id is not kept: the next request asks again.
        if (serverId.empty())
            m_devServers.erase(device);
        int result = dms ? PAVO_RET_DMSSESSION_NOT_FOUND : PAVO_RET_PESSESSION_NOT_FOUND;
        for (Parked& p : parked)
            p.msg->Reply(result);
        return 0;
    }
    for (Parked& p : parked) {
        if (p.serverIdField && dms)
            qbx::DStr::strcpy_x(p.serverIdField, p.serverIdSize, found.c_str());
        if (PassOn(p.msg.get(), module) != 0)
            p.msg->Reply(dms ? PAVO_RET_DMSSESSION_NOT_FOUND : PAVO_RET_PESSESSION_NOT_FOUND);
    }
    return 0;
}

int ServerMgrMdl::DealWithOneNotify(PavoMessage* msg)
{
    if (!msg || !msg->GetInnerMsg())
        return PAVO_RET_MSG_EMPTY;
    PavoCBMessage* record = msg->GetInnerMsg();
    if (OrgChangeMsg* org = dynamic_cast<OrgChangeMsg*>(record)) {
        m_devServers.erase(org->changeText);
        return 0;
    }
    if (DisConnectToDmsMsg* lost = dynamic_cast<DisConnectToDmsMsg*>(record)) {
        for (auto it = m_devServers.begin(); it != m_devServers.end();)
            it = it->second == lost->szServerId ? m_devServers.erase(it) : std::next(it);
        PavoModule* callback = m_entity ? m_entity->GetCallbackModule() : nullptr;
        return callback ? msg->SendTo(nullptr, callback, true) : -1;
    }
    if (SeverChangeNotifyMsg* change = dynamic_cast<SeverChangeNotifyMsg*>(record)) {
        if (change->nServerType != kServerTypeDms)
            return 0;
        qbx::DRef<ServerClientMdl> module = DmsModuleOf(change->szServerId);
        return module.get() ? msg->SendTo(nullptr, module.get(), true) : 0;
    }
    return 0;
}

int ServerMgrMdl::DealWithSendJson(PavoMessage* msg)
{
    GeneralJsonTransportMsg* record = RecordOf<GeneralJsonTransportMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_EMPTY;
    const Json::Value& json = record->requestJson;
    if (!json.isObject() || !json["method"].isString())
        return 0;
    std::string method = json["method"].asString();
    const Json::Value& params = json["params"];
    std::string device = params.isObject() && params["DevID"].isString() ? params["DevID"].asString() : "";
    bool pes =
        method == "pesSluice.controlSluice" || method == "pesLED.controlLED" || method == "pesCharge.cuSendCarConsume";
    bool dms = method == "dmsPolice.getPoliceInfo" || method == "Message.cuSendTaskInfo";
    if (method == "pesCharge.cuSendCarConsume") {
        std::string out =
            params.isObject() && params["OutSluiceChannelID"].isString() ? params["OutSluiceChannelID"].asString() : "";
        size_t dollar = out.find('$');
        device = dollar == std::string::npos ? "" : out.substr(0, dollar);
    }
    if (!pes && !dms)
        return 0;
    return RouteToServer(msg, dms, device, device, record->serverId, sizeof record->serverId);
}

qbx::DRef<ServerClientMdl> ServerMgrMdl::DmsModuleOf(const std::string& serverId)
{
    qbx::DMutexGuard guard(m_modulesMutex);
    auto key = m_serverKeys.find(serverId);
    if (key == m_serverKeys.end())
        return qbx::DRef<ServerClientMdl>();
    auto module = m_dmsModules.find(key->second);
    return module == m_dmsModules.end() ? qbx::DRef<ServerClientMdl>() : module->second;
}

qbx::DRef<ServerClientMdl> ServerMgrMdl::AdsModuleOf(const std::string& serverId)
{
    qbx::DMutexGuard guard(m_modulesMutex);
    auto it = m_adsModules.find(serverId);
    return it == m_adsModules.end() ? qbx::DRef<ServerClientMdl>() : it->second;
}

qbx::DRef<ServerClientMdl> ServerMgrMdl::PesModuleOf(const std::string& serverId)
{
    qbx::DMutexGuard guard(m_modulesMutex);
    auto it = m_pesModules.find(serverId);
    return it == m_pesModules.end() ? qbx::DRef<ServerClientMdl>() : it->second;
}

void ServerMgrMdl::StopMdlMgr()
{
    PavoModule::Stop();
    QBX_INFO("sdk", "[PXK] ServerMgrMdl::StopMdlMgr");
    std::map<int, qbx::DRef<ServerClientMdl>> dms;
    std::map<std::string, qbx::DRef<ServerClientMdl>> pes, ads;
    {
        qbx::DMutexGuard guard(m_modulesMutex);
        dms.swap(m_dmsModules);
        m_serverKeys.clear();
        pes.swap(m_pesModules);
        ads.swap(m_adsModules);
    }
    for (auto& m : dms)
        m.second->StopMdl();
    m_devServers.clear();
    for (auto& m : pes)
        m.second->StopMdl();
    {
        qbx::DMutexGuard guard(m_pendingMutex);
        m_pending.clear();
    }
    for (auto& m : ads)
        m.second->StopMdl();
}

namespace {
PavoModule* NewServerMgr(PavoEntityImpl* e)
{
    return new ServerMgrMdl(e);
}
PavoModule* NewDms(PavoEntityImpl* e)
{
    return new DMSClientMdl(e);
}
PavoModule* NewAds(PavoEntityImpl* e)
{
    return new ADSClientMdl(e);
}
PavoModule* NewPes(PavoEntityImpl* e)
{
    return new PESClientMdl(e);
}
} // namespace

void RegisterServerMgrModule()
{
    RegisterServerModule(PAVO_MDL_SERVER_MGR, &NewServerMgr);
    RegisterServerModule(PAVO_MDL_DMS, &NewDms);
    RegisterServerModule(PAVO_MDL_ADS, &NewAds);
    RegisterServerModule(PAVO_MDL_PES, &NewPes);
}

} // namespace Pavo
