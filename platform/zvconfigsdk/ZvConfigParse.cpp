#include "zvconfigsdk/ZvConfigParse.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "qbx/DPrintLog.h"

namespace {

const char* const kLog = "zvconfigsdk";

void Put32(unsigned char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

uint32_t Get32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool ReadInt(const std::string& s, long lo, long hi, long* out, int base = 10)
{
    if (s.empty())
        return false;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, base);
    if (*end != '\0' || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

// One rule line into a zeroed slot of RULESKETCH_RULE_SIZE bytes.
bool ParseRuleLine(const std::string& line, unsigned char* slot)
{
    const std::vector<std::string> tokens = Split(line, ' ');
    if (tokens.empty() || (tokens[0] != "line" && tokens[0] != "region"))
        return false;
    Put32(slot, tokens[0] == "line" ? 1 : 2);
    bool havePoints = false;
    for (size_t i = 1; i < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        if (t.empty())
            continue;
        const size_t eq = t.find('=');
        if (eq == std::string::npos)
            return false;
        const std::string key = t.substr(0, eq), value = t.substr(eq + 1);
        if (key == "name") {
            std::strncpy(reinterpret_cast<char*>(slot + 12), value.c_str(), 127);
        } else if (key == "color") {
            long rgb = 0;
            if (value.size() != 6 || !ReadInt(value, 0, 0xFFFFFF, &rgb, 16))
                return false;
            const uint32_t c = uint32_t(rgb);
            Put32(slot + 4, (c >> 16 & 0xFF) | (c & 0xFF00) | (c & 0xFF) << 16);
        } else if (key == "points") {
            const std::vector<std::string> points = Split(value, ';');
            if (points.size() < 2 || points.size() > RULESKETCH_MAX_POINTS)
                return false;
            for (size_t k = 0; k < points.size(); ++k) {
                const std::vector<std::string> xy = Split(points[k], ',');
                long x = 0, y = 0;
                if (xy.size() != 2 || !ReadInt(xy[0], 0, 8192, &x) || !ReadInt(xy[1], 0, 8192, &y))
                    return false;
                Put32(slot + 140 + 8 * k, uint32_t(x));
                Put32(slot + 144 + 8 * k, uint32_t(y));
            }
            Put32(slot + 8, uint32_t(points.size()));
            havePoints = true;
        } else {
            return false;
        }
    }
    return havePoints;
}

} // namespace

int CLIENT_ParseData(const char* command, const char* text, void* out, int outSize, int* returned)
{
    if (!command || !text || !out || outSize < int(sizeof(RuleSketchBuffer)) ||
        std::strcmp(command, "VideoAnalyseRule") != 0)
        return -1;
    auto* rules = static_cast<RuleSketchBuffer*>(out);
    if (!rules->buffer || rules->size < 0)
        return -1;
    const int capacity = rules->size / RULESKETCH_RULE_SIZE;
    int count = 0, result = 0;
    for (std::string line : Split(text, '\n')) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (count >= capacity) {
            QBX_ERROR(kLog, "VideoAnalyseRule: more rules than the %d the buffer holds", capacity);
            result = -1;
            break;
        }
        unsigned char* slot = rules->buffer + size_t(count) * RULESKETCH_RULE_SIZE;
        std::memset(slot, 0, RULESKETCH_RULE_SIZE);
        if (!ParseRuleLine(line, slot)) {
            std::memset(slot, 0, RULESKETCH_RULE_SIZE);
            QBX_ERROR(kLog, "VideoAnalyseRule: rule line refused: %.80s", line.c_str());
            result = -1;
            continue;
        }
        ++count;
    }
    rules->count = count;
    if (returned)
        *returned = count * RULESKETCH_RULE_SIZE;
    return result;
}

int CLIENT_ParseDataByCallback(const char* buffer, int length, ZvParseCallback cb, void* user)
{
    if (!buffer || length <= 0 || !cb)
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(buffer);
    std::vector<std::pair<int32_t, int32_t>> counts;
    int at = 0;
    while (at < length) {
        if (length - at < 8) {
            QBX_ERROR(kLog, "packet of %d bytes refused: item head cut at %d", length, at);
            return 0;
        }
        const uint32_t tag = Get32(p + at), size = Get32(p + at + 4);
        at += 8;
        if (size > uint32_t(length - at) || (tag == 2 && size != 8)) {
            QBX_ERROR(kLog, "packet of %d bytes refused: bad item %u of %u bytes at %d", length, tag, size, at - 8);
            return 0;
        }
        if (tag == 2)
            counts.emplace_back(int32_t(Get32(p + at)), int32_t(Get32(p + at + 4)));
        at += int(size);
    }
    for (const auto& c : counts) {
        unsigned char record[ZV_PEOPLE_RECORD_SIZE] = {};
        Put32(record + ZV_PEOPLE_IN_AT, uint32_t(c.first));
        Put32(record + ZV_PEOPLE_OUT_AT, uint32_t(c.second));
        cb(ZV_EVENT_PEOPLE_COUNT, record, 0, 0, 0, user);
    }
    return 1;
}
