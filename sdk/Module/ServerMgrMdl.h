#pragma once
// The server manager ("serverMgr"): creates one client module per device
// management, alarm and peripheral-device server of the central server's
// lists, and routes every device request to the module of the server that
// manages the device, asking the central server (5108) when it does not know.
#include "sdk/Module/ServerClientMdl.h"
#include "sdk/Module/ServerTimerSource.h"
#include "sdk/Src/PavoModule.h"
#include "qbx/DMutex.h"
#include <cstdint>
#include <list>
#include <map>
#include <string>

namespace Pavo {

class GetServerListMsg;
class QueryDevServerMsg;

class ServerMgrMdl : public PavoModule {
public:
    static const int kServerTypeDms = 4;
    static const int kServerTypePes = 11;
    static const int kServerTypeAds = 16;
    // Types a server registration notice names besides those.
    static const int kServerTypeSnvd = 6;
    static const int kServerTypeScs = 28;

    explicit ServerMgrMdl(PavoEntityImpl* entity);
    const char* GetObjInfo() const override { return "ServerMgrMdl"; }

    // Timers handed to every module created from now on (null: the entity's).
    void SetTimerSource(ServerTimerSource* timers) { m_timers = timers; }
    void SetLoginText(const std::string& text);
    // Stops this queue, then the device management, peripheral-device and
    // alarm modules; parked requests are released without answers.
    void StopMdlMgr();
    void Stop() override { StopMdlMgr(); }

    // Module of a listed server (null when none); any thread.
    qbx::DRef<ServerClientMdl> DmsModuleOf(const std::string& serverId);
    qbx::DRef<ServerClientMdl> AdsModuleOf(const std::string& serverId);
    qbx::DRef<ServerClientMdl> PesModuleOf(const std::string& serverId);

    // The device id a request names: the channel's device in the store, or
    // (local parse mode) cut from the channel id text.
    static std::string CutDeviceId(const std::string& channelId);

protected:
    ~ServerMgrMdl() override;
    int DealWithOneRequest(PavoMessage* msg) override;
    int DealWithOneResponse(PavoMessage* msg) override;
    int DealWithOneNotify(PavoMessage* msg) override;
    int DealWithSendJson(PavoMessage* msg) override;

private:
    enum Route {
        ROUTE_NONE,
        ROUTE_DMS,
        ROUTE_PES,
        ROUTE_EVERY_DMS,
        ROUTE_EVERY_DMS_COPY,
        ROUTE_FIRST_ADS,
        ROUTE_EVERY_ADS_COPY,
        ROUTE_FIRST_ADS_OR_FAIL
    };
    static Route RouteOf(int cmd);

    int OnServerList(GetServerListMsg* list);
    int OnDevServer(QueryDevServerMsg* answer);
    ServerClientSetup Setup() const;
    qbx::DRef<ServerClientMdl> NewModule(int moduleType, const char* threadName);
    void PushServer(ServerClientMdl* module, const std::string& serverId,
                    const std::vector<struct PavoServerEntry>& entries, int serverType);

    // Key and device of a request; serverId points into the record (null when it has none).
    bool KeyOf(PavoMessage* msg, int cmd, std::string& key, std::string& device, char*& serverId, size_t& serverIdSize);
    std::string DeviceOf(const std::string& id, bool localParse);
    // The module for the device by the DMS (true) or PES route; the server id in serverId.
    ServerClientMdl* FindModule(const std::string& device, bool dms, std::string& serverId);
    int RouteToServer(PavoMessage* msg, bool dms, const std::string& key, const std::string& device,
                      char* serverIdField, size_t serverIdSize);
    void Park(PavoMessage* msg, const std::string& key, const std::string& device, int serverType);
    int PassOn(PavoMessage* msg, PavoModule* target);
    void ToEveryDms(PavoMessage* msg, bool asNotify);
    int JsonLookupType(const std::string& device);
    ServerClientMdl* FirstAds();
    // A copy of the scheme request (460, 463) to every alarm module; the
    // received request itself gets no answer.
    void CopyToEveryAds(PavoMessage* msg);

    struct Parked {
        qbx::DRef<PavoMessage> msg;
        char* serverIdField;
        size_t serverIdSize;
    };

    std::map<std::string, int> m_serverKeys;
    std::map<std::string, std::string> m_devServers;
    qbx::DMutex m_pendingMutex;
    std::map<std::string, std::list<Parked>> m_pending;
    qbx::DMutex m_modulesMutex; // the three module maps, read by other threads
    std::map<int, qbx::DRef<ServerClientMdl>> m_dmsModules;
    std::map<std::string, qbx::DRef<ServerClientMdl>> m_adsModules;
    std::map<std::string, qbx::DRef<ServerClientMdl>> m_pesModules;
    std::string m_loginText;
    ServerTimerSource* m_timers = nullptr;
    int m_serversPerModule = 1;
};

// Gives the entity its server manager and the creators of the device
// management, alarm and peripheral-device server modules it makes.
void RegisterServerMgrModule();

} // namespace Pavo
