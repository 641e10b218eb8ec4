// 500 central server clients of one entity logged in to one tolva-sim, each
// keeping its heartbeat (1 s: "expires" 4) for 30 s. Reports resident memory
// and CPU time per session, and the heartbeats the simulator saw.
// Options: --sessions N --seconds S.
#include "SimProcess.h"
#include "bench/common/CmsLogin.h"
#include "qbx/DStr.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include <sys/resource.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace Pavo;

namespace {

long RssKiB()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.compare(0, 6, "VmRSS:") == 0)
            return atol(line.c_str() + 6);
    return 0;
}

double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    int sessions = 500;
    int seconds = 30;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!strcmp(argv[i], "--sessions"))
            sessions = atoi(argv[i + 1]);
        else if (!strcmp(argv[i], "--seconds"))
            seconds = atoi(argv[i + 1]);
    }
    setenv("TOLVA_BIN_DIR", getenv("TOLVA_BIN_DIR") ? getenv("TOLVA_BIN_DIR") : TOLVA_DEFAULT_BIN_DIR, 0);
    cmstest::SimProcess sim;
    int port = sim.Start({"--port", "0", "--password", "bench", "--quiet", "--expires", "4"});
    if (port <= 0) {
        fprintf(stderr, "tolva-sim did not start\n");
        return 1;
    }
    RegisterCmsModule();
    PavoEntityImpl* entity = static_cast<PavoEntityImpl*>(PavoFactory::CreateSDKEntity(1));
    entity->Init();
    qbx::DRef<benchcms::Answers> answers = qbx::DRef<benchcms::Answers>::adopt(new benchcms::Answers(entity));
    answers->Start();

    long rss0 = RssKiB();
    int ok = 0, failed = 0;
    std::vector<qbx::DRef<CMSClientMdl>> clients;
    for (int i = 0; i < sessions; ++i) {
        qbx::DRef<CMSClientMdl> c = qbx::DRef<CMSClientMdl>::adopt(new CMSClientMdl(entity));
        c->SetNetEngine(entity->GetNetEngine());
        c->Start();
        const int code =
            benchcms::Login([&](PavoMessage* m) { return answers->Ask(m, c.get()); }, port, "admin", "bench");
        ++(code == 0 ? ok : failed);
        clients.push_back(c);
    }
    long rss1 = RssKiB();
    double cpu1 = CpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    double cpu2 = CpuSeconds();
    long rss2 = RssKiB();
    int stillIn = 0;
    for (auto& c : clients)
        stillIn += c->IsLogined() ? 1 : 0;
    std::string simSessions = sim.Command("sessions");
    // Every session logs in as the console does: no password in clear text.
    const std::string logins = sim.Command("logins");
    const bool secure = benchcms::OnlySecureLogins(logins);
    if (!secure)
        printf("a login was not the secure one (simulator: %s)\n", logins.c_str());

    printf("sessions=%d logged_in=%d failed=%d still_logged_in_after_%ds=%d (simulator: %s)\n", sessions, ok, failed,
           seconds, stillIn, simSessions.c_str());
    printf("memory_per_session_kib=%.1f (rss %ld -> %ld -> %ld KiB)\n", sessions ? double(rss1 - rss0) / sessions : 0.0,
           rss0, rss1, rss2);
    printf("cpu_per_session_ms_per_s=%.4f (%.2f s cpu in %d s)\n",
           sessions && seconds ? (cpu2 - cpu1) * 1000.0 / sessions / seconds : 0.0, cpu2 - cpu1, seconds);
    for (auto& c : clients)
        c->Stop();
    clients.clear();
    answers->Stop();
    PavoFactory::ReleaseSDKEntity(entity);
    sim.Kill();
    return stillIn == sessions && secure ? 0 : 1;
}
