#include "player/RepeatedParameterSets.h"

#include "player/RbspBits.h"

#include <algorithm>
#include <cstring>

namespace Lumo {

namespace {

const int kSliceFirst = 1, kSliceLast = 5, kSps = 7, kPps = 8;

// Offset of the first start code (00 00 01) at or after from; length when none.
size_t NextStartCode(const uint8_t* data, size_t length, size_t from)
{
    while (from + 2 < length) {
        const void* one = std::memchr(data + from + 2, 1, length - from - 2);
        if (!one)
            return length;
        const size_t at = size_t(static_cast<const uint8_t*>(one) - data);
        if (data[at - 1] == 0 && data[at - 2] == 0)
            return at - 2;
        from = at - 1;
    }
    return length;
}

// The unsigned Exp-Golomb value skip bytes into the payload of a NAL unit
// (after its header byte); -1 when it is no id of a parameter set (over 510)
// or when an emulation prevention byte comes before it ends.
long LeadingUe(const uint8_t* nal, size_t size, size_t skip)
{
    const size_t end = std::min(size, 1 + skip + 4);
    for (size_t i = 1; i + 2 < end; ++i)
        if (nal[i] == 0 && nal[i + 1] == 0 && nal[i + 2] == 3)
            return -1;
    RbspBits bits(nal + 1, nal + end);
    bits.skip(int(8 * skip));
    const uint32_t id = bits.ue();
    return bits.ok() && id <= 510 ? long(id) : -1;
}

bool Same(const std::vector<uint8_t>& held, const uint8_t* nal, size_t size)
{
    return held.size() == size && std::memcmp(held.data(), nal, size) == 0;
}

} // namespace

void RepeatedParameterSets::clear()
{
    for (std::vector<uint8_t>& s : m_sps)
        s.clear();
    for (std::vector<uint8_t>& p : m_pps)
        p.clear();
}

// A sequence or picture parameter set before the unit's slices, trailing
// zeros off. alike: libavcodec reads it as it did the same bytes before
// (it keeps the trailing zeros of a unit an MPEG video start code follows).
bool RepeatedParameterSets::heldAlready(const uint8_t* nal, size_t size, bool alike)
{
    if ((nal[0] & 0x1f) == kSps) {
        const long id = LeadingUe(nal, size, 3);
        if (id < 0 || id >= kSpsIds || !alike) {
            clear();
        } else if (!Same(m_sps[id], nal, size)) {
            // The picture parameter sets are read against their sequence one.
            m_sps[id].assign(nal, nal + size);
            for (std::vector<uint8_t>& p : m_pps)
                p.clear();
        }
        return false;
    }
    const long id = LeadingUe(nal, size, 0);
    if (id < 0 || id >= kPpsIds)
        return false; // the decoder refuses it as well
    if (alike && Same(m_pps[id], nal, size))
        return true;
    if (alike)
        m_pps[id].assign(nal, nal + size);
    else
        m_pps[id].clear();
    return false;
}

bool RepeatedParameterSets::strip(const uint8_t* data, size_t length, std::vector<uint8_t>& out)
{
    bool slices = false, left = false, kept = false;
    size_t copied = 0;
    for (size_t at = NextStartCode(data, length, 0); at < length;) {
        const size_t next = NextStartCode(data, length, at + 3);
        const uint8_t* nal = data + at + 3;
        size_t size = next - (at + 3);
        while (size > 0 && nal[size - 1] == 0)
            --size;
        // A unit with its forbidden bit set is skipped by the decoder.
        const int type = size > 0 && !(nal[0] & 0x80) ? nal[0] & 0x1f : 0;
        bool drop = false;
        if (type >= kSliceFirst && type <= kSliceLast) {
            slices = true;
        } else if (type == kSps || type == kPps) {
            // A slice's fault may end the decoder's look at the unit before a
            // set after it: from there on nothing is known to be held.
            if (slices)
                clear();
            else
                drop = heldAlready(nal, size, !(next + 3 < length && data[next + 3] == 0xE0));
        }
        if (drop) {
            if (!left)
                out.clear();
            out.insert(out.end(), data + copied, data + at);
            copied = next;
            left = true;
        } else if (size > 0) {
            kept = true;
        }
        at = next;
    }
    if (!left || !kept)
        return false;
    out.insert(out.end(), data + copied, data + length);
    return true;
}

} // namespace Lumo
