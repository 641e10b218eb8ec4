#pragma once
// One local recording: a row of the local catalogue's LocalRec table.
#include <cstdint>
#include <functional>
#include <map>

#include "components/picaccess/RowAllocator.h"

namespace Wyn {

struct LocalRecInfo {
    int32_t nProvider = 1; // 0 other, 1 ".zav", 2 ".hav"
    int32_t nID = 0;
    int64_t nLenth = 0;     // bytes
    int64_t nStartTime = 0; // seconds since 1970
    int64_t nEndTime = 0;
    char szFilePath[512] = {}; // a folder ending in a separator
    char szFileName[1024] = {};
    char szDeptID[256] = {};
    char szDevID[256] = {};
    char szChnlID[256] = {};
    char szDevTitle[256] = {};
    char szChnlTitle[256] = {};
    char szFileSNid[256] = {};
};

typedef std::map<int, LocalRecInfo, std::less<int>, RowAllocator<std::pair<const int, LocalRecInfo>>> RecordInfoSet;

} // namespace Wyn
