#pragma once
// Feeding helpers for the stream-parser tests.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "streamparser/StreamParser.h"

struct FrameCopy {
    SP_FRAME_INFO info;
    std::vector<uint8_t> header; // pHeader .. nFrameLength
    std::vector<uint8_t> body;   // pContent .. nLength
};

// Feeds data in chunks of `chunk` bytes, takes out every frame after each chunk
// (with copies of its bytes). Results of SP_InputData are collected in rcs.
inline std::vector<FrameCopy> FeedAll(int handle, const std::vector<uint8_t>& data, size_t chunk,
                                      std::vector<int>* rcs = nullptr)
{
    std::vector<FrameCopy> out;
    for (size_t off = 0; off < data.size(); off += chunk) {
        size_t n = std::min(chunk, data.size() - off);
        std::vector<uint8_t> block(data.begin() + off, data.begin() + off + n);
        int rc = SP_InputData(handle, block.data(), int(n));
        if (rcs)
            rcs->push_back(rc);
        SP_FRAME_INFO f;
        while (SP_GetOneFrame(handle, &f) == 0) {
            FrameCopy c;
            c.info = f;
            if (f.pHeader && f.nFrameLength > 0)
                c.header.assign(f.pHeader, f.pHeader + f.nFrameLength);
            if (f.pContent && f.nLength > 0)
                c.body.assign(f.pContent, f.pContent + f.nLength);
            out.push_back(c);
        }
    }
    return out;
}

inline std::vector<FrameCopy> FlushAll(int handle)
{
    std::vector<FrameCopy> out;
    SP_FlushStream(handle);
    SP_FRAME_INFO f;
    while (SP_GetOneFrame(handle, &f) == 0) {
        FrameCopy c;
        c.info = f;
        if (f.pHeader && f.nFrameLength > 0)
            c.header.assign(f.pHeader, f.pHeader + f.nFrameLength);
        if (f.pContent && f.nLength > 0)
            c.body.assign(f.pContent, f.pContent + f.nLength);
        out.push_back(c);
    }
    return out;
}

inline std::vector<FrameCopy> OfType(const std::vector<FrameCopy>& v, int type)
{
    std::vector<FrameCopy> r;
    for (const auto& f : v)
        if (f.info.nType == type)
            r.push_back(f);
    return r;
}
