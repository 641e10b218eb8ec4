#include "FileTestMedia.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace filetest {

namespace {
std::string g_dir;
void RemoveDir()
{
    if (!g_dir.empty())
        std::system(("rm -rf '" + g_dir + "'").c_str());
}
} // namespace

std::string MediaDir()
{
    if (g_dir.empty()) {
        char tmpl[] = "/tmp/tolva-spfile-XXXXXX";
        if (!mkdtemp(tmpl))
            throw std::runtime_error("mkdtemp failed");
        g_dir = tmpl;
        std::atexit(RemoveDir);
    }
    return g_dir;
}

std::string MakeMedia(const std::string& name, const std::string& args)
{
    const std::string path = MediaDir() + "/" + name;
    std::ifstream probe(path);
    if (probe.good())
        return path;
    const std::string cmd = "ffmpeg -nostdin -y -v error " + args + " '" + path + "' 2>&1";
    if (std::system(cmd.c_str()) != 0)
        throw std::runtime_error("ffmpeg failed: " + cmd);
    return path;
}

std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::string path = MediaDir() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<ProbePacket> Probe(const std::string& path)
{
    const std::string cmd =
        "ffprobe -v error -show_entries packet=codec_type,stream_index,pts,dts,size,pos,flags "
        "-of csv=p=0 '" + path + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        throw std::runtime_error("ffprobe failed");
    std::vector<ProbePacket> out;
    char line[512];
    while (std::fgets(line, sizeof(line), p)) {
        // codec_type,stream_index,pts,dts,size,pos,flags
        std::stringstream ss(line);
        std::string f[7];
        for (int i = 0; i < 7 && std::getline(ss, f[i], ','); ++i) {
        }
        if (f[0] != "video" && f[0] != "audio")
            continue;
        ProbePacket pk;
        pk.type = f[0][0];
        pk.stream = std::atoi(f[1].c_str());
        pk.pts = f[2] == "N/A" ? INT64_MIN : std::atoll(f[2].c_str());
        pk.dts = f[3] == "N/A" ? INT64_MIN : std::atoll(f[3].c_str());
        pk.size = std::atoi(f[4].c_str());
        pk.pos = f[5] == "N/A" ? -1 : std::atoll(f[5].c_str());
        pk.key = !f[6].empty() && f[6][0] == 'K';
        out.push_back(pk);
    }
    pclose(p);
    return out;
}

std::vector<ProbePacket> ProbeOf(const std::vector<ProbePacket>& all, char type)
{
    std::vector<ProbePacket> out;
    for (const ProbePacket& p : all)
        if (p.type == type)
            out.push_back(p);
    return out;
}

int CollectingSink::OnIndex(SP_INDEX_INFO* record, SP_FRAME_INFO* info)
{
    IndexedFrame f;
    f.index = *record;
    f.info = *info;
    if (info->pHeader && info->nFrameLength > 0)
        f.bytes.assign(info->pHeader, info->pHeader + info->nFrameLength);
    frames.push_back(std::move(f));
    return result;
}

std::vector<IndexedFrame> CollectingSink::OfType(int type) const
{
    std::vector<IndexedFrame> out;
    for (const IndexedFrame& f : frames)
        if (f.info.nType == type)
            out.push_back(f);
    return out;
}

} // namespace filetest
