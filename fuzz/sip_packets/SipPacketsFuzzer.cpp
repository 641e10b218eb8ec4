// Datagrams received by a SIP user agent that has no socket (nothing goes
// out): the input is one or more datagrams split at "\n--\n", handed to a
// fresh agent in order. Oracle: every packet delivered keeps its texts
// terminated within their fields and its body within its capacity.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sip/ISip.h"

namespace {

void CheckText(const char* field, size_t size)
{
    if (!memchr(field, '\0', size))
        abort();
}

struct Listener : Pavo::ISipEvent {
    int OnSipEvent(Pavo::CSIPPacket* p, void*) override
    {
        CheckText(p->m_contentType, sizeof p->m_contentType);
        CheckText(p->m_fromUser, sizeof p->m_fromUser);
        CheckText(p->m_fromHost, sizeof p->m_fromHost);
        CheckText(p->m_toUser, sizeof p->m_toUser);
        CheckText(p->m_toHost, sizeof p->m_toHost);
        CheckText(p->m_tag, sizeof p->m_tag);
        CheckText(p->m_callIdNumber, sizeof p->m_callIdNumber);
        CheckText(p->m_callIdHost, sizeof p->m_callIdHost);
        CheckText(p->m_contactHost, sizeof p->m_contactHost);
        if (p->GetCapacity() < 0 || (p->GetCapacity() > 0 && !p->GetBody()))
            abort();
        if (p->GetBody() && p->GetBody()[p->GetCapacity()] != '\0')
            abort();
        return 0;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65535)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    Listener listener;
    Pavo::ISip agent(&listener, nullptr);
    size_t start = 0;
    while (start <= input.size()) {
        size_t end = input.find("\n--\n", start);
        if (end == std::string::npos)
            end = input.size();
        // Exactly the datagram's bytes, so a read past its end is seen.
        std::vector<char> datagram(input.begin() + start, input.begin() + end);
        if (!datagram.empty())
            agent.Receive(datagram.data(), int(datagram.size()), "127.0.0.1", 5070);
        start = end + 4;
    }
    return 0;
}
