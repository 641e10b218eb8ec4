#include "components/TalkStream/CAmrEncoder.h"

#include <cstddef>

#include <opencore-amrnb/interf_enc.h>

namespace Wyn {

CAmrEncoder::CAmrEncoder() : m_state(Encoder_Interface_init(0)) {}

CAmrEncoder::~CAmrEncoder()
{
    if (m_state)
        Encoder_Interface_exit(m_state);
}

std::vector<uint8_t> CAmrEncoder::Encode(const int16_t* pcm, int samples)
{
    std::vector<uint8_t> out;
    if (!m_state || !pcm || samples <= 0)
        return out;
    m_pending.insert(m_pending.end(), pcm, pcm + samples);
    size_t at = 0;
    uint8_t frame[MAX_FRAME_BYTES + 32];
    while (m_pending.size() - at >= SAMPLES_PER_FRAME) {
        const int n = Encoder_Interface_Encode(m_state, MR122, &m_pending[at], frame, 0);
        if (n > 0)
            out.insert(out.end(), frame, frame + n);
        at += SAMPLES_PER_FRAME;
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + long(at));
    return out;
}

} // namespace Wyn
