#pragma once
// Organisation identifiers: channel ids taken apart, the node-id ordering and
// the device-type codes of the organisation document.
#include <cstdint>
#include <string>
#include <string_view>

#include "qbx/DStr.h"

namespace Zqo {

// A channel id, "<device>$<unit type>$<unit index>$<channel index>", taken
// apart from its end so that a device id may itself hold '$'. The fields are
// read with atoi rules. The id's text must outlive the value.
class ChannelId {
public:
    explicit ChannelId(std::string_view id);
    // The id has a device part and the three fields.
    bool IsValid() const { return m_valid; }
    // The device part; the whole id when it is not a channel id.
    std::string_view DeviceId() const { return m_device; }
    int UnitType() const { return m_unitType; }
    int UnitIndex() const { return m_unitIndex; }
    int ChannelIndex() const { return m_channelIndex; }

private:
    std::string_view m_device;
    int m_unitType = 0;
    int m_unitIndex = 0;
    int m_channelIndex = 0;
    bool m_valid = false;
};

// Size of the buffer the store uses for the device part of a channel id.
enum { DEVID_BUF_SIZE = 48 };

// The n-th '$' field counted from the end (1 channel index, 2 unit index,
// 3 unit type), read with atoi rules. False when the id has too few fields.
bool GetChnlIdField(const char* id, int n, int& value);
bool GetChnlIdField(std::string_view id, int n, int& value);

// Device part of a channel id (what precedes its last three fields; an id with
// exactly two '$' gives its first field). False with fewer than two '$'.
bool SplitDevId(const char* chnlId, qbx::DStr& out);
bool SplitDevId(std::string_view chnlId, std::string_view& out);

// The device part into buffer when it is shorter than size; otherwise size
// receives its length and the call fails.
bool GetDevIdFromChnlId(char* buffer, int& size, const char* chnlId);
// The same rule with the store's 48-byte buffer, without the copy.
bool DevIdOfChnlId(std::string_view chnlId, std::string_view& out);

// "%s$%d$%d$%d" of device id, unit type, unit index and channel index.
std::string MakeChnlId(std::string_view devId, int unitType, int unitIndex, int channelIndex);

// Flat device-type number <-> category * 65536 + sub-type.
int DevTypeToTypeCode(int devType);
int TypeCodeToDevType(const char* typeCode);

// Node-id ordering of device ids and channel ids.
bool NodeIdLess(std::string_view left, std::string_view right);

struct NodeIdCompare {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return NodeIdLess(a, b); }
};

// atoi rules on a text slice: leading blanks and a sign, digits up to the
// first non-digit, 0 without digits; saturates at the int range.
int AtoiSlice(std::string_view s);

} // namespace Zqo
