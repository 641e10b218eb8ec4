#include "qbx/DStatus.h"
#include "qbx/DPrintLog.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>

namespace qbx {

int DStatus::getAdapterInfo(std::vector<AdapterInfo>& adapters)
{
    adapters.clear();
    struct ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        QBX_ERROR("qbx", "getAdapterInfo: getifaddrs: %s", strerror(errno));
        return -1;
    }
    for (struct ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET || (a->ifa_flags & IFF_LOOPBACK))
            continue;
        const struct sockaddr_ll* ll = reinterpret_cast<const struct sockaddr_ll*>(a->ifa_addr);
        if (ll->sll_halen != 6)
            continue;
        bool zero = true;
        for (int i = 0; i < 6; ++i)
            zero = zero && ll->sll_addr[i] == 0;
        if (zero)
            continue;
        AdapterInfo info;
        info.name = a->ifa_name ? a->ifa_name : "";
        char mac[18];
        snprintf(mac, sizeof mac, "%02X-%02X-%02X-%02X-%02X-%02X", ll->sll_addr[0], ll->sll_addr[1], ll->sll_addr[2],
                 ll->sll_addr[3], ll->sll_addr[4], ll->sll_addr[5]);
        info.mac = mac;
        adapters.push_back(info);
    }
    for (struct ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || !a->ifa_name)
            continue;
        for (AdapterInfo& info : adapters) {
            if (info.name == a->ifa_name && info.ip.empty()) {
                char ip[INET_ADDRSTRLEN];
                const struct sockaddr_in* in = reinterpret_cast<const struct sockaddr_in*>(a->ifa_addr);
                if (inet_ntop(AF_INET, &in->sin_addr, ip, sizeof ip))
                    info.ip = ip;
            }
        }
    }
    freeifaddrs(list);
    return static_cast<int>(adapters.size());
}

} // namespace qbx
