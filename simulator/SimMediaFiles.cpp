#include "simulator/SimMediaFiles.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace tolvasim {

std::string SimProgramDir()
{
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    const std::string path = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
    const size_t cut = path.rfind('/');
    return cut == std::string::npos ? std::string(".") : path.substr(0, cut);
}

std::string SimMediaFile(const std::string& name)
{
    const char* env = getenv("TOLVA_SIM_MEDIA_DIR");
    const std::string dir = env && *env ? std::string(env) : SimProgramDir() + "/sim-media";
    return dir + "/" + name;
}

} // namespace tolvasim
