#pragma once
// Owned byte array that grows geometrically; used by the input window and
// by the format parsers to assemble frames.
#include <cstdint>

struct GrowBuffer {
    uint8_t* data = nullptr;
    int32_t capacity = 0;
    int32_t length = 0;

    // The capacity the first growth step gives an empty buffer.
    static constexpr int32_t kFirstCapacity = 16384;

    GrowBuffer() = default;
    ~GrowBuffer() { Free(); }
    GrowBuffer(const GrowBuffer&) = delete;
    GrowBuffer& operator=(const GrowBuffer&) = delete;

    // Frees the array, then allocates n zeroed bytes; 13 on failure.
    int Allocate(int32_t n);
    // 6 no source or negative count, 12 does not fit, 13 no array.
    int Append(const void* source, int32_t n);
    int Clear()
    {
        length = 0;
        return 0;
    }
    // Doubles the capacity up to 256000 bytes, then adds 65536; 13 on failure
    // (the buffer then keeps its bytes).
    int Grow();
    // Append, growing as often as needed; 6 no source, 13 out of memory.
    int AppendGrowing(const void* source, int32_t n);
    // Makes room for at least n bytes in all, keeping the used bytes.
    int Reserve(int32_t n);
    // The capacity that repeated Grow steps reach for n bytes, with one copy
    // of the used bytes; 13 on failure (the buffer then keeps its bytes).
    int GrowTo(int64_t n);
    void Swap(GrowBuffer& other);
    // Hands the array over cut down to the used bytes (the caller frees it
    // with free()) and starts again empty, with an array of n bytes when n is
    // positive (none when that fails); null, and nothing changed, when no
    // bytes are used.
    uint8_t* Release(int32_t n);
    void Free();
};
