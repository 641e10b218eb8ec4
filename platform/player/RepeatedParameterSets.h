#pragma once
// The H.264 parameter sets one decoder was given, so that a picture parameter
// set it holds already, sent again in a later access unit (as cameras do at
// every key frame), is left out: libavcodec parses each one it gets into a
// new zeroed block of some 170 KB (its dequantisation tables), though a
// repeat leaves the decoder as it was.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Lumo {

class RepeatedParameterSets {
public:
    // Nothing is held (a decoder opened afresh, or one that may have missed a unit).
    void clear();
    // An Annex B access unit for the decoder: true with the unit less its
    // repeated picture parameter sets in out, false when it goes as it is
    // (none left out, or nothing else in it). What it leaves out is a set
    // the decoder was given before with the same id and bytes, and no
    // sequence parameter set of other bytes since; sets after a slice are
    // kept, and afterwards nothing counts as held.
    bool strip(const uint8_t* data, size_t length, std::vector<uint8_t>& out);

private:
    // What a unit's sets tell; false when the unit is kept.
    bool heldAlready(const uint8_t* nal, size_t size, bool parsedAlike);

    static constexpr int kSpsIds = 32, kPpsIds = 256;
    // Bytes of the last set given for each id (empty: none known).
    std::vector<uint8_t> m_sps[kSpsIds];
    std::vector<uint8_t> m_pps[kPpsIds];
};

} // namespace Lumo
