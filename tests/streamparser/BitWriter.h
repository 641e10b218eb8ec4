#pragma once
// Most-significant-bit-first writer for hand-made bitstream headers.
#include <cstdint>
#include <vector>

class BitWriter {
public:
    BitWriter& Put(uint32_t value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i)
            Bit((value >> i) & 1);
        return *this;
    }
    BitWriter& Ue(uint32_t v)
    {
        uint32_t x = v + 1;
        int n = 0;
        while ((x >> n) > 1)
            ++n;
        Put(0, n);
        return Put(x, n + 1);
    }
    BitWriter& Se(int32_t v) { return Ue(v > 0 ? uint32_t(2 * v - 1) : uint32_t(-2 * v)); }
    // RBSP trailing bits: a 1 and zeros to the byte boundary.
    BitWriter& Trailing()
    {
        Bit(1);
        while (m_n % 8)
            Bit(0);
        return *this;
    }
    BitWriter& Align()
    {
        while (m_n % 8)
            Bit(0);
        return *this;
    }
    std::vector<uint8_t> Bytes() const { return m_bytes; }

private:
    void Bit(int b)
    {
        if (m_n % 8 == 0)
            m_bytes.push_back(0);
        if (b)
            m_bytes.back() |= uint8_t(0x80 >> (m_n % 8));
        ++m_n;
    }
    std::vector<uint8_t> m_bytes;
    int m_n = 0;
};
