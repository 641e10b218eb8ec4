#pragma once
// "mcdReportDevData" (from the server): a meter device's data report as
// key=value pairs "id" (the report's text), "count", then for each item n
// from 1 "text1_<n>", "text2_<n>", "value_<n>" (64-bit), "number1_<n>",
// "number2_<n>", "data_<n>" and "text3_<n>". The keys are this system's
// choice (only the value types and widths are given). Not answered.
#include <cstdint>
#include <vector>

#include "protocol/messages/CuKvEntries.h"
#include "protocol/messages/CuMessage.h"

class CFLMCDReportDevDataRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kMaxItems = 64;

    struct Item {
        char text1[64] = {0};
        char text2[64] = {0};
        int64_t value = 0;
        int32_t number1 = 0;
        int32_t number2 = 0;
        char data[1024] = {0};
        char text3[64] = {0};
        void bind(CuFieldSet& fs, CuEntryKeys& key);
    };

    CFLMCDReportDevDataRequest();
    // "count" is written as the number of items; -1 when the pairs do not fit.
    int encode() override;
    // -1 also without "id" or "count", or with fewer items than "count" says;
    // at most kMaxItems are kept.
    int decode(const char* text, int length) override;
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t count = 0;
    std::vector<Item> items;
};
