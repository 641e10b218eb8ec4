#pragma once
// The two burner header blocks a caller hands over (1996 and 640 bytes), read
// field by field: texts of 64 bytes from offset 0 (device id, password, case
// number, official, position, related person, disk number, then four further
// texts), five little-endian 32-bit numbers from offset 704 (first value,
// data-check, attach-file and multi-burner-check flags, channel count); the
// second block holds ten label texts of 64 bytes.
#include <cstddef>
#include <cstdint>
#include <string>

namespace Pavo {

struct DMSClientBurnerHeader {
    static const size_t kTextSize = 64;
    static const size_t kNumbersAt = 704;
    static const int kLabels = 10;

    std::string deviceId, password, caseNumber, official, position, relatedPerson, diskNumber;
    std::string further[4];
    int32_t firstValue = 0, dataCheck = 0, attachFile = 0, multiBurnerCheck = 0, channelCount = 0;
    std::string labels[kLabels];

    void Read(const unsigned char* header, size_t headerSize, const unsigned char* labelBlock, size_t labelSize);
};

} // namespace Pavo
