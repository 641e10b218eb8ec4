#include "streamparser/MP4Movie.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Bounded big-endian reads over the movie box buffer; outside bytes read 0.
struct Buf {
    const uint8_t* p;
    int64_t n;
    uint8_t U8(int64_t at) const { return at >= 0 && at < n ? p[at] : 0; }
    uint16_t U16(int64_t at) const { return static_cast<uint16_t>(U8(at) << 8 | U8(at + 1)); }
    uint32_t U24(int64_t at) const { return uint32_t(U8(at)) << 16 | uint32_t(U8(at + 1)) << 8 | U8(at + 2); }
    uint32_t U32(int64_t at) const { return uint32_t(U16(at)) << 16 | U16(at + 2); }
    bool TypeIs(int64_t at, const char* t) const { return at >= 0 && at + 4 <= n && std::memcmp(p + at, t, 4) == 0; }
    void Copy(int64_t at, uint8_t* out, int64_t count) const
    {
        for (int64_t i = 0; i < count; ++i)
            out[i] = U8(at + i);
    }
    // Size of the box at 'at', cut at 'end'.
    int64_t BoxSize(int64_t at, int64_t end) const
    {
        int64_t s = U32(at);
        return std::min(s, end - at);
    }
    // Stored-order copy of bytes [at, at + count) that lie inside the buffer.
    MP4Bytes Bytes(int64_t at, int64_t count) const
    {
        MP4Bytes out;
        if (at < 0 || at >= n || count <= 0)
            return out;
        count = std::min(count, n - at);
        out.assign(p + at, p + at + count);
        return out;
    }
};

int64_t FindIn(const Buf& b, const char* type, int64_t from, int64_t end)
{
    if (from < 0 || from >= end)
        return -1;
    int64_t r = FindBoxType(type, b.p + from, end - from);
    return r < 0 ? -1 : from + r;
}

void ReadHeader(const Buf& b, int64_t at, MP4TableHeader& h)
{
    h.size = b.U32(at);
    b.Copy(at + 4, h.type, 4);
    h.version = b.U8(at + 8);
    h.flags = b.U24(at + 9);
    h.entryCount = b.U32(at + 12);
}

// Entries that fit in the box from 'first' on, each 'width' bytes.
uint32_t FitCount(uint32_t declared, int64_t boxEnd, int64_t first, int width)
{
    int64_t room = boxEnd - first;
    if (room <= 0)
        return 0;
    return static_cast<uint32_t>(std::min<int64_t>(declared, room / width));
}

int ParseEsDescriptor(const Buf& b, int64_t at, int64_t end, MP4EsConfig& out)
{
    out.version = b.U8(at + 8);
    out.flagsSet = b.U32(at + 8) != 0 ? 1 : 0;
    int64_t pos = at + 12;
    int64_t cfg;
    if (b.U8(pos) == 3) {
        pos = at + 13;
        uint32_t len = ReadDescriptorLength(b.p, end, pos);
        if ((len & 0xFF) < 20)
            return -1;
        cfg = pos + 3;
    } else {
        cfg = at + 15;
    }
    if (cfg >= end || b.U8(cfg) != 4)
        return -1;
    pos = cfg + 1;
    uint32_t cfgLen = ReadDescriptorLength(b.p, end, pos);
    if ((cfgLen & 0xFF) < 15)
        return -1;
    out.objectType = b.U8(pos);
    pos += 13;
    if (pos >= end || b.U8(pos) != 5)
        return -1;
    ++pos;
    uint32_t len = ReadDescriptorLength(b.p, end, pos);
    int64_t take = std::min<int64_t>(len, std::max<int64_t>(0, end - pos));
    out.bytes = b.Bytes(pos, take);
    out.length = static_cast<int32_t>(out.bytes.size());
    return 0;
}

int ParseAvcConfig(const Buf& b, int64_t at, int64_t end, CMP4SampleTable& st)
{
    int64_t size = b.BoxSize(at, end);
    if (size < 13)
        return -1;
    const int64_t boxEnd = at + size;
    b.Copy(at + 8, st.avcHeader, 6);
    int64_t pos = at + 14;
    int spsCount = b.U8(at + 13) & 0x1F;
    for (int i = 0; i < spsCount && pos + 2 <= boxEnd; ++i) {
        int len = b.U16(pos);
        pos += 2;
        if (pos + len > boxEnd)
            return -1;
        st.sps.push_back(b.Bytes(pos, len));
        pos += len;
    }
    if (pos >= boxEnd)
        return 0;
    st.ppsCount = b.U8(pos++);
    for (int i = 0; i < st.ppsCount && pos + 2 <= boxEnd; ++i) {
        int len = b.U16(pos);
        pos += 2;
        if (pos + len > boxEnd)
            return -1;
        st.pps.push_back(b.Bytes(pos, len));
        pos += len;
    }
    return 0;
}

// The decoder configuration behind the last fixed part of the sample entries (at e).
int ParseSampleEntryChildren(const Buf& b, int64_t e, int64_t end, int kind, CMP4SampleTable& st)
{
    if (kind == 1) {
        const int64_t esds = FindIn(b, "esds", e, end);
        return esds >= 0 ? ParseEsDescriptor(b, esds, end, st.esConfig) : -1;
    }
    if (kind == 0 && st.codec == 1) {
        // The ES descriptor box is taken to start right there.
        MP4EsConfig es;
        if (ParseEsDescriptor(b, e, end, es) != 0)
            return -1;
        st.mpeg4Config = es.bytes;
        return 0;
    }
    if (kind == 0 && st.codec == 2) {
        const int64_t avcC = FindIn(b, "avcC", e, end);
        return avcC >= 0 ? ParseAvcConfig(b, avcC, end, st) : -1;
    }
    return -1;
}

int64_t ParseSampleDescription(const Buf& b, int64_t at, int64_t available, int kind, CMP4SampleTable& st)
{
    if (!b.TypeIs(at + 4, "stsd"))
        return -1;
    const int64_t end = at + available;
    st.descSize = b.U32(at);
    b.Copy(at + 4, st.descType, 4);
    st.descVersion = b.U8(at + 8);
    st.descFlags = b.U24(at + 9);
    st.descEntryCount = b.U32(at + 12);
    st.trackKind = kind;
    int64_t e = at + 16;
    if (kind == 1) {
        uint32_t count = FitCount(st.descEntryCount, end, e, 36);
        for (uint32_t i = 0; i < count; ++i, e += 36) {
            st.sampleEntries.push_back(b.Bytes(e, 36));
            if (b.TypeIs(e + 4, "mp4a"))
                st.codec = 26;
        }
    } else if (kind == 0) {
        uint32_t count = FitCount(st.descEntryCount, end - 2, e, 86);
        int64_t last = e;
        for (uint32_t i = 0; i < count; ++i, e += 86) {
            st.sampleEntries.push_back(b.Bytes(e, 88));
            if (b.TypeIs(e + 4, "mp4v"))
                st.codec = 1;
            else if (b.TypeIs(e + 4, "avc1") || b.TypeIs(e + 4, "avc2"))
                st.codec = 2;
            last = e + 86;
        }
        e = last;
    }
    ParseSampleEntryChildren(b, e, end, kind, st);
    return b.U32(at);
}

int64_t ParseTimeToSample(const Buf& b, int64_t pos, int64_t boxEnd, int kind, CMP4SampleTable& st)
{
    ReadHeader(b, pos, st.sttsHeader);
    if (kind == 0) {
        uint32_t n = FitCount(st.sttsHeader.entryCount, boxEnd, pos + 16, 8);
        st.stts.resize(n);
        for (uint32_t i = 0; i < n; ++i)
            st.stts[i] = {static_cast<int32_t>(b.U32(pos + 16 + 8 * i)), static_cast<int32_t>(b.U32(pos + 20 + 8 * i))};
    }
    return boxEnd - pos;
}

int64_t ParseSyncSamples(const Buf& b, int64_t pos, int64_t boxEnd, CMP4SampleTable& st)
{
    ReadHeader(b, pos, st.stssHeader);
    uint32_t n = FitCount(st.stssHeader.entryCount, boxEnd, pos + 16, 4);
    st.stss.resize(n);
    for (uint32_t i = 0; i < n; ++i)
        st.stss[i] = static_cast<int32_t>(b.U32(pos + 16 + 4 * i));
    return boxEnd - pos;
}

int64_t ParseSampleToChunk(const Buf& b, int64_t pos, int64_t boxEnd, CMP4SampleTable& st)
{
    ReadHeader(b, pos, st.stscHeader);
    uint32_t n = FitCount(st.stscHeader.entryCount, boxEnd, pos + 16, 12);
    st.stsc.resize(n);
    for (uint32_t i = 0; i < n; ++i)
        st.stsc[i] = {static_cast<int32_t>(b.U32(pos + 16 + 12 * i)), static_cast<int32_t>(b.U32(pos + 20 + 12 * i)),
                      static_cast<int32_t>(b.U32(pos + 24 + 12 * i))};
    return boxEnd - pos;
}

int64_t ParseSampleSizes(const Buf& b, int64_t pos, int64_t boxEnd, CMP4SampleTable& st)
{
    ReadHeader(b, pos, st.stszHeader);
    st.constantSampleSize = b.U32(pos + 12);
    st.stszHeader.entryCount = b.U32(pos + 16);
    if (st.constantSampleSize == 0) {
        uint32_t n = FitCount(st.stszHeader.entryCount, boxEnd, pos + 20, 4);
        st.stsz.resize(n);
        for (uint32_t i = 0; i < n; ++i)
            st.stsz[i] = static_cast<int32_t>(b.U32(pos + 20 + 4 * i));
    }
    return boxEnd - pos;
}

// "stco", or "co64": files beyond 4 GiB carry their chunk offsets in 64 bits.
int64_t ParseChunkOffsets(const Buf& b, int64_t pos, int64_t boxEnd, bool wide, CMP4SampleTable& st)
{
    ReadHeader(b, pos, st.stcoHeader);
    uint32_t n = FitCount(st.stcoHeader.entryCount, boxEnd, pos + 16, wide ? 8 : 4);
    st.stco.resize(n);
    for (uint32_t i = 0; i < n; ++i)
        st.stco[i] = wide ? uint64_t(b.U32(pos + 16 + 8 * i)) << 32 | b.U32(pos + 20 + 8 * i) : b.U32(pos + 16 + 4 * i);
    return boxEnd - pos;
}

// The bytes walked, from the first child on.
int64_t WalkSampleTableChildren(const Buf& b, int64_t at, int64_t end, int kind, CMP4SampleTable& st)
{
    int64_t pos = at + 8;
    while (pos + 8 <= end) {
        int64_t declared = static_cast<int32_t>(b.U32(pos));
        if (declared == 0)
            break;  // a zero size would stand still
        int64_t size = declared < 8 ? 8 : std::min(declared, end - pos);
        const int64_t boxEnd = pos + size;
        if (b.TypeIs(pos + 4, "stsd"))
            ParseSampleDescription(b, pos, end - pos, kind, st);
        else if (b.TypeIs(pos + 4, "stts"))
            ParseTimeToSample(b, pos, boxEnd, kind, st);
        else if (b.TypeIs(pos + 4, "stss") && kind == 0)
            ParseSyncSamples(b, pos, boxEnd, st);
        else if (b.TypeIs(pos + 4, "stsc"))
            ParseSampleToChunk(b, pos, boxEnd, st);
        else if (b.TypeIs(pos + 4, "stsz"))
            ParseSampleSizes(b, pos, boxEnd, st);
        else if (b.TypeIs(pos + 4, "stco"))
            ParseChunkOffsets(b, pos, boxEnd, false, st);
        else if (b.TypeIs(pos + 4, "co64"))
            ParseChunkOffsets(b, pos, boxEnd, true, st);
        pos += size;
    }
    return pos - (at + 8);
}

int64_t ParseSampleTableBox(const Buf& b, int64_t at, int64_t end, int kind, CMP4SampleTable& st)
{
    if (!b.TypeIs(at + 4, "stbl"))
        return -1;
    int64_t size = b.BoxSize(at, end);
    WalkSampleTableChildren(b, at, at + size, kind, st);
    return size;
}

// The size of the data-information box at 'at', or -1.
int64_t CheckDataInfoBox(const Buf& b, int64_t at) { return b.TypeIs(at + 4, "dinf") ? int64_t(b.U32(at)) : -1; }

int64_t ParseMediaInfoBox(const Buf& b, int64_t at, int64_t end, int kind, CMP4Media& media)
{
    if (!b.TypeIs(at + 4, "minf"))
        return -1;
    const int64_t boxEnd = at + b.BoxSize(at, end);
    const int64_t hdr = at + 8;
    const int64_t m = b.U32(hdr);
    media.mhdSize = static_cast<uint32_t>(m);
    b.Copy(hdr + 4, media.mhdType, 4);
    media.mhdVersion = b.U8(hdr + 8);
    media.mhdFlags = b.U24(hdr + 9);
    if (kind == 1) {
        media.balance = b.U16(at + 20);
        media.soundReserved = b.U16(at + 22);
    } else {
        b.Copy(at + 20, media.graphicsMode, 2);
        b.Copy(at + 22, media.opcolor, 6);
    }
    const int64_t dinf = CheckDataInfoBox(b, at + 8 + m);
    const int64_t from = dinf >= 0 ? at + 8 + m + dinf : at + m + 7;
    int64_t stbl = FindIn(b, "stbl", from, boxEnd);
    if (stbl < 0)
        return 9;
    ParseSampleTableBox(b, stbl, boxEnd, kind, media.sampleTable);
    return boxEnd - at;
}

int64_t ParseMediaBox(const Buf& b, int64_t at, int64_t end, CMP4Media& media)
{
    if (!b.TypeIs(at + 4, "mdia"))
        return -1;
    const int64_t size = b.BoxSize(at, end);
    const int64_t boxEnd = at + size;
    media.mdhdSize = b.U32(at + 8);
    b.Copy(at + 12, media.mdhdType, 4);
    media.mdhdVersion = b.U8(at + 16);
    media.mdhdFlags = b.U24(at + 17);
    media.creationTime = b.U32(at + 20);
    media.modificationTime = b.U32(at + 24);
    media.timescale = b.U32(at + 28);
    media.duration = b.U32(at + 32);
    const int64_t h = at + 8 + media.mdhdSize;
    const int64_t hs = b.U32(h);
    media.hdlrSize = static_cast<uint32_t>(hs);
    b.Copy(h + 4, media.hdlrType, 4);
    media.hdlrVersion = b.U8(h + 8);
    media.hdlrFlags = b.U24(h + 9);
    media.preDefined = b.U32(h + 12);
    b.Copy(h + 16, media.handlerType, 4);
    if (hs > 32) {
        int64_t nameEnd = std::min(h + hs, boxEnd);
        std::string name;
        for (int64_t i = h + 32; i < nameEnd && b.U8(i) != 0; ++i)
            name.push_back(static_cast<char>(b.U8(i)));
        media.name = name;
    }
    media.hasHandlerKind = true;
    if (std::memcmp(media.handlerType, "vide", 4) == 0)
        media.handlerKind = 0;
    else if (std::memcmp(media.handlerType, "soun", 4) == 0)
        media.handlerKind = 1;
    else if (std::memcmp(media.handlerType, "hint", 4) == 0)
        media.handlerKind = 2;
    else
        media.handlerKind = -1;
    if (media.handlerKind == 0 || media.handlerKind == 1)
        ParseMediaInfoBox(b, h + hs, boxEnd, media.handlerKind, media);
    return size;
}

int64_t ParseTrackBox(const Buf& b, int64_t at, int64_t end, CMP4Track& t)
{
    if (!b.TypeIs(at + 4, "trak"))
        return -1;
    const int64_t size = b.BoxSize(at, end);
    t.tkhdSize = b.U32(at + 8);
    b.Copy(at + 12, t.tkhdType, 4);
    t.version = b.U8(at + 16);
    t.flags = b.U24(at + 17);
    t.creationTime = b.U32(at + 20);
    t.modificationTime = b.U32(at + 24);
    t.trackId = b.U32(at + 28);
    t.duration = b.U32(at + 36);
    t.layer = b.U16(at + 48);
    t.alternateGroup = b.U16(at + 50);
    t.volume = b.U16(at + 52);
    t.width = b.U32(at + 92);
    t.height = b.U32(at + 96);
    int64_t mdia = FindIn(b, "mdia", at + 8 + t.tkhdSize, at + size);
    if (mdia >= 0)
        ParseMediaBox(b, mdia, at + size, t.media);
    return size;
}

// Track-count records, the first at the found track box, each next one
// behind the size the previous parse returned.
void ParseTrackBoxes(const Buf& b, int64_t trak, int64_t end, CMP4Movie& movie)
{
    int64_t pos = trak;
    for (int32_t i = 0; i < movie.trackCount; ++i) {
        std::unique_ptr<CMP4Track> t(new (std::nothrow) CMP4Track);
        if (!t)
            break;
        int64_t r = ParseTrackBox(b, pos, end, *t);
        t->media.hasHandlerKind = t->media.hasHandlerKind && r > 0;
        movie.tracks.push_back(std::move(t));
        pos += r;
    }
}

}  // namespace

int64_t FindBoxType(const char* type, const uint8_t* bytes, int64_t length)
{
    if (!type || !bytes)
        return -1;
    for (int64_t i = 0; i + 4 <= length; ++i)
        if (std::memcmp(bytes + i, type, 4) == 0)
            return i - 4;
    return -1;
}

uint32_t ReadDescriptorLength(const uint8_t* buf, int64_t end, int64_t& pos)
{
    uint32_t value = 0;
    for (int i = 0; i < 4 && pos >= 0 && pos < end; ++i) {
        uint8_t byte = buf[pos++];
        value = value * 128 + (byte & 0x7F);
        if (!(byte & 0x80))
            break;
    }
    return value;
}

int64_t ParseMovieBox(const uint8_t* buf, int64_t length, CMP4Movie& movie)
{
    const Buf b{buf, buf ? length : 0};
    if (!b.TypeIs(4, "moov"))
        return -1;
    const int64_t end = b.BoxSize(0, length);
    movie.mvhdSize = b.U32(8);
    b.Copy(12, movie.mvhdType, 4);
    movie.version = b.U8(16);
    movie.flags = b.U24(17);
    movie.creationTime = b.U32(20);
    movie.modificationTime = b.U32(24);
    movie.timescale = b.U32(28);
    movie.duration = b.U32(32);
    movie.preferredRate = b.U32(36);
    movie.preferredVolume = b.U16(40);
    movie.nextTrackId = b.U32(112);
    movie.trackCount =
        static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(0, int64_t(movie.nextTrackId) - 1), kMP4MaxTracks));
    int64_t trak = FindIn(b, "trak", 116, end);
    if (trak < 0)
        return 9;
    ParseTrackBoxes(b, trak, end, movie);
    return end;
}
