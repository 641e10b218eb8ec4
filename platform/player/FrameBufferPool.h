#pragma once
// Memory of the pictures decoders write into. A block is kept when the last
// reference to its picture goes (up to a cap, for a while) and handed to the
// next decoder asking for as many bytes, so a decoder opened for the next
// stream takes pages already mapped instead of fresh ones. A block handed to
// another decoder than the one it last served is zeroed first, as a fresh
// one is: no picture ever holds another stream's pixels.
#include <cstddef>
#include <cstdint>

extern "C" {
struct AVBufferRef;
struct AVCodecContext;
struct AVFrame;
}

namespace Lumo {

class FrameBufferPool {
public:
    // Bytes of memory kept for later pictures at most, and blocks (a plane
    // each: some 30 pictures, what a decoder holds at once). Once either
    // bound is reached, each block kept lets an older one go.
    static constexpr size_t kKeepBytes = size_t(64) << 20;
    static constexpr size_t kKeepBlocks = 96;
    // Kept memory no decoder asked for in this long is freed (when the next
    // block is taken or let go).
    static constexpr int kKeepSeconds = 20;
    // Alignment of every block (the widest vector loads libavcodec makes).
    static constexpr size_t kAlign = 64;

    // A user of blocks of its own (a decoder opened), never given twice.
    static uint64_t NewOwner();
    // A buffer of bytes for owner: all zero but for what owner itself wrote
    // there before; null when no memory is left. Its last reference gives the
    // block back.
    static AVBufferRef* Take(size_t bytes, uint64_t owner);
    // get_buffer2 for a decoder of owner: video pictures in the planes and
    // line sizes libavcodec's own allocator gives, from kept blocks; sound and
    // hardware pictures from libavcodec's own allocator.
    static int GetBuffer(AVCodecContext* ctx, AVFrame* frame, int flags, uint64_t owner);
    // Bytes now kept for later pictures.
    static size_t KeptBytes();
};

} // namespace Lumo
