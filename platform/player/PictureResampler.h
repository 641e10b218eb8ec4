#pragma once
// Converts a 4:2:0 picture into a Format_RGB32 image of another size in one
// pass, drawn as libswscale's bilinear conversion draws it: each way a tent
// as wide as the reduction (two samples mixed where it enlarges), samples
// centred as libswscale places them, one colour sample for each two pixels
// across. The picture's planes may first be averaged over blocks of pixels,
// a row at a time as the filter takes them, so no reduced picture is kept.
#include <QImage>
#include <QSize>

#include <memory>

extern "C" {
struct AVFrame;
}

namespace Lumo {

struct ResamplePlan;

class PictureResampler {
public:
    PictureResampler();
    ~PictureResampler();
    PictureResampler(const PictureResampler&) = delete;
    PictureResampler& operator=(const PictureResampler&) = delete;

    // Writes picture, its planes averaged over blocks of block pixels first
    // (1 x 1: none), over image; no byte past a row's pixels is written.
    void convert(const AVFrame* picture, const QSize& block, QImage& image);

private:
    // The filters for the sizes it was made for, and the rows they keep.
    std::unique_ptr<ResamplePlan> m_plan;
};

} // namespace Lumo
