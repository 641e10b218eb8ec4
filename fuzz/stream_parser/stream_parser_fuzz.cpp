// Feeds arbitrary bytes to a stream handle in chunks and, every few inputs,
// through a file handle; every byte a frame record points at is read.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "streamparser/StreamParser.h"

namespace {

volatile uint8_t g_sink;

void Touch(const SP_FRAME_INFO& f)
{
    uint8_t x = 0;
    if (f.pHeader)
        for (int i = 0; i < f.nFrameLength; ++i)
            x ^= f.pHeader[i];
    if (f.pContent)
        for (int i = 0; i < f.nLength; ++i)
            x ^= f.pContent[i];
    g_sink = x;
}

const int kTypes[] = {0, 0, 0, 3, 4, 5, 7, 8, 12, 14, 18};

void FuzzStream(const uint8_t* data, size_t size)
{
    if (size < 2)
        return;
    const int type = kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])];
    const size_t chunk = 1 + (data[1] % 16) * (data[1] % 16) * 37;
    data += 2;
    size -= 2;
    int h = type ? SP_CreateStreamEx(type, 0x100000) : SP_CreateStream(0x100000);
    if (!h)
        return;
    SP_FRAME_INFO f;
    for (size_t off = 0; off < size; off += chunk) {
        size_t n = std::min(chunk, size - off);
        SP_InputData(h, data + off, int(n));
        while (SP_GetOneFrame(h, &f) == 0)
            Touch(f);
    }
    SP_FlushStream(h);
    while (SP_GetOneFrame(h, &f) == 0)
        Touch(f);
    uint8_t* kept = nullptr;
    int keptLen = 0;
    if (SP_GetRemainData(h, &kept, &keptLen) == 0 && kept)
        for (int i = 0; i < keptLen; ++i)
            g_sink = kept[i];
    SP_Close(h);
}

std::atomic<bool> g_done;

int OnIndex(void*, SP_FRAME_INFO*, SP_INDEX_INFO*, int percent, intptr_t)
{
    if (percent >= 100)
        g_done = true;
    return 0;
}

void FuzzFile(const uint8_t* data, size_t size)
{
    static std::string path = "/tmp/tolva-fuzz-" + std::to_string(getpid()) + ".bin";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return;
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    g_done = false;
    int h = SP_OpenFile(path.c_str(), OnIndex, 0);
    if (!h) {
        unlink(path.c_str());
        return;
    }
    for (int i = 0; i < 500 && !g_done; ++i) {
        int percent = 0;
        if (SP_GetFileProgress(h, &percent) == 0 && percent >= 100)
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzStream(data, size);
    // The file half runs a thread per handle; exercise it on a share of the inputs.
    if (size > 2 && (data[size - 1] & 7) == 0)
        FuzzFile(data, size);
    return 0;
}
