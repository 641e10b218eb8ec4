#pragma once
// Converts decoded pictures to 32-bit RGB of a given size (bilinear), with
// one context kept while the sizes and the pixel format stay.
#include <QImage>

extern "C" {
struct AVFrame;
struct SwsContext;
}

namespace Lumo {

class PictureScaler {
public:
    PictureScaler() = default;
    ~PictureScaler();
    PictureScaler(const PictureScaler&) = delete;
    PictureScaler& operator=(const PictureScaler&) = delete;

    // Writes picture over image (Format_RGB32, its own size); false when
    // libswscale cannot convert this form.
    bool scale(const AVFrame* picture, QImage& image);

private:
    SwsContext* m_sws = nullptr;
};

} // namespace Lumo
