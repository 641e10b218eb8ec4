#pragma once
// Bit by bit reading of H.264 and H.265 NAL unit payloads.
#include <cstdint>

namespace Lumo {

// The bits of one NAL unit's payload, its emulation prevention bytes (the 3 of
// each 00 00 03) left out; reads past the end give zeros and mark it.
class RbspBits {
public:
    RbspBits(const uint8_t* data, const uint8_t* end) : m_p(data), m_end(end) {}

    bool ok() const { return !m_over; }
    uint32_t bit()
    {
        if (m_left == 0) {
            if (!nextByte()) {
                m_over = true;
                return 0;
            }
            m_left = 8;
        }
        --m_left;
        return (m_byte >> m_left) & 1;
    }
    uint32_t bits(int n)
    {
        uint32_t v = 0;
        while (n-- > 0)
            v = v << 1 | bit();
        return v;
    }
    void skip(int n)
    {
        while (n-- > 0 && !m_over)
            bit();
    }
    // Exp-Golomb, unsigned; a code of more than 31 leading zeros is no value.
    uint32_t ue()
    {
        int zeros = 0;
        while (!bit()) {
            if (m_over || ++zeros > 31) {
                m_over = true;
                return 0;
            }
        }
        return zeros ? (1u << zeros) - 1 + bits(zeros) : 0;
    }
    int64_t se()
    {
        const uint32_t k = ue();
        return k & 1 ? int64_t(k / 2) + 1 : -int64_t(k / 2);
    }

private:
    bool nextByte()
    {
        while (m_p < m_end) {
            const uint8_t b = *m_p++;
            if (m_zeros >= 2 && b == 3) {
                m_zeros = 0;
                continue;
            }
            m_zeros = b == 0 ? m_zeros + 1 : 0;
            m_byte = b;
            return true;
        }
        return false;
    }

    const uint8_t* m_p;
    const uint8_t* m_end;
    int m_zeros = 0, m_left = 0;
    uint8_t m_byte = 0;
    bool m_over = false;
};

} // namespace Lumo
