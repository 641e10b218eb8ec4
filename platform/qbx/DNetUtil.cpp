#include "qbx/DNetUtil.h"
#include "qbx/DNetAddr.h"
#include "qbx/DPrintLog.h"
#include "qbx/DTime.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace qbx {

int DNetUtil::CheckTcpConnect(RemoteAddrStat* list, int count, int timeoutMs, int /*flags*/)
{
    if (count < 0 || (count > 0 && !list) || timeoutMs < 0) {
        QBX_ERROR("qbx", "CheckTcpConnect: bad arguments (list %p, count %d, time-out %d)", static_cast<void*>(list),
                  count, timeoutMs);
        return -1;
    }
    std::vector<pollfd> fds;
    std::vector<int> owner;
    for (int i = 0; i < count; ++i) {
        RemoteAddrStat& e = list[i];
        e.bReachable = 0;
        char ip[sizeof e.szIp];
        memcpy(ip, e.szIp, sizeof ip);
        ip[sizeof ip - 1] = '\0';
        sockaddr_storage addr;
        socklen_t len = 0;
        if (netaddr::Resolve(ip, e.nPort, addr, len) != 0)
            continue;
        int fd = -1;
        int r = netaddr::StartConnect(addr, len, fd);
        if (r == 0) {
            e.bReachable = 1;
            close(fd);
        } else if (r == 1) {
            fds.push_back(pollfd{fd, POLLOUT, 0});
            owner.push_back(i);
        }
    }
    int64_t deadline = DTime::GetTick64() + timeoutMs;
    size_t open = fds.size();
    while (open > 0) {
        int64_t left = deadline - DTime::GetTick64();
        if (left <= 0)
            break;
        int n = poll(fds.data(), fds.size(), static_cast<int>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (size_t k = 0; k < fds.size(); ++k) {
            if (fds[k].fd < 0 || fds[k].revents == 0)
                continue;
            if (netaddr::ConnectResult(fds[k].fd) == 0)
                list[owner[k]].bReachable = 1;
            close(fds[k].fd);
            fds[k].fd = -1; // poll ignores negative descriptors
            --open;
        }
    }
    for (pollfd& p : fds)
        if (p.fd >= 0)
            close(p.fd);
    return 0;
}

} // namespace qbx
