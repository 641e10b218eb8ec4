#include "streamparser/MKVTrackObject.h"

#include <algorithm>
#include <cstring>

#include "streamparser/MKVEbml.h"
#include "streamparser/SPFrameInfo.h"

int MkvCodecEncodeType(const uint8_t* id, int length)
{
    auto prefix = [&](const char* name, int n) {
        const int literal = static_cast<int>(std::strlen(name)) + 1;  // with its terminating zero
        if (n > literal)
            return false;
        return std::memcmp(id, name, static_cast<size_t>(n)) == 0;
    };
    if (prefix("V_MPEG4/ISO/AVC", length))
        return SP_ENC_H264;
    if (prefix("V_MPEG4/ISO/ASP", length))
        return SP_ENC_MPEG4;
    if (prefix("A_PCM/INT/LIT", length))
        return SP_ENC_PCM8;
    if (length >= 5 && std::memcmp(id, "A_AAC", 5) == 0)
        return SP_ENC_AAC;
    if (length >= 9 && std::memcmp(id, "A_MPEG/L3", 9) == 0)
        return SP_ENC_MP3;
    if (length >= 8 && std::memcmp(id, "A_MS/ACM", 8) == 0)
        return SP_ENC_G711A;
    return 0;
}

std::vector<MKVTrackInfo> CMKVTrackObject::Read(const uint8_t* element, int64_t length)
{
    std::vector<MKVTrackInfo> found;
    EbmlHead h;
    if (!ReadEbmlHead(element, length, h) || h.id != mkv::kTracks)
        return found;
    const int64_t data = h.idLength + h.sizeLength;
    const int64_t len =
        std::min<int64_t>(data + static_cast<int64_t>(std::min<uint64_t>(h.size, uint64_t(1) << 56)), length) - data;
    ForEachEbmlChild(element + data, len, [&](const EbmlHead& e, const uint8_t* entry, int64_t entryLen) {
        if (e.id != mkv::kTrackEntry)
            return;
        MKVTrackInfo t;
        ForEachEbmlChild(entry, entryLen, [&](const EbmlHead& c, const uint8_t* v, int64_t vl) {
            const uint64_t ul = static_cast<uint64_t>(std::min<int64_t>(vl, 8));
            switch (c.id) {
            case mkv::kTrackNumber:
                if (vl > 0)
                    t.trackNumber = v[0];
                break;
            case mkv::kTrackType: {
                const uint32_t type = EbmlUint(v, ul);
                if (type == 1 || type == 2)
                    t.kind = static_cast<uint8_t>(type);
                break;
            }
            case mkv::kCodecId:
                t.encodeType = static_cast<uint8_t>(MkvCodecEncodeType(v, static_cast<int>(std::min<int64_t>(vl, 64))));
                break;
            case mkv::kCodecPrivate:
                t.codecPrivateOffset = v - element;
                t.codecPrivateLength = static_cast<int32_t>(vl);
                break;
            case mkv::kVideo:
                t.kind = 1;
                ForEachEbmlChild(v, vl, [&](const EbmlHead& g, const uint8_t* w, int64_t wl) {
                    const uint64_t l = static_cast<uint64_t>(std::min<int64_t>(wl, 8));
                    if (g.id == mkv::kPixelWidth)
                        t.width = static_cast<int32_t>(EbmlUint(w, l));
                    else if (g.id == mkv::kPixelHeight)
                        t.height = static_cast<int32_t>(EbmlUint(w, l));
                });
                break;
            case mkv::kAudio:
                t.kind = 2;
                t.sampleRate = 8000.0;
                t.channels = 1;
                ForEachEbmlChild(v, vl, [&](const EbmlHead& g, const uint8_t* w, int64_t wl) {
                    const uint64_t l = static_cast<uint64_t>(std::min<int64_t>(wl, 8));
                    if (g.id == mkv::kSamplingFrequency) {
                        t.sampleRate = EbmlFloat(w, l);
                        if (!(t.sampleRate <= 96000.0) || t.sampleRate < 0)
                            t.sampleRate = 8000.0;
                    } else if (g.id == mkv::kChannels) {
                        t.channels = static_cast<int32_t>(EbmlUint(w, l));
                    } else if (g.id == mkv::kBitDepth) {
                        t.bitsPerSample = static_cast<int32_t>(EbmlUint(w, l));
                    }
                });
                break;
            default: break;
            }
        });
        found.push_back(t);
    });
    m_tracks.insert(m_tracks.end(), found.begin(), found.end());
    return found;
}

MKVTrackInfo CMKVTrackObject::Find(uint8_t number) const
{
    for (const MKVTrackInfo& t : m_tracks)
        if (t.trackNumber == number)
            return t;
    return MKVTrackInfo();
}
