#pragma once
// Input window of the stream parser: the bytes kept from earlier chunks
// followed by the current chunk, addressed as one logical sequence.
#include <cstdint>

#include "streamparser/GrowBuffer.h"

class CLogicData final {
public:
    CLogicData() = default;
    CLogicData(const CLogicData&) = delete;
    CLogicData& operator=(const CLogicData&) = delete;

    int Init(int32_t desired = 0);
    int AddInput(const uint8_t* data, int32_t length);
    int32_t GetLength() const { return m_carry.length + m_inputLength; }
    // Bytes kept from earlier inputs at the window's start.
    int32_t GetCarriedLength() const { return m_carry.length; }
    // Bound on a frame the window can hold: the carried array counts with at
    // least its first capacity, whether or not it was made yet, so the bound
    // does not hang on how the earlier bytes were cut into inputs.
    int32_t GetCapacity() const
    {
        return (m_carry.capacity > GrowBuffer::kFirstCapacity ? m_carry.capacity : GrowBuffer::kFirstCapacity) +
               m_inputLength;
    }
    // 0 outside the window. Inline: the parsers' scans call it for every byte.
    uint8_t GetByte(int32_t position) const
    {
        if (position < 0 || position >= GetLength())
            return 0;
        if (position < m_carry.length)
            return m_carry.data[position];
        return m_input[position - m_carry.length];
    }
    // Contiguous pointer to [position, position + count), or null.
    const uint8_t* GetPointer(int32_t position, int32_t count);
    int KeepFrom(int32_t position);
    // The whole window was used: nothing is kept, later offsets follow it.
    int ConsumeAll();
    int Reset();
    void SetFramePositions(int32_t bodyPosition, int32_t framePosition);
    int GetFramePositions(int64_t* bodyOffset, int64_t* frameOffset) const;
    int GetKeptData(const uint8_t** data, int32_t* length) const;
    int64_t GetBaseOffset() const { return m_baseOffset; }
    // Bytes copied into the window's buffers since Init.
    int64_t GetCopiedBytes() const { return m_copied; }

private:
    const uint8_t* m_input = nullptr;
    int32_t m_inputLength = 0;
    GrowBuffer m_carry;
    GrowBuffer m_keep;
    int32_t m_consumed = 0;
    int64_t m_framePosition = 0;
    int64_t m_bodyPosition = 0;
    int64_t m_baseOffset = 0;
    int64_t m_copied = 0;
};
