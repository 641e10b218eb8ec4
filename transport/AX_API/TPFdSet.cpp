#include "transport/AX_API/TPFdSet.h"

#include <poll.h>

#include <cstddef>

#include <unordered_map>
#include <vector>

bool TPFdSet::Has(int socket) const
{
    for (int i = 0; i < count; ++i)
        if (sockets[i] == socket)
            return true;
    return false;
}

bool TPFdSet::Add(int socket)
{
    if (socket < 0 || count >= kCapacity || Has(socket))
        return false;
    sockets[count++] = socket;
    return true;
}

namespace {

// Keeps the sockets whose polled events include one of `events`.
void Keep(TPFdSet* set, const std::vector<pollfd>& polled, const std::unordered_map<int, size_t>& index, short events,
          int& ready)
{
    if (!set)
        return;
    int kept = 0;
    for (int i = 0; i < set->count; ++i) {
        auto it = index.find(set->sockets[i]);
        if (it != index.end() && (polled[it->second].revents & events))
            set->sockets[kept++] = set->sockets[i];
    }
    set->count = kept;
    ready += kept;
}

} // namespace

int AX_Select(TPFdSet* read, TPFdSet* write, int timeoutMs)
{
    std::vector<pollfd> polled;
    std::unordered_map<int, size_t> index;
    auto add = [&](const TPFdSet* set, short events) {
        if (!set)
            return;
        for (int i = 0; i < set->count; ++i) {
            auto it = index.emplace(set->sockets[i], polled.size());
            if (it.second)
                polled.push_back(pollfd{set->sockets[i], 0, 0});
            polled[it.first->second].events |= events;
        }
    };
    add(read, POLLIN);
    add(write, POLLOUT);
    const int n = ::poll(polled.data(), polled.size(), timeoutMs);
    if (n < 0)
        return -1;
    int ready = 0;
    // A closed or failed socket counts as readable, so its owner reads the end.
    Keep(read, polled, index, POLLIN | POLLHUP | POLLERR, ready);
    Keep(write, polled, index, POLLOUT, ready);
    return ready;
}
