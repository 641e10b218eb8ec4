#pragma once
// Enlarges a 4:2:0 picture into a larger Format_RGB32 image in one pass: its
// rows widened, mixed and converted (bilinear, placed as libswscale places its
// samples). A large one is shared out in bands with helper threads kept for it.
#include <QImage>

#include <memory>

extern "C" {
struct AVFrame;
}

namespace Lumo {

struct EnlargePlan;

class PictureEnlarger {
public:
    PictureEnlarger();
    ~PictureEnlarger();
    PictureEnlarger(const PictureEnlarger&) = delete;
    PictureEnlarger& operator=(const PictureEnlarger&) = delete;

    // Writes picture over image, with up to threads threads.
    void convert(const AVFrame* picture, QImage& image, int threads);

private:
    // Where an enlargement takes its samples from, for the sizes it was made for.
    std::unique_ptr<EnlargePlan> m_plan;
};

} // namespace Lumo
