#include "sdk/Module/DMSClientBurnerHeader.h"

#include <cstring>

namespace Pavo {

namespace {

std::string TextAt(const unsigned char* block, size_t size, size_t at)
{
    if (!block || at + DMSClientBurnerHeader::kTextSize > size)
        return std::string();
    const char* text = reinterpret_cast<const char*>(block + at);
    return std::string(text, strnlen(text, DMSClientBurnerHeader::kTextSize - 1));
}

int32_t NumberAt(const unsigned char* block, size_t size, size_t at)
{
    if (!block || at + 4 > size)
        return 0;
    return int32_t(uint32_t(block[at]) | uint32_t(block[at + 1]) << 8 | uint32_t(block[at + 2]) << 16 |
                   uint32_t(block[at + 3]) << 24);
}

} // namespace

void DMSClientBurnerHeader::Read(const unsigned char* header, size_t headerSize, const unsigned char* labelBlock,
                                 size_t labelSize)
{
    std::string* texts[] = {&deviceId, &password, &caseNumber, &official, &position, &relatedPerson, &diskNumber};
    for (size_t i = 0; i < 7; ++i)
        *texts[i] = TextAt(header, headerSize, i * kTextSize);
    for (size_t i = 0; i < 4; ++i)
        further[i] = TextAt(header, headerSize, (7 + i) * kTextSize);
    int32_t* numbers[] = {&firstValue, &dataCheck, &attachFile, &multiBurnerCheck, &channelCount};
    for (size_t i = 0; i < 5; ++i)
        *numbers[i] = NumberAt(header, headerSize, kNumbersAt + 4 * i);
    for (int i = 0; i < kLabels; ++i)
        labels[i] = TextAt(labelBlock, labelSize, size_t(i) * kTextSize);
}

} // namespace Pavo
