#include "FileTestMedia.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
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
    if (::access(path.c_str(), R_OK) == 0)
        return path;
    std::vector<std::string> argv = {"ffmpeg", "-nostdin", "-y", "-v", "error"};
    std::istringstream words(args);
    for (std::string w; words >> w;)
        argv.push_back(w);
    argv.push_back(path);
    if (media::Run(argv) != 0)
        throw std::runtime_error("ffmpeg failed for " + name + ": " + args);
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
    return media::ReadFile(path);
}

std::vector<ProbePacket> Probe(const std::string& path)
{
    return media::Packets(path);
}

std::vector<ProbePacket> ProbeOf(const std::vector<ProbePacket>& all, char type)
{
    std::vector<ProbePacket> out;
    for (const ProbePacket& p : all)
        if (!p.type.empty() && p.type[0] == type)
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
