#pragma once
// Test media made by ffmpeg at test time, and ffprobe's view of it.
#include <string>
#include <vector>

namespace media {

struct Packet {
    std::string type; // "video" or "audio"
    int stream = -1;
    double pts = -1; // seconds, -1 when absent
    double dts = -1;
    long size = 0;
    long pos = -1;
    bool key = false;
};

struct StreamInfo {
    std::string type;
    std::string codec;
    int width = 0;
    int height = 0;
    double frameRate = 0; // r_frame_rate
    int sampleRate = 0;
    int channels = 0;
};

// Directory for generated files ($TOLVA_BIN_DIR/../media, else /tmp/tolva-media).
std::string CacheDir();

// Runs a program with arguments (no shell); output captured when out != null.
int Run(const std::vector<std::string>& argv, std::string* out = nullptr);

// Generates `name` in the cache dir once: ffmpeg -y -f lavfi -i testsrc=... [-f lavfi -i sine=...]
// followed by `args` and the output path. seconds of testsrc at size and rate; audio
// added when withAudio. Returns the path, or "" when ffmpeg failed.
std::string Make(const std::string& name, const std::vector<std::string>& args, double seconds = 3,
                 bool withAudio = false, const std::string& size = "320x240", int rate = 25);

std::vector<Packet> Packets(const std::string& path);
std::vector<StreamInfo> Streams(const std::string& path);

std::vector<unsigned char> ReadFile(const std::string& path);

} // namespace media
