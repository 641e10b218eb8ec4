#pragma once
// Memory of the pictures players hand to their windows. A picture's memory
// is kept when its last copy goes (up to a cap) and handed to the next
// picture of the same byte size, so a new player, another window size or a
// third picture while two are in use takes pages already mapped instead of
// fresh ones the kernel must fault in.
#include <QImage>

#include <cstddef>

namespace Lumo {

class PicturePool {
public:
    // Bytes of memory kept for later pictures at most.
    static constexpr size_t kKeepBytes = size_t(32) << 20;
    // Rows are whole multiples of this many pixels: libswscale's converters
    // write up to such a multiple past a row's end, which must land in the
    // row's own room, not on the next band's pixels or past the last row.
    static constexpr int kRowGrain = 16;

    // Bytes a row of width pixels takes.
    static constexpr int RowBytes(int width) { return (width + kRowGrain - 1) / kRowGrain * kRowGrain * 4; }

    // A Format_RGB32 picture of size (its pixels undefined) with rows of
    // RowBytes; null when the size is empty or no memory is left.
    static QImage Take(const QSize& size);
    // Bytes now kept for later pictures.
    static size_t KeptBytes();
};

} // namespace Lumo
