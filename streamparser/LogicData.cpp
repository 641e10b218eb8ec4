#include "streamparser/LogicData.h"

#include "streamparser/SPFrameInfo.h"

int CLogicData::Init(int32_t /*desired*/)
{
    // The arrays come with the first bytes kept.
    m_carry.Free();
    m_keep.Free();
    return 0;
}

int CLogicData::AddInput(const uint8_t* data, int32_t length)
{
    // The kept bytes become the carried part without a copy.
    m_carry.Swap(m_keep);
    m_keep.Clear();
    m_baseOffset += m_consumed;
    m_consumed = 0;
    m_input = data;
    m_inputLength = (data && length > 0) ? length : 0;
    return 0;
}

const uint8_t* CLogicData::GetPointer(int32_t position, int32_t count)
{
    const int32_t length = GetLength();
    if (position < 0 || position >= length || count < 0 || count > length ||
        static_cast<int64_t>(position) + count > length)
        return nullptr;
    if (position >= m_carry.length)
        return m_input ? m_input + (position - m_carry.length) : nullptr;
    if (position + count <= m_carry.length)
        return m_carry.data + position;
    const int32_t n = position + count - m_carry.length;
    if (m_carry.AppendGrowing(m_input, n) != 0)
        return nullptr;
    m_copied += n;
    m_input += n;
    m_inputLength -= n;
    return m_carry.data + position;
}

int CLogicData::KeepFrom(int32_t position)
{
    if (position < 0 || position >= GetLength())
        return SP_ERR_NULL_PARAM;
    if (!m_input)
        return 0;
    if (position == 0 && m_keep.length == 0) {
        // Everything stays (a frame that is still arriving, or a stream not
        // yet recognised): the input joins the carried bytes, which become
        // the kept part as they are, so each byte is copied once however
        // many inputs the frame takes.
        if (m_carry.AppendGrowing(m_input, m_inputLength) != 0)
            return SP_ERR_NO_MEMORY;
        m_copied += m_inputLength;
        m_carry.Swap(m_keep);
    } else if (position < m_carry.length) {
        if (m_keep.AppendGrowing(m_carry.data + position, m_carry.length - position) != 0 ||
            m_keep.AppendGrowing(m_input, m_inputLength) != 0)
            return SP_ERR_NO_MEMORY;
        m_copied += m_carry.length - position + m_inputLength;
    } else {
        const int32_t n = m_inputLength - (position - m_carry.length);
        if (m_keep.AppendGrowing(m_input + (position - m_carry.length), n) != 0)
            return SP_ERR_NO_MEMORY;
        m_copied += n;
    }
    m_consumed = position;
    return 0;
}

int CLogicData::ConsumeAll()
{
    m_consumed = GetLength();
    return 0;
}

int CLogicData::Reset()
{
    m_carry.Clear();
    m_keep.Clear();
    m_input = nullptr;
    m_inputLength = 0;
    m_consumed = 0;
    m_framePosition = 0;
    m_bodyPosition = 0;
    m_baseOffset = 0;
    return 0;
}

void CLogicData::SetFramePositions(int32_t bodyPosition, int32_t framePosition)
{
    m_bodyPosition = bodyPosition;
    m_framePosition = framePosition;
}

int CLogicData::GetFramePositions(int64_t* bodyOffset, int64_t* frameOffset) const
{
    if (bodyOffset)
        *bodyOffset = m_bodyPosition + m_baseOffset;
    if (frameOffset)
        *frameOffset = m_framePosition + m_baseOffset;
    return 0;
}

int CLogicData::GetKeptData(const uint8_t** data, int32_t* length) const
{
    if (!data || !length)
        return SP_ERR_NULL_PARAM;
    *data = m_keep.data;
    *length = m_keep.length;
    return 0;
}
