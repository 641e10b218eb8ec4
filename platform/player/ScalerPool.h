#pragma once
// One-thread picture scalers shared by every window. A scaler's libswscale
// contexts take over a hundred kilobytes, and the windows converting at one
// moment are far fewer than the windows: a scaler is lent for one conversion
// and put back, and a lent one is, when there is one, the last put back
// after converting between the same sizes, so its contexts stay as they are.
#include <QImage>

#include <cstddef>

extern "C" {
struct AVFrame;
}

namespace Lumo {

class ScalerPool {
public:
    // Scalers kept between conversions at most; beyond, the oldest goes.
    static constexpr size_t kKeep = 16;

    // As PictureScaler::scale, with a lent scaler.
    static bool Scale(const AVFrame* picture, QImage& image);
    // Scalers now kept between conversions.
    static size_t Kept();
};

} // namespace Lumo
