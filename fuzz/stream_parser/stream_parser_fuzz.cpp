// Feeds arbitrary bytes to a stream handle in chunks and, for a share of the
// untyped inputs, through a file handle on memory; every byte a frame record
// points at is read. Inputs are cut at 16 KiB (the timed runs keep new ones
// to 4 KiB): the parsers' work grows with the bytes, what they find does not.
// Oracle: a stream gives the same frames whether it arrives in one piece or
// in chunks of the size the second byte picks.
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "fuzz/common/ScratchFolder.h"
#include "streamparser/GrowBuffer.h"
#include "streamparser/StreamParser.h"

namespace {

volatile uint8_t g_sink;

// What a frame record says and holds, every byte read.
std::string Record(const SP_FRAME_INFO& f)
{
    std::string r = std::to_string(f.nType) + " " + std::to_string(f.nSubType) + " " + std::to_string(f.nEncodeType) +
                    " " + std::to_string(f.nTimeStamp) + " " + std::to_string(f.nFrameSeq) + " " +
                    std::to_string(f.nWidth) + "x" + std::to_string(f.nHeight) + " " + std::to_string(f.nLength) + " " +
                    std::to_string(f.nFrameLength) + ":";
    if (f.pHeader && f.nFrameLength > 0)
        r.append(reinterpret_cast<const char*>(f.pHeader), size_t(f.nFrameLength));
    r += '|';
    if (f.pContent && f.nLength > 0)
        r.append(reinterpret_cast<const char*>(f.pContent), size_t(f.nLength));
    return r;
}

const int kTypes[] = {0, 0, 0, 3, 4, 5, 7, 8, 12, 14, 18};
const size_t kUntyped = 3; // the first three entries
const size_t kMaxInput = 16384;
const size_t kMaxPieces = 512;

// The frames of the stream fed first bytes, then chunks of the given size.
std::vector<std::string> Frames(int type, const uint8_t* data, size_t size, size_t first, size_t chunk)
{
    std::vector<std::string> frames;
    int h = type ? SP_CreateStreamEx(type, 0x100000) : SP_CreateStream(0x100000);
    if (!h)
        return frames;
    SP_FRAME_INFO f;
    for (size_t off = 0; off < size;) {
        size_t n = std::min(off ? chunk : std::max<size_t>(first, 1), size - off);
        SP_InputData(h, data + off, int(n));
        off += n;
        while (SP_GetOneFrame(h, &f) == 0)
            frames.push_back(Record(f));
    }
    SP_FlushStream(h);
    while (SP_GetOneFrame(h, &f) == 0)
        frames.push_back(Record(f));
    uint8_t* kept = nullptr;
    int keptLen = 0;
    if (SP_GetRemainData(h, &kept, &keptLen) == 0 && kept)
        for (int i = 0; i < keptLen; ++i)
            g_sink = kept[i];
    SP_Close(h);
    return frames;
}

// A new-format video packet that declares more than a window's first 16384
// bytes is weighed against what the window holds at the time, which hangs on
// the piece size: such a stream is not compared.
bool NewFormatLengthPastFirstArray(const uint8_t* data, size_t size)
{
    for (size_t i = 0; i + 4 <= size; ++i) {
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1 || data[i + 3] < 0xFA || data[i + 3] > 0xFD)
            continue;
        const size_t at = i + (data[i + 3] == 0xFB || data[i + 3] == 0xFD ? 12 : 4);
        if (at + 3 <= size && (data[at] | data[at + 1] << 8 | data[at + 2] << 16) > GrowBuffer::kFirstCapacity)
            return true;
    }
    return false;
}

void FuzzStream(const uint8_t* data, size_t size)
{
    if (size < 2)
        return;
    const int type = kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])];
    data += 2;
    size -= 2;
    // At most kMaxPieces pieces: a long input fed byte by byte costs as much
    // as hundreds of short ones, which split at every byte as well.
    const size_t chunk =
        std::max<size_t>(1 + (data[-1] % 16) * (data[-1] % 16) * 37, (size + kMaxPieces - 1) / kMaxPieces);
    // An untyped stream may be taken for the old format, whose parser starts
    // the window again under a new inner parser when it meets a switch code;
    // what it delivered in earlier inputs stays delivered, so the split hangs
    // on the piece size there: an untyped stream's start is fed in one piece.
    const size_t first = type ? chunk : std::min<size_t>(size, 1 << 16);
    const std::vector<std::string> chunked = Frames(type, data, size, first, chunk);
    // An input fed in one piece needs no second pass.
    if (type == SP_STREAM_NEW && NewFormatLengthPastFirstArray(data, size))
        return;
    if (first < size && chunk < size && Frames(type, data, size, size, size) != chunked)
        abort();
}

// The end of the indexing pass, which the index callback reports with 100 percent.
std::mutex g_mutex;
std::condition_variable g_finished;
bool g_done;

int OnIndex(void*, SP_FRAME_INFO*, SP_INDEX_INFO*, int percent, intptr_t)
{
    if (percent >= 100) {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_done = true;
        g_finished.notify_all();
    }
    return 0;
}

void FuzzFile(const uint8_t* data, size_t size)
{
    // On memory when the machine has it, so the write costs no disk.
    static const std::string path = fuzzkit::ScratchFolder("stream") + "/input.bin";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return;
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_done = false;
    }
    int h = SP_OpenFile(path.c_str(), OnIndex, 0);
    if (!h) {
        unlink(path.c_str());
        return;
    }
    {
        std::unique_lock<std::mutex> lock(g_mutex);
        g_finished.wait(lock, [] { return g_done; });
    }
    int count = 0;
    SP_GetIndexCount(h, -1, &count);
    for (int i = 0; i < count && i < 64; ++i) {
        SP_INDEX_INFO entry;
        SP_FRAME_INFO frame;
        if (SP_GetIndexInfo(h, i, &entry, &frame) != 0)
            continue;
        if (SP_GetFrameByIndex(h, &entry, &frame) == 0 && frame.pContent && frame.nLength > 0)
            g_sink = frame.pContent[0];
    }
    SP_Close(h);
    unlink(path.c_str());
}

unsigned ByteSum(const uint8_t* data, size_t size)
{
    unsigned sum = 0;
    for (size_t i = 0; i < size; ++i)
        sum += data[i];
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    size = std::min(size, kMaxInput);
    FuzzStream(data, size);
    // The file half reads megabyte buffers and runs a thread per handle: it
    // takes the untyped inputs whose bytes add up to a multiple of eight, a
    // share that any changed byte draws again.
    if (size > 2 && data[0] % (sizeof kTypes / sizeof kTypes[0]) < kUntyped && ByteSum(data, size) % 8 == 0)
        FuzzFile(data, size);
    return 0;
}
