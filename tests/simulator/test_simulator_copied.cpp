// tolva-sim copied with its helpers out of the build into a folder of its
// own and started from there: its media helpers are the ones beside it, or
// those of the folder TOLVA_SIM_MEDIA_DIR names, and they come up.
#include <gtest/gtest.h>

#include <dirent.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "protocol/messages/CFLCUVideo.h"
#include "tests/simulator/SimProcess.h"

using namespace simtest;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The command line (arguments joined by spaces) of the child of parent that
// runs script, or "".
std::string ChildRunning(pid_t parent, const std::string& script)
{
    DIR* proc = opendir("/proc");
    std::string found;
    while (dirent* e = proc ? readdir(proc) : nullptr) {
        const int pid = std::atoi(e->d_name);
        if (pid <= 0)
            continue;
        const std::string dir = std::string("/proc/") + e->d_name;
        const std::string stat = ReadAll(dir + "/stat");
        const size_t close = stat.rfind(')');
        if (close == std::string::npos || std::atoi(stat.c_str() + stat.find(' ', close + 2) + 1) != parent)
            continue;
        std::string cmdline = ReadAll(dir + "/cmdline");
        for (char& c : cmdline)
            if (c == '\0')
                c = ' ';
        if (cmdline.find(script) != std::string::npos)
            found = cmdline;
    }
    if (proc)
        closedir(proc);
    return found;
}

struct Place {
    const char* name;
    bool setting; // the helpers in a folder of their own, named by TOLVA_SIM_MEDIA_DIR
};

void PrintTo(const Place& p, std::ostream* os)
{
    *os << p.name;
}

class SimCopied : public ::testing::TestWithParam<Place> {};

TEST_P(SimCopied, MediaHelpersOfTheCopyComeUp)
{
    const char* built = std::getenv("TOLVA_BIN_DIR");
    ASSERT_NE(built, nullptr);
    std::string tmpl = ::testing::TempDir() + "tolva-sim-copy-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path root = tmpl;
    const fs::path bin = root / "bin";
    const fs::path media = GetParam().setting ? root / "helpers" : bin / "sim-media";
    fs::create_directories(bin);
    fs::copy(fs::path(built) / "tolva-sim", bin / "tolva-sim");
    fs::copy(fs::path(built) / "demo", bin / "demo", fs::copy_options::recursive);
    fs::copy(fs::path(built) / "sim-media", media, fs::copy_options::recursive);
    unsetenv("TOLVA_MEDIA_SCRIPT");
    unsetenv("TOLVA_FTP_SCRIPT");
    unsetenv("TOLVA_SIM_MEDIA_DIR");
    setenv("TOLVA_BIN_DIR", bin.c_str(), 1);
    std::vector<std::string> env;
    if (GetParam().setting)
        env.push_back("TOLVA_SIM_MEDIA_DIR=" + media.string());
    SimProcess sim;
    const bool started = sim.start({"--user", "admin", "--password", "s3cret"}, env) && sim.waitListening();
    setenv("TOLVA_BIN_DIR", built, 1);
    ASSERT_TRUE(started);

    // A live video request starts the RTSP helper, which describes the camera's stream.
    Client client;
    ASSERT_TRUE(client.connectTo(sim.port()));
    Frame f;
    ASSERT_TRUE(client.sendBytes(request("cuLogin", sim.port(), 1, plainLogin("admin", "s3cret"), 1)));
    ASSERT_TRUE(client.next(f));
    ASSERT_EQ("HTTP/1.1 200 OK", f.startLine());
    ASSERT_TRUE(client.sendBytes(request("cuRequestVideo", sim.port(), 2, "cameraid=1000007$7&type=0&streamtype=1", 1)));
    ASSERT_TRUE(client.next(f));
    ASSERT_EQ("HTTP/1.1 200 OK", f.startLine());
    CFLCUVideoResponse video;
    const std::string bytes = f.bytes();
    ASSERT_EQ(video.decode(bytes.data(), int(bytes.size())), int(bytes.size()));
    Client rtsp;
    ASSERT_TRUE(rtsp.connectTo(video.port));
    ASSERT_TRUE(rtsp.sendBytes(std::string("DESCRIBE ") + video.url +
                               " RTSP/1.0\r\nCSeq: 1\r\nAccept: application/sdp\r\n\r\n"));
    ASSERT_TRUE(rtsp.next(f, 20000)) << "the media helper did not answer";
    EXPECT_EQ("RTSP/1.0 200 OK", f.startLine());
    EXPECT_NE(f.body.find("m=video"), std::string::npos) << f.body;
    EXPECT_NE(ChildRunning(sim.pid(), "tolva_media.py").find((media / "tolva_media.py").string()), std::string::npos)
        << ChildRunning(sim.pid(), "tolva_media.py");

    // The FTP helper as well.
    EXPECT_EQ(sim.command("ftp").rfind("ok ftp port=", 0), 0u);
    EXPECT_NE(ChildRunning(sim.pid(), "tolva_ftp.py").find((media / "tolva_ftp.py").string()), std::string::npos)
        << ChildRunning(sim.pid(), "tolva_ftp.py");
    sim.stop();
    fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Places, SimCopied, ::testing::Values(Place{"Beside", false}, Place{"Setting", true}),
                         [](const ::testing::TestParamInfo<Place>& p) { return std::string(p.param.name); });

} // namespace
