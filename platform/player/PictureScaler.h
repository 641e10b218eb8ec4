#pragma once
// Converts decoded pictures to 32-bit RGB of a given size (bilinear), with
// contexts kept while the sizes and the pixel format stay. A scaler of more
// than one band converts the bands of a picture at once, each on a thread
// of its own for the picture's time only (the same pixels as one band), for
// a picture wanted as soon as possible.
#include <QImage>

#include <vector>

extern "C" {
struct AVFrame;
struct SwsContext;
}

namespace Lumo {

class PictureScaler {
public:
    explicit PictureScaler(int bands = 1);
    ~PictureScaler();
    PictureScaler(const PictureScaler&) = delete;
    PictureScaler& operator=(const PictureScaler&) = delete;

    // Writes picture over image (Format_RGB32, its own size); false when
    // libswscale cannot convert this form.
    bool scale(const AVFrame* picture, QImage& image);

private:
    bool prepare(const AVFrame* picture, const QSize& size);
    void release();

    std::vector<SwsContext*> m_sws; // one a band
    AVFrame* m_target = nullptr;
    // What the contexts convert: the picture's size and form, the image's size.
    int m_width = 0, m_height = 0, m_format = -1;
    QSize m_to;
};

} // namespace Lumo
