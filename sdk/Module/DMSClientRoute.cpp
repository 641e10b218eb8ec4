#include "sdk/Module/DMSClientRoute.h"

#include "sdk/Src/PavoRecords.h"

namespace Pavo {

namespace {

template <size_t N>
bool Keyed(DMSClientRoute& r, const std::string& id, char (&server)[N])
{
    r.id = id;
    r.serverId = server;
    r.serverIdSize = N;
    return true;
}

} // namespace

bool DMSClientRoute::Of(PavoCBMessage* record)
{
    if (ServerBaseMsg* m = dynamic_cast<ServerBaseMsg*>(record))
        return Keyed(*this, m->szCameraId[0] ? m->szCameraId : m->szDeviceId, m->serverId);
    if (IntelligentBaseMsg* m = dynamic_cast<IntelligentBaseMsg*>(record))
        return Keyed(*this, m->cameraId, m->serverId);
    if (HDServerBaseMsg* m = dynamic_cast<HDServerBaseMsg*>(record))
        return Keyed(*this, m->deviceId, m->serverId);
    if (RequestAlarmMsg* m = dynamic_cast<RequestAlarmMsg*>(record))
        return Keyed(*this, m->szDeviceId, m->szServerId);
    if (MServerBaseMsg* m = dynamic_cast<MServerBaseMsg*>(record))
        return Keyed(*this, m->deviceId, m->serverId);
    if (GBTBaseMsg* m = dynamic_cast<GBTBaseMsg*>(record))
        return Keyed(*this, m->szDeviceId, m->szServerId);
    if (PrisonBaseMsg* m = dynamic_cast<PrisonBaseMsg*>(record))
        return Keyed(*this, m->deviceId, m->serverId);
    if (AlarmBusinessBaseMsg* m = dynamic_cast<AlarmBusinessBaseMsg*>(record))
        return Keyed(*this, m->routingId, m->serverId);
    if (FaceBaseMsg* m = dynamic_cast<FaceBaseMsg*>(record)) {
        Keyed(*this, m->szChannelId[0] ? m->szChannelId : m->szDeviceId, m->szServerId);
        deviceBack = m->szDeviceId;
        deviceBackSize = sizeof m->szDeviceId;
        return true;
    }
    return false;
}

} // namespace Pavo
