#pragma once
// Converts decoded pictures to 32-bit RGB of a given size (bilinear), with
// contexts kept while the sizes and the pixel format stay. A scaler of more
// than one thread, for a picture wanted as soon as possible, converts it in
// bands on helper threads made for that picture only, the calling thread
// taking bands too and never waiting for a helper that has not started: on a
// busy machine it is not slower than one thread, and the pixels are the same.
// Images smaller than 1280x720 are converted by the caller alone.
// A 4:2:0 picture at least twice the image's size first has its planes
// averaged over whole blocks of pixels to no less than the image's size, so
// the converter scales a picture of about the image's size; one of whole
// blocks of an even size each way is averaged and converted in one pass.
// A 4:2:0 picture enlarged is widened, mixed and converted in one pass too
// (bilinear, placed as libswscale places its samples); a scaler of more than
// one thread shares a large one out in bands with helper threads kept for it.
// Any other 4:2:0 picture into an image smaller than 1280x720 (a live tile)
// is resampled in one pass as well, its blocks averaged on the way, so
// libswscale is not set up for it.
#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

extern "C" {
struct AVFrame;
struct SwsContext;
}

namespace Lumo {

class PictureEnlarger;
class PictureResampler;

class PictureScaler {
public:
    explicit PictureScaler(int threads = 1);
    ~PictureScaler();
    PictureScaler(const PictureScaler&) = delete;
    PictureScaler& operator=(const PictureScaler&) = delete;

    // Writes picture over image (Format_RGB32, its own size); where
    // libswscale converts, an image whose rows are shorter than
    // PicturePool::RowBytes is replaced by a pool picture of its size first
    // (the one-pass conversion writes within the rows). False when libswscale
    // cannot convert this form.
    bool scale(const AVFrame* picture, QImage& image);

    // Whole blocks of columns and rows averaged into one pixel before a
    // picture of that size is converted to one of size (1 when none).
    static QSize BlockOf(const QSize& picture, const QSize& size);

    // Whether a picture of this size is converted to one of size in one pass
    // that averages its blocks and converts their colours, without
    // libswscale: a 4:2:0 picture of whole blocks of an even width and height.
    static bool Averaged(const AVFrame* picture, const QSize& size);

    // Whether a picture is converted to a larger image of size in one pass
    // without libswscale: a 4:2:0 picture no larger either way.
    static bool Enlarged(const AVFrame* picture, const QSize& size);

    // Whether a picture is converted to an image of size in one pass that
    // averages its blocks (where it Reduces) and resamples and converts them,
    // without libswscale: a 4:2:0 picture neither Averaged nor Enlarged into
    // an image of fewer pixels than 1280x720.
    static bool Resampled(const AVFrame* picture, const QSize& size);

    // A picture that is Averaged into image, rows [from, to) of the image
    // only; the same pixels scale writes there. False for any other case.
    bool scaleRows(const AVFrame* picture, QImage& image, int from, int to);
    // Rows of an Averaged image of size that the picture's first lines give.
    static int RowsFromLines(const AVFrame* picture, const QSize& size, int lines);

private:
    void convertAveraged(const AVFrame* picture, QImage& image, int from, int to);
    // Whether picture's planes are reduced by BlockOf before conversion to size.
    static bool Reduces(const AVFrame* picture, const QSize& size);
    // The picture to convert: picture itself, or its planes reduced by BlockOf.
    const AVFrame* reduced(const AVFrame* picture, const QSize& size);
    // One thread's conversion of a picture that Reduces: its planes reduced a
    // band of rows at a time and handed to the converter in turn, so no
    // reduced picture is kept.
    bool scaleReducedInBands(const AVFrame* picture, const QSize& size, uchar* bits, int stride);
    bool prepare(int width, int height, int format, const QSize& size);
    void release();

    std::vector<SwsContext*> m_sws; // one a thread
    AVFrame* m_target = nullptr;
    AVFrame* m_reduced = nullptr;
    uint8_t* m_band = nullptr; // a band of reduced rows: Y, then U and V
    size_t m_bandBytes = 0;
    std::vector<uint16_t> m_sums; // a row's column sums
    std::vector<uint8_t> m_rows;  // a row's averaged Y, U and V
    // Made with the first picture enlarged.
    std::unique_ptr<PictureEnlarger> m_enlarge;
    // Made with the first picture resampled.
    std::unique_ptr<PictureResampler> m_resample;
    // What the contexts convert: the picture's size and form, the image's size.
    int m_width = 0, m_height = 0, m_format = -1;
    QSize m_to;
};

} // namespace Lumo
