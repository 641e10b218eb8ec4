#pragma once
// The split layout of the video grid: rows x columns of grid cells, of which
// the enabled ones start a window; a combined cell spans the grid cells
// (x1, y1) to (x2, y2) (columns, rows, inclusive) and the cells it covers are
// disabled. Windows are numbered by the enabled cells in cell order.
#include <cstring>

namespace Wyn {

struct SmartWnd_CellInfo_t {
    int enable = 0;
    int combine = 0;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

struct SmartWnd_SplitInfo_t {
    int row = 0;
    int col = 0;
    int count = 0; // number of windows; -1 = no custom split
    SmartWnd_CellInfo_t cells[64];
};

inline bool operator==(const SmartWnd_CellInfo_t& a, const SmartWnd_CellInfo_t& b)
{
    return a.enable == b.enable && a.combine == b.combine && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 &&
           a.y2 == b.y2;
}

inline bool operator==(const SmartWnd_SplitInfo_t& a, const SmartWnd_SplitInfo_t& b)
{
    if (a.row != b.row || a.col != b.col || a.count != b.count)
        return false;
    for (int i = 0; i < 64; ++i)
        if (!(a.cells[i] == b.cells[i]))
            return false;
    return true;
}

} // namespace Wyn
