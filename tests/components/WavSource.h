#pragma once
// A capture source reading a 16-bit mono WAV file, block by block on a thread.
#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "components/Render/IRenderComponent.h"

namespace comptest {

// Capture source reading a 16-bit mono WAV file, block by block.
class WavSource : public Wyn::IAudioCaptureSource {
public:
    explicit WavSource(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::vector<char> all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The samples follow the "data" chunk header.
        for (size_t i = 12; i + 8 <= all.size();) {
            const uint32_t size = uint32_t(uint8_t(all[i + 4])) | uint32_t(uint8_t(all[i + 5])) << 8 |
                                  uint32_t(uint8_t(all[i + 6])) << 16 | uint32_t(uint8_t(all[i + 7])) << 24;
            if (std::string(&all[i], 4) == "data") {
                pcm.assign(all.begin() + long(i + 8), all.begin() + long(std::min(all.size(), i + 8 + size)));
                break;
            }
            i += 8 + size;
        }
    }
    ~WavSource() override { Stop(); }
    int Start(int rate, int bits, int blockBytes, Wyn::fAudioCaptureCallback deliver, void* user) override
    {
        if (rate != 8000 || bits != 16 || pcm.empty())
            return -1;
        block = blockBytes;
        thread = std::thread([this, deliver, user] {
            for (size_t at = 0; at + size_t(block) <= pcm.size() && !stop; at += size_t(block))
                deliver(&pcm[at], block, user);
            done = true;
        });
        return 0;
    }
    void Stop() override
    {
        stop = true;
        if (thread.joinable())
            thread.join();
    }
    std::vector<char> pcm;
    int block = 0;
    std::atomic<bool> stop{false}, done{false};
    std::thread thread;
};

} // namespace comptest
