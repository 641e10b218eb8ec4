#pragma once
// One saved row of the by-time download window, kept in the play window's record.
#include <cstdint>

namespace Wyn {

struct DownloadTimeRow {
    int32_t nTicked = 0;
    int32_t nDownloadId = -1;
    int64_t nBegin = 0; // seconds since 1970
    int64_t nEnd = 0;
    int32_t nState = 0; // the download job state
};

} // namespace Wyn
