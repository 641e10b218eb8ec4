// JSON texts as the lock answer (619) and the current-task answer (624) of
// the TV-wall task component: members of any type, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "components/Task/TVMatrixTask.h"
#include "qbx/DJson.h"
#include "sdk/Src/PavoRecordsDevice.h"
#include "sdk/Src/PavoRecordsTvWall.h"

namespace {

struct Listener : Wyn::IMatrixTaskListener {
    int TaskNotify(int, int, int, int) override { return 0; }
    int NotifyTVWallInfo(int, int) override { return 0; }
    int LockTvwallResult(int, int, const char* name, int, int) override { return name ? 0 : 1; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (!reader->parse(text, text + size, &value, &errors))
        return 0;
    Wyn::TVMatrixTask task;
    Listener l;
    task.AddListener(&l);
    Pavo::TvWallLockMsg lock;
    lock.responseJson = value;
    task.DealWithMsg(&lock);
    Pavo::TvWallCurrentTaskMsg current;
    current.responseJson = value;
    task.DealWithMsg(&current);
    int id = 0;
    std::string name;
    for (int wall = -1; wall < 4; ++wall) {
        task.GetCurrentTaskId(wall, &id);
        task.GetCurrentProjectName(wall, name);
        task.IsTVWallLocked(wall);
    }
    return 0;
}
