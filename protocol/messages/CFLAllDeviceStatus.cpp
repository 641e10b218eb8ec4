#include "protocol/messages/CFLAllDeviceStatus.h"

#include <algorithm>

#include "protocol/CFLMessageFactory.h"

CFLAllDeviceStatusRequest::CFLAllDeviceStatusRequest() : CuKvRequest(OP_AllDeviceStatus, 128, 128) {}

void CFLAllDeviceStatusRequest::bind(CuFieldSet& fs)
{
    fs.add("count", count);
    // The field set keeps the key pointers: the texts are made before any is added.
    m_keys.clear();
    m_keys.reserve(entries.size() * 2);
    for (size_t i = 0; i < entries.size(); ++i) {
        m_keys.push_back("devId" + std::to_string(i + 1));
        m_keys.push_back("status" + std::to_string(i + 1));
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        fs.add(m_keys[2 * i].c_str(), entries[i].devId);
        fs.add(m_keys[2 * i + 1].c_str(), entries[i].status);
    }
}

int CFLAllDeviceStatusRequest::decode(const char* text, int length)
{
    entries.clear();
    count = 0;
    int rc = CuKvRequest::decode(text, length);
    if (rc < 0 || count == 0)
        return rc;
    entries.assign(std::min(count, kMaxDevices), Entry());
    return CuKvRequest::decode(text, length);
}

void RegisterAllDeviceStatus()
{
    // The catalogues register first, so this one is not overwritten by them.
    (void)CFLGetRequestFactory(OP_AllDeviceStatus);
    RegisterRequestClass<CFLAllDeviceStatusRequest>();
}
