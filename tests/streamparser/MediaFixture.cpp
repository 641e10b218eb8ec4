#include "MediaFixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace media {

std::string CacheDir()
{
    const char* bin = std::getenv("TOLVA_BIN_DIR");
    std::string dir = "/tmp/tolva-media";
    if (bin && *bin) {
        std::string b(bin);
        while (b.size() > 1 && b.back() == '/')
            b.pop_back();
        auto slash = b.rfind('/');
        dir = (slash == std::string::npos ? std::string(".") : b.substr(0, slash)) + "/media";
    }
    mkdir(dir.c_str(), 0755);
    return dir;
}

int Run(const std::vector<std::string>& argv, std::string* out)
{
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int fds[2] = {-1, -1};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (out) {
        if (pipe(fds) != 0)
            return -1;
        posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
        posix_spawn_file_actions_addclose(&fa, fds[0]);
    } else {
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int rc = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (out)
        close(fds[1]);
    if (rc != 0) {
        if (out)
            close(fds[0]);
        return -1;
    }
    if (out) {
        char buf[65536];
        ssize_t n;
        while ((n = read(fds[0], buf, sizeof buf)) > 0)
            out->append(buf, size_t(n));
        close(fds[0]);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Make(const std::string& name, const std::vector<std::string>& extra, double seconds, bool withAudio,
                 const std::string& size, int rate)
{
    std::string path = CacheDir() + "/" + name;
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && st.st_size > 0)
        return path;
    std::ostringstream src;
    src << "testsrc=duration=" << seconds << ":size=" << size << ":rate=" << rate;
    std::vector<std::string> argv = {"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i", src.str()};
    if (withAudio) {
        std::ostringstream a;
        a << "sine=frequency=440:duration=" << seconds << ":sample_rate=44100";
        argv.insert(argv.end(), {"-f", "lavfi", "-i", a.str()});
    }
    argv.insert(argv.end(), extra.begin(), extra.end());
    std::string tmp = path + ".part";
    // The muxer is chosen from the name's extension, so the part file keeps it.
    std::string ext = name.substr(name.rfind('.') == std::string::npos ? name.size() : name.rfind('.'));
    // Tests run in parallel: each writes its own part file and renames it into place.
    tmp = path + ".part" + std::to_string(getpid()) + ext;
    argv.push_back(tmp);
    if (Run(argv) != 0) {
        unlink(tmp.c_str());
        return "";
    }
    if (rename(tmp.c_str(), path.c_str()) != 0) {
        unlink(tmp.c_str());
        return stat(path.c_str(), &st) == 0 ? path : "";
    }
    return path;
}

namespace {
std::vector<std::pair<std::string, std::string>> Fields(const std::string& line)
{
    std::vector<std::pair<std::string, std::string>> r;
    std::stringstream ss(line);
    std::string item;
    while (std::getline(ss, item, '|')) {
        auto eq = item.find('=');
        if (eq != std::string::npos)
            r.emplace_back(item.substr(0, eq), item.substr(eq + 1));
    }
    return r;
}
double Num(const std::string& v)
{
    return (v.empty() || v == "N/A") ? -1 : std::atof(v.c_str());
}
} // namespace

std::vector<Packet> Packets(const std::string& path)
{
    std::string out;
    Run({"ffprobe", "-v", "error", "-show_entries", "packet=codec_type,stream_index,pts_time,dts_time,size,pos,flags",
         "-of", "compact", path},
        &out);
    std::vector<Packet> r;
    std::stringstream ss(out);
    std::string line;
    while (std::getline(ss, line)) {
        if (line.rfind("packet|", 0) != 0)
            continue;
        Packet p;
        for (const auto& f : Fields(line)) {
            if (f.first == "codec_type")
                p.type = f.second;
            else if (f.first == "stream_index")
                p.stream = std::atoi(f.second.c_str());
            else if (f.first == "pts_time")
                p.pts = Num(f.second);
            else if (f.first == "dts_time")
                p.dts = Num(f.second);
            else if (f.first == "size")
                p.size = std::atol(f.second.c_str());
            else if (f.first == "pos")
                p.pos = std::atol(f.second.c_str());
            else if (f.first == "flags")
                p.key = f.second.find('K') != std::string::npos;
        }
        r.push_back(p);
    }
    return r;
}

std::vector<StreamInfo> Streams(const std::string& path)
{
    std::string out;
    Run({"ffprobe", "-v", "error", "-show_entries",
         "stream=codec_type,codec_name,width,height,r_frame_rate,sample_rate,channels", "-of", "compact", path},
        &out);
    std::vector<StreamInfo> r;
    std::stringstream ss(out);
    std::string line;
    while (std::getline(ss, line)) {
        if (line.rfind("stream|", 0) != 0)
            continue;
        StreamInfo s;
        for (const auto& f : Fields(line)) {
            if (f.first == "codec_type")
                s.type = f.second;
            else if (f.first == "codec_name")
                s.codec = f.second;
            else if (f.first == "width")
                s.width = std::atoi(f.second.c_str());
            else if (f.first == "height")
                s.height = std::atoi(f.second.c_str());
            else if (f.first == "sample_rate")
                s.sampleRate = std::atoi(f.second.c_str());
            else if (f.first == "channels")
                s.channels = std::atoi(f.second.c_str());
            else if (f.first == "r_frame_rate") {
                auto slash = f.second.find('/');
                double n = std::atof(f.second.c_str());
                double d = slash == std::string::npos ? 1 : std::atof(f.second.c_str() + slash + 1);
                s.frameRate = d > 0 ? n / d : 0;
            }
        }
        r.push_back(s);
    }
    return r;
}

std::vector<unsigned char> ReadFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

} // namespace media
