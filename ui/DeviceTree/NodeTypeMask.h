#pragma once
// Node kinds of tree items: 96 bits in three 32-bit words, word 0 first.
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
        m.Set(k);
        return m;
    }
    static NodeTypeMask Bits(std::initializer_list<int> bits)
    {
        NodeTypeMask m;
        for (int b : bits)
            m.Set(b);
        return m;
    }
    // The mask of the three words, word 0 first.
    static NodeTypeMask Words(uint32_t w0, uint32_t w1, uint32_t w2)
    {
        NodeTypeMask m;
        m.SetWords(w0, w1, w2);
        return m;
    }
    void SetWords(uint32_t w0, uint32_t w1, uint32_t w2)
    {
        m_w[0] = w0;
        m_w[1] = w1;
        m_w[2] = w2;
    }
    uint32_t Word(int i) const { return i >= 0 && i < 3 ? m_w[i] : 0; }
    bool Test(int k) const { return k >= 0 && k < 96 && (m_w[k >> 5] >> (k & 31) & 1u); }
    // A bit outside the 96 throws std::out_of_range.
    NodeTypeMask& Set(int k, bool on = true)
    {
        CheckBit(k);
        const uint32_t b = 1u << (k & 31);
        m_w[k >> 5] = on ? m_w[k >> 5] | b : m_w[k >> 5] & ~b;
        return *this;
    }
    bool Any() const { return (m_w[0] | m_w[1] | m_w[2]) != 0; }
    bool Meets(const NodeTypeMask& o) const { return (*this & o).Any(); }
    NodeTypeMask operator|(const NodeTypeMask& o) const
    {
        return Words(m_w[0] | o.m_w[0], m_w[1] | o.m_w[1], m_w[2] | o.m_w[2]);
    }
    NodeTypeMask operator&(const NodeTypeMask& o) const
    {
        return Words(m_w[0] & o.m_w[0], m_w[1] & o.m_w[1], m_w[2] & o.m_w[2]);
    }
    // All 96 bits inverted.
    NodeTypeMask operator~() const { return Words(~m_w[0], ~m_w[1], ~m_w[2]); }
    bool operator==(const NodeTypeMask& o) const
    {
        return m_w[0] == o.m_w[0] && m_w[1] == o.m_w[1] && m_w[2] == o.m_w[2];
    }
    bool operator!=(const NodeTypeMask& o) const { return !(*this == o); }
    bool operator<(const NodeTypeMask& o) const;
    // "0x%08x" of the words, most significant first, joined by ",".
    std::string ToText() const;

private:
    static void CheckBit(int k);
    // Three words rather than a bitset of two 64-bit words: 12 bytes in every tree item.
    uint32_t m_w[3] = {0, 0, 0};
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
