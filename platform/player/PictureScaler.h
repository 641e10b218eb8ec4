#pragma once
// Converts decoded pictures to 32-bit RGB of a given size (bilinear), with
// one context kept between pictures. Large outputs are cut into slices that
// libswscale's own threads convert at once; small ones stay on the caller's
// thread, so many small windows add no threads.
#include <QImage>

extern "C" {
struct AVFrame;
struct SwsContext;
}

namespace Lumo {

class PictureScaler {
public:
    // Outputs of at least this many pixels use the slice threads.
    static constexpr int kThreadedPixels = 256 * 1024;
    static constexpr int kMaxThreads = 4;

    PictureScaler() = default;
    ~PictureScaler();
    PictureScaler(const PictureScaler&) = delete;
    PictureScaler& operator=(const PictureScaler&) = delete;

    // Writes picture over image (Format_RGB32, its own size); false when
    // libswscale cannot convert this form.
    bool scale(const AVFrame* picture, QImage& image);
    // Slice threads of the current context (1 when it has none).
    int threads() const { return m_threads; }

    // Threads for an output of width x height on this machine.
    static int ThreadsFor(int width, int height);

private:
    bool prepare(const AVFrame* picture, int width, int height);

    SwsContext* m_sws = nullptr;
    int m_srcWidth = 0, m_srcHeight = 0, m_srcFormat = -1;
    int m_dstWidth = 0, m_dstHeight = 0;
    int m_threads = 1;
};

} // namespace Lumo
