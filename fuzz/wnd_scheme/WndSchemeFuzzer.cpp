// Any bytes as the "wndscheme.xml" the platform sends, delivered to the
// task component as the SDK delivers a fetched file. Oracle: every step
// kept shows 1 to 36 windows for at least a second, and a scheme keeps at
// most 64 steps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "components/Task/Task.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecordsConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
        return true;
    }();
    (void)quiet;
    if (size > 65536)
        return 0;
    Wyn::Task task(nullptr, false);
    qbx::DRef<Pavo::GetOwnerFileMsg> file = qbx::DRef<Pavo::GetOwnerFileMsg>::adopt(new Pavo::GetOwnerFileMsg);
    std::strcpy(file->fileName, "wndscheme.xml");
    file->data.assign(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size);
    file->dataLen = int32_t(size);
    file->nResult = 0;
    Wyn::Task::OnSdkMessage(0, file.get(), &task);
    for (const auto& scheme : task.GetWndSchemeMap().Entries()) {
        if (scheme.second.size() > 64)
            abort();
        for (const Wyn::WndScheme_Info& step : scheme.second)
            if (step.wndnum < 1 || step.wndnum > 36 || step.timespan < 1)
                abort();
    }
    return 0;
}
