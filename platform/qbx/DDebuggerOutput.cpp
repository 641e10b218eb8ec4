#include "qbx/DDebuggerOutput.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qbx {

bool DebuggerAttached()
{
    FILE* f = fopen("/proc/self/status", "r");
    if (!f)
        return false;
    char line[256];
    bool traced = false;
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, "TracerPid:", 10) == 0) {
            traced = strtol(line + 10, nullptr, 10) != 0;
            break;
        }
    }
    fclose(f);
    return traced;
}

void DebuggerOutput(const char* text)
{
    if (text && DebuggerAttached()) {
        fputs(text, stderr);
        fflush(stderr);
    }
}

} // namespace qbx
