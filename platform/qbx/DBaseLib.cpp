#include "qbx/DBaseLib.h"
#include "qbx/DPrintLog.h"

#include <cstdio>
#include <cstring>
#include <mutex>

namespace qbx {

namespace {
std::mutex g_mutex;
int g_count = 0;
} // namespace

int DBaseLib::Init(const char* logName)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    ++g_count;
    if (logName && *logName) {
        if (strchr(logName, '/'))
            QBX_ERROR("qbx", "DBaseLib::Init: log name \"%s\" refused", logName);
        else
            DPrintLog::instance()->SetLogName(logName);
    }
    QBX_INFO("qbx", "base library started (%d)", g_count);
    return 0;
}

void DBaseLib::Uninit()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_count == 0)
        return;
    if (--g_count == 0)
        QBX_INFO("qbx", "base library stopped");
}

int DBaseLib::InitCount()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_count;
}

} // namespace qbx
