#include "ui/common/QCommonDevice.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/ZqoId.h"

namespace Wyn {

bool QCommon::IsIntelligentDevice(int deviceType)
{
    return (deviceType >= 401 && deviceType <= 410) || deviceType == 12 || deviceType == 14;
}

bool QCommon::GetDollarFieldFromEnd(const char* text, int n, char* buffer, unsigned& length)
{
    if (!text || !buffer)
        return false;
    std::string copy(text);
    for (int step = 1; step <= n; ++step) {
        const std::string::size_type pos = copy.rfind('$');
        if (pos == std::string::npos) {
            if (step < n)
                return false;
        } else {
            copy.erase(pos);
        }
    }
    if (copy.size() >= length) {
        length = static_cast<unsigned>(copy.size());
        return false;
    }
    std::memcpy(buffer, copy.c_str(), copy.size() + 1);
    return true;
}

int QCommon::GetDeviceIdFromChannelId(const std::string& channelId, std::string& deviceId)
{
    std::string_view device;
    if (Zqo::DevIdOfChnlId(channelId, device)) {
        deviceId = std::string(device);
        return 0;
    }
    deviceId = channelId;
    return -1;
}

namespace {
// The decimal number at the start of text, like atoi but saturating.
int LeadingInt(const char* text)
{
    const long long v = std::strtoll(text, nullptr, 10);
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : int(v));
}

// Dotted numbers compared field by field, at most four fields.
int CompareDotted(const char* a, const char* b)
{
    char bufA[64] = {};
    char bufB[64] = {};
    std::strncpy(bufA, a ? a : "", sizeof(bufA) - 1);
    std::strncpy(bufB, b ? b : "", sizeof(bufB) - 1);
    const char* ra = bufA;
    const char* rb = bufB;
    int na = 0;
    int nb = 0;
    for (int step = 0; step < 4; ++step) {
        na = LeadingInt(ra);
        nb = LeadingInt(rb);
        if (const char* dot = std::strchr(ra, '.'))
            ra = dot + 1;
        if (const char* dot = std::strchr(rb, '.'))
            rb = dot + 1;
        if (na != nb)
            break;
    }
    return na < nb ? -1 : 1;
}
} // namespace

int QCommon::CompareVersion(const char* a, const char* b)
{
    return CompareDotted(a, b);
}

int QCommon::CompareIpAddress(const char* a, const char* b)
{
    return CompareDotted(a, b);
}

int QCommon::IpToString(quint32 address, char* buffer)
{
    if (!buffer)
        return 0;
    return std::sprintf(buffer, "%d.%d.%d.%d", int(address & 0xff), int((address >> 8) & 0xff),
                        int((address >> 16) & 0xff), int((address >> 24) & 0xff));
}

} // namespace Wyn
