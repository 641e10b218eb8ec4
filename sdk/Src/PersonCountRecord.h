#pragma once
// One time slot of one counting rule of a channel, as a people-count page
// answer (504) carries it: 60 bytes, little-endian.
#include <cstdint>
#include <cstring>
#include <vector>

namespace Pavo {

struct PersonCountRecord {
    int32_t channel = 0;
    char ruleName[32] = {};
    uint32_t startTime = 0;
    uint32_t endTime = 0;
    uint32_t enteredSubTotal = 0;
    uint32_t exitedSubtotal = 0;
    int32_t avgInside = 0;
    int32_t maxInside = 0;

    static const size_t kSize = 60;

    // False when the entry is shorter than a record.
    static bool Read(const std::vector<char>& entry, PersonCountRecord* out)
    {
        if (!out || entry.size() < kSize)
            return false;
        const auto* p = reinterpret_cast<const unsigned char*>(entry.data());
        auto word = [&](size_t at) {
            return uint32_t(p[at]) | uint32_t(p[at + 1]) << 8 | uint32_t(p[at + 2]) << 16 | uint32_t(p[at + 3]) << 24;
        };
        out->channel = int32_t(word(0));
        std::memcpy(out->ruleName, p + 4, sizeof out->ruleName);
        out->ruleName[sizeof out->ruleName - 1] = '\0';
        out->startTime = word(36);
        out->endTime = word(40);
        out->enteredSubTotal = word(44);
        out->exitedSubtotal = word(48);
        out->avgInside = int32_t(word(52));
        out->maxInside = int32_t(word(56));
        return true;
    }
};

} // namespace Pavo
