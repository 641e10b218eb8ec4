#include "streamparser/ASFFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

struct Guid {
    uint8_t b[16];
};
// Byte order in the file: the first three groups little-endian.
Guid MakeGuid(const char* text)
{
    Guid g{};
    uint8_t raw[16];
    int n = 0;
    for (const char* p = text; *p && n < 32; ++p) {
        if (*p == '-')
            continue;
        const int v = (*p >= '0' && *p <= '9') ? *p - '0' : (*p & 0xDF) - 'A' + 10;
        if (n % 2 == 0)
            raw[n / 2] = static_cast<uint8_t>(v << 4);
        else
            raw[n / 2] |= static_cast<uint8_t>(v);
        ++n;
    }
    const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int i = 0; i < 16; ++i)
        g.b[i] = raw[order[i]];
    return g;
}
bool IsGuid(const uint8_t* p, const char* text)
{
    const Guid g = MakeGuid(text);
    return std::memcmp(p, g.b, 16) == 0;
}
const char kHeaderObject[] = "75B22630-668E-11CF-A6D9-00AA0062CE6C";
const char kDataObject[] = "75B22636-668E-11CF-A6D9-00AA0062CE6C";
const char kStreamProperties[] = "B7DC0791-A9B7-11CF-8EE6-00C00C205365";
const char kFileProperties[] = "8CABDCA1-A947-11CF-8EE4-00C00C205365";
const char kVideoMedia[] = "BC19EFC0-5B4D-11CF-A8FD-00805F5C442B";
const char kAudioMedia[] = "F8699E40-5B4D-11CF-A8FD-00805F5C442B";

// A header larger than this is not interpreted.
const int64_t kMaxHeader = 16 * 1048576;
const uint32_t kMaxPacket = 1048576;
const int64_t kMaxFrame = 64 * 1048576;

uint64_t Le64(const uint8_t* p) { return uint64_t(RdLE32(p)) | uint64_t(RdLE32(p + 4)) << 32; }

int TypeBytes(int type) { return type == 3 ? 4 : type; }

// Reads a field of a length type inside [0, size).
bool ReadTyped(const uint8_t* p, uint32_t size, uint32_t& pos, int type, uint32_t& value)
{
    const int n = TypeBytes(type);
    if (pos + n > size)
        return false;
    value = n == 0 ? 0 : n == 1 ? p[pos] : n == 2 ? RdLE16(p + pos) : RdLE32(p + pos);
    pos += n;
    return true;
}
}  // namespace

bool ParseAsfPacket(const uint8_t* p, uint32_t size, int64_t at, std::vector<AsfPayload>& out)
{
    if (size < 2)
        return false;
    uint32_t pos = 0;
    uint32_t ec = 0;
    if (p[0] & 0x80) {
        ec = (!(p[0] & 0x60) && (p[0] & 0x0F)) ? 1 + (p[0] & 0x0F) : 1;
    }
    pos = ec;
    if (pos + 2 > size)
        return false;
    const uint8_t lenFlags = p[pos], prop = p[pos + 1];
    pos += 2;
    uint32_t packetLength = 0, sequence = 0, padding = 0;
    if (!ReadTyped(p, size, pos, (lenFlags >> 5) & 3, packetLength) ||
        !ReadTyped(p, size, pos, (lenFlags >> 1) & 3, sequence) ||
        !ReadTyped(p, size, pos, (lenFlags >> 3) & 3, padding) || pos + 6 > size)
        return false;
    pos += 6;  // send time and duration
    const uint32_t ppi = pos - ec;
    const int replT = prop & 3, offT = (prop >> 2) & 3, monT = (prop >> 4) & 3;
    auto readPayloadHead = [&](AsfPayload& d) -> int {  // 1 ok, 0 compressed, -1 does not fit
        if (pos >= size)
            return -1;
        d.streamNumber = p[pos] & 0x7F;
        d.keyFrame = (p[pos] & 0x80) != 0;
        ++pos;
        if (!ReadTyped(p, size, pos, monT, d.mediaObject) || !ReadTyped(p, size, pos, offT, d.objectOffset) ||
            !ReadTyped(p, size, pos, replT, d.replicatedLength))
            return -1;
        if (d.replicatedLength == 1)
            return 0;
        if (d.replicatedLength > size - pos)
            return -1;
        d.presentationTime = d.replicatedLength >= 8 ? RdLE32(p + pos + 4) : 0;
        pos += d.replicatedLength;
        return 1;
    };
    if (!(lenFlags & 1)) {
        AsfPayload d{};
        const int r = readPayloadHead(d);
        if (r <= 0)
            return r == 0;
        const int64_t len = int64_t(size) - (int64_t(ec) + ppi + padding + 1 + TypeBytes(monT) + TypeBytes(offT) +
                                             TypeBytes(replT) + d.replicatedLength);
        if (len < 0 || pos + len > size)
            return false;
        d.length = static_cast<uint32_t>(len);
        d.offset = at + pos;
        out.push_back(d);
        return true;
    }
    if (pos >= size)
        return false;
    const uint8_t flags = p[pos++];
    const int count = flags & 0x3F, lenT = flags >> 6;
    for (int i = 0; i < count; ++i) {
        AsfPayload d{};
        const int r = readPayloadHead(d);
        if (r < 0)
            return false;
        if (r == 0)
            return true;  // a compressed payload ends the list
        uint32_t len = 0;
        if (!ReadTyped(p, size, pos, lenT, len) || len > size - pos)
            return false;
        d.length = len;
        d.offset = at + pos;
        pos += len;
        out.push_back(d);
    }
    return true;
}

CASFFile::CASFFile()
{
    std::memset(m_fileProperties, 0, sizeof(m_fileProperties));
    std::memset(m_bitmapInfo, 0, sizeof(m_bitmapInfo));
    std::memset(m_waveFormat, 0, sizeof(m_waveFormat));
}

CASFFile::~CASFFile()
{
    if (!m_dataFile.IsNull())
        m_dataFile->Close();
}

int CASFFile::ReadBytes(int64_t at, uint8_t* out, int64_t count)
{
    std::lock_guard<std::recursive_mutex> lock(m_readLock);
    if (m_dataFile.IsNull() || at < 0 || count < 0 || at + count > m_dataFile->GetLength())
        return SP_ERR_FILE_READ;
    if (count == 0)
        return 0;
    if (!m_dataFile->Seek(at, 0) || m_dataFile->Read(out, static_cast<int>(count)) != count)
        return SP_ERR_FILE_READ;
    return 0;
}

void CASFFile::ReadHeader(const uint8_t* h, int64_t size)
{
    int64_t off = 30;
    while (off < size - 30) {
        if (off + 24 > size)
            break;
        const uint64_t objSize = Le64(h + off + 16);
        if (objSize < 24 || objSize > uint64_t(size - off))
            break;  // an object past the header ends the walk
        const uint8_t* o = h + off;
        if (IsGuid(o, kStreamProperties) && objSize >= 78) {
            const int number = o[72] & 0x7F;
            const uint32_t ecLength = RdLE32(o + 68);
            if (IsGuid(o + 24, kVideoMedia) && objSize >= 129) {
                m_width = RdLE32(o + 78);
                m_height = RdLE32(o + 82);
                std::memcpy(m_bitmapInfo, o + 89, 40);
                m_videoStream = number;
                const int64_t codec = int64_t(objSize) - ecLength - 129;
                if (codec > 0 && m_codecData.empty())
                    m_codecData.assign(o + 129, o + 129 + codec);
            } else if (IsGuid(o + 24, kAudioMedia) && objSize >= 98) {
                std::memcpy(m_waveFormat, o + 78, 20);
                m_audioStream = number;
            }
        } else if (IsGuid(o, kFileProperties) && objSize >= 104) {
            std::memcpy(m_fileProperties, o, 104);
        }
        off += static_cast<int64_t>(objSize);
    }
}

int WalkAsfPacket(const uint8_t* packet, uint32_t size, int64_t at, IASFDataObjectListener& listener)
{
    std::vector<AsfPayload> payloads;
    ParseAsfPacket(packet, size, at, payloads);
    for (const AsfPayload& p : payloads)
        if (listener.OnPayload(p) == SP_ERR_NO_MEMORY)
            return SP_ERR_NO_MEMORY;
    return 0;
}

int CASFFile::ParseFile(CSPFilePtr file, IIndexCallBack* sink)
{
    if (file.IsNull())
        return SP_ERR_NULL_PARAM;
    m_sink = sink;
    m_fileSize = file->GetLength();
    {
        std::lock_guard<std::recursive_mutex> lock(m_readLock);
        m_dataFile = CreateFileManipulate(file->GetName().c_str(), 0);
    }
    if (!m_reader) {
        m_reader.reset(new (std::nothrow) CSPFileReader(file, 0));
        if (!m_reader)
            return SP_ERR_NO_MEMORY;
    }
    uint8_t first[30] = {0};
    m_reader->Seek(0);
    m_reader->Read(first, 30);
    const int64_t headerSize = RdLE32(first + 16);
    if (IsGuid(first, kHeaderObject) && headerSize >= 30 && headerSize <= std::min(m_fileSize, kMaxHeader)) {
        std::vector<uint8_t> header;
        try {
            header.resize(static_cast<size_t>(headerSize));
        } catch (const std::bad_alloc&) {
            return SP_ERR_NO_MEMORY;
        }
        m_reader->Seek(0);
        if (m_reader->Read(header.data(), static_cast<int>(headerSize)) == headerSize)
            ReadHeader(header.data(), headerSize);
    }
    m_packetSize = RdLE32(m_fileProperties + 92);
    uint8_t data[50] = {0};
    const int64_t dataAt = std::max<int64_t>(headerSize, 30);
    m_reader->Seek(static_cast<uint64_t>(dataAt));
    if (m_reader->Read(data, 50) != 50 || !IsGuid(data, kDataObject))
        return SP_ERR_FILE_FORMAT;
    if (m_packetSize == 0 || m_packetSize > kMaxPacket)
        return SP_ERR_FILE_FORMAT;
    const uint64_t packets = Le64(data + 40);
    std::vector<uint8_t> packet(m_packetSize);
    int result = 0;
    int64_t at = dataAt + 50;
    for (uint64_t i = 0; i < packets && !m_stop; ++i, at += m_packetSize) {
        m_reader->Seek(static_cast<uint64_t>(at));
        if (m_reader->Read(packet.data(), static_cast<int>(m_packetSize)) != static_cast<int>(m_packetSize))
            break;  // the file ends before the count of packets
        result = WalkAsfPacket(packet.data(), m_packetSize, at, *this);
        if (result)
            break;
    }
    // The last media object has no successor to announce its end.
    if (!result && !m_stop && m_frames.count(m_key))
        if (DeliverFrame() == 13)
            result = 13;
    m_reader->Seek(static_cast<uint64_t>(m_fileSize));
    return result;
}

int CASFFile::OnPayload(const AsfPayload& p)
{
    if (m_audioStream >= 0 && p.streamNumber == m_audioStream) {
        SP_INDEX_INFO record = {};
        record.nContentOffset = record.nFrameOffset = p.offset;
        SP_FRAME_INFO info;
        std::memset(&info, 0, sizeof(info));
        info.nType = 2;
        info.nFrameSeq = m_audioSeq++;
        info.nLength = info.nFrameLength = static_cast<int32_t>(p.length);
        info.nChannels = RdLE16(m_waveFormat + 2);
        info.nSampleRate = static_cast<int32_t>(RdLE32(m_waveFormat + 4));
        const int bits = RdLE16(m_waveFormat + 14);
        info.nBitsPerSample = bits ? bits : 16;
        info.nEncodeType = WaveTagToEncodeType(RdLE16(m_waveFormat));
        std::vector<uint8_t> bytes;
        try {
            bytes.resize(p.length);
        } catch (const std::bad_alloc&) {
            return SP_ERR_NO_MEMORY;
        }
        if (ReadBytes(p.offset, bytes.data(), p.length) != 0)
            return 0;
        m_indexCopies.FreeAll();
        uint8_t* copy = m_indexCopies.PushCopy(bytes.data(), static_cast<int>(p.length));
        if (!copy && p.length)
            return SP_ERR_NO_MEMORY;
        info.pHeader = info.pContent = copy;
        if (m_sink)
            m_sink->OnIndex(&record, &info);
        return 0;
    }
    int r = 0;
    if (int64_t(p.mediaObject) != m_lastObject) {
        if (m_lastObject >= 0) {
            auto it = m_frames.find(m_key);
            if (it != m_frames.end() && !it->second.empty() &&
                p.presentationTime != it->second.front().presentationTime) {
                const uint32_t diff = p.presentationTime - it->second.front().presentationTime;
                m_rate = static_cast<int>(std::floor(1000.0 / diff + 0.5));
            }
            r = DeliverFrame();
        }
        m_lastObject = p.mediaObject;
    }
    try {
        std::lock_guard<std::recursive_mutex> lock(m_readLock);
        m_frames[m_key].push_back(p);
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    return r == 13 ? 13 : 0;
}

int CASFFile::DeliverFrame()
{
    // Frame reads of other threads look at the tables too.
    std::unique_lock<std::recursive_mutex> lock(m_readLock);
    auto it = m_frames.find(m_key);
    if (it == m_frames.end() || it->second.empty())
        return SP_ERR_NULL_PARAM;
    const AsfPayload& first = it->second.front();
    SP_INDEX_INFO record = {};
    record.nContentOffset = record.nFrameOffset = first.offset;
    SP_FRAME_INFO info;
    std::memset(&info, 0, sizeof(info));
    if (m_videoStream >= 0 && first.streamNumber == m_videoStream) {
        info.nType = 1;
        info.nSubType = first.keyFrame ? 0 : 1;
        info.nWidth = static_cast<int32_t>(RdLE32(m_bitmapInfo + 4));
        info.nHeight = static_cast<int32_t>(RdLE32(m_bitmapInfo + 8));
        const uint8_t* cc = m_bitmapInfo + 16;
        if (!std::memcmp(cc, "X264", 4) || !std::memcmp(cc, "H264", 4))
            info.nEncodeType = SP_ENC_H264;
        else if (!std::memcmp(cc, "MP4S", 4) || !std::memcmp(cc, "m4s2", 4) || !std::memcmp(cc, "M4S2", 4))
            info.nEncodeType = SP_ENC_MPEG4;
        if (!m_es && (info.nEncodeType == SP_ENC_H264 || info.nEncodeType == SP_ENC_MPEG4))
            m_es.reset(CreateESParserByEncodeType(info.nEncodeType));
        int64_t total = 0;
        for (const AsfPayload& p : it->second)
            total += p.length;
        info.nLength = info.nFrameLength = static_cast<int32_t>(std::min(total, kMaxFrame));
        info.nStreamType = 9;
        info.nFrameSeq = m_videoSeq++;
        info.nInterlace = 2;
    }
    m_offsets[first.offset] = m_key;
    std::vector<uint8_t> frame;
    int r = info.nType == 1 ? ReadFrame(m_key, &info, frame) : 0;
    if (r == 13)
        return SP_ERR_NO_MEMORY;
    if (info.nType == 1) {
        if (info.nSubType == 1)
            info.nFrameRate = m_rate > 0 ? m_rate : 25;
        else if (m_rate > 0)
            info.nFrameRate = m_rate;
        else if (m_es && !frame.empty()) {
            SP_FRAME_INFO probe = info;
            m_es->ParseFrameInfo(frame.data(), static_cast<int>(frame.size()), &probe);
            info.nFrameRate = probe.nFrameRate;
        }
        m_indexCopies.FreeAll();
        uint8_t* copy = frame.empty() ? nullptr : m_indexCopies.PushCopy(frame.data(), static_cast<int>(frame.size()));
        info.pHeader = info.pContent = copy;
    }
    lock.unlock();
    if (m_sink)
        m_sink->OnIndex(&record, &info);
    ++m_key;
    return 0;
}

int CASFFile::ReadFrame(uint32_t key, SP_FRAME_INFO* info, std::vector<uint8_t>& out)
{
    std::lock_guard<std::recursive_mutex> lock(m_readLock);
    auto it = m_frames.find(key);
    if (it == m_frames.end())
        return SP_ERR_NULL_PARAM;
    int64_t total = 0;
    for (const AsfPayload& p : it->second)
        total += p.length;
    if (total > kMaxFrame)
        return SP_ERR_NULL_PARAM;
    try {
        out.resize(static_cast<size_t>(total));
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    int64_t at = 0;
    for (const AsfPayload& p : it->second) {
        if (ReadBytes(p.offset, out.data() + at, p.length) != 0)
            return SP_ERR_FILE_READ;
        at += p.length;
    }
    const bool iFrame = info->nType == 1 && info->nSubType == 0;
    static const uint8_t kVos[4] = {0, 0, 1, 0xB0}, kVo[4] = {0, 0, 1, 0x00};
    try {
        if (info->nEncodeType == SP_ENC_MPEG4) {
            if (iFrame && !m_codecData.empty() &&
                !(out.size() >= 4 && (!std::memcmp(out.data(), kVos, 4) || !std::memcmp(out.data(), kVo, 4))))
                out.insert(out.begin(), m_codecData.begin(), m_codecData.end());
        } else if (iFrame && info->nEncodeType == SP_ENC_H264 && out.size() <= 99) {
            if (m_parameterSets.empty())
                m_parameterSets = out;
        } else if (!m_parameterSets.empty()) {
            if (info->nType == 1 && info->nSubType == 1) {
                if (out.size() > 3)
                    out[3] = 0x61;
            } else if (iFrame) {
                out.insert(out.begin(), m_parameterSets.begin(), m_parameterSets.end());
            }
        }
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    info->nLength = info->nFrameLength = static_cast<int32_t>(out.size());
    return 0;
}

int CASFFile::GetFrameData(SP_INDEX_INFO* record, SP_FRAME_INFO* info)
{
    if (!record || !info)
        return 0;
    std::lock_guard<std::recursive_mutex> lock(m_readLock);
    std::vector<uint8_t> bytes;
    if (info->nType == 1) {
        auto it = m_offsets.find(record->nFrameOffset);
        if (it == m_offsets.end())
            return SP_ERR_NULL_PARAM;
        SP_FRAME_INFO copy = *info;
        const int r = ReadFrame(it->second, &copy, bytes);
        if (r != 0)
            return r == 13 ? 0 : r;
        info->nLength = copy.nLength;
        info->nFrameLength = copy.nFrameLength;
    } else if (info->nType == 2) {
        if (info->nFrameLength < 0 || info->nFrameLength > kMaxFrame)
            return SP_ERR_NULL_PARAM;
        try {
            bytes.resize(static_cast<size_t>(info->nFrameLength));
        } catch (const std::bad_alloc&) {
            return 0;
        }
        if (ReadBytes(record->nFrameOffset, bytes.data(), info->nFrameLength) != 0)
            return SP_ERR_FILE_READ;
    } else {
        return 0;
    }
    m_requestCopies.FreeAll();
    uint8_t* copy = m_requestCopies.PushCopy(bytes.data(), static_cast<int>(bytes.size()));
    if (copy)
        info->pHeader = info->pContent = copy;
    return 0;
}

int CASFFile::GetProgress(int* percent)
{
    if (!percent)
        return SP_ERR_NULL_PARAM;
    const uint64_t at = m_reader ? m_reader->position : 0;
    *percent = m_fileSize > 0 ? static_cast<int>(std::min(100.0, double(at) * 100.0 / double(m_fileSize))) : 0;
    return 0;
}
