#pragma once
// Media files written by ffmpeg at test time, ffprobe's packet list for them,
// and a sink that keeps every index entry a file parser reports.
#include <cstdint>
#include <string>
#include <vector>

#include "MediaFixture.h"
#include "streamparser/FileAnalzyer.h"

namespace filetest {

// A per-process temporary folder, removed at exit.
std::string MediaDir();
// Runs "ffmpeg -y -v error <args> <dir>/<name>" once per process; the path.
// The arguments are split at spaces.
std::string MakeMedia(const std::string& name, const std::string& args);
// Writes bytes to <dir>/<name>; the path.
std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadFile(const std::string& path);

// ffprobe's packets (the shared media fixture), and those of one kind ('v', 'a').
using ProbePacket = media::Packet;
std::vector<ProbePacket> Probe(const std::string& path);
std::vector<ProbePacket> ProbeOf(const std::vector<ProbePacket>& all, char type);

struct IndexedFrame {
    SP_INDEX_INFO index;
    SP_FRAME_INFO info;
    std::vector<uint8_t> bytes; // the frame the parser handed over, if any
};

class CollectingSink : public IIndexCallBack {
public:
    int OnIndex(SP_INDEX_INFO* record, SP_FRAME_INFO* info) override;
    std::vector<IndexedFrame> frames;
    int result = 0; // returned to the parser
    std::vector<IndexedFrame> OfType(int type) const;
};

} // namespace filetest
