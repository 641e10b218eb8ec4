#pragma once
// The device status list exchanged with the picture server: the ids whose
// status is asked for, and the ids with their statuses that come back.
#include <cstdint>
#include <vector>

struct DevStatusItem {
    char devId[256] = {0};
    int32_t status = 2;
};

class CPraserDevStatus {
public:
    enum { kNotXml = -201, kNoRoot = -202 };

    // Appends the entries of xml to list: 0, kNotXml or kNoRoot (list unchanged).
    static int ParseDevStatusXml(const char* xml, std::vector<DevStatusItem>& list);
    // Writes the list into buffer, cut at capacity - 1 bytes and terminated;
    // length = bytes written + 1. -1 (nothing written) for an empty list.
    static int BuildDevStatusXml(const std::vector<DevStatusItem>& list, char* buffer, int capacity, int& length);
};
