#pragma once
// AMR-NB encoder: 8 kHz 16-bit mono PCM in, 12.2 kbit/s storage-format
// frames out (one header byte, 0x3C, and 31 bytes per 20 ms).
#include <cstdint>
#include <vector>

namespace Wyn {

class CAmrEncoder {
public:
    enum { SAMPLES_PER_FRAME = 160, MAX_FRAME_BYTES = 32 };
    CAmrEncoder();
    ~CAmrEncoder();
    CAmrEncoder(const CAmrEncoder&) = delete;
    CAmrEncoder& operator=(const CAmrEncoder&) = delete;
    bool IsOpen() const { return m_state != nullptr; }
    // Encodes every whole frame of pcm (the rest waits for the next call);
    // the frames, one after another.
    std::vector<uint8_t> Encode(const int16_t* pcm, int samples);

private:
    void* m_state = nullptr;
    std::vector<int16_t> m_pending;
};

} // namespace Wyn
