#pragma once
// Pictures decoded by libavcodec alone (its own allocator, every byte given
// as it stands): what the player's pictures are held against.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

extern "C" {
struct AVCodecContext;
struct AVFrame;
}

namespace playertest {

// The visible pixels of a yuv420p picture, plane after plane.
std::vector<uint8_t> PicturePixels(const AVFrame* f);

// The pictures of count frames, frameAt(i) the bytes of frame i, with frame
// threads as given; before(i, ctx), when given, runs before frame i goes in
// (a flush, say).
std::vector<std::vector<uint8_t>> LibavPictures(
    int codecId, size_t count, int threads, const std::function<std::vector<uint8_t>(size_t)>& frameAt,
    const std::function<void(size_t, AVCodecContext*)>& before = {});

} // namespace playertest
