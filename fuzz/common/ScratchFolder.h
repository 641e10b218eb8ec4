#pragma once
// The folder of a fuzzer that must write files: on memory (/dev/shm) when the
// machine has it, so a write costs no disk, else under /tmp; made once, gone
// with what it holds when the process ends normally.
#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace fuzzkit {

inline char g_scratch[64];

inline void RemoveScratch()
{
    nftw(
        g_scratch, [](const char* path, const struct stat*, int, struct FTW*) { return remove(path); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

// tag names the folder ("config" gives /dev/shm/fuzz_config_XXXXXX).
inline const std::string& ScratchFolder(const char* tag)
{
    static const std::string folder = [tag] {
        char shm[48], tmp[48];
        snprintf(shm, sizeof shm, "/dev/shm/fuzz_%s_XXXXXX", tag);
        snprintf(tmp, sizeof tmp, "/tmp/fuzz_%s_XXXXXX", tag);
        const char* made = mkdtemp(shm);
        if (!made)
            made = mkdtemp(tmp);
        if (!made)
            abort();
        snprintf(g_scratch, sizeof g_scratch, "%s", made);
        atexit(RemoveScratch);
        return std::string(made);
    }();
    return folder;
}

} // namespace fuzzkit
