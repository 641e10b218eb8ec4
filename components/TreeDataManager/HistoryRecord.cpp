#include "components/TreeDataManager/HistoryRecord.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>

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

// Channel item types of the tree.
const int32_t kFirstChannelType = 35;
const int32_t kLastChannelType = 56;

// Whether text is UTF-8 without control characters, as every name and id is.
bool PlainText(const std::string& text)
{
    size_t i = 0;
    while (i < text.size()) {
        const uint8_t c = uint8_t(text[i]);
        if (c < 0x20 || c == 0x7F)
            return false;
        size_t more = 0;
        uint32_t cp = c;
        if (c < 0x80)
            more = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            more = 1, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0)
            more = 2, cp = c & 0x0F;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            more = 3, cp = c & 0x07;
        else
            return false;
        for (size_t k = 1; k <= more; ++k) {
            if (i + k >= text.size() || (uint8_t(text[i + k]) & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (uint8_t(text[i + k]) & 0x3F);
        }
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        if ((more == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += more + 1;
    }
    return true;
}

std::mutex g_damagedLock;
std::vector<DamagedHistory> g_damaged;
std::string g_historyFolder;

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
        if (r.strChannelId.empty())
            continue;
        if (!PlainText(r.strName) || !PlainText(r.strChannelId) || r.nItemType < kFirstChannelType ||
            r.nItemType > kLastChannelType) {
            bad = true;
            continue;
        }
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
    if (fd < 0) {
        // Something stands there that is no history this user can read.
        if (corrupt && errno != ENOENT && access(path.c_str(), F_OK) == 0)
            *corrupt = true;
        return -1;
    }
    bool bad = false;
    struct stat st;
    if (fstat(fd, &st) == 0 && size_t(st.st_size) > kHistoryReadLimit) {
        // The last records, on record bounds counted from the start.
        const size_t skip = size_t(st.st_size) - kHistoryReadLimit;
        const size_t from = (skip + HistoryRecord::kSize - 1) / HistoryRecord::kSize * HistoryRecord::kSize;
        bad = lseek(fd, off_t(from), SEEK_SET) < 0;
    }
    std::string bytes;
    char buffer[4096];
    ssize_t n = 0;
    while (bytes.size() < kHistoryReadLimit && (n = read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, size_t(n));
    if (n < 0 || bytes.size() > kHistoryReadLimit)
        bad = true;
    if (fstat(fd, &st) == 0 && size_t(st.st_size) > kHistoryReadLimit)
        bad = true;
    close(fd);
    if (bytes.size() > kHistoryReadLimit)
        bytes.resize(kHistoryReadLimit / HistoryRecord::kSize * HistoryRecord::kSize);
    bool badRecords = false;
    *out = ReadHistoryRecords(bytes, &badRecords);
    if (corrupt)
        *corrupt = bad || badRecords;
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

std::string KeepHistoryAside(const std::string& path)
{
    for (int n = 1; n < 1000; ++n) {
        const std::string kept = path + ".bad" + (n == 1 ? std::string() : "." + std::to_string(n));
        struct stat st;
        if (lstat(kept.c_str(), &st) == 0)
            continue;
        return rename(path.c_str(), kept.c_str()) == 0 ? kept : std::string();
    }
    return std::string();
}

void SetHistoryFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(g_damagedLock);
    g_historyFolder = folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

std::string ProgramFolder()
{
    char path[4096] = {};
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return std::string();
    std::string p(path, size_t(n));
    size_t slash = p.rfind('/');
    return slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
}

// Copies from to to, readable and writable by its owner only; false when nothing was copied.
bool CopyOwnerOnly(const std::string& from, const std::string& to)
{
    const int in = open(from.c_str(), O_RDONLY);
    if (in < 0)
        return false;
    const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    bool ok = out >= 0;
    char buffer[65536];
    ssize_t n = 0;
    while (ok && (n = read(in, buffer, sizeof buffer)) > 0)
        ok = write(out, buffer, size_t(n)) == n;
    ok = ok && n == 0;
    close(in);
    if (out >= 0)
        close(out);
    if (!ok && out >= 0)
        unlink(to.c_str());
    return ok;
}

std::string HistoryFolderSet()
{
    std::lock_guard<std::mutex> lock(g_damagedLock);
    return g_historyFolder;
}

void NoteDamagedHistory(const DamagedHistory& damaged)
{
    std::lock_guard<std::mutex> lock(g_damagedLock);
    g_damaged.push_back(damaged);
}

std::vector<DamagedHistory> TakeDamagedHistories()
{
    std::lock_guard<std::mutex> lock(g_damagedLock);
    std::vector<DamagedHistory> out;
    out.swap(g_damaged);
    return out;
}

} // namespace Wyn
