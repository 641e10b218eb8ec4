#include "components/TreeDataManager/HistoryRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Wyn {

namespace {

void PutText(uint8_t* out, size_t width, const std::string& text)
{
    memset(out, 0, width);
    memcpy(out, text.data(), std::min(text.size(), width - 1));
}

std::string GetText(const uint8_t* in, size_t width)
{
    const char* p = reinterpret_cast<const char*>(in);
    return std::string(p, strnlen(p, width));
}

void PutInt32(uint8_t* out, int32_t v)
{
    const uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        out[i] = uint8_t(u >> (8 * i));
}

int32_t GetInt32(const uint8_t* in)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= uint32_t(in[i]) << (8 * i);
    return int32_t(u);
}

const size_t kTypeOffset = HistoryRecord::kNameSize + HistoryRecord::kChannelIdSize;

} // namespace

void HistoryRecord::Encode(uint8_t out[kSize]) const
{
    PutText(out, kNameSize, strName);
    PutText(out + kNameSize, kChannelIdSize, strChannelId);
    PutInt32(out + kTypeOffset, nItemType);
    PutInt32(out + kTypeOffset + 4, nChannelNum);
}

HistoryRecord HistoryRecord::Decode(const uint8_t in[kSize])
{
    HistoryRecord r;
    r.strName = GetText(in, kNameSize);
    r.strChannelId = GetText(in + kNameSize, kChannelIdSize);
    r.nItemType = GetInt32(in + kTypeOffset);
    r.nChannelNum = GetInt32(in + kTypeOffset + 4);
    return r;
}

std::vector<HistoryRecord> ReadHistoryRecords(const std::string& bytes, bool* corrupt)
{
    std::vector<HistoryRecord> out;
    bool bad = bytes.size() % HistoryRecord::kSize != 0;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.data());
    for (size_t off = 0; off + HistoryRecord::kSize <= bytes.size(); off += HistoryRecord::kSize) {
        // Both texts end inside their fields in a sound record.
        if (!memchr(p + off, 0, HistoryRecord::kNameSize) ||
            !memchr(p + off + HistoryRecord::kNameSize, 0, HistoryRecord::kChannelIdSize)) {
            bad = true;
            continue;
        }
        HistoryRecord r = HistoryRecord::Decode(p + off);
        if (!r.strChannelId.empty())
            out.push_back(r);
    }
    if (corrupt)
        *corrupt = bad;
    return out;
}

int ReadHistoryFile(const std::string& path, std::vector<HistoryRecord>* out, bool* corrupt)
{
    if (corrupt)
        *corrupt = false;
    out->clear();
    // Created when missing, readable and writable by its owner.
    int fd = open(path.c_str(), O_RDWR | O_CREAT, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return -1;
    std::string bytes;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, size_t(n));
    close(fd);
    *out = ReadHistoryRecords(bytes, corrupt);
    return 0;
}

int WriteHistoryFile(const std::string& path, const std::vector<HistoryRecord>& records, bool truncate)
{
    // Readable and writable by its owner only, also when made again.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | (truncate ? O_TRUNC : O_APPEND), S_IRUSR | S_IWUSR);
    if (fd < 0)
        return -1;
    FILE* f = fdopen(fd, truncate ? "wb" : "ab");
    if (!f) {
        close(fd);
        return -1;
    }
    uint8_t bytes[HistoryRecord::kSize];
    for (const HistoryRecord& r : records) {
        r.Encode(bytes);
        fwrite(bytes, 1, sizeof bytes, f);
        fflush(f);
    }
    fclose(f);
    return 0;
}

} // namespace Wyn
