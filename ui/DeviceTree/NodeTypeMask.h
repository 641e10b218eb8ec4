#pragma once
// Node kinds of tree items: 96 bits in three 32-bit words, word 0 first.
#include <bitset>
#include <cstdint>
#include <string>

namespace Wyn {

class NodeTypeMask {
public:
    NodeTypeMask() = default;
    // -1 gives the unset value: word 0 all ones, the others zero.
    explicit NodeTypeMask(int first) { SetWords(uint32_t(first), 0, 0); }
    static NodeTypeMask Bit(int k)
    {
        NodeTypeMask m;
        m.m_bits.set(size_t(k));
        return m;
    }
    static NodeTypeMask Bits(std::initializer_list<int> bits)
    {
        NodeTypeMask m;
        for (int b : bits)
            m.m_bits.set(size_t(b));
        return m;
    }
    void SetWords(uint32_t w0, uint32_t w1, uint32_t w2);
    uint32_t Word(int i) const;
    bool Test(int k) const { return k >= 0 && k < 96 && m_bits.test(size_t(k)); }
    NodeTypeMask& Set(int k, bool on = true)
    {
        m_bits.set(size_t(k), on);
        return *this;
    }
    bool Any() const { return m_bits.any(); }
    bool Meets(const NodeTypeMask& o) const { return (m_bits & o.m_bits).any(); }
    NodeTypeMask operator|(const NodeTypeMask& o) const { return NodeTypeMask(m_bits | o.m_bits); }
    NodeTypeMask operator&(const NodeTypeMask& o) const { return NodeTypeMask(m_bits & o.m_bits); }
    // All 96 bits inverted.
    NodeTypeMask operator~() const { return NodeTypeMask(~m_bits); }
    bool operator==(const NodeTypeMask& o) const { return m_bits == o.m_bits; }
    bool operator!=(const NodeTypeMask& o) const { return m_bits != o.m_bits; }
    bool operator<(const NodeTypeMask& o) const;
    // "0x%08x" of the words, most significant first, joined by ",".
    std::string ToText() const;

private:
    explicit NodeTypeMask(const std::bitset<96>& b) : m_bits(b) {}
    std::bitset<96> m_bits;
};

enum NodeKindBit {
    KIND_DEPARTMENT = 0,
    KIND_DEVICE = 1,
    KIND_CHANNEL = 2,
    KIND_FAV_ROOT = 3,
    KIND_TOP_DEPARTMENT = 52,
    KIND_FOLDER = 53,
    KIND_VIDEO_CHANNEL = 54,
    KIND_FALLBACK = 63,
};

NodeTypeMask GetDeviceKindMask(int deviceType);
NodeTypeMask GetChannelKindMask(int unitType, int deviceType, int cameraKind, int channelType);
int GetFav310DeviceType(int deviceType);
int GetFav310ChannelType(int unitType, int deviceType, int cameraKind, int channelType);
bool IsNotKind42(const NodeTypeMask& mask);
bool IsMaskUnset(const NodeTypeMask& mask);

// The node kinds of an item of the tree data manager, by its item type;
// deviceType is the device type code of the item or of its device (-1 unknown).
NodeTypeMask ItemTypeMask(int itemType, int deviceType);
// Device type code of a device item type of the tree data manager, -1 when none.
int DeviceTypeOfItemType(int itemType);
// Checkpoint devices (types 501 to 506), whose channels carry the checkpoint kinds.
bool IsCheckpointDeviceType(int deviceType);

} // namespace Wyn
