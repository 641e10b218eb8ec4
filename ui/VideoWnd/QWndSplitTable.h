#pragma once
// The process-wide split tables read from "WndSplit.xml": twelve standard
// splits ("NormalSplit"; entries 1 to 11 for 4, 6, 8, 9, 13, 16, 20, 25, 36,
// 49 and 64 windows, entry 0 for any other count) and twelve custom splits
// ("CustomSplit"; layout id n is entry n - 100). Also the geometry of a
// split: where each window lies in a grid of a given size.
#include <QRect>
#include <QString>
#include <QVector>

#include "ui/VideoWnd/SmartWndSplitInfo.h"

namespace Wyn {

class QWndSplitTable {
public:
    enum { kEntries = 12, kCustomBase = 100 };

    // Window count of standard entry i (entry 0: one window).
    static int EntryCount(int entry);
    // Standard entry for a window count (0 for a count not in the table).
    static int EntryForCount(int count);

    static SmartWnd_SplitInfo_t BuiltInSplit(int entry);
    // A plain rows x cols split (every cell a window); rows * cols <= 64.
    static SmartWnd_SplitInfo_t PlainSplit(int rows, int cols);

    // The tables in use; built-in until Load succeeds.
    static SmartWnd_SplitInfo_t* NormalSplits();
    static SmartWnd_SplitInfo_t* CustomSplits();
    // Custom layout by id (100 to 111), null outside.
    static const SmartWnd_SplitInfo_t* CustomSplit(int id);
    static void ResetToBuiltIn();

    // Reads both tables; a missing file keeps the built-in ones (1), a
    // corrupt one gives the built-in ones and a log line (-1); 0 when read.
    static int Load(const QString& path);
    // Writes both tables; 0 or -1.
    static int Save(const QString& path);

    // Empty text when the split is sound, else what is wrong with it.
    static QString Check(const SmartWnd_SplitInfo_t& split);

    // Grid-unit rectangle (column, row, width, height in cells) of each window.
    static QVector<QRect> WindowCells(const SmartWnd_SplitInfo_t& split);
    // Pixel rectangle of each window of the split in an area of the size.
    // Column c starts at c * width / cols (integer), so the cells tile the area.
    static QVector<QRect> WindowRects(const SmartWnd_SplitInfo_t& split, const QSize& area);
    static QVector<QRect> GridRects(int rows, int cols, const QVector<QRect>& cells, const QSize& area);
};

} // namespace Wyn
