#include "ui/DeviceTree/TreeHistoryFile.h"

#include <cstring>

#include "components/TreeDataManager/HistoryFileName.h"
#include "hub/ClientInfo.h"

namespace Wyn {

std::string TreeHistoryFileName(IClientInfoSource* client, const char* tag)
{
    ClientInfo info;
    if (!client || client->GetClientInfo(&info) != 0)
        return std::string();
    const std::string server(info.szServerIp, strnlen(info.szServerIp, sizeof info.szServerIp));
    const std::string user(info.szUserName, strnlen(info.szUserName, sizeof info.szUserName));
    return HistoryFileName(server, user, tag ? std::string(tag, strnlen(tag, 256)) : std::string());
}

} // namespace Wyn
